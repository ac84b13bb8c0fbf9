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

        // Placed by hand, not by a layout: the host's share depends on the
        // bar's width, and a layout whose hints follow its own width can miss
        // every later change of the title (it then stays where the first,
        // empty title put it, past the back button in a right-to-left
        // language).
        Item {
            id: titleRow
            Layout.fillWidth: true
            implicitHeight: titleText.implicitHeight

            readonly property bool hasHost: bar.host.length > 0
            // Room the dash and its gaps take beside a host.
            readonly property real hostGap: hasHost ? Math.ceil(dash.implicitWidth) + 2 * Theme.spacingSmall : 0
            // Whole, unless a name longer than most of the bar: then as much
            // of it as the title leaves, never less than that share.
            readonly property real hostWidth: hasHost ? Math.min(Math.ceil(hostText.implicitWidth),
                Math.max(bar.width * 0.6, width - hostGap - Math.ceil(titleText.implicitWidth))) : 0

            Text {
                id: titleText
                objectName: "titleText"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                // Whole pixels: a title a fraction wider than its box would
                // be cut.
                width: Math.max(0, Math.min(Math.ceil(implicitWidth),
                                            titleRow.width - titleRow.hostGap - titleRow.hostWidth))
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
                id: dash
                visible: titleRow.hasHost
                anchors.left: titleText.right
                anchors.leftMargin: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2014"
                textFormat: Text.PlainText
                font: titleText.font
                color: Theme.secondaryText
            }
            // Its end, which names the site, stays when it is cut.
            Text {
                id: hostText
                objectName: "titleHost"
                visible: titleRow.hasHost
                anchors.left: dash.right
                anchors.leftMargin: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                width: titleRow.hostWidth
                text: bar.host
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                maximumLineCount: 1
                font: titleText.font
                color: Theme.secondaryText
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
