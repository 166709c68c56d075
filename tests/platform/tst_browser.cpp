/*
 * Checks which addresses Browser::openUrl passes on to the desktop. The test object registers
 * itself with QDesktopServices as the handler for three schemes, so opened addresses land in a
 * list, which is emptied before each data row.
 */
#include "platform/net/Browser.h"

#include <QDesktopServices>
#include <QtTest>

class TestBrowser : public QObject {
    Q_OBJECT
    QList<QUrl> _opened;

public slots:
    // Called through its name as a string, so renaming it breaks the registration. As a public
    // slot it is not run as a test.
    void openedByBrowser(const QUrl& url) { _opened.append(url); }

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openedByBrowser");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openedByBrowser");
        // Registered although it must be refused, so a file address that got through would be
        // recorded.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openedByBrowser");
    }

    void init() { _opened.clear(); }

    void openUrl_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << QUrl(QStringLiteral("https://store.example.com/cirra?app=tablet")) << true;
        QTest::newRow("http") << QUrl(QStringLiteral("http://example.com/")) << true;
        QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/passwd")) << false;
        QTest::newRow("javascript") << QUrl(QStringLiteral("javascript:alert(1)")) << false;
        QTest::newRow("empty") << QUrl() << false;
    }

    void openUrl()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, opened);
        QString error;
        QCOMPARE(Browser::openUrl(url, &error), opened);
        QCOMPARE(_opened, opened ? QList<QUrl>{url} : QList<QUrl>{});
        QCOMPARE(error.isEmpty(), opened);
    }
};

QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
