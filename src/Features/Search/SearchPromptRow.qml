import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Pelimora.Components

// One keyword suggestion: icon, optional picture, keyword and media type.
AbstractButton {
    id: row

    // Given by the list as its model roles.
    required property string keyword
    required property url imageUrl
    required property bool hasPicture
    required property string mediaTypeTag
    readonly property bool isFocused: activeFocus

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    topPadding: Theme.spacingMedium
    bottomPadding: Theme.spacingMedium
    leftPadding: Theme.spacingRegular
    rightPadding: Theme.spacingRegular
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        implicitHeight: Math.max(label.implicitHeight, picture.visible ? 63 : 0)

        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingMedium

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                size: Theme.fontHeadline
                color: Theme.secondaryText
            }
            // Kept whenever an address is given, empty until (or unless) a
            // picture loads; the picture's corners are rounded.
            Item {
                id: picture
                objectName: "promptImage"
                anchors.verticalCenter: parent.verticalCenter
                visible: row.hasPicture
                width: 42
                height: 63
                Image {
                    id: pictureImage
                    objectName: "promptPicture"
                    anchors.fill: parent
                    source: row.imageUrl
                    asynchronous: true
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 84
                    sourceSize.height: 126
                    visible: false
                }
                OpacityMask {
                    anchors.fill: parent
                    source: pictureImage
                    visible: pictureImage.status === Image.Ready
                    maskSource: Rectangle {
                        width: picture.width
                        height: picture.height
                        radius: Theme.radiusXSmall
                    }
                }
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: row.keyword
                textFormat: Text.PlainText
                color: Theme.white
                font.pixelSize: Theme.fontBody
            }
        }

        Rectangle {
            objectName: "promptMediaType"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.mediaTypeTag.length > 0
            width: tag.implicitWidth + 2 * Theme.spacingSmall
            height: tag.implicitHeight + 2 * Theme.spacingXXSmall
            radius: Theme.radiusXSmall
            color: Theme.veil(0.1)
            Text {
                id: tag
                anchors.centerIn: parent
                text: row.mediaTypeTag
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.pixelSize: Theme.fontCaption
            }
        }
    }
    background: Rectangle {
        radius: Theme.radiusMedium
        color: row.activeFocus || row.hovered ? Theme.veil(0.15) : Theme.clear
    }
    FocusRing {
        shown: row.visualFocus
    }
}
