#pragma once

#include "Core/Updates/SoftwareUpdater.h"

#include <QStringList>

namespace testsupport {

// An updater whose readiness the test sets; counts the checks asked of it.
class FakeUpdater final : public SoftwareUpdater {
public:
    explicit FakeUpdater(bool ready = false)
        : ready(ready)
    { }

    bool canCheckForUpdates() const override { return ready; }
    void checkForUpdates() override { ++checks; }
    void skipRelease(const UpdateFeedItem& release) override { skipped << release.version; }
    void setReady(bool value)
    {
        ready = value;
        emit canCheckForUpdatesChanged(value);
    }

    bool ready = false;
    int checks = 0;
    QStringList skipped;
};

}  // namespace testsupport
