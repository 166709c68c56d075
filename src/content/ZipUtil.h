#pragma once

#include "content/ArchiveExtractor.h"
#include "content/ExtractionJob.h"
#include "platform/Signal.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

/// Downloads a content archive to disk and extracts it under the shared storage root.
///
/// The archive is written as it arrives to a file without a name under the storage root
/// (never held in memory, and nothing is left of it after a kill); an archive whose size
/// is known and does not fit the disk is refused before it is asked for.
///
/// One archive at a time: a new loadZip() drops the download under way. The archive's
/// location may carry what it must be in its fragment, "#size=BYTES&sha256=HEX" (the
/// fragment never reaches the server); an archive that differs counts as a failed
/// download and nothing of it is extracted.
///
/// With `bWriteToStorage` the files are extracted while the archive still arrives, each
/// from its local entry as its bytes come in (see ArchiveExtractor::follow), into a new
/// content version that is not current; only once the whole archive is in and matches
/// is what was extracted held against its directory and the new version put in place.
///
/// Extraction, in archive order: folder entries are made unless the entry's name begins
/// with "_"; a file is written only when its name (the part after the last "/") does not
/// begin with "." or "_" and holds a "."; files of the same name are replaced, other files
/// are left alone. Only entries under "cirra_assets/" are extracted: the others are skipped
/// with a log line, since nothing reads them and they would belong to no version. Entries that would land
/// outside the storage root (absolute paths,
/// "..", backslashes, drive letters) and links are skipped and logged. The content folder
/// changes as a set (see ArchiveExtractor and ContentVersions): a broken archive or a
/// crash leaves exactly the old content or exactly the new one.
class ZipUtil {
public:
    static inline const QString TAG = QStringLiteral("ZipUtil");

    /// Starts the download of the archive at `url` (HTTP GET, or a file URL). Once the
    /// whole archive has arrived and matches, sigZipLoaded follows and, with
    /// `bWriteToStorage`, the rest of the extraction (begun as the bytes came in) and
    /// sigWriteToStorageComplete.
    static void loadZip(const QString& url, bool bWriteToStorage = true);
    /// Extracts the loaded archive (see above) off the main thread and then removes its
    /// file; sigWriteToStorageComplete or sigZipFailed follows on the main thread.
    static void writeToAppStorage();
    /// Drops the download or extraction under way; nothing more is reported of it, and an
    /// extraction stopped half-way leaves the installed content as it was.
    static void abort();

    /// Bytes total, bytes loaded. The total is NaN while unknown.
    static inline Signal<double, double> sigZipLoadProgress;
    static inline Signal<> sigZipLoaded;
    static inline Signal<> sigWriteToStorageComplete;
    /// The download or the extraction failed; the text says why (for the log).
    static inline Signal<const QString&> sigZipFailed;

    /// The check every extracted file must pass before the archive is put in place (the
    /// app's own readers of the documents); none by default.
    static inline ArchiveExtractor::Check contentCheck;
    /// The version record of the archive loaded next, stamped into its content version
    /// before that is made current (so the content always says what it is); none by default.
    static inline QByteArray versionRecord;
    /// The last step before the new content version is made current, on the main thread:
    /// says why it may not be (the app cannot record its trial); none by default.
    static inline ExtractionJob::BeforeSwitch beforeSwitch;
    /// Asked when the new content version is laid out: true keeps it aside for the next
    /// start instead of making it current (see ExtractionJob::setKeepAside); none by default.
    static inline ExtractionJob::KeepAside keepAside;

    /// The slowest download a kiosk waits for, and the least time any archive gets.
    static constexpr double MIN_RATE = 64 * 1024;
    static constexpr double MIN_DEADLINE_SECONDS = 5 * 60;
    /// Seconds an archive of `bytes` may take to arrive (unless --download-deadline says).
    static double deadlineFor(qint64 bytes);

    /// What a location's fragment says the archive must be.
    struct Expected {
        std::optional<qint64> size;
        /// Lower-case hex; empty when not given.
        QByteArray sha256;
    };
    static Expected expectedOf(const QUrl& url);
    /// `url` with what the archive must be in its fragment.
    static QUrl withExpected(QUrl url, const Expected& expected);
};
