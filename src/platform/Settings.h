#pragma once

#include "platform/SettingKind.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

/// Every deployment setting of the app. Values come, in rising priority, from the
/// built-in default, the machine's settings file (SYSTEM_FILE, which the package installs),
/// the user's settings file "settings.ini" in the private folder and the command line
/// ("--key value", "--key=value", or "--key" alone for a switch).
class Settings {
public:
    /// The machine-wide defaults of an installed app.
    static inline const QString SYSTEM_FILE = QStringLiteral("/etc/cirra-tablet/settings.ini");

    struct Definition {
        QString key;
        QString defaultValue;
        QString help;
        SettingKind kind;
        bool isSwitch = false;
        /// A secret is never logged or shown.
        bool isSecret = false;
    };

    static Settings& instance();
    static const std::vector<Definition>& definitions();

    /// Reads the command line (argv without the program name) and then the settings files,
    /// checking every value against its setting's kind. Returns false and fills `error`
    /// (one line per problem, also in errors()) for an unknown option, a missing value or a
    /// value outside its kind; such a value is not taken. An unknown key in a file, a line
    /// that is no key=value and a file that cannot be read (or is no regular file) are
    /// warnings(): a typo must not stop a kiosk.
    bool load(const QStringList& arguments, QString* error = nullptr);
    const QStringList& errors() const { return _errors; }
    const QStringList& warnings() const { return _warnings; }
    /// Where the value of `key` came from: "built-in", "command line" or "<file> line <n>".
    QString source(const QString& key) const;
    /// Every setting's value and source, then the warnings and errors (--check-settings).
    QString report() const;
    /// Where load() finds the machine's settings file (tests keep the machine's own out).
    void setSystemFile(const QString& path) { _systemFile = path; }
    /// Sets a value directly (tests); the key must be defined.
    void set(const QString& key, const QString& value);
    /// Forgets every value (tests).
    void clear();

    QString value(const QString& key) const;
    bool isOn(const QString& key) const;
    double number(const QString& key, double fallback = 0) const;
    bool isSet(const QString& key) const { return _values.contains(key); }

    /// One line per setting for --help and the README.
    static QString helpText();

private:
    Settings() = default;
    static const Definition* find(const QString& key);
    struct Given {
        QString value;
        QString source;
    };
    using Layer = QHash<QString, Given>;
    void readCommandLine(const QStringList& arguments, Layer* layer);
    /// Adds the values of a settings file, when there is one.
    void readFile(const QString& file, Layer* layer);
    /// Why `value` is refused for `d` (empty when it is accepted).
    static QString refusal(const Definition& d, const QString& value);

    QHash<QString, QString> _values;
    QHash<QString, QString> _sources;
    QStringList _errors;
    QStringList _warnings;
    QString _userFile;
    QString _systemFile = SYSTEM_FILE;
};
