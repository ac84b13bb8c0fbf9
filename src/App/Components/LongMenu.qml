import QtQuick
import QtQuick.Controls

// A menu of many entries (the language menus). It opens below its anchor and
// never over it, so the click that opened it cannot land on an entry; it
// scrolls when taller than the room below; and it opens with the current
// entry in view. An entry marks itself current with `isCurrent: true`.
Menu {
    id: menu

    // The menu's top stays below this item's lower edge.
    property Item anchorItem: parent
    // Room kept free under the anchor and above the window's lower edge.
    property real gap: Theme.spacingXXSmall

    // The room between the anchor and the window's lower edge, measured
    // each time the menu opens.
    property real room: Number.POSITIVE_INFINITY
    // True from the first opening on: a menu's many entries are made then,
    // not with the window (they hold megabytes the first page never shows).
    property bool populated: false

    bottomMargin: gap
    height: Math.min(implicitHeight, room)

    // The index of the current entry; -1 when none is marked.
    function currentEntryIndex() {
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry && entry.isCurrent === true)
                return i
        }
        return -1
    }

    onAboutToShow: {
        populated = true
        if (!anchorItem || !anchorItem.Window.window)
            return
        topMargin = anchorItem.mapToItem(null, 0, anchorItem.height).y + gap
        room = Math.max(0, anchorItem.Window.height - topMargin - bottomMargin)
    }
    // The current entry in the middle of the list where the list scrolls;
    // once the opening has settled, as the list places its view again then.
    onOpened: Qt.callLater(showCurrentEntry)

    function showCurrentEntry() {
        const entry = itemAt(currentEntryIndex())
        const list = contentItem
        if (!opened || !entry || !list.interactive)
            return
        const centred = entry.y - (list.height - entry.height) / 2
        list.contentY = Math.max(list.originY, Math.min(centred, list.originY + list.contentHeight - list.height))
    }

    contentItem: ListView {
        objectName: "menuList"
        implicitHeight: contentHeight
        model: menu.contentModel
        // Scrolls whenever the window leaves less room than the entries need.
        interactive: contentHeight > height + 0.5
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: menu.currentIndex
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
        }
    }
}
