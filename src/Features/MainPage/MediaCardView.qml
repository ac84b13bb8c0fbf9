import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// The poster card of one feed item: poster with its position badge, title,
// year and genres, description. Grows and glows while focused or hovered.
AbstractButton {
    id: card

    property string title
    property string desc
    property url image
    property string yearAndGenres
    property bool showYearAndGenres
    property bool showDescription
    property string badge
    // Keyboard focus as the grid gives it.
    property bool isFocused: false
    readonly property bool isHovering: hovered
    readonly property bool highlighted: isFocused || isHovering
    readonly property bool posterShown: poster.status === Image.Ready

    readonly property int posterHeight: 280
    readonly property color secondaryText: Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    padding: 0
    implicitHeight: column.implicitHeight

    scale: highlighted ? 1.05 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
    }

    background: null

    contentItem: Column {
        id: column
        spacing: 8

        Item {
            id: posterArea
            width: card.width
            height: card.posterHeight

            RectangularGlow {
                anchors.fill: parent
                glowRadius: 10
                spread: 0.1
                cornerRadius: 12 + glowRadius
                color: Qt.rgba(0.04, 0.52, 1.0, 0.5)
                opacity: card.highlighted ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
                }
            }

            Rectangle {
                objectName: "posterPlaceholder"
                anchors.fill: parent
                radius: 12
                color: Qt.rgba(0.56, 0.56, 0.58, 0.3)
                visible: !card.posterShown

                MainPageSymbol {
                    anchors.centerIn: parent
                    name: "film"
                    size: 34
                    color: "#8e8e93"
                }
            }

            Image {
                id: poster
                objectName: "poster"
                anchors.fill: parent
                source: card.image
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                // A size that does not follow the card: a new size is a new
                // download and decode, at every step of a window resize.
                sourceSize.height: 2 * card.posterHeight * Screen.devicePixelRatio
                visible: false
            }

            OpacityMask {
                anchors.fill: parent
                source: poster
                visible: card.posterShown
                maskSource: Rectangle {
                    width: posterArea.width
                    height: posterArea.height
                    radius: 12
                }
            }

            Rectangle {
                objectName: "indexBadge"
                x: 6
                y: 6
                width: badgeText.implicitWidth + 16
                height: badgeText.implicitHeight + 8
                radius: 6
                color: Qt.rgba(0, 0, 0, 0.6)

                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: card.badge
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 12
                    font.bold: true
                }
            }
        }

        Text {
            objectName: "cardTitle"
            width: card.width
            text: card.title
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 13
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Text {
            objectName: "cardYearAndGenres"
            width: card.width
            visible: card.showYearAndGenres
            text: card.yearAndGenres
            textFormat: Text.PlainText
            color: card.secondaryText
            font.pixelSize: 11
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Text {
            objectName: "cardDescription"
            width: card.width
            visible: card.showDescription
            text: card.desc
            textFormat: Text.PlainText
            color: card.secondaryText
            opacity: 0.8
            font.pixelSize: 11
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
