// FFmpeg's libraries are loaded by the program when asked, not with it.
#include "platform/media/MediaLibraries.h"

#include <QFile>
#include <QTest>

namespace {
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}
} // namespace

class TestMediaLibraries : public QObject {
    Q_OBJECT
private slots:
    void loadOnlyWhenAsked()
    {
        // Linked with the program, they would be mapped (with their eighty dependencies)
        // before anything asked for them: in every run, an update on its own included.
        for (const char* library : {"libavutil.so", "libswscale.so", "libavcodec.so", "libavformat.so"})
            QVERIFY2(!mapped(library), library);
        MediaLibraries::preload();
        QString error;
        const MediaFunctions* functions = MediaLibraries::load(&error);
        QVERIFY2(functions, qPrintable(error));
        QVERIFY(error.isEmpty());
        QVERIFY(mapped("libavcodec.so"));
        QCOMPARE(MediaLibraries::load(), functions);
        // The functions answer: the decoder of the content's videos is there.
        QVERIFY(functions->avcodec_find_decoder(AV_CODEC_ID_H264));
    }
};

QTEST_MAIN(TestMediaLibraries)
#include "tst_medialibraries.moc"
