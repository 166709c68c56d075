// Channel overview: a scripted drag over the full channel list on the application clock,
// on the built sample content. Reports the main-thread time of every frame (clock step,
// pointer move and a full paint of the stage), median and 95th percentile (target p95
// <= 15 ms), and what drawing every channel row adds to reading the document
// (target <= 0.3 s).
//
// Usage: bench_channel_overview [storage root, default: the build's sample content]

#include "app/Application.h"
#include "content/AssetPathManager.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "tablet/android/AppContext.h"
#include "tablet/android/ConfigSections.h"
#include "tablet/android/address/AddressCheckPageView.h"
#include "tablet/android/bundles/components/ChannelsOverviewGridView.h"
#include "tablet/android/bundles/models/BundlesViewModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tablet/android/bundles/views/BundlesView.h"
#include "tablet/android/bundles/views/ChannelsOverviewView.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/kit/Fonts.h"
#include "tracking/TrackingManager.h"
#include "utils/JsonFileUtil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {
double percentile(std::vector<double> values, double fraction)
{
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values.at(index);
}

/// Milliseconds to read `document` into a fresh configuration model.
double readTime(const QJsonObject& document)
{
    QElapsedTimer timer;
    timer.start();
    ConfigModel model(ConfigModel::getInstance()->assetsPath(), ConfigSections::all());
    QString fault;
    if (!model.setConfigObj(document, &fault))
        qFatal("the document cannot be read: %s", qPrintable(fault));
    // The rows are drawn after the read, ahead of the grid; the figure counts them.
    for (const auto& detail : model.getBundlesModel()->vDetails)
        if (const auto* overview = dynamic_cast<const ChannelOverviewModel*>(detail.get()))
            overview->drawRowsAhead(int(overview->vChannels.size()));
    return double(timer.nsecsElapsed()) / 1e6;
}

void step(Stage& stage, std::vector<double>* frames, const std::function<void()>& input = {})
{
    QElapsedTimer timer;
    timer.start();
    if (input)
        input();
    Clock::instance().advanceFrames(1);
    stage.snapshot();
    if (frames)
        frames->push_back(double(timer.nsecsElapsed()) / 1e6);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Application::initResources();
    Fonts::registerFonts();
    const QString root =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(CIRRA_SAMPLE_CONTENT_DIR "/storage");
    QTemporaryDir data;
    Settings::instance().set(QStringLiteral("storage-root"), root);
    Settings::instance().set(QStringLiteral("data-dir"), data.path());
    AppContext context;
    const QString folder = AssetPathManager::toLocalFile(AssetPathManager::getAssetsPath());
    QString fault;
    const auto document = JsonFileUtil::readObject(folder + QStringLiteral("document.json"), &fault);
    if (!document)
        qFatal("%s", qPrintable(fault));

    // Start-up: the document as it is against the same document without channels.
    QJsonObject bare = *document;
    QJsonObject sections = bare.value(QStringLiteral("sections")).toObject();
    QJsonObject bundles = sections.value(QStringLiteral("bundles")).toObject();
    QJsonArray details = bundles.value(QStringLiteral("details")).toArray();
    for (qsizetype i = 0; i < details.size(); ++i) {
        QJsonObject d = details[i].toObject();
        if (d.value(QStringLiteral("id")) == QLatin1String("channel_overview"))
            d.insert(QStringLiteral("channels"), QJsonArray());
        details[i] = d;
    }
    bundles.insert(QStringLiteral("details"), details);
    sections.insert(QStringLiteral("bundles"), bundles);
    bare.insert(QStringLiteral("sections"), sections);
    std::vector<double> withRows, withoutRows;
    for (int i = 0; i < 5; ++i) {
        withoutRows.push_back(readTime(bare));
        withRows.push_back(readTime(*document));
    }

    if (!ConfigModel::getInstance()->setConfigObj(*document, &fault))
        qFatal("%s", qPrintable(fault));
    QObject trackingOwner;
    TrackingManager::initFromFile(&trackingOwner, folder + TrackingManager::CONFIG_FILE,
                                  QStringLiteral("bench"));
    Stage stage;
    auto* view = new BundlesView(ConfigModel::getInstance()->getBundlesModel(), {}, [] {
        return new AddressCheckPageView(ConfigModel::getInstance()->getAddressCheckerModel());
    });
    stage.addChild(view);
    const auto& vDetails = ConfigModel::getInstance()->getBundlesModel()->vDetails;
    const auto overview = std::ranges::find_if(
        vDetails, [](const auto& d) { return d->id == QLatin1String("channel_overview"); });
    if (overview == vDetails.end())
        qFatal("the sample content has no channel overview");
    const int channels = static_cast<int>(dynamic_cast<ChannelOverviewModel&>(**overview).vChannels.size());
    auto* channelsView = new ChannelsOverviewView(std::static_pointer_cast<ChannelOverviewModel>(*overview));
    // The channel overview alone over the overlay's frame, as the bottom navigation shows it.
    view->currentSubView()->setVisible(false);
    view->addChildAt(channelsView, 1);
    for (int i = 0; i < 24; ++i)
        step(stage, nullptr);

    // Swipes of 400 px, 8 px a frame, from the top to the end of the list and back, each
    // followed by its glide.
    ChannelsOverviewGridView* grid = channelsView->grid();
    std::vector<double> frames;
    const auto swipe = [&](double from, double dy) {
        stage.pointerPress({700, from});
        for (int i = 1; i <= 50; ++i)
            step(stage, &frames, [&] { stage.pointerMove({700, from + dy * i / 50}); });
        stage.pointerRelease({700, from + dy});
        for (int i = 0; i < 10; ++i)
            step(stage, &frames);
    };
    for (int n = 0; n < 100 && grid->y() > grid->lowestY(); ++n)
        swipe(600, -400);
    for (int n = 0; n < 100 && grid->y() < grid->origY(); ++n)
        swipe(200, 400);

    QTextStream out(stdout);
    out << "channels: " << channels << ", drag frames: " << frames.size() << "\n";
    out << "frame time median: " << percentile(frames, 0.5) << " ms\n";
    out << "frame time p95: " << percentile(frames, 0.95) << " ms (target <= 15 ms)\n";
    const double added = percentile(withRows, 0.5) - percentile(withoutRows, 0.5);
    out << "document read with rows: " << percentile(withRows, 0.5)
        << " ms, without: " << percentile(withoutRows, 0.5) << " ms, rows add " << added
        << " ms (target <= 300 ms)\n";
    return percentile(frames, 0.95) <= 15 && added <= 300 ? 0 : 1;
}
