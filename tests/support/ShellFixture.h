#pragma once

#include <QJsonObject>
#include <QSize>
#include <QString>

class Cirra_Vedezoror_Rarizedeza;
class Stage;
class TestEnvironment;

/// The root screen started on the fixture document, with the pictures of the promotion
/// and of the upgrade prompt drawn into the content folder and name tables whose names
/// are their keys (an event reads "category/action/label" in keys).
class ShellFixture {
public:
    static inline const QSize PROMO_BUTTON{130, 130};
    static inline const QSize PROMO_FEATURE{960, 560};
    static inline const QSize NEW_APP_ICON{96, 96};

    /// Installs `document`, starts the root screen on `stage`, delivers the bridge's
    /// statuses and the picture loads, and steps the clock past the home menu's entry.
    static Cirra_Vedezoror_Rarizedeza* start(const TestEnvironment& env, Stage& stage,
                                             const QJsonObject& document);
    /// Writes a plain picture of `size` at `path` in the content folder.
    static void writePicture(const TestEnvironment& env, const QString& path, QSize size, quint32 rgb);
    /// Lets pending picture loads report.
    static void deliverLoads();
};
