#pragma once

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
        bool isSwitch = false;
        /// A secret is never logged or shown.
        bool isSecret = false;
    };

    static Settings& instance();
    static const std::vector<Definition>& definitions();

    /// Reads the command line (argv without the program name) and then the settings files.
    /// Returns false and fills `error` for an unknown key or a missing value.
    bool load(const QStringList& arguments, QString* error = nullptr);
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
    /// Adds the values of an existing settings file; false (with `error`) for an unknown key.
    bool readFile(const QString& file, QHash<QString, QString>* values, QString* error) const;

    QHash<QString, QString> _values;
    QString _systemFile = SYSTEM_FILE;
};
