import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components
import Pelimora.Platform
// The video item comes from here, and only in this file.
import Pelimora.Player

// The title player: a title of the scraped site filling the window, in
// layers from the bottom: the video, the subtitle text, the buffering
// indicator, the error panel, the controls, the episode panel, the four
// selection panels and the recommendations. Its rules live in
// TitlePlayerScreenModel; this file lays it out and forwards the user's
// actions. Escape that closes nothing goes back, as on every screen.
Page {
    id: page
    objectName: "screen:player"

    // Given by the stack (see ScreenPage).
    property int pathIndex: -1

    readonly property alias screenModel: screenModel
    readonly property PlayerManager player: screenModel.playerManager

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
    background: Rectangle {
        color: Theme.black
    }

    TitlePlayerScreenModel {
        id: screenModel
        router: App.router
        pathIndex: page.pathIndex
    }

    StackView.onActivated: {
        page.forceActiveFocus()
        screenModel.appear()
    }
    StackView.onDeactivated: screenModel.disappear()
    StackView.onRemoved: screenModel.disappear()

    Keys.onPressed: event => {
        event.accepted = screenModel.handleKey(event.key)
        if (!event.accepted && event.key === Qt.Key_Escape && page.pathIndex >= 0) {
            event.accepted = true
            App.router.pop()
        }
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
    // let it through (only the control buttons, shown then, keep it).
    MouseArea {
        objectName: "videoArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: screenModel.tapVideo()
        onEntered: screenModel.pointerMoved()
        onPositionChanged: screenModel.pointerMoved()
    }

    // 2. The subtitle text, kept clear of the controls; clicks pass through.
    Item {
        anchors.fill: parent
        anchors.bottomMargin: screenModel.showControls ? 140 : 48

        Behavior on anchors.bottomMargin {
            NumberAnimation {
                duration: Theme.durationMedium
                easing.type: Theme.easing
            }
        }

        Rectangle {
            objectName: "subtitleBox"
            visible: subtitleText.text.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: subtitleText.width
            height: subtitleText.height
            radius: Theme.radiusSmall
            color: Theme.tint(Theme.black, 0.55)

            Text {
                id: subtitleText
                objectName: "subtitleText"
                width: Math.min(implicitWidth, page.width - 2 * Theme.pageMargin)
                text: screenModel.subtitleRenderer.currentText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                leftPadding: Theme.spacingRegular
                rightPadding: Theme.spacingRegular
                topPadding: Theme.spacingSmall
                bottomPadding: Theme.spacingSmall
                font.pixelSize: screenModel.subtitleFontSize
                font.weight: Font.Medium
                color: Theme.white
            }
        }
    }

    // 3. Buffering.
    BusyIndicator {
        objectName: "bufferingIndicator"
        anchors.centerIn: parent
        visible: running
        running: page.player.isBuffering
        scale: 2
        palette.dark: Theme.white
    }

    // 4. The error panel; Return chooses "Retry" (see the model's keys).
    Rectangle {
        objectName: "errorPanel"
        visible: screenModel.hasError
        anchors.centerIn: parent
        width: errorColumn.implicitWidth + 2 * Theme.spacingXXLarge
        height: errorColumn.implicitHeight + 2 * Theme.spacingXXLarge
        radius: 14
        color: Theme.tint(Theme.black, 0.85)

        ColumnLayout {
            id: errorColumn
            anchors.centerIn: parent
            spacing: Theme.spacingRegular

            Icon {
                Layout.alignment: Qt.AlignHCenter
                symbol: "exclamationmark.triangle"
                size: Theme.fontDisplay
                color: Theme.orange
            }
            Text {
                objectName: "errorTitle"
                Layout.alignment: Qt.AlignHCenter
                text: Texts.tr("Playback failed")
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontTitle3
                color: Theme.white
            }
            Text {
                objectName: "errorText"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 420
                text: screenModel.errorText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontCallout
                color: Theme.secondaryText
            }
            Button {
                objectName: "retryButton"
                Layout.alignment: Qt.AlignHCenter
                text: Texts.tr("Retry")
                highlighted: true
                focusPolicy: Qt.TabFocus
                onClicked: screenModel.retry()
            }
        }
    }

    // 5. The controls.
    Item {
        objectName: "controlsOverlay"
        anchors.fill: parent
        visible: screenModel.showControls

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.tint(Theme.black, 0.7) }
                GradientStop { position: 1 / 3; color: Theme.clear }
                GradientStop { position: 2 / 3; color: Theme.clear }
                GradientStop { position: 1.0; color: Theme.tint(Theme.black, 0.8) }
            }
        }

        Text {
            objectName: "titleText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: Theme.pageMargin
            anchors.rightMargin: Theme.pageMargin
            anchors.topMargin: 40
            text: screenModel.displayTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: Theme.fontTitle3
            font.weight: Font.DemiBold
            color: Theme.white
        }

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.pageMargin
            anchors.rightMargin: Theme.pageMargin
            anchors.bottomMargin: 40
            spacing: Theme.spacingRegular

            // The bar and its times run left to right in every language,
            // like the video's own time.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXXSmall
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true

                Item {
                    id: progressBar
                    objectName: "progressBar"
                    Layout.fillWidth: true
                    implicitHeight: 14

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 6
                        radius: 3
                        color: Theme.veil(0.3)
                    }
                    Rectangle {
                        objectName: "playedPart"
                        anchors.verticalCenter: parent.verticalCenter
                        width: screenModel.progressFraction * progressBar.width
                        height: 6
                        radius: 3
                        color: Theme.accent
                    }
                    Rectangle {
                        objectName: "thumb"
                        anchors.verticalCenter: parent.verticalCenter
                        x: screenModel.progressFraction * progressBar.width - width / 2
                        width: 14
                        height: 14
                        radius: 7
                        color: Theme.white
                    }
                    MouseArea {
                        anchors.fill: parent
                        preventStealing: true
                        onPressed: mouse => screenModel.scrub(mouse.x, progressBar.width)
                        onPositionChanged: mouse => screenModel.scrub(mouse.x, progressBar.width)
                        onReleased: screenModel.endScrub()
                        onCanceled: screenModel.endScrub()
                    }
                }
                RowLayout {
                    Layout.fillWidth: true

                    Text {
                        objectName: "positionText"
                        text: screenModel.positionText
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontCaption
                        color: Theme.white
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Text {
                        objectName: "durationText"
                        text: screenModel.durationText
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontCaption
                        color: Theme.white
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXLarge

                ControlButton {
                    objectName: "skipBackButton"
                    symbol: "gobackward.10"
                    onClicked: screenModel.skipBackward()
                }
                ControlButton {
                    objectName: "playPauseButton"
                    symbol: screenModel.playPauseSymbol
                    onClicked: screenModel.togglePlayPause()
                }
                ControlButton {
                    objectName: "skipForwardButton"
                    symbol: "goforward.10"
                    onClicked: screenModel.skipForward()
                }
                Item {
                    Layout.fillWidth: true
                }
                ControlButton {
                    objectName: "speedButton"
                    symbol: "speedometer"
                    label: screenModel.speedText
                    onClicked: screenModel.showSpeedPanel = true
                }
                ControlButton {
                    objectName: "subtitleButton"
                    visible: screenModel.hasSubtitleButton
                    symbol: "captions.bubble"
                    onClicked: screenModel.showSubtitlePanel = true
                }
                ControlButton {
                    objectName: "definitionButton"
                    visible: screenModel.hasDefinitionButton
                    symbol: "slider.horizontal.3"
                    onClicked: screenModel.showDefinitionPanel = true
                }
                ControlButton {
                    objectName: "audioButton"
                    visible: screenModel.hasAudioButton
                    symbol: "waveform"
                    onClicked: screenModel.showAudioTrackPanel = true
                }
                ControlButton {
                    objectName: "episodesButton"
                    visible: screenModel.hasEpisodesButton
                    symbol: "list.bullet"
                    onClicked: screenModel.showEpisodePanel = true
                }
            }
        }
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
            title: Texts.tr("playback_speed")
            entries: screenModel.speedEntries
            selectedIndex: screenModel.speedSelectedIndex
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
            title: Texts.tr("select_subtitle")
            entries: screenModel.subtitleEntries
            selectedIndex: screenModel.subtitleSelectedIndex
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
            title: Texts.tr("resolution")
            entries: screenModel.definitionEntries
            selectedIndex: screenModel.definitionSelectedIndex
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
            title: Texts.tr("audio")
            entries: screenModel.audioEntries
            selectedIndex: screenModel.audioSelectedIndex
            onChosen: index => screenModel.chooseAudio(index)
            onDismissed: screenModel.showAudioTrackPanel = false
        }
        onLoaded: Qt.callLater(page.restoreFocus)
        onActiveChanged: if (!active) Qt.callLater(page.restoreFocus)
    }

    // 11. The recommendations: a sheet along the bottom, its row only for a
    // loaded list. Left and Right move through the cards, Return opens one.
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
                        model: screenModel.recommendationCards
                        keyNavigationEnabled: true
                        highlightFollowsCurrentItem: false
                        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

                        Keys.onReturnPressed: screenModel.chooseRecommendation(currentIndex)
                        Keys.onEnterPressed: screenModel.chooseRecommendation(currentIndex)
                        Keys.onLeftPressed: event => {
                            event.accepted = true
                            LayoutMirroring.enabled ? incrementCurrentIndex() : decrementCurrentIndex()
                        }
                        Keys.onRightPressed: event => {
                            event.accepted = true
                            LayoutMirroring.enabled ? decrementCurrentIndex() : incrementCurrentIndex()
                        }

                        delegate: Item {
                            required property var modelData
                            required property int index

                            width: card.width
                            height: cards.height

                            MoreLikeCard {
                                id: card
                                objectName: "moreLikeCard:" + parent.index
                                anchors.top: parent.top
                                anchors.topMargin: Theme.spacingMedium
                                title: parent.modelData.title
                                poster: parent.modelData.poster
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
