import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelimora
import Pelimora.Components

// The home page: header (logo, search, language), channel tabs and the grid
// of media cards of the selected channel. Its rules live in
// MainPageScreenModel; this file lays it out and forwards the user's actions.
ScreenPage {
    id: page
    objectName: "screen:home"

    readonly property alias screenModel: screenModel

    readonly property int sideMargin: Theme.pageMargin
    readonly property int columnSpacing: Theme.gridColumnSpacing
    readonly property int rowSpacing: Theme.gridRowSpacing

    MainPageScreenModel {
        id: screenModel
        router: App.router
    }

    // Every time the page becomes the top of the stack.
    StackView.onActivated: screenModel.appear()

    // A sheet is up: the page behind it dims and takes no input, while the
    // window's menu bar stays usable.
    readonly property bool sheetShown: screenModel.dialogs.privacyDialogPresented || screenModel.dialogs.rateDialogPresented

    ColumnLayout {
        objectName: "pageContent"
        anchors.fill: parent
        spacing: 0
        enabled: !page.sheetShown

        // Header.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: page.sideMargin
            Layout.rightMargin: page.sideMargin
            Layout.topMargin: Theme.spacingXXLarge
            // Less the room the tab bar keeps above its tabs.
            Layout.bottomMargin: Theme.spacingLarge - tabBar.focusRoom
            spacing: Theme.spacingXLarge

            Image {
                objectName: "logo"
                source: "qrc:/qt/qml/Pelimora/assets/PelimoraLogo.png"
                fillMode: Image.PreserveAspectFit
                Layout.preferredHeight: 44
                Layout.preferredWidth: sourceSize.height > 0 ? 44 * sourceSize.width / sourceSize.height : 44
                mipmap: true
            }

            Item {
                Layout.fillWidth: true
            }

            AbstractButton {
                id: searchButton
                objectName: "searchButton"
                Layout.preferredWidth: 420
                Layout.maximumWidth: 420
                focusPolicy: Qt.TabFocus
                leftPadding: Theme.spacingLarge
                rightPadding: Theme.spacingLarge
                topPadding: Theme.spacingMedium
                bottomPadding: Theme.spacingMedium
                onClicked: screenModel.openSearch()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                contentItem: Item {
                    implicitHeight: searchRow.implicitHeight
                    Row {
                        id: searchRow
                        anchors.centerIn: parent
                        spacing: Theme.spacingMedium
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "search"
                            size: Theme.fontTitle3
                            color: Theme.secondaryText
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: screenModel.searchHint
                            textFormat: Text.PlainText
                            color: Theme.secondaryText
                            font.pixelSize: Theme.fontCallout
                        }
                    }
                }
                background: Rectangle {
                    radius: Theme.radiusLarge
                    color: Theme.veil(searchButton.activeFocus ? 0.14 : 0.08)
                    border.width: Theme.outlineWidth
                    border.color: Theme.veil(0.12)
                }
                FocusRing {
                    shown: searchButton.visualFocus
                    radius: Theme.radiusLarge + Theme.focusRingGap
                }
            }

            AbstractButton {
                id: languageButton
                objectName: "languagePicker"
                focusPolicy: Qt.TabFocus
                leftPadding: Theme.spacingSnug
                rightPadding: Theme.spacingSnug
                topPadding: Theme.spacingCompact
                bottomPadding: Theme.spacingCompact
                onClicked: languageMenu.open()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                contentItem: Row {
                    spacing: Theme.spacingXSmall
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "language"
                        size: Theme.fontHeadline
                        color: Theme.secondaryText
                    }
                    Text {
                        objectName: "languageLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: screenModel.languagePicker.label
                        textFormat: Text.PlainText
                        color: Theme.secondaryText
                        font.pixelSize: Theme.fontCallout
                        maximumLineCount: 1
                    }
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "expand_more"
                        size: Theme.fontCallout
                        color: Theme.secondaryText
                    }
                }
                background: Rectangle {
                    radius: Theme.radiusLarge
                    color: Theme.veil(languageButton.activeFocus ? 0.14 : 0.08)
                    border.width: Theme.outlineWidth
                    border.color: Theme.veil(0.12)
                }
                FocusRing {
                    shown: languageButton.visualFocus
                    radius: Theme.radiusLarge + Theme.focusRingGap
                }

                LongMenu {
                    id: languageMenu
                    objectName: "languagePickerMenu"
                    // Below the button, its trailing edge under the button's.
                    x: languageButton.mirrored ? 0 : languageButton.width - width
                    y: languageButton.height + gap

                    // The divider row is this separator; the other rows are
                    // menu items put in place around it.
                    MenuSeparator {
                        objectName: "languagePickerItem:divider"
                    }

                    Instantiator {
                        active: languageMenu.populated
                        model: screenModel.languagePicker
                        delegate: IconMenuItem {
                            readonly property bool isDivider: model.isDivider
                            objectName: "languagePickerItem:" + (model.apiCode.length > 0 ? model.apiCode : "system")
                            text: model.title
                            symbol: model.symbol
                            isCurrent: model.checked
                            onTriggered: screenModel.languagePicker.activate(index)
                        }
                        onObjectAdded: (index, object) => {
                            if (!object.isDivider)
                                languageMenu.insertItem(index, object)
                        }
                        onObjectRemoved: (index, object) => languageMenu.removeItem(object)
                    }
                }
            }
        }

        // Channel tabs.
        ListView {
            id: tabBar
            objectName: "tabBar"
            // The bar clips its tabs when they scroll sideways: it keeps room
            // above and below them for a focused tab's growth and ring.
            readonly property int focusRoom: Theme.spacingSmall
            Layout.fillWidth: true
            Layout.preferredHeight: 44 + 2 * focusRoom
            Layout.bottomMargin: Theme.spacingRegular - focusRoom
            orientation: ListView.Horizontal
            spacing: Theme.spacingLarge
            leftMargin: page.sideMargin
            rightMargin: page.sideMargin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: false
            model: screenModel.tabs
            delegate: ChannelTabButton {
                objectName: "tab:" + model.code
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                title: model.title
                isSelected: model.selected
                onClicked: screenModel.switchTab(model.code)
            }
        }

        // Content.
        Item {
            id: content
            Layout.fillWidth: true
            Layout.fillHeight: true

            LoadingIndicator {
                objectName: "loadingIndicator"
                anchors.centerIn: parent
                visible: screenModel.contentState === MainPageScreenModel.Loading
            }

            Loader {
                id: gridLoader
                anchors.fill: parent
                active: screenModel.contentState === MainPageScreenModel.Grid
                sourceComponent: gridComponent
            }

            Text {
                objectName: "noContent"
                anchors.centerIn: parent
                visible: screenModel.contentState === MainPageScreenModel.Empty
                text: Texts.tr("No content available")
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.pixelSize: Theme.fontCallout
            }

            FailureState {
                objectName: "failureState"
                anchors.centerIn: parent
                width: parent.width - 2 * page.sideMargin
                visible: screenModel.contentState === MainPageScreenModel.Failed
                message: screenModel.failureText
                onRetryClicked: screenModel.retry()
            }
        }
    }

    Rectangle {
        objectName: "sheetDimmer"
        anchors.fill: parent
        visible: page.sheetShown
        color: Theme.sheetDim
        // Pointer and wheel stop here, short of the page.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    // The consent and rate sheets; when each is up is the screen model's
    // rule.
    PrivacyDialogView {
        dialogModel: screenModel.dialogs.privacyDialog
        visible: screenModel.dialogs.privacyDialogPresented
    }

    RateDialogView {
        dialogModel: screenModel.dialogs.rateDialog
        visible: screenModel.dialogs.rateDialogPresented
    }

    Component {
        id: gridComponent

        GridView {
            id: cardGrid
            objectName: "cardGrid"

            // Four equal columns, 30 apart, 60 in from both sides: each cell
            // carries half the column spacing on either side of its card.
            readonly property real cardWidth: Math.max(10, cellWidth - page.columnSpacing)
            // Poster, then up to two title lines, one line of year and
            // genres and two of description, 8 apart: every row is as tall
            // as its fullest card can be.
            readonly property real cardHeight: 280 + 3 * Theme.spacingSmall + 2 * titleMetrics.lineSpacing
                                               + 3 * smallMetrics.lineSpacing

            FontMetrics {
                id: titleMetrics
                font.pixelSize: Theme.fontSubheadline
                font.weight: Font.Medium
            }
            FontMetrics {
                id: smallMetrics
                font.pixelSize: Theme.fontCaption
            }

            // Room above the first row for a grown card with its glow and
            // focus ring: nothing focused or hovered is cut at the top edge.
            readonly property real focusRoom: Theme.spacingXLarge
            leftMargin: page.sideMargin - page.columnSpacing / 2
            rightMargin: page.sideMargin - page.columnSpacing / 2
            topMargin: focusRoom
            bottomMargin: page.sideMargin - page.rowSpacing
            readonly property int columns: 4
            cellWidth: (width - leftMargin - rightMargin) / columns
            cellHeight: cardHeight + page.rowSpacing
            clip: true
            // Cells are built only around the visible area; the ones that come
            // into view ask for the next page.
            cacheBuffer: 0
            focus: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            model: screenModel.cards
            highlightFollowsCurrentItem: false

            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            // The focused card is always in view (the highlight does not
            // follow it, so the grid would not scroll by itself).
            onCurrentIndexChanged: showCurrent()

            // The focused card in view with room for its growth and ring
            // above and below.
            function showCurrent() {
                if (currentIndex < 0)
                    return
                positionViewAtIndex(currentIndex, GridView.Contain)
                const rowTop = Math.floor(currentIndex / columns) * cellHeight
                const top = rowTop - focusRoom
                const bottom = rowTop + cardHeight + focusRoom
                if (top < contentY)
                    contentY = Math.max(originY - topMargin, top)
                else if (bottom > contentY + height)
                    contentY = Math.min(originY + contentHeight + bottomMargin - height, bottom - height)
            }

            Keys.onReturnPressed: screenModel.activateCard(currentIndex)
            Keys.onEnterPressed: screenModel.activateCard(currentIndex)
            Keys.onSpacePressed: screenModel.activateCard(currentIndex)

            Connections {
                target: screenModel
                // Back to the top as the grid first shows: the room above
                // the first row included, so the cards do not move up.
                function onScrollToTopRequested() {
                    cardGrid.positionViewAtBeginning()
                    cardGrid.contentY = cardGrid.originY - cardGrid.topMargin
                    cardGrid.currentIndex = 0
                }
            }

            delegate: Item {
                id: cell
                objectName: "card:" + index
                required property int index
                required property string title
                required property string desc
                required property url image
                required property string yearAndGenres
                required property string badge
                required property bool isWorldCup
                required property bool showYearAndGenres
                required property bool showDescription

                width: cardGrid.cellWidth
                height: cardGrid.cellHeight
                // A grown card is drawn over its neighbours.
                z: cardLoader.item && cardLoader.item.scale > 1 ? 1 : 0

                // The grid also builds cells just below its lower edge: only a
                // cell whose row overlaps the visible area has come into view,
                // and that may ask for the next page. Rows start at 0 in the
                // grid's content coordinates.
                readonly property real rowTop: Math.floor(index / cardGrid.columns) * cardGrid.cellHeight
                readonly property bool inView: rowTop < cardGrid.contentY + cardGrid.height
                                               && rowTop + cardGrid.cellHeight > cardGrid.contentY
                onInViewChanged: if (inView) screenModel.cellAppeared(index)
                Component.onCompleted: if (inView) screenModel.cellAppeared(index)

                Loader {
                    id: cardLoader
                    x: page.columnSpacing / 2
                    width: cardGrid.cardWidth
                    sourceComponent: cell.isWorldCup ? worldCupCard : mediaCard
                }

                Component {
                    id: mediaCard
                    MediaCardView {
                        objectName: "mediaCard"
                        title: cell.title
                        desc: cell.desc
                        image: cell.image
                        yearAndGenres: cell.yearAndGenres
                        showYearAndGenres: cell.showYearAndGenres
                        showDescription: cell.showDescription
                        badge: cell.badge
                        isFocused: cell.GridView.isCurrentItem && cardGrid.activeFocus
                        onClicked: screenModel.activateCard(cell.index)
                    }
                }

                Component {
                    id: worldCupCard
                    WorldCupCardView {
                        objectName: "worldCupCard"
                        isFocused: cell.GridView.isCurrentItem && cardGrid.activeFocus
                        onClicked: screenModel.activateCard(cell.index)
                    }
                }
            }
        }
    }
}
