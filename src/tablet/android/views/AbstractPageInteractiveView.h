#pragma once

#include "abstracts/AbstractSprite.h"

#include <functional>
#include <memory>

class ViewDetailsModel;

/// The interactive demonstration area of a page's detail. A page switches details by
/// calling detailsAnimateOut(next) and goes on only when the view calls `next`, so every
/// view used for switching overrides detailsAnimateOut and calls its callback at the end
/// of its exit.
class AbstractPageInteractiveView : public AbstractSprite {
    Q_OBJECT
public:
    explicit AbstractPageInteractiveView(std::shared_ptr<ViewDetailsModel> detailsModel)
        : _detailsModel(std::move(detailsModel))
    {
    }

    virtual void detailsAnimateOut(std::function<void()> callback) { Q_UNUSED(callback); }
    virtual void detailsAnimateIn(std::function<void()> callback) { Q_UNUSED(callback); }
    virtual void animateIn(double delay, std::function<void()> callback)
    {
        Q_UNUSED(delay);
        Q_UNUSED(callback);
    }
    virtual void animateOut(double delay, std::function<void()> callback)
    {
        Q_UNUSED(delay);
        Q_UNUSED(callback);
    }
    virtual void stopAllVideos() {}

protected:
    std::shared_ptr<ViewDetailsModel> _detailsModel;
};
