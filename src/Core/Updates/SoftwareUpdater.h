#pragma once

#include "Core/Updates/UpdateFeed.h"

#include <QObject>

struct UpdateCheckResult {
    enum class Outcome { updateAvailable, upToDate, failed };
    Outcome outcome = Outcome::failed;
    bool userInitiated = false;
    UpdateFeedItem item;  // the feed's release, for updateAvailable and upToDate
    QString error;  // for failed
};
Q_DECLARE_METATYPE(UpdateCheckResult)

// What the menu and the update alert need of an updater. The readiness flag is
// true while a user-started check may begin.
class SoftwareUpdater : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
public:
    using QObject::QObject;

    virtual bool canCheckForUpdates() const = 0;
    // Starts a user-initiated check; returns at once. Ignored while a check
    // may not begin.
    virtual void checkForUpdates() = 0;
    // The user does not want to be offered `release` again: background
    // checks stay quiet about it (and about older ones); a check the user
    // starts still shows it.
    virtual void skipRelease(const UpdateFeedItem& release) = 0;

signals:
    void canCheckForUpdatesChanged(bool canCheck);
    void checkFinished(const UpdateCheckResult& result);
};
