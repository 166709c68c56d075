#pragma once

#include <QString>

/// Sends what the process writes to standard error into a file while it lives, then
/// restores standard error: the app's screens log hundreds of lines while a proof draws
/// them, which belong beside the sheet, not on the content team's terminal.
class StandardErrorToFile {
public:
    explicit StandardErrorToFile(const QString& file);
    ~StandardErrorToFile();
    StandardErrorToFile(const StandardErrorToFile&) = delete;
    StandardErrorToFile& operator=(const StandardErrorToFile&) = delete;

private:
    int _saved = -1;
};
