#include "platform/StageView.h"

#include "platform/FrameStats.h"
#include "platform/Stage.h"

#include <QKeyEvent>
#include <QMouseEvent>

StageView::StageView(Stage* stage, QWidget* parent)
    : QGraphicsView(stage->graphicsScene(), parent), _stage(stage)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
}

void StageView::present(bool windowed)
{
    if (windowed) {
        setFixedSize(int(_stage->stageWidth()), int(_stage->stageHeight()));
        show();
    } else {
        showFullScreen();
    }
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

void StageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second tap is another press for a kiosk.
    mousePressEvent(event);
}
