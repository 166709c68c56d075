#include "tablet/android/kit/Fonts.h"

#include "platform/Log.h"
#include "platform/text/EmbeddedFonts.h"

#include <QFont>

namespace {
struct Face {
    const char* resource;
    QLatin1StringView family;
};

constexpr Face FACES[] = {
    {":/fonts/CirraDisplayBold.otf", Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD},
    {":/fonts/CirraTextRoman.otf", Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN},
    {":/fonts/CirraSuperscript.ttf", Fonts::GG_SUPERSCRIPT},
};

/// Faces for the characters the three lack, in the order they are tried: emoji in colour
/// (before DejaVu Sans, whose emoticons are plain outlines); Latin beyond Inter's, Greek,
/// Cyrillic, Hebrew, Arabic and symbols; Chinese, Japanese and Korean.
constexpr Face GLYPH_FALLBACKS[] = {
    {":/fonts/fallback/NotoColorEmoji.ttf", QLatin1StringView("Noto Color Emoji")},
    {":/fonts/fallback/DejaVuSans.ttf", QLatin1StringView("DejaVu Sans")},
    {":/fonts/fallback/WenQuanYiMicroHei.ttc", QLatin1StringView("WenQuanYi Micro Hei")},
};

QString registerFace(const Face& face)
{
    const QString path = QLatin1StringView(face.resource);
    QString error;
    const QStringList families = EmbeddedFonts::add(path, &error);
    if (families.isEmpty())
        return error;
    if (!families.contains(face.family))
        return QStringLiteral("%1 holds \"%2\", not \"%3\"")
            .arg(path, families.join(QLatin1String("\", \"")), face.family);
    return {};
}
} // namespace

QStringList Fonts::registerFonts()
{
    QStringList failures;
    const auto registerAll = [&failures](const auto& faces) {
        QStringList registered;
        for (const Face& face : faces) {
            if (const QString failure = registerFace(face); !failure.isEmpty()) {
                Log::write(QStringLiteral("Fonts"),
                           QStringLiteral("could not register \"%1\": %2").arg(face.family, failure));
                failures.append(failure);
            } else {
                registered.append(face.family);
            }
        }
        return registered;
    };
    registerAll(FACES);
    EmbeddedFonts::setGlyphFallbacks(registerAll(GLYPH_FALLBACKS));
    if (EmbeddedFonts::contains(NEUE_HAAS_TEXT_STD_55_ROMAN))
        EmbeddedFonts::setFallback(NEUE_HAAS_TEXT_STD_55_ROMAN);
    QFont::insertSubstitution(QStringLiteral("Verdana"), EmbeddedFonts::deviceFamily());
    return failures;
}
