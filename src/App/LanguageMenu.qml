import QtQuick
import QtQuick.Controls
import Pelimora
import Pelimora.Components

// "System Default" with its check mark, a divider, then the 69 languages.
// Opens below the menu bar and scrolls to the checked entry.
LongMenu {
    id: menu
    objectName: "languageMenu"
    // Under its title, from the title's start side.
    x: parent && parent.mirrored ? parent.width - width : 0
    title: App.languageMenu.menuTitle

    Instantiator {
        active: menu.populated
        model: App.languageMenu
        delegate: IconMenuItem {
            readonly property bool isDivider: model.isDivider
            // The separator shown in this row's place.
            property QtObject separator: null
            objectName: "languageItem:" + (model.apiCode.length > 0 ? model.apiCode : (isDivider ? "divider" : "system"))
            text: model.title
            symbol: model.symbol
            isCurrent: model.checked
            onTriggered: App.languageMenu.activate(index)
        }
        // The separator gets a parent item (the menu's list): without a
        // parent the garbage collector would take it out of the menu, and
        // the menu itself is no item to place it in.
        onObjectAdded: (index, object) => {
            if (object.isDivider)
                object.separator = divider.createObject(menu.contentItem)
            menu.insertItem(index, object.isDivider ? object.separator : object)
        }
        onObjectRemoved: (index, object) => {
            if (object.separator) {
                menu.removeItem(object.separator)
                object.separator.destroy()
            } else {
                menu.removeItem(object)
            }
        }
    }

    Component {
        id: divider
        MenuSeparator {}
    }
}
