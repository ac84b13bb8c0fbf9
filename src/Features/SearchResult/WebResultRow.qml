import QtQuick
import QtQuick.Controls
import Pelimora.Components

// A plain web-page hit: globe, title, domain, description.
AbstractButton {
    id: row

    property string title
    property string domain
    property string desc
    readonly property bool isFocused: activeFocus

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: Theme.spacingRegular
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    scale: activeFocus ? 1.02 : 1.0
    Behavior on scale {
        NumberAnimation { duration: Theme.durationMedium; easing.type: Theme.easing }
    }

    contentItem: Item {
        implicitHeight: Math.max(texts.implicitHeight, Theme.iconLarge)

        Item {
            id: icon
            // Anchored, so that right-to-left layouts put it at the right.
            anchors.left: parent.left
            width: 40
            height: Theme.iconLarge
            Icon {
                anchors.centerIn: parent
                name: "language"
                size: Theme.iconLarge
                color: Theme.accent
            }
        }

        Column {
            id: texts
            anchors.left: icon.right
            anchors.leftMargin: Theme.spacingRegular
            anchors.right: arrow.left
            anchors.rightMargin: Theme.spacingRegular
            spacing: Theme.spacingXSmall

            Text {
                objectName: "webTitle"
                width: parent.width
                // The start side, also for a Latin title in a right-to-left
                // layout.
                horizontalAlignment: Text.AlignLeft
                text: row.title
                textFormat: Text.PlainText
                color: Theme.white
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "webDomain"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                visible: row.domain.length > 0
                text: row.domain
                textFormat: Text.PlainText
                color: Theme.tint(Theme.accent, 0.8)
                font.pixelSize: Theme.fontCaption
                elide: Text.ElideRight
            }
            Text {
                objectName: "webDescription"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                visible: row.desc.length > 0
                text: row.desc
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSubheadline
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }

        Icon {
            id: arrow
            anchors.right: parent.right
            name: "open_in_new"
            size: Theme.fontTitle3
            color: Theme.secondaryText
        }
    }
    background: Rectangle {
        radius: Theme.radiusLarge
        color: Theme.veil(row.activeFocus || row.hovered ? 0.12 : 0.04)
    }
    FocusRing {
        shown: row.visualFocus
        radius: Theme.radiusLarge + Theme.focusRingGap
    }
}
