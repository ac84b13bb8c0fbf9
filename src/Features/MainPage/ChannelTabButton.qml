import QtQuick
import QtQuick.Controls

// One channel tab: bold white on blue while selected, grows while it has
// keyboard focus.
AbstractButton {
    id: tab

    property string title
    property bool isSelected: false
    readonly property bool isFocused: activeFocus

    focusPolicy: Qt.TabFocus
    hoverEnabled: false
    leftPadding: 20
    rightPadding: 20
    topPadding: 10
    bottomPadding: 10

    scale: isFocused ? 1.1 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
    }

    contentItem: Text {
        text: tab.title
        textFormat: Text.PlainText
        color: tab.isSelected ? "white" : "#8e8e93"
        font.pixelSize: 15
        font.bold: tab.isSelected
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 8
        color: tab.isSelected ? Qt.rgba(0.04, 0.52, 1.0, 0.6) : "transparent"
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
