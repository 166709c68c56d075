#include "tablet/android/config/ConfigModel.h"

#include "platform/KeyValueStore.h"
#include "records/ConfigFields.h"
#include "records/ConfigNode.h"
#include "records/ConfigReadError.h"
#include "tablet/android/config/ConfigSection.h"

namespace {
/// Sensible ranges of the global timings, in seconds: the inactivity time-out between five
/// seconds and a day (one that is not a number is the usual minute and a half), the back
/// press's wait up to ten seconds.
constexpr ConfigNode::Range GO_BACK_DELAY{5, 24 * 3600, 90};
constexpr ConfigNode::Range INTERACTION_DELAY{0, 10, 0};

using G = ConfigFields<GlobalModel>;
const G globalFields{
    G::text(QStringLiteral("backBtnLabel"), &GlobalModel::backBtnLabel),
    G::text(QStringLiteral("bundlesBtnLabel"), &GlobalModel::bundlesBtnLabel),
    G::text(QStringLiteral("newLabel"), &GlobalModel::newLabel),
    G::path(QStringLiteral("homePageVideo"), &GlobalModel::homePageVideo),
    G::paths(QStringLiteral("video_1_src"), &GlobalModel::video_1_src),
    G::paths(QStringLiteral("video_2_src"), &GlobalModel::video_2_src),
    G::paths(QStringLiteral("video_3_src"), &GlobalModel::video_3_src),
    G::text(QStringLiteral("promoButtonDescCopy"), &GlobalModel::promoButtonDescCopy),
    G::text(QStringLiteral("promoButtonCtaCopy"), &GlobalModel::promoButtonCtaCopy),
    G::path(QStringLiteral("promoImage"), &GlobalModel::promoImage),
    G::boolean(QStringLiteral("showFPS"), &GlobalModel::showFPS),
    G::integer(QStringLiteral("secondsOfGoBackTimeOutDelay"), &GlobalModel::secondsOfGoBackTimeOutDelay,
               GO_BACK_DELAY),
    G::text(QStringLiteral("homepage_legal"), &GlobalModel::legal),
    G::number(QStringLiteral("interaction_trigger_delay"), &GlobalModel::interactionTriggerDelay,
              INTERACTION_DELAY),
    // Counted in frames by the players: a value past an hour would overflow, and a negative
    // one means nothing.
    G::integer(QStringLiteral("seconds_to_check_if_video_stuck"), &GlobalModel::secondsToCheckIfVideoStuck,
               {0, ConfigModel::MAX_SECONDS_TO_CHECK_IF_VIDEO_STUCK, 0}),
    G::optionalText(QStringLiteral("upgradeMessage"), &GlobalModel::upgradeMessage),
    G::optionalText(QStringLiteral("upgradeCta"), &GlobalModel::upgradeCta),
    G::optionalText(QStringLiteral("upgradeUrl"), &GlobalModel::upgradeUrl),
    G::optionalPath(QStringLiteral("upgradeNewAppIcon"), &GlobalModel::upgradeNewAppIcon),
    G::text(QStringLiteral("webserviceURL"), &GlobalModel::webserviceURL),
};
} // namespace

ConfigModel* ConfigModel::getInstance()
{
    // Only the current AppContext answers: a caller without one is a fault of its set-up.
    Q_ASSERT_X(s_current, "ConfigModel::getInstance", "no AppContext is current");
    return s_current;
}

ConfigModel::ConfigModel(QString assetsPath, Sections sections)
    : _assetsPath(std::move(assetsPath)), _sections(std::move(sections))
{
    for (const auto& section : _sections)
        section->clear(*this);
}

bool ConfigModel::setConfigObj(const QJsonObject& document, QString* fault)
{
    _configObj = document;
    try {
        const ConfigNode root(document, _assetsPath);
        readGlobal(root.object(QStringLiteral("global")));
        const ConfigNode sections = root.object(QStringLiteral("sections"));
        for (const auto& section : _sections)
            section->read(sections, *this);
        readStoreId();
        return true;
    } catch (const ConfigReadError& error) {
        if (fault)
            *fault = error.message;
        return false;
    }
}

void ConfigModel::readGlobal(const ConfigNode& global)
{
    globalFields.read(global, _global);
}

void ConfigModel::readStoreId()
{
    const KeyValueStore store(STORE_NAME);
    _storeId = store.contains(QStringLiteral("storeId")) ? store.value(QStringLiteral("storeId")).toString()
                                                         : DEFAULT_STOREID;
}
