#pragma once

#include "support/TestEnvironment.h"

#include <QObject>
#include <QStringList>

#include <memory>

class ViewModel;
class ViewDetailsModel;

/// A configuration and tracking set-up for the home screen and page tests: sections of
/// the given details, global settings that point at the real test clips, name tables
/// whose names are their keys, and tracking started on a fresh queue.
class HomeFixture {
public:
    static constexpr double INTERACTION_DELAY = 0.5;
    static constexpr int TIME_OUT_SECONDS = 10;

    /// `moreKeys`: names the tracking tables carry besides the home screen's, each named
    /// by its key.
    explicit HomeFixture(const QStringList& moreKeys = {});

    /// A section with `details` details "<id>_1", "<id>_2", ...; those with an index in
    /// `withoutLegal` have no legal text.
    static std::shared_ptr<ViewModel> section(const QString& id, int details,
                                              const QList<int>& withoutLegal = {});
    /// Puts `section`'s fields into the configuration's record of that id.
    static void install(const QString& sectionId, const std::shared_ptr<ViewModel>& section);

    /// Events queued so far, as "category/action/label" ("" for a missing name).
    static QStringList events();
    static QStringList pageViews();

    static void flushDeletes() { TestEnvironment::flushDeletes(); }
    static QString shortClip();
    static QString longClip();

private:
    std::unique_ptr<TestEnvironment> _env;
    QObject _trackingOwner;
};
