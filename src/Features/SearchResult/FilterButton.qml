import QtQuick
import QtQuick.Controls

// One chip of the safe-search filter bar.
AbstractButton {
    id: chip

    property string title
    property bool isSelected: false
    readonly property bool isFocused: activeFocus

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    scale: activeFocus ? 1.05 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.InOutQuad }
    }

    contentItem: Row {
        spacing: 6
        SearchSymbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.isSelected
            name: "checkmark"
            size: 11
            color: "white"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.title
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 13
        }
    }
    background: Rectangle {
        radius: 6
        color: chip.isSelected ? Qt.rgba(0.04, 0.52, 1.0, 0.5) : Qt.rgba(1, 1, 1, chip.hovered ? 0.16 : 0.1)
    }
}
