import QtQuick
import QtQuick.Controls

// One keyword suggestion: icon, optional picture, keyword and media type.
AbstractButton {
    id: row

    // Given by the list as its model roles.
    required property string keyword
    required property url imageUrl
    required property string mediaTypeTag
    readonly property bool isFocused: activeFocus
    readonly property color secondaryText: Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    topPadding: 12
    bottomPadding: 12
    leftPadding: 16
    rightPadding: 16
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        implicitHeight: Math.max(label.implicitHeight, picture.visible ? 63 : 0)

        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            SearchSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                size: 16
                color: row.secondaryText
            }
            Item {
                id: picture
                objectName: "promptImage"
                anchors.verticalCenter: parent.verticalCenter
                visible: row.imageUrl.toString().length > 0
                width: 42
                height: 63
                clip: true
                Image {
                    anchors.fill: parent
                    source: row.imageUrl
                    asynchronous: true
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 84
                    sourceSize.height: 126
                }
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: row.keyword
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 15
            }
        }

        Rectangle {
            objectName: "promptMediaType"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.mediaTypeTag.length > 0
            width: tag.implicitWidth + 16
            height: tag.implicitHeight + 8
            radius: 4
            color: Qt.rgba(1, 1, 1, 0.1)
            Text {
                id: tag
                anchors.centerIn: parent
                text: row.mediaTypeTag
                textFormat: Text.PlainText
                color: row.secondaryText
                font.pixelSize: 11
            }
        }
    }
    background: Rectangle {
        radius: 8
        color: row.activeFocus || row.hovered ? Qt.rgba(1, 1, 1, 0.15) : "transparent"
    }
}
