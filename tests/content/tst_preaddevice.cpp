#include "content/PreadDevice.h"

#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QtTest>

namespace {
constexpr qint64 WINDOW = PreadDevice::WINDOW;
constexpr qint64 FILE_SIZE = 5 * WINDOW + 123;

/// Reads at these places, in this order: (position, bytes asked for).
using Reads = QList<QPair<qint64, qint64>>;
} // namespace

class TestPreadDevice : public QObject {
    Q_OBJECT
    QTemporaryFile file;
    QByteArray bytes;

private slots:
    void initTestCase()
    {
        bytes = QByteArray(FILE_SIZE, Qt::Uninitialized);
        QRandomGenerator generator(42);
        for (char& byte : bytes)
            byte = char(generator.generate());
        QVERIFY(file.open());
        QCOMPARE(file.write(bytes), FILE_SIZE);
        QVERIFY(file.flush());
    }

    // Every read gives the file's bytes at the device's position, however the reads fall
    // on the windows: inside one, turn by turn in two places, across a window's end, past
    // the file's end, larger than a window, back into a window read before.
    void readsGiveTheFilesBytes_data()
    {
        QTest::addColumn<Reads>("reads");
        QTest::newRow("small reads in one place") << Reads{{0, 4}, {4, 26}, {30, 100}, {130, 2}};
        QTest::newRow("turn by turn in two places") << Reads{
            {10, 46}, {3 * WINDOW, 30}, {56, 46}, {3 * WINDOW + 30, 500}, {102, 46}, {3 * WINDOW + 530, 8}};
        QTest::newRow("a third place drops the older window")
            << Reads{{0, 10}, {2 * WINDOW, 10}, {4 * WINDOW, 10}, {10, 10}, {4 * WINDOW + 10, 10}};
        QTest::newRow("across a window's end") << Reads{{100, 10}, {WINDOW + 90, 20}, {WINDOW - 5, 40}};
        QTest::newRow("past the file's end") << Reads{{FILE_SIZE - 50, 100}, {FILE_SIZE - 3, 3}};
        QTest::newRow("larger than a window") << Reads{{7, 10}, {1000, 2 * WINDOW + 1}, {20, 10}};
    }

    void readsGiveTheFilesBytes()
    {
        QFETCH(Reads, reads);
        PreadDevice device(int(file.handle()));
        QVERIFY(device.open());
        QCOMPARE(device.size(), FILE_SIZE);
        for (const auto& [at, size] : reads) {
            QVERIFY(device.seek(at));
            QCOMPARE(device.read(size), bytes.mid(at, size));
            QCOMPARE(device.pos(), std::min(at + size, FILE_SIZE));
        }
    }

    // Several devices over one descriptor each keep their own position: no shared offset.
    void devicesOverOneFileKeepTheirOwnPlace()
    {
        PreadDevice first(int(file.handle()));
        PreadDevice second(int(file.handle()));
        QVERIFY(first.open() && second.open());
        QVERIFY(second.seek(4 * WINDOW));
        for (qint64 i = 0; i < 8; ++i) {
            QCOMPARE(first.read(1000), bytes.mid(i * 1000, 1000));
            QCOMPARE(second.read(1000), bytes.mid(4 * WINDOW + i * 1000, 1000));
        }
    }
};

QTEST_GUILESS_MAIN(TestPreadDevice)
#include "tst_preaddevice.moc"
