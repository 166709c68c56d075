#include "contenttool/ContentProof.h"

#include "content/AssetPathManager.h"
#include "content/ContentManifest.h"
#include "contenttool/ContentCheck.h"
#include "contenttool/OpenedPackage.h"
#include "contenttool/ProofScreens.h"
#include "contenttool/ScreenRenderer.h"
#include "contenttool/StandardErrorToFile.h"
#include "platform/Storage.h"
#include "utils/JsonFileUtil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {
const QString SCREENS = QStringLiteral("screens");
const QString AGAINST = QStringLiteral("against");

/// A storage root of the proof's own with the package installed as its content folder,
/// so the app starts on it as on a kiosk and nothing of the package is changed.
bool installInto(const QString& contentFolder, const QString& root, QString* error)
{
    const QDir from(contentFolder);
    const QDir to(QDir(root).filePath(AssetPathManager::ASSETS_FOLDER));
    QDirIterator it(contentFolder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to.filePath(from.relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target)) {
            *error = QStringLiteral("cannot copy %1 into the proof's storage").arg(file);
            return false;
        }
    }
    return true;
}

QString archivePattern()
{
    return QStringLiteral("^cirra_assets_v(\\d+)\\.zip$");
}
} // namespace

ProofSheet::Package ContentProof::describe(const QString& package)
{
    const QFileInfo info(package);
    ProofSheet::Package out{info.fileName(), QStringLiteral("unknown"), QStringLiteral("-"),
                            QStringLiteral("-")};
    const QRegularExpressionMatch named = QRegularExpression(archivePattern()).match(info.fileName());
    if (named.hasMatch())
        out.version = named.captured(1);
    const QString manifestFile = info.dir().filePath(QStringLiteral("manifest.json"));
    QString error;
    const QByteArray bytes = info.isFile() && QFileInfo::exists(manifestFile)
                                 ? Storage::readFile(manifestFile, &error, Storage::MANIFEST_LIMIT)
                                 : QByteArray();
    const std::optional<ContentManifest> manifest =
        bytes.isNull() ? std::nullopt
                       : ContentManifest::parse(bytes, QUrl::fromLocalFile(manifestFile), &error);
    if (!manifest)
        return out;
    for (const ContentManifest::Version& v : manifest->versions)
        if (v.archive.isLocalFile() && QFileInfo(v.archive.toLocalFile()) == info)
            return {info.fileName(), QString::number(v.version), v.date, v.description};
    return out;
}

bool ContentProof::draw(const OpenedPackage& package, const QString& folder, Drawn* drawn, QString* error)
{
    if (package.contentFolder().isEmpty()) {
        *error = QStringLiteral("the package cannot be read: %1")
                     .arg(package.findings().isEmpty() ? QString() : package.findings().first().textLine());
        return false;
    }
    QTemporaryDir root;
    if (!installInto(package.contentFolder(), root.path(), error) || !QDir().mkpath(folder))
        return false;
    // One start of the app per path, its moments in order.
    QMap<QString, std::vector<const ProofScreens::Shot*>> byPath;
    for (const ProofScreens::Shot& shot : ProofScreens::shots())
        byPath[shot.path].push_back(&shot);
    const ScreenRenderer renderer(root.path());
    for (auto it = byPath.cbegin(); it != byPath.cend(); ++it) {
        std::vector<double> moments;
        for (const ProofScreens::Shot* shot : it.value())
            moments.push_back(shot->at);
        const ScreenRenderer::Rendering rendering = renderer.render(it.key(), moments);
        for (size_t i = 0; i < rendering.pictures.size(); ++i) {
            const QString file = QDir(folder).filePath(it.value()[i]->fileName());
            if (!rendering.pictures[i].save(file)) {
                *error = QStringLiteral("cannot write %1").arg(file);
                return false;
            }
            drawn->media.insert(it.value()[i]->fileName(), rendering.drawn[i]);
        }
        if (!rendering.unopened.isEmpty())
            drawn->unopened.insert(
                it.value().front()->fileName(),
                Finding::warning(QStringLiteral("--open ") + it.key(),
                                 QStringLiteral("the app cannot open this screen of the package "
                                                "(%1); its picture shows where the app stayed")
                                     .arg(rendering.unopened)));
        const QString log = QDir(folder).filePath(it.value().front()->logName());
        if (!Storage::writeFile(log, rendering.log, error))
            return false;
    }
    return true;
}

QHash<QString, Findings> ContentProof::sizeFindings(const Drawn& drawn, const QString& contentFolder,
                                                    const Findings& checked)
{
    QString fault;
    const QJsonObject document =
        JsonFileUtil::readObject(QDir(contentFolder).filePath(QStringLiteral("document.json")), &fault)
            .value_or(QJsonObject());
    std::vector<DrawnMedia::Item> reported;
    QHash<QString, Findings> out;
    for (const ProofScreens::Shot& shot : ProofScreens::shots()) {
        if (drawn.unopened.contains(shot.fileName()))
            out[shot.fileName()].append(drawn.unopened.value(shot.fileName()));
        for (const Finding& finding :
             DrawnMedia::findings(drawn.media.value(shot.fileName()), document, &reported)) {
            const bool known = std::ranges::any_of(checked, [&](const Finding& f) {
                return f.where == finding.where && f.message.contains(QLatin1String(", drawn at "));
            });
            if (!known)
                out[shot.fileName()].append(finding);
        }
    }
    return out;
}

bool ContentProof::run(const QString& package, const QString& against, const QString& outDir, Result* result,
                       QString* error)
{
    const OpenedPackage opened(package);
    result->findings = ContentCheck::run(opened);
    const QDir out(outDir);
    if (!QDir().mkpath(out.path())) {
        *error = QStringLiteral("cannot make %1").arg(out.path());
        return false;
    }
    const StandardErrorToFile log(out.filePath(QStringLiteral("proof.log")));
    Drawn drawn;
    if (!draw(opened, out.filePath(SCREENS), &drawn, error))
        return false;
    const QHash<QString, Findings> screenFindings =
        sizeFindings(drawn, opened.contentFolder(), result->findings);
    // What the screens show joins the check's findings, each once.
    for (const Findings& shown : std::as_const(screenFindings))
        for (const Finding& finding : shown)
            if (!result->findings.contains(finding))
                result->findings.append(finding);
    ProofSheet sheet(describe(package), result->findings);
    for (auto it = screenFindings.cbegin(); it != screenFindings.cend(); ++it)
        sheet.addScreenFindings(it.key(), it.value());
    if (!against.isEmpty()) {
        Drawn oldDrawn;
        if (!draw(OpenedPackage(against), out.filePath(AGAINST), &oldDrawn, error))
            return false;
        for (const ProofScreens::Shot& shot : ProofScreens::shots()) {
            const QImage now(out.filePath(SCREENS + QLatin1Char('/') + shot.fileName()));
            const QImage before(out.filePath(AGAINST + QLatin1Char('/') + shot.fileName()));
            if (now != before)
                result->changed.insert(shot.fileName());
        }
        sheet.setAgainst(describe(against), result->changed, AGAINST);
    }
    return Storage::writeFile(out.filePath(QStringLiteral("index.html")), sheet.html(SCREENS).toUtf8(),
                              error);
}
