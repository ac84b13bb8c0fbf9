import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Both players' top bar: the way back and the title, with an optional second
// line under it. It often straddles the picture's upper edge: the shade
// beneath keeps its full darkness down to the bar's lower edge (see
// PlayerShade.topHold), and the back button's circle is nearly opaque.
RowLayout {
    id: bar
    objectName: "topBar"

    property string title
    property string caption

    signal backClicked

    spacing: Theme.spacingRegular

    AbstractButton {
        id: backButton
        objectName: "backButton"
        padding: Theme.spacingCompact
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        onClicked: bar.backClicked()
        contentItem: Icon {
            name: "chevron_left"
            mirror: true
            size: Theme.fontTitle2
            color: Theme.white
        }
        background: Rectangle {
            objectName: "backCircle"
            radius: height / 2
            color: Theme.veilOnPicture(backButton.hovered ? 0.3 : 0.15)
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingHair

        Text {
            objectName: "titleText"
            Layout.fillWidth: true
            text: bar.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: Theme.fontTitle3
            font.weight: Font.DemiBold
            color: Theme.white
        }
        Text {
            visible: bar.caption.length > 0
            text: bar.caption
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: Theme.fontCaption
            color: Theme.secondaryText
        }
    }
}
