#include "tablet/android/AppContext.h"

#include "ane/NativeExtension.h"
#include "content/AssetPathManager.h"
#include "tablet/android/ConfigSections.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/TimeOutController.h"
#include "tracking/TrackModel.h"

AppContext::AppContext()
    : _previous(s_current), _bridge(new NativeExtension),
      _config(std::make_unique<ConfigModel>(AssetPathManager::getAssetsPath(), ConfigSections::all())),
      _trackModel(new TrackModel), _tracking(TrackingManager::makeState()),
      _navigation(new NavigationController), _timeOut(new TimeOutController)
{
    install(this);
}

AppContext::~AppContext()
{
    // The members stay reachable while they go (a time-out or tracking timer may log);
    // the previous context answers only once they are gone.
    _timeOut.reset();
    _navigation.reset();
    _tracking.reset();
    _trackModel.reset();
    _config.reset();
    _bridge.reset();
    if (s_current == this) {
        install(_previous);
        return;
    }
    // Destroyed while a later context is current (a test replacing its environment):
    // that one now restores what this one would have.
    for (AppContext* c = s_current; c; c = c->_previous) {
        if (c->_previous == this) {
            c->_previous = _previous;
            break;
        }
    }
}

void AppContext::install(AppContext* context)
{
    s_current = context;
    NativeExtension::s_current = context ? context->bridge() : nullptr;
    ConfigModel::s_current = context ? context->config() : nullptr;
    TrackModel::s_current = context ? context->trackModel() : nullptr;
    TrackingManager::s_current = context ? context->_tracking.get() : nullptr;
    NavigationController::s_current = context ? context->navigation() : nullptr;
    TimeOutController::s_current = context ? context->timeOut() : nullptr;
}
