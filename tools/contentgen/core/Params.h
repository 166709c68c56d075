#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

/// The "params" object of a media item: texts, numbers and colours that a picture or a
/// scene takes from the content sources instead of from code. Getters with a fallback
/// accept a missing key; `require...` getters fail with a message naming the item.
class Params {
public:
    Params() = default;
    Params(QJsonObject object, QString where);

    bool has(const char* key) const;
    QString text(const char* key, const QString& fallback = {}) const;
    QString requireText(const char* key) const;
    double number(const char* key, double fallback) const;
    int integer(const char* key, int fallback) const;
    bool flag(const char* key, bool fallback) const;
    /// Accepts "0xRRGGBB", "#RRGGBB" or "#AARRGGBB".
    QColor color(const char* key, const QColor& fallback) const;
    QStringList texts(const char* key) const;
    QJsonArray array(const char* key) const;
    Params object(const char* key) const;
    /// The objects of an array, each as Params.
    QList<Params> objects(const char* key) const;
    const QString& where() const { return _where; }

    [[noreturn]] void fail(const QString& message) const;

private:
    QJsonObject _object;
    QString _where;
};
