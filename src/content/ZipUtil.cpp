#include "content/ZipUtil.h"

#include "content/ArchiveExtractor.h"
#include "content/ArchiveFile.h"
#include "content/ExtractionJob.h"
#include "platform/FreeSpace.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/net/HttpRequest.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QUrlQuery>

#include <cmath>
#include <limits>

namespace {
struct State {
    QPointer<HttpRequest> request;
    QPointer<ExtractionJob> extraction;
    ArchiveFile archive;
    bool writeAfterLoad = true;
};

State& state()
{
    static State s;
    return s;
}

void log(const QString& message)
{
    Log::write(ZipUtil::TAG, message);
}

QString shown(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

void report(const QString& failure)
{
    log(failure);
    ZipUtil::sigZipFailed.dispatch(failure);
}

void fail(const QString& reason)
{
    delete state().extraction.data();
    state().archive = ArchiveFile();
    report(reason);
}

/// Why the archive that arrived is not the one the location names; empty when it is.
QString mismatch(const ArchiveFile& archive, const ZipUtil::Expected& expected)
{
    if (expected.size && archive.size() != *expected.size)
        return QStringLiteral("it is %1 bytes long instead of %2").arg(archive.size()).arg(*expected.size);
    if (!expected.sha256.isEmpty() && archive.sha256Hex() != expected.sha256)
        return QStringLiteral("its SHA-256 differs from %1").arg(QString::fromLatin1(expected.sha256));
    return {};
}

void onLoaded(const QUrl& url, const ZipUtil::Expected& expected)
{
    state().archive.finishWriting();
    const QString wrong = mismatch(state().archive, expected);
    if (!wrong.isEmpty())
        return fail(QStringLiteral("The archive %1 is not the one expected: %2.").arg(shown(url), wrong));
    log(QStringLiteral("loaded %1 bytes from %2").arg(state().archive.size()).arg(shown(url)));
    ZipUtil::sigZipLoaded.dispatch();
    if (state().writeAfterLoad)
        ZipUtil::writeToAppStorage();
}

/// Reported after the call, as a download failure would be; what has been started since
/// is left alone.
void failLater(const QString& reason)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [reason] { report(reason); }, Qt::QueuedConnection);
}

/// The extraction of the archive loaded now, with the hooks set for it.
ExtractionJob* makeJob()
{
    auto* job = new ExtractionJob(
        Storage::storageRoot(), ZipUtil::contentCheck,
        qint64(Settings::instance().number(QStringLiteral("max-unpacked-size"), 4096) * double(Storage::MIB)),
        [](const QString& line) { log(line); },
        [](bool ok, const QString& error) {
            // Let go first: a load started from a listener must not delete the job under it.
            std::exchange(state().extraction, nullptr)->deleteLater();
            if (!ok)
                return fail(QStringLiteral("The archive could not be extracted: %1.").arg(error));
            ZipUtil::sigWriteToStorageComplete.dispatch();
        },
        QCoreApplication::instance());
    job->setStamp(ZipUtil::versionRecord);
    job->setBeforeSwitch(ZipUtil::beforeSwitch);
    job->setKeepAside(ZipUtil::keepAside);
    // Quitting stops the extraction and waits for its workers: nothing is half put in place.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, job,
                     [] { ZipUtil::abort(); });
    return job;
}

/// Why an archive of `size` bytes cannot be kept under the storage root; empty when it can.
QString noRoomFor(qint64 size)
{
    QString why;
    const std::optional<qint64> free = FreeSpace::available(Storage::storageRoot(), &why);
    if (!free)
        return QStringLiteral("the free space of the disk under %1 cannot be read (%2)")
            .arg(Storage::storageRoot(), why);
    const qint64 room = *free - ArchiveExtractor::FREE_SPACE_RESERVE;
    if (size <= room)
        return {};
    return ArchiveExtractor::roomText(size, *free);
}
} // namespace

void ZipUtil::abort()
{
    State& s = state();
    if (s.request)
        s.request->abort();
    delete s.extraction.data();
    s.archive = ArchiveFile();
}

void ZipUtil::loadZip(const QString& url, bool bWriteToStorage)
{
    State& s = state();
    abort();
    s.writeAfterLoad = bWriteToStorage;

    const QUrl location(url);
    const Expected expected = expectedOf(location);
    QUrl source = location;
    source.setFragment(QString());
    log(QStringLiteral("loadZip: ") + shown(source));
    if (!source.isValid() || source.isRelative())
        return failLater(QStringLiteral("The archive location \"%1\" is not a valid address.").arg(url));
    const QString noRoom = expected.size ? noRoomFor(*expected.size) : QString();
    if (!noRoom.isEmpty())
        return failLater(
            QStringLiteral("The archive %1 cannot be downloaded: %2.").arg(shown(source), noRoom));
    // The archive goes to disk as it arrives, never into memory.
    QString why;
    s.archive = ArchiveFile::create(Storage::storageRoot(), &why);
    if (!s.archive.isOpen())
        return failLater(QStringLiteral("The archive %1 cannot be downloaded: no file can be made in %2: %3.")
                             .arg(shown(source), Storage::storageRoot(), why));
    // Extracted as it arrives, and held against the whole once it is in.
    if (bWriteToStorage) {
        s.extraction = makeJob();
        s.extraction->follow(s.archive.growing());
    }
    HttpRequest* job = HttpRequest::get(source);
    s.request = job;
    job->setBodySink([](QByteArrayView part, QString* error) { return state().archive.append(part, error); });
    // Never more than the archive is said to be, so an endless answer ends.
    const Settings& settings = Settings::instance();
    const qint64 most =
        expected.size
            ? *expected.size
            : qint64(settings.number(QStringLiteral("max-archive-size"), 256) * double(Storage::MIB));
    job->setMaxBodySize(most);
    job->setDeadline(settings.number(QStringLiteral("download-deadline"), deadlineFor(most)));
    job->progress.add([expected](qint64 loaded, qint64 total) {
        const double known = total > 0       ? double(total)
                             : expected.size ? double(*expected.size)
                                             : std::numeric_limits<double>::quiet_NaN();
        sigZipLoadProgress.dispatch(known, double(loaded));
    });
    job->finished.add([source, expected](const HttpRequest::Result&) { onLoaded(source, expected); });
    job->failed.add([source](const HttpRequest::Result& result) {
        fail(QStringLiteral("The archive %1 could not be downloaded: %2").arg(shown(source), result.error));
    });
}

void ZipUtil::writeToAppStorage()
{
    log(QStringLiteral("writeToAppStorage"));
    State& s = state();
    if (!s.archive.isOpen())
        return failLater(QStringLiteral("There is no archive to extract."));
    if (!s.extraction)
        s.extraction = makeJob();
    // The job closes the archive's file, and so removes it, once it has been staged.
    s.extraction->start(std::exchange(s.archive, ArchiveFile()));
}

double ZipUtil::deadlineFor(qint64 bytes)
{
    return std::max(MIN_DEADLINE_SECONDS, double(bytes) / MIN_RATE);
}

ZipUtil::Expected ZipUtil::expectedOf(const QUrl& url)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    const QUrlQuery fragment(url.fragment(QUrl::FullyDecoded));
    Expected expected;
    bool ok = false;
    const qint64 size = fragment.queryItemValue(QStringLiteral("size")).toLongLong(&ok);
    if (ok && size >= 0)
        expected.size = size;
    const QString sha = fragment.queryItemValue(QStringLiteral("sha256")).toLower();
    if (hex.match(sha).hasMatch())
        expected.sha256 = sha.toLatin1();
    return expected;
}

QUrl ZipUtil::withExpected(QUrl url, const Expected& expected)
{
    QUrlQuery fragment;
    if (expected.size)
        fragment.addQueryItem(QStringLiteral("size"), QString::number(*expected.size));
    if (!expected.sha256.isEmpty())
        fragment.addQueryItem(QStringLiteral("sha256"), QString::fromLatin1(expected.sha256.toLower()));
    url.setFragment(fragment.toString(QUrl::FullyEncoded), QUrl::TolerantMode);
    return url;
}
