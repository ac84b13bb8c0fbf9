import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pelimora
import Pelimora.Components
import Pelimora.Platform
import Pelimora.Player

// The native player: a stream found in a web page, filling the window, with
// its buffering indicator, error panel, controls and subtitle text. Its rules
// live in NativePlayerScreenModel and its PlaybackControls; this file lays it
// out and forwards the user's actions.
Page {
    id: page
    objectName: "screen:nativePlayer"

    // Given by the stack (see ScreenPage); this screen brings its own back
    // button.
    property int pathIndex: -1

    readonly property alias screenModel: screenModel
    readonly property PlayerManager player: screenModel.playerManager
    readonly property PlaybackControls controls: screenModel.controls

    focus: true
    // Black without a player; while mpv draws straight into the window
    // beneath the scene, nothing opaque may cover the video.
    background: Rectangle {
        color: Theme.black
        visible: !video.directRendering
    }

    NativePlayerScreenModel {
        id: screenModel
        router: App.router
        pathIndex: page.pathIndex
    }
    Binding {
        target: page.controls
        property: "window"
        value: page.Window.window
    }

    // Playback starts, and keys come here, as the screen starts to come in:
    // the stream loads while the screen slides over the page.
    StackView.onActivating: {
        page.forceActiveFocus()
        screenModel.appear()
    }
    StackView.onDeactivated: screenModel.disappear()
    StackView.onRemoved: screenModel.disappear()

    Keys.onPressed: event => {
        event.accepted = screenModel.handleKey(event.key)
    }

    // 1. The video; black without an engine. A click toggles the controls,
    // a double click the full screen, movement brings the controls back.
    MpvVideoItem {
        id: video
        objectName: "video"
        anchors.fill: parent
        engine: page.player.player
        visible: engine !== null
    }
    MouseArea {
        objectName: "videoArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: screenModel.tapVideo()
        onDoubleClicked: page.controls.toggleFullScreen()
        onPositionChanged: page.controls.pointerMoved()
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

    // 3. The error panel.
    PlayerErrorPanel {
        objectName: "errorPanel"
        visible: screenModel.hasError
        z: 2
        title: Texts.tr("This source is unavailable")
        message: page.player.failureKey.length > 0 ? Texts.tr(page.player.failureKey) : ""
        hint: screenModel.errorHintKey.length > 0 ? Texts.tr(screenModel.errorHintKey) : ""
        detail: screenModel.errorText
        backText: Texts.tr("Back to Web")
        onBackClicked: screenModel.goBack()
        onRetryClicked: screenModel.retry()
    }

    // 4. The controls.
    Item {
        id: controlsLayer
        objectName: "controlsOverlay"
        anchors.fill: parent
        visible: page.controls.showControls
        z: 1

        PlayerShade {
            topHold: topBar.y + topBar.height + Theme.spacingSmall
        }

        PlayerTopBar {
            id: topBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            anchors.topMargin: 28
            title: screenModel.titleKey.length > 0 ? Texts.tr(screenModel.titleKey) : screenModel.shownTitle
            host: screenModel.titleHost
            caption: Texts.tr("Native Player")
            onBackClicked: screenModel.goBack()
        }

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            anchors.bottomMargin: 32
            spacing: Theme.spacingSnug

            PlayerSeekBar {
                Layout.fillWidth: true
                controls: page.controls
                fillColor: Theme.orange
            }

            TransportRow {
                Layout.fillWidth: true
                spacing: 22
                controls: page.controls

                ControlButton {
                    id: subtitleButton
                    objectName: "subtitleButton"
                    visible: screenModel.hasSubtitleMenu
                    iconName: screenModel.subtitleIcon
                    toolTip: Texts.tr("subtitle")
                    onClicked: subtitleMenu.open()

                    Menu {
                        id: subtitleMenu
                        objectName: "subtitleMenu"
                        y: -height

                        Instantiator {
                            model: screenModel.subtitleList
                            delegate: CheckedMenuItem {
                                required property var model
                                required property int index
                                objectName: "subtitleEntry:" + index
                                text: model.text
                                marked: model.selected
                                onTriggered: screenModel.chooseSubtitle(index - 1)
                            }
                            onObjectAdded: (index, object) => subtitleMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => subtitleMenu.removeItem(object)
                        }
                    }
                }
                ControlButton {
                    objectName: "speedButton"
                    iconName: "speed"
                    label: page.controls.speedText
                    onClicked: speedMenu.open()

                    Menu {
                        id: speedMenu
                        objectName: "speedMenu"
                        y: -height

                        Instantiator {
                            model: page.controls.speedEntries
                            delegate: CheckedMenuItem {
                                required property var modelData
                                required property int index
                                objectName: "speedEntry:" + index
                                text: modelData
                                marked: index === page.controls.speedEntry
                                onTriggered: screenModel.chooseSpeed(index)
                            }
                            onObjectAdded: (index, object) => speedMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => speedMenu.removeItem(object)
                        }
                    }
                }
            }
        }
    }

    // 5. The subtitle text, above the controls' shade so that it keeps its
    // brightness.
    SubtitleOverlay {
        z: 1
        text: screenModel.subtitleRenderer.currentText
        controlsShown: page.controls.showControls
    }
}
