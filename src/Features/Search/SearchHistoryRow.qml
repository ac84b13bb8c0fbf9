import QtQuick
import QtQuick.Controls
import Pelimora.Components

// One recent search: the entry button and its delete button.
Item {
    id: row

    // Given by the list as its model role.
    required property string keyword
    readonly property bool isFocused: entryButton.activeFocus
    // What the arrow keys give focus to.
    readonly property alias entry: entryButton

    signal tapped()
    signal deleted()

    implicitHeight: entryButton.implicitHeight

    AbstractButton {
        id: entryButton
        objectName: "historyEntry"
        anchors.left: parent.left
        anchors.right: deleteButton.left
        anchors.rightMargin: Theme.spacingSmall
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        topPadding: Theme.spacingMedium
        bottomPadding: Theme.spacingMedium
        leftPadding: Theme.spacingRegular
        rightPadding: Theme.spacingRegular
        onClicked: row.tapped()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        contentItem: Row {
            spacing: Theme.spacingMedium
            Icon {
                id: historyIcon
                anchors.verticalCenter: parent.verticalCenter
                name: "history"
                size: Theme.fontHeadline
                color: Theme.secondaryText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: row.keyword
                textFormat: Text.PlainText
                color: Theme.white
                font.pixelSize: Theme.fontBody
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                width: Math.min(implicitWidth, entryButton.availableWidth - historyIcon.width - parent.spacing)
            }
        }
        background: Rectangle {
            radius: Theme.radiusMedium
            color: entryButton.activeFocus || entryButton.hovered ? Theme.veil(0.15) : Theme.clear
        }
        FocusRing {
            shown: entryButton.visualFocus
        }
    }

    AbstractButton {
        id: deleteButton
        objectName: "historyDelete"
        anchors.right: parent.right
        anchors.verticalCenter: entryButton.verticalCenter
        focusPolicy: Qt.StrongFocus
        padding: Theme.spacingXSmall
        onClicked: row.deleted()
        contentItem: Icon {
            name: "delete_outline"
            size: Theme.fontHeadline
            color: Theme.tint(Theme.red, 0.7)
        }
        background: null
        FocusRing {
            shown: deleteButton.visualFocus
        }
    }
}
