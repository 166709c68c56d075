#include "platform/ProjectiveWarp.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

/// The warp stands in for Qt's smooth projective drawing of a flattened subtree, so it is
/// held to Qt's own picture of the same map.
class TstProjectiveWarp : public QObject {
    Q_OBJECT

    static QImage panel()
    {
        // A picture with what the home panels show: a gradient, hard edges and text.
        QImage image(385, 420, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        QLinearGradient g(0, 0, 385, 420);
        g.setColorAt(0, QColor(200, 30, 40));
        g.setColorAt(1, QColor(20, 40, 180));
        p.fillRect(QRect(0, 0, 385, 300), g);
        p.fillRect(QRect(40, 320, 120, 60), QColor(255, 255, 255, 160));
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 22, QFont::Bold));
        p.drawText(QRect(10, 300, 365, 120), Qt::AlignCenter, QStringLiteral("Watch TV anywhere"));
        return image;
    }

    /// A side panel's map: turned about its vertical axis, seen in perspective.
    static QTransform sideMap(bool left)
    {
        const double f = 1000, t = (left ? 30 : -30) * M_PI / 180.0, z = 120;
        const double cx = left ? 540 : -160, cy = 100;
        const double s = std::sin(t), c = std::cos(t);
        return QTransform(c + cx * s / f, cy * s / f, s / f, 0, 1, 0, (left ? 60 : 840) + cx * z / f,
                          200 + cy * z / f, 1 + z / f);
    }

    static QImage canvas()
    {
        QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(10, 10, 10));
        return image;
    }

    /// How many pixels differ by more than `threshold` in a channel, and the mean difference.
    static int differingPixels(const QImage& a, const QImage& b, int threshold, double* mean)
    {
        int count = 0;
        qint64 sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                const int d =
                    std::max({std::abs(qRed(la[x]) - qRed(lb[x])), std::abs(qGreen(la[x]) - qGreen(lb[x])),
                              std::abs(qBlue(la[x]) - qBlue(lb[x]))});
                count += d > threshold;
                sum += d;
            }
        }
        *mean = double(sum) / (a.width() * a.height());
        return count;
    }

private slots:
    void matchesQtsProjectiveDrawing_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("antialiased");
        // The stage's view draws antialiased: there Qt's edges are shares of pixels.
        QTest::newRow("left panel, antialiased") << true << QPoint(0, 0) << true;
        QTest::newRow("right panel, picture offset, antialiased") << false << QPoint(-4, -6) << true;
        QTest::newRow("left panel, aliased") << true << QPoint(0, 0) << false;
        QTest::newRow("right panel, picture offset, aliased") << false << QPoint(-4, -6) << false;
    }

    void matchesQtsProjectiveDrawing()
    {
        QFETCH(bool, left);
        QFETCH(QPoint, offset);
        QFETCH(bool, antialiased);
        const QImage source = panel();
        const QTransform map = sideMap(left);

        QImage expected = canvas();
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setRenderHint(QPainter::Antialiasing, antialiased);
            p.setTransform(map);
            p.drawImage(offset, source);
        }

        ProjectiveWarp warp;
        QImage first = canvas();
        {
            QPainter p(&first);
            p.setRenderHint(QPainter::Antialiasing, antialiased);
            p.setTransform(map);
            // The first frame of a map is drawn by Qt: a map that moves is never precomputed.
            QVERIFY(!warp.draw(&p, source, offset));
        }
        QImage warped = canvas();
        {
            QPainter p(&warped);
            p.setRenderHint(QPainter::Antialiasing, antialiased);
            p.setTransform(map);
            QVERIFY(warp.draw(&p, source, offset));
        }
        double mean = 0;
        // Qt's sampler rounds its weights a little differently, and a pixel whose centre lies
        // on the edge itself may fall either way; nothing else may differ.
        const int differing = differingPixels(expected, warped, 6, &mean);
        QVERIFY2(differing <= 12, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
        QVERIFY2(mean < 0.5, qPrintable(QStringLiteral("mean difference %1").arg(mean)));
    }

    void leavesOtherMapsToQt()
    {
        const QImage source = panel();
        ProjectiveWarp warp;
        QImage target = canvas();
        QPainter p(&target);
        p.setTransform(QTransform::fromScale(0.5, 0.5).translate(10, 10));
        QVERIFY(!warp.draw(&p, source, QPoint()));
        QVERIFY(!warp.draw(&p, source, QPoint()));
    }

    void followsANewMapOnceItRests()
    {
        const QImage source = panel();
        ProjectiveWarp warp;
        QImage target = canvas();
        QPainter p(&target);
        p.setTransform(sideMap(true));
        QVERIFY(!warp.draw(&p, source, QPoint()));
        QVERIFY(warp.draw(&p, source, QPoint()));
        p.setTransform(sideMap(false));
        QVERIFY(!warp.draw(&p, source, QPoint()));
        QVERIFY(warp.draw(&p, source, QPoint()));
    }
};

QTEST_MAIN(TstProjectiveWarp)
#include "tst_projectivewarp.moc"
