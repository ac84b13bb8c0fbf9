import QtQuick
import QtQuick.Controls
import Pelimora

// "Check for Updates…": enabled while the updater may begin a check.
MenuItem {
    objectName: "checkForUpdatesItem"
    text: App.rootView.localized("Check for Updates…", App.rootView.languageKey)
    enabled: App.updates.canCheckForUpdates
    onTriggered: App.updates.checkForUpdates()
}
