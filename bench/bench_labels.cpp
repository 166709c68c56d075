// Times label construction, text changes and painting; prints milliseconds per operation.
#include "app/Application.h"
#include "gallery/TextGallery.h"
#include "platform/Stage.h"
#include "tablet/android/kit/Fonts.h"
#include "tablet/android/kit/labels/Labels.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

namespace {
// Divides the whole loop's elapsed time by `times`, so the figure includes the cost of the loop
// and the std::function call, and `times` must be above 0. For example, 1000 calls taking
// 50,000,000 ns in total print 0.05 ms.
void measure(const char* what, int times, const std::function<void()>& fn)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i)
        fn();
    QTextStream(stdout) << what << ": " << double(timer.nsecsElapsed()) / 1e6 / times << " ms\n";
}

const QString PARAGRAPH =
    QStringLiteral("Record up to <b>six shows</b> at once and watch them in any room of the home, "
                   "or on the go with the <font color='#ED1C24'>Cirra</font> app.");
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Application::initResources();
    Fonts::registerFonts();

    // The label dies at the end of each call, so its destruction is timed together with its
    // construction.
    measure("BackBtnLabel, construct", 1000, [] { BackBtnLabel label(QStringLiteral("Back")); });
    measure("DetailsContentDesc at 400 px, construct", 1000,
            [] { DetailsContentDesc label(PARAGRAPH, 400); });
    DetailsContentDesc desc(PARAGRAPH, 400);
    int n = 0;
    // The growing number gives each call a text different from the one before.
    measure("DetailsContentDesc, assign text", 1000,
            [&] { desc.setHtmlText(PARAGRAPH + QString::number(++n)); });

    Stage stage;
    // Taking the gallery off again and deleting it leaves the stage empty for the next run; that
    // teardown is part of the figure.
    measure("TextGallery, build", 20, [&] {
        auto* gallery = new TextGallery;
        stage.addChild(gallery);
        delete stage.takeChild(gallery);
    });
    stage.addChild(new TextGallery);
    measure("TextGallery, snapshot of the stage", 20, [&] { stage.snapshot(); });
    return 0;
}
