import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Both players' progress bar and its times, over a PlaybackControls. It runs
// along the reading direction: from the right in right-to-left languages,
// with the elapsed time at its start. A drag shows the position under the
// pointer and seeks once, when it ends; a click is a drag of no length.
ColumnLayout {
    id: bar

    required property var controls
    property color fillColor: Theme.accent

    spacing: Theme.spacingXXSmall

    Slider {
        id: slider
        objectName: "progressBar"
        Layout.fillWidth: true
        implicitHeight: 14
        padding: 0
        from: 0
        to: 1
        value: bar.controls.progressFraction
        live: true
        focusPolicy: Qt.NoFocus
        onMoved: bar.controls.scrub(position, 1)
        onPressedChanged: {
            if (pressed)
                bar.controls.scrub(position, 1)
            else
                bar.controls.endScrub()
        }

        background: Item {
            implicitHeight: 14

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 6
                radius: 3
                color: Theme.veil(0.3)
            }
            Rectangle {
                objectName: "playedPart"
                anchors.verticalCenter: parent.verticalCenter
                // From the bar's start: the right end in right-to-left text.
                x: slider.mirrored ? parent.width - width : 0
                width: slider.position * parent.width
                height: 6
                radius: 3
                color: bar.fillColor
            }
        }
        handle: Rectangle {
            objectName: "thumb"
            x: slider.visualPosition * slider.availableWidth - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            radius: 7
            color: Theme.white
        }
    }
    RowLayout {
        Layout.fillWidth: true

        Text {
            objectName: "positionText"
            text: bar.controls.positionText
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontCaption
            color: Theme.white
        }
        Item {
            Layout.fillWidth: true
        }
        Text {
            objectName: "durationText"
            text: bar.controls.durationText
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontCaption
            color: Theme.white
        }
    }
}
