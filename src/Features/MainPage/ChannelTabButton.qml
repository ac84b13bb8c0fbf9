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

    contentItem: Text {
        text: tab.title
        textFormat: Text.PlainText
        color: tab.isSelected ? Theme.white : Theme.gray
        font.pixelSize: Theme.fontBody
        font.bold: tab.isSelected
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: Theme.radiusMedium
        color: tab.isSelected ? Theme.tint(Theme.accent, 0.6) : Theme.clear
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
