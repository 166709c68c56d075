#pragma once

#include <QPointF>

class QPainter;

/// The built-in picture behind every page (the showroom of "homeBackground.png"), painted
/// as a clip whose top-left corner stands at `at` on the screen sees it behind itself: a
/// clip that paints it first, then its own content, shows no box where it meets the page.
void paintPageBackdrop(QPainter& p, const QPointF& at);
