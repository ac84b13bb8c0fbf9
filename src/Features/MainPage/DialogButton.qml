import QtQuick
import QtQuick.Controls

// A button of the home page's sheets: standard, or prominent (filled with the
// accent colour) for the sheet's main action.
Button {
    id: control
    property bool prominent: false

    focusPolicy: Qt.StrongFocus
    leftPadding: 16
    rightPadding: 16
    topPadding: 7
    bottomPadding: 7

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: control.prominent ? Font.DemiBold : Font.Normal
        color: control.prominent ? "white" : "#f2f2f5"
        opacity: control.enabled ? 1 : 0.45
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 72
        implicitHeight: 32
        radius: 7
        color: !control.prominent ? (control.down ? "#4a4b52" : "#3a3b42")
             : !control.enabled ? "#2f3a4a"
             : control.down ? "#0068d6" : "#0a84ff"
        border.width: control.visualFocus ? 2 : 0
        border.color: "#7aa7ff"
    }
}
