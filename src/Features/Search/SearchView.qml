import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora

// The search screen: the input bar, then the suggestions for the typed text
// or the recent searches. Its rules live in SearchScreenModel; this file lays
// it out and forwards the user's actions.
Page {
    id: page
    objectName: "screen:search"

    property var params: ({})
    property int pathIndex: -1
    readonly property alias screenModel: screenModel
    readonly property bool isSearchFieldFocused: searchField.activeFocus

    readonly property color secondaryText: Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)

    function tr(text) {
        return App.rootView.localized(text, App.rootView.languageKey)
    }

    background: Rectangle {
        color: page.palette.window
    }

    SearchScreenModel {
        id: screenModel
        router: App.router
        onFocusRequested: searchField.forceActiveFocus()
    }

    StackView.onActivated: screenModel.appear()
    StackView.onDeactivated: screenModel.disappear()
    StackView.onRemoved: screenModel.disappear()

    // The navigation stack's back control.
    AbstractButton {
        objectName: "backButton"
        x: 16
        y: 14
        z: 1
        visible: page.pathIndex >= 0
        focusPolicy: Qt.TabFocus
        padding: 6
        onClicked: App.router.pop()
        contentItem: SearchSymbol {
            name: "chevron.left"
            size: 18
            color: page.secondaryText
        }
        background: Rectangle {
            radius: 8
            color: Qt.rgba(1, 1, 1, parent.hovered ? 0.12 : 0)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 80
        anchors.rightMargin: 80
        anchors.topMargin: 60
        spacing: 32

        // The input bar.
        Rectangle {
            objectName: "searchBar"
            Layout.fillWidth: true
            implicitHeight: inputRow.implicitHeight + 32
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.1)

            RowLayout {
                id: inputRow
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 16
                anchors.bottomMargin: 16
                spacing: 16

                SearchSymbol {
                    name: "magnifyingglass"
                    size: 22
                    color: page.secondaryText
                }

                TextField {
                    id: searchField
                    objectName: "searchField"
                    Layout.fillWidth: true
                    placeholderText: page.tr("Search movies, series...")
                    font.pixelSize: 20
                    text: screenModel.query
                    onTextEdited: screenModel.editQuery(text)
                    onAccepted: screenModel.submitSearch()
                }

                AbstractButton {
                    id: clearButton
                    objectName: "clearButton"
                    visible: screenModel.showsClearButton
                    focusPolicy: Qt.NoFocus
                    padding: 2
                    onClicked: screenModel.clearQuery()
                    contentItem: SearchSymbol {
                        name: "xmark.circle.fill"
                        size: 20
                        color: page.secondaryText
                    }
                    background: null
                }

                Button {
                    objectName: "searchButton"
                    text: page.tr("Search")
                    enabled: screenModel.canSubmit
                    onClicked: screenModel.submitSearch()
                }
            }
        }

        // Suggestions or recent searches.
        ScrollView {
            id: listArea
            objectName: "listArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            ScrollBar.vertical.policy: ScrollBar.AsNeeded

            Column {
                width: listArea.availableWidth
                spacing: 0

                Repeater {
                    objectName: "promptList"
                    model: screenModel.listMode === SearchScreenModel.Prompts ? screenModel.prompts : null
                    delegate: SearchPromptRow {
                        objectName: "prompt:" + index
                        required property int index
                        width: listArea.availableWidth
                        onClicked: screenModel.tapPrompt(index)
                    }
                }

                Text {
                    objectName: "recentHeading"
                    visible: screenModel.listMode === SearchScreenModel.History
                    text: page.tr("Recent Searches")
                    textFormat: Text.PlainText
                    color: page.secondaryText
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    bottomPadding: 12
                }

                Repeater {
                    objectName: "historyList"
                    model: screenModel.listMode === SearchScreenModel.History ? screenModel.history : null
                    delegate: SearchHistoryRow {
                        objectName: "history:" + index
                        required property int index
                        width: listArea.availableWidth
                        onTapped: screenModel.tapHistory(index)
                        onDeleted: screenModel.deleteHistory(index)
                    }
                }
            }
        }
    }
}
