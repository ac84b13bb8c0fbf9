import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components

// Stands for a screen that is not built yet (player, native player, web
// browser): named for its destination, with the destination's title.
Page {
    id: page
    property string destination: ""
    property int pathIndex: -1
    // `title` (the page's own) is the destination's title.

    objectName: "screen:" + destination

    background: Rectangle {
        color: Theme.background
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 14

        Label {
            objectName: "placeholderTitle"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: page.width - 80
            text: page.title
            textFormat: Text.PlainText
            visible: text.length > 0
            elide: Text.ElideMiddle
            font.pixelSize: 28
            color: Theme.placeholderText
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Texts.tr("coming_soon")
            textFormat: Text.PlainText
            color: Theme.placeholderText
        }
        Button {
            objectName: "backButton"
            Layout.alignment: Qt.AlignHCenter
            visible: page.pathIndex >= 0
            text: Texts.tr("back")
            onClicked: App.router.pop()
        }
    }
}
