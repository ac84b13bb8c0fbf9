import QtQuick
import QtQuick.Controls

// One recent search: the entry button and its delete button.
Item {
    id: row

    // Given by the list as its model role.
    required property string keyword
    readonly property bool isFocused: entryButton.activeFocus
    readonly property color secondaryText: Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)

    signal tapped()
    signal deleted()

    implicitHeight: entryButton.implicitHeight

    AbstractButton {
        id: entryButton
        objectName: "historyEntry"
        anchors.left: parent.left
        anchors.right: deleteButton.left
        anchors.rightMargin: 8
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        topPadding: 12
        bottomPadding: 12
        leftPadding: 16
        rightPadding: 16
        onClicked: row.tapped()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        contentItem: Row {
            spacing: 12
            SearchSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "clock.arrow.circlepath"
                size: 16
                color: row.secondaryText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: row.keyword
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 15
                elide: Text.ElideRight
                width: Math.min(implicitWidth, entryButton.availableWidth - 28)
            }
        }
        background: Rectangle {
            radius: 8
            color: entryButton.activeFocus || entryButton.hovered ? Qt.rgba(1, 1, 1, 0.15) : "transparent"
        }
    }

    AbstractButton {
        id: deleteButton
        objectName: "historyDelete"
        anchors.right: parent.right
        anchors.verticalCenter: entryButton.verticalCenter
        focusPolicy: Qt.StrongFocus
        padding: 6
        onClicked: row.deleted()
        contentItem: SearchSymbol {
            name: "trash"
            size: 16
            color: Qt.rgba(1, 0.23, 0.19, 0.7)
        }
        background: null
    }
}
