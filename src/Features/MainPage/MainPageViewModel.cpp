/*
 * Holds the home page's three loading states and drives the requests behind them through
 * RecommendRepository and APIClient, each result landing through loadInto and a setter that
 * signals only on change. Each request kind has its own RequestScope, whose cancel drops responses
 * still pending, so only the newest channel list, one page request and the first policy outcome
 * are applied. The policy request races a timer from the injected Clock, and whichever finishes
 * first applies success or failure once, guarded by m_hasHandledPrivacyState. Policy versions and
 * document addresses live in UserDefaultsStorage, read back by privacyUrl and
 * confirmPrivacyPolicy.
 */
#include "Features/MainPage/MainPageViewModel.h"

#include "Core/Networking/APIClient.h"
#include "Core/Networking/APIError.h"
#include "Core/Networking/AppInfo.h"
#include "Core/Networking/Config.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Repositories/RecommendRepository.h"
#include "Core/Utilities/WebAddress.h"

#include <optional>

namespace {

constexpr auto kPolicyEndpoint = "api/v4/vexorama/metaSearch/android/policy";
constexpr auto kWorldCupCode = "world_cup";

// Builds the locally made channel with a single spot, spot id 0, that injectWorldCupChannel
// inserts.
ChannelBean worldCupChannel()
{
    SpotBean spot;
    spot.channelCode = QString::fromLatin1(kWorldCupCode);
    spot.spotId = 0;
    spot.title = QStringLiteral("World Cup");
    ChannelBean channel;
    channel.channelCode = QString::fromLatin1(kWorldCupCode);
    channel.list = QList<SpotBean>{spot};
    return channel;
}

// The maker's site root without its trailing slash.
QString siteRoot()
{
    QString base = Config::apiBase();
    // Every trailing slash is removed, so a base ending in "//" still joins cleanly with the paths
    // in privacyUrl, which start with one slash.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

}  // namespace

// One policy request against its timer: whichever ends first decides.
struct MainPageViewModel::PolicyRace {
    bool decided = false;
    // Guarded pointer: it turns null once the timer object is deleted, so both sides of the race
    // can test it before use.
    QPointer<ClockTimer> timer;
};

MainPageViewModel::MainPageViewModel(Clock* clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock ? clock : Clock::system())
{ }

MainPageViewModel::~MainPageViewModel() = default;

void MainPageViewModel::getAllChannels()
{
    setAllChannelsState(Resource<QList<ChannelBean>>::loading());
    // Only the newest list may land.
    m_channelRequests->cancel();
    const CancelToken cancel = m_channelRequests->token();
    loadInto(
        this, RecommendRepository::shared().getAllChannels(cancel),
        [this](Resource<QList<ChannelBean>> channels) {
            // The injection runs on the list carried by the result, through Resource::map.
            setAllChannelsState(std::move(channels).map(&MainPageViewModel::injectWorldCupChannel));
        },
        cancel);
}

QList<ChannelBean> MainPageViewModel::injectWorldCupChannel(QList<ChannelBean> channels)
{
    if (!UserDefaultsStorage::isWorldCupChannelEnabled())
        return channels;
    // A server list that already has the code is returned untouched, so the channel is never
    // doubled.
    for (const ChannelBean& channel : channels) {
        if (channel.channelCode && *channel.channelCode == QLatin1String(kWorldCupCode))
            return channels;
    }
    // Third position when possible: lists of 0, 1 or 2 channels get it appended at index 0, 1 or
    // 2; a list of 5 gets it at index 2, and the former third channel moves to index 3.
    if (channels.size() < 3)
        channels.append(worldCupChannel());
    else
        channels.insert(2, worldCupChannel());
    return channels;
}

void MainPageViewModel::loadPageData(const QString& channelCode, qint64 lastSpotId)
{
    // While a page is pending, a second call for the same channel is dropped, so repeated
    // scroll-end calls make one request; m_isLoadingMore is cleared in the completion handler.
    if (m_isLoadingMore) {
        if (channelCode == m_loadingChannel)
            return;
        // The screen sets a page of a tab it has left aside anyway.
        m_pageRequests->cancel();
    }
    m_isLoadingMore = true;
    m_loadingChannel = channelCode;
    setPageDataState(Resource<PageData>::loading());
    const CancelToken cancel = m_pageRequests->token();
    loadInto(
        this, RecommendRepository::shared().getChannelRecommend(channelCode, lastSpotId, kPageSize, cancel),
        [this, channelCode, lastSpotId](Resource<ChannelBean> page) {
            // The page carries the requested code and cursor, so the screen can tell which tab and
            // which position it answers; a missing list becomes an empty one.
            setPageDataState(std::move(page).map([&channelCode, lastSpotId](ChannelBean answer) {
                return PageData{channelCode, answer.list.value_or(QList<SpotBean>{}), lastSpotId};
            }));
            m_isLoadingMore = false;
        },
        cancel);
}

void MainPageViewModel::requestPrivacyConfig()
{
    if (m_hasHandledPrivacyState)
        return;
    auto race = std::make_shared<PolicyRace>();
    race->timer = m_clock->startTimer(kPrivacyTimeout, this);
    connect(race->timer, &ClockTimer::fired, this, [this, race] {
        // The fired timer removes itself; deleteLater avoids deleting the sender inside its own
        // signal.
        if (race->timer)
            race->timer->deleteLater();
        if (race->decided)
            return;
        race->decided = true;
        // A time-out is applied as a failure, which also sets the force-refused flag.
        applyPrivacyFailure(std::make_exception_ptr(APIError::requestFailed(-1)));
    });
    const CancelToken cancel = m_policyRequests->token();
    loadInto(
        this,
        APIClient::shared().requestEntity<PrivacyConfig>(QString::fromLatin1(kPolicyEndpoint), jsonc::Json::object(),
                                                         APIClient::Headers{}, true, cancel),
        [this, race](Resource<PrivacyConfig> outcome) {
            // A request that lost the race is discarded.
            if (race->decided)
                return;
            race->decided = true;
            // Deleting the timer before it fires means its fired handler never runs, and the
            // QPointer turns null for the check in that handler.
            delete race->timer.data();
            if (const PrivacyConfig* config = outcome.valueIf())
                applyPrivacyConfig(*config);
            else
                applyPrivacyFailure(outcome.underlyingError());
        },
        cancel);
}

void MainPageViewModel::applyPrivacyConfig(const PrivacyConfig& config)
{
    // Both apply functions share this flag, so only the first outcome, from the timer or from the
    // response, takes effect.
    if (m_hasHandledPrivacyState)
        return;
    m_hasHandledPrivacyState = true;
    // Decided: every policy request still on its way has lost.
    m_policyRequests->cancel();
    // setConfig runs before the state signal, so listeners see the stored policy info already
    // updated.
    setConfig(config);
    setPrivacyForceRefused(false);
    setPrivacyState(Resource<PrivacyConfig>::success(config));
}

void MainPageViewModel::applyPrivacyFailure(std::exception_ptr error)
{
    if (m_hasHandledPrivacyState)
        return;
    m_hasHandledPrivacyState = true;
    m_policyRequests->cancel();
    setPrivacyForceRefused(true);
    setPrivacyState(Resource<PrivacyConfig>::error(describeError(error), error));
}

void MainPageViewModel::setConfig(const PrivacyConfig& config)
{
    // The IP location is applied whenever the answer carries one, even when the stored versions
    // match.
    if (config.ipLocation)
        AppInfo::setIpLocation(*config.ipLocation);
    const std::optional<PrivacyInfo> stored = UserDefaultsStorage::getPrivacyInfo();
    // Matching versions of all three documents keep the stored record, including its
    // hasUpdatedPrivacy flag; any version change rewrites it with that flag cleared.
    if (stored && stored->ttVersion == config.ttVersion && stored->ppVersion == config.ppVersion
        && stored->uxpVersion == config.uxpVersion)
        return;
    PrivacyInfo info;
    info.ttUrl = config.ttUrl;
    info.ppUrl = config.ppUrl;
    info.uxpUrl = config.uxpUrl;
    info.ttVersion = config.ttVersion;
    info.ppVersion = config.ppVersion;
    info.uxpVersion = config.uxpVersion;
    info.hasUpdatedPrivacy = false;
    UserDefaultsStorage::savePrivacyInfo(info);
}

void MainPageViewModel::confirmPrivacyPolicy(bool isAccept)
{
    UserDefaultsStorage::setPrivacyAccepted(isAccept);
    // Without stored info, a default PrivacyInfo is saved with only the flag set.
    PrivacyInfo info = UserDefaultsStorage::getPrivacyInfo().value_or(PrivacyInfo{});
    info.hasUpdatedPrivacy = true;
    UserDefaultsStorage::savePrivacyInfo(info);
}

QString MainPageViewModel::privacyUrl(PrivacyDocType type)
{
    const std::optional<PrivacyInfo> info = UserDefaultsStorage::getPrivacyInfo();
    std::optional<QString> stored;
    QString path;
    switch (type) {
    case PrivacyDocType::terms:
        stored = info ? info->ttUrl : std::nullopt;
        path = QStringLiteral("/policy/terms/en.html");
        break;
    case PrivacyDocType::privacy:
        stored = info ? info->ppUrl : std::nullopt;
        path = QStringLiteral("/policy/private/en.html");
        break;
    case PrivacyDocType::uxp:
        stored = info ? info->uxpUrl : std::nullopt;
        path = QStringLiteral("/policy/user-experience/en.html");
        break;
    }
    // A stored address is used only when WebAddress accepts it; otherwise the site root gets the
    // fixed English path appended, such as "/policy/terms/en.html" for the terms.
    if (stored && WebAddress::isWebAddress(*stored))
        return *stored;
    return siteRoot() + path;
}

void MainPageViewModel::setAllChannelsState(Resource<QList<ChannelBean>> state)
{
    // An equal value is kept without a notice.
    const bool changed = !(state == m_allChannelsState);
    m_allChannelsState = std::move(state);
    if (changed)
        emit allChannelsStateChanged();
}

void MainPageViewModel::setPageDataState(Resource<PageData> state)
{
    // An equal value is kept without a notice.
    const bool changed = !(state == m_pageDataState);
    m_pageDataState = std::move(state);
    if (changed)
        emit pageDataStateChanged();
}

void MainPageViewModel::setPrivacyState(Resource<PrivacyConfig> state)
{
    // An equal value is kept without a notice.
    const bool changed = !(state == m_privacyState);
    m_privacyState = std::move(state);
    if (changed)
        emit privacyStateChanged();
}

void MainPageViewModel::setPrivacyForceRefused(bool value)
{
    if (value == m_privacyForceRefused)
        return;
    m_privacyForceRefused = value;
    emit privacyForceRefusedChanged();
}
