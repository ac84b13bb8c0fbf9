import QtQuick

// Both players' shading under their controls: dark at the top and bottom
// edges, clear over the middle third. The middle is left undrawn rather than
// blended clear: in software rendering every covered pixel is blended again
// with each video frame.
Item {
    id: shade

    // The height from the top that stays at the band's full darkness: the
    // top bar's lower edge, so that its texts and button read over a bright
    // picture as over a black border.
    property real topHold: 0

    anchors.fill: parent

    Rectangle {
        id: topBand
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.max(parent.height / 3, shade.topHold * 2)
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.tint(Theme.black, 0.7) }
            GradientStop {
                position: topBand.height > 0 ? Math.min(1, shade.topHold / topBand.height) : 0
                color: Theme.tint(Theme.black, 0.7)
            }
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
