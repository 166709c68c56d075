#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class TestEnvironment;

/// The small, complete content documents of tests/data/content ("document.json" and
/// "tracking_config.json") and ways to break them.
class ConfigFixture {
public:
    /// The folder that holds the fixture's content folder "cirra_assets".
    static QString contentRoot();
    static QJsonObject document();
    /// `document` with the value at `dottedPath` ("global.upgradeMessage"; a number
    /// indexes an array: "sections.tv.details.0.bullets") replaced, or removed when
    /// `value` is undefined.
    static QJsonObject edited(const QJsonObject& document, const QString& dottedPath,
                              const QJsonValue& value = QJsonValue(QJsonValue::Undefined));
    /// Writes `content` as the installed "document.json" of the environment's storage root,
    /// beside the fixture's tracking configuration.
    static void install(const TestEnvironment& env, const QByteArray& content);
    static void install(const TestEnvironment& env, const QJsonObject& document);
    /// Path of a file in the environment's content folder.
    static QString installedPath(const TestEnvironment& env, const QString& fileName);
};
