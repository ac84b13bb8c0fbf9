import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components

// The rate sheet: do you enjoy the application, then stars or a pointer to
// the feedback channel. Modal; it closes only when whoever shows it hears the
// model's dismissRequested.
Popup {
    id: dialog
    objectName: "rateDialog"

    property RateDialogModel dialogModel

    readonly property string step: dialogModel ? dialogModel.stepName : ""

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 420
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
        spacing: Theme.spacingXLarge
        // The sheet lies over the window, outside the mirrored root view: it
        // follows the interface language's direction itself.
        LayoutMirroring.enabled: App.rootView.rightToLeft
        LayoutMirroring.childrenInherit: true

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
            spacing: Theme.spacingLarge

            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: dialog.availableWidth
                text: dialog.dialogModel ? dialog.dialogModel.ratingTitle : ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontTitle3
                font.weight: Font.DemiBold
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacingRegular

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
            spacing: Theme.spacingLarge

            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: dialog.availableWidth
                text: Texts.tr("How would you rate us?")
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontTitle3
                font.weight: Font.DemiBold
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            Row {
                objectName: "starRow"
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacingSmall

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

                        contentItem: Icon {
                            symbol: starButton.modelData
                            size: Theme.fontLargeTitle
                            color: Theme.yellow
                        }
                        background: Rectangle {
                            color: Theme.clear
                            radius: Theme.radiusXSmall
                            border.width: starButton.visualFocus ? Theme.focusRingWidth : 0
                            border.color: Theme.focusRing
                        }
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacingRegular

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
            spacing: Theme.spacingLarge

            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: dialog.availableWidth
                text: Texts.tr("Sorry to hear that")
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontTitle3
                font.weight: Font.DemiBold
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            Label {
                objectName: "contactMessage"
                Layout.fillWidth: true
                text: Texts.tr("Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.")
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontCallout
                color: Theme.secondaryText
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
