import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components

// The search screen: the input bar, then the suggestions for the typed text
// or the recent searches. Its rules live in SearchScreenModel; this file lays
// it out and forwards the user's actions.
ScreenPage {
    id: page
    objectName: "screen:search"

    readonly property alias screenModel: screenModel
    readonly property bool isSearchFieldFocused: searchField.activeFocus

    SearchScreenModel {
        id: screenModel
        router: App.router
        onFocusRequested: searchField.forceActiveFocus()
    }

    StackView.onActivated: screenModel.appear()

    // The arrow keys move between the field (-1) and the rows below it; the
    // focus they give shows its ring, as a Tab would.
    function focusRow(row) {
        if (row < 0) {
            searchField.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        const item = screenModel.listMode === SearchScreenModel.Prompts ? promptRepeater.itemAt(row)
                                                                       : historyRepeater.itemAt(row)
        if (item)
            (item.entry ? item.entry : item).forceActiveFocus(Qt.TabFocusReason)
    }
    StackView.onDeactivated: screenModel.disappear()
    StackView.onRemoved: screenModel.disappear()

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.pageMarginWide
        anchors.rightMargin: Theme.pageMarginWide
        anchors.topMargin: Theme.pageMargin
        spacing: Theme.spacingXXLarge

        // The input bar.
        Rectangle {
            objectName: "searchBar"
            Layout.fillWidth: true
            implicitHeight: inputRow.implicitHeight + 2 * Theme.spacingRegular
            radius: Theme.radiusXLarge
            color: Theme.veil(0.1)

            RowLayout {
                id: inputRow
                anchors.fill: parent
                anchors.leftMargin: Theme.spacingXLarge
                anchors.rightMargin: Theme.spacingXLarge
                anchors.topMargin: Theme.spacingRegular
                anchors.bottomMargin: Theme.spacingRegular
                spacing: Theme.spacingRegular

                Icon {
                    name: "search"
                    size: Theme.fontTitle
                    color: Theme.secondaryText
                }

                TextField {
                    id: searchField
                    objectName: "searchField"
                    Layout.fillWidth: true
                    placeholderText: Texts.tr("search_placeholder")
                    font.pixelSize: Theme.fontTitle2
                    text: screenModel.query
                    onTextEdited: screenModel.editQuery(text)
                    onAccepted: screenModel.submitSearch()
                    horizontalAlignment: TextInput.AlignLeft
                    Keys.onDownPressed: page.focusRow(screenModel.rowAfterStep(-1, 1))
                }

                AbstractButton {
                    id: clearButton
                    objectName: "clearButton"
                    visible: screenModel.showsClearButton
                    focusPolicy: Qt.NoFocus
                    padding: Theme.spacingHair
                    onClicked: screenModel.clearQuery()
                    contentItem: Icon {
                        name: "cancel"
                        size: Theme.fontTitle2
                        color: Theme.secondaryText
                    }
                    background: null
                }

                Button {
                    objectName: "searchButton"
                    text: Texts.tr("search")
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
                    id: promptRepeater
                    objectName: "promptList"
                    model: screenModel.listMode === SearchScreenModel.Prompts ? screenModel.prompts : null
                    delegate: SearchPromptRow {
                        objectName: "prompt:" + index
                        required property int index
                        width: listArea.availableWidth
                        onClicked: screenModel.tapPrompt(index)
                        Keys.onDownPressed: page.focusRow(screenModel.rowAfterStep(index, 1))
                        Keys.onUpPressed: page.focusRow(screenModel.rowAfterStep(index, -1))
                        Keys.onEscapePressed: page.focusRow(-1)
                    }
                }

                Text {
                    objectName: "recentHeading"
                    visible: screenModel.listMode === SearchScreenModel.History
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: Texts.tr("recent_searches")
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    bottomPadding: Theme.spacingMedium
                }

                Repeater {
                    id: historyRepeater
                    objectName: "historyList"
                    model: screenModel.listMode === SearchScreenModel.History ? screenModel.history : null
                    delegate: SearchHistoryRow {
                        objectName: "history:" + index
                        required property int index
                        width: listArea.availableWidth
                        onTapped: screenModel.tapHistory(index)
                        onDeleted: screenModel.deleteHistory(index)
                        Keys.onDownPressed: page.focusRow(screenModel.rowAfterStep(index, 1))
                        Keys.onUpPressed: page.focusRow(screenModel.rowAfterStep(index, -1))
                        Keys.onEscapePressed: page.focusRow(-1)
                    }
                }
            }
        }
    }
}
