import QtQuick
import QtQuick.Controls
import Pelimora.Components

// A menu entry of the player's menus: its text, then a checkmark while it is
// the current choice.
MenuItem {
    id: item

    property bool marked: false

    contentItem: Row {
        spacing: Theme.spacingSmall

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            textFormat: Text.PlainText
            font: item.font
            color: item.palette.windowText
        }
        Icon {
            objectName: "checkmark"
            anchors.verticalCenter: parent.verticalCenter
            visible: item.marked
            name: "check"
            size: Theme.fontBody
            color: item.palette.windowText
        }
    }
}
