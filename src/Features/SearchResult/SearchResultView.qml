import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components

// The results screen: its own search bar, the safe-search filter bar, the
// page of results and the paging controls. Its rules live in
// SearchResultScreenModel; this file lays it out and forwards the user's
// actions.
ScreenPage {
    id: page
    objectName: "screen:searchResult"

    readonly property alias screenModel: screenModel
    readonly property bool isSearchFieldFocused: searchField.activeFocus

    SearchResultScreenModel {
        id: screenModel
        router: App.router
        pathIndex: page.pathIndex
    }

    StackView.onActivated: screenModel.appear()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Search bar.
        Rectangle {
            objectName: "searchBar"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.pageMargin
            Layout.rightMargin: Theme.pageMargin
            Layout.topMargin: Theme.pageTopMargin
            Layout.bottomMargin: Theme.spacingRegular
            implicitHeight: barRow.implicitHeight + 2 * Theme.spacingSnug
            radius: Theme.radiusLarge
            color: Theme.veil(0.1)

            RowLayout {
                id: barRow
                anchors.fill: parent
                anchors.leftMargin: Theme.spacingXLarge
                anchors.rightMargin: Theme.spacingXLarge
                anchors.topMargin: Theme.spacingSnug
                anchors.bottomMargin: Theme.spacingSnug
                spacing: Theme.spacingRegular

                TextField {
                    id: searchField
                    objectName: "searchField"
                    Layout.fillWidth: true
                    placeholderText: Texts.tr("search")
                    font.pixelSize: Theme.fontTitle2
                    horizontalAlignment: TextInput.AlignLeft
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
                    padding: Theme.spacingXXSmall
                    onClicked: screenModel.triggerSearch()
                    contentItem: Icon {
                        name: "search"
                        size: Theme.fontTitle
                        color: Theme.white
                    }
                    background: null
                    FocusRing {
                        shown: searchButton.visualFocus
                    }
                }
            }
        }

        // Safe-search filter bar.
        RowLayout {
            objectName: "filterBar"
            visible: screenModel.showFilterBar
            Layout.fillWidth: true
            Layout.leftMargin: Theme.pageMargin
            Layout.rightMargin: Theme.pageMargin
            Layout.bottomMargin: Theme.spacingMedium
            spacing: Theme.spacingRegular

            Text {
                text: Texts.tr("SafeSearch:")
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSubheadline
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

            LoadingIndicator {
                objectName: "loadingIndicator"
                anchors.centerIn: parent
                scale: 1.5
                visible: screenModel.contentState === SearchResultScreenModel.Loading
            }

            FailureState {
                objectName: "errorState"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.pageMargin
                visible: screenModel.contentState === SearchResultScreenModel.Error
                message: screenModel.errorMessage
                detail: screenModel.errorDetail
                onRetryClicked: screenModel.retry()
            }

            Column {
                objectName: "noMatchState"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.pageMargin
                spacing: Theme.spacingMedium
                visible: screenModel.contentState === SearchResultScreenModel.NoMatch
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "search"
                    size: Theme.iconState
                    color: Theme.secondaryText
                }
                Text {
                    objectName: "noMatchText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: screenModel.noMatchText
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontTitle2
                    wrapMode: Text.Wrap
                }
            }

            ListView {
                id: resultList
                objectName: "resultList"
                anchors.fill: parent
                visible: screenModel.contentState === SearchResultScreenModel.Results
                clip: true
                spacing: Theme.spacingRegular
                topMargin: Theme.spacingRegular
                bottomMargin: Theme.spacingRegular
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
                    x: Theme.pageMargin
                    width: resultList.width - 2 * Theme.pageMargin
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
            Layout.topMargin: Theme.spacingLarge
            Layout.bottomMargin: Theme.spacingLarge
            spacing: Theme.spacingXLarge

            AbstractButton {
                id: previousButton
                objectName: "previousButton"
                enabled: screenModel.canGoPrevious
                opacity: enabled ? 1.0 : 0.3
                focusPolicy: Qt.StrongFocus
                padding: Theme.spacingXSmall
                onClicked: screenModel.loadPreviousPage()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing {
                    shown: previousButton.visualFocus
                }
                contentItem: Row {
                    spacing: Theme.spacingXSmall
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron_left"
                        mirror: true
                        size: Theme.fontHeadline
                        color: Theme.white
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.tr("previous_page")
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.pixelSize: Theme.fontBody
                    }
                }
                background: null
            }

            Text {
                objectName: "pageText"
                text: screenModel.pageText
                textFormat: Text.PlainText
                color: Theme.white
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.DemiBold
            }

            AbstractButton {
                id: nextButton
                objectName: "nextButton"
                enabled: screenModel.canGoNext
                opacity: enabled ? 1.0 : 0.3
                focusPolicy: Qt.StrongFocus
                padding: Theme.spacingXSmall
                onClicked: screenModel.loadNextPage()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing {
                    shown: nextButton.visualFocus
                }
                contentItem: Row {
                    spacing: Theme.spacingXSmall
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.tr("next_page")
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.pixelSize: Theme.fontBody
                    }
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron_right"
                        mirror: true
                        size: Theme.fontHeadline
                        color: Theme.white
                    }
                }
                background: null
            }
        }
    }
}
