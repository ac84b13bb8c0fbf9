#pragma once

#include "Core/App/ScreenModel.h"
#include "Core/Localization/LanguageMenuModel.h"
#include "Core/Models/ChannelBean.h"
#include "Features/MainPage/MainPageCardsModel.h"
#include "Features/MainPage/MainPageDialogs.h"
#include "Features/MainPage/MainPageTabsModel.h"
#include "Features/MainPage/MainPageViewModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>

class Clock;
class LocalizationManager;

// The home page's own state and rules: the channel list of the last
// successful load, the selected tab, the cards of the grid, paging as the
// grid scrolls, the card and World Cup actions and the appearance sequence.
// The QML screen creates one, hands it the router and forwards user actions.
// Main thread only.
class MainPageScreenModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(QString selectedTab READ selectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(ContentState contentState READ contentState NOTIFY contentStateChanged)
    Q_PROPERTY(MainPageCardsModel* cards READ cards CONSTANT)
    Q_PROPERTY(MainPageTabsModel* tabs READ tabs CONSTANT)
    Q_PROPERTY(LanguageMenuModel* languagePicker READ languagePicker CONSTANT)
    Q_PROPERTY(MainPageViewModel* viewModel READ viewModel CONSTANT)
    Q_PROPERTY(MainPageDialogs* dialogs READ dialogs CONSTANT)
    Q_PROPERTY(QString searchHint READ searchHint NOTIFY languageChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY contentStateChanged)
public:
    // What the content area shows. Failed: the channel list could not be
    // loaded and there are no cards to show; an answer that really holds
    // nothing is Empty.
    enum class ContentState { Loading, Grid, Empty, Failed };
    Q_ENUM(ContentState)

    using EventLogger = std::function<void(const QString& name, const QVariantMap& params)>;

    struct Dependencies {
        Clock* clock = nullptr;  // null: the system clock
        EventLogger logEvent;  // empty: Analytics::log
        LocalizationManager* localization = nullptr;  // null: the shared one
    };

    static constexpr int kPagingDistance = 6;
    static constexpr int kEventTitleLength = 100;

    // The page the QML screen makes: its dependencies are the defaults.
    explicit MainPageScreenModel(QObject* parent = nullptr);
    MainPageScreenModel(Dependencies dependencies, QObject* parent = nullptr);
    ~MainPageScreenModel() override;

    const QString& selectedTab() const { return m_selectedTab; }
    ContentState contentState() const { return m_contentState; }
    MainPageCardsModel* cards() const { return m_cards; }
    MainPageTabsModel* tabs() const { return m_tabs; }
    LanguageMenuModel* languagePicker() const { return m_languagePicker; }
    MainPageViewModel* viewModel() const { return m_viewModel; }
    MainPageDialogs* dialogs() const { return m_dialogs; }
    QString searchHint() const;
    // Why the channel list failed, in the interface language (Failed only).
    QString failureText() const;

    const QList<ChannelBean>& allChannels() const { return m_allChannels; }
    const QList<SpotBean>& displayItems() const { return m_cards->items(); }
    // Channels with a non-empty code and a non-empty list, in order.
    QList<ChannelBean> availableTabs() const;

    // Each time the screen is shown.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void switchTab(const QString& code);
    // The grid built the cell at `index`: the last six ask for more.
    Q_INVOKABLE void cellAppeared(int index);
    // A click on the cell at `index`.
    Q_INVOKABLE void activateCard(int index);
    Q_INVOKABLE void openSearch();
    // Loads the channel list again after a failure.
    Q_INVOKABLE void retry();

    void loadMoreIfNeeded();
    void handleRecommendClick(const SpotBean& item);
    void openWorldCup();

    // The caption of a channel's tab.
    static QString getTabTitle(const QString& code);

    // The clock of the pages the QML screen makes (null: the system clock);
    // window tests drive the policy race with it.
    static void setDefaultClock(Clock* clock);

signals:
    void selectedTabChanged();
    void contentStateChanged();
    void languageChanged();
    // The selected tab changed while the grid has items: show its first cell.
    void scrollToTopRequested();
    // Third step of the appearance sequence: the rate dialog's turn to check
    // whether it is due.
    void rateDialogCheckRequested();

private:
    void allChannelsStateChanged();
    void pageDataStateChanged();
    void updateContentState();

    EventLogger m_logEvent;
    QPointer<LocalizationManager> m_localization;
    MainPageViewModel* m_viewModel;
    MainPageCardsModel* m_cards;
    MainPageTabsModel* m_tabs;
    LanguageMenuModel* m_languagePicker;
    MainPageDialogs* m_dialogs;
    QString m_selectedTab = QStringLiteral("movie");
    QList<ChannelBean> m_allChannels;
    // By cursor, the cards that answers to it added since the grid last
    // showed a first page: another answer to the same request adds only
    // cards it did not bring before.
    QHash<qint64, QSet<qint64>> m_cardsByCursor;
    ContentState m_contentState = ContentState::Empty;
};
