import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components

// Stands for a screen that is not built yet: named for its destination.
Page {
    id: page
    property string destination: "home"
    property var params: ({})
    property int pathIndex: -1

    objectName: "screen:" + destination

    readonly property var names: ({
        home: "Home",
        search: "Search",
        searchResult: "Search Results",
        player: "Player",
        webBrowser: "Web Browser",
        nativePlayer: "Native Player"
    })

    function summary() {
        const parts = []
        for (const key of ["keyword", "videoTitle", "title", "url", "webUrl"]) {
            if (params && params[key])
                parts.push(params[key])
        }
        return parts.join(" · ")
    }

    background: Rectangle {
        color: Theme.background
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 14

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: page.destination === "home" ? "Pelimora" : ""
            textFormat: Text.PlainText
            visible: text.length > 0
            font.pixelSize: 44
            font.bold: true
            color: Theme.brand
        }
        Label {
            objectName: "placeholderTitle"
            Layout.alignment: Qt.AlignHCenter
            text: page.names[page.destination] || page.destination
            textFormat: Text.PlainText
            font.pixelSize: 28
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: page.width - 80
            text: page.summary()
            textFormat: Text.PlainText
            visible: text.length > 0
            elide: Text.ElideMiddle
            color: Theme.placeholderText
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "This screen is coming soon."
            textFormat: Text.PlainText
            color: Theme.placeholderText
        }
        Button {
            objectName: "backButton"
            Layout.alignment: Qt.AlignHCenter
            visible: page.pathIndex >= 0
            text: "Back"
            onClicked: App.router.pop()
        }
    }
}
