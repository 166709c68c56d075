/*
 * Layers one format over another field by field: a field set in `top` wins, an unset one keeps the
 * lower value.
 */
#include "platform/text/TextFormat.h"

namespace {
template <typename T> void take(std::optional<T>& field, const std::optional<T>& top)
{
    if (top)
        field = top;
}
} // namespace

TextFormat TextFormat::overlaidWith(const TextFormat& top) const
{
    // A field missing from this list would silently keep its lower value, so each new one needs a
    // line here.
    TextFormat f = *this;
    take(f.font, top.font);
    take(f.size, top.size);
    take(f.color, top.color);
    take(f.bold, top.bold);
    take(f.italic, top.italic);
    take(f.underline, top.underline);
    take(f.align, top.align);
    take(f.leading, top.leading);
    take(f.letterSpacing, top.letterSpacing);
    take(f.leftMargin, top.leftMargin);
    take(f.rightMargin, top.rightMargin);
    return f;
}
