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

    // A long title takes more lines rather than losing its end.
    header: Label {
        objectName: "updateTitle"
        text: dialog.title
        visible: text.length > 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.bold: true
        padding: Theme.spacingMedium
    }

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

    // The shown buttons take a third of the width each at the trailing end; a
    // long caption takes more lines. The default one (Return) is drawn in the
    // accent colour.
    footer: Item {
        id: buttonBar
        implicitHeight: buttonRow.implicitHeight + 2 * Theme.spacingMedium
        readonly property real buttonWidth: (width - 2 * Theme.spacingMedium - 2 * buttonRow.spacing) / 3
        RowLayout {
            id: buttonRow
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacingMedium
            spacing: Theme.spacingSmall
            DialogButton {
                objectName: "skipThisVersion"
                Layout.preferredWidth: buttonBar.buttonWidth
                Layout.fillHeight: true
                text: Texts.tr("skip_this_version")
                visible: App.updateAlert.canSkip
                wraps: true
                onClicked: App.updateAlert.skipVersion()
            }
            DialogButton {
                objectName: "dismissUpdate"
                Layout.preferredWidth: buttonBar.buttonWidth
                Layout.fillHeight: true
                text: App.updateAlert.dismissText
                prominent: !App.updateAlert.hasPage
                wraps: true
                onClicked: App.updateAlert.dismiss()
            }
            DialogButton {
                objectName: "openDownloadPage"
                Layout.preferredWidth: buttonBar.buttonWidth
                Layout.fillHeight: true
                text: Texts.tr("open_download_page")
                visible: App.updateAlert.hasPage
                prominent: true
                wraps: true
                onClicked: App.updateAlert.openPage()
            }
        }
    }
}
