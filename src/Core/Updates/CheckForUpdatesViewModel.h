#pragma once

#include <QObject>
#include <QPointer>

class SoftwareUpdater;

// The "Check for Updates…" menu item's state: mirrors the updater's readiness
// flag and forwards the user's request.
class CheckForUpdatesViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
public:
    explicit CheckForUpdatesViewModel(SoftwareUpdater* updater, QObject* parent = nullptr);

    bool canCheckForUpdates() const { return m_canCheckForUpdates; }

    // The menu item's action; does nothing while the item is disabled.
    Q_INVOKABLE void checkForUpdates();

signals:
    void canCheckForUpdatesChanged();

private:
    void setCanCheckForUpdates(bool value);

    QPointer<SoftwareUpdater> m_updater;
    bool m_canCheckForUpdates = false;
};
