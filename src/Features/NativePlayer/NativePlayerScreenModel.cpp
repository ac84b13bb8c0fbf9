/*
 * Drives the native player screen on top of PlayerScreenModel: it takes its parameters from the
 * navigation destination, starts the stream when shown, and undoes sleep prevention, playback and
 * any full screen it took itself when hidden. A failed first attempt, sent without extra headers,
 * is retried once with the resolver's fallback headers from the last position reached. Once a long
 * enough duration is known, the offered subtitle tracks are probed by a few concurrent coroutines
 * sharing one ProbeRun, and only tracks whose last cue lies near the video's end are kept for the
 * choice list.
 */
#include "Features/NativePlayer/NativePlayerScreenModel.h"

#include "Core/Analytics/Analytics.h"
#include "Core/Debug/DebugLog.h"
#include "Core/Localization/L.h"
#include "Core/Playback/StreamURLResolver.h"
#include "Core/Playback/SubtitleFetcher.h"
#include "Core/Utilities/AddressScope.h"
#include "Core/Utilities/Clock.h"
#include "Core/Utilities/FreedMemory.h"
#include "Core/Utilities/TextUtils.h"
#include "Navigation/AppDestination.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

bool isHexDigit(QChar c)
{
    // ASCII hex digits only, used to reject file names made of hex digits alone.
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The last component of a URL path, as a file name: trailing slashes do not
// count, a path of slashes alone is "/".
QString lastPathComponent(const QString& path)
{
    if (path.isEmpty())
        return {};
    qsizetype end = path.size();
    while (end > 0 && path.at(end - 1) == u'/')
        --end;
    if (end == 0)
        return QStringLiteral("/");
    // For "/a/b.vtt/" the trimmed end is 8, the slash before it is at 2, and the result is
    // "b.vtt"; with no slash, lastIndexOf gives -1 and the whole trimmed path is taken.
    const qsizetype slash = path.lastIndexOf(u'/', end - 1);
    return path.mid(slash + 1, end - slash - 1);
}

QString withoutExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at position 0 keeps the name, so ".vtt" stays whole, while "a.b.srt" becomes "a.b".
    return dot > 0 ? name.left(dot) : name;
}

}  // namespace

struct NativePlayerScreenModel::ProbeRun {
    QList<WebSubtitle> tracks;
    double duration = 0;
    // Index of the next track to probe, shared by all workers so each track is taken once.
    qsizetype next = 0;
    // Workers not yet finished; the last one to end publishes the result.
    int running = 0;
    // Addresses of tracks whose timing fits.
    QSet<QString> passed;
    // Null once the injected fetcher is destroyed; with useShared false, that skips probing and
    // the track fails.
    QPointer<SubtitleFetcher> fetcher;
    bool useShared = true;
};

NativePlayerScreenModel::NativePlayerScreenModel(QObject* parent)
    : NativePlayerScreenModel(Dependencies{}, parent)
{ }

NativePlayerScreenModel::NativePlayerScreenModel(Dependencies dependencies, QObject* parent)
    : PlayerScreenModel(
        {dependencies.engines, dependencies.clock, dependencies.subtitleFetcher, dependencies.sleepPrevention},
        kAutoHideDelay, parent)
    , m_fetcher(dependencies.subtitleFetcher)
    , m_useSharedFetcher(dependencies.subtitleFetcher == nullptr)
    , m_logEvent(dependencies.logEvent ? std::move(dependencies.logEvent) : EventLogger(&Analytics::log))
    , m_player(playerManager())
    , m_controls(controls())
    , m_subtitles(subtitleRenderer())
    , m_subtitleList(new ChoiceListModel(this))
{
    connect(this, &ScreenModel::destinationChanged, this, &NativePlayerScreenModel::takeParamsFromPath);
    connect(m_controls, &PlaybackControls::retryRequested, this, &NativePlayerScreenModel::retry);
    connect(m_player, &PlayerManager::playerErrorChanged, this, &NativePlayerScreenModel::onPlayerError);
    connect(m_player, &PlayerManager::durationChanged, this, &NativePlayerScreenModel::onDuration);
    connect(m_player, &PlayerManager::currentPositionChanged, this, &NativePlayerScreenModel::onPosition);
    connect(m_subtitles, &SubtitleRenderer::activeLangCodeChanged, this,
            &NativePlayerScreenModel::subtitleChoiceChanged);
    connect(this, &NativePlayerScreenModel::subtitleTracksChanged, this, &NativePlayerScreenModel::refreshSubtitleList);
    connect(this, &NativePlayerScreenModel::subtitleChoiceChanged, this, &NativePlayerScreenModel::refreshSubtitleList);
    // Built at construction, so the list shows the off entry before any track is validated.
    refreshSubtitleList();
}

NativePlayerScreenModel::~NativePlayerScreenModel() = default;

void NativePlayerScreenModel::takeParamsFromPath()
{
    // Once the screen is popped its entry is gone; the record it was opened
    // for stays.
    const AppDestination* entry = destination();
    if (!entry || !entry->nativePlayerParams())
        return;
    setParams(*entry->nativePlayerParams());
}

void NativePlayerScreenModel::setParams(NativePlayerParams params)
{
    // The first call always applies, even for parameters equal to the default ones.
    if (m_hasParams && m_params == params)
        return;
    m_params = std::move(params);
    m_hasParams = true;
    emit paramsChanged();
}

QString NativePlayerScreenModel::shownTitle() const
{
    // A page may pad its title to push what follows it out of sight.
    return TextUtils::collapsedBlanks(m_params.title);
}

QString NativePlayerScreenModel::titleKey() const
{
    return shownTitle().isEmpty() ? QStringLiteral("Now Playing") : QString();
}

// Showing and leaving.

void NativePlayerScreenModel::appear()
{
    m_isShown = true;
    beginSleepPrevention();

    dlog(LogCategory::player,
         QStringLiteral("原生播放器打开: 字幕=") + QString::number(m_params.subtitles.size())
             + QStringLiteral("条 referer=") + m_params.referer + QStringLiteral(" autoFS=")
             + (m_params.autoFullscreen ? QStringLiteral("true") : QStringLiteral("false")),
         LogLevel::info);

    const StreamURLResolver::Result resolved = StreamURLResolver::resolve(m_params.url, m_params.referer);
    // Logged only when the resolver changed the address, and then redacted.
    if (resolved.url != m_params.url)
        dlog(LogCategory::player, QStringLiteral("代理地址已拆包 → ") + PlayerManager::redact(resolved.url),
             LogLevel::info);
    // The first try is bare: many streams refuse a borrowed Referer.
    m_placeReached = m_params.startAt();
    // The start position also seeds m_placeReached, so a retry before any frame resumes there.
    playStream(resolved.url, m_placeReached, std::nullopt);

    m_logEvent(QStringLiteral("play_start"),
               {{QStringLiteral("video_title"), TextUtils::leadingCharacters(m_params.title, kEventTitleLength)},
                {QStringLiteral("player"), QStringLiteral("native")}});

    m_controls->resetAutoHideTimer();

    if (m_params.autoFullscreen) {
        // The delayed full screen runs on the base class clock; disappear cancels it.
        m_autoFullscreen.start(clock(), kAutoFullscreenDelay, [this] { runAutoFullscreen(); });
    }
}

void NativePlayerScreenModel::runAutoFullscreen()
{
    cancelAutoFullscreen();
    // If full screen is already on, the flag stays false, so disappear will not leave it.
    if (m_controls->isFullScreen())
        return;
    m_didAutoFullscreen = true;
    m_controls->enterFullScreen();
}

void NativePlayerScreenModel::disappear()
{
    // The stack reports a pop both as deactivation and as removal.
    if (!m_isShown)
        return;
    m_isShown = false;
    endSleepPrevention();
    m_player->cleanup();
    m_controls->cancelAutoHide();
    // A screen that is gone does not take the window into full screen.
    cancelAutoFullscreen();
    // Only the full screen the screen took itself; the user's own stays.
    if (m_didAutoFullscreen && m_controls->isFullScreen())
        m_controls->leaveFullScreen();
}

void NativePlayerScreenModel::cancelAutoFullscreen()
{
    m_autoFullscreen.cancel();
}

bool NativePlayerScreenModel::handleKey(int key)
{
    // Escape outside full screen goes on to the root view (back).
    return m_controls->handleKey(key);
}

// The retry and the error panel.

void NativePlayerScreenModel::onPosition()
{
    // Before an item is ready the engine's position is not the stream's.
    if (m_player->hasRenderedFirstFrame() && !m_player->playerError())
        m_placeReached = m_player->currentPosition();
}

void NativePlayerScreenModel::onPlayerError()
{
    // One automatic fallback per attempt: after the header retry, later errors go to the error
    // panel, and retry clears the flag.
    if (!m_player->playerError() || m_didRetryWithHeaders)
        return;
    // A stream that played took the bare request: other headers would not
    // bring back what broke off, nor lead a request the player blocked
    // anywhere else, so the failure shows at once.
    const PlayerManager::Failure failure = m_player->failure();
    if (failure == PlayerManager::Failure::interrupted || failure == PlayerManager::Failure::blocked)
        return;
    const StreamURLResolver::Result resolved = StreamURLResolver::resolve(m_params.url, m_params.referer);
    // A stream for which the resolver offers no fallback headers shows its error straight away.
    if (resolved.fallbackHeaders.isEmpty()) {
        dlog(LogCategory::player, QStringLiteral("裸请求失败且无备用头可重试"), LogLevel::warn);
        return;
    }
    m_didRetryWithHeaders = true;
    // The error is cleared before replaying, so the panel does not stay up during the second
    // attempt.
    m_player->setPlayerError(std::nullopt);
    dlog(LogCategory::player,
         QStringLiteral("裸请求失败 → 用备用头重试 (") + PlayerManager::headerNameList(resolved.fallbackHeaders)
             + QStringLiteral(")"),
         LogLevel::warn);
    playStream(resolved.url, m_placeReached, resolved.fallbackHeaders);
}

void NativePlayerScreenModel::playStream(const QString& url, double startAt, const std::optional<HeaderFields>& headers)
{
    // The stream may reach as far as the page that gave it.
    if (MediaEngine* engine = m_player->player())
        engine->setPageReach(m_params.reach);
    m_player->play(url, startAt, headers);
}

QString NativePlayerScreenModel::errorHintKey() const
{
    // Only a refused failure gets a hint key; other failures give an empty key.
    return m_player->failure() == PlayerManager::Failure::refused ? kRejectedHintKey : QString();
}

void NativePlayerScreenModel::retry()
{
    m_player->setPlayerError(std::nullopt);
    // A manual retry starts bare again and re-arms the automatic header retry.
    m_didRetryWithHeaders = false;
    const StreamURLResolver::Result resolved = StreamURLResolver::resolve(m_params.url, m_params.referer);
    playStream(resolved.url, m_placeReached, std::nullopt);
}

QString NativePlayerScreenModel::wholeSeconds(double seconds)
{
    // Truncation is defined only for values an integer can hold.
    if (std::isfinite(seconds) && std::fabs(seconds) < 9.2e18)
        return QString::number(static_cast<qint64>(seconds));
    return QString::number(seconds);
}

void NativePlayerScreenModel::chooseSpeed(int index)
{
    // Indexes outside the speed options are ignored.
    if (index >= 0 && index < PlaybackControls::speedOptions().size())
        m_controls->setSpeed(PlaybackControls::speedOptions().at(index));
}

// Subtitles.

QString NativePlayerScreenModel::subtitleLabel(const WebSubtitle& track, int index)
{
    if (!track.label.isEmpty())
        return track.label;
    const QUrl url(track.url, QUrl::StrictMode);
    // Parsed in strict mode; an empty or unparsable address falls back to the numbered label.
    if (!track.url.isEmpty() && url.isValid()) {
        const QString name = withoutExtension(lastPathComponent(url.path(QUrl::FullyDecoded)));
        const bool allHex = std::all_of(name.begin(), name.end(), isHexDigit);
        // Names over 20 characters or made only of hex digits give way to "Subtitle N", with N one
        // more than the index, so index 0 gives "Subtitle 1".
        if (!name.isEmpty() && name.size() <= 20 && !allHex)
            return name;
    }
    return QStringLiteral("Subtitle ") + QString::number(qint64(index) + 1);
}

PageReach NativePlayerScreenModel::fetchReach(const WebSubtitle& track)
{
    // As far as the report that found it, and as its own address as
    // written, as the stream reaches.
    return std::max(track.reach, AddressScope::ofAddress(track.url));
}

void NativePlayerScreenModel::refreshSubtitleList()
{
    const int checked = checkedSubtitleEntry();
    // Row 0 is the off entry, so track i is row i+1; checked is -1 when the active code matches no
    // validated track, which leaves every row unchecked.
    QList<ChoiceListModel::Row> rows{{L::s(QStringLiteral("off")), checked == 0, {}}};
    for (qsizetype i = 0; i < m_validatedSubtitles.size(); ++i)
        rows.append({subtitleLabel(m_validatedSubtitles.at(i), int(i)), checked == i + 1, {}});
    m_subtitleList->setRows(std::move(rows));
}

int NativePlayerScreenModel::checkedSubtitleEntry() const
{
    const auto& active = m_subtitles->activeLangCode();
    if (!active)
        return 0;
    for (qsizetype i = 0; i < m_validatedSubtitles.size(); ++i)
        if (m_validatedSubtitles.at(i).url == *active)
            return int(i) + 1;
    return -1;
}

QString NativePlayerScreenModel::subtitleIcon() const
{
    return m_subtitles->activeLangCode() ? QStringLiteral("closed_caption") : QStringLiteral("closed_caption_off");
}

void NativePlayerScreenModel::chooseSubtitle(int index)
{
    // Negative indexes turn subtitles off, and indexes past the validated list do nothing; the
    // index counts tracks, not list rows.
    if (index < 0) {
        m_subtitles->clear();
    } else if (index < m_validatedSubtitles.size()) {
        const WebSubtitle& track = m_validatedSubtitles.at(index);
        // The track's address is its code.
        m_subtitles->load(track.url, track.url, fetchReach(track));
        // The event uses the same label as the list row.
        m_logEvent(QStringLiteral("subtitle_select"),
                   {{QStringLiteral("subtitle_language"), subtitleLabel(track, index)}});
    }
}

void NativePlayerScreenModel::onDuration()
{
    const double duration = m_player->duration();
    // The negated comparison also rejects a NaN duration; the check runs once per screen, and not
    // at all without offered subtitles.
    if (!(duration > kSubtitleCheckMinDuration) || m_didValidateSubtitles || m_params.subtitles.isEmpty())
        return;
    m_didValidateSubtitles = true;
    startSubtitleCheck(duration);
}

void NativePlayerScreenModel::startSubtitleCheck(double videoDuration)
{
    auto run = std::make_shared<ProbeRun>();
    run->tracks = m_params.subtitles;
    run->duration = videoDuration;
    run->fetcher = m_fetcher;
    run->useShared = m_useSharedFetcher;
    // The worker count is capped by the track count, so 2 tracks start only 2 workers when the
    // limit is higher.
    const int workers = int(std::min<qsizetype>(kMaxConcurrentProbes, run->tracks.size()));
    run->running = workers;
    for (int i = 0; i < workers; ++i)
        probeWorker(this, run);
}

QCoro::Task<> NativePlayerScreenModel::probeWorker(QPointer<NativePlayerScreenModel> self,
                                                   std::shared_ptr<ProbeRun> run)
{
    // Workers interleave only at co_await, so each track index is taken by exactly one worker, and
    // the loop stops once the model is destroyed.
    while (self && run->next < run->tracks.size()) {
        const WebSubtitle track = run->tracks.at(run->next++);
        const QString url = track.url;
        std::optional<double> lastCueEnd;
        // Without the shared fetcher and without a live injected one no probe is made, and the
        // empty result drops the track.
        if (run->useShared || run->fetcher)
            lastCueEnd = co_await SubtitleRenderer::probeLastCueTime(url, run->fetcher.data(), fetchReach(track));
        // The model may be destroyed while the probe is pending.
        if (!self)
            co_return;
        self->takeProbeResult(*run, url, lastCueEnd);
    }
    // If the model is gone, the last worker ends without publishing.
    if (--run->running == 0 && self)
        self->finishSubtitleCheck(*run);
}

void NativePlayerScreenModel::takeProbeResult(ProbeRun& run, const QString& url, std::optional<double> lastCueEnd)
{
    QString label;
    // The label is looked up by address for the log line only; with duplicate addresses the first
    // track's label is used.
    for (const WebSubtitle& track : std::as_const(run.tracks))
        if (track.url == url) {
            label = track.label;
            break;
        }
    // A missing, zero, negative or NaN end time drops the track.
    if (!lastCueEnd || !(*lastCueEnd > 0)) {
        dlog(LogCategory::subtitle, QStringLiteral("字幕剔除(解析空/失败): ") + label, LogLevel::warn);
        return;
    }
    // A last cue at 1380 s in a 1440 s video gives a ratio of about 0.96, which is kept if it lies
    // between kMinSubtitleRatio and kMaxSubtitleRatio.
    const double ratio = *lastCueEnd / run.duration;
    const bool fits = ratio >= kMinSubtitleRatio && ratio <= kMaxSubtitleRatio;
    if (fits)
        run.passed.insert(url);
    dlog(LogCategory::subtitle,
         (fits ? QStringLiteral("字幕保留 ") : QStringLiteral("字幕时长不匹配剔除 ")) + label
             + QStringLiteral(": 末条=") + wholeSeconds(*lastCueEnd) + QStringLiteral("s / 视频=")
             + wholeSeconds(run.duration) + QStringLiteral("s (ratio=") + QString::asprintf("%.2f", ratio)
             + QStringLiteral(")"),
         fits ? LogLevel::info : LogLevel::warn);
}

void NativePlayerScreenModel::finishSubtitleCheck(const ProbeRun& run)
{
    QList<WebSubtitle> kept;
    // Kept tracks stay in the offered order, and every duplicate of a passed address stays too.
    for (const WebSubtitle& track : run.tracks)
        if (run.passed.contains(track.url))
            kept.append(track);
    m_validatedSubtitles = kept;
    // Every track's body is gone by now; the arenas that held them are not.
    FreedMemory::giveBack();
    dlog(LogCategory::subtitle,
         QStringLiteral("字幕校验完成: ") + QString::number(m_validatedSubtitles.size()) + QLatin1Char('/')
             + QString::number(run.tracks.size()) + QStringLiteral(" 条通过时长匹配"),
         LogLevel::info);
    // subtitleTracksChanged rebuilds the choice list through the constructor's connection.
    emit subtitleTracksChanged();
    emit subtitlesValidated();
}
