// What a screen shows of a package, read from its display tree: a picture drawn at
// another size than its own is found at the document value naming it, once however many
// screens show it; one drawn at its size is not.

#include "contenttool/DrawnMedia.h"
#include "platform/Stage.h"
#include "platform/media/PictureLoader.h"
#include "support/TestEnvironment.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestDrawnMedia : public QObject {
    Q_OBJECT
private slots:
    void aPictureDrawnAtAnotherSizeIsFoundOnce_data()
    {
        QTest::addColumn<double>("parentScale");
        QTest::addColumn<double>("ownScale");
        QTest::addColumn<bool>("found");
        QTest::newRow("at its size") << 1.0 << 1.0 << false;
        QTest::newRow("scaled itself") << 1.0 << 0.5 << true;
        QTest::newRow("in a scaled parent") << 2.0 << 1.0 << true;
        QTest::newRow("scales that cancel") << 2.0 << 0.5 << false;
    }
    void aPictureDrawnAtAnotherSizeIsFoundOnce()
    {
        QFETCH(double, parentScale);
        QFETCH(double, ownScale);
        QFETCH(bool, found);
        TestEnvironment env;
        QTemporaryDir content;
        QDir().mkpath(content.filePath(QStringLiteral("images")));
        QImage picture(200, 100, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(content.filePath(QStringLiteral("images/badge.png"))));
        const QString contentUrl = QUrl::fromLocalFile(content.path()).toString() + QLatin1Char('/');

        Stage stage;
        auto* parent = new DisplayObject;
        parent->setScaleXY(parentScale);
        stage.addChild(parent);
        auto* loader = new PictureLoader;
        loader->setScaleXY(ownScale);
        parent->addChild(loader);
        loader->load(contentUrl + QStringLiteral("images/badge.png"));
        QTRY_VERIFY(loader->isLoaded());

        const QJsonObject document{
            {QStringLiteral("global"),
             QJsonObject{{QStringLiteral("promoImage"), QStringLiteral("images/badge.png")}}}};
        std::vector<DrawnMedia::Item> reported;
        const std::vector<DrawnMedia::Item> items = DrawnMedia::collect(&stage, contentUrl);
        QCOMPARE(items.size(), size_t(1));
        const Findings first = DrawnMedia::findings(items, document, &reported);
        QCOMPARE(first.size(), found ? 1 : 0);
        if (found) {
            QCOMPARE(first[0].where, QStringLiteral("global.promoImage"));
            QVERIFY2(first[0].message.contains(QStringLiteral("is 200×100, drawn at %1×%2")
                                                   .arg(200 * parentScale * ownScale)
                                                   .arg(100 * parentScale * ownScale)),
                     qPrintable(first[0].message));
        }
        // The same picture on the next screen is not named again.
        QVERIFY(DrawnMedia::findings(items, document, &reported).isEmpty());
    }
};

QTEST_MAIN(TestDrawnMedia)
#include "tst_drawnmedia.moc"
