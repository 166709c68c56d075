#pragma once

#include <QGraphicsView>
#include <QImage>

#include <optional>

class DisplayObject;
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
    /// The renderer in use: OpenGL is asked for but raster is used, with a log line, where
    /// the platform cannot make an OpenGL context.
    Renderer renderer() const { return _renderer; }
    static bool openGLAvailable();

    /// Full screen, or a window of the stage's size.
    void present(bool windowed);
    /// What the window shows now, drawn by its own renderer, at the stage's size.
    QImage grabFrame();

    /// Whether the platform's own input panel is asked for while a component has the
    /// stage's focus (off when the app draws a keyboard of its own).
    void setPlatformInputPanel(bool on) { _platformInputPanel = on; }
    /// Whether the platform offers an input panel of its own (a touch platform's soft
    /// keyboard); desktop and headless platforms do not.
    static bool platformHasInputPanel();

signals:
    /// Ctrl+Alt+Q was pressed.
    void quitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPointF toStage(QMouseEvent* event) const;
    void onFocusChanged(DisplayObject* focus);
    Stage* _stage;
    Renderer _renderer;
    bool _platformInputPanel = false;
};
