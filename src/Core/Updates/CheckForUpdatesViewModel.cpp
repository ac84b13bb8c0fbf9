/*
 * Mirrors a SoftwareUpdater's readiness flag for the menu item and forwards the user's request to
 * it. The item stays disabled when no updater is given.
 */
#include "Core/Updates/CheckForUpdatesViewModel.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Updates/SoftwareUpdater.h"

CheckForUpdatesViewModel::CheckForUpdatesViewModel(SoftwareUpdater* updater, QObject* parent)
    : QObject(parent)
    , m_updater(updater)
{
    m_canCheckForUpdates = false;
    if (!updater)
        return;
    // The initial value at once, then every change, on the thread that
    // reports it.
    setCanCheckForUpdates(updater->canCheckForUpdates());
    connect(updater, &SoftwareUpdater::canCheckForUpdatesChanged, this,
            &CheckForUpdatesViewModel::setCanCheckForUpdates, Qt::DirectConnection);
}

void CheckForUpdatesViewModel::setCanCheckForUpdates(bool value)
{
    // Emits only on an actual change, so the initial copy and repeated equal reports stay silent.
    if (m_canCheckForUpdates == value)
        return;
    m_canCheckForUpdates = value;
    emit canCheckForUpdatesChanged();
}

void CheckForUpdatesViewModel::checkForUpdates()
{
    // m_updater is a QPointer, so a destroyed updater reads as null and the request is dropped.
    if (!m_canCheckForUpdates || !m_updater)
        return;
    dlog(LogCategory::app, QStringLiteral("用户手动触发检查更新"));
    m_updater->checkForUpdates();
}
