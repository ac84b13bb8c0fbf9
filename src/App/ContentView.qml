import QtQuick
import QtQuick.Controls
import Pelimora

// The root view: a navigation stack that follows App.router's path, with the
// home page at its root. The whole stack is built anew when the interface
// language changes (the router keeps its path), and takes the language's
// locale and writing direction.
Item {
    id: root
    objectName: "contentView"

    // The screen of each destination, by AppDestination case name ("home" is
    // the root). A destination without an entry shows a placeholder page
    // named for it. Every screen declares `params` (the destination's payload
    // by field name) and `pathIndex` (its place in the router's path, -1 for
    // the root; App.rootView gives the typed record for it).
    readonly property var screens: ({
        home: "MainPageView.qml",
        search: "SearchView.qml",
        searchResult: "SearchResultView.qml"
    })

    readonly property alias stack: stackLoader.item

    LayoutMirroring.enabled: App.rootView.rightToLeft
    LayoutMirroring.childrenInherit: true

    // Behind the stack: gives the window its proportions.
    WindowConfigurator {
        objectName: "windowConfigurator"
        anchors.centerIn: parent
    }

    function screenUrl(name) {
        return Qt.resolvedUrl(screens[name] !== undefined ? screens[name] : "PlaceholderPage.qml")
    }

    function screenProperties(entry) {
        const properties = { params: entry.params, pathIndex: entry.pathIndex }
        if (screens[entry.screen] === undefined)
            properties.destination = entry.screen
        return properties
    }

    function stackItems(entries) {
        const items = []
        for (let i = 0; i < entries.length; ++i)
            items.push(screenUrl(entries[i].screen), screenProperties(entries[i]))
        return items
    }

    Loader {
        id: stackLoader
        anchors.fill: parent
        sourceComponent: stackComponent
    }

    Connections {
        target: App.rootView
        function onRebuildRequested() {
            stackLoader.active = false
            stackLoader.active = true
        }
    }

    Component {
        id: stackComponent

        StackView {
            id: stack
            objectName: "navigationStack"

            Component.onCompleted: {
                stack.push(root.screenUrl("home"),
                           root.screenProperties({ screen: "home", params: ({}), pathIndex: -1 }),
                           StackView.Immediate)
                const entries = App.rootView.entries()
                if (entries.length > 0)
                    stack.push(root.stackItems(entries), StackView.Immediate)
            }

            Connections {
                target: App.rootView
                function onStackChangeRequested(keep, push) {
                    // The screen that stays on top may not be made yet (the
                    // stack makes lower screens when they come into view), and
                    // pop(null) would go back to the root.
                    if (stack.depth > keep + 1)
                        stack.pop(stack.get(keep, StackView.ForceLoad),
                                  push.length > 0 ? StackView.Immediate : StackView.PopTransition)
                    if (push.length > 0)
                        stack.push(root.stackItems(push))
                }
            }

            // The platform's back controls write the shorter path back.
            Shortcut {
                sequences: [StandardKey.Back]
                onActivated: App.rootView.goBack()
            }
        }
    }
}
