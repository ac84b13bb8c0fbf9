#include "Core/Playback/SubtitleFetcher.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Networking/TlsTrust.h"
#include "Core/Utilities/UrlParts.h"
#include "Core/Utilities/WebAddress.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>

namespace {
Clock* g_sharedClock = nullptr;
QPointer<SubtitleFetcher> g_shared;

// Qt reports HTTP error statuses as errors too (201-299 for 4xx, 401-499 for
// 5xx); those answers still delivered a whole body.
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    const int code = static_cast<int>(error);
    if (code == 0)
        return false;
    return !((code >= 201 && code <= 299) || (code >= 401 && code <= 499));
}

void logRefusedHop(const QUrl& url)
{
    dlog(LogCategory::subtitle,
         QStringLiteral("拒绝更私密的字幕地址: ") + UrlParts::redactWebAddress(url.toString(QUrl::FullyEncoded)),
         LogLevel::warn);
}
}  // namespace

void SubtitleFetcher::Handle::cancel()
{
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

SubtitleFetcher::SubtitleFetcher(Clock* clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock ? clock : Clock::system())
{ }

SubtitleFetcher::~SubtitleFetcher()
{
    // Fetches still waiting end now, as failures: their replies go with the
    // network manager, and a fetch whose reply is gone would wait forever.
    m_closing = true;
    for (bool running = true; running;) {
        running = false;
        for (QNetworkReply* reply : findChildren<QNetworkReply*>()) {
            if (reply->isRunning()) {
                running = true;
                reply->abort();
            }
        }
    }
}

SubtitleFetcher* SubtitleFetcher::shared()
{
    auto* app = QCoreApplication::instance();
    if (!g_shared && app && QThread::currentThread() == app->thread())
        g_shared = new SubtitleFetcher(g_sharedClock, app);
    return g_shared;
}

void SubtitleFetcher::setSharedClock(Clock* clock)
{
    g_sharedClock = clock;
    delete g_shared.data();
}

QCoro::Task<std::optional<QByteArray>> SubtitleFetcher::fetch(QString url, std::shared_ptr<Handle> handle,
                                                              std::optional<AddressScope::Scope> reach)
{
    const auto address = WebAddress::webUrl(url);
    if (!address || m_closing || (handle && handle->isCancelled()))
        co_return std::nullopt;

    // Judged on the addresses the request really goes to, not on the name.
    const AddressScope::Scope limit = reach.value_or(AddressScope::ofUrl(*address));
    const AddressScope::Resolver resolver = m_resolver;
    QPointer<SubtitleFetcher> self(this);
    const std::optional<AddressScope::Scope> first = co_await AddressScope::reachedBy(*address, resolver);
    if (!self || m_closing || (handle && handle->isCancelled()))
        co_return std::nullopt;
    if (!first || *first > limit) {
        if (first)
            logRefusedHop(*address);
        co_return std::nullopt;
    }

    if (TlsTrust::mustWaitFor(*address)) {
        // Made once the extra roots are read, so that it carries them.
        QFuture<bool> trusted = TlsTrust::whenTrusted();
        co_await trusted;
        if (m_closing || (handle && handle->isCancelled()))
            co_return std::nullopt;
    }
    // The whole transfer, redirects included, has its time limit.
    QPointer<QNetworkReply> reply;
    bool timedOut = false;
    QObject timing;
    ClockTimer* timeLimit = m_clock->startTimer(kTimeLimit, &timing);
    connect(timeLimit, &ClockTimer::fired, &timing, [&] {
        timedOut = true;
        if (reply)
            reply->abort();
    });

    // A followed redirect ends one request and makes the next (see below).
    QUrl target = *address;
    for (int redirects = 0;; ++redirects) {
        QNetworkRequest request(target);
        // Bodies arrive as sent, never unpacked: a packed body could grow far
        // beyond the cap before it is counted.
        request.setRawHeader("Accept-Encoding", "identity");
        // A network manager of its own: Qt hands the read limit below to its
        // network thread only after the transfer has started there, and a
        // manager that already knows the host starts it at once, so a fast
        // answer would stream in without limit until the limit arrived.
        QPointer<QNetworkAccessManager> network = new QNetworkAccessManager(this);
        network->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
        reply = network->get(request);
        if (handle)
            handle->m_reply = reply;
        // The body is taken and counted as it arrives, and the transfer
        // pauses while a little of it waits untaken: however busy this
        // thread, the program holds little more than what it has counted.
        reply->setReadBufferSize(kReadBuffer);

        QByteArray data;
        bool tooLarge = false;
        auto next = std::make_shared<std::optional<QUrl>>();
        QObject guard;  // disconnects the helpers below when the request ends
        auto refuse = [&] {
            tooLarge = true;
            if (reply)
                reply->abort();
        };
        // The reply's own signals stop it: an announced length over the cap
        // before any of the body is read, then every arrival.
        connect(reply, &QNetworkReply::metaDataChanged, &guard, [&] {
            if (reply && reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxBytes)
                refuse();
        });
        connect(reply, &QNetworkReply::readyRead, &guard, [&] {
            if (!reply)
                return;
            data += reply->readAll();
            if (handle)
                handle->m_received = data.size();
            if (data.size() > kMaxBytes)
                refuse();
        });
        // A redirect is followed only to http(s), never from https to http,
        // and only where the first hop could go. The check resolves a name,
        // so it answers later; a reply that ended meanwhile is left alone.
        // Qt would make the followed request on this manager, which knows
        // the host; it is made here instead, as the first one was.
        connect(reply, &QNetworkReply::redirected, &guard, [reply, resolver, limit, next](const QUrl& location) {
            const QUrl to = reply->url().resolved(location);
            const QString scheme = to.scheme().toLower();
            const bool downgrade
                = reply->url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && scheme != u"https";
            if ((scheme != u"http" && scheme != u"https") || downgrade) {
                reply->abort();
                return;
            }
            AddressScope::reachedBy(to, resolver)
                .then([reply, to, limit, next](std::optional<AddressScope::Scope> scope) {
                    if (!reply || !reply->isRunning())
                        return;
                    if (scope && *scope <= limit)
                        *next = to;
                    else if (scope)
                        logRefusedHop(to);
                    reply->abort();
                });
        });

        co_await reply.data();

        const bool stopped = !self || m_closing || timedOut || (handle && handle->isCancelled());
        std::optional<QByteArray> body;
        if (reply) {
            if (!stopped && !tooLarge && reply->error() != QNetworkReply::OperationCanceledError) {
                // An HTTP error status still carries a body; only a transport
                // failure leaves nothing to read.
                if (!isTransportFailure(reply->error())) {
                    data += reply->readAll();
                    if (data.size() <= kMaxBytes)
                        body = std::move(data);
                }
            }
            reply->deleteLater();
        }
        if (network)
            network->deleteLater();
        // As many redirects as Qt follows.
        if (!stopped && *next && redirects < request.maximumRedirectsAllowed()) {
            target = **next;
            continue;
        }
        co_return body;
    }
}
