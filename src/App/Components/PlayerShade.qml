import QtQuick

// Both players' shading under their controls: dark at the top and bottom
// edges, clear over the middle third. The middle is left undrawn rather than
// blended clear: in software rendering every covered pixel is blended again
// with each video frame.
Item {
    anchors.fill: parent

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height / 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.tint(Theme.black, 0.7) }
            GradientStop { position: 1.0; color: Theme.clear }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height / 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.clear }
            GradientStop { position: 1.0; color: Theme.tint(Theme.black, 0.8) }
        }
    }
}
