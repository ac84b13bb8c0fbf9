import QtQuick
import QtQuick.Controls
import Pelimora
import Pelimora.Components

// "Check for Updates…": enabled while the updater may begin a check.
MenuItem {
    objectName: "checkForUpdatesItem"
    text: Texts.tr("Check for Updates…")
    enabled: App.updates.canCheckForUpdates
    onTriggered: App.updates.checkForUpdates()
}
