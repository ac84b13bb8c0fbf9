import QtQuick
import QtQuick.Controls
import Pelimora

// The application's one window: the menu bar and the root view.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1200
    height: 810
    visible: true
    title: "Pelimora"
    color: "#101114"
    locale: Qt.locale(App.rootView.localeName)

    // Dark appearance, whatever the desktop's setting.
    palette.window: "#101114"
    palette.windowText: "#f2f2f5"
    palette.base: "#1b1c21"
    palette.alternateBase: "#23242a"
    palette.text: "#f2f2f5"
    palette.button: "#2a2b31"
    palette.buttonText: "#f2f2f5"
    palette.brightText: "#ffffff"
    palette.highlight: "#e5484d"
    palette.highlightedText: "#ffffff"
    palette.light: "#3a3b42"
    palette.midlight: "#303137"
    palette.mid: "#26272d"
    palette.dark: "#0b0b0e"
    palette.shadow: "#000000"
    palette.placeholderText: "#8b8d98"
    palette.toolTipBase: "#2a2b31"
    palette.toolTipText: "#f2f2f5"
    palette.link: "#7aa7ff"

    // Linux desktops have no application menu: the first menu stands for it.
    menuBar: MenuBar {
        objectName: "menuBar"
        Menu {
            objectName: "applicationMenu"
            title: "Pelimora"
            MenuItem {
                text: "About Pelimora"
                onTriggered: aboutDialog.open()
            }
            CheckForUpdatesView {}
            MenuSeparator {}
            MenuItem {
                text: "Quit Pelimora"
                onTriggered: Qt.quit()
            }
        }
        LanguageMenu {}
    }

    Shortcut {
        sequences: [StandardKey.Quit]
        onActivated: Qt.quit()
    }

    ContentView {
        anchors.fill: parent
        chromeHeight: window.menuBar ? window.menuBar.height : 0
    }

    UpdateAlert {}

    Dialog {
        id: aboutDialog
        objectName: "aboutDialog"
        anchors.centerIn: Overlay.overlay
        modal: true
        title: "Pelimora"
        standardButtons: Dialog.Ok
        Label {
            text: App.versionText
            textFormat: Text.PlainText
        }
    }
}
