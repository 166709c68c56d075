#pragma once

#include "abstracts/AbstractSprite.h"

#include <memory>

class CompareItCtaBtn;
class CompareItSpeedList;
class CustomSpeedModel;
class CustomSpeedSelectedSpeedLabel;

/// The comparison popup over the whole screen: a drop-down of cable speeds (open at
/// first), the speed chosen, and a compare button beneath the list. It ends with one
/// compareSig: the index of the speed to compare, or -1 for a close (the dim layer or the
/// close mark). Its owner removes it inside that signal, so the popup reads what it
/// reports afterwards before it signals.
class CustomSpeedPopup : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double PANEL_WIDTH = 987;
    static constexpr double PANEL_HEIGHT = 637;
    static constexpr quint32 PANEL_COLOR = 0xE4E5E3;
    static constexpr double MARGIN = 50;
    static constexpr double COMPARE_FROM_BOTTOM = 200;
    static constexpr double SELECTED_Y = 172;
    static constexpr double UNDERLINE_WIDTH = 491;
    static constexpr quint32 UNDERLINE_COLOR = 0xCCCCCC;
    static constexpr double ARROW_GAP = 10;
    static constexpr double OPENER_HEIGHT = 50;
    static constexpr double LIST_Y = 157;
    static constexpr double CLOSE_FROM_RIGHT = 60;
    static constexpr double CLOSE_Y = 20;
    static constexpr double CLOSE_TOUCH = 80;

    CustomSpeedPopup(std::shared_ptr<CustomSpeedModel> model, int defaultIdx);

    int index() const { return _idx; }
    bool isListOpen() const;
    CompareItSpeedList* list() const { return _list; }
    CompareItCtaBtn* compareBtn() const { return _compareBtn; }
    QString selectedSpeed() const;
    DisplayObject* dimLayer() const { return _dim; }
    DisplayObject* panel() const { return _panel; }
    DisplayObject* listOpener() const { return _opener; }
    DisplayObject* closeArea() const { return _closeArea; }

    Signal<int> compareSig;

protected:
    void onAddedToStage() override;

private:
    DisplayObject* area(double x, double y, double w, double h, quint32 color, double alpha);
    void openList();
    void choose(const QString& speed);
    void compare();
    void close();
    void finish(int index, const QString& action, const QString& label);
    QString firstWordOfSelected() const;

    std::shared_ptr<CustomSpeedModel> _model;
    int _idx;
    bool _done = false;
    DisplayObject* _dim = nullptr;
    DisplayObject* _panel = nullptr;
    CompareItCtaBtn* _compareBtn = nullptr;
    CustomSpeedSelectedSpeedLabel* _selected = nullptr;
    DisplayObject* _opener = nullptr;
    CompareItSpeedList* _list = nullptr;
    DisplayObject* _closeArea = nullptr;
};
