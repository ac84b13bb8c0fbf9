import QtQuick

// The subtitle text of both players, at the bottom centre, kept clear of the
// shown controls. It lies above the controls' gradient so that the text keeps
// its full brightness, and takes no pointer input.
Item {
    id: overlay

    property string text
    property bool controlsShown: false
    property int fontSize: Theme.fontTitle

    anchors.fill: parent
    anchors.bottomMargin: controlsShown ? 140 : 48

    Behavior on anchors.bottomMargin {
        NumberAnimation {
            duration: Theme.durationMedium
            easing.type: Theme.easing
        }
    }

    Rectangle {
        objectName: "subtitleBox"
        visible: subtitleText.text.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: subtitleText.width
        height: subtitleText.height
        radius: Theme.radiusSmall
        color: Theme.tint(Theme.black, 0.55)

        Text {
            id: subtitleText
            objectName: "subtitleText"
            width: Math.min(implicitWidth, overlay.width - 2 * Theme.pageMargin)
            text: overlay.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            leftPadding: Theme.spacingRegular
            rightPadding: Theme.spacingRegular
            topPadding: Theme.spacingSmall
            bottomPadding: Theme.spacingSmall
            font.pixelSize: overlay.fontSize
            font.weight: Font.Medium
            color: Theme.white
        }
    }
}
