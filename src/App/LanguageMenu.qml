import QtQuick
import QtQuick.Controls
import Pelimora

// "System Default" with its check mark, a divider, then the 69 languages.
Menu {
    id: menu
    objectName: "languageMenu"
    title: App.languageMenu.menuTitle

    Instantiator {
        model: App.languageMenu
        delegate: MenuItem {
            readonly property bool isDivider: model.isDivider
            objectName: "languageItem:" + (model.apiCode.length > 0 ? model.apiCode : (isDivider ? "divider" : "system"))
            text: model.title
            icon.source: model.symbol.length > 0 ? "image://symbols/" + model.symbol : ""
            onTriggered: App.languageMenu.activate(index)
        }
        onObjectAdded: (index, object) => {
            menu.insertItem(index, object.isDivider ? divider.createObject(null) : object)
        }
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }

    Component {
        id: divider
        MenuSeparator {}
    }
}
