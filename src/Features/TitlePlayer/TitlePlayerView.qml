import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pelimora
import Pelimora.Components
import Pelimora.Platform
// The video item comes from here, and only in this file.
import Pelimora.Player

// The title player: a title of the scraped site filling the window, in
// layers from the bottom: the video, the buffering indicator, the error
// panel, the controls, the subtitle text, the episode panel, the four
// selection panels and the recommendations. Its rules live in
// TitlePlayerScreenModel and its PlaybackControls; this file lays it out and
// forwards the user's actions.
Page {
    id: page
    objectName: "screen:player"

    // Given by the stack (see ScreenPage).
    property int pathIndex: -1

    readonly property alias screenModel: screenModel
    readonly property PlayerManager player: screenModel.playerManager
    readonly property PlaybackControls controls: screenModel.controls

    // The panel on top that holds the keyboard focus, else the screen.
    function restoreFocus() {
        const panels = [moreLikeLoader, audioLoader, definitionLoader, subtitleLoader, speedLoader, episodeLoader]
        for (const loader of panels) {
            if (loader.item) {
                loader.item.takeFocus()
                return
            }
        }
        page.forceActiveFocus()
    }

    focus: true
    // Black without a player; while mpv draws straight into the window
    // beneath the scene, nothing opaque may cover the video.
    background: Rectangle {
        color: Theme.black
        visible: !video.directRendering
    }

    TitlePlayerScreenModel {
        id: screenModel
        router: App.router
        pathIndex: page.pathIndex
    }
    Binding {
        target: page.controls
        property: "window"
        value: page.Window.window
    }

    StackView.onActivated: {
        page.forceActiveFocus()
        screenModel.appear()
    }
    StackView.onDeactivated: screenModel.disappear()
    StackView.onRemoved: screenModel.disappear()

    // Escape that nothing here took goes on to the root view (back).
    Keys.onPressed: event => {
        event.accepted = screenModel.handleKey(event.key)
    }

    // 1. The video; black without a player, and then no clicks.
    MpvVideoItem {
        id: video
        objectName: "video"
        anchors.fill: parent
        engine: page.player.player
        visible: engine !== null
    }
    // Movement over the screen brings the controls back; the layers above
    // let it through (only the control buttons, shown then, keep it). A
    // double click toggles the full screen.
    MouseArea {
        objectName: "videoArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: screenModel.tapVideo()
        onDoubleClicked: page.controls.toggleFullScreen()
        onEntered: page.controls.pointerMovedTo(Qt.point(mouseX, mouseY))
        onPositionChanged: mouse => page.controls.pointerMovedTo(Qt.point(mouse.x, mouse.y))
    }
    // A panel's rows, tabs, chips and cards have hover looks of their own,
    // and the movement over them goes on to the screen's ancestors only, not
    // to the video's area beside them: this handler, over all layers, sees it.
    HoverHandler {
        onPointChanged: page.controls.pointerMovedTo(point.position)
    }

    // 2. Buffering.
    BusyIndicator {
        objectName: "bufferingIndicator"
        anchors.centerIn: parent
        visible: running
        running: page.player.isBuffering
        scale: 2
        palette.dark: Theme.white
    }

    // 3. The error panel; Return chooses "Retry" (see the model's keys).
    PlayerErrorPanel {
        objectName: "errorPanel"
        visible: screenModel.hasError
        title: Texts.tr("Playback failed")
        message: page.player.failureKey.length > 0 ? Texts.tr(page.player.failureKey) : ""
        detail: screenModel.errorText
        onRetryClicked: screenModel.retry()
    }

    // 4. The controls.
    Item {
        objectName: "controlsOverlay"
        anchors.fill: parent
        visible: page.controls.showControls

        PlayerShade {
            topHold: topBar.y + topBar.height + Theme.spacingSmall
        }

        PlayerTopBar {
            id: topBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: Theme.pageMargin
            anchors.rightMargin: Theme.pageMargin
            anchors.topMargin: 40
            title: screenModel.displayTitle
            onBackClicked: screenModel.goBack()
        }

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.pageMargin
            anchors.rightMargin: Theme.pageMargin
            anchors.bottomMargin: 40
            spacing: Theme.spacingRegular

            PlayerSeekBar {
                Layout.fillWidth: true
                controls: page.controls
            }

            TransportRow {
                Layout.fillWidth: true
                spacing: Theme.spacingXLarge
                controls: page.controls

                ControlButton {
                    objectName: "speedButton"
                    iconName: "speed"
                    label: page.controls.speedText
                    onClicked: screenModel.showSpeedPanel = true
                }
                ControlButton {
                    objectName: "subtitleButton"
                    visible: screenModel.hasSubtitleButton
                    iconName: "closed_caption_off"
                    onClicked: screenModel.showSubtitlePanel = true
                }
                ControlButton {
                    objectName: "definitionButton"
                    visible: screenModel.hasDefinitionButton
                    iconName: "tune"
                    onClicked: screenModel.showDefinitionPanel = true
                }
                ControlButton {
                    objectName: "audioButton"
                    visible: screenModel.hasAudioButton
                    iconName: "graphic_eq"
                    onClicked: screenModel.showAudioTrackPanel = true
                }
                ControlButton {
                    objectName: "episodesButton"
                    visible: screenModel.hasEpisodesButton
                    iconName: "format_list_bulleted"
                    onClicked: screenModel.showEpisodePanel = true
                }
            }
        }
    }

    // 5. The subtitle text, above the controls' shade so that it keeps its
    // brightness; clicks pass through.
    SubtitleOverlay {
        text: screenModel.subtitleRenderer.currentText
        controlsShown: page.controls.showControls
        fontSize: screenModel.subtitleFontSize
    }

    // 6. The episode panel.
    Loader {
        id: episodeLoader
        anchors.fill: parent
        active: screenModel.showEpisodePanel
        sourceComponent: TitleEpisodePanel {
            objectName: "episodePanel"
            screenModel: page.screenModel
        }
        onLoaded: Qt.callLater(page.restoreFocus)
        onActiveChanged: if (!active) Qt.callLater(page.restoreFocus)
    }

    // 7 to 10. The selection panels, each with the list it opened with.
    Loader {
        id: speedLoader
        anchors.fill: parent
        active: screenModel.showSpeedPanel
        sourceComponent: TitleSelectionPanel {
            objectName: "speedPanel"
            screenModel: page.screenModel
            title: Texts.tr("playback_speed")
            choices: screenModel.speedList
            onChosen: index => screenModel.chooseSpeed(index)
            onDismissed: screenModel.showSpeedPanel = false
        }
        onLoaded: Qt.callLater(page.restoreFocus)
        onActiveChanged: if (!active) Qt.callLater(page.restoreFocus)
    }
    Loader {
        id: subtitleLoader
        anchors.fill: parent
        active: screenModel.showSubtitlePanel
        sourceComponent: TitleSelectionPanel {
            objectName: "subtitlePanel"
            screenModel: page.screenModel
            title: Texts.tr("select_subtitle")
            choices: screenModel.subtitleList
            onChosen: index => screenModel.chooseSubtitle(index)
            onDismissed: screenModel.showSubtitlePanel = false
        }
        onLoaded: Qt.callLater(page.restoreFocus)
        onActiveChanged: if (!active) Qt.callLater(page.restoreFocus)
    }
    Loader {
        id: definitionLoader
        anchors.fill: parent
        active: screenModel.showDefinitionPanel
        sourceComponent: TitleSelectionPanel {
            objectName: "definitionPanel"
            screenModel: page.screenModel
            title: Texts.tr("resolution")
            choices: screenModel.definitionList
            onChosen: index => screenModel.chooseDefinition(index)
            onDismissed: screenModel.showDefinitionPanel = false
        }
        onLoaded: Qt.callLater(page.restoreFocus)
        onActiveChanged: if (!active) Qt.callLater(page.restoreFocus)
    }
    Loader {
        id: audioLoader
        anchors.fill: parent
        active: screenModel.showAudioTrackPanel
        sourceComponent: TitleSelectionPanel {
            objectName: "audioPanel"
            screenModel: page.screenModel
            title: Texts.tr("audio")
            choices: screenModel.audioList
            onChosen: index => screenModel.chooseAudio(index)
            onDismissed: screenModel.showAudioTrackPanel = false
        }
        onLoaded: Qt.callLater(page.restoreFocus)
        onActiveChanged: if (!active) Qt.callLater(page.restoreFocus)
    }

    // 11. The recommendations: a sheet along the bottom, its row only for a
    // loaded list. Tab moves through the cards, Return opens one; Space, Left
    // and Right stay the player's.
    Loader {
        id: moreLikeLoader
        anchors.fill: parent
        active: screenModel.showMoreLikeView
        onLoaded: Qt.callLater(page.restoreFocus)
        onActiveChanged: if (!active) Qt.callLater(page.restoreFocus)
        sourceComponent: Item {
            objectName: "moreLikeOverlay"

            function takeFocus() {
                cards.forceActiveFocus()
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.sheetMargin
                height: moreLikeColumn.implicitHeight + 2 * 30
                radius: Theme.spacingRegular
                color: Theme.tint(Theme.black, 0.9)

                MouseArea {
                    anchors.fill: parent
                }

                ColumnLayout {
                    id: moreLikeColumn
                    anchors.fill: parent
                    anchors.margins: 30
                    spacing: Theme.spacingRegular

                    Text {
                        Layout.fillWidth: true
                        text: Texts.tr("you_may_also_like")
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontTitle3
                        font.weight: Font.Bold
                        color: Theme.white
                    }
                    ListView {
                        id: cards
                        objectName: "moreLikeRow"
                        Layout.fillWidth: true
                        // Room for a card grown under focus.
                        implicitHeight: 210 + Theme.spacingSmall + 2 * 16 + 2 * Theme.spacingMedium
                        visible: screenModel.showsRecommendationRow
                        orientation: ListView.Horizontal
                        spacing: Theme.spacingLarge
                        leftMargin: Theme.spacingMedium
                        rightMargin: Theme.spacingMedium
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: screenModel.recommendationList
                        // Left and Right go on to the screen.
                        keyNavigationEnabled: false
                        highlightFollowsCurrentItem: false
                        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

                        Keys.onReturnPressed: screenModel.chooseRecommendation(currentIndex)
                        Keys.onEnterPressed: screenModel.chooseRecommendation(currentIndex)
                        // Tab and Shift+Tab move along the cards, stopping at
                        // the ends: the focus stays in the overlay.
                        Keys.onTabPressed: event => {
                            if (event.modifiers & Qt.ShiftModifier)
                                decrementCurrentIndex()
                            else
                                incrementCurrentIndex()
                        }
                        Keys.onBacktabPressed: decrementCurrentIndex()

                        delegate: Item {
                            required property string text
                            required property string image
                            required property int index

                            width: card.width
                            height: cards.height

                            MoreLikeCard {
                                id: card
                                objectName: "moreLikeCard:" + parent.index
                                anchors.top: parent.top
                                anchors.topMargin: Theme.spacingMedium
                                title: parent.text
                                poster: parent.image
                                isFocused: cards.activeFocus && parent.ListView.isCurrentItem
                                onTapped: screenModel.chooseRecommendation(parent.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
