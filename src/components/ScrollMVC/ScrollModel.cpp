/*
 * Stores the content height and forwards heights and fractions synchronously, with no range check
 * and no test for unchanged values.
 */
#include "components/ScrollMVC/ScrollModel.h"

ScrollModel::ScrollModel(double viewportHeight, QObject* parent)
    : QObject(parent), _viewportHeight(viewportHeight)
{
}

void ScrollModel::setScrollViewH(double h)
{
    _scrollViewH = h;
    sigScrollViewHupdate.dispatch(h);
}

void ScrollModel::onScrollViewMove(double fraction)
{
    sigScrollViewYupdate.dispatch(fraction);
}
