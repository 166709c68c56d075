#include "platform/StageView.h"

#include "platform/FrameStats.h"
#include "platform/Log.h"
#include "platform/Stage.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QOpenGLWidget>
#include <QPainter>
#include <QScreen>

StageView::StageView(Stage* stage, Renderer renderer, QWidget* parent)
    : QGraphicsView(stage->graphicsScene(), parent), _stage(stage), _renderer(renderer)
{
    if (_renderer == Renderer::OpenGL && !openGLAvailable()) {
        Log::write(QStringLiteral("StageView"),
                   QStringLiteral("OpenGL is not available on this display (%1); drawing in software instead")
                       .arg(QGuiApplication::platformName()));
        _renderer = Renderer::Raster;
    }
    if (_renderer == Renderer::OpenGL) {
        // The scene is drawn through QPainter's OpenGL engine into the widget's framebuffer.
        auto* viewport = new QOpenGLWidget;
        // The view repaints only what changed, over the frame before.
        viewport->setUpdateBehavior(QOpenGLWidget::PartialUpdate);
        setViewport(viewport);
    }
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The stage stays at the top left when the window is smaller than it (a small screen
    // in full screen): by default Graphics View keeps the middle in view on every show.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::black);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setSceneRect(0, 0, stage->stageWidth(), stage->stageHeight());
    setWindowTitle(QStringLiteral("Cirra"));
    // Typed text reaches the stage's focused component through keys and input methods.
    setAttribute(Qt::WA_InputMethodEnabled);
    stage->focusChanged.add([this](DisplayObject* focus) { onFocusChanged(focus); }, this);
}

bool StageView::platformHasInputPanel()
{
    static const QStringList touchPlatforms = {QStringLiteral("android"), QStringLiteral("ios")};
    return touchPlatforms.contains(QGuiApplication::platformName());
}

void StageView::onFocusChanged(DisplayObject* focus)
{
    QInputMethod* panel = QGuiApplication::inputMethod();
    panel->update(Qt::ImEnabled);
    if (!_platformInputPanel)
        return;
    if (focus)
        panel->show();
    else
        panel->hide();
}

void StageView::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text is typed; a composition in progress is not shown in the field.
    if (!event->commitString().isEmpty())
        _stage->keyInput(0, event->commitString());
    event->accept();
}

QVariant StageView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return _stage->focus() != nullptr;
    if (query == Qt::ImHints)
        return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    return QGraphicsView::inputMethodQuery(query);
}

void StageView::present(bool windowed)
{
    if (windowed) {
        setFixedSize(int(_stage->stageWidth()), int(_stage->stageHeight()));
        show();
    } else {
        // Without a window manager nothing acts on the request for full screen: the window
        // would keep Qt's first size and place. Given the screen's geometry beforehand, it
        // covers the screen on any window system, with or without one.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->geometry());
        showFullScreen();
    }
}

bool StageView::openGLAvailable()
{
    // A context that can be made is the platform's own answer; without one an OpenGL
    // viewport would paint nothing (or crash in the driver).
    QOpenGLContext context;
    return context.create();
}

std::optional<StageView::Renderer> StageView::rendererNamed(const QString& name)
{
    if (name == QLatin1String("raster"))
        return Renderer::Raster;
    if (name == QLatin1String("opengl"))
        return Renderer::OpenGL;
    return std::nullopt;
}

QImage StageView::grabFrame()
{
    const QSize size(int(_stage->stageWidth()), int(_stage->stageHeight()));
    if (auto* gl = qobject_cast<QOpenGLWidget*>(viewport()); gl && gl->context()) {
        // Drawn now, through the same OpenGL paint engine and context the window uses, into
        // a framebuffer of its own: the widget's own holds whatever it composed last.
        gl->makeCurrent();
        QOpenGLFramebufferObject fbo(size, QOpenGLFramebufferObject::CombinedDepthStencil);
        fbo.bind();
        QOpenGLPaintDevice device(size);
        {
            QPainter painter(&device);
            painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
            painter.setRenderHints(renderHints());
            render(&painter, QRectF(QPoint(0, 0), size), rect());
        }
        fbo.release();
        QImage image = fbo.toImage();
        gl->doneCurrent();
        return image;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(renderHints());
    render(&painter, QRectF(image.rect()), rect());
    return image;
}

void StageView::paintEvent(QPaintEvent* event)
{
    const FrameWorkScope work;
    QGraphicsView::paintEvent(event);
}

void StageView::keyPressEvent(QKeyEvent* event)
{
    const auto modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    if (event->key() == QUIT_KEY && modifiers == QUIT_KEYS) {
        event->accept();
        emit quitRequested();
        return;
    }
    // Every key reaches the stage (it counts as presence), the focused component takes it.
    _stage->keyInput(event->key(), event->text());
    if (_stage->focus()) {
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

QPointF StageView::toStage(QMouseEvent* event) const
{
    return mapToScene(event->position().toPoint());
}

void StageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        _stage->pointerPress(toStage(event));
    // Other buttons are swallowed too, and the scene's own mouse handling is bypassed.
    event->accept();
}

void StageView::mouseMoveEvent(QMouseEvent* event)
{
    _stage->pointerMove(toStage(event));
    event->accept();
}

void StageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        _stage->pointerRelease(toStage(event));
    event->accept();
}

// Qt sends this event in place of the second press. Without forwarding it, the following release
// would find no press target and give no click.
void StageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second tap is another press for a kiosk.
    mousePressEvent(event);
}
