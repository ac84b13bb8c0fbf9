import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pelimora
import Pelimora.Components
import Pelimora.Platform
import Pelimora.Player

// The native player: a stream found in a web page, filling the window, with
// its subtitle text, buffering indicator, error panel and controls. Its rules
// live in NativePlayerScreenModel; this file lays it out, forwards the user's
// actions and applies full-screen requests to the window.
Page {
    id: page
    objectName: "screen:nativePlayer"

    // Given by the stack (see ScreenPage); this screen brings its own back
    // button.
    property int pathIndex: -1

    readonly property alias screenModel: screenModel
    readonly property PlayerManager player: screenModel.playerManager
    readonly property Window hostWindow: page.Window.window
    // What the window showed before this screen took it to full screen.
    property int visibilityBeforeFullScreen: Window.Windowed

    focus: true
    background: Rectangle {
        color: Theme.black
    }

    NativePlayerScreenModel {
        id: screenModel
        router: App.router
        pathIndex: page.pathIndex
        windowFullScreen: page.hostWindow !== null && page.hostWindow.visibility === Window.FullScreen
        onFullScreenRequested: fullScreen => page.applyFullScreen(fullScreen)
    }

    function applyFullScreen(fullScreen) {
        if (!hostWindow)
            return
        if (fullScreen) {
            visibilityBeforeFullScreen = hostWindow.visibility
            hostWindow.visibility = Window.FullScreen
        } else {
            hostWindow.visibility = visibilityBeforeFullScreen === Window.FullScreen
                    ? Window.Windowed : visibilityBeforeFullScreen
        }
    }

    StackView.onActivated: {
        page.forceActiveFocus()
        screenModel.appear()
    }
    StackView.onDeactivated: screenModel.disappear()
    StackView.onRemoved: screenModel.disappear()

    Keys.onPressed: event => {
        event.accepted = screenModel.handleKey(event.key)
    }

    // 1. The video; black without an engine. A click toggles the controls,
    // movement brings them back.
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
        onPositionChanged: screenModel.pointerMoved()
    }

    // 2. The subtitle text, kept above the control bar.
    Item {
        id: subtitleLayer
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
                font.pixelSize: Theme.fontTitle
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

    // 4. The error panel.
    Rectangle {
        id: errorPanel
        objectName: "errorPanel"
        visible: screenModel.hasError
        anchors.centerIn: parent
        width: errorColumn.implicitWidth + 2 * Theme.spacingXXLarge
        height: errorColumn.implicitHeight + 2 * Theme.spacingXXLarge
        radius: 14
        color: Theme.tint(Theme.black, 0.85)
        z: 2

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
                Layout.alignment: Qt.AlignHCenter
                text: Texts.tr("This source is unavailable")
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontTitle3
                color: Theme.white
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 380
                text: Texts.tr("The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontCallout
                color: Theme.secondaryText
            }
            Text {
                objectName: "errorText"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 380
                text: screenModel.errorText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Theme.fontCaption2
                color: Theme.secondaryText
                opacity: 0.6
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacingRegular

                Button {
                    objectName: "backToWebButton"
                    text: Texts.tr("Back to Web")
                    onClicked: screenModel.goBack()
                }
                Button {
                    objectName: "retryButton"
                    text: Texts.tr("Retry")
                    highlighted: true
                    onClicked: screenModel.retry()
                }
            }
        }
    }

    // 5. The controls.
    Item {
        id: controls
        objectName: "controlsOverlay"
        anchors.fill: parent
        visible: screenModel.showControls
        z: 1

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.tint(Theme.black, 0.7) }
                GradientStop { position: 1 / 3; color: Theme.clear }
                GradientStop { position: 2 / 3; color: Theme.clear }
                GradientStop { position: 1.0; color: Theme.tint(Theme.black, 0.8) }
            }
        }

        // Top bar: back and the title.
        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            anchors.topMargin: 28
            spacing: Theme.spacingRegular

            AbstractButton {
                id: backButton
                objectName: "backButton"
                padding: Theme.spacingCompact
                focusPolicy: Qt.TabFocus
                onClicked: screenModel.goBack()
                contentItem: Icon {
                    symbol: "chevron.left"
                    mirror: true
                    size: Theme.fontTitle2
                    color: Theme.white
                }
                background: Rectangle {
                    radius: height / 2
                    color: Theme.veil(0.15)
                    border.width: backButton.visualFocus ? Theme.focusRingWidth : 0
                    border.color: Theme.focusRing
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingHair

                Text {
                    objectName: "titleText"
                    Layout.fillWidth: true
                    text: screenModel.titleKey.length > 0 ? Texts.tr(screenModel.titleKey) : screenModel.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Theme.fontTitle3
                    font.weight: Font.DemiBold
                    color: Theme.white
                }
                Text {
                    text: Texts.tr("Native Player")
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontCaption
                    color: Theme.secondaryText
                }
            }
        }

        // Bottom: progress and buttons.
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            anchors.bottomMargin: 32
            spacing: Theme.spacingSnug

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXXSmall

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
                        color: Theme.orange
                    }
                    Rectangle {
                        objectName: "thumb"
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
                spacing: 22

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
                    id: subtitleButton
                    objectName: "subtitleButton"
                    visible: screenModel.hasSubtitleMenu
                    symbol: screenModel.subtitleSymbol
                    ToolTip.visible: hovered
                    ToolTip.text: Texts.tr("subtitle")
                    onClicked: subtitleMenu.open()

                    Menu {
                        id: subtitleMenu
                        objectName: "subtitleMenu"
                        y: -height

                        Instantiator {
                            model: screenModel.subtitleEntries
                            delegate: CheckedMenuItem {
                                required property var modelData
                                required property int index
                                objectName: "subtitleEntry:" + index
                                text: modelData.key.length > 0 ? Texts.tr(modelData.key) : modelData.text
                                marked: index === screenModel.checkedSubtitleEntry
                                onTriggered: screenModel.chooseSubtitle(index - 1)
                            }
                            onObjectAdded: (index, object) => subtitleMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => subtitleMenu.removeItem(object)
                        }
                    }
                }
                ControlButton {
                    objectName: "speedButton"
                    symbol: "speedometer"
                    label: screenModel.speedText + "x"
                    onClicked: speedMenu.open()

                    Menu {
                        id: speedMenu
                        objectName: "speedMenu"
                        y: -height

                        Instantiator {
                            model: screenModel.speedEntries
                            delegate: CheckedMenuItem {
                                required property var modelData
                                required property int index
                                objectName: "speedEntry:" + index
                                text: modelData
                                marked: index === screenModel.checkedSpeedEntry
                                onTriggered: screenModel.chooseSpeed(index)
                            }
                            onObjectAdded: (index, object) => speedMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => speedMenu.removeItem(object)
                        }
                    }
                }
                ControlButton {
                    objectName: "fullScreenButton"
                    symbol: screenModel.fullScreenSymbol
                    onClicked: screenModel.toggleFullScreen()
                }
            }
        }
    }
}
