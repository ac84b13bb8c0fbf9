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
    // Takes the keyboard while open: Return presses the default button.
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

    Label {
        objectName: "updateMessage"
        width: dialog.availableWidth
        text: App.updateAlert.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        focus: true
        Keys.onReturnPressed: App.updateAlert.pressDefault()
        Keys.onEnterPressed: App.updateAlert.pressDefault()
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
