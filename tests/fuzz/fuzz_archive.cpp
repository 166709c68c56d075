// The content archive and its entry names. An input that is a ZIP archive is extracted as
// it is; any other input is an entry name (its first line) and that entry's bytes (the rest),
// packed into a one-entry archive first, so the fuzzer reaches the name rules directly.
// Nothing may land outside the extraction root, whatever the names.
#include "FuzzSupport.h"

#include "content/ArchiveExtractor.h"

#include <QBuffer>
#include <QDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {
QByteArray oneEntryArchive(const QString& name, const QByteArray& content)
{
    QBuffer buffer;
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return {};
    QuaZipFile entry(&zip);
    if (entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) {
        entry.write(content);
        entry.close();
    }
    zip.close();
    return buffer.data();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::start();
    const QByteArray input = FuzzSupport::bytes(data, size);
    QByteArray archive = input;
    if (!input.startsWith("PK\x03\x04")) {
        const qsizetype line = input.indexOf('\n');
        const QString name = QString::fromUtf8(input.left(line));
        archive = oneEntryArchive(name, line < 0 ? QByteArray() : input.mid(line + 1));
    }
    // The root sits alone in a fenced folder: anything else appearing there escaped it.
    QDir fence(QDir(FuzzSupport::scratchDir()).filePath(QStringLiteral("fence")));
    fence.removeRecursively();
    fence.mkpath(QStringLiteral("root/cirra_assets"));
    ArchiveExtractor extractor(fence.filePath(QStringLiteral("root/cirra_assets")), [](const QString&) {});
    QString error;
    extractor.extract(archive, &error);
    if (fence.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) !=
            QStringList{QStringLiteral("root")} ||
        QDir(fence.filePath(QStringLiteral("root")))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) !=
            QStringList{QStringLiteral("cirra_assets")})
        __builtin_trap();
    return 0;
}
