import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora

// The consent sheet: welcome, the three policy documents, the usage-data
// checkbox and the get-started button. Modal; neither a click outside nor a
// key closes it: whoever shows it closes it on the model's answers.
Popup {
    id: dialog
    objectName: "privacyDialog"

    property PrivacyDialogModel dialogModel

    readonly property color secondaryText: Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)
    readonly property color linkColour: "#0a84ff"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 460
    padding: 32
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 12
        color: "#1e1f24"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.1)
    }

    // The keyboard starts inside the sheet, whatever the page behind held.
    onOpened: contentItem.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: 20

        // Return presses the default button, wherever the focus is.
        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: dialog.opened
            onActivated: getStarted.clicked()
        }

        Label {
            objectName: "privacyTitle"
            Layout.fillWidth: true
            text: "Welcome to Pelimora"
            textFormat: Text.PlainText
            font.pixelSize: 22
            font.bold: true
            color: "#f2f2f5"
            wrapMode: Text.Wrap
        }

        Label {
            objectName: "privacyIntroduction"
            Layout.fillWidth: true
            text: "Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:"
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: dialog.secondaryText
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            spacing: 10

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
                        spacing: 6
                        DialogSymbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: link.modelData.symbol
                            size: 13
                            color: dialog.linkColour
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: link.modelData.caption
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            font.underline: true
                            color: dialog.linkColour
                            opacity: link.down ? 0.7 : 1
                        }
                    }
                    background: Rectangle {
                        color: "transparent"
                        radius: 3
                        border.width: link.visualFocus ? 1 : 0
                        border.color: dialog.linkColour
                    }
                }
            }
        }

        CheckBox {
            id: reportBox
            objectName: "reportCheckBox"
            Layout.fillWidth: true
            text: "Help improve Pelimora by sharing anonymous usage data"
            font.pixelSize: 14
            checked: dialog.dialogModel ? dialog.dialogModel.isReportChecked : false
            onToggled: dialog.dialogModel.isReportChecked = checked
            // A box that shows on the dark sheet when empty.
            palette.base: "#2a2b31"
            palette.mid: "#8b8d98"
            palette.highlight: dialog.linkColour
            palette.text: "#f2f2f5"

            // The whole label, over as many lines as it needs.
            contentItem: Text {
                leftPadding: reportBox.indicator ? reportBox.indicator.width + reportBox.spacing : 0
                text: reportBox.text
                textFormat: Text.PlainText
                font: reportBox.font
                color: "#f2f2f5"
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
