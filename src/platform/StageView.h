#pragma once

#include <QGraphicsView>
#include <QImage>

#include <optional>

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

    enum class Renderer { Raster, OpenGL };

    explicit StageView(Stage* stage, Renderer renderer = Renderer::Raster, QWidget* parent = nullptr);

    /// "raster" or "opengl"; nullopt for anything else.
    static std::optional<Renderer> rendererNamed(const QString& name);
    Renderer renderer() const { return _renderer; }

    /// Full screen, or a window of the stage's size.
    void present(bool windowed);
    /// What the window shows now, drawn by its own renderer, at the stage's size.
    QImage grabFrame();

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
    Renderer _renderer;
};
