#include "platform/text/EmbeddedFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace {
struct Registry {
    QHash<QString, QStringList> byPath;
    QStringList families;
    QString fallback;
    QStringList glyphFallbacks;
};

Registry& registry()
{
    static Registry r;
    return r;
}
} // namespace

QStringList EmbeddedFonts::add(const QString& path, QString* error)
{
    Registry& r = registry();
    if (const auto it = r.byPath.constFind(path); it != r.byPath.constEnd())
        return *it;
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return QStringList();
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    if (id < 0)
        return fail(QStringLiteral("%1 is not a usable font file").arg(path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    r.byPath.insert(path, families);
    for (const QString& f : families)
        if (!r.families.contains(f))
            r.families.append(f);
    return families;
}

bool EmbeddedFonts::contains(const QString& family)
{
    return registry().families.contains(family, Qt::CaseInsensitive);
}

QStringList EmbeddedFonts::families()
{
    return registry().families;
}

void EmbeddedFonts::setFallback(const QString& family)
{
    registry().fallback = family;
}

QString EmbeddedFonts::fallback()
{
    return registry().fallback;
}

void EmbeddedFonts::setGlyphFallbacks(const QStringList& families)
{
    registry().glyphFallbacks = families;
}

QStringList EmbeddedFonts::glyphFallbacks()
{
    return registry().glyphFallbacks;
}

QString EmbeddedFonts::deviceFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}
