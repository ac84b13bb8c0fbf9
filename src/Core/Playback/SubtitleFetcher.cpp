#include "Core/Playback/SubtitleFetcher.h"

#include "Core/Networking/TlsTrust.h"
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
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

SubtitleFetcher::~SubtitleFetcher()
{
    // Fetches still waiting end now, as failures: their replies go with the
    // network manager, and a fetch whose reply is gone would wait forever.
    m_closing = true;
    for (bool running = true; running;) {
        running = false;
        for (QNetworkReply* reply : m_network->findChildren<QNetworkReply*>()) {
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

QCoro::Task<std::optional<QByteArray>> SubtitleFetcher::fetch(QString url, std::shared_ptr<Handle> handle)
{
    const auto address = WebAddress::webUrl(url);
    if (!address || m_closing || (handle && handle->isCancelled()))
        co_return std::nullopt;

    if (TlsTrust::mustWaitFor(*address)) {
        // Made once the extra roots are read, so that it carries them.
        QFuture<bool> trusted = TlsTrust::whenTrusted();
        co_await trusted;
        if (m_closing || (handle && handle->isCancelled()))
            co_return std::nullopt;
    }
    QNetworkRequest request(*address);
    // Bodies arrive as sent, never unpacked: a packed body could grow far
    // beyond the cap before it is counted.
    request.setRawHeader("Accept-Encoding", "identity");
    QPointer<QNetworkReply> reply = m_network->get(request);
    if (handle)
        handle->m_reply = reply;
    // The transfer pauses once a little more than the cap waits unread, so
    // the network never gets further ahead than that, however busy this
    // thread; the margin lets the buffer pass the cap, so that it is seen.
    reply->setReadBufferSize(kMaxBytes + kReadMargin);

    bool tooLarge = false;
    bool timedOut = false;
    QObject guard;  // disconnects the helpers below when the fetch ends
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
    connect(reply, &QNetworkReply::downloadProgress, &guard, [&](qint64 received, qint64) {
        if (received > kMaxBytes)
            refuse();
    });
    connect(reply, &QNetworkReply::readyRead, &guard, [&] {
        if (reply && reply->bytesAvailable() > kMaxBytes)
            refuse();
    });
    ClockTimer* limit = m_clock->startTimer(kTimeLimit, &guard);
    connect(limit, &ClockTimer::fired, &guard, [&] {
        timedOut = true;
        if (reply)
            reply->abort();
    });

    co_await reply.data();

    std::optional<QByteArray> body;
    if (reply) {
        if (!tooLarge && !timedOut && !(handle && handle->isCancelled())
            && reply->error() != QNetworkReply::OperationCanceledError) {
            // An HTTP error status still carries a body; only a transport
            // failure leaves nothing to read.
            if (!isTransportFailure(reply->error())) {
                QByteArray data = reply->readAll();
                if (data.size() <= kMaxBytes)
                    body = std::move(data);
            }
        }
        reply->deleteLater();
    }
    co_return body;
}
