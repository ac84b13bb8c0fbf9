import QtQuick
import QtQuick.Controls

// A load that failed: what went wrong, in the interface language, the
// technical description when there is one, and a Retry button.
Column {
    id: state

    property string message
    property string detail

    signal retryClicked()

    spacing: Theme.spacingMedium

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "warning_amber"
        size: Theme.iconState
        color: Theme.orange
    }
    Text {
        objectName: "errorMessage"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: state.message
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: Theme.fontBody
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "errorDetail"
        width: parent.width
        visible: state.detail.length > 0
        horizontalAlignment: Text.AlignHCenter
        text: state.detail
        textFormat: Text.PlainText
        color: Theme.secondaryText
        font.pixelSize: Theme.fontCaption
        wrapMode: Text.Wrap
    }
    Item {
        width: 1
        height: Theme.spacingXSmall
    }
    AbstractButton {
        id: retryButton
        objectName: "retryButton"
        anchors.horizontalCenter: parent.horizontalCenter
        focusPolicy: Qt.StrongFocus
        leftPadding: Theme.spacingLarge
        rightPadding: Theme.spacingLarge
        topPadding: Theme.spacingSmall
        bottomPadding: Theme.spacingSmall
        onClicked: state.retryClicked()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        contentItem: Text {
            text: Texts.tr("Retry")
            textFormat: Text.PlainText
            color: Theme.white
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }
        background: Rectangle {
            radius: Theme.radiusMedium
            color: retryButton.down ? Theme.accentPressed : Theme.accent
        }
        FocusRing {
            shown: retryButton.visualFocus
        }
    }
}
