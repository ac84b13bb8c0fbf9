import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components
import Pelimora.Platform

// The title player's small panel in the bottom corner: a title, "Close" and
// one row per entry, the marked one with a check. It scrolls when the
// entries do not fit the window. Up and Down move the keyboard focus through
// the entries, Tab between them and "Close", Return chooses; Space, Left,
// Right and the other keys go on to the screen.
Item {
    id: panel

    required property TitlePlayerScreenModel screenModel
    property string title
    // The screen model's list for this panel: rows of text and selected.
    property ChoiceListModel choices

    signal chosen(int index)
    signal dismissed

    function takeFocus() {
        list.forceActiveFocus()
    }

    anchors.fill: parent

    Rectangle {
        id: box
        objectName: "panelBox"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.sheetMargin
        width: 300
        height: Math.min(column.implicitHeight + 2 * Theme.spacingXLarge, parent.height - 2 * Theme.sheetMargin)
        radius: Theme.radiusXLarge
        color: Theme.tint(Theme.black, 0.95)
        // Its edge and corners read over the black beside a picture narrower
        // or lower than the window, as over the picture.
        border.width: Theme.outlineWidth
        border.color: Theme.veil(0.2)

        // Clicks on the panel stay on it.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.spacingXLarge
            spacing: Theme.spacingMedium

            RowLayout {
                Layout.fillWidth: true

                Text {
                    objectName: "panelTitle"
                    Layout.fillWidth: true
                    text: panel.title
                    textFormat: Text.PlainText
                    // Long translations take a second line rather than
                    // lose their end.
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.DemiBold
                    color: Theme.white
                }
                Button {
                    id: closeButton
                    objectName: "panelClose"
                    text: Texts.tr("Close")
                    focusPolicy: Qt.TabFocus
                    onClicked: panel.dismissed()
                    // Space stays the player's; Return closes.
                    Keys.onSpacePressed: event => event.accepted = panel.screenModel.handleKey(event.key)
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onTabPressed: list.forceActiveFocus()
                    Keys.onBacktabPressed: list.forceActiveFocus()
                }
            }

            ListView {
                id: list
                objectName: "panelList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: contentHeight
                clip: true
                spacing: Theme.spacingXXSmall
                boundsBehavior: Flickable.StopAtBounds
                model: panel.choices
                currentIndex: panel.choices ? Math.max(0, panel.choices.selectedIndex) : 0
                highlightFollowsCurrentItem: false
                keyNavigationEnabled: true
                ScrollBar.vertical: ScrollBar {
                    policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }
                Component.onCompleted: positionViewAtIndex(currentIndex, ListView.Contain)
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
                // The panel may get its final height after the focus moved
                // (its first layout, a smaller window): the entry stays in view.
                onHeightChanged: positionViewAtIndex(currentIndex, ListView.Contain)

                Keys.onReturnPressed: panel.chosen(currentIndex)
                Keys.onEnterPressed: panel.chosen(currentIndex)
                Keys.onTabPressed: closeButton.forceActiveFocus()
                Keys.onBacktabPressed: closeButton.forceActiveFocus()

                delegate: Rectangle {
                    id: row
                    required property string text
                    required property bool selected
                    required property int index
                    readonly property bool marked: selected
                    readonly property bool focused: list.activeFocus && ListView.isCurrentItem

                    objectName: "panelEntry:" + index
                    width: ListView.view.width - (list.ScrollBar.vertical.visible ? list.ScrollBar.vertical.width : 0)
                    height: rowLayout.implicitHeight + 2 * Theme.spacingSmall
                    radius: Theme.radiusSmall
                    color: marked ? Theme.tint(Theme.accent, 0.3) : hover.hovered ? Theme.veil(0.08) : Theme.clear
                    border.width: focused ? Theme.focusRingWidth : 0
                    border.color: Theme.focusRing

                    HoverHandler {
                        id: hover
                    }
                    TapHandler {
                        onTapped: panel.chosen(row.index)
                    }

                    RowLayout {
                        id: rowLayout
                        anchors.fill: parent
                        anchors.leftMargin: Theme.spacingMedium
                        anchors.rightMargin: Theme.spacingMedium

                        Text {
                            objectName: "entryText"
                            Layout.fillWidth: true
                            text: row.text
                            textFormat: Text.PlainText
                            // Leading in both directions, whatever the entry's script.
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            font.pixelSize: Theme.fontBody
                            color: Theme.white
                        }
                        Icon {
                            objectName: "entryCheck"
                            visible: row.marked
                            name: "check"
                            size: Theme.fontBody
                            color: Theme.accent
                        }
                    }
                }
            }
        }
    }
}
