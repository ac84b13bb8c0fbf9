/*
 * Keeps one browser screen's state in step with its web view and carries out the toolbar's actions
 * on it. attach connects six view signals, and each one queues a read of a single field; the read
 * runs on a later turn and emits only when the value differs. Toggling ad-block saves the switch,
 * bumps a generation counter and starts applyAdBlock, which gives up if a later toggle came first.
 * Subtitle reports are matched by address and kept within count and byte caps by dropping the
 * track reported longest ago. requestNativePlayback turns the last detected stream and the kept
 * tracks into a pending native play request.
 */
#include "Features/WebBrowser/WebBrowserViewModel.h"

#include "Core/Analytics/Analytics.h"
#include "Core/Debug/DebugLog.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Playback/PlayerManager.h"

#include <QMetaObject>
#include <QUrl>
#include <QCoro/QCoroTimer>

namespace {

// Which view value readFromWebView reads; it travels through the queued lambdas as an int.
enum Field { titleField, urlField, backField, forwardField, progressField, loadingField };

// Writes and emits only on a change, so a repeated read of an unchanged value (progress 0.5 read
// twice) emits nothing; the signal is a member pointer called on `model`.
template <typename T, typename Signal>
void assign(WebBrowserViewModel* model, T& field, T value, Signal signal)
{
    if (field == value)
        return;
    field = std::move(value);
    emit(model->*signal)();
}

// A function-local static, so the process-wide provider is built on first use; it stays an empty
// std::function until setDefaultRuleListProvider sets it.
WebBrowserViewModel::RuleListProvider& defaultProvider()
{
    static WebBrowserViewModel::RuleListProvider provider;
    return provider;
}

// The task of the fallback provider: it completes with a null list, and applyAdBlock then adds no
// list.
QCoro::Task<std::shared_ptr<const ContentRuleList>> noRuleList()
{
    co_return std::shared_ptr<const ContentRuleList>();
}

}  // namespace

void WebBrowserViewModel::setDefaultRuleListProvider(RuleListProvider provider)
{
    defaultProvider() = std::move(provider);
}

WebBrowserViewModel::RuleListProvider WebBrowserViewModel::defaultRuleListProvider()
{
    // An empty stored provider is replaced by one that returns no list, so callers always get
    // something callable.
    if (defaultProvider())
        return defaultProvider();
    return [] { return noRuleList(); };
}

WebBrowserViewModel::WebBrowserViewModel(QObject* parent)
    : WebBrowserViewModel(Dependencies{}, parent)
{ }

WebBrowserViewModel::WebBrowserViewModel(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_adBlockEnabled(UserDefaultsStorage::isAdBlockEnabled())
{
    // After these two checks both dependencies are callable; toggleAdBlock and applyAdBlock call
    // them without testing.
    if (!m_deps.ruleList)
        m_deps.ruleList = defaultRuleListProvider();
    if (!m_deps.logEvent)
        m_deps.logEvent = [](const QString& name, const QVariantMap& params) { Analytics::log(name, params); };
}

WebBrowserViewModel::~WebBrowserViewModel()
{
    for (const auto& c : std::as_const(m_observations))
        disconnect(c);
}

void WebBrowserViewModel::setLoadFailedMessage(std::optional<QString> message)
{
    assign(this, m_loadFailedMessage, std::move(message), &WebBrowserViewModel::loadFailedMessageChanged);
}

void WebBrowserViewModel::setHasNativePlayableVideo(bool value)
{
    assign(this, m_hasNativePlayableVideo, value, &WebBrowserViewModel::hasNativePlayableVideoChanged);
}

void WebBrowserViewModel::setDetectedStream(std::optional<DetectedStream> stream)
{
    assign(this, m_detectedStream, std::move(stream), &WebBrowserViewModel::detectedStreamChanged);
}

void WebBrowserViewModel::setNativePlayRequest(std::optional<NativePlayerParams> request)
{
    assign(this, m_nativePlayRequest, std::move(request), &WebBrowserViewModel::nativePlayRequestChanged);
}

void WebBrowserViewModel::attach(WebViewPort* webView)
{
    // A null view, or the view already followed, changes nothing. Otherwise the old view's
    // connections are cut first, so only the new view's signals queue reads.
    if (!webView || m_webView == webView)
        return;
    for (const auto& c : std::as_const(m_observations))
        disconnect(c);
    m_observations.clear();
    m_webView = webView;

    // Each notice only queues a fresh read of the view on the main thread.
    const auto observe = [this, webView](auto signal, int field) {
        // A queued read that lands after this model is destroyed finds the pointer null and does
        // nothing.
        QPointer<WebBrowserViewModel> self(this);
        const auto queueRead = [self, field] {
            QMetaObject::invokeMethod(
                self,
                [self, field] {
                    if (self)
                        self->readFromWebView(field);
                },
                Qt::QueuedConnection);
        };
        m_observations << connect(webView, signal, this, queueRead);
        // One read per field is queued at once, so the model takes the new view's current values
        // even if the view never signals.
        queueRead();
    };
    observe(&WebViewPort::titleChanged, titleField);
    observe(&WebViewPort::urlChanged, urlField);
    observe(&WebViewPort::canGoBackChanged, backField);
    observe(&WebViewPort::canGoForwardChanged, forwardField);
    observe(&WebViewPort::estimatedProgressChanged, progressField);
    observe(&WebViewPort::loadingChanged, loadingField);
}

void WebBrowserViewModel::readFromWebView(int field)
{
    WebViewPort* view = m_webView;
    // m_webView is a QPointer: a view destroyed before the queued read ran leaves it null, and the
    // read is skipped.
    if (!view)
        return;
    switch (field) {
    case titleField:
        assign(this, m_pageTitle, view->title(), &WebBrowserViewModel::pageTitleChanged);
        break;
    case urlField:
        assign(this, m_currentURL, view->url(), &WebBrowserViewModel::currentURLChanged);
        break;
    case backField:
        assign(this, m_canGoBack, view->canGoBack(), &WebBrowserViewModel::canGoBackChanged);
        break;
    case forwardField:
        assign(this, m_canGoForward, view->canGoForward(), &WebBrowserViewModel::canGoForwardChanged);
        break;
    case progressField:
        assign(this, m_estimatedProgress, view->estimatedProgress(), &WebBrowserViewModel::estimatedProgressChanged);
        break;
    case loadingField:
        assign(this, m_isLoading, view->isLoading(), &WebBrowserViewModel::isLoadingChanged);
        break;
    }
}

void WebBrowserViewModel::requestNativePlayback()
{
    // With no detected stream, the button only logs a warning and leaves any earlier request in
    // place.
    if (!m_detectedStream) {
        dlog(LogCategory::web, QStringLiteral("点击原生播放但无可用流"), LogLevel::warn);
        return;
    }
    const DetectedStream& stream = *m_detectedStream;
    dlog(LogCategory::web,
         QStringLiteral("工具栏 → 原生播放: ") + PlayerManager::redact(stream.url) + QStringLiteral(" 字幕=")
             + QString::number(m_detectedSubtitles.size()) + QStringLiteral("条"));
    // The stream's own title wins, and an empty one falls back to the page title. Unlike the
    // coordinator's openNative hand-off, this starts at time 0 with the flag false.
    NativePlayerParams params(stream.url, stream.title.isEmpty() ? m_pageTitle : stream.title, 0, false, stream.referer,
                              m_detectedSubtitles);
    params.pageHost = stream.pageHost;
    params.reach = stream.reach;
    setNativePlayRequest(std::move(params));
}

void WebBrowserViewModel::toggleAdBlock()
{
    m_adBlockEnabled = !m_adBlockEnabled;
    emit adBlockEnabledChanged();
    UserDefaultsStorage::setAdBlockEnabled(m_adBlockEnabled);
    dlog(LogCategory::adblock,
         QStringLiteral("广告拦截 → ") + (m_adBlockEnabled ? QStringLiteral("开启") : QStringLiteral("关闭")));
    m_deps.logEvent(QStringLiteral("ad_block_toggle"), {{QStringLiteral("enabled"), m_adBlockEnabled}});
    // The bump comes before the new apply starts, so any apply still pending sees a newer
    // generation and stops. Example: switching on and then off quickly gives generations 1 and 2,
    // and only the second apply touches the view.
    ++m_adBlockGeneration;
    if (m_webView)
        applyAdBlock(this, m_webView, m_adBlockEnabled);
}

QCoro::Task<> WebBrowserViewModel::applyAdBlock(QPointer<WebBrowserViewModel> self, QPointer<WebViewPort> webView,
                                                bool enabled)
{
    // A later switch, made before this one took effect, has the last say.
    const quint64 generation = self ? self->m_adBlockGeneration : 0;
    // Runs on a later turn of the event loop, like every other change the
    // toggle makes to the page.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!self || !webView || self->m_adBlockGeneration != generation)
        co_return;
    // Old lists always go first, so switching off leaves none.
    webView->removeAllRuleLists();
    if (enabled) {
        auto provider = self->m_deps.ruleList;
        std::shared_ptr<const ContentRuleList> list = co_await provider();
        // Checked again after the await, because the model, the view or the switch can change
        // while the list is fetched.
        if (!self || !webView || self->m_adBlockGeneration != generation)
            co_return;
        if (list)
            webView->addRuleList(std::move(list));
    }
    // The reload runs both ways, so the page loads again under the rules now in place.
    webView->reload();
}

void WebBrowserViewModel::appendSubtitles(const QList<WebSubtitle>& subtitles)
{
    // Counts QChar storage: a 40-character address with a 10-character label is (40 + 10) * 2 =
    // 100 bytes.
    const auto bytesOf
        = [](const WebSubtitle& s) { return (s.url.size() + s.label.size()) * qsizetype(sizeof(QChar)); };
    for (const WebSubtitle& subtitle : subtitles) {
        const quint64 turn = ++m_subtitleReports;
        const auto known = std::find_if(m_detectedSubtitles.cbegin(), m_detectedSubtitles.cend(),
                                        [&](const WebSubtitle& s) { return s.url == subtitle.url; });
        if (known != m_detectedSubtitles.cend()) {
            // A known address keeps its place and label; only its turn is refreshed, which moves
            // it to the back of the eviction order.
            m_subtitleReportedAt[known - m_detectedSubtitles.cbegin()] = turn;
            continue;
        }
        const qsizetype bytes = bytesOf(subtitle);
        // A single track bigger than the whole byte cap is skipped rather than emptying the list
        // to make room for it.
        if (bytes > kMaxSubtitleBytes)
            continue;
        while (!m_detectedSubtitles.isEmpty()
               && (m_detectedSubtitles.size() >= kMaxSubtitles || m_subtitleBytes + bytes > kMaxSubtitleBytes)) {
            // The smallest turn marks the track reported longest ago. The two lists stay
            // index-aligned, so the same index is removed from both.
            const auto oldest = std::min_element(m_subtitleReportedAt.cbegin(), m_subtitleReportedAt.cend())
                - m_subtitleReportedAt.cbegin();
            m_subtitleBytes -= bytesOf(m_detectedSubtitles.at(oldest));
            m_detectedSubtitles.removeAt(oldest);
            m_subtitleReportedAt.removeAt(oldest);
        }
        m_subtitleBytes += bytes;
        m_detectedSubtitles.append(subtitle);
        m_subtitleReportedAt.append(turn);
        // Emitted once per added track, not once per call; known addresses emit nothing.
        emit detectedSubtitlesChanged();
    }
}

void WebBrowserViewModel::pauseAllWebMedia()
{
    if (!m_webView)
        return;
    m_webView->pauseAllMedia();
    // Playing media is paused and then suspended; resumeWebMedia only lifts the suspension and
    // starts nothing playing again.
    m_webView->setAllMediaSuspended(true);
    dlog(LogCategory::web, QStringLiteral("已暂停网页媒体（切换到原生播放器）"));
}

void WebBrowserViewModel::resumeWebMedia()
{
    if (m_webView)
        m_webView->setAllMediaSuspended(false);
}
