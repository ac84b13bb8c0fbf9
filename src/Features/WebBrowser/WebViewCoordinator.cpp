#include "Features/WebBrowser/WebViewCoordinator.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Localization/L.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Playback/PlayerManager.h"
#include "Core/Playback/StreamURLResolver.h"
#include "Core/Utilities/AddressScope.h"
#include "Core/Utilities/TextUtils.h"
#include "Core/Utilities/WebAddress.h"
#include "Features/WebBrowser/WebBrowserViewModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaObject>

#include <cmath>
#include <iterator>

namespace {

QString stringField(const QJsonObject& body, const char* key, const QString& fallback = {})
{
    const QJsonValue v = body.value(QLatin1String(key));
    return v.isString() ? v.toString() : fallback;
}

// A JSON number that is a whole number in int range.
std::optional<int> intField(const QJsonObject& body, const char* key)
{
    const QJsonValue v = body.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < INT_MIN || d > INT_MAX)
        return std::nullopt;
    return int(d);
}

double numberField(const QJsonObject& body, const char* key)
{
    const QJsonValue v = body.value(QLatin1String(key));
    return v.isDouble() && std::isfinite(v.toDouble()) ? v.toDouble() : 0.0;
}

// Changes of the browser state run after the callback has returned, in the
// order the messages came.
template <typename F>
void later(QObject* context, F&& work)
{
    QMetaObject::invokeMethod(context, std::forward<F>(work), Qt::QueuedConnection);
}

}  // namespace

WebViewCoordinator::WebViewCoordinator(WebBrowserViewModel* viewModel, QObject* parent, Clock* clock)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_clock(clock ? clock : Clock::system())
{ }

void WebViewCoordinator::setClock(Clock* clock)
{
    m_clock = clock ? clock : Clock::system();
    m_budget.setClock(m_clock);
    m_logLimit.setClock(m_clock);
}

void WebViewCoordinator::noteUserInput()
{
    m_userInputAt = m_clock->nowMs();
    m_refusalLogged = false;
}

void WebViewCoordinator::documentLeaving()
{
    m_userInputAt.reset();
}

bool WebViewCoordinator::takeUserInput(const char* what)
{
    const bool fresh = m_userInputAt && m_clock->nowMs() - *m_userInputAt <= kUserInputWindow.count();
    m_userInputAt.reset();
    if (!fresh && !m_refusalLogged) {
        // Once per input: a page may ask many times a second.
        m_refusalLogged = true;
        dlog(LogCategory::web, QStringLiteral("忽略未经用户操作的网页请求: ") + QLatin1String(what), LogLevel::warn);
    }
    return fresh;
}

QString WebViewCoordinator::forLog(const QString& text)
{
    return text.size() <= kMaxLoggedText ? text : TextUtils::leadingCharacters(text, kMaxLoggedText) + QChar(0x2026);
}

void WebViewCoordinator::setMessageKey(const QString& key)
{
    m_linePrefix = key.isEmpty() ? QString() : kMessagePrefix + key + QLatin1Char(' ');
}

std::optional<WebViewCoordinator::ScriptMessage> WebViewCoordinator::parseConsoleMessage(const QString& text) const
{
    if (m_linePrefix.isEmpty() || !text.startsWith(m_linePrefix) || text.size() > kMaxMessageLength)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QStringView(text).mid(m_linePrefix.size()).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject envelope = doc.object();
    const QJsonValue name = envelope.value(QLatin1String("name"));
    if (!name.isString())
        return std::nullopt;
    return ScriptMessage{name.toString(), envelope.value(QLatin1String("body"))};
}

bool WebViewCoordinator::handleConsoleMessage(const QString& text)
{
    // A line without the key is dropped before anything is read or counted:
    // the page wrote it itself.
    if (m_linePrefix.isEmpty() || !text.startsWith(m_linePrefix))
        return false;
    if (auto message = parseConsoleMessage(text))
        handleMessage(message->name, message->body);
    return true;
}

void WebViewCoordinator::handleMessage(const QString& name, const QJsonValue& bodyValue)
{
    if (name != kChannel || !bodyValue.isObject())
        return;
    const QJsonObject body = bodyValue.toObject();
    const QJsonValue event = body.value(QLatin1String("event"));
    if (!event.isString())
        return;
    const QString kind = event.toString();
    static const QStringList kinds
        = {QStringLiteral("subtitles"), QStringLiteral("playError"), QStringLiteral("videoState"),
           QStringLiteral("detected"), QStringLiteral("openNative")};
    // Unknown kinds cost nothing; a known one beyond its budget is dropped
    // before any work. Stream reports count against their frame's origin
    // (one no origin has, overlong, against the shared rest).
    const QString origin = stringField(body, "referer");
    if (!kinds.contains(kind) || !m_budget.take(kind, origin.size() <= kMaxAddressLength ? origin : QString()))
        return;
    if (kind == QLatin1String("subtitles")) {
        const QJsonValue list = body.value(QLatin1String("subtitles"));
        const bool allObjects = list.isArray()
            && std::all_of(list.toArray().begin(), list.toArray().end(),
                           [](const QJsonValue& v) { return v.isObject(); });
        // Anything else under this kind is malformed and dropped.
        if (allObjects)
            handleSubtitles(body);
    } else if (kind == QLatin1String("playError")) {
        handlePlayError(body);
    } else if (kind == QLatin1String("videoState")) {
        handleVideoState(body);
    } else {
        handleStreamEvent(kind, body);
    }
}

void WebViewCoordinator::handleSubtitles(const QJsonObject& body)
{
    // A track written relative to its site (a JSON answer's "/subs/en.srt")
    // is read against the origin of the frame that found it.
    const std::optional<QUrl> origin = WebAddress::webUrl(stringField(body, "referer") + QLatin1Char('/'));
    const PageReach reach = reachOfReport(body);
    QList<WebSubtitle> list;
    for (const QJsonValue& entry : body.value(QLatin1String("subtitles")).toArray()) {
        const QJsonObject track = entry.toObject();
        QString url = stringField(track, "url");
        if (url.isEmpty() || url.size() > kMaxAddressLength)
            continue;
        if (origin && !WebAddress::isWebAddress(url) && url.startsWith(QLatin1Char('/'))
            && !url.startsWith(QLatin1String("//")))
            url = origin->resolved(QUrl(url)).toString(QUrl::FullyEncoded);
        // Only web addresses may reach the native player.
        if (url.size() > kMaxAddressLength || !WebAddress::isWebAddress(url) || !mayReach(url, reach))
            continue;
        list.append(WebSubtitle{url, TextUtils::leadingCharacters(stringField(track, "label"), kMaxPageText), reach});
    }
    if (list.isEmpty())
        return;
    later(this, [self = QPointer(this), list] {
        if (!self || !self->m_viewModel)
            return;
        WebBrowserViewModel* model = self->m_viewModel;
        const auto before = model->detectedSubtitles().size();
        model->appendSubtitles(list);
        const auto total = model->detectedSubtitles().size();
        const auto added = total - before;
        if (added <= 0 || !self->m_logLimit.take(QStringLiteral("探测到字幕")))
            return;
        QStringList labels;
        for (const WebSubtitle& s : list)
            labels << (s.label.isEmpty() ? QStringLiteral("(无标签)") : forLog(s.label));
        dlog(LogCategory::subtitle,
             QStringLiteral("探测到字幕 +%1 (合计 %2): ").arg(added).arg(total) + labels.join(QStringLiteral(", ")));
    });
}

void WebViewCoordinator::handlePlayError(const QJsonObject& body)
{
    if (!m_logLimit.take(QStringLiteral("网页 play() 被拒")))
        return;
    const QString errName = forLog(stringField(body, "errName", QStringLiteral("?")));
    const QString errMessage = forLog(stringField(body, "errMessage"));
    dlog(LogCategory::web, QStringLiteral("网页 play() 被拒: ") + errName + QStringLiteral(" — ") + errMessage,
         LogLevel::error);
    if (errName.contains(QLatin1String("NotAllowed")))
        dlog(LogCategory::web,
             QStringLiteral("  → 浏览器策略拦截（用户手势要求），检查 mediaTypesRequiringUserActionForPlayback"),
             LogLevel::warn);
    else if (errName.contains(QLatin1String("NotSupported")))
        dlog(LogCategory::web, QStringLiteral("  → 媒体格式/源不受支持（可能是 HEVC 或源已失效），建议用原生播放器"),
             LogLevel::warn);
}

void WebViewCoordinator::handleVideoState(const QJsonObject& body)
{
    if (!m_logLimit.take(QStringLiteral("网页视频状态")))
        return;
    const int readyState = intField(body, "readyState").value_or(-1);
    const int networkState = intField(body, "networkState").value_or(-1);
    const int errorCode = intField(body, "errorCode").value_or(0);
    const QString referer = forLog(stringField(body, "referer"));
    QString line = QStringLiteral("网页视频状态 readyState=%1 networkState=%2 error=%3 @")
                       .arg(readyState)
                       .arg(networkState)
                       .arg(errorCode)
        + referer;
    LogLevel level = errorCode != 0 ? LogLevel::warn : LogLevel::info;
    if (networkState == 3) {
        line += QStringLiteral(" ← NO_SOURCE（源不可用/被拒）");
        level = LogLevel::warn;
    } else if (readyState == 0) {
        line += QStringLiteral(" ← 尚未加载到数据");
    } else if (readyState >= 3) {
        line += QStringLiteral(" ← 可播放");
    }
    dlog(LogCategory::web, line, level);
}

void WebViewCoordinator::handleStreamEvent(const QString& event, const QJsonObject& body)
{
    const bool isDetected = event == QLatin1String("detected");
    const bool isOpenNative = event == QLatin1String("openNative");
    // Any other kind is ignored without a trace: a page could fill the log.
    if (!isDetected && !isOpenNative)
        return;
    const QString src = stringField(body, "src");
    const QString referer = stringField(body, "referer");
    // No stream has an address that long; the origin goes out as a header.
    if (src.isEmpty() || src.size() > kMaxAddressLength || referer.size() > kMaxAddressLength)
        return;
    // Only web addresses may reach the native player.
    if (!WebAddress::isWebAddress(src))
        return;
    const QString title = TextUtils::leadingCharacters(stringField(body, "title"), kMaxPageText);
    // The player fetches what a proxy address wraps, so both must be allowed.
    const PageReach reach = reachOfReport(body);
    if (!mayReach(src, reach) || !mayReach(StreamURLResolver::resolve(src, referer).url, reach))
        return;
    // Any frame can post a hand-off; only the user's own input in the view
    // makes one happen, once.
    if (isOpenNative && !takeUserInput("openNative"))
        return;
    // The title is the page's to choose: the player shows the host the page
    // is really on beside it, whichever way the stream reaches it.
    const QString pageHost = pageHostOfReport(body);
    const double currentTime = numberField(body, "currentTime");

    later(this, [self = QPointer(this), isDetected, src, title, pageHost, reach, referer, currentTime] {
        if (!self || !self->m_viewModel)
            return;
        WebBrowserViewModel* model = self->m_viewModel;
        if (isDetected) {
            model->setDetectedStream(DetectedStream{src, referer, title, pageHost, reach});
            model->setHasNativePlayableVideo(true);
            // Each stream is named in the log once, however often and from
            // however many frames it comes.
            if (!self->noteLoggedStream(src) || !self->m_logLimit.take(QStringLiteral("探测到视频流")))
                return;
            dlog(LogCategory::web, QStringLiteral("探测到视频流: ") + forLog(PlayerManager::redact(src)));
            dlog(LogCategory::web,
                 QStringLiteral("  来源 frame=") + forLog(referer) + QStringLiteral(" title=")
                     + TextUtils::leadingCharacters(title, 40));
            if (src.contains(QLatin1String("proxy")))
                dlog(LogCategory::web, QStringLiteral("  → 检测到代理地址，播放时将拆包为内层直链"), LogLevel::warn);
            return;
        }
        dlog(LogCategory::web,
             QStringLiteral("网页全屏 → 交给原生播放器: ") + forLog(PlayerManager::redact(src)) + QStringLiteral(" @")
                 + QString::asprintf("%.0f", currentTime) + QStringLiteral("s"));
        NativePlayerParams params(src, title, currentTime, true, referer, model->detectedSubtitles());
        params.pageHost = pageHost;
        params.reach = reach;
        model->setNativePlayRequest(std::move(params));
    });
}

bool WebViewCoordinator::noteLoggedStream(const QString& url)
{
    if (m_loggedStreams.contains(url))
        return false;
    // Past the caps a page's further streams are still logged, just not
    // remembered.
    const qsizetype bytes = url.size() * qsizetype(sizeof(QChar));
    if (m_loggedStreams.size() < kMaxLoggedStreams && m_loggedStreamBytes + bytes <= kMaxLoggedStreamBytes) {
        m_loggedStreams.insert(url);
        m_loggedStreamBytes += bytes;
    }
    return true;
}

QString WebViewCoordinator::pageAddress() const
{
    WebViewPort* view = m_viewModel ? m_viewModel->webView() : nullptr;
    return view ? view->url() : QString();
}

PageReach WebViewCoordinator::reachOfReport(const QJsonObject& body)
{
    // The channel writes both from its own world, where no script of the
    // page reaches; a report without them is judged public.
    const QJsonValue ancestors = body.value(QLatin1String("ancestors"));
    const QJsonValue origin = body.value(QLatin1String("referer"));
    if (!ancestors.isArray() || !origin.isString())
        return PageReach::publicNetwork;
    // An advertising frame from the internet gets nothing of a home
    // server's page around it, nor a home server's frame of a public page.
    PageReach reach = AddressScope::reachOfPage(origin.toString());
    for (const QJsonValue& around : ancestors.toArray()) {
        if (!around.isString())
            return PageReach::publicNetwork;
        reach = std::min(reach, AddressScope::reachOfPage(around.toString()));
    }
    return reach;
}

QString WebViewCoordinator::pageHostOfReport(const QJsonObject& body)
{
    // The outermost frame is the page; a report of the page itself has no
    // frame around it.
    const QJsonArray ancestors = body.value(QLatin1String("ancestors")).toArray();
    const QJsonValue top = ancestors.isEmpty() ? body.value(QLatin1String("referer")) : ancestors.last();
    return top.isString() ? WebAddress::parse(top.toString()).host() : QString();
}

bool WebViewCoordinator::mayReach(const QString& address, PageReach reach) const
{
    if (AddressScope::ofAddress(address) <= reach)
        return true;
    if (m_logLimit.take(QStringLiteral("忽略比页面更私密的地址")))
        dlog(LogCategory::web, QStringLiteral("忽略比页面更私密的地址: ") + forLog(PlayerManager::redact(address)),
             LogLevel::warn);
    return false;
}

bool WebViewCoordinator::isNavigable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (url.isEmpty() || scheme.isEmpty())
        return false;
    static const QStringList allowed = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("about"),
                                        QStringLiteral("blob"), QStringLiteral("data")};
    return allowed.contains(scheme);
}

WebViewCoordinator::NavigationDecision WebViewCoordinator::decideNavigation(const QUrl& url)
{
    if (isNavigable(url))
        return NavigationDecision::allow;
    if (url.scheme().toLower() == QLatin1String("mailto") && m_openMail && takeUserInput("mailto"))
        m_openMail(url);
    return NavigationDecision::cancel;
}

std::optional<QUrl> WebViewCoordinator::newWindowTarget(const QUrl& requested)
{
    if (UserDefaultsStorage::isAdBlockEnabled() || requested.isEmpty() || !takeUserInput("newWindow"))
        return std::nullopt;
    return requested;
}

void WebViewCoordinator::loadWithTimeout(const QUrl& url)
{
    WebViewPort* view = m_viewModel ? m_viewModel->webView() : nullptr;
    if (!view)
        return;
    // A view that is loading already reports no start for this load, and no
    // history change with one.
    m_awaitingStart = !view->isLoading();
    view->load(url);
    m_loadTimeout.start(m_clock, kLoadTimeout, [this] {
        // The server took the request and never answered: the load is given
        // up the way a failed one is.
        if (WebViewPort* view = m_viewModel ? m_viewModel->webView() : nullptr)
            view->stop();
        loadFailed(kTimedOutCode, QStringLiteral("net::ERR_TIMED_OUT"));
    });
}

void WebViewCoordinator::endLoadTimeout()
{
    m_loadTimeout.cancel();
}

void WebViewCoordinator::loadStarted(const QString& url, const QUrl& target)
{
    // The engine reports a start before it asks whether the navigation may
    // happen: a refused one (tel:, a custom scheme, mailto:) leaves no trace.
    if (!target.isEmpty() && !isNavigable(target))
        return;
    m_pageDied = false;
    m_awaitingStart = false;
    // The next document's streams are named afresh, as its page scripts
    // report them afresh.
    m_loggedStreams.clear();
    m_loggedStreamBytes = 0;
    m_budget.forgetOrigins();
    m_logLimit.newPage();
    if (m_viewModel)
        m_viewModel->setLoadFailedMessage(std::nullopt);
    dlog(LogCategory::web,
         QStringLiteral("开始加载: ") + forLog(PlayerManager::redact(url.isEmpty() ? QStringLiteral("?") : url)));
}

void WebViewCoordinator::pageCommitted()
{
    endLoadTimeout();
}

void WebViewCoordinator::historyChanged()
{
    // The change that comes with the start is not the commit.
    if (m_loadTimeout.isActive() && !m_awaitingStart)
        pageCommitted();
}

void WebViewCoordinator::loadFinished(const QString& url)
{
    endLoadTimeout();
    dlog(LogCategory::web,
         QStringLiteral("加载完成: ") + forLog(PlayerManager::redact(url.isEmpty() ? QStringLiteral("?") : url)));
}

void WebViewCoordinator::loadFailed(int code, const QString& description, bool siteAnswered)
{
    endLoadTimeout();
    // The engine reports the load the dead process was running as failed
    // (code 0) after the death notice, which stays the last word.
    if (m_pageDied)
        return;
    // A page the site sent with an error status (a 404 page, a 503
    // challenge) is a page that loaded: it is shown as it is.
    if (siteAnswered) {
        loadFinished(pageAddress());
        return;
    }
    if (code == kCancelledLoadCode)
        return;
    if (m_viewModel)
        m_viewModel->setLoadFailedMessage(failureKey(code));
    dlog(LogCategory::web, QStringLiteral("加载失败: %1 ").arg(code) + forLog(description), LogLevel::error);
}

QString WebViewCoordinator::failureKey(int code)
{
    // Chromium's net error codes (net/base/net_error_list.h).
    switch (code) {
    case -105:  // NAME_NOT_RESOLVED
    case -137:  // NAME_RESOLUTION_FAILED
        return QStringLiteral("The server could not be found.");
    case -102:  // CONNECTION_REFUSED
        return QStringLiteral("The server refused the connection.");
    case -7:  // TIMED_OUT
    case -118:  // CONNECTION_TIMED_OUT
        return QStringLiteral("The server took too long to answer.");
    case -106:  // INTERNET_DISCONNECTED
    case -21:  // NETWORK_CHANGED
    case -109:  // ADDRESS_UNREACHABLE
        return QStringLiteral("You are not connected to the network.");
    case -10:  // ACCESS_DENIED
    case -20:  // BLOCKED_BY_CLIENT
    case -108:  // ADDRESS_INVALID
    case -138:  // NETWORK_ACCESS_DENIED
    case -300:  // INVALID_URL
    case -301:  // DISALLOWED_URL_SCHEME
    case -302:  // UNKNOWN_URL_SCHEME
    case -312:  // UNSAFE_PORT
        return QStringLiteral("This address is not allowed.");
    default:
        break;
    }
    // The CERT_* errors.
    if (code <= -200 && code > -300)
        return QStringLiteral("The server's certificate is not trusted.");
    return QStringLiteral("The page could not be reached.");
}

void WebViewCoordinator::renderProcessTerminated(RenderProcessEnd end, int exitCode)
{
    // The view stays blank until reloaded: say so, with the reload at hand.
    // Nothing of the load it was running can fail or time out any more.
    endLoadTimeout();
    m_pageDied = true;
    if (m_viewModel)
        m_viewModel->setLoadFailedMessage(QStringLiteral("The page stopped working"));
    static const char* const names[] = {"normal", "abnormal", "crashed", "killed"};
    const auto index = static_cast<std::size_t>(end);
    const QLatin1String name(index < std::size(names) ? names[index] : "unknown");
    dlog(LogCategory::web, QStringLiteral("网页进程已终止: %1 (退出码 %2)").arg(name).arg(exitCode), LogLevel::error);
}
