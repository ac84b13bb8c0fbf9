import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Both players' top bar: the way back and the title, with an optional second
// line under it. A host beside the title is never cut: a long title is. It
// often straddles the picture's upper edge: the shade beneath keeps its full
// darkness down to the bar's lower edge (see PlayerShade.topHold), and the
// back button's circle is nearly opaque.
RowLayout {
    id: bar
    objectName: "topBar"

    property string title
    property string caption
    property string host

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

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall

            Text {
                id: titleText
                objectName: "titleText"
                Layout.fillWidth: true
                // Whole pixels: the layout snaps to them, and a title a
                // fraction wider than its box would be cut.
                Layout.maximumWidth: Math.ceil(implicitWidth)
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
                visible: bar.host.length > 0
                Layout.minimumWidth: Math.ceil(implicitWidth)
                text: "\u2014"
                textFormat: Text.PlainText
                font: titleText.font
                color: Theme.secondaryText
            }
            Text {
                objectName: "titleHost"
                visible: bar.host.length > 0
                // Whole, unless a name longer than most of the bar: then its
                // end, which names the site, stays.
                Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), bar.width * 0.6)
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: bar.host
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                maximumLineCount: 1
                font: titleText.font
                color: Theme.secondaryText
            }
            // The row keeps to the start side when the title is short.
            Item {
                Layout.fillWidth: true
            }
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
