#include "Platform/Player/MpvEngine.h"

#include "Core/Utilities/WebAddress.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Utilities/TextUtils.h"
#include "Platform/Player/FfmpegLog.h"
#include "Platform/Player/MpvCore.h"

#include <QByteArrayList>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>
#include <mpv/client.h>

namespace {

constexpr quint64 kTimePos = 1;
constexpr quint64 kPausedForCache = 2;
constexpr quint64 kEofReached = 3;
constexpr quint64 kPause = 4;
// The reply of a seek command.
constexpr quint64 kSeekReply = 5;
// The hook mpv runs once an item's demuxer is open, before it goes to the
// start position.
constexpr quint64 kPreloadedHook = 6;
// Replies of loads issued once a render context exists count up from here.
constexpr quint64 kFirstLoadReply = 100;

// Protocols ffmpeg may use below a web stream: HLS keys and segments come
// over http(s), AES through crypto, inline keys as data. Never files.
constexpr char kProtocolWhitelist[] = "http,https,tls,tcp,crypto,data,httpproxy";

void setOption(mpv_handle* handle, const char* name, const char* value)
{
    if (const int rc = mpv_set_option_string(handle, name, value); rc < 0)
        dlog(LogCategory::player,
             QStringLiteral("mpv option %1=%2: %3")
                 .arg(QString::fromLatin1(name), QString::fromLatin1(value), QString::fromUtf8(mpv_error_string(rc))),
             LogLevel::warn);
}

// Sets a key/value-list option from a map, so no value is ever split at a
// comma or parsed by mpv's option syntax.
void setMapOption(mpv_handle* handle, const char* name,
                  std::initializer_list<std::pair<const char*, const char*>> entries)
{
    std::vector<mpv_node> values;
    std::vector<char*> keys;
    for (const auto& [key, value] : entries) {
        mpv_node entry;
        entry.format = MPV_FORMAT_STRING;
        entry.u.string = const_cast<char*>(value);
        values.push_back(entry);
        keys.push_back(const_cast<char*>(key));
    }
    mpv_node_list list{static_cast<int>(values.size()), values.data(), keys.data()};
    mpv_node node;
    node.format = MPV_FORMAT_NODE_MAP;
    node.u.list = &list;
    mpv_set_option(handle, name, MPV_FORMAT_NODE, &node);
}

const QRegularExpression& httpErrorPattern()
{
    static const QRegularExpression re(QStringLiteral("HTTP error (\\d{3})"));
    return re;
}

bool isFfmpegPrefix(const QString& prefix)
{
    return prefix == QLatin1String("ffmpeg") || prefix == QLatin1String("ffmpeg/demuxer");
}

// What ffmpeg's network layer and demuxers write when they could not read
// all of an item; its decoders' complaints about damaged frames do not count.
// A reconnect is weighed on its own (MpvEngine::handleMediaLine).
bool tellsOfReadFailure(const QString& prefix, const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("HTTP error|prematurely|Failed to open segment|Failed to reload playlist|partial file|"
                       "Failed to reconnect|Connection reset|Connection refused|timed out|I/O error|Broken pipe"),
        QRegularExpression::CaseInsensitiveOption);
    return isFfmpegPrefix(prefix) && re.match(text).hasMatch();
}

// "Will reconnect at 1234 in 0 second(s), error=…": the offset.
const QRegularExpression& reconnectPattern()
{
    static const QRegularExpression re(QStringLiteral("^Will reconnect at (\\d+)"));
    return re;
}

}  // namespace

MpvEngine::MpvEngine(MpvEngineOptions options, QObject* parent)
    : MediaEngine(parent)
    , m_options(std::move(options))
{
    // mpv refuses to start unless LC_NUMERIC is "C". The application sets it
    // at start-up; setting it again while pool threads format numbers would
    // race with them, so it is only set when it is not "C" already.
    if (const char* numeric = std::setlocale(LC_NUMERIC, nullptr); !numeric || std::strcmp(numeric, "C") != 0)
        std::setlocale(LC_NUMERIC, "C");
    m_ffmpegLog = std::make_unique<FfmpegLog>([this] { wake(); });

    // ffmpeg resolves names and follows redirects and playlist entries on its
    // own; every one of those requests goes through the checking proxy
    // instead (see setProxy()). ffmpeg would bypass a proxy for the hosts
    // listed in no_proxy: the list moves to NO_PROXY, which ffmpeg does not
    // read and other readers take in its place.
    if (qEnvironmentVariableIsSet("no_proxy")) {
        if (!qEnvironmentVariableIsSet("NO_PROXY"))
            qputenv("NO_PROXY", qgetenv("no_proxy"));
        qunsetenv("no_proxy");
    }
    m_proxy = std::make_unique<CheckingProxy>();
    connect(m_proxy.get(), &CheckingProxy::requestChecked, this, [this](bool tunnel) {
        if (!tunnel)
            countLoadRequest();
    });

    m_core = startCore();
}

std::shared_ptr<MpvCore> MpvEngine::startCore()
{
    mpv_handle* handle = mpv_create();
    if (!handle) {
        dlog(LogCategory::player, QStringLiteral("mpv_create failed"), LogLevel::error);
        return nullptr;
    }

    const QByteArray vo = m_options.videoOutput.toUtf8();
    const QByteArray ao = m_options.audioOutput.toUtf8();
    const std::pair<const char*, const char*> settings[] = {
        {"config", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"osc", "no"},
        {"terminal", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        // mpv's own overlays take no input here; each would start a script
        // thread at every engine's start.
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"idle", "yes"},
        {"keep-open", "yes"},
        {"pause", "yes"},
        {"tls-verify", "yes"},
        {"sub-auto", "no"},
        {"audio-file-auto", "no"},
        {"cover-art-auto", "no"},
        {"load-unsafe-playlists", "no"},
        // ffmpeg's demuxers only: mpv's own playlist, EDL and CUE readers
        // would follow references to local files.
        {"demuxer", "lavf"},
        {"hwdec", "no"},
        // Without hardware decoding no interop is needed: loading them would
        // open the drivers' libraries (CUDA's, which writes to the terminal
        // where it is missing).
        {"gpu-hwdec-interop", "no"},
        // A start position and a seek land on the place itself, not on the
        // key frame before it.
        {"hr-seek", "yes"},
        {"audio-pitch-correction", "yes"},
        {"vo", vo.constData()},
    };
    for (const auto& [name, value] : settings)
        setOption(handle, name, value);
    if (!ao.isEmpty())
        setOption(handle, "ao", ao.constData());
    // HLS segments one after another: a second connection would fetch the
    // segment after the first while the demuxer still goes to the start
    // position.
    setMapOption(handle, "demuxer-lavf-o", {{"protocol_whitelist", kProtocolWhitelist}, {"http_multiple", "0"}});
    setMapOption(handle, "stream-lavf-o", {{"protocol_whitelist", kProtocolWhitelist}});

    // mpv's own warnings and errors; ffmpeg's lines come through FfmpegLog.
    mpv_request_log_messages(handle, "warn");
    const int rc = mpv_initialize(handle);
    // mpv took ffmpeg's log if no other core held it.
    FfmpegLog::install();
    if (rc < 0) {
        dlog(LogCategory::player, QStringLiteral("mpv_initialize failed: ") + QString::fromUtf8(mpv_error_string(rc)),
             LogLevel::error);
        mpv_terminate_destroy(handle);
        return nullptr;
    }
    mpv_observe_property(handle, kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(handle, kPausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
    mpv_observe_property(handle, kEofReached, "eof-reached", MPV_FORMAT_FLAG);
    // mpv pauses by itself at the end of an item (keep-open) and stays
    // paused when it is asked to play there: its own state is reported.
    mpv_observe_property(handle, kPause, "pause", MPV_FORMAT_FLAG);
    // The length is known there: a start the item does not hold is given
    // up before mpv goes to it (see placeStart()).
    mpv_hook_add(handle, kPreloadedHook, "on_preloaded", 0);

    auto core = std::make_shared<MpvCore>(handle);
    core->onRenderContextsChanged = [this] {
        // Normally issued already by the render thread as it made the context.
        if (m_loadPending && m_core->hasRenderContext() && !m_core->issuePendingLoad()) {
            m_core->dropPendingLoad();
            startLoading();
        }
    };
    mpv_set_wakeup_callback(
        handle, [](void* context) { static_cast<MpvEngine*>(context)->wake(); }, this);
    return core;
}

void MpvEngine::wake()
{
    // mpv's or ffmpeg's threads: only schedule the drain, one at a time.
    if (!m_drainQueued.exchange(true))
        QMetaObject::invokeMethod(this, "drainEvents", Qt::QueuedConnection);
}

MpvEngine::~MpvEngine()
{
    // No line reaches this engine from here on.
    m_ffmpegLog.reset();
    if (!m_core)
        return;
    mpv_set_wakeup_callback(m_core->handle(), nullptr, nullptr);
    m_core->onRenderContextsChanged = nullptr;
    m_core->dropPendingLoad();
    // A load waiting on its hook would wait until the core ends.
    while (mpv_event* event = mpv_wait_event(m_core->handle(), 0)) {
        if (event->event_id == MPV_EVENT_NONE)
            break;
        if (event->event_id == MPV_EVENT_HOOK)
            mpv_hook_continue(m_core->handle(), static_cast<mpv_event_hook*>(event->data)->id);
    }
    const char* stop[] = {"stop", nullptr};
    mpv_command(m_core->handle(), stop);
    // A video item may still hold the core; it goes when its render context
    // has been freed on the render thread.
    m_core.reset();
}

MediaItem* MpvEngine::createItem(const QString& address, const std::optional<HeaderFields>& headers)
{
    return new MediaItem(address, headers, this);
}

bool MpvEngine::waitsForRenderer() const
{
    // With mpv drawing into a video item, a file loaded before the item's
    // render context exists would play without video for good.
    return m_options.videoOutput == QLatin1String("libmpv") && !m_core->hasRenderContext();
}

void MpvEngine::replaceCurrentItem(MediaItem* item)
{
    if (m_current && m_current != item)
        m_current->deleteLater();
    m_current = item;
    m_currentEntry = -1;
    m_loaded = false;
    m_loadPending = false;
    m_atEnd = false;
    m_reportedPause.reset();
    m_deferredSeek.reset();
    // Until mpv reports a position, the item stands where it opens.
    m_time = item && item->startPosition() > 0 ? item->startPosition() : std::numeric_limits<double>::quiet_NaN();
    m_loadRequests = 0;
    m_lastReconnect.clear();
    m_unsettledReadFailure = false;
    if (!m_core)
        return failCurrentSoon(QStringLiteral("Player unavailable"), MPV_ERROR_UNINITIALIZED);
    // The reply of a load already issued for the item before is ignored.
    m_core->dropPendingLoad();

    setFlag("pause", true);
    if (!item || !WebAddress::isWebUrl(item->url())) {
        const char* stop[] = {"stop", nullptr};
        mpv_command(m_core->handle(), stop);
        if (item)
            failCurrentSoon(QStringLiteral("Unsupported media address"), MPV_ERROR_LOADING_FAILED);
        return;
    }
    if (waitsForRenderer()) {
        const char* stop[] = {"stop", nullptr};
        mpv_command(m_core->handle(), stop);
        const QByteArray url = WebAddress::wireForm(m_current->address());
        if (url.isEmpty())
            return failCurrentSoon(QStringLiteral("Unsupported media address"), MPV_ERROR_LOADING_FAILED);
        setHeaderFields();
        setProxy();
        setStart();
        m_loadPending = true;
        m_loadReply = m_loadReply < kFirstLoadReply ? kFirstLoadReply : m_loadReply + 1;
        m_core->setPendingLoad(url, m_loadReply);
        // The context may have come meanwhile.
        m_core->issuePendingLoad();
        return;
    }
    startLoading();
}

QStringList MpvEngine::headerLines(const std::optional<HeaderFields>& headers)
{
    QStringList lines;
    if (!headers)
        return lines;
    for (auto it = headers->begin(); it != headers->end(); ++it) {
        if (!WebAddress::isHeaderToken(it.key()) || WebAddress::containsControlCharacter(it.value())) {
            dlog(LogCategory::player, QStringLiteral("header dropped: ") + TextUtils::leadingCharacters(it.key(), 40),
                 LogLevel::warn);
            continue;
        }
        lines.append(it.key() + QStringLiteral(": ") + it.value());
    }
    return lines;
}

void MpvEngine::setHeaderFields()
{
    // Headers go as a list of whole lines: as one text mpv would split them
    // at every comma (and User-Agent values have commas).
    const QStringList lines = headerLines(m_current->headers());
    QList<QByteArray> storage;
    QList<mpv_node> values;
    for (const QString& line : lines)
        storage.append(line.toUtf8());
    for (QByteArray& bytes : storage) {
        mpv_node value;
        value.format = MPV_FORMAT_STRING;
        value.u.string = bytes.data();
        values.append(value);
    }
    mpv_node_list list{static_cast<int>(values.size()), values.data(), nullptr};
    mpv_node node;
    node.format = MPV_FORMAT_NODE_ARRAY;
    node.u.list = &list;
    mpv_set_property(m_core->handle(), "http-header-fields", MPV_FORMAT_NODE, &node);
}

void MpvEngine::setCertificateAuthorities(const QString& file)
{
    if (m_core)
        mpv_set_property_string(m_core->handle(), "tls-ca-file", file.toUtf8().constData());
}

void MpvEngine::setHopChecks(CheckingProxy::Classifier classifier, AddressScope::Resolver resolver)
{
    if (!m_proxy)
        return;
    m_hopClassifier = classifier;
    if (classifier)
        m_proxy->setClassifier(std::move(classifier));
    if (resolver)
        m_proxy->setResolver(std::move(resolver));
}

void MpvEngine::setProxy()
{
    // An item reaches no further than its address as written (a name counts
    // as public until the proxy sees where it leads), or than the page it
    // came from: a page on this machine may name its server as it likes.
    const QUrl& url = m_current->url();
    AddressScope::Scope reach = AddressScope::ofUrl(url);
    const QString host = url.host(QUrl::FullyDecoded);
    if (m_hopClassifier && QHostAddress(host).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
        reach = m_hopClassifier(QHostAddress(host));
    reach = std::max(reach, pageReach());
    const QByteArray proxy = m_proxy->proxyUrl(reach).toUtf8();
    // The path names the item to ffmpeg's log (FfmpegLog); ffmpeg sends only
    // the proxy's host, port and credentials.
    m_itemTag = m_ffmpegLog->newTag();
    const QByteArray tagged = proxy + '/' + QByteArray::number(m_itemTag);
    // Without its port the proxy cannot check anything: nothing is opened.
    mpv_set_property_string(m_core->handle(), "http-proxy",
                            proxy.isEmpty() ? "http://127.0.0.1:1" : tagged.constData());
}

void MpvEngine::setStart()
{
    // mpv opens the item there: it reads the playlist or the index and then
    // the part that holds the place, never the film before it. Set for
    // every item, so none inherits the one before's.
    const double start = m_current->startPosition();
    const QByteArray value = start > 0 ? QByteArray::number(start, 'f', 3) : QByteArrayLiteral("none");
    mpv_set_property_string(m_core->handle(), "start", value.constData());
    // A server that ignores ranges gives a stream mpv will not seek in; the
    // place lies ahead, so it is reached by reading on to it.
    mpv_set_property_string(m_core->handle(), "force-seekable", start > 0 ? "yes" : "no");
}

void MpvEngine::placeStart()
{
    // A place sought since the load began is where the item opens: mpv has
    // not gone to its start yet, so the start place is never shown.
    if (m_deferredSeek) {
        const QByteArray place = QByteArray::number(m_deferredSeek->seconds, 'f', 3);
        mpv_set_property_string(m_core->handle(), "start", place.constData());
        m_current->setStartPosition(m_deferredSeek->seconds);
        m_deferredSeek.reset();
    }
    const double start = m_current->startPosition();
    if (!(start > 0))
        return;
    double length = std::numeric_limits<double>::quiet_NaN();
    if (mpv_get_property(m_core->handle(), "duration", MPV_FORMAT_DOUBLE, &length) < 0)
        length = std::numeric_limits<double>::quiet_NaN();
    if (MediaItem::opensAt(start, length) > 0)
        return;
    // Past the end the item would stand at its end without playing (an HLS
    // film, paused on the frame of the place); a live stream would wait for
    // a place its window never holds. Both open at their start instead.
    mpv_set_property_string(m_core->handle(), "start", "none");
    m_current->setStartPosition(0);
    m_time = m_deferredSeek ? m_deferredSeek->seconds : std::numeric_limits<double>::quiet_NaN();
}

void MpvEngine::startLoading()
{
    m_loadPending = false;
    if (!m_current)
        return;
    mpv_handle* handle = m_core->handle();
    setHeaderFields();
    setProxy();
    setStart();
    // Refusals of the items before are not this one's.
    m_proxy->takeRefused();

    // As the page or the service wrote it: re-encoding would break a signed
    // address.
    const QByteArray url = WebAddress::wireForm(m_current->address());
    if (url.isEmpty())
        return failCurrentSoon(QStringLiteral("Unsupported media address"), MPV_ERROR_LOADING_FAILED);
    const char* command[] = {"loadfile", url.constData(), "replace", nullptr};
    mpv_node result;
    const int rc = mpv_command_ret(handle, command, &result);
    if (rc < 0)
        return failCurrentSoon(QString::fromUtf8(mpv_error_string(rc)), rc);
    takeEntry(result);
    mpv_free_node_contents(&result);
}

void MpvEngine::takeEntry(const mpv_node& result)
{
    if (result.format != MPV_FORMAT_NODE_MAP)
        return;
    for (int i = 0; i < result.u.list->num; ++i) {
        if (qstrcmp(result.u.list->keys[i], "playlist_entry_id") == 0
            && result.u.list->values[i].format == MPV_FORMAT_INT64)
            m_currentEntry = result.u.list->values[i].u.int64;
    }
}

void MpvEngine::countLoadRequest()
{
    if (m_loaded || !m_current || ++m_loadRequests != kMaxLoadRequests + 1)
        return;
    const char* stop[] = {"stop", nullptr};
    mpv_command_async(m_core->handle(), 0, stop);
    dlog(LogCategory::player, QStringLiteral("load stopped after %1 requests").arg(kMaxLoadRequests), LogLevel::warn);
    failCurrentAfterDrain(MediaError{kTooManyRequests, MPV_ERROR_LOADING_FAILED, std::nullopt});
}

void MpvEngine::failCurrentSoon(const QString& description, qint64 code)
{
    // Reported from the event loop, like every other status change.
    QPointer<MediaItem> item = m_current;
    QTimer::singleShot(0, this, [item, description, code] {
        if (item)
            item->markFailed(MediaError{description, code, std::nullopt});
    });
}

void MpvEngine::setFlag(const char* name, bool value)
{
    if (!m_core)
        return;
    int flag = value ? 1 : 0;
    mpv_set_property(m_core->handle(), name, MPV_FORMAT_FLAG, &flag);
}

void MpvEngine::play()
{
    setFlag("pause", false);
}

void MpvEngine::pause()
{
    setFlag("pause", true);
}

void MpvEngine::setRate(float rate)
{
    if (!m_core || !(rate > 0))
        return;
    double speed = rate;
    mpv_set_property_async(m_core->handle(), 0, "speed", MPV_FORMAT_DOUBLE, &speed);
}

void MpvEngine::seek(double seconds, SeekTolerance tolerance)
{
    if (!m_core || !std::isfinite(seconds))
        return;
    // Until the item is loaded mpv refuses to seek, and would open it at
    // its start position instead of the place asked for since.
    if (m_current && !m_loaded) {
        m_deferredSeek = DeferredSeek{seconds, tolerance};
        m_time = seconds;
        return;
    }
    sendSeek(seconds, tolerance);
    if (m_current)
        m_time = seconds;
}

void MpvEngine::sendSeek(double seconds, SeekTolerance tolerance)
{
    const QByteArray target = QByteArray::number(seconds, 'f', 3);
    const char* flags = tolerance == SeekTolerance::exact ? "absolute+exact" : "absolute+keyframes";
    const char* command[] = {"seek", target.constData(), flags, nullptr};
    if (mpv_command_async(m_core->handle(), kSeekReply, command) >= 0)
        ++m_seeksPending;
}

void MpvEngine::drainEvents()
{
    m_drainQueued = false;
    if (!m_core)
        return;
    for (;;) {
        mpv_event* event = mpv_wait_event(m_core->handle(), 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
    // ffmpeg writes before mpv queues what follows from it, so the lines of
    // a failure or an end are here by now.
    for (const FfmpegLog::Line& line : m_ffmpegLog->take())
        if (line.tag == m_itemTag && m_current)
            handleMediaLine(line.prefix, line.level, line.text);
    // mpv hands out its queued events before the log messages written ahead
    // of them, so a failure or an end is reported only once the messages
    // that explain it (the HTTP status, a read that failed) have been read.
    if (m_pendingFailure) {
        PendingFailure failure = std::move(*m_pendingFailure);
        m_pendingFailure.reset();
        if (failure.item && failure.item == m_current) {
            // The proxy notes a refusal before it answers, so one that
            // failed the item is there by now.
            if (m_proxy)
                for (const QString& target : m_proxy->takeRefused())
                    failure.item->appendBlockedRequest(target);
            failure.item->markFailed(std::move(failure.error));
        }
    }
    if (m_pendingEnd) {
        // No reconnect followed: the read failed.
        settleReadFailure();
        QPointer<MediaItem> ended = std::move(m_pendingEnd);
        m_pendingEnd = nullptr;
        if (ended && ended == m_current) {
            // A later part the proxy refused (a segment that leads to this
            // machine) ends the item early: that refusal is its cause.
            if (m_proxy)
                for (const QString& target : m_proxy->takeRefused())
                    ended->appendBlockedRequest(target);
            emit itemPlayedToEnd(ended);
        }
    }
}

void MpvEngine::noteEnd()
{
    if (m_atEnd)
        return;
    m_atEnd = true;
    m_pendingEnd = m_current;
}

void MpvEngine::failCurrentAfterDrain(MediaError error)
{
    if (!m_pendingFailure)
        m_pendingFailure = PendingFailure{m_current, std::move(error)};
}

void MpvEngine::handleEvent(const mpv_event& event)
{
    const bool onCurrent = m_current && m_currentEntry >= 0 && m_activeEntry == m_currentEntry;
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        m_activeEntry = static_cast<mpv_event_start_file*>(event.data)->playlist_entry_id;
        break;
    case MPV_EVENT_FILE_LOADED:
        if (onCurrent && !m_loaded) {
            m_loaded = true;
            // Sent before the item is reported ready, so that no position
            // of the start place is taken for the place asked for.
            if (m_deferredSeek) {
                sendSeek(m_deferredSeek->seconds, m_deferredSeek->tolerance);
                m_deferredSeek.reset();
            }
            double length = std::numeric_limits<double>::quiet_NaN();
            if (mpv_get_property(m_core->handle(), "duration", MPV_FORMAT_DOUBLE, &length) < 0)
                length = std::numeric_limits<double>::quiet_NaN();
            m_current->markReady(length);
        }
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<mpv_event_end_file*>(event.data);
        if (end->playlist_entry_id == m_activeEntry)
            m_activeEntry = -1;
        m_lastEndedEntry = end->playlist_entry_id;
        if (!m_current || end->playlist_entry_id != m_currentEntry)
            break;
        if (end->reason == MPV_END_FILE_REASON_ERROR) {
            failCurrentAfterDrain(
                MediaError{QString::fromUtf8(mpv_error_string(end->error)), end->error, std::nullopt});
        } else if (end->reason == MPV_END_FILE_REASON_REDIRECT) {
            // A playlist that points elsewhere: its entries are not ours to open.
            const char* stop[] = {"stop", nullptr};
            mpv_command_async(m_core->handle(), 0, stop);
            failCurrentAfterDrain(
                MediaError{QStringLiteral("Unsupported playlist"), MPV_ERROR_UNKNOWN_FORMAT, std::nullopt});
        } else if (end->reason == MPV_END_FILE_REASON_EOF && m_loaded) {
            noteEnd();
        }
        break;
    }
    case MPV_EVENT_HOOK:
        // mpv waits until the hook is continued, also for an item replaced
        // meanwhile.
        if (onCurrent && event.reply_userdata == kPreloadedHook)
            placeStart();
        mpv_hook_continue(m_core->handle(), static_cast<mpv_event_hook*>(event.data)->id);
        break;
    case MPV_EVENT_COMMAND_REPLY:
        if (event.reply_userdata == kSeekReply && m_seeksPending > 0)
            --m_seeksPending;
        // The load issued once the render context came: it names the entry
        // before any event of that entry comes.
        if (m_loadPending && event.reply_userdata == m_loadReply) {
            m_loadPending = false;
            m_core->dropPendingLoad();
            if (event.error < 0)
                failCurrentAfterDrain(
                    MediaError{QString::fromUtf8(mpv_error_string(event.error)), event.error, std::nullopt});
            else
                takeEntry(static_cast<mpv_event_command*>(event.data)->result);
        }
        break;
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* property = static_cast<mpv_event_property*>(event.data);
        if (!onCurrent)
            break;
        if (event.reply_userdata == kTimePos) {
            // Keep the last position when the value goes away, so a failed
            // stream can be replayed from where it stopped. A position mpv
            // sent before it took a seek is older than the seek's target.
            if (property->format == MPV_FORMAT_DOUBLE && m_seeksPending == 0)
                m_time = *static_cast<double*>(property->data);
        } else if (event.reply_userdata == kPausedForCache && m_loaded) {
            const bool empty = property->format == MPV_FORMAT_FLAG && *static_cast<int*>(property->data);
            m_current->setPlaybackBufferEmpty(empty);
        } else if (event.reply_userdata == kPause && m_loaded) {
            if (property->format != MPV_FORMAT_FLAG)
                break;
            const bool paused = *static_cast<int*>(property->data) != 0;
            if (m_reportedPause != paused) {
                m_reportedPause = paused;
                emit pausedChanged(paused);
            }
        } else if (event.reply_userdata == kEofReached && m_loaded) {
            const bool atEnd = property->format == MPV_FORMAT_FLAG && *static_cast<int*>(property->data);
            if (atEnd) {
                noteEnd();
            } else {
                // Sought back before the end was reported: no end.
                m_atEnd = false;
                m_pendingEnd = nullptr;
            }
        }
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto* message = static_cast<mpv_event_log_message*>(event.data);
        // Messages carry no entry: they belong to the entry that runs, or,
        // between two entries, to the one that ended last (its failure's
        // messages come after its end event). ffmpeg's come through
        // FfmpegLog, by the item that wrote them.
        const bool ofCurrent = onCurrent
            || (m_current && m_currentEntry >= 0 && m_activeEntry < 0 && m_lastEndedEntry == m_currentEntry);
        if (ofCurrent && qstrncmp(message->prefix, "ffmpeg", 6) != 0)
            handleMediaLine(QString::fromUtf8(message->prefix), QString::fromUtf8(message->level),
                            QString::fromUtf8(message->text).trimmed());
        break;
    }
    default:
        break;
    }
}

void MpvEngine::settleReadFailure()
{
    if (m_unsettledReadFailure && m_current)
        m_current->markReadFailure();
    m_unsettledReadFailure = false;
}

void MpvEngine::handleMediaLine(const QString& prefix, const QString& level, const QString& text)
{
    if (level == QLatin1String("v")) {
        // Plain http requests are counted by the proxy, which sees each;
        // those inside a tunnel only ffmpeg tells of.
        if (text.startsWith(QLatin1String("Opening 'https")))
            countLoadRequest();
        return;
    }
    if (isFfmpegPrefix(prefix)) {
        // ffmpeg writes of a read that broke off ("Stream ends prematurely
        // at …") and then, where it can, reconnects there and reads on: a
        // break it recovered from is no failure. One it did not recover
        // from is followed by another reconnect at the same place, or by no
        // reconnect at all.
        if (const auto reconnect = reconnectPattern().match(text); reconnect.hasMatch()) {
            if (m_lastReconnect == reconnect.captured(1))
                m_current->markReadFailure();
            m_lastReconnect = reconnect.captured(1);
            m_unsettledReadFailure = false;
        } else {
            settleReadFailure();
            m_unsettledReadFailure = tellsOfReadFailure(prefix, text);
        }
    }
    // The error log holds the servers' answers; the proxy's own refusal is
    // reported as the request it blocked (drainEvents).
    const auto match = httpErrorPattern().match(text);
    if (match.hasMatch() && !text.contains(QLatin1String(CheckingProxy::kRefusalReason)))
        m_current->appendErrorLogEvent({match.captured(1).toInt(), prefix, text});
    m_current->appendLogMessage({prefix, level, TextUtils::leadingCharacters(text, 300)});
}
