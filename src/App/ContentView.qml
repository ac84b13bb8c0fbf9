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

    readonly property alias stack: stackLoader.item
    // Height of the window's menu bar: the window rules hold for this view.
    property real chromeHeight: 0
    // The shown screen's window title, empty when it has none of its own.
    readonly property string windowTitle: stack && stack.currentItem && stack.currentItem.windowTitle !== undefined ? stack.currentItem.windowTitle : ""

    LayoutMirroring.enabled: App.rootView.rightToLeft
    LayoutMirroring.childrenInherit: true

    // Behind the stack: gives the window its proportions.
    WindowConfigurator {
        objectName: "windowConfigurator"
        chromeHeight: root.chromeHeight
        anchors.centerIn: parent
    }

    // Each entry names its screen's file and properties (App.rootView).
    function stackItems(entries) {
        const items = []
        for (let i = 0; i < entries.length; ++i)
            items.push(Qt.resolvedUrl(entries[i].file), entries[i].properties)
        return items
    }

    // Back and forward: a screen with history of its own (the browser)
    // steps through it first; otherwise back leaves the screen.
    function historyStep(forward) {
        const top = stack ? stack.currentItem : null
        if (top && typeof top.historyStep === "function" && top.historyStep(forward))
            return
        if (!forward)
            App.rootView.goBack()
    }

    // The keyboard stays with the shown screen, whatever took the focus last.
    ScreenFocusKeeper {
        objectName: "screenFocusKeeper"
        stack: root.stack
    }

    // Escape that the shown screen left, having closed what it had open:
    // the window leaves its full screen, else the screen goes back.
    Keys.onEscapePressed: event => {
        event.accepted = App.rootView.escape()
    }

    // The mouse's back and forward buttons, wherever the pointer is.
    MouseArea {
        objectName: "backButtonArea"
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.BackButton | Qt.ForwardButton
        onClicked: mouse => root.historyStep(mouse.button === Qt.ForwardButton)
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

            // One push for the whole path: the stack makes and activates only
            // the top screen, so a covered home page does not act as shown.
            Component.onCompleted: {
                const entries = [App.rootView.homeEntry()].concat(App.rootView.entries())
                stack.push(root.stackItems(entries), StackView.Immediate)
            }

            Connections {
                target: App.rootView
                function onStackChangeRequested(keep, push) {
                    if (stack.depth > keep + 1) {
                        // Replacing (rather than popping, then pushing) never
                        // makes a kept screen the top on the way. The stack
                        // makes lower screens only when they come into view,
                        // and replace() needs the first dropped one made.
                        if (push.length > 0)
                            stack.replace(stack.get(keep + 1, StackView.ForceLoad), root.stackItems(push))
                        else
                            stack.pop(stack.get(keep, StackView.ForceLoad), StackView.PopTransition)
                    } else if (push.length > 0) {
                        stack.push(root.stackItems(push))
                    }
                }
            }

            // The platform's back and forward keys.
            Shortcut {
                sequences: [StandardKey.Back]
                onActivated: root.historyStep(false)
            }
            Shortcut {
                sequences: [StandardKey.Forward]
                onActivated: root.historyStep(true)
            }
        }
    }
}
