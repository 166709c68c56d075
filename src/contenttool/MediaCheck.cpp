#include "contenttool/MediaCheck.h"

#include "content/ArchiveExtractor.h"
#include "contenttool/ContentPlacements.h"
#include "contenttool/DocumentValues.h"
#include "contenttool/VideoProbe.h"
#include "platform/Clock.h"
#include "platform/Storage.h"
#include "platform/media/VideoDecoder.h"
#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"
#include "tracking/TrackingManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <cmath>

namespace {
QString sizeText(QSize size)
{
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

/// Files of the package the app itself reads, which no value names.
bool isOwnDocument(const QString& name)
{
    return name == Cirra_Vedezoror_Rarizedeza::DOCUMENT_FILE || name == TrackingManager::CONFIG_FILE;
}
} // namespace

MediaCheck::MediaCheck(QJsonObject document, QString contentFolder)
    : _document(std::move(document)), _folder(std::move(contentFolder))
{
}

void MediaCheck::run(Findings* findings)
{
    for (const DocumentValues::Value& value : DocumentValues::files(_document))
        checkValue(value.where, value.text, findings);
    checkUnnamedFiles(findings);
}

void MediaCheck::checkValue(const QString& where, const QString& value, Findings* findings)
{
    if (const QString unsafe = ArchiveExtractor::unsafeReason(value); !unsafe.isEmpty()) {
        findings->append(Finding::error(
            where, QStringLiteral(
                       "\"%1\" has %2: it names no file of the package, so the screen shows nothing there")
                       .arg(value, unsafe)));
        return;
    }
    const Media& media = inspect(where, value, findings);
    const ContentPlacements::Media* placement = ContentPlacements::mediaAt(where);
    if (!media.decodes || !placement || media.size == placement->drawn)
        return;
    const bool video = DocumentValues::namesVideo(value);
    const int slack = video ? VideoDecoder::CROP_LIMIT : 0;
    const QSize extra = media.size - placement->drawn;
    if (video && extra.width() < 0 && extra.height() < 0)
        findings->append(Finding::warning(
            where, QStringLiteral("%1 is %2, smaller than the %3 it is drawn at in %4: it shows blurred")
                       .arg(value, sizeText(media.size), sizeText(placement->drawn), placement->place)));
    else if (!video || extra.width() > slack || extra.height() > slack)
        findings->append(Finding::warning(
            where,
            QStringLiteral("%1 is %2, drawn at %3 in %4: %5")
                .arg(value, sizeText(media.size), sizeText(placement->drawn), placement->place,
                     video ? QStringLiteral("every kiosk scales each frame, which costs it CPU all day")
                           : QStringLiteral("it shows stretched or squeezed"))));
}

const MediaCheck::Media& MediaCheck::inspect(const QString& where, const QString& value, Findings* findings)
{
    if (const auto it = _inspected.constFind(value); it != _inspected.constEnd())
        return *it;
    const QString file = QDir(_folder).filePath(value);
    Media media;
    if (!QFileInfo(file).isFile())
        findings->append(Finding::error(
            where, QStringLiteral("names %1, which is not in the package: the screen shows %2 there")
                       .arg(value, DocumentValues::namesVideo(value) ? QStringLiteral("black")
                                                                     : QStringLiteral("nothing"))));
    else if (DocumentValues::namesVideo(value))
        media = inspectVideo(where, file, findings);
    else
        media = inspectPicture(where, file, findings);
    return *_inspected.insert(value, media);
}

MediaCheck::Media MediaCheck::inspectPicture(const QString& where, const QString& file,
                                             Findings* findings) const
{
    QString error;
    const QByteArray bytes = Storage::readFile(file, &error, Storage::PICTURE_LIMIT);
    const QImage picture = bytes.isNull() ? QImage() : QImage::fromData(bytes);
    if (picture.isNull()) {
        findings->append(Finding::error(
            where, QStringLiteral("%1 does not decode as a picture%2: the screen shows nothing there")
                       .arg(QDir(_folder).relativeFilePath(file),
                            error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(error))));
        return {};
    }
    return {true, picture.size()};
}

MediaCheck::Media MediaCheck::inspectVideo(const QString& where, const QString& file,
                                           Findings* findings) const
{
    const QString name = QDir(_folder).relativeFilePath(file);
    VideoDecoder decoder;
    QString error;
    VideoDecoder::Frame frame;
    if (!decoder.open(file, &error) || decoder.decode(&frame, {}) != VideoDecoder::Result::Frame) {
        findings->append(Finding::error(
            where, QStringLiteral("%1 does not decode as a video (%2): the screen shows black there")
                       .arg(name, error.isEmpty() ? decoder.lastError() : error)));
        return {};
    }
    const double fps = 1 / decoder.frameDuration();
    if (std::abs(fps - Clock::FRAME_RATE) > 0.01)
        findings->append(Finding::warning(
            where, QStringLiteral("%1 runs at %2 fps, the stage at %3: frames are dropped or shown twice")
                       .arg(name, QString::number(fps, 'g', 4))
                       .arg(Clock::FRAME_RATE)));
    if (!VideoProbe::startsOnKeyFrame(file, &error) && error.isEmpty())
        findings->append(Finding::warning(
            where, QStringLiteral(
                       "%1 does not start on a key frame: every loop decodes up to it, which stalls the seam")
                       .arg(name)));
    return {true, decoder.size()};
}

void MediaCheck::checkUnnamedFiles(Findings* findings) const
{
    QSet<QString> named;
    for (const DocumentValues::Value& value : DocumentValues::files(_document))
        named.insert(QDir::cleanPath(value.text));
    const QDir root(_folder);
    QDirIterator it(_folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = root.relativeFilePath(it.next());
        if (!named.contains(name) && !isOwnDocument(name))
            findings->append(Finding::warning(
                name,
                QStringLiteral("nothing in the document names it: it travels to every kiosk for nothing")));
    }
}
