import QtQuick
import QtQuick.Controls

// A menu entry with an icon of the icon set before its text. `symbol` is the
// view model's name for the icon; empty for an entry without one. `isCurrent`
// marks the entry a long menu shows in view when it opens.
MenuItem {
    id: item

    property string symbol
    property bool isCurrent: false

    contentItem: Row {
        spacing: item.spacing

        Icon {
            objectName: "menuIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: item.symbol.length > 0
            symbol: item.symbol
            size: Theme.fontTitle3
            color: item.palette.windowText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            // Read right to left in a mirrored menu, so a leading check mark
            // stands at the right, also before a name in Latin letters.
            text: item.mirrored ? "\u200F" + item.text : item.text
            textFormat: Text.PlainText
            font: item.font
            color: item.palette.windowText
            opacity: item.enabled ? 1 : 0.3
        }
    }
}
