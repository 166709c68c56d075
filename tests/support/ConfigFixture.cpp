/*
 * Reads the fixture's content documents, changes single values in them and writes them into a test
 * environment's storage. A typical path is document(), then edited(), which returns a changed
 * copy, then install(), which serialises the copy and puts the tracking configuration beside it.
 */
#include "support/ConfigFixture.h"

#include "platform/Storage.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
// Qt's JSON values are copies, so each level is taken out, changed and put back by its caller on
// the way up. For "a.0.b" the object under a[0] is changed first, then the array, then the root.
// The path needs at least one key, which split() always supplies.
QJsonValue editedAt(const QJsonValue& node, QStringList keys, const QJsonValue& value)
{
    const QString key = keys.takeFirst();
    bool isIndex = false;
    const int index = key.toInt(&isIndex);
    if (isIndex) {
        QJsonArray array = node.toArray();
        // The index must already exist in the array; arrays are not extended.
        if (!keys.isEmpty())
            array[index] = editedAt(array.at(index), keys, value);
        else if (value.isUndefined())
            array.removeAt(index);
        else
            array[index] = value;
        return array;
    }
    // A missing or different value reads as an empty object, so setting "a.b" in {} gives
    // {"a":{"b":value}}.
    QJsonObject object = node.toObject();
    if (!keys.isEmpty())
        object.insert(key, editedAt(object.value(key), keys, value));
    else if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}
} // namespace

QString ConfigFixture::contentRoot()
{
    return QStringLiteral(CIRRA_TEST_DATA_DIR "/content");
}

QJsonObject ConfigFixture::document()
{
    const QByteArray data = Storage::readFile(contentRoot() + QStringLiteral("/cirra_assets/document.json"));
    Q_ASSERT_X(!data.isNull(), "ConfigFixture", "the fixture document is missing");
    return QJsonDocument::fromJson(data).object();
}

QJsonObject ConfigFixture::edited(const QJsonObject& document, const QString& dottedPath,
                                  const QJsonValue& value)
{
    return editedAt(document, dottedPath.split(QLatin1Char('.')), value).toObject();
}

void ConfigFixture::install(const TestEnvironment& env, const QByteArray& content)
{
    const QByteArray tracking =
        Storage::readFile(contentRoot() + QStringLiteral("/cirra_assets/tracking_config.json"));
    // Written outside the assertion on purpose, since Q_ASSERT_X does not evaluate its condition
    // in release builds and the files would then be missing.
    const bool written =
        Storage::writeFile(installedPath(env, QStringLiteral("document.json")), content) &&
        Storage::writeFile(installedPath(env, QStringLiteral("tracking_config.json")), tracking);
    Q_ASSERT_X(written, "ConfigFixture", "the documents cannot be installed");
}

QString ConfigFixture::installedPath(const TestEnvironment& env, const QString& fileName)
{
    return QDir(env.storageRoot()).filePath(QStringLiteral("cirra_assets/") + fileName);
}

void ConfigFixture::install(const TestEnvironment& env, const QJsonObject& document)
{
    install(env, QJsonDocument(document).toJson());
}
