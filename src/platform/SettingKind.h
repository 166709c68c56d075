#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/// What values a setting takes: a test and the words that name the accepted values in a
/// refusal ("a number of seconds from 1 to 3600"). The factories below are the kinds the
/// settings use.
struct SettingKind {
    std::function<bool(const QString&)> accepts;
    QString accepted;
    /// Whether the empty value is accepted (it then means "none" or "not set").
    bool emptyAllowed = true;

    static SettingKind text();
    static SettingKind onOff();
    /// One of `names` exactly.
    static SettingKind oneOf(const QStringList& names);
    /// A decimal number from `min` to `max` (inclusive), counted in `unit`.
    static SettingKind number(double min, double max, const QString& unit);
    /// A whole number from `min` to `max` (inclusive), counted in `unit`.
    static SettingKind wholeNumber(int min, int max, const QString& unit);
    /// An absolute address with one of `schemes`, or empty.
    static SettingKind address(const QStringList& schemes);
    /// A time of day, H:MM or HH:MM, or empty.
    static SettingKind timeOfDay();
    /// Dotted whole numbers (4.1.2), or empty.
    static SettingKind dottedNumbers();
    /// x,y@seconds;x,y@seconds... (points of the stage, times of the clock), or empty.
    static SettingKind taps();
};
