import QtQuick
import QtQuick.Controls
import Pelimora.Components

// One chip of the safe-search filter bar.
AbstractButton {
    id: chip

    property string title
    property bool isSelected: false
    readonly property bool isFocused: activeFocus

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: Theme.spacingSnug
    rightPadding: Theme.spacingSnug
    topPadding: Theme.spacingSmall
    bottomPadding: Theme.spacingSmall
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    scale: activeFocus ? 1.05 : 1.0
    Behavior on scale {
        NumberAnimation { duration: Theme.durationFast; easing.type: Theme.easing }
    }

    // As wide with its check mark as without: the chips stay in place when
    // the selection changes.
    contentItem: Item {
        implicitWidth: check.implicitWidth + Theme.spacingXSmall + label.implicitWidth
        implicitHeight: Math.max(check.implicitHeight, label.implicitHeight)
        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingXSmall
            Icon {
                id: check
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.isSelected
                name: "check"
                size: Theme.fontCaption
                color: Theme.white
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: chip.title
                textFormat: Text.PlainText
                color: Theme.white
                font.pixelSize: Theme.fontSubheadline
            }
        }
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: chip.isSelected ? Theme.tint(Theme.accent, 0.5) : Theme.veil(chip.hovered ? 0.16 : 0.1)
    }
    FocusRing {
        shown: chip.visualFocus
    }
}
