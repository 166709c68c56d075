#include "platform/text/EmbeddedFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QResource>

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
// A font compiled into the binary uncompressed is handed to the font engine where it
// lies, instead of as a copy: the fallback faces are 17 MB, of which a kiosk touches the
// few tables and glyphs it draws. Copying them cost that much heap and touched every page
// of the binary's copy at start. Returns a null array for anything else.
QByteArray builtinData(const QString& path)
{
    if (!path.startsWith(QLatin1Char(':')))
        return {};
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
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
    QByteArray data = builtinData(path);
    if (data.isNull()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        data = file.readAll();
    }
    const int id = QFontDatabase::addApplicationFontFromData(data);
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
