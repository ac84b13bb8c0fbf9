import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components

// The updater's alert: the result of a check, with the new release's page.
Dialog {
    id: dialog
    objectName: "updateAlert"
    anchors.centerIn: Overlay.overlay
    width: Math.min(520, Overlay.overlay ? Overlay.overlay.width - 2 * Theme.sheetMargin : 520)
    modal: true
    closePolicy: Popup.CloseOnEscape
    // Takes the keyboard while open.
    focus: true
    title: App.updateAlert.title

    Connections {
        target: App.updateAlert
        function onChanged() {
            if (App.updateAlert.visible)
                dialog.open()
            else
                dialog.close()
        }
    }
    onClosed: App.updateAlert.dismiss()
    // The newest sheet takes the keyboard, also over another one.
    onOpened: contentItem.forceActiveFocus()

    // Return presses the default button wherever the keyboard is in the
    // alert. The topmost modal sheet's keys win: a sheet under the alert
    // does not hear them, one over it takes them.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.opened
        onActivated: App.updateAlert.pressDefault()
    }

    Label {
        objectName: "updateMessage"
        width: dialog.availableWidth
        text: App.updateAlert.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

    footer: DialogButtonBox {
        Button {
            objectName: "openDownloadPage"
            text: Texts.tr("open_download_page")
            visible: App.updateAlert.hasPage
            highlighted: true
            onClicked: App.updateAlert.openPage()
        }
        Button {
            text: App.updateAlert.dismissText
            highlighted: !App.updateAlert.hasPage
            onClicked: App.updateAlert.dismiss()
        }
    }
}
