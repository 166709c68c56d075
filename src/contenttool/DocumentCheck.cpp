#include "contenttool/DocumentCheck.h"

#include "contenttool/LogCapture.h"
#include "tablet/android/AppContext.h"
#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"
#include "tablet/android/ConfigSections.h"
#include "tablet/android/config/ConfigModel.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"
#include "utils/JsonFileUtil.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {
/// A reader's line about one value: its place in quotes, then what is wrong.
const QRegularExpression PLACED_LINE(QStringLiteral("^\"([^\"]+)\" (.+)$"));
/// The first quoted place of a reader's refusal ("the required object \"x\" is missing").
const QRegularExpression QUOTED_PLACE(QStringLiteral("\"([^\"]+)\""));

/// Whether the reader went on with a value of its own (a bound, a range's fallback, a
/// switch read one way), as opposed to showing nothing.
bool readWithFallback(const QString& message)
{
    return message.contains(QLatin1String("; using ")) || message.endsWith(QLatin1String("read as true")) ||
           message.endsWith(QLatin1String("read as false"));
}

QString placeIn(const QString& fault, const QString& otherwise)
{
    const QRegularExpressionMatch m = QUOTED_PLACE.match(fault);
    return m.hasMatch() ? m.captured(1) : otherwise;
}

/// The keys of `file` given twice in one object: the app reads the last of each.
void addRepeatedKeys(const QStringList& repeated, const QString& prefix, Findings* findings)
{
    for (const QString& place : repeated)
        findings->append(Finding::warning(prefix + place, JsonFileUtil::REPEATED_KEY));
}

void addReaderLines(const LogCapture& capture, Findings* findings)
{
    for (const LogCapture::Line& line : capture.lines())
        findings->append(DocumentCheck::fromReaderLine(line.tag, line.message));
}
} // namespace

Finding DocumentCheck::fromReaderLine(const QString& tag, const QString& message)
{
    const QRegularExpressionMatch m = PLACED_LINE.match(message);
    const QString where = m.hasMatch() ? m.captured(1) : tag;
    const QString what = m.hasMatch() ? m.captured(2) : message;
    return readWithFallback(what) ? Finding::warning(where, what) : Finding::error(where, what);
}

std::optional<QJsonObject> DocumentCheck::run(const QString& contentFolder, Findings* findings)
{
    readTracking(contentFolder, findings);
    return readConfiguration(contentFolder, findings);
}

std::optional<QJsonObject> DocumentCheck::readConfiguration(const QString& contentFolder, Findings* findings)
{
    const QString file = Cirra_Vedezoror_Rarizedeza::DOCUMENT_FILE;
    QString fault;
    QStringList repeated;
    const std::optional<QJsonObject> document =
        JsonFileUtil::readObject(QDir(contentFolder).filePath(file), &fault, &repeated);
    if (!document) {
        findings->append(Finding::error(file, fault + QStringLiteral("; the app refuses the package")));
        return std::nullopt;
    }
    addRepeatedKeys(repeated, {}, findings);
    QString assets = QUrl::fromLocalFile(contentFolder).toString(QUrl::FullyEncoded);
    if (!assets.endsWith(QLatin1Char('/')))
        assets += QLatin1Char('/');
    // The readers make labels, which take their services from the current context.
    AppContext context;
    LogCapture capture;
    ConfigModel model(assets, ConfigSections::all());
    const bool read = model.setConfigObj(*document, &fault);
    addReaderLines(capture, findings);
    if (!read) {
        findings->append(
            Finding::error(placeIn(fault, file), fault + QStringLiteral("; the app refuses the package")));
        return std::nullopt;
    }
    return document;
}

void DocumentCheck::readTracking(const QString& contentFolder, Findings* findings)
{
    const QString file = TrackingManager::CONFIG_FILE;
    QString fault;
    QStringList repeated;
    const std::optional<QJsonObject> document =
        JsonFileUtil::readObject(QDir(contentFolder).filePath(file), &fault, &repeated);
    if (!document) {
        findings->append(Finding::error(file, fault + QStringLiteral("; the app refuses the package")));
        return;
    }
    addRepeatedKeys(repeated, file + QStringLiteral(": "), findings);
    const QJsonValue tracking = document->value(QLatin1String("tracking"));
    if (!tracking.isObject()) {
        findings->append(
            Finding::error(file, QStringLiteral("has no \"tracking\" object; the app refuses the package")));
        return;
    }
    LogCapture capture;
    const QString problem = TrackModel::check(tracking.toObject());
    for (const LogCapture::Line& line : capture.lines()) {
        Finding finding = fromReaderLine(line.tag, line.message);
        finding.where = file + QStringLiteral(": tracking.") + finding.where;
        findings->append(finding);
    }
    if (!problem.isEmpty())
        findings->append(Finding::error(file, problem + QStringLiteral("; the app refuses the package")));
}
