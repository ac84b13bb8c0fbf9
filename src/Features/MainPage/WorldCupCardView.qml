import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Pelimora.Components

// The fixed card that opens the World Cup streaming guide.
AbstractButton {
    id: card

    readonly property bool isHovering: hovered
    // Keyboard focus as the grid gives it: the ring shows where it is.
    property bool isFocused: false

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    padding: 0
    implicitHeight: 280

    scale: isHovering ? 1.05 : 1.0
    Behavior on scale {
        NumberAnimation { duration: Theme.durationSlow; easing.type: Theme.easing }
    }

    background: LinearGradient {
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        source: Rectangle {
            width: card.width
            height: card.height
            radius: Theme.radiusXLarge
        }
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.pitchGreen }
            GradientStop { position: 1.0; color: Theme.pitchBlue }
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: Theme.spacingMedium

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "sports_soccer"
                size: Theme.iconHero
                color: Theme.white
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingXSmall

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u25CF"
                    textFormat: Text.PlainText
                    color: Theme.red
                    font.pixelSize: Theme.fontCallout
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.tr("World Cup 2026")
                    textFormat: Text.PlainText
                    color: Theme.white
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                }
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.tr("Live streaming guide")
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.pixelSize: Theme.fontFootnote
            }
        }
    }

    FocusRing {
        shown: card.isFocused
        radius: Theme.radiusXLarge + Theme.focusRingGap
    }
}
