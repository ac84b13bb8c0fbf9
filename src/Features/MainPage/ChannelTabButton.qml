import QtQuick
import QtQuick.Controls
import Pelimora.Components

// One channel tab: bold white on blue while selected, grows while it has
// keyboard focus.
AbstractButton {
    id: tab

    property string title
    property bool isSelected: false
    readonly property bool isFocused: activeFocus

    focusPolicy: Qt.TabFocus
    hoverEnabled: false
    leftPadding: Theme.spacingLarge
    rightPadding: Theme.spacingLarge
    topPadding: Theme.spacingCompact
    bottomPadding: Theme.spacingCompact

    scale: isFocused ? 1.1 : 1.0
    Behavior on scale {
        NumberAnimation { duration: Theme.durationMedium; easing.type: Theme.easing }
    }

    // As wide as the bold caption whether selected or not, so that no tab
    // moves when the selection changes.
    contentItem: Item {
        implicitWidth: boldCaption.implicitWidth
        implicitHeight: caption.implicitHeight
        Text {
            id: caption
            objectName: "tabCaption"
            anchors.centerIn: parent
            text: tab.title
            textFormat: Text.PlainText
            color: tab.isSelected ? Theme.white : Theme.gray
            font.pixelSize: Theme.fontBody
            font.bold: tab.isSelected
        }
        Text {
            id: boldCaption
            visible: false
            text: tab.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }

    background: Rectangle {
        radius: Theme.radiusMedium
        color: tab.isSelected ? Theme.tint(Theme.accent, 0.6) : Theme.clear
    }
    FocusRing {
        shown: tab.visualFocus
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
