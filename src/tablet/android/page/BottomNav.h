#pragma once

#include "abstracts/AbstractSprite.h"
#include <memory>

#include <vector>

class BottomNavBtn;
class ViewDetailsModel;

/// The row of detail titles along the bottom of the internet page and the bundles view,
/// right-aligned to the nav's width, with a red bar that slides under the chosen one.
/// Each switch is tracked as (view id, detail left, detail chosen).
class BottomNav : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double NAV_WIDTH = 1192;
    static constexpr double BUTTON_GAP = 40;
    static constexpr double BUTTON_TOP = 30;
    static constexpr quint32 BAR_COLOR = 0xCD040B;
    static constexpr double BAR_HEIGHT = 7;
    static constexpr quint32 DIVIDER_COLOR = 0xCCCCCC;
    static constexpr double BAR_SLIDE = 0.3;

    BottomNav(const QString& viewId, const std::vector<std::shared_ptr<ViewDetailsModel>>& details,
              bool showTopDivider = true);

    void handleButtonToggle(const QString& id);
    /// Chooses the detail `id` as a press on its button would; false when there is none.
    bool select(const QString& id);
    const QString& previousId() const { return _previousId; }

    Signal<std::shared_ptr<ViewDetailsModel>> toggleSig;

protected:
    void onAddedToStage() override;

private:
    void onPress(BottomNavBtn* button);

    QString _viewId;
    std::vector<std::shared_ptr<ViewDetailsModel>> _details;
    bool _showTopDivider;
    QString _previousId;
    ChildPtr<DisplayObject> _bar;
    std::vector<BottomNavBtn*> _buttons;
};
