#include "contenttool/ContentPlacements.h"

#include "platform/Stage.h"
#include "tablet/android/home/HomePageMenuVideoBtn.h"
#include "tablet/android/kit/ButtonStyles.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/DetailsContentContainer.h"

namespace ContentPlacements {

namespace {
QRegularExpression exactly(const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

/// The detail panel's title column holds two lines above the header.
constexpr int DETAILS_TITLE_LINES = 2;
} // namespace

const std::vector<Media>& media()
{
    static const std::vector<Media> rows{
        {exactly(QStringLiteral(R"(global\.video_[123]_src\[\d+\])")),
         QSize(int(HomePageMenuVideoBtn::VIDEO_W), int(HomePageMenuVideoBtn::VIDEO_H)),
         QStringLiteral("a home menu panel")},
        {exactly(QStringLiteral(R"(global\.homePageVideo)")),
         QSize(Stage::DEFAULT_WIDTH, Stage::DEFAULT_HEIGHT), QStringLiteral("the home screen's background")},
    };
    return rows;
}

const std::vector<Text>& texts()
{
    static const std::vector<Text> rows{
        {exactly(QStringLiteral(R"(sections\.(tv|cirra_mobile_app|internet)\.details\[\d+\]\.detailsTitle)")),
         [](const QString& text) {
             return std::make_unique<DetailsContentTitleLabel>(text, DetailsContentContainer::TITLE_WIDTH);
         },
         DetailsContentContainer::TITLE_WIDTH, DETAILS_TITLE_LINES,
         QStringLiteral("the detail panel's title")},
        // A home menu button grows with its label; past the panel above it, it runs into
        // its neighbours.
        {exactly(QStringLiteral(R"(sections\.(tv|cirra_mobile_app|internet)\.title)")),
         [](const QString& text) { return std::make_unique<HomePageMenuButtonLabel>(text); },
         HomePageMenuVideoBtn::VIDEO_W - ButtonStyles::HOME_PAGE_MENU_TEXT.space, 1,
         QStringLiteral("the home menu button under its panel")},
    };
    return rows;
}

const Media* mediaAt(const QString& jsonPath)
{
    for (const Media& row : media())
        if (row.path.match(jsonPath).hasMatch())
            return &row;
    return nullptr;
}

const Text* textAt(const QString& jsonPath)
{
    for (const Text& row : texts())
        if (row.path.match(jsonPath).hasMatch())
            return &row;
    return nullptr;
}

} // namespace ContentPlacements
