#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

/// The command line of cirra-content: a command, positional arguments, "--name value"
/// options and "--name" switches. Which names are switches is given, so a value that
/// follows a switch stays a positional argument.
class ToolArguments {
public:
    ToolArguments(const QStringList& arguments, const QSet<QString>& switches);

    /// Empty when the line is sound; otherwise what is wrong with it.
    const QString& error() const { return _error; }
    const QString& command() const { return _command; }
    const QStringList& positional() const { return _positional; }
    bool has(const QString& name) const { return _options.contains(name); }
    QString value(const QString& name, const QString& fallback = {}) const
    {
        return _options.value(name, fallback);
    }
    /// The names given, for refusing ones a command does not take.
    QStringList names() const { return _options.keys(); }

private:
    QString _command;
    QStringList _positional;
    QHash<QString, QString> _options;
    QString _error;
};
