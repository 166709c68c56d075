#include "contenttool/ProofScreens.h"

#include <QStringList>

namespace ProofScreens {

namespace {
/// The home menu is up and a path opened by then, its entry animations over.
constexpr double SETTLED = 6;
/// A demonstration has played through its first steps by then.
constexpr double LATER = 12;

const QStringList PAGES{
    QStringLiteral("tv"),
    QStringLiteral("mobile_app"),
    QStringLiteral("internet"),
    QStringLiteral("internet/faster_uploads"),
    QStringLiteral("internet/multiple_devices"),
    QStringLiteral("internet/powerful_wifi"),
    QStringLiteral("internet/powerful_wifi/parental_control"),
    QStringLiteral("internet/faster_uploads/custom_speed"),
    QStringLiteral("bundles"),
    QStringLiteral("bundles/channel_overview"),
    QStringLiteral("bundles/channel_overview/M"),
    QStringLiteral("bundles/custom_tv"),
    QStringLiteral("bundles/can_i_get_cirra"),
    QStringLiteral("bundles/terms"),
    QStringLiteral("promo"),
    QStringLiteral("about"),
};
const QStringList DEMONSTRATIONS{
    QStringLiteral("tv/record_multiple_shows"),  QStringLiteral("tv/keep_entire_series"),
    QStringLiteral("tv/multiroom_viewing"),      QStringLiteral("mobile_app/live_streaming"),
    QStringLiteral("mobile_app/remote_control"), QStringLiteral("mobile_app/record_shows"),
};

QString baseName(const QString& path)
{
    return path.isEmpty() ? QStringLiteral("home")
                          : QString(path).replace(QLatin1Char('/'), QLatin1Char('-'));
}
} // namespace

QString Shot::fileName() const
{
    return baseName(path) + (later ? QStringLiteral("-later.png") : QStringLiteral(".png"));
}

QString Shot::logName() const
{
    return baseName(path) + QStringLiteral(".log");
}

QString Shot::title() const
{
    const QString name = path.isEmpty() ? QStringLiteral("home screen") : path;
    return later ? name + QStringLiteral(" (later)") : name;
}

const std::vector<Shot>& shots()
{
    static const std::vector<Shot> all = [] {
        std::vector<Shot> out{{QString(), SETTLED}};
        for (const QString& page : PAGES)
            out.push_back({page, SETTLED});
        for (const QString& demo : DEMONSTRATIONS) {
            out.push_back({demo, SETTLED});
            out.push_back({demo, LATER, true});
        }
        return out;
    }();
    return all;
}

QString sectionOf(const QString& path)
{
    const QString top = path.section(QLatin1Char('/'), 0, 0);
    if (top == QLatin1String("mobile_app"))
        return QStringLiteral("sections.cirra_mobile_app");
    if (path == QLatin1String("bundles/can_i_get_cirra"))
        return QStringLiteral("sections.addressChecker");
    if (top == QLatin1String("tv") || top == QLatin1String("internet") || top == QLatin1String("bundles") ||
        top == QLatin1String("promo"))
        return QStringLiteral("sections.") + top;
    return QStringLiteral("global");
}

} // namespace ProofScreens
