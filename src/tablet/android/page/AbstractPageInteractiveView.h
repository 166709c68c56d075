#pragma once

#include "abstracts/AbstractSprite.h"

#include <functional>
#include <memory>

class ViewDetailsModel;

/// The interactive demonstration area of a page's detail. A page switches details by
/// calling detailsAnimateOut(next) and goes on only when the view calls `next`, so every
/// view used for switching overrides detailsAnimateOut and calls its callback at the end
/// of its exit. Every entry and exit method calls its callback exactly once; the base
/// versions have nothing to animate and call it at once.
class AbstractPageInteractiveView : public AbstractSprite {
    Q_OBJECT
public:
    explicit AbstractPageInteractiveView(std::shared_ptr<ViewDetailsModel> detailsModel)
        : _detailsModel(std::move(detailsModel))
    {
    }

    virtual void detailsAnimateOut(std::function<void()> callback) { finished(callback); }
    virtual void detailsAnimateIn(std::function<void()> callback) { finished(callback); }
    virtual void animateIn(double delay, std::function<void()> callback)
    {
        Q_UNUSED(delay);
        finished(callback);
    }
    virtual void animateOut(double delay, std::function<void()> callback)
    {
        Q_UNUSED(delay);
        finished(callback);
    }
    virtual void stopAllVideos() {}

protected:
    static void finished(const std::function<void()>& callback)
    {
        if (callback)
            callback();
    }

    std::shared_ptr<ViewDetailsModel> _detailsModel;
};
