import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components

// The consent sheet: welcome, the three policy documents, the usage-data
// checkbox and the get-started button. Neither a click outside nor a
// key closes it: whoever shows it closes it on the model's answers.
Popup {
    id: dialog
    objectName: "privacyDialog"

    property PrivacyDialogModel dialogModel

    readonly property color linkColour: Theme.accent

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 460
    padding: Theme.spacingXXLarge
    // Not modal to the window: the menu bar stays usable (a language
    // change rebuilds the sheet in that language). The page under the sheet
    // dims and takes no input while it is up.
    modal: false
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: Theme.radiusXLarge
        color: Theme.surface
        border.width: Theme.outlineWidth
        border.color: Theme.veil(0.1)
    }

    // The keyboard starts inside the sheet, whatever the page behind held.
    onOpened: contentItem.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: Theme.spacingLarge
        // The sheet lies over the window, outside the mirrored root view: it
        // follows the interface language's direction itself.
        LayoutMirroring.enabled: App.rootView.rightToLeft
        LayoutMirroring.childrenInherit: true

        // Return presses the default button, wherever the focus is.
        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: dialog.opened
            onActivated: getStarted.clicked()
        }

        Label {
            objectName: "privacyTitle"
            Layout.fillWidth: true
            text: Texts.tr("Welcome to Pelimora")
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.text
            wrapMode: Text.Wrap
        }

        Label {
            objectName: "privacyIntroduction"
            Layout.fillWidth: true
            text: Texts.tr("Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:")
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontBody
            color: Theme.secondaryText
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            spacing: Theme.spacingCompact

            Repeater {
                model: dialog.dialogModel ? dialog.dialogModel.documents : []
                delegate: AbstractButton {
                    id: link
                    required property int index
                    required property var modelData
                    objectName: "privacyDocument:" + index
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    onClicked: dialog.dialogModel.openDocument(index)
                    Keys.onSpacePressed: clicked()

                    contentItem: Row {
                        spacing: Theme.spacingXSmall
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: link.modelData.symbol
                            size: Theme.fontSubheadline
                            color: dialog.linkColour
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: link.modelData.caption
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.fontCallout
                            font.underline: true
                            color: dialog.linkColour
                            opacity: link.down ? 0.7 : 1
                        }
                    }
                    background: Rectangle {
                        color: Theme.clear
                        radius: Theme.radiusXSmall
                        border.width: link.visualFocus ? Theme.focusRingWidth : 0
                        border.color: Theme.focusRing
                    }
                }
            }
        }

        CheckBox {
            id: reportBox
            objectName: "reportCheckBox"
            Layout.fillWidth: true
            text: Texts.tr("Help improve Pelimora by sharing anonymous usage data")
            font.pixelSize: Theme.fontCallout
            checked: dialog.dialogModel ? dialog.dialogModel.isReportChecked : false
            onToggled: dialog.dialogModel.isReportChecked = checked
            // A box that shows on the dark sheet when empty.
            palette.base: Theme.control
            palette.mid: Theme.placeholderText
            palette.text: Theme.text

            // The whole label, over as many lines as it needs.
            contentItem: Text {
                readonly property real indicatorSpace: reportBox.indicator ? reportBox.indicator.width + reportBox.spacing : 0
                leftPadding: reportBox.mirrored ? 0 : indicatorSpace
                rightPadding: reportBox.mirrored ? indicatorSpace : 0
                text: reportBox.text
                textFormat: Text.PlainText
                font: reportBox.font
                color: Theme.text
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                id: getStarted
                objectName: "getStartedButton"
                prominent: true
                text: dialog.dialogModel ? dialog.dialogModel.confirmCaption : ""
                onClicked: dialog.dialogModel.confirm()
            }
        }
    }
}
