import QtQuick
import QtQuick.Controls
import Pelimora.Components

// A button of the sheets and alerts: standard, or prominent (filled with the
// accent colour) for the main action, the one Return presses.
Button {
    id: control
    property bool prominent: false
    // A long caption takes more lines rather than losing its end.
    property bool wraps: false

    focusPolicy: Qt.StrongFocus
    leftPadding: Theme.spacingRegular
    rightPadding: Theme.spacingRegular
    topPadding: Theme.spacingSmall
    bottomPadding: Theme.spacingSmall

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontCallout
        font.weight: control.prominent ? Font.DemiBold : Font.Normal
        color: control.prominent ? Theme.white : Theme.text
        opacity: control.enabled ? 1 : 0.45
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: control.wraps ? Text.Wrap : Text.NoWrap
        elide: control.wraps ? Text.ElideNone : Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 72
        implicitHeight: 32
        radius: Theme.radiusMedium
        color: !control.prominent ? (control.down ? Theme.controlPressed : Theme.controlRaised)
             : !control.enabled ? Theme.accentDisabled
             : control.down ? Theme.accentPressed : Theme.accent
        border.width: control.visualFocus ? Theme.focusRingWidth : 0
        border.color: Theme.focusRing
    }
}
