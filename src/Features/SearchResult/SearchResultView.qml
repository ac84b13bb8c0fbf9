import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora

// The results screen: its own search bar, the safe-search filter bar, the
// page of results and the paging controls. Its rules live in
// SearchResultScreenModel; this file lays it out and forwards the user's
// actions.
Page {
    id: page
    objectName: "screen:searchResult"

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

    SearchResultScreenModel {
        id: screenModel
        router: App.router
        pathIndex: page.pathIndex
    }

    StackView.onActivated: screenModel.appear()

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
        spacing: 0

        // Search bar.
        Rectangle {
            objectName: "searchBar"
            Layout.fillWidth: true
            Layout.leftMargin: 60
            Layout.rightMargin: 60
            Layout.topMargin: 30
            Layout.bottomMargin: 16
            implicitHeight: barRow.implicitHeight + 28
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.1)

            RowLayout {
                id: barRow
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 14
                anchors.bottomMargin: 14
                spacing: 16

                TextField {
                    id: searchField
                    objectName: "searchField"
                    Layout.fillWidth: true
                    placeholderText: page.tr("Search")
                    font.pixelSize: 20
                    text: screenModel.searchText
                    onTextEdited: screenModel.editSearchText(text)
                    onAccepted: screenModel.triggerSearch()
                }

                AbstractButton {
                    id: searchButton
                    objectName: "searchButton"
                    enabled: screenModel.canSearch
                    opacity: enabled ? 1.0 : 0.4
                    focusPolicy: Qt.StrongFocus
                    padding: 4
                    onClicked: screenModel.triggerSearch()
                    contentItem: SearchSymbol {
                        name: "magnifyingglass"
                        size: 22
                        color: "white"
                    }
                    background: null
                }
            }
        }

        // Safe-search filter bar.
        RowLayout {
            objectName: "filterBar"
            visible: screenModel.showFilterBar
            Layout.fillWidth: true
            Layout.leftMargin: 60
            Layout.rightMargin: 60
            Layout.bottomMargin: 12
            spacing: 16

            Text {
                text: page.tr("SafeSearch:")
                textFormat: Text.PlainText
                color: page.secondaryText
                font.pixelSize: 13
            }
            Repeater {
                model: screenModel.filterTitles
                delegate: FilterButton {
                    required property int index
                    required property string modelData
                    objectName: "filter:" + index
                    title: modelData
                    isSelected: screenModel.selectedFilter === index
                    onClicked: screenModel.selectFilter(index)
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }

        // Content.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "loadingIndicator"
                anchors.centerIn: parent
                scale: 1.5
                visible: screenModel.contentState === SearchResultScreenModel.Loading
                running: visible
            }

            Column {
                objectName: "errorState"
                anchors.centerIn: parent
                width: parent.width - 120
                spacing: 12
                visible: screenModel.contentState === SearchResultScreenModel.Error
                SearchSymbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "exclamationmark.triangle"
                    size: 48
                    color: "#ff9f0a"
                }
                Text {
                    objectName: "errorMessage"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: screenModel.errorMessage
                    textFormat: Text.PlainText
                    color: page.secondaryText
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                }
            }

            Column {
                objectName: "noMatchState"
                anchors.centerIn: parent
                width: parent.width - 120
                spacing: 12
                visible: screenModel.contentState === SearchResultScreenModel.NoMatch
                SearchSymbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "magnifyingglass"
                    size: 48
                    color: page.secondaryText
                }
                Text {
                    objectName: "noMatchText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: screenModel.noMatchText
                    textFormat: Text.PlainText
                    color: page.secondaryText
                    font.pixelSize: 20
                    wrapMode: Text.Wrap
                }
            }

            ListView {
                id: resultList
                objectName: "resultList"
                anchors.fill: parent
                visible: screenModel.contentState === SearchResultScreenModel.Results
                clip: true
                spacing: 16
                topMargin: 16
                bottomMargin: 16
                boundsBehavior: Flickable.StopAtBounds
                model: screenModel.rows
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                delegate: Item {
                    id: cell
                    required property int index
                    required property string itemId
                    required property bool isMediaRow
                    required property string title
                    required property string domain
                    required property string desc
                    required property string year
                    required property string mediaTypeTag
                    required property var tags
                    required property url poster
                    required property real posterBlur
                    required property var episodeChips

                    objectName: "row:" + index
                    x: 60
                    width: resultList.width - 120
                    height: rowLoader.item ? rowLoader.item.implicitHeight : 0
                    z: rowLoader.item && rowLoader.item.scale > 1 ? 1 : 0

                    Loader {
                        id: rowLoader
                        width: parent.width
                        sourceComponent: cell.isMediaRow ? mediaRow : webRow
                    }

                    Component {
                        id: mediaRow
                        MediaResultRow {
                            objectName: "mediaRow"
                            width: cell.width
                            title: cell.title
                            desc: cell.desc
                            year: cell.year
                            mediaTypeTag: cell.mediaTypeTag
                            tags: cell.tags
                            poster: cell.poster
                            posterBlur: cell.posterBlur
                            episodeChips: cell.episodeChips
                            onClicked: screenModel.activateRow(cell.index)
                            onWatchNowClicked: screenModel.watchNow(cell.index)
                            onEpisodeChipClicked: chip => screenModel.activateEpisodeChip(cell.index, chip)
                        }
                    }

                    Component {
                        id: webRow
                        WebResultRow {
                            objectName: "webRow"
                            width: cell.width
                            title: cell.title
                            domain: cell.domain
                            desc: cell.desc
                            onClicked: screenModel.activateRow(cell.index)
                        }
                    }
                }
            }
        }

        // Paging.
        RowLayout {
            objectName: "pagination"
            visible: screenModel.showsPaging
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            Layout.bottomMargin: 20
            spacing: 24

            AbstractButton {
                objectName: "previousButton"
                enabled: screenModel.canGoPrevious
                opacity: enabled ? 1.0 : 0.3
                focusPolicy: Qt.StrongFocus
                padding: 6
                onClicked: screenModel.loadPreviousPage()
                contentItem: Row {
                    spacing: 6
                    SearchSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron.left"
                        size: 14
                        color: "white"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.tr("Previous")
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 15
                    }
                }
                background: null
            }

            Text {
                objectName: "pageText"
                text: screenModel.pageText
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }

            AbstractButton {
                objectName: "nextButton"
                enabled: screenModel.canGoNext
                opacity: enabled ? 1.0 : 0.3
                focusPolicy: Qt.StrongFocus
                padding: 6
                onClicked: screenModel.loadNextPage()
                contentItem: Row {
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.tr("Next")
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 15
                    }
                    SearchSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron.right"
                        size: 14
                        color: "white"
                    }
                }
                background: null
            }
        }
    }
}
