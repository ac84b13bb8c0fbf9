import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Pelimora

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
    readonly property color secondaryText: Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)
    readonly property bool posterShown: posterImage.status === Image.Ready

    signal watchNowClicked()
    signal episodeChipClicked(int chip)

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 20
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    scale: activeFocus ? 1.02 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
    }

    contentItem: Item {
        implicitHeight: Math.max(180, details.implicitHeight)

        Item {
            id: posterArea
            width: 120
            height: 180

            Rectangle {
                objectName: "posterPlaceholder"
                anchors.fill: parent
                radius: 8
                color: Qt.rgba(0.56, 0.56, 0.58, 0.3)
                visible: !row.posterShown
                SearchSymbol {
                    anchors.centerIn: parent
                    name: "film"
                    size: 26
                    color: "#8e8e93"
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
                    radius: 8
                }
            }
        }

        Column {
            id: details
            anchors.left: posterArea.right
            anchors.leftMargin: 20
            anchors.right: parent.right
            spacing: 8

            Text {
                objectName: "mediaTitle"
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 16
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Row {
                spacing: 12
                visible: row.year.length > 0 || row.mediaTypeTag.length > 0
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.year.length > 0
                    text: row.year
                    textFormat: Text.PlainText
                    color: row.secondaryText
                    font.pixelSize: 13
                }
                Rectangle {
                    objectName: "mediaTypeChip"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.mediaTypeTag.length > 0
                    width: typeText.implicitWidth + 16
                    height: typeText.implicitHeight + 4
                    radius: 4
                    color: Qt.rgba(0.04, 0.52, 1.0, 0.2)
                    Text {
                        id: typeText
                        anchors.centerIn: parent
                        text: row.mediaTypeTag
                        textFormat: Text.PlainText
                        color: "#0a84ff"
                        font.pixelSize: 11
                        font.weight: Font.Medium
                    }
                }
            }

            Row {
                spacing: 8
                visible: row.tags.length > 0
                Repeater {
                    model: row.tags
                    delegate: Rectangle {
                        required property string modelData
                        width: tagText.implicitWidth + 12
                        height: tagText.implicitHeight + 4
                        radius: 4
                        color: Qt.rgba(1, 1, 1, 0.1)
                        Text {
                            id: tagText
                            anchors.centerIn: parent
                            text: modelData
                            textFormat: Text.PlainText
                            color: row.secondaryText
                            font.pixelSize: 11
                        }
                    }
                }
            }

            Text {
                width: parent.width
                visible: row.desc.length > 0
                text: row.desc
                textFormat: Text.PlainText
                color: row.secondaryText
                font.pixelSize: 13
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Item {
                width: 1
                height: 2
            }

            AbstractButton {
                id: watchNow
                objectName: "watchNowButton"
                focusPolicy: Qt.StrongFocus
                leftPadding: 18
                rightPadding: 18
                topPadding: 9
                bottomPadding: 9
                onClicked: row.watchNowClicked()
                contentItem: Row {
                    spacing: 8
                    SearchSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "play.fill"
                        size: 11
                        color: "black"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: App.rootView.localized("watch_now", App.rootView.languageKey)
                        textFormat: Text.PlainText
                        color: "black"
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                }
                background: Rectangle {
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#ff9f0a" }
                        GradientStop { position: 1; color: Qt.rgba(1.0, 0.62, 0.16, 1.0) }
                    }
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
                    spacing: 8
                    Repeater {
                        model: row.episodeChips
                        delegate: AbstractButton {
                            required property int index
                            required property var modelData
                            objectName: "episodeChip:" + index
                            focusPolicy: Qt.StrongFocus
                            leftPadding: 10
                            rightPadding: 10
                            topPadding: 6
                            bottomPadding: 6
                            onClicked: row.episodeChipClicked(index)
                            contentItem: Text {
                                text: modelData.label
                                textFormat: Text.PlainText
                                color: modelData.isEllipsis ? row.secondaryText : "white"
                                font.pixelSize: 11
                                font.weight: Font.Medium
                            }
                            background: Rectangle {
                                radius: 6
                                color: modelData.isEllipsis ? Qt.rgba(1, 1, 1, 0.1) : Qt.rgba(0.04, 0.52, 1.0, 0.5)
                            }
                        }
                    }
                }
            }
        }
    }
    background: Rectangle {
        radius: 12
        color: Qt.rgba(1, 1, 1, row.activeFocus || row.hovered ? 0.15 : 0.05)
    }
}
