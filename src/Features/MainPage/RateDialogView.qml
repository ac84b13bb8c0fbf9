import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora

// The rate sheet: do you enjoy the application, then stars or a pointer to
// the feedback channel. Modal; it closes only when whoever shows it hears the
// model's dismissRequested.
Popup {
    id: dialog
    objectName: "rateDialog"

    property RateDialogModel dialogModel

    readonly property color secondaryText: Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)
    readonly property string step: dialogModel ? dialogModel.stepName : ""

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 420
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
        spacing: 24

        // The default and cancel keys; the model knows on which step each
        // one does something.
        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: dialog.opened
            onActivated: dialog.dialogModel.pressReturn()
        }
        Shortcut {
            sequence: "Escape"
            enabled: dialog.opened
            onActivated: dialog.dialogModel.pressEscape()
        }

        // Step "enjoy".
        ColumnLayout {
            objectName: "rateStep:enjoy"
            visible: dialog.step === "enjoy"
            Layout.alignment: Qt.AlignHCenter
            spacing: 20

            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: dialog.availableWidth
                text: dialog.dialogModel ? dialog.dialogModel.ratingTitle : ""
                textFormat: Text.PlainText
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: "#f2f2f5"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 16

                DialogButton {
                    objectName: "notSatisfiedButton"
                    text: dialog.dialogModel ? dialog.dialogModel.notSatisfiedCaption : ""
                    onClicked: dialog.dialogModel.notSatisfied()
                }
                DialogButton {
                    objectName: "loveItButton"
                    prominent: true
                    text: dialog.dialogModel ? dialog.dialogModel.loveItCaption : ""
                    onClicked: dialog.dialogModel.loveIt()
                }
            }
        }

        // Step "rate".
        ColumnLayout {
            objectName: "rateStep:rate"
            visible: dialog.step === "rate"
            Layout.alignment: Qt.AlignHCenter
            spacing: 20

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "How would you rate us?"
                textFormat: Text.PlainText
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: "#f2f2f5"
            }

            Row {
                objectName: "starRow"
                Layout.alignment: Qt.AlignHCenter
                spacing: 8

                Repeater {
                    model: dialog.dialogModel ? dialog.dialogModel.starSymbols : []
                    delegate: AbstractButton {
                        id: starButton
                        required property int index
                        required property string modelData
                        objectName: "star:" + (index + 1)
                        focusPolicy: Qt.StrongFocus
                        onClicked: dialog.dialogModel.selectStar(index + 1)
                        Keys.onSpacePressed: clicked()

                        contentItem: DialogSymbol {
                            name: starButton.modelData
                            size: 28
                            color: "#ffd60a"
                        }
                        background: Rectangle {
                            color: "transparent"
                            radius: 4
                            border.width: starButton.visualFocus ? 1 : 0
                            border.color: "#7aa7ff"
                        }
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 16

                DialogButton {
                    objectName: "rateCancelButton"
                    text: dialog.dialogModel ? dialog.dialogModel.cancelCaption : ""
                    onClicked: dialog.dialogModel.cancel()
                }
                DialogButton {
                    objectName: "postButton"
                    prominent: true
                    enabled: dialog.dialogModel ? dialog.dialogModel.canPost : false
                    text: dialog.dialogModel ? dialog.dialogModel.postButtonTitle : ""
                    onClicked: dialog.dialogModel.handlePost()
                }
            }
        }

        // Step "contact".
        ColumnLayout {
            objectName: "rateStep:contact"
            visible: dialog.step === "contact"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            spacing: 20

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "Sorry to hear that"
                textFormat: Text.PlainText
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: "#f2f2f5"
            }

            Label {
                objectName: "contactMessage"
                Layout.fillWidth: true
                text: "Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings."
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: dialog.secondaryText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            DialogButton {
                objectName: "contactCancelButton"
                Layout.alignment: Qt.AlignHCenter
                text: dialog.dialogModel ? dialog.dialogModel.cancelCaption : ""
                onClicked: dialog.dialogModel.cancel()
            }
        }
    }
}
