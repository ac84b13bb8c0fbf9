import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// The fixed card that opens the World Cup streaming guide.
AbstractButton {
    id: card

    readonly property bool isHovering: hovered

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    padding: 0
    implicitHeight: 280

    scale: isHovering ? 1.05 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
    }

    background: LinearGradient {
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        source: Rectangle {
            width: card.width
            height: card.height
            radius: 12
        }
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0.1, 0.3, 0.15, 1) }
            GradientStop { position: 1.0; color: Qt.rgba(0.05, 0.15, 0.3, 1) }
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 12

            MainPageSymbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "soccerball"
                size: 64
                color: "white"
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u25CF"
                    textFormat: Text.PlainText
                    color: Qt.rgba(1.0, 0.23, 0.19, 1)
                    font.pixelSize: 14
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "World Cup 2026"
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Live streaming guide"
                textFormat: Text.PlainText
                color: Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)
                font.pixelSize: 12
            }
        }
    }
}
