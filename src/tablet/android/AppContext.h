#pragma once

#include "tracking/TrackingManager.h"

#include <memory>

class ConfigModel;
class NativeExtension;
class NavigationController;
class TimeOutController;
class TrackModel;

/// The app's shared services in one place: the bridge, the configuration model, the
/// tracking configuration and the tracking manager's state, navigation and the
/// inactivity time-out. The composition root makes one for the run; a test makes a fresh
/// one per case in one line (`AppContext context;`, TestEnvironment does it).
///
/// Constructing a context makes it current: the getInstance() accessors that screens
/// call (ConfigModel::getInstance() and the like) answer with its members. Destroying it
/// restores the context that was current before, so contexts nest like scopes (one
/// destroyed out of order leaves the current one in place). Make the
/// context before the stage and components that use it and destroy it after them (it
/// is declared first): components keep the pointers they read when they were made.
/// The configuration model reads the content folder's location from the settings when
/// the context is made.
class AppContext {
public:
    AppContext();
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    /// The current context, or null before the first is made.
    static AppContext* current() { return s_current; }

    NativeExtension* bridge() const { return _bridge.get(); }
    ConfigModel* config() const { return _config.get(); }
    TrackModel* trackModel() const { return _trackModel.get(); }
    NavigationController* navigation() const { return _navigation.get(); }
    TimeOutController* timeOut() const { return _timeOut.get(); }

private:
    void install(AppContext* context);

    static inline AppContext* s_current = nullptr;
    AppContext* _previous = nullptr;
    // Declared in the order they are made; they go in reverse, the bridge last, as every
    // other member may log through it while it goes.
    std::unique_ptr<NativeExtension> _bridge;
    std::unique_ptr<ConfigModel> _config;
    std::unique_ptr<TrackModel> _trackModel;
    TrackingManager::StatePtr _tracking;
    std::unique_ptr<NavigationController> _navigation;
    std::unique_ptr<TimeOutController> _timeOut;
};
