import QtQuick
import QtQuick.Controls
import Pelimora

// A screen of the navigation stack: the window's background and, while the
// screen stands on the router's path, the back control that pops it. The
// screen's own content goes inside.
Page {
    id: screen

    // Given by the stack: the screen's place on the router's path (-1 for the
    // home page at the root), from which its model reads its destination.
    property int pathIndex: -1

    background: Rectangle {
        color: Theme.background
    }

    // Escape that nothing inside the screen took goes on to the root view,
    // which leaves the full screen first, then goes back.

    AbstractButton {
        id: backButton
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingRegular
        anchors.top: parent.top
        anchors.topMargin: Theme.spacingSnug
        z: 1
        visible: screen.pathIndex >= 0
        focusPolicy: Qt.TabFocus
        padding: Theme.spacingXSmall
        onClicked: App.router.pop()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        contentItem: Icon {
            name: "chevron_left"
            mirror: true
            size: Theme.fontTitle3
            color: Theme.secondaryText
        }
        background: Rectangle {
            radius: Theme.radiusMedium
            color: backButton.hovered ? Theme.veil(0.12) : Theme.clear
            border.width: backButton.visualFocus ? Theme.focusRingWidth : 0
            border.color: Theme.focusRing
        }
    }
}
