#pragma once

#include <QMultiHash>
#include <QString>
#include <QStringList>

/// The generator's command line: a command word, positional arguments and "--name value"
/// options (an option may repeat, such as --patch).
class CommandLine {
public:
    explicit CommandLine(const QStringList& arguments);

    const QString& command() const { return _command; }
    QString positional(int index) const;
    QString option(const QString& name, const QString& fallback = {}) const;
    QString requireOption(const QString& name) const;
    QStringList options(const QString& name) const;

private:
    QString _command;
    QStringList _positional;
    QMultiHash<QString, QString> _options;
    QStringList _order;
};
