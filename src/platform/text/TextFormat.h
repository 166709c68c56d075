#pragma once

#include <QString>

#include <optional>

enum class TextAlign { Left, Center, Right };

/// Character and paragraph formatting of text, every field optional so that "not set" is
/// known: a format laid over another replaces only the fields it sets.
///
/// Sizes, leading, letter spacing and margins are in pixels (fractions allowed); colour is
/// 0xRRGGBB. Leading is the extra space after each line and may be negative. Alignment,
/// leading and margins belong to whole paragraphs; the rest to characters.
struct TextFormat {
    std::optional<QString> font;
    std::optional<double> size;
    std::optional<quint32> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextAlign> align;
    std::optional<double> leading;
    std::optional<double> letterSpacing;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;

    /// This format with every field that `top` sets taken from `top`.
    TextFormat overlaidWith(const TextFormat& top) const;
    bool operator==(const TextFormat&) const = default;

    TextFormat withFont(const QString& face) const { return with(&TextFormat::font, face); }
    TextFormat withSize(double px) const { return with(&TextFormat::size, px); }
    TextFormat withColor(quint32 rgb) const { return with(&TextFormat::color, rgb); }
    TextFormat withBold(bool on) const { return with(&TextFormat::bold, on); }
    TextFormat withItalic(bool on) const { return with(&TextFormat::italic, on); }
    TextFormat withUnderline(bool on) const { return with(&TextFormat::underline, on); }
    TextFormat withAlign(TextAlign a) const { return with(&TextFormat::align, a); }
    TextFormat withLeading(double px) const { return with(&TextFormat::leading, px); }
    TextFormat withLetterSpacing(double px) const { return with(&TextFormat::letterSpacing, px); }
    TextFormat withMargins(double left, double right) const
    {
        return with(&TextFormat::leftMargin, left).with(&TextFormat::rightMargin, right);
    }

private:
    template <typename T, typename V>
    TextFormat with(std::optional<T> TextFormat::*field, const V& value) const
    {
        TextFormat f = *this;
        f.*field = T(value);
        return f;
    }
};
