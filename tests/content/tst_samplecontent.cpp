// Checks the built sample content: the archives and their manifest, the configuration
// and tracking documents inside them, every video as the device will decode it, the
// installed storage root, and the built-in pictures compiled into the app.

#include "app/Application.h"
#include "content/AssetPathManager.h"
#include "platform/Settings.h"
#include "support/TestEnvironment.h"
#include "tablet/android/ConfigSections.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/promo/PromoModel.h"
#include "tracking/TrackModel.h"

#include "support/LogRecorder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Members are keyed by this prefix plus the path the documents use, so joining the two finds a
// file and cutting the prefix gives the path back. The trailing slash belongs to it: without it
// both the lookups and the cut would be one character out.
const QString CONTENT_FOLDER = QStringLiteral("cirra_assets/");

// The directory is fixed at compile time by a macro that the build has to define.
QString sampleDir()
{
    return QStringLiteral(CIRRA_SAMPLE_CONTENT_DIR);
}

// Writes to error only on failure, so callers pass in an empty string and test it afterwards. The
// pointer must be valid, because the failure branches write through it unchecked.
QJsonObject parseObject(const QByteArray& bytes, QString* error)
{
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &e);
    if (e.error != QJsonParseError::NoError)
        *error = e.errorString();
    else if (!doc.isObject())
        *error = QStringLiteral("not an object");
    // A failed parse or a top-level array gives an empty object here, so callers can go on reading
    // values and simply find none.
    return doc.object();
}

/// All members of an archive in archive order, folders with empty contents.
struct Archive {
    // Keeps the folder entries and the order of the archive, which the hash below loses. The check
    // that a folder comes before its files depends on both.
    QStringList names;
    // Keyed by the full member name, content folder included. Folders have no entry here, so the
    // size of this hash is a count of files.
    QHash<QString, QByteArray> files;
    QString error;

    // Reads the archive fully into memory, so nothing refers to the zip file once this returns.
    // The caller must look at error before it uses the contents.
    static Archive read(const QString& path)
    {
        Archive a;
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdUnzip)) {
            a.error = QStringLiteral("cannot open %1 (zip error %2)").arg(path).arg(zip.getZipError());
            return a;
        }
        // The zip object has one current member, and this loop moves it on. The name and the
        // contents read below both belong to that position.
        for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
            const QString name = zip.getCurrentFileName();
            a.names << name;
            if (name.endsWith(QLatin1Char('/')))
                continue;
            // Opens whatever member the zip currently stands on, so it must be opened and closed
            // within one turn of the loop, before the position moves.
            QuaZipFile member(&zip);
            if (!member.open(QIODevice::ReadOnly)) {
                a.error = QStringLiteral("cannot read %1").arg(name);
                return a;
            }
            a.files.insert(name, member.readAll());
            // The checksum is compared when a fully read member is closed, so the error code must
            // be fetched after close(). Asked for earlier, it would miss a CRC mismatch.
            member.close();
            if (member.getZipError() != UNZ_OK) {
                a.error = QStringLiteral("CRC or read error in %1").arg(name);
                return a;
            }
        }
        return a;
    }

    // Takes a name relative to the content folder, such as document.json. A missing or malformed
    // document gives a warning and an empty object, and the calling test then fails on the first
    // value it requires.
    QJsonObject json(const QString& file) const
    {
        QString error;
        const QJsonObject o = parseObject(files.value(CONTENT_FOLDER + file), &error);
        if (!error.isEmpty())
            qWarning() << file << error;
        return o;
    }
};

/// The text values of a document that name a file, by their extension.
void collectPaths(const QJsonValue& v, QStringList& out)
{
    static const QRegularExpression file(QStringLiteral("\\.(png|jpg|mp4|flv)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (v.isString() && file.match(v.toString()).hasMatch())
        out << v.toString();
    else if (v.isArray())
        for (const QJsonValue& e : v.toArray())
            collectPaths(e, out);
    else if (v.isObject())
        for (const QJsonValue& e : v.toObject())
            collectPaths(e, out);
}

// Walks the whole document, whatever the keys are called. A file named in two places is listed
// twice, so callers that need each file once have to filter.
QStringList paths(const QJsonObject& document)
{
    QStringList out;
    collectPaths(document, out);
    return out;
}

// A level that is absent or of another type turns into an empty object, so a missing section shows
// up as a failed check in the test and not as a crash.
QJsonObject section(const QJsonObject& doc, const char* name)
{
    return doc.value(QLatin1String("sections")).toObject().value(QLatin1String(name)).toObject();
}

// Tests presence, not content: for the keys id and desc, an object holding just a null id gives
// back desc alone.
QStringList keysMissing(const QJsonObject& o, const QStringList& keys)
{
    QStringList out;
    for (const QString& k : keys)
        if (!o.contains(k))
            out << k;
    return out;
}

// What ffprobe reports about one video. The numbers start at zero, so a value missing from the
// report fails the range and size checks.
struct Probe {
    QString codec;
    QString pixelFormat;
    // Kept as the fraction ffprobe prints, such as 24/1, which allows an exact comparison without
    // rounding.
    QString frameRate;
    int width = 0;
    int height = 0;
    double seconds = 0;
    QString error;
};

Probe probe(const QString& file)
{
    Probe p;
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty()) {
        p.error = QStringLiteral("ffprobe not found");
        return p;
    }
    QProcess proc;
    proc.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                         QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                         QStringLiteral("stream=codec_name,width,height,pix_fmt,r_frame_rate"),
                         QStringLiteral("-show_entries"), QStringLiteral("format=format_name,duration"),
                         QStringLiteral("-of"), QStringLiteral("json"), file});
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0) {
        p.error = QString::fromLocal8Bit(proc.readAllStandardError());
        return p;
    }
    QString error;
    const QJsonObject o = parseObject(proc.readAllStandardOutput(), &error);
    const QJsonObject stream = o.value(QLatin1String("streams")).toArray().at(0).toObject();
    const QJsonObject format = o.value(QLatin1String("format")).toObject();
    if (!format.value(QLatin1String("format_name")).toString().contains(QLatin1String("mp4")))
        p.error =
            QStringLiteral("not an MP4 container: ") + format.value(QLatin1String("format_name")).toString();
    p.codec = stream.value(QLatin1String("codec_name")).toString();
    p.pixelFormat = stream.value(QLatin1String("pix_fmt")).toString();
    p.frameRate = stream.value(QLatin1String("r_frame_rate")).toString();
    p.width = stream.value(QLatin1String("width")).toInt();
    p.height = stream.value(QLatin1String("height")).toInt();
    p.seconds = format.value(QLatin1String("duration")).toString().toDouble();
    return p;
}

} // namespace

class TestSampleContent : public QObject {
    Q_OBJECT

private:
    QJsonObject _manifest;
    // In manifest order. Tests that want the latest content take the last entry, which relies on
    // the ascending numbering that manifestDescribesEveryArchive() checks.
    QList<int> _versions;
    QHash<int, Archive> _archives;
    // Filled while the rows of the video test are made and read when those rows run, so it has to
    // outlive both calls. The directory is deleted together with the test object.
    QTemporaryDir _videos;

    // The version must be one that initTestCase() loaded, as the iterator is dereferenced without
    // a check for the end. The reference stays good because the hash is not changed after loading.
    const Archive& archive(int version) const { return *_archives.constFind(version); }
    void versionRows();

private slots:
    void initTestCase();

    void manifestDescribesEveryArchive();
    void archivesHoldOnlyTheContentFolder_data();
    void archivesHoldOnlyTheContentFolder();
    void documentHasEveryGlobalSetting_data();
    void documentHasEveryGlobalSetting();
    void documentHasTheSections_data();
    void documentHasTheSections();
    void everyPathValueIsInThePackage_data();
    void everyPathValueIsInThePackage();
    void versionTwoChangesThePromotion();
    void onlyVersionOneAsksForTheNewApp();
    void trackingConfigHasEveryKey_data();
    void trackingConfigHasEveryKey();
    void videosAreH264OfTheirSize_data();
    void videosAreH264OfTheirSize();
    void storageRootHoldsTheLatestVersion();
    void appReadsTheInstalledContent();
    void builtinPicturesLoad_data();
    void builtinPicturesLoad();
    void builtinArrowsAreWhiteForTinting_data();
    void builtinArrowsAreWhiteForTinting();
    void menuFramesLeaveTheVideoAreaClear_data();
    void menuFramesLeaveTheVideoAreaClear();
};

void TestSampleContent::initTestCase()
{
    Application::initResources();
    QFile file(QDir(sampleDir()).filePath(QStringLiteral("manifest.json")));
    QVERIFY2(file.open(QIODevice::ReadOnly),
             qPrintable(file.fileName() + QStringLiteral(": build the sample_content target")));
    QString error;
    _manifest = parseObject(file.readAll(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QJsonValue& v : _manifest.value(QLatin1String("versions")).toArray()) {
        const QJsonObject entry = v.toObject();
        const int version = entry.value(QLatin1String("version")).toInt();
        _versions << version;
        const Archive a =
            Archive::read(QDir(sampleDir()).filePath(entry.value(QLatin1String("archive")).toString()));
        QVERIFY2(a.error.isEmpty(), qPrintable(a.error));
        _archives.insert(version, a);
    }
    QVERIFY2(_versions.size() >= 2, "the sample needs two content versions");
    QVERIFY(_videos.isValid());
}

// Adds one row per loaded version, named v1, v2 and so on. Qt Test calls the _data slots after
// initTestCase(), so the list is already filled.
void TestSampleContent::versionRows()
{
    QTest::addColumn<int>("version");
    for (int v : std::as_const(_versions))
        QTest::addRow("v%d", v) << v;
}

void TestSampleContent::manifestDescribesEveryArchive()
{
    QVERIFY(!_manifest.value(QLatin1String("environment")).toString().isEmpty());
    QCOMPARE(_manifest.value(QLatin1String("latestAppVersion")).toString(), QStringLiteral("1.0.0"));
    // Version numbers must start at 1 and rise by one in manifest order: 1, 2 passes, while 2, 3
    // fails at the first entry and 1, 3 at the second.
    int expected = 1;
    for (const QJsonValue& v : _manifest.value(QLatin1String("versions")).toArray()) {
        const QJsonObject e = v.toObject();
        QCOMPARE(e.value(QLatin1String("version")).toInt(), expected++);
        const QString name = e.value(QLatin1String("archive")).toString();
        // The archive must be a plain, visible file name beside the manifest. A path into another
        // folder is refused, and so is a name like "..".
        QVERIFY2(!name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('.')), qPrintable(name));
        QFile zip(QDir(sampleDir()).filePath(name));
        QVERIFY2(zip.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray bytes = zip.readAll();
        QCOMPARE(qint64(e.value(QLatin1String("size")).toDouble()), qint64(bytes.size()));
        // The comparison is case-sensitive and toHex() writes small letters, so the manifest must
        // hold the digest as 64 lower-case hex digits.
        QCOMPARE(e.value(QLatin1String("sha256")).toString(),
                 QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        const QString date = e.value(QLatin1String("date")).toString();
        QVERIFY2(QDate::fromString(date, Qt::ISODate).isValid(), qPrintable(date));
        const QString description = e.value(QLatin1String("description")).toString();
        QVERIFY(!description.isEmpty());
        // Both travel on in a comma-separated message to the device.
        QVERIFY(!date.contains(QLatin1Char(',')));
        QVERIFY2(!description.contains(QLatin1Char(',')), qPrintable(description));
    }
}

void TestSampleContent::archivesHoldOnlyTheContentFolder_data()
{
    versionRows();
}

void TestSampleContent::archivesHoldOnlyTheContentFolder()
{
    QFETCH(int, version);
    const Archive& a = archive(version);
    QSet<QString> folders;
    for (const QString& name : a.names) {
        QVERIFY2(name.startsWith(CONTENT_FOLDER), qPrintable(name));
        QVERIFY2(!name.contains(QLatin1String("..")) && !name.contains(QLatin1String("//")),
                 qPrintable(name));
        const QString fileName = name.section(QLatin1Char('/'), -1);
        if (fileName.isEmpty()) {
            folders.insert(name);
            continue;
        }
        // The device skips hidden files and files without an extension; none may be needed.
        QVERIFY2(!fileName.startsWith(QLatin1Char('.')) && !fileName.startsWith(QLatin1Char('_')) &&
                     fileName.contains(QLatin1Char('.')),
                 qPrintable(name));
        QVERIFY2(folders.contains(name.left(name.lastIndexOf(QLatin1Char('/')) + 1)),
                 qPrintable(name + QStringLiteral(" before its folder")));
    }
    QVERIFY(a.files.contains(CONTENT_FOLDER + QStringLiteral("document.json")));
    QVERIFY(a.files.contains(CONTENT_FOLDER + QStringLiteral("tracking_config.json")));
}

void TestSampleContent::documentHasEveryGlobalSetting_data()
{
    versionRows();
}

void TestSampleContent::documentHasEveryGlobalSetting()
{
    QFETCH(int, version);
    const QJsonObject global =
        archive(version).json(QStringLiteral("document.json")).value(QLatin1String("global")).toObject();
    const QStringList texts = {QStringLiteral("backBtnLabel"),
                               QStringLiteral("bundlesBtnLabel"),
                               QStringLiteral("newLabel"),
                               QStringLiteral("homePageVideo"),
                               QStringLiteral("promoButtonDescCopy"),
                               QStringLiteral("promoButtonCtaCopy"),
                               QStringLiteral("promoImage"),
                               QStringLiteral("homepage_legal"),
                               QStringLiteral("upgradeMessage"),
                               QStringLiteral("upgradeCta"),
                               QStringLiteral("upgradeUrl"),
                               QStringLiteral("upgradeNewAppIcon"),
                               QStringLiteral("webserviceURL")};
    for (const QString& k : texts)
        QVERIFY2(global.value(k).isString(), qPrintable(k));
    for (const char* k : {"showFPS", "hide_mouse"})
        QVERIFY2(global.value(QLatin1String(k)).isBool(), k);
    for (const char* k : {"secondsOfGoBackTimeOutDelay", "seconds_to_check_if_video_stuck"}) {
        const QJsonValue v = global.value(QLatin1String(k));
        QVERIFY2(v.isDouble() && v.toDouble() > 0 && v.toDouble() == std::floor(v.toDouble()), k);
    }
    QVERIFY(global.value(QLatin1String("interaction_trigger_delay")).isDouble());
    for (const char* k : {"video_1_src", "video_2_src", "video_3_src"}) {
        const QJsonArray clips = global.value(QLatin1String(k)).toArray();
        QVERIFY2(!clips.isEmpty(), k);
        for (const QJsonValue& c : clips)
            QVERIFY2(c.toString().endsWith(QLatin1String(".mp4")), k);
    }
}

void TestSampleContent::documentHasTheSections_data()
{
    versionRows();
}

void TestSampleContent::documentHasTheSections()
{
    QFETCH(int, version);
    const QJsonObject doc = archive(version).json(QStringLiteral("document.json"));
    const QJsonObject promo = section(doc, "promo");
    QVERIFY(promo.value(QLatin1String("featureImage")).isString());
    QVERIFY(promo.value(QLatin1String("ctaON")).isBool());
    for (const char* name : {"addressChecker", "bundles"})
        QVERIFY2(section(doc, name).value(QLatin1String("details")).isArray(), name);

    const QStringList detailKeys = {QStringLiteral("id"),     QStringLiteral("detailsTitle"),
                                    QStringLiteral("header"), QStringLiteral("desc"),
                                    QStringLiteral("legal"),  QStringLiteral("bullets")};
    // The interactions that each kind of TV detail must carry, by key, with the bullet id
    // that selects each.
    const QHash<QString, QList<QPair<QString, QString>>> interactions = {
        {QStringLiteral("tv"),
         {{QStringLiteral("recordMultipleShows"), QStringLiteral("record_multiple_shows")},
          {QStringLiteral("keepSeries"), QStringLiteral("keep_entire_series")},
          {QStringLiteral("multiroomViewing"), QStringLiteral("multiroom_viewing")}}},
        {QStringLiteral("mobile_app"),
         {{QStringLiteral("liveStreaming"), QStringLiteral("live_streaming")},
          {QStringLiteral("recordShows"), QStringLiteral("record_shows")},
          {QStringLiteral("remoteControl"), QStringLiteral("remote_control")}}},
    };
    for (const char* name : {"tv", "cirra_mobile_app", "internet"}) {
        const QJsonObject s = section(doc, name);
        QVERIFY2(!s.value(QLatin1String("id")).toString().isEmpty() &&
                     !s.value(QLatin1String("title")).toString().isEmpty(),
                 name);
        const QJsonArray details = s.value(QLatin1String("details")).toArray();
        QVERIFY2(!details.isEmpty(), name);
        for (const QJsonValue& dv : details) {
            const QJsonObject d = dv.toObject();
            const QString id = d.value(QLatin1String("id")).toString();
            QVERIFY2(keysMissing(d, detailKeys).isEmpty(),
                     qPrintable(id + QLatin1Char(' ') + keysMissing(d, detailKeys).join(QLatin1Char(','))));
            QVERIFY2(d.contains(QLatin1String("detailsLogo")) || d.contains(QLatin1String("cirraKelvraLogo")),
                     qPrintable(id));
            if (!interactions.contains(id))
                continue;
            const QJsonObject data = d.value(QLatin1String("interactionData")).toObject();
            QStringList bulletIds;
            for (const QJsonValue& b : d.value(QLatin1String("bullets")).toArray())
                bulletIds << b.toObject().value(QLatin1String("id")).toString();
            for (const auto& [key, interactionId] : interactions[id]) {
                QVERIFY2(data.value(key).isObject(), qPrintable(id + QLatin1Char(' ') + key));
                QCOMPARE(data.value(key).toObject().value(QLatin1String("id")).toString(), interactionId);
                QVERIFY2(bulletIds.contains(interactionId), qPrintable(interactionId));
            }
            // The phone only fades in through the live-streaming introduction.
            if (id == QLatin1String("mobile_app"))
                QCOMPARE(bulletIds.value(0), QStringLiteral("live_streaming"));
        }
    }
    const QJsonArray internet = section(doc, "internet").value(QLatin1String("details")).toArray();
    QCOMPARE(internet.at(0).toObject().value(QLatin1String("id")).toString(),
             QStringLiteral("internet_faster_uploads"));
}

void TestSampleContent::everyPathValueIsInThePackage_data()
{
    versionRows();
}

void TestSampleContent::everyPathValueIsInThePackage()
{
    QFETCH(int, version);
    const Archive& a = archive(version);
    const QStringList referenced = paths(a.json(QStringLiteral("document.json")));
    QVERIFY(referenced.size() > 50);
    for (const QString& path : referenced) {
        QVERIFY2(!path.startsWith(QLatin1Char('/')) && !path.contains(QLatin1String("..")), qPrintable(path));
        QVERIFY2(a.files.contains(CONTENT_FOLDER + path),
                 qPrintable(path + QStringLiteral(" is not in the archive")));
        QVERIFY2(!a.files.value(CONTENT_FOLDER + path).isEmpty(), qPrintable(path));
    }
    // Nor does the archive carry pictures or videos that no screen will ask for.
    for (auto it = a.files.cbegin(); it != a.files.cend(); ++it) {
        if (it.key().endsWith(QLatin1String(".json")))
            continue;
        QVERIFY2(referenced.contains(it.key().mid(CONTENT_FOLDER.size())),
                 qPrintable(it.key() + QStringLiteral(" is never used")));
    }
}

void TestSampleContent::versionTwoChangesThePromotion()
{
    const QJsonObject one = archive(1).json(QStringLiteral("document.json"));
    const QJsonObject two = archive(2).json(QStringLiteral("document.json"));
    const QJsonObject g1 = one.value(QLatin1String("global")).toObject();
    const QJsonObject g2 = two.value(QLatin1String("global")).toObject();
    QVERIFY(g1.value(QLatin1String("promoButtonDescCopy")) != g2.value(QLatin1String("promoButtonDescCopy")));
    const QString image1 = g1.value(QLatin1String("promoImage")).toString();
    const QString image2 = g2.value(QLatin1String("promoImage")).toString();
    QVERIFY(archive(1).files.value(CONTENT_FOLDER + image1) !=
            archive(2).files.value(CONTENT_FOLDER + image2));
    const QString feature1 = section(one, "promo").value(QLatin1String("featureImage")).toString();
    const QString feature2 = section(two, "promo").value(QLatin1String("featureImage")).toString();
    QVERIFY(archive(1).files.value(CONTENT_FOLDER + feature1) !=
            archive(2).files.value(CONTENT_FOLDER + feature2));
    // Everything else of the document is the same.
    QCOMPARE(section(one, "tv"), section(two, "tv"));
    // On the internet page it changes the uploads comparison: its heading and one more speed.
    const QJsonArray details1 = section(one, "internet").value(QLatin1String("details")).toArray();
    const QJsonArray details2 = section(two, "internet").value(QLatin1String("details")).toArray();
    QCOMPARE(details1.size(), details2.size());
    for (qsizetype i = 1; i < details1.size(); ++i)
        QCOMPARE(details1.at(i), details2.at(i));
    const auto comparison = [](const QJsonArray& details) {
        return details.at(0)[QLatin1String("interactionData")][QLatin1String("custom_speed")].toObject();
    };
    QVERIFY(comparison(details1).value(QLatin1String("cta_header")) !=
            comparison(details2).value(QLatin1String("cta_header")));
    QCOMPARE(comparison(details2).value(QLatin1String("speeds")).toArray().size(),
             comparison(details1).value(QLatin1String("speeds")).toArray().size() + 1);
}

// The upgrade prompt shows on a capable system with version 1 only, so the latest content
// (which every first run ends on) starts on the home screen.
void TestSampleContent::onlyVersionOneAsksForTheNewApp()
{
    const auto message = [this](int version) {
        return archive(version)
            .json(QStringLiteral("document.json"))
            .value(QLatin1String("global"))
            .toObject()
            .value(QLatin1String("upgradeMessage"))
            .toString();
    };
    QVERIFY(!message(1).isEmpty());
    QCOMPARE(message(2), QString());
}

void TestSampleContent::trackingConfigHasEveryKey_data()
{
    versionRows();
}

void TestSampleContent::trackingConfigHasEveryKey()
{
    QFETCH(int, version);
    const Archive& a = archive(version);
    const QJsonObject tracking =
        a.json(QStringLiteral("tracking_config.json")).value(QLatin1String("tracking")).toObject();
    for (const char* k : {"track_mode", "account_LIVE", "account_DEV"})
        QVERIFY2(tracking.value(QLatin1String(k)).isString(), k);
    QVERIFY(tracking.value(QLatin1String("run_test")).isBool());
    for (const char* k :
         {"num_of_test_tags", "seconds_btw_send", "max_file_size_allowed", "max_tags_per_burst"})
        QVERIFY2(tracking.value(QLatin1String(k)).toDouble() > 0, k);

    auto split = [](const char* keys) { return QString::fromLatin1(keys).split(QLatin1Char(' ')); };
    const QHash<QString, QStringList> tables = {
        {QStringLiteral("page_names"),
         split("home_screen tv_record_multiple_shows tv_keep_entire_series tv_multiroom_viewing "
               "mobile_app_live_streaming "
               "mobile_app_record_shows mobile_app_remote_control internet_faster_uploads "
               "internet_upload_speed_with_dropdown "
               "internet_upload_speed_with_compare_it internet_multiple_devices internet_powerful_wifi "
               "internet_faster_wifi "
               "internet_parental_control internet_guest_wifi bundles_bundles_channels "
               "bundles_channel_overview bundles_custom_tv "
               "bundles_terms_and_conditions bundles_can_i_get_cirra_address_form "
               "bundles_can_i_get_cirra_select_address "
               "bundles_can_i_get_cirra_congrats bundles_can_i_get_cirra_confirmation_unavailable "
               "bundles_can_i_get_cirra_invalid_address bundles_can_i_get_cirra_lost_connection")},
        {QStringLiteral("event_categories"),
         split(
             "home promo tv mobile_app internet bundles_channels channel_overview apk_update assets_update")},
        {QStringLiteral("event_actions"),
         split("home promo record_multiple_shows keep_entire_series multiroom_viewing live_streaming "
               "record_shows remote_control "
               "internet_faster_uploads internet_upload_speed_with_dropdown "
               "internet_upload_speed_with_compare_it "
               "internet_multiple_devices faster_wifi parental_control guest_wifi bundles channel_overview "
               "custom_tv "
               "can_i_get_cirra terms_and_conditions tv mobile_app internet_powerful_wifi")},
        {QStringLiteral("event_labels"),
         split("back close promo bundles_channels terms_and_conditions tv mobile_app internet shows channels "
               "see_all see_less "
               "add_show_recording subtract_show_recording max_shows record_multiple_shows_max_shows play "
               "pause forward rewind "
               "phone_on phone_off family_on family_off sports_on sports_off premium_on premium_off "
               "all_channels_on "
               "all_channels_off custom_tv_feature_names compare_it compare_it_to_cirra max_speed_20 "
               "clear_form verify "
               "record_multiple_shows keep_entire_series multiroom_viewing live_streaming record_shows "
               "remote_control "
               "internet_faster_uploads internet_multiple_devices internet_powerful_wifi faster_wifi "
               "parental_control guest_wifi "
               "bundles channel_overview custom_tv can_i_get_cirra")},
    };
    const QJsonObject doc = a.json(QStringLiteral("document.json"));
    // Sections and details report by their ids: those must be keys too.
    for (const char* name : {"tv", "cirra_mobile_app", "internet"}) {
        const QJsonObject s = section(doc, name);
        QVERIFY(tracking.value(QLatin1String("event_categories"))
                    .toObject()
                    .contains(s.value(QLatin1String("id")).toString()));
        for (const QJsonValue& d : s.value(QLatin1String("details")).toArray()) {
            const QString id = d.toObject().value(QLatin1String("id")).toString();
            QVERIFY2(tracking.value(QLatin1String("event_labels")).toObject().contains(id), qPrintable(id));
            QVERIFY2(tracking.value(QLatin1String("event_actions")).toObject().contains(id), qPrintable(id));
        }
    }
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        const QJsonObject table = tracking.value(it.key()).toObject();
        const QStringList missing = keysMissing(table, it.value());
        QVERIFY2(missing.isEmpty(),
                 qPrintable(it.key() + QStringLiteral(": ") + missing.join(QLatin1Char(' '))));
        for (auto name = table.constBegin(); name != table.constEnd(); ++name)
            QVERIFY2(name.value().isString() || name.value().isArray(), qPrintable(name.key()));
    }
    // Labels picked by index: one name per channel of the live stream and per guide cell.
    const QJsonObject labels = tracking.value(QLatin1String("event_labels")).toObject();
    const QJsonObject app =
        section(doc, "cirra_mobile_app").value(QLatin1String("details")).toArray().at(0).toObject();
    const QJsonObject data = app.value(QLatin1String("interactionData")).toObject();
    QCOMPARE(
        labels.value(QLatin1String("channels")).toArray().size(),
        data.value(QLatin1String("liveStreaming")).toObject().value(QLatin1String("shows")).toArray().size());
    QCOMPARE(
        labels.value(QLatin1String("shows")).toArray().size(),
        data.value(QLatin1String("recordShows")).toObject().value(QLatin1String("shows")).toArray().size());
}

void TestSampleContent::videosAreH264OfTheirSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("expected"); // an empty size: any even size
    const int latest = _versions.last();
    const Archive& a = archive(latest);
    const QJsonObject global =
        a.json(QStringLiteral("document.json")).value(QLatin1String("global")).toObject();
    QHash<QString, QSize> roles;
    roles.insert(global.value(QLatin1String("homePageVideo")).toString(), QSize(1280, 800));
    // The menu panels show 385 × 222; H.264 in 4:2:0 needs even sizes, so clips are 386 wide.
    for (const char* k : {"video_1_src", "video_2_src", "video_3_src"})
        for (const QJsonValue& v : global.value(QLatin1String(k)).toArray())
            roles.insert(v.toString(), QSize(386, 222));
    for (const QString& path : paths(a.json(QStringLiteral("document.json")))) {
        if (!path.endsWith(QLatin1String(".mp4")) || QFile::exists(_videos.filePath(path)))
            continue;
        QDir().mkpath(QFileInfo(_videos.filePath(path)).absolutePath());
        QFile out(_videos.filePath(path));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(a.files.value(CONTENT_FOLDER + path));
        out.close();
        QTest::newRow(qPrintable(path)) << path << roles.value(path);
    }
}

void TestSampleContent::videosAreH264OfTheirSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, expected);
    const Probe p = probe(_videos.filePath(path));
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    QCOMPARE(p.codec, QStringLiteral("h264"));
    QCOMPARE(p.pixelFormat, QStringLiteral("yuv420p"));
    // An exact match of the fraction, so 24000/1001, the film rate close to 24, fails.
    QCOMPARE(p.frameRate, QStringLiteral("24/1"));
    // Both ends are included. A missing duration was read as 0 and fails here.
    QVERIFY2(p.seconds >= 2 && p.seconds <= 15, qPrintable(QString::number(p.seconds)));
    if (!expected.isEmpty())
        QCOMPARE(QSize(p.width, p.height), expected);
    // Applies to all videos, including those with a prescribed size: 386 wide passes, 385 does
    // not.
    QVERIFY(p.width > 0 && p.height > 0 && p.width % 2 == 0 && p.height % 2 == 0);
}

void TestSampleContent::storageRootHoldsTheLatestVersion()
{
    const Archive& a = archive(_versions.last());
    const QDir root(QDir(sampleDir()).filePath(QStringLiteral("storage")));
    for (auto it = a.files.cbegin(); it != a.files.cend(); ++it) {
        QFile f(root.filePath(it.key()));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QVERIFY2(f.readAll() == it.value(), qPrintable(it.key()));
    }
    int installed = 0;
    QDirIterator files(root.filePath(QStringLiteral("cirra_assets")), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        ++installed;
    }
    QCOMPARE(installed, a.files.size());
}

void TestSampleContent::appReadsTheInstalledContent()
{
    TestEnvironment env;
    Settings::instance().set(QStringLiteral("storage-root"),
                             QDir(sampleDir()).filePath(QStringLiteral("storage")));
    const QString assets = AssetPathManager::getAssetsPath();
    auto document = [&](const char* name) {
        QString error;
        QFile f(AssetPathManager::toLocalFile(assets + QLatin1String(name)));
        const QJsonObject o = f.open(QIODevice::ReadOnly) ? parseObject(f.readAll(), &error) : QJsonObject();
        return o;
    };
    ConfigModel config(assets, ConfigSections::all());
    QString fault;
    LogRecorder log;
    QVERIFY2(config.setConfigObj(document("document.json"), &fault), qPrintable(fault));
    // The sample content is complete: its reading has nothing to report.
    QCOMPARE(log.messages(QStringLiteral("ConfigModel")), QStringList());
    const QString problems = TrackModel::getInstance()->setConfigObj(
        document("tracking_config.json").value(QLatin1String("tracking")).toObject());
    QVERIFY2(problems.isEmpty(), qPrintable(problems));

    // Every location the reader made names an installed file.
    const GlobalModel* global = config.getGlobalModel();
    QStringList locations = {global->homePageVideo, global->promoImage, global->upgradeNewAppIcon,
                             config.getPromoModel()->featureImage};
    locations << global->video_1_src << global->video_2_src << global->video_3_src;
    for (const auto& section :
         {config.getTvModel(), config.getCirraMobileAppModel(), config.getInternetModel()}) {
        QVERIFY(!section->title.isEmpty());
        QVERIFY(!section->vDetails.empty());
        for (const auto& detail : section->vDetails) {
            QVERIFY(!detail->legal.isEmpty());
            QVERIFY(!detail->header.isEmpty());
            locations << (detail->cirraKelvraLogo.isEmpty() ? detail->detailsLogo : detail->cirraKelvraLogo);
        }
    }
    for (const QString& location : std::as_const(locations)) {
        QVERIFY2(location.startsWith(assets), qPrintable(location));
        QVERIFY2(QFile::exists(AssetPathManager::toLocalFile(location)), qPrintable(location));
    }
    QCOMPARE(global->video_1_src.size(), 3);
    QCOMPARE(config.getTvModel()->vDetails.front()->bulletList.size(), std::size_t(3));
    Settings::instance().clear();
}

void TestSampleContent::builtinPicturesLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("homeBackground") << QStringLiteral("homeBackground.png") << QSize(1280, 800);
    QTest::newRow("closeBtn") << QStringLiteral("closeBtn.png") << QSize(44, 44);
    QTest::newRow("generic_button_arrow") << QStringLiteral("generic_button_arrow.png") << QSize(12, 20);
    QTest::newRow("backBtnArrow") << QStringLiteral("backBtnArrow.png") << QSize(12, 20);
    QTest::newRow("radioToggleON") << QStringLiteral("radioToggleON.png") << QSize(26, 26);
    QTest::newRow("radioToggleOFF") << QStringLiteral("radioToggleOFF.png") << QSize(26, 26);
    QTest::newRow("loader") << QStringLiteral("loader.png") << QSize(48, 48);
    QTest::newRow("tapIcon") << QStringLiteral("tapIcon.png") << QSize(96, 96);
    // The address check's lost-connection icon and its unit-type drop-down arrow.
    QTest::newRow("singal_icon") << QStringLiteral("singal_icon.png") << QSize(64, 64);
    QTest::newRow("down_arrow") << QStringLiteral("down_arrow.png") << QSize(24, 14);
    // Side frames are drawn at 92 % and 91 % of their width, so all three show 405 wide.
    QTest::newRow("menu left") << QStringLiteral("homePageMenuBtnGenericBgLeft.png") << QSize(440, 280);
    QTest::newRow("menu center") << QStringLiteral("homePageMenuBtnGenericBgCenter.png") << QSize(405, 280);
    QTest::newRow("menu right") << QStringLiteral("homePageMenuBtnGenericBgRight.png") << QSize(445, 280);
    for (const char* name :
         {"detailsBtnLeft", "detailsBtnLeftPressed", "detailsBtnRight", "detailsBtnRightPressed"})
        QTest::newRow(name) << QStringLiteral("%1.png").arg(QLatin1String(name)) << QSize(22, 44);
    QTest::newRow("detailsBtnBg") << QStringLiteral("detailsBtnBg.png") << QSize(145, 44);
    QTest::newRow("detailsBtnBgPressed") << QStringLiteral("detailsBtnBgPressed.png") << QSize(145, 44);
}

void TestSampleContent::builtinPicturesLoad()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image(QStringLiteral(":/builtin/") + name);
    // An image is null when the resource is missing or cannot be decoded, so this separates a
    // picture that did not load from one of the wrong size.
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
}

void TestSampleContent::builtinArrowsAreWhiteForTinting_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("forward") << QStringLiteral("generic_button_arrow.png");
    QTest::newRow("back") << QStringLiteral("backBtnArrow.png");
}

void TestSampleContent::builtinArrowsAreWhiteForTinting()
{
    QFETCH(QString, name);
    const QImage image = QImage(QStringLiteral(":/builtin/") + name).convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (qAlpha(px) < 64)
                continue;
            ++drawn;
            QVERIFY2(qRed(px) > 240 && qGreen(px) > 240 && qBlue(px) > 240,
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    QVERIFY(drawn > 20);
    // Transparent around the glyph, so the tint keeps its shape.
    QCOMPARE(qAlpha(image.pixel(0, image.height() - 1)), 0);
}

void TestSampleContent::menuFramesLeaveTheVideoAreaClear_data()
{
    QTest::addColumn<QString>("name");
    // Share of the image width at which the frame is drawn. Only the width is scaled, not the
    // height.
    QTest::addColumn<double>("drawnWidth");
    QTest::newRow("left") << QStringLiteral("homePageMenuBtnGenericBgLeft.png") << 0.92;
    QTest::newRow("center") << QStringLiteral("homePageMenuBtnGenericBgCenter.png") << 1.0;
    QTest::newRow("right") << QStringLiteral("homePageMenuBtnGenericBgRight.png") << 0.91;
}

void TestSampleContent::menuFramesLeaveTheVideoAreaClear()
{
    QFETCH(QString, name);
    QFETCH(double, drawnWidth);
    const QImage image = QImage(QStringLiteral(":/builtin/") + name).convertToFormat(QImage::Format_ARGB32);
    // As shown: the 385 × 222 video area 10 px below the top, centred, with a frame round it.
    const double scale = 1 / drawnWidth;
    // Margin beside the centred video, in drawn pixels: 10 for the centre frame, (404.8 - 385) / 2
    // = 9.9 for the left one and 9.975 for the right one.
    const double left = (image.width() * drawnWidth - 385) / 2;
    // Takes a position as drawn and reads the image pixel behind it. For the left frame, x = 201.9
    // becomes 201.9 / 0.92 = 219.46, cut to column 219. The height is drawn unscaled, so y is used
    // as it is.
    auto at = [&](double x, double y) { return image.pixel(int(x * scale), int(y)); };
    // The video covers 385 by 222 from y = 10. This point is its middle, and the next two lie
    // about 4 px inside the top left and bottom right corners, so an opening that is too small or
    // shifted shows up.
    QCOMPARE(qAlpha(at(left + 192, 121)), 0);
    QCOMPARE(qAlpha(at(left + 4, 14)), 0);
    QCOMPARE(qAlpha(at(left + 380, 228)), 0);
    // The last three points lie on the frame: in the 10 px strip above the video, and 5 px outside
    // its left and right edges. They must be fully opaque, so the opening cannot be too large
    // either.
    QCOMPARE(qAlpha(at(left + 192, 4)), 255);
    QCOMPARE(qAlpha(at(left - 5, 120)), 255);
    QCOMPARE(qAlpha(at(left + 390, 120)), 255);
}

// Supplies main() and runs the class. The moc output is included after it because a Q_OBJECT class
// defined in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(TestSampleContent)
#include "tst_samplecontent.moc"
