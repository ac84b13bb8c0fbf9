import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components

// The episode panel of a series, a sheet along the bottom: the season tabs
// (two seasons or more), then a loading row or the strip of episode numbers,
// the playing one marked. Both rows scroll sideways; the strip is brought to
// the model's target chip as it is built. Left and Right move the keyboard
// focus along a row, Up and Down between the rows, Return chooses.
Item {
    id: panel

    required property TitlePlayerScreenModel screenModel

    function takeFocus() {
        if (stripLoader.item)
            stripLoader.item.forceActiveFocus()
        else if (tabs.visible)
            tabs.forceActiveFocus()
        else
            closeButton.forceActiveFocus()
    }

    anchors.fill: parent

    Rectangle {
        objectName: "episodeSheet"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.sheetMargin
        height: column.implicitHeight + 2 * 30
        radius: Theme.spacingRegular
        color: Theme.tint(Theme.black, 0.9)

        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 30
            spacing: Theme.spacingRegular

            RowLayout {
                Layout.fillWidth: true

                Text {
                    Layout.fillWidth: true
                    text: Texts.tr("episodes")
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontTitle3
                    font.weight: Font.Bold
                    color: Theme.white
                }
                Button {
                    id: closeButton
                    objectName: "episodeClose"
                    text: Texts.tr("Close")
                    focusPolicy: Qt.TabFocus
                    onClicked: panel.screenModel.showEpisodePanel = false
                }
            }

            ListView {
                id: tabs
                objectName: "seasonTabs"
                Layout.fillWidth: true
                implicitHeight: 36
                visible: panel.screenModel.hasSeasonTabs
                orientation: ListView.Horizontal
                spacing: Theme.spacingMedium
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: panel.screenModel.seasonTabList
                keyNavigationEnabled: true
                highlightFollowsCurrentItem: false
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

                Keys.onReturnPressed: panel.screenModel.chooseSeason(currentIndex)
                Keys.onEnterPressed: panel.screenModel.chooseSeason(currentIndex)
                // The ends of the row keep the arrows: they do not seek.
                Keys.onLeftPressed: event => {
                    event.accepted = true
                    LayoutMirroring.enabled ? incrementCurrentIndex() : decrementCurrentIndex()
                }
                Keys.onRightPressed: event => {
                    event.accepted = true
                    LayoutMirroring.enabled ? decrementCurrentIndex() : incrementCurrentIndex()
                }
                Keys.onDownPressed: {
                    if (stripLoader.item)
                        stripLoader.item.forceActiveFocus()
                }

                delegate: Rectangle {
                    id: tab
                    required property string text
                    required property bool selected
                    required property int index

                    objectName: "seasonTab:" + index
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    width: tabText.implicitWidth + 2 * Theme.spacingSnug
                    height: tabText.implicitHeight + 2 * Theme.spacingSmall
                    radius: Theme.radiusSmall
                    color: selected ? Theme.tint(Theme.accent, 0.6) : Theme.veil(tabHover.hovered ? 0.2 : 0.1)
                    border.width: tabs.activeFocus && ListView.isCurrentItem ? Theme.focusRingWidth : 0
                    border.color: Theme.focusRing

                    HoverHandler {
                        id: tabHover
                    }
                    TapHandler {
                        onTapped: {
                            tabs.currentIndex = tab.index
                            panel.screenModel.chooseSeason(tab.index)
                        }
                    }
                    Text {
                        id: tabText
                        anchors.centerIn: parent
                        text: tab.text
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontSubheadline
                        color: Theme.white
                    }
                }
            }

            // Built anew when the panel opens and when a season load ends.
            Loader {
                id: stripLoader
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                sourceComponent: panel.screenModel.isSeasonLoading ? loadingRow : strip
                // The strip that had the focus may have just gone.
                onLoaded: {
                    if (!tabs.activeFocus && !closeButton.activeFocus)
                        panel.takeFocus()
                }
            }
        }
    }

    Component {
        id: loadingRow

        Item {
            objectName: "seasonLoading"
            LoadingIndicator {
                anchors.centerIn: parent
                palette.dark: Theme.white
            }
        }
    }

    Component {
        id: strip

        ListView {
            id: chips
            objectName: "episodeStrip"
            orientation: ListView.Horizontal
            spacing: Theme.spacingCompact
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: panel.screenModel.episodeChipList
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false

            Component.onCompleted: {
                const target = panel.screenModel.stripTarget
                if (target >= 0) {
                    currentIndex = target
                    positionViewAtIndex(target, ListView.Center)
                }
            }
            onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

            Keys.onReturnPressed: panel.screenModel.chooseEpisode(currentIndex)
            Keys.onEnterPressed: panel.screenModel.chooseEpisode(currentIndex)
            Keys.onLeftPressed: event => {
                event.accepted = true
                LayoutMirroring.enabled ? incrementCurrentIndex() : decrementCurrentIndex()
            }
            Keys.onRightPressed: event => {
                event.accepted = true
                LayoutMirroring.enabled ? decrementCurrentIndex() : incrementCurrentIndex()
            }
            Keys.onUpPressed: {
                if (tabs.visible)
                    tabs.forceActiveFocus()
            }

            delegate: Rectangle {
                id: chip
                required property string text
                required property bool selected
                required property int index

                objectName: "episodeChip:" + text
                width: 60
                height: 60
                radius: Theme.radiusMedium
                color: selected ? Theme.accent : Theme.veil(chipHover.hovered ? 0.25 : 0.15)
                border.width: chips.activeFocus && ListView.isCurrentItem ? Theme.focusRingWidth : 0
                border.color: Theme.focusRing

                HoverHandler {
                    id: chipHover
                }
                TapHandler {
                    onTapped: panel.screenModel.chooseEpisode(chip.index)
                }
                Text {
                    anchors.centerIn: parent
                    text: chip.text
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.DemiBold
                    color: Theme.white
                }
            }
        }
    }
}
