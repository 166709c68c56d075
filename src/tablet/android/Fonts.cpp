#include "tablet/android/Fonts.h"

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

// Returns the failure text, or an empty string on success.
QString registerFace(const Face& face)
{
    const QString path = QLatin1StringView(face.resource);
    QString error;
    const QStringList families = EmbeddedFonts::add(path, &error);
    if (families.isEmpty())
        return error;
    // Text asks for faces by name, so a file that loads under a different family counts as a
    // failure.
    if (!families.contains(face.family))
        return QStringLiteral("%1 holds \"%2\", not \"%3\"")
            .arg(path, families.join(QLatin1String("\", \"")), face.family);
    return {};
}
} // namespace

QStringList Fonts::registerFonts()
{
    QStringList failures;
    for (const Face& face : FACES) {
        if (const QString failure = registerFace(face); !failure.isEmpty()) {
            Log::write(QStringLiteral("Fonts"),
                       QStringLiteral("could not register \"%1\": %2").arg(face.family, failure));
            failures.append(failure);
        }
    }
    if (EmbeddedFonts::contains(NEUE_HAAS_TEXT_STD_55_ROMAN))
        EmbeddedFonts::setFallback(NEUE_HAAS_TEXT_STD_55_ROMAN);
    QFont::insertSubstitution(QStringLiteral("Verdana"), EmbeddedFonts::deviceFamily());
    return failures;
}
