import QtQuick
import QtQuick.Controls

// A plain web-page hit: globe, title, domain, description.
AbstractButton {
    id: row

    property string title
    property string domain
    property string desc
    readonly property bool isFocused: activeFocus
    readonly property color secondaryText: Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 16
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    scale: activeFocus ? 1.02 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
    }

    contentItem: Item {
        implicitHeight: Math.max(texts.implicitHeight, 24)

        Item {
            id: icon
            width: 40
            height: 24
            SearchSymbol {
                anchors.centerIn: parent
                name: "globe"
                size: 24
                color: "#0a84ff"
            }
        }

        Column {
            id: texts
            anchors.left: icon.right
            anchors.leftMargin: 16
            anchors.right: arrow.left
            anchors.rightMargin: 16
            spacing: 6

            Text {
                objectName: "webTitle"
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 16
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                visible: row.domain.length > 0
                text: row.domain
                textFormat: Text.PlainText
                color: Qt.rgba(0.04, 0.52, 1.0, 0.8)
                font.pixelSize: 11
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                visible: row.desc.length > 0
                text: row.desc
                textFormat: Text.PlainText
                color: row.secondaryText
                font.pixelSize: 13
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }

        SearchSymbol {
            id: arrow
            anchors.right: parent.right
            name: "arrow.up.right.square"
            size: 18
            color: row.secondaryText
        }
    }
    background: Rectangle {
        radius: 10
        color: Qt.rgba(1, 1, 1, row.activeFocus || row.hovered ? 0.12 : 0.04)
    }
}
