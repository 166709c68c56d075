#include "support/TestEnvironment.h"

#include "app/Application.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/media/PictureDecoder.h"
#include "tablet/android/AppContext.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QTest>

TestEnvironment::TestEnvironment() : _dir(std::make_unique<QTemporaryDir>())
{
    static const bool resources = [] {
        Application::initResources();
        return true;
    }();
    Q_UNUSED(resources);
    Clock::instance().reset();
    // Each step hands over every picture asked for before it, however busy the machine.
    PictureDecoder::instance().setStepWait(-1);
    Settings::instance().clear();
    // The machine's own settings file (an installed package's) stays out of the tests.
    Settings::instance().setSystemFile(_dir->filePath(QStringLiteral("etc/settings.ini")));
    Settings::instance().set(QStringLiteral("data-dir"), dataDir());
    Settings::instance().set(QStringLiteral("storage-root"), storageRoot());
    // No content server unless a test starts one: the build's sample content stays out.
    Settings::instance().set(QStringLiteral("content-server"), QString());
    // Waiting steps the application clock faster than real time, so a grace meant for real
    // networks would end while a loopback update is still under way; the tests of the grace
    // set it themselves.
    Settings::instance().set(QStringLiteral("update-grace"), QStringLiteral("3600"));
    // A system too old for the new application, whatever the machine running the tests:
    // the upgrade prompt stays out of the cases that do not ask for it.
    Settings::instance().set(QStringLiteral("device-os"), QStringLiteral("4.1.2"));
    QDir().mkpath(dataDir());
    QDir().mkpath(storageRoot());
    _context = std::make_unique<AppContext>();
}

TestEnvironment::~TestEnvironment()
{
    flushDeletes();
    _context.reset();
    flushDeletes();
    Clock::instance().reset();
}

QString TestEnvironment::dataDir() const
{
    return _dir->filePath(QStringLiteral("private"));
}

QString TestEnvironment::storageRoot() const
{
    return _dir->filePath(QStringLiteral("storage"));
}

void TestEnvironment::flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TestEnvironment::stepUntil(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(1);
        Clock::instance().advance(Clock::FRAME_DURATION / 10);
    }
    return true;
}
