#pragma once

#include "records/Range.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

/// One object of the configuration document, read by the document's value rules:
///
/// - text is stored unchanged (a number or boolean as its text); a missing text is
///   absent (a null string);
/// - a missing boolean is false; an integer drops its fraction and a missing one is 0;
///   a missing number is not-a-number;
/// - a path is the content folder location followed directly by the value, with no
///   separator and no normalisation;
/// - a required object or array that is missing (or of another type) throws
///   ConfigReadError, which stops the reading.
///
/// JSON null counts as missing.
///
/// A text longer than MAX_TEXT_LENGTH characters is cut there with one line naming its
/// place: no screen shows that much, and laying out millions of characters would hold the
/// start for minutes.
///
/// A value a screen cannot use gets one log line naming its place and a sound fallback:
/// a text that is null, an object, an array or a number that would read as "1e+308" shows
/// as nothing; a ranged number outside its range is brought to the nearest bound, and one
/// that is missing or not a number takes the range's fallback. A missing text, path or
/// number that a screen expects is read by the rules above and named in one line too; the
/// optional kinds (optionalText, pathIfPresent, optionalPath) and booleans, whose missing
/// value is an ordinary choice of the document, are read without one.
class ConfigNode {
public:
    /// More than the whole stage holds at the smallest face the screens use.
    static constexpr qsizetype MAX_TEXT_LENGTH = 10000;

    ConfigNode(QJsonObject object, QString assetsPath, QString location = {});

    const QJsonObject& json() const { return _object; }
    /// Where this object lies in the document, such as "sections.tv.details[0]".
    const QString& location() const { return _location; }
    bool has(const QString& key) const;

    ConfigNode object(const QString& key) const;
    std::vector<ConfigNode> objects(const QString& key) const;

    QString text(const QString& key) const;
    /// "" when missing or empty.
    QString optionalText(const QString& key) const;
    bool boolean(const QString& key) const;
    int integer(const QString& key) const;
    double number(const QString& key) const;

    /// The sensible values of a number a screen uses (a missing one reads by the rules above).
    using Range = ::Range;
    double number(const QString& key, const Range& range) const;
    int integer(const QString& key, const Range& range) const;

    /// Always resolved: a missing value gives the content folder location itself.
    QString path(const QString& key) const;
    /// Resolved only when present; absent otherwise.
    QString pathIfPresent(const QString& key) const;
    /// Resolved only when present and not empty; "" otherwise.
    QString optionalPath(const QString& key) const;
    /// A required array of texts, in order.
    QStringList texts(const QString& key) const;
    /// A required array of paths, each resolved, in order; an empty one gets a line.
    QStringList paths(const QString& key) const;

    /// Logs that the value at `key` cannot be used, and what is used instead (for a
    /// reader's own rule, a `custom` row).
    void refuse(const QString& key, const QString& why) const;

private:
    QString childLocation(const QString& key) const;
    /// "is <what the value is> where <expected> is expected; <reading>".
    void refuseKind(const QString& key, const QJsonValue& value, const QString& expected,
                    const QString& reading) const;
    /// The number by the document's rules; a switch, or a value that is there but no number,
    /// gets one line (the latter saying how the caller reads it).
    double numberNamingOtherKinds(const QString& key, const QString& notANumberReading) const;
    /// Logs a missing (or null) value the caller expects, with how it is read; whether it is.
    bool missing(const QString& key, const QString& reading) const;
    /// The text by the document's rules, without a line when it is missing.
    QString textOrAbsent(const QString& key) const;
    /// `text` cut to MAX_TEXT_LENGTH, with a line naming `key` when it had to be.
    QString capped(const QString& key, QString text) const;
    QJsonArray array(const QString& key) const;
    QString resolve(const QString& value) const { return _assetsPath + value; }

    QJsonObject _object;
    QString _assetsPath;
    QString _location;
};
