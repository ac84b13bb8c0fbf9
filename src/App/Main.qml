import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pelimora
import Pelimora.Components

// The application's one window: the menu bar and the root view.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1200
    height: 810
    visible: true
    // The shown screen's title (a web page's), else the application's.
    title: contentView.windowTitle.length > 0 ? contentView.windowTitle : "Pelimora"
    color: Theme.background
    locale: Qt.locale(App.rootView.localeName)
    // The whole window follows the interface language's direction: the menu
    // bar, its menus and every sheet over the content as well.
    LayoutMirroring.enabled: App.rootView.rightToLeft
    LayoutMirroring.childrenInherit: true

    // Dark appearance, whatever the desktop's setting. The controls draw
    // their focus frames and text selection in the highlight colour.
    palette.window: Theme.background
    palette.windowText: Theme.text
    palette.base: Theme.field
    palette.alternateBase: Theme.fieldAlternate
    palette.text: Theme.text
    palette.button: Theme.control
    palette.buttonText: Theme.text
    palette.brightText: Theme.white
    palette.highlight: Theme.focusRing
    palette.highlightedText: Theme.background
    palette.light: Theme.controlRaised
    palette.midlight: Theme.controlMidlight
    palette.mid: Theme.controlDim
    palette.dark: Theme.shade
    palette.shadow: Theme.shadow
    palette.placeholderText: Theme.placeholderText
    palette.toolTipBase: Theme.control
    palette.toolTipText: Theme.text
    palette.link: Theme.accent

    // The window's full screen, its menu bar and Escape follow the root view.
    Binding {
        target: App.rootView
        property: "window"
        value: window
    }

    Shortcut {
        sequences: [StandardKey.Quit]
        onActivated: Qt.quit()
    }
    // Full screen on every screen, in and out.
    Shortcut {
        id: fullScreenShortcut
        sequence: "F11"
        onActivated: App.rootView.toggleFullScreen()
    }

    ContentView {
        id: contentView
        anchors.fill: parent
        // Outside full screen the menu bar has its own room above the content.
        anchors.topMargin: App.rootView.menuBarOverContent ? 0 : menuBar.height
        // The window rules count the bar in full screen too, where they resize
        // nothing: the desktop reports the window's state apart from its full
        // screen, and a size taken between the two is not corrected for a bar
        // that went.
        chromeHeight: menuBar.height
    }

    // Linux desktops have no application menu: the first menu stands for it.
    // In full screen the window shows its content alone; the pointer at the
    // top edge brings the menu bar in over the content, as the desktop's own
    // full screen does. (Not the window's own menu bar, which would push the
    // content down.)
    MenuBar {
        id: menuBar
        objectName: "menuBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 3
        visible: App.rootView.menuBarShown
        // The bar's own hover: a hover handler inside it never sees any.
        hoverEnabled: true
        // Under the pointer or with a menu open, a menu bar brought in over
        // the full screen stays; otherwise it goes again.
        readonly property bool held: hovered || applicationMenu.visible || viewMenu.visible || languageMenu.visible
        onHeldChanged: if (!held) App.rootView.revealMenuBar(false)
        Menu {
            id: applicationMenu
            objectName: "applicationMenu"
            title: "Pelimora"
            // Under its title, from the title's start side.
            x: parent && parent.mirrored ? parent.width - width : 0
            // As wide as its longest entry in the language in force, so that
            // no translation is cut.
            width: Math.max(implicitWidth, leftPadding + rightPadding
                            + Math.max(aboutItem.implicitWidth, updatesItem.implicitWidth, quitItem.implicitWidth))
            MenuItem {
                id: aboutItem
                text: Texts.tr("about_app")
                onTriggered: aboutDialog.open()
            }
            CheckForUpdatesView {
                id: updatesItem
            }
            MenuSeparator {}
            MenuItem {
                id: quitItem
                text: Texts.tr("quit_app")
                onTriggered: Qt.quit()
            }
        }
        Menu {
            id: viewMenu
            objectName: "viewMenu"
            title: Texts.tr("view_menu")
            x: parent && parent.mirrored ? parent.width - width : 0
            width: Math.max(implicitWidth, leftPadding + rightPadding + fullScreenItem.implicitWidth)
            MenuItem {
                id: fullScreenItem
                objectName: "fullScreenItem"
                text: Texts.tr(App.rootView.fullScreenCommandKey)
                onTriggered: App.rootView.toggleFullScreen()
                // The command's text, and its key at the end side.
                contentItem: Row {
                    spacing: 3 * fullScreenItem.spacing
                    Text {
                        text: fullScreenItem.text
                        textFormat: Text.PlainText
                        font: fullScreenItem.font
                        color: fullScreenItem.palette.windowText
                    }
                    Text {
                        objectName: "fullScreenShortcut"
                        text: fullScreenShortcut.nativeText
                        textFormat: Text.PlainText
                        font: fullScreenItem.font
                        color: fullScreenItem.palette.placeholderText
                    }
                }
            }
        }
        LanguageMenu {
            id: languageMenu
        }
    }

    // In full screen, the window's top edge brings the menu bar in.
    Item {
        objectName: "menuBarReveal"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 2
        z: 2
        visible: !App.rootView.menuBarShown
        HoverHandler {
            onHoveredChanged: if (hovered) App.rootView.revealMenuBar(true)
        }
    }

    UpdateAlert {}

    Dialog {
        id: aboutDialog
        objectName: "aboutDialog"
        anchors.centerIn: Overlay.overlay
        // A width of its own: the button box's width would otherwise follow
        // the dialog's implicit width, which follows the button box.
        width: Math.min(Overlay.overlay ? Overlay.overlay.width - 2 * Theme.sheetMargin : 520,
                        Math.max(320, versionLabel.implicitWidth + leftPadding + rightPadding))
        modal: true
        title: "Pelimora"
        standardButtons: Dialog.Ok
        // Qt names its standard buttons once; a new language names them again.
        Connections {
            target: App
            function onLanguageChanged() {
                aboutDialog.standardButtons = Dialog.NoButton
                aboutDialog.standardButtons = Dialog.Ok
            }
        }
        Label {
            id: versionLabel
            width: aboutDialog.availableWidth
            text: App.versionText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
}
