import QtQuick
import QtQuick.Layouts

// Both players' row of buttons over a PlaybackControls: skip back, play or
// pause, skip forward, then a space and what the screen adds (its default
// children), and the full-screen button last.
RowLayout {
    id: row

    required property var controls
    default property alias trailing: extras.data

    ControlButton {
        objectName: "skipBackButton"
        iconName: "replay_10"
        onClicked: row.controls.skipBackward()
    }
    ControlButton {
        objectName: "playPauseButton"
        iconName: row.controls.playPauseIcon
        onClicked: row.controls.togglePlayPause()
    }
    ControlButton {
        objectName: "skipForwardButton"
        iconName: "forward_10"
        onClicked: row.controls.skipForward()
    }
    Item {
        Layout.fillWidth: true
    }
    RowLayout {
        id: extras
        spacing: row.spacing
    }
    ControlButton {
        objectName: "fullScreenButton"
        iconName: row.controls.fullScreenIcon
        onClicked: row.controls.toggleFullScreen()
    }
}
