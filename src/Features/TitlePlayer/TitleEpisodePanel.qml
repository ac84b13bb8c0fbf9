import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components

// The episode panel of a series, a sheet along the bottom: the season tabs
// (two seasons or more), then a loading row or the strip of episode numbers,
// the playing one marked. Both rows scroll sideways; the strip is brought to
// the model's target chip as it is built. Space, Left and Right stay the
// player's (they go on to the screen); Tab and Shift+Tab move the keyboard
// focus along a row and on to the next, Up and Down between the rows, Return
// chooses.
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

    // The panel's stops in reading order: "Close", the tabs, the strip.
    function stops() {
        const found = [closeButton]
        if (tabs.visible)
            found.push(tabs)
        if (stripLoader.item && stripLoader.item.objectName === "episodeStrip")
            found.push(stripLoader.item)
        return found
    }

    // Tab within a row goes to its next entry, from its last to the next
    // stop; the focus stays in the panel.
    function tabFrom(item, event) {
        event.accepted = true
        const back = event.key === Qt.Key_Backtab || (event.modifiers & Qt.ShiftModifier)
        if (item.count !== undefined) {
            if (!back && item.currentIndex < item.count - 1) {
                item.incrementCurrentIndex()
                return
            }
            if (back && item.currentIndex > 0) {
                item.decrementCurrentIndex()
                return
            }
        }
        const all = stops()
        const at = all.indexOf(item)
        all[(at + (back ? all.length - 1 : 1)) % all.length].forceActiveFocus()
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
                    // Space stays the player's; Return closes.
                    Keys.onSpacePressed: event => event.accepted = panel.screenModel.handleKey(event.key)
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onTabPressed: event => panel.tabFrom(closeButton, event)
                    Keys.onBacktabPressed: event => panel.tabFrom(closeButton, event)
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
                // Left and Right go on to the screen.
                keyNavigationEnabled: false
                highlightFollowsCurrentItem: false
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

                Keys.onReturnPressed: panel.screenModel.chooseSeason(currentIndex)
                Keys.onEnterPressed: panel.screenModel.chooseSeason(currentIndex)
                Keys.onTabPressed: event => panel.tabFrom(tabs, event)
                Keys.onBacktabPressed: event => panel.tabFrom(tabs, event)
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
            // Left and Right go on to the screen.
            keyNavigationEnabled: false
            highlightFollowsCurrentItem: false

            function bringToTarget() {
                const target = panel.screenModel.stripTarget
                if (target >= 0) {
                    currentIndex = target
                    positionViewAtIndex(target, ListView.Center)
                }
            }

            Component.onCompleted: bringToTarget()
            // Another episode plays (the next one came while the panel is
            // open): the keyboard focus goes to it.
            Connections {
                target: panel.screenModel
                function onStripTargetMoved() {
                    chips.bringToTarget()
                }
            }
            onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

            Keys.onReturnPressed: panel.screenModel.chooseEpisode(currentIndex)
            Keys.onEnterPressed: panel.screenModel.chooseEpisode(currentIndex)
            Keys.onTabPressed: event => panel.tabFrom(chips, event)
            Keys.onBacktabPressed: event => panel.tabFrom(chips, event)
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
