import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import Pelimora
import Pelimora.Components
import Pelimora.Platform
import Pelimora.Web

// The built-in browser: toolbar, loading bar, the page, the load-error
// overlay and the toast. Its rules live in WebBrowserScreenModel and the
// page's state in its WebBrowserViewModel; this file lays them out and
// forwards the user's actions. Importing Pelimora.Web loads the web engine,
// so it starts with the first browser screen.
Page {
    id: page
    objectName: "screen:webBrowser"

    // Given by the stack (see ScreenPage); the toolbar brings its own back
    // button.
    property int pathIndex: -1

    readonly property alias screenModel: screenModel
    readonly property WebBrowserViewModel state: screenModel.viewModel
    // An element of the page in full screen: the page takes the whole window;
    // the model puts the window in full screen and back.
    readonly property bool pageFullScreen: screenModel.pageFullScreen

    // Under another screen (the native player, the search screen) the screen
    // stays shown, only out of sight and out of reach, and the bridge takes
    // its web view out of the window to freeze the page: with this engine,
    // the web process of a view hidden in its window cannot end (killed for
    // memory, crashed) without taking the whole program with it.
    readonly property bool covered: StackView.status === StackView.Inactive && StackView.view !== null
        && StackView.index >= 0 && StackView.index < StackView.view.depth - 1
        && StackView.view.get(StackView.index, StackView.DontLoad) === page
    enabled: !covered
    onCoveredChanged: keepShownWhileCovered()
    onVisibleChanged: keepShownWhileCovered()
    function keepShownWhileCovered() {
        // The stack hides a screen once another one has come over it.
        if (covered && !visible)
            visible = true
    }

    title: screenModel.navigationTitle
    // The window's title while this screen is on top (see ContentView).
    readonly property string windowTitle: screenModel.navigationTitle
    focus: true
    // Nothing of a covered page is drawn, its background neither: the stack
    // moved it off by the window's width as the other screen came in, and a
    // window grown since brings its edge back into view.
    background: Rectangle {
        color: Theme.background
        visible: !page.covered
    }

    WebBrowserScreenModel {
        id: screenModel
        router: App.router
        pathIndex: page.pathIndex
        window: page.Window.window
        pageFullScreen: webView.isFullScreen
    }

    // A stream on the page: the native player is made ready in the
    // background, so that a hand-off does not wait for its module or its
    // engine; again on coming back from a player, which took the engine.
    Connections {
        target: page.state
        function onHasNativePlayableVideoChanged() {
            if (page.state.hasNativePlayableVideo)
                App.preparePlayer()
        }
    }
    StackView.onRemoved: App.releasePreparedPlayer()
    Component.onDestruction: App.releasePreparedPlayer()

    // Before the page sees it: Escape leaves the page's full screen.
    Shortcut {
        sequence: "Escape"
        enabled: screenModel.pageFullScreen
        onActivated: screenModel.handleKey(Qt.Key_Escape, Qt.NoModifier)
    }

    WebViewBridge {
        id: bridge
        coordinator: screenModel.coordinator
    }

    Component.onCompleted: {
        bridge.view = webView
        screenModel.attachWebView(bridge)
    }
    StackView.onActivated: {
        page.forceActiveFocus()
        if (page.state.hasNativePlayableVideo)
            App.preparePlayer()
    }

    // The desktop's back and forward controls (the mouse's side buttons,
    // Alt+Left and Alt+Right) act like the toolbar's items: a page of
    // history first. True: the step was taken here.
    function historyStep(forward) {
        if (forward)
            screenModel.goForward()
        else
            screenModel.goBack()
        return true
    }

    // Keys that nothing else took.
    Keys.onPressed: event => {
        event.accepted = screenModel.handleKey(event.key, event.modifiers)
    }

    // A button of the toolbar: an icon in a 30 x 26 frame, highlighted under
    // the pointer, with its tooltip.
    component ToolbarIconButton: AbstractButton {
        id: button
        property string symbol
        property string help
        property color tint: Theme.text
        property bool mirrorIcon: false

        implicitWidth: 30
        implicitHeight: 26
        focusPolicy: Qt.TabFocus
        hoverEnabled: true
        Accessible.name: help
        ToolTip.visible: hovered && help.length > 0
        ToolTip.delay: Theme.durationSlow * 3
        ToolTip.text: help
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        contentItem: Icon {
            symbol: button.symbol
            mirror: button.mirrorIcon
            size: Theme.fontTitle3
            color: button.tint
            opacity: button.enabled ? 1 : 0.35
        }
        background: Rectangle {
            radius: Theme.radiusSmall
            color: button.hovered && button.enabled ? Theme.veil(0.1) : Theme.clear
            border.width: button.visualFocus ? Theme.focusRingWidth : 0
            border.color: Theme.focusRing
        }
    }

    ColumnLayout {
        objectName: "browserContent"
        anchors.fill: parent
        spacing: 0
        // Not drawn while covered.
        opacity: page.covered ? 0 : 1

        // 1. The navigation bar.
        RowLayout {
            objectName: "navigationBar"
            visible: !page.pageFullScreen
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingRegular
            Layout.rightMargin: Theme.spacingRegular
            Layout.topMargin: Theme.spacingSmall
            Layout.bottomMargin: Theme.spacingSmall
            spacing: Theme.spacingMedium

            ToolbarIconButton {
                objectName: "backItem"
                symbol: "chevron.left"
                mirrorIcon: true
                help: Texts.tr("Back (Ctrl+[)")
                onClicked: screenModel.goBack()
            }
            ToolbarIconButton {
                objectName: "forwardItem"
                symbol: "chevron.right"
                mirrorIcon: true
                help: Texts.tr("Forward (Ctrl+])")
                enabled: page.state.canGoForward
                onClicked: screenModel.goForward()
            }
            ToolbarIconButton {
                objectName: "reloadItem"
                symbol: "arrow.clockwise"
                help: Texts.tr("Reload (Ctrl+R)")
                onClicked: screenModel.reload()
            }
            ToolbarIconButton {
                objectName: "homeItem"
                symbol: "house"
                help: Texts.tr("Home")
                onClicked: screenModel.goHome()
            }
            AbstractButton {
                id: capsule
                objectName: "addressCapsule"
                Layout.fillWidth: true
                focusPolicy: Qt.TabFocus
                hoverEnabled: true
                leftPadding: Theme.spacingMedium
                rightPadding: Theme.spacingMedium
                topPadding: 7
                bottomPadding: 7
                Accessible.name: Texts.tr("Search or enter address")
                ToolTip.visible: hovered
                ToolTip.delay: Theme.durationSlow * 3
                ToolTip.text: Texts.tr("Search or enter address")
                onClicked: screenModel.openSearch()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                contentItem: RowLayout {
                    spacing: Theme.spacingSmall
                    Icon {
                        objectName: "addressIcon"
                        symbol: screenModel.addressSymbol
                        size: Theme.fontCaption + 2
                        color: Theme.secondaryText
                    }
                    Text {
                        objectName: "addressText"
                        Layout.fillWidth: true
                        text: screenModel.displayURL
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: Theme.fontSubheadline
                        color: Theme.secondaryText
                    }
                }
                background: Rectangle {
                    radius: Theme.radiusMedium
                    color: Theme.veil(capsule.hovered ? 0.1 : 0.06)
                    border.width: capsule.visualFocus ? Theme.focusRingWidth : 0
                    border.color: Theme.focusRing
                }
            }
            ToolbarIconButton {
                objectName: "searchItem"
                symbol: "magnifyingglass"
                help: Texts.tr("Search")
                onClicked: screenModel.openSearch()
            }
            ToolbarIconButton {
                objectName: "playItem"
                visible: page.state.hasNativePlayableVideo
                symbol: "play.rectangle.fill"
                tint: Theme.orange
                help: Texts.tr("Play in Pelimora Player")
                onClicked: screenModel.playNatively()
            }
            ToolbarIconButton {
                objectName: "adBlockItem"
                symbol: screenModel.adBlockSymbol
                help: Texts.tr(screenModel.adBlockKey)
                onClicked: screenModel.toggleAdBlock()
            }
        }

        // 2. The loading bar, always 2 high so the page does not move.
        Item {
            visible: !page.pageFullScreen
            Layout.fillWidth: true
            Layout.preferredHeight: 2
            ProgressBar {
                objectName: "loadingBar"
                anchors.fill: parent
                visible: page.state.isLoading
                from: 0
                to: 1
                value: screenModel.progressValue
                background: Item {}
                contentItem: Item {
                    Rectangle {
                        width: parent.width * screenModel.progressValue
                        height: parent.height
                        x: page.mirrored ? parent.width - width : 0
                        color: Theme.accent
                    }
                }
            }
        }

        // 3. The page with the error overlay and the toast above it.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            // The engine hands the keys the page did not use (no handler of
            // the page prevented their default) to the view's parent only:
            // from there they go on to the screen and the root view, as any
            // key does, Escape included.
            Item {
                anchors.fill: parent
                Keys.onPressed: event => {
                    event.accepted = bridge.passOnUnusedKey(event.key, event.modifiers, event.text, event.isAutoRepeat)
                }

                BrowserWebView {
                    id: webView
                    objectName: "webView"
                    anchors.fill: parent
                    bridge: bridge
                }
            }

            Rectangle {
                objectName: "loadErrorOverlay"
                anchors.fill: parent
                visible: page.state.hasLoadFailure
                color: Theme.background

                // The page hidden below is not the user's to touch.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    hoverEnabled: true
                    onWheel: wheel => wheel.accepted = true
                }

                ColumnLayout {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 80, 520)
                    spacing: Theme.spacingRegular

                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        symbol: "wifi.exclamationmark"
                        size: Theme.iconState
                        color: Theme.secondaryText
                    }
                    Text {
                        objectName: "loadErrorTitle"
                        Layout.fillWidth: true
                        text: Texts.tr("Page failed to load")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.fontTitle3
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                    Text {
                        objectName: "loadErrorText"
                        Layout.fillWidth: true
                        text: page.state.hasLoadFailure ? Texts.tr(page.state.loadFailedMessage) : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.fontSubheadline
                        color: Theme.secondaryText
                    }
                    Button {
                        id: retryButton
                        objectName: "retryButton"
                        Layout.alignment: Qt.AlignHCenter
                        text: Texts.tr("Retry")
                        highlighted: true
                        onClicked: screenModel.reload()
                    }
                }
            }

            // The toast's soft shadow: its shape a little below it, blurred,
            // in the shadow colour; it comes and goes with the toast.
            Rectangle {
                id: toastShape
                x: toast.x + Theme.toastShadowOffset.x
                y: toast.y + Theme.toastShadowOffset.y
                width: toast.width
                height: toast.height
                radius: toast.radius
                color: Theme.shadow
                visible: false
            }
            GaussianBlur {
                objectName: "toastShadow"
                anchors.fill: toastShape
                source: toastShape
                radius: Theme.toastShadowRadius
                samples: 2 * Theme.toastShadowRadius + 1
                transparentBorder: true
                opacity: Theme.toastShadowOpacity * toast.opacity
                visible: toast.visible
            }

            Rectangle {
                id: toast
                objectName: "toast"
                readonly property bool shown: screenModel.toastKey.length > 0
                property string shownKey
                anchors.horizontalCenter: parent.horizontalCenter
                y: shown ? Theme.spacingRegular : -height
                opacity: shown ? 1 : 0
                visible: opacity > 0
                width: toastText.implicitWidth + 2 * Theme.spacingRoomy
                height: toastText.implicitHeight + 2 * Theme.spacingCompact
                radius: height / 2
                color: Theme.tint(Theme.black, 0.82)
                onShownChanged: {
                    if (shown)
                        shownKey = screenModel.toastKey
                }
                Connections {
                    target: screenModel
                    function onToastKeyChanged() {
                        if (screenModel.toastKey.length > 0)
                            toast.shownKey = screenModel.toastKey
                    }
                }

                Behavior on y {
                    NumberAnimation {
                        duration: Theme.durationSlow
                        easing.type: toast.shown ? Easing.OutQuad : Easing.InQuad
                    }
                }
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.durationSlow
                        easing.type: toast.shown ? Easing.OutQuad : Easing.InQuad
                    }
                }

                Text {
                    id: toastText
                    objectName: "toastText"
                    anchors.centerIn: parent
                    text: toast.shownKey.length > 0 ? Texts.tr(toast.shownKey) : ""
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontSubheadline
                    font.weight: Font.Medium
                    color: Theme.white
                }
            }
        }
    }
}
