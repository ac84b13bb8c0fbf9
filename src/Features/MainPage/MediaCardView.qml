import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Pelimora.Components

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

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    padding: 0
    implicitHeight: column.implicitHeight

    scale: highlighted ? 1.05 : 1.0
    Behavior on scale {
        NumberAnimation { duration: Theme.durationSlow; easing.type: Theme.easing }
    }

    background: null

    contentItem: Column {
        id: column
        spacing: Theme.spacingSmall

        Item {
            id: posterArea
            width: card.width
            height: card.posterHeight

            RectangularGlow {
                anchors.fill: parent
                // The corners' frame hides its inner part.
                glowRadius: 10 + Theme.cornerCover
                spread: 0.1
                cornerRadius: Theme.radiusXLarge + glowRadius
                color: Theme.tint(Theme.accent, 0.5)
                opacity: card.highlighted ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation { duration: Theme.durationSlow; easing.type: Theme.easing }
                }
            }

            Rectangle {
                objectName: "posterPlaceholder"
                anchors.fill: parent
                radius: Theme.radiusXLarge
                color: Theme.tint(Theme.gray, 0.3)
                visible: !card.posterShown

                Icon {
                    anchors.centerIn: parent
                    name: "movie"
                    size: Theme.iconPlaceholder
                    color: Theme.gray
                }
            }

            Image {
                id: poster
                objectName: "poster"
                anchors.fill: parent
                source: card.image
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                // Decoded at the height shown, which does not follow the
                // window: a new size would be a new decode at every step of
                // a resize.
                sourceSize.height: card.posterHeight * Screen.devicePixelRatio
                visible: card.posterShown
            }

            // Rounds the poster's corners: a frame in the page's colour whose
            // inner edge is the poster's rounded outline. A mask would keep a
            // texture of every card in memory.
            Rectangle {
                objectName: "posterCorners"
                anchors.fill: parent
                anchors.margins: -Theme.cornerCover
                radius: Theme.radiusXLarge + Theme.cornerCover
                color: Theme.clear
                border.width: Theme.cornerCover
                border.color: Theme.background
                visible: card.posterShown
            }

            // The keyboard focus ring, around the poster.
            FocusRing {
                shown: card.isFocused
                radius: Theme.radiusXLarge + Theme.focusRingGap
            }

            Rectangle {
                objectName: "indexBadge"
                // The leading corner: the right one in right-to-left layouts.
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: Theme.spacingXSmall
                width: badgeText.implicitWidth + 2 * Theme.spacingSmall
                height: badgeText.implicitHeight + 2 * Theme.spacingXXSmall
                radius: Theme.radiusSmall
                color: Theme.tint(Theme.black, 0.6)

                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: card.badge
                    textFormat: Text.PlainText
                    color: Theme.white
                    font.pixelSize: Theme.fontFootnote
                    font.bold: true
                }
            }
        }

        Text {
            objectName: "cardTitle"
            width: card.width
            // The start side, also for a Latin text in a right-to-left layout.
            horizontalAlignment: Text.AlignLeft
            text: card.title
            textFormat: Text.PlainText
            color: Theme.white
            font.pixelSize: Theme.fontSubheadline
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Text {
            objectName: "cardYearAndGenres"
            width: card.width
            horizontalAlignment: Text.AlignLeft
            visible: card.showYearAndGenres
            text: card.yearAndGenres
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: Theme.fontCaption
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Text {
            objectName: "cardDescription"
            width: card.width
            horizontalAlignment: Text.AlignLeft
            visible: card.showDescription
            text: card.desc
            textFormat: Text.PlainText
            color: Theme.secondaryText
            opacity: 0.8
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
