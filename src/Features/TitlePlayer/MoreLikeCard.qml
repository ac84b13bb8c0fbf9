import QtQuick
import Qt5Compat.GraphicalEffects
import Pelimora
import Pelimora.Components

// One recommendation: the poster (a grey placeholder while it loads, when it
// fails or when there is none) and the title in at most two lines. It grows
// a little while focused or under the pointer.
Item {
    id: card

    property string title
    // A web address, or empty for the placeholder.
    property string poster
    property bool isFocused: false
    readonly property bool isHovering: hover.hovered

    signal tapped

    width: 140
    height: column.implicitHeight
    scale: isFocused || isHovering ? 1.08 : 1.0

    Behavior on scale {
        NumberAnimation {
            duration: Theme.durationMedium
            easing.type: Theme.easing
        }
    }

    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: card.tapped()
    }

    Column {
        id: column
        width: parent.width
        spacing: Theme.spacingSmall

        Item {
            width: 140
            height: 210

            Rectangle {
                objectName: "posterPlaceholder"
                anchors.fill: parent
                radius: Theme.radiusMedium
                color: Theme.tint(Theme.gray, 0.3)
                visible: image.status !== Image.Ready
                border.width: card.isFocused ? Theme.focusRingWidth : 0
                border.color: Theme.focusRing
            }
            Image {
                id: image
                anchors.fill: parent
                source: card.poster
                sourceSize.width: 140
                sourceSize.height: 210
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                visible: false
            }
            // The loaded poster, clipped to the card's rounded corners.
            OpacityMask {
                objectName: "posterImage"
                anchors.fill: parent
                source: image
                visible: image.status === Image.Ready
                maskSource: Rectangle {
                    width: image.width
                    height: image.height
                    radius: Theme.radiusMedium
                }
            }
            Rectangle {
                // The focus ring over a loaded poster.
                anchors.fill: parent
                radius: Theme.radiusMedium
                color: Theme.clear
                visible: card.isFocused && image.status === Image.Ready
                border.width: Theme.focusRingWidth
                border.color: Theme.focusRing
            }
        }
        Text {
            objectName: "cardTitle"
            width: 140
            text: card.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.fontCaption
            color: Theme.white
        }
    }
}
