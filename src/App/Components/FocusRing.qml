import QtQuick

// The keyboard focus ring: drawn just outside the control it belongs to,
// so that nothing of the control hides it. Put it inside the control and
// bind `shown` to the control's keyboard focus.
Rectangle {
    property bool shown: false

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -Theme.focusRingGap
    visible: shown
    color: Theme.clear
    radius: Theme.radiusMedium + Theme.focusRingGap
    border.width: Theme.focusRingWidth
    border.color: Theme.focusRing
    z: 10
}
