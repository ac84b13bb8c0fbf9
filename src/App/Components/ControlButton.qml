import QtQuick
import QtQuick.Controls

// The round icon button of both players' control bars. `iconName` names an
// icon of the icon set; `label` is an optional caption beside it. It grows
// and brightens while the pointer is over it. A click leaves the keyboard
// with the player screen, whose keys (space, arrows) must keep working.
AbstractButton {
    id: button

    property string iconName
    property string label
    // The tooltip's text: shown while the pointer rests on the button, and
    // gone from a press until the pointer leaves it, so that it never lies
    // over what the button opened (a menu or a panel).
    property string toolTip
    readonly property bool highlighted: hovered || activeFocus
    property bool pressedSinceEntered: false

    onHoveredChanged: {
        if (!hovered)
            pressedSinceEntered = false
    }
    onPressed: pressedSinceEntered = true
    ToolTip.visible: toolTip.length > 0 && hovered && !pressedSinceEntered
    ToolTip.text: toolTip

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    padding: Theme.spacingMedium
    implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding, implicitHeight)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    scale: highlighted ? 1.2 : 1.0

    Behavior on scale {
        NumberAnimation {
            duration: Theme.durationMedium
            easing.type: Theme.easing
        }
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Row {
        spacing: Theme.spacingXSmall

        Icon {
            objectName: "controlIcon"
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            size: Theme.fontTitle2
            color: Theme.white
        }
        Text {
            objectName: "controlLabel"
            anchors.verticalCenter: parent.verticalCenter
            visible: button.label.length > 0
            text: button.label
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontCaption
            color: Theme.white
        }
    }

    background: Rectangle {
        radius: height / 2
        color: Theme.veil(button.highlighted ? 0.3 : 0.1)

        Behavior on color {
            ColorAnimation {
                duration: Theme.durationMedium
                easing.type: Theme.easing
            }
        }
    }
}
