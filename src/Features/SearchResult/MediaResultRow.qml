import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Pelimora.Components

// A film or series hit: poster, year and type, tags, description, the
// watch-now button and, for playable series, a strip of episode chips.
AbstractButton {
    id: row

    property string title
    property string desc
    property string year
    property string mediaTypeTag
    property var tags: []
    property url poster
    property real posterBlur: 0
    property var episodeChips: []
    readonly property bool isFocused: activeFocus
    readonly property bool posterShown: posterImage.status === Image.Ready

    signal watchNowClicked()
    signal episodeChipClicked(int chip)

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: Theme.spacingLarge
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    scale: activeFocus ? 1.02 : 1.0
    Behavior on scale {
        NumberAnimation { duration: Theme.durationMedium; easing.type: Theme.easing }
    }

    contentItem: Item {
        implicitHeight: Math.max(180, details.implicitHeight)

        Item {
            id: posterArea
            // Anchored, so that right-to-left layouts put it at the right.
            anchors.left: parent.left
            width: 120
            height: 180

            Rectangle {
                objectName: "posterPlaceholder"
                anchors.fill: parent
                radius: Theme.radiusMedium
                color: Theme.tint(Theme.gray, 0.3)
                visible: !row.posterShown
                Icon {
                    anchors.centerIn: parent
                    name: "movie"
                    size: Theme.iconPlaceholderSmall
                    color: Theme.gray
                }
            }

            Image {
                id: posterImage
                objectName: "poster"
                anchors.fill: parent
                source: row.poster
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 240
                sourceSize.height: 360
                visible: false
            }

            FastBlur {
                id: blurred
                anchors.fill: parent
                source: posterImage
                radius: row.posterBlur * 2
                transparentBorder: true
                visible: false
            }

            OpacityMask {
                objectName: "posterShown"
                anchors.fill: parent
                source: row.posterBlur > 0 ? blurred : posterImage
                visible: row.posterShown
                maskSource: Rectangle {
                    width: posterArea.width
                    height: posterArea.height
                    radius: Theme.radiusMedium
                }
            }
        }

        Column {
            id: details
            anchors.left: posterArea.right
            anchors.leftMargin: Theme.spacingLarge
            anchors.right: parent.right
            spacing: Theme.spacingSmall

            Text {
                objectName: "mediaTitle"
                width: parent.width
                // The start side, also for a Latin title in a right-to-left
                // layout.
                horizontalAlignment: Text.AlignLeft
                text: row.title
                textFormat: Text.PlainText
                color: Theme.white
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            // Rows and the button keep to the start side: a column places its
            // items at the left unless they are anchored.
            Row {
                anchors.left: parent.left
                spacing: Theme.spacingMedium
                visible: row.year.length > 0 || row.mediaTypeTag.length > 0
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.year.length > 0
                    text: row.year
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontSubheadline
                }
                Rectangle {
                    objectName: "mediaTypeChip"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.mediaTypeTag.length > 0
                    width: typeText.implicitWidth + 2 * Theme.spacingSmall
                    height: typeText.implicitHeight + 2 * Theme.spacingHair
                    radius: Theme.radiusXSmall
                    color: Theme.tint(Theme.accent, 0.2)
                    Text {
                        id: typeText
                        anchors.centerIn: parent
                        text: row.mediaTypeTag
                        textFormat: Text.PlainText
                        color: Theme.accent
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.Medium
                    }
                }
            }

            Row {
                anchors.left: parent.left
                spacing: Theme.spacingSmall
                visible: row.tags.length > 0
                Repeater {
                    model: row.tags
                    delegate: Rectangle {
                        required property string modelData
                        width: tagText.implicitWidth + 2 * Theme.spacingXSmall
                        height: tagText.implicitHeight + 2 * Theme.spacingHair
                        radius: Theme.radiusXSmall
                        color: Theme.veil(0.1)
                        Text {
                            id: tagText
                            anchors.centerIn: parent
                            text: modelData
                            textFormat: Text.PlainText
                            color: Theme.secondaryText
                            font.pixelSize: Theme.fontCaption
                        }
                    }
                }
            }

            Text {
                objectName: "mediaDescription"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                visible: row.desc.length > 0
                text: row.desc
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSubheadline
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Item {
                width: 1
                height: Theme.spacingHair
            }

            AbstractButton {
                id: watchNow
                objectName: "watchNowButton"
                anchors.left: parent.left
                focusPolicy: Qt.StrongFocus
                leftPadding: Theme.spacingRoomy
                rightPadding: Theme.spacingRoomy
                topPadding: Theme.spacingSmall
                bottomPadding: Theme.spacingSmall
                onClicked: row.watchNowClicked()
                contentItem: Row {
                    spacing: Theme.spacingSmall
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "play_arrow"
                        size: Theme.fontSubheadline
                        color: Theme.black
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.tr("watch_now")
                        textFormat: Text.PlainText
                        color: Theme.black
                        font.pixelSize: Theme.fontSubheadline
                        font.weight: Font.DemiBold
                    }
                }
                background: Rectangle {
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.orange }
                        GradientStop { position: 1; color: Theme.orangeLight }
                    }
                }
                FocusRing {
                    shown: watchNow.visualFocus
                    radius: height / 2
                }
            }

            Flickable {
                objectName: "episodeStrip"
                visible: row.episodeChips.length > 0
                width: parent.width
                height: visible ? chips.implicitHeight : 0
                contentWidth: chips.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row {
                    id: chips
                    spacing: Theme.spacingSmall
                    Repeater {
                        model: row.episodeChips
                        delegate: AbstractButton {
                            required property int index
                            required property var modelData
                            objectName: "episodeChip:" + index
                            focusPolicy: Qt.StrongFocus
                            leftPadding: Theme.spacingCompact
                            rightPadding: Theme.spacingCompact
                            topPadding: Theme.spacingXSmall
                            bottomPadding: Theme.spacingXSmall
                            onClicked: row.episodeChipClicked(index)
                            contentItem: Text {
                                text: modelData.label
                                textFormat: Text.PlainText
                                color: modelData.isEllipsis ? Theme.secondaryText : Theme.white
                                font.pixelSize: Theme.fontCaption
                                font.weight: Font.Medium
                            }
                            background: Rectangle {
                                radius: Theme.radiusSmall
                                color: modelData.isEllipsis ? Theme.veil(0.1) : Theme.tint(Theme.accent, 0.5)
                            }
                        }
                    }
                }
            }
        }
    }
    background: Rectangle {
        radius: Theme.radiusXLarge
        color: Theme.veil(row.activeFocus || row.hovered ? 0.15 : 0.05)
    }
    FocusRing {
        shown: row.visualFocus
        radius: Theme.radiusXLarge + Theme.focusRingGap
    }
}
