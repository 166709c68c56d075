#pragma once

#include <QGraphicsView>

class Stage;

/// The window that shows the stage at 1:1, anchored top left, on black, and feeds mouse
/// and touch input to it (touches arrive as Qt's synthesized mouse events).
class StageView : public QGraphicsView {
    Q_OBJECT
public:
    /// The keys that leave the app: out of reach of a shopper on the touch screen, at hand
    /// for staff with a keyboard.
    static constexpr auto QUIT_KEYS = Qt::ControlModifier | Qt::AltModifier;
    static constexpr Qt::Key QUIT_KEY = Qt::Key_Q;

    explicit StageView(Stage* stage, QWidget* parent = nullptr);

    /// Full screen, or a window of the stage's size.
    void present(bool windowed);

signals:
    /// Ctrl+Alt+Q was pressed.
    void quitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPointF toStage(QMouseEvent* event) const;
    Stage* _stage;
};
