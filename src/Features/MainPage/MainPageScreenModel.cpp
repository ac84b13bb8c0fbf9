/*
 * Drives the home page from the view model's two load states. The channel list feeds the tab codes
 * and, through switchTab, the grid's first page. Later page answers for the selected tab are
 * filtered against cards already added under the same cursor, then appended. Cells coming into
 * view near the end request the next page, keyed by the last card's spot id. Content state is
 * recomputed from load state and card count, and card clicks navigate to search results or the web
 * browser.
 */
#include "Features/MainPage/MainPageScreenModel.h"

#include "Core/Analytics/Analytics.h"
#include "Core/Localization/L.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Networking/Config.h"
#include "Core/Networking/LoadFailure.h"
#include "Core/Utilities/TextUtils.h"
#include "Core/Utilities/WebAddress.h"
#include "Navigation/AppDestination.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString kMovie = QStringLiteral("movie");
const QString kWorldCup = QStringLiteral("world_cup");

bool hasCode(const ChannelBean& channel, const QString& code)
{
    return channel.channelCode && *channel.channelCode == code;
}

Clock* g_defaultClock = nullptr;

}  // namespace

// Takes whatever setDefaultClock stored at the moment of construction; the empty logger and null
// localization select the defaults.
MainPageScreenModel::MainPageScreenModel(QObject* parent)
    : MainPageScreenModel(Dependencies{g_defaultClock, {}, nullptr}, parent)
{ }

void MainPageScreenModel::setDefaultClock(Clock* clock)
{
    g_defaultClock = clock;
}

// m_viewModel is declared before m_dialogs, so it exists when the dialogs are handed it; both
// receive the same clock.
MainPageScreenModel::MainPageScreenModel(Dependencies dependencies, QObject* parent)
    : ScreenModel(parent)
    , m_logEvent(dependencies.logEvent ? std::move(dependencies.logEvent) : EventLogger(&Analytics::log))
    , m_localization(dependencies.localization ? dependencies.localization : &LocalizationManager::shared())
    , m_viewModel(new MainPageViewModel(dependencies.clock, this))
    , m_cards(new MainPageCardsModel(this))
    , m_tabs(new MainPageTabsModel(this))
    , m_languagePicker(new LanguageMenuModel(m_localization, this))
    , m_dialogs(new MainPageDialogs(m_viewModel, dependencies.clock, this))
{
    // The router arrives after construction and is forwarded to the dialogs each time it changes.
    connect(this, &ScreenModel::routerChanged, this, [this] { m_dialogs->setRouter(router()); });
    connect(this, &MainPageScreenModel::rateDialogCheckRequested, m_dialogs, &MainPageDialogs::handleRateDialogShow);
    m_tabs->setSelected(m_selectedTab);
    connect(m_viewModel, &MainPageViewModel::allChannelsStateChanged, this,
            &MainPageScreenModel::allChannelsStateChanged);
    connect(m_viewModel, &MainPageViewModel::pageDataStateChanged, this, &MainPageScreenModel::pageDataStateChanged);
    // Keeps the content state in step with the card count, including rows appended by paging.
    connect(m_cards, &MainPageCardsModel::countChanged, this, &MainPageScreenModel::updateContentState);
    if (m_localization) {
        connect(m_localization, &LocalizationManager::selectedChanged, this, [this] {
            m_tabs->refreshTitles();
            emit languageChanged();
        });
    }
}

MainPageScreenModel::~MainPageScreenModel() = default;

QString MainPageScreenModel::searchHint() const
{
    return L::s(QStringLiteral("search_hint"));
}

QString MainPageScreenModel::failureText() const
{
    if (m_contentState != ContentState::Failed)
        return {};
    return LoadFailure::describe(m_viewModel->allChannelsState().underlyingError());
}

void MainPageScreenModel::retry()
{
    // Reloading is offered only from Failed.
    if (m_contentState == ContentState::Failed)
        m_viewModel->getAllChannels();
}

QList<ChannelBean> MainPageScreenModel::availableTabs() const
{
    QList<ChannelBean> tabs;
    for (const ChannelBean& channel : m_allChannels) {
        // A channel with a code but no cards gets no tab, yet allChannelsStateChanged can still
        // select it by code.
        if (channel.channelCode && !channel.channelCode->isEmpty() && channel.list && !channel.list->isEmpty())
            tabs.append(channel);
    }
    return tabs;
}

void MainPageScreenModel::appear()
{
    m_viewModel->getAllChannels();
    m_viewModel->requestPrivacyConfig();
    // The rate check runs before the privacy outcome is known; updatePresentation holds a due rate
    // sheet while the privacy state is empty.
    emit rateDialogCheckRequested();
    m_logEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("main_page")}});
}

void MainPageScreenModel::allChannelsStateChanged()
{
    const QList<ChannelBean>* channels = m_viewModel->allChannelsState().valueIf();
    // While loading or after a failure, the previous channels and cards stay, so a failed reload
    // with cards still shows the grid.
    if (!channels) {
        updateContentState();
        return;
    }
    // The grid comes back only once the chosen tab's first page is in place
    // (switchTab shows it): built with the pages of before, its cells would
    // come into view counted against those and the first page's last ones
    // would never ask for more.
    m_allChannels = *channels;

    QStringList codes;
    for (const ChannelBean& channel : availableTabs())
        codes << *channel.channelCode;
    m_tabs->setCodes(codes);

    auto anyHas = [this](const QString& code) {
        return std::any_of(m_allChannels.begin(), m_allChannels.end(),
                           [&](const ChannelBean& channel) { return hasCode(channel, code); });
    };
    // Fallback example: selected "tv" missing but "movie" present selects movie; neither present
    // selects the first channel's code, or movie if that channel has none.
    if (m_allChannels.isEmpty())
        switchTab(kMovie);
    else if (anyHas(m_selectedTab))
        switchTab(m_selectedTab);
    else if (anyHas(kMovie))
        switchTab(kMovie);
    else
        switchTab(m_allChannels.first().channelCode.value_or(kMovie));
}

void MainPageScreenModel::switchTab(const QString& code)
{
    // The grid is reset even when the tab is the same, and the cursor record is cleared so earlier
    // answers cannot filter the new first page.
    const bool changed = code != m_selectedTab;
    m_selectedTab = code;
    m_tabs->setSelected(code);

    QList<SpotBean> items;
    for (const ChannelBean& channel : m_allChannels) {
        // The first channel with the code wins; no match leaves the grid empty.
        if (hasCode(channel, code)) {
            items = channel.list.value_or(QList<SpotBean>{});
            break;
        }
    }
    m_cards->setItems(items);
    m_cardsByCursor.clear();
    updateContentState();
    if (changed) {
        emit selectedTabChanged();
        if (!items.isEmpty())
            emit scrollToTopRequested();
    }
}

void MainPageScreenModel::pageDataStateChanged()
{
    const MainPageViewModel::PageData* page = m_viewModel->pageDataState().valueIf();
    // A page for a tab the user has left is set aside.
    if (!page || page->channelCode != m_selectedTab)
        return;
    // The same request answered again (the service repeating itself, or the
    // grid asking again after a page that ended where it began) would show
    // the cards of the first answer twice.
    QSet<qint64>& added = m_cardsByCursor[page->lastSpotId];
    QList<SpotBean> fresh;
    for (const SpotBean& item : page->list) {
        if (item.spotId && added.contains(*item.spotId))
            continue;
        fresh.append(item);
    }
    for (const SpotBean& item : fresh) {
        if (item.spotId)
            added.insert(*item.spotId);
    }
    m_cards->append(fresh);
}

void MainPageScreenModel::cellAppeared(int index)
{
    // With 20 cards and a distance of 6, indices 14 to 19 ask for more; repeated asks for one
    // cursor are absorbed by pageDataStateChanged.
    if (index >= m_cards->count() - kPagingDistance)
        loadMoreIfNeeded();
}

void MainPageScreenModel::loadMoreIfNeeded()
{
    const QList<SpotBean>& items = m_cards->items();
    if (items.isEmpty())
        return;
    // A last card without a spot id gives no cursor, so paging stops; the World Cup tab never
    // pages.
    const std::optional<std::int64_t> lastSpotId = items.last().spotId;
    if (!lastSpotId)
        return;
    if (m_selectedTab == kWorldCup)
        return;
    m_viewModel->loadPageData(m_selectedTab, *lastSpotId);
}

void MainPageScreenModel::activateCard(int index)
{
    if (index < 0 || index >= m_cards->count())
        return;
    const SpotBean item = m_cards->items().at(index);
    if (MainPageCardsModel::isWorldCup(item))
        openWorldCup();
    else
        handleRecommendClick(item);
}

void MainPageScreenModel::handleRecommendClick(const SpotBean& item)
{
    // A card with a blank title does nothing and logs no event.
    const QString keyword = item.title.value_or(QString()).trimmed();
    if (keyword.isEmpty())
        return;
    const QString channel = item.channelCode.value_or(QString());
    // Only the first kEventTitleLength characters of the title go into the event.
    m_logEvent(QStringLiteral("discovery_item_click"),
               {{QStringLiteral("item_title"), TextUtils::leadingCharacters(keyword, kEventTitleLength)},
                {QStringLiteral("channel"), channel}});

    SearchResultParams params;
    params.keyword = keyword;
    params.channelCode = channel;
    params.spotMediaType = item.videoType.value_or(QString());
    // A missing TMDB id is sent as 0.
    params.tmdbId = item.tmdbId.value_or(0);
    params.matchSource = item.matchSource.value_or(QString());
    params.matchMediaId = item.matchMediaId.value_or(QString());
    params.skipHistory = true;
    navigate(AppDestination::searchResult(std::move(params)));
}

void MainPageScreenModel::openWorldCup()
{
    const QString address = Config::worldCupUrl();
    if (!WebAddress::isWebAddress(address))
        return;
    // The browser's title is the guide's name, in every language.
    navigate(AppDestination::webBrowser(address, QStringLiteral("World Cup")));
}

void MainPageScreenModel::openSearch()
{
    navigate(AppDestination::search());
}

void MainPageScreenModel::updateContentState()
{
    // Loading outranks cards, and cards outrank an error; with no cards and no error the state is
    // Empty.
    ContentState state = ContentState::Empty;
    if (m_viewModel->allChannelsState().isLoading())
        state = ContentState::Loading;
    else if (m_cards->count() > 0)
        state = ContentState::Grid;
    else if (m_viewModel->allChannelsState().isError())
        state = ContentState::Failed;
    if (state == m_contentState)
        return;
    m_contentState = state;
    emit contentStateChanged();
}

QString MainPageScreenModel::getTabTitle(const QString& code)
{
    static const QList<QPair<QString, QString>> known = {
        {QStringLiteral("movie"), QStringLiteral("tab_movies")},
        {QStringLiteral("tv"), QStringLiteral("tab_series")},
        {QStringLiteral("anime"), QStringLiteral("tab_anime")},
        {QStringLiteral("tvShorts"), QStringLiteral("tab_shorts")},
        {QStringLiteral("world_cup"), QStringLiteral("tab_world_cup")},
    };
    for (const auto& [knownCode, key] : known) {
        if (code == knownCode)
            return L::s(key);
    }
    // Unknown codes are not looked up in the string tables; the code itself is capitalized.
    return TextUtils::capitalizedWords(code);
}
