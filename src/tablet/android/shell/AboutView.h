#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/kit/CloseBtn.h"
#include "tablet/android/kit/labels/Labels.h"

#include <vector>

/// The hidden service page for store staff: the environment, the device's identity, the
/// application and content versions, the last update, the device model, OS, resolution
/// and internet state, one row each. It is built once, at start-up, with the values of
/// that moment (the internet row once the reachability check reports).
///
/// Hidden, it draws nothing and only its two corner squares take presses; a press on the
/// top-left square and then one on the top-right square shows it above every other layer
/// of its parent. Its close button hides it again, and the sequence starts over.
class AboutView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double CORNER_SIZE = 50;
    static constexpr double CLOSE_MARGIN = 20;
    static constexpr double VALUE_GAP = 5;
    static constexpr quint32 BACKGROUND_COLOR = 0x333333;
    static constexpr quint32 OUTDATED_COLOR = 0xFF0000;

    static inline const QString INTERNET_CAPTION = QStringLiteral("Internet: ");

    struct Row {
        ChildPtr<AboutViewLabel> caption;
        ChildPtr<AboutViewLabel> value;
    };

    AboutView();

    /// Shows the page as the secret sequence does.
    void show();
    void hide();
    bool isShown() const { return _shown; }

    /// The rows in order from the top; the internet row has no value until the check reports.
    const std::vector<Row>& rows() const { return _rows; }
    CloseBtn* closeBtn() const { return _closeBtn; }
    DisplayObject* topLeftCorner() const { return _topLeft; }
    DisplayObject* topRightCorner() const { return _topRight; }

protected:
    void onAddedToStage() override;

private:
    void addRow(const QString& caption, const QString& value);
    void setValue(Row& row, const QString& value);
    QString applicationVersion(bool* outdated) const;
    void checkInternet();
    DisplayObject* makeCorner(double x);
    void onTopLeftPress();
    void onTopRightPress();
    void layoutRows();

    std::vector<Row> _rows;
    ChildPtr<DisplayObject> _background;
    ChildPtr<DisplayObject> _rowsContainer;
    ChildPtr<CloseBtn> _closeBtn;
    ChildPtr<DisplayObject> _topLeft;
    ChildPtr<DisplayObject> _topRight;
    int _tapCount = 1;
    bool _shown = false;
};
