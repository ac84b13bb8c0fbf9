/*
 * Sends usage events to the GA4 collection endpoint without waiting for an answer. log merges the
 * common parameters with the caller's, writes a debug line, and, when configured and when the
 * endpoint passes collectUrl, builds a JSON envelope with the stored client id. It hands the
 * request to Transport, a single QObject on the application's thread that sends it through its own
 * network manager and bounds the whole exchange with a timer. g_pending rises as each event is
 * queued and falls once it is answered or dropped after shutdown.
 */
#include "Core/Analytics/Analytics.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Networking/AppInfo.h"
#include "Core/Networking/Config.h"
#include "Core/Networking/TlsTrust.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslSocket>
#endif

#include <QTimer>

#include <atomic>
#include <mutex>
#include <optional>

namespace Analytics {
namespace {

// Used both as the starting whole-exchange limit and as each request's transfer (inactivity)
// timeout.
constexpr int kTimeoutMs = 60'000;
// Read when a request starts, so a new limit applies only to requests started after it is set.
std::atomic<int> g_requestTimeLimitMs{kTimeoutMs};

std::atomic<int> g_pending{0};
// Held over the whole read-or-create in clientID, so two threads cannot each store a different id.
std::mutex g_clientIdMutex;

QString nowSeconds()
{
    return QString::number(QDateTime::currentSecsSinceEpoch());
}

// Fixed for the process from its first use (the launch's "app_open").
const QString& sessionID()
{
    static const QString id = nowSeconds();
    return id;
}

bool isLoopback(const QString& host)
{
    return host == u"127.0.0.1" || host == u"::1" || host == u"localhost";
}

// The collection URL; absent when the configured endpoint cannot carry the
// secret safely (https, or plain http to this machine only).
std::optional<QUrl> collectUrl(const QString& measurementId, const QString& secret)
{
    QUrl url(Config::ga4Endpoint());
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != u"https" && !(scheme == u"http" && isLoopback(url.host())))
        return std::nullopt;
    // Any path the configured endpoint carries is replaced.
    url.setPath(QStringLiteral("/mp/collect"));
    url.setFragment(QString());
    // Each value encoded whole, so '&', '+' or '=' in them cannot change the query.
    const QString query = QStringLiteral("measurement_id=")
        + QString::fromLatin1(QUrl::toPercentEncoding(measurementId)) + QStringLiteral("&api_secret=")
        + QString::fromLatin1(QUrl::toPercentEncoding(secret));
    // StrictMode leaves malformed input invalid instead of repairing it, and the check below then
    // drops the URL.
    url.setQuery(query, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// Removes the secret from a text that may quote the request URL.
QString withoutSecret(QString text, const QUrl& url, const QString& secret)
{
    const QString bare = url.adjusted(QUrl::RemoveQuery).toString();
    // An error text may quote the URL in any of these forms, and each is cut back to the address
    // without its query.
    for (const QString& form : {url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString()})
        text.replace(form, bare);
    if (!secret.isEmpty()) {
        text.replace(secret, QStringLiteral("***"));
        // The secret may also appear percent-encoded, as it was put in the query.
        text.replace(QString::fromLatin1(QUrl::toPercentEncoding(secret)), QStringLiteral("***"));
    }
    return text;
}

// Owns the analytics' own network manager on the application's thread.
class Transport : public QObject {
public:
    static Transport& instance()
    {
        // Built on first use and never deleted; the post routine only frees its manager.
        static Transport* transport = [] {
            auto* t = new Transport();
            if (auto* app = QCoreApplication::instance()) {
                // Moved so that start and the network manager always run on the application's
                // thread, whatever thread calls post. Without an application it stays on the
                // creating thread.
                t->moveToThread(app->thread());
                // Its network thread ends with the application, not during
                // the process's exit, where it would meet torn-down globals.
                qAddPostRoutine([] {
                    Transport& ending = instance();
                    // Any start that runs after this drops its event and lowers the pending count.
                    ending.m_ended = true;
                    delete ending.m_manager;
                    ending.m_manager = nullptr;
                });
            }
            return t;
        }();
        return *transport;
    }

    void post(QNetworkRequest request, QByteArray body, QString secret)
    {
        // Counted before queueing, so pendingRequests also covers events still waiting in the
        // queue or for TLS roots.
        ++g_pending;
        // Runs at once when called on the transport's thread, otherwise queued to its event loop;
        // the lambda owns moved copies of the request, body and secret.
        QMetaObject::invokeMethod(
            this,
            [this, request = std::move(request), body = std::move(body), secret = std::move(secret)] {
                start(request, body, secret);
            },
            Qt::AutoConnection);
    }

private:
    void start(const QNetworkRequest& request, const QByteArray& body, const QString& secret)
    {
        if (m_ended) {
            --g_pending;
            return;
        }
        // Created lazily, on the transport's thread, as its child.
        if (!m_manager)
            m_manager = new QNetworkAccessManager(this);
        if (TlsTrust::mustWaitFor(request.url())) {
            // Sent once the extra roots are read, so that it carries them.
            auto* waiting = new QFutureWatcher<bool>(this);
            connect(waiting, &QFutureWatcherBase::finished, this, [this, waiting, request, body, secret] {
                // The watcher goes once it has fired; the second start asks mustWaitFor again
                // before sending.
                waiting->deleteLater();
                start(request, body, secret);
            });
            waiting->setFuture(TlsTrust::whenTrusted());
            return;
        }
        QNetworkReply* reply = m_manager->post(request, body);
        // A limit on the whole exchange: a collector that answers a byte at a
        // time never trips the transfer's inactivity limit.
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, reply, [reply] {
            if (reply->isRunning())
                reply->abort();
        });
        deadline->start(g_requestTimeLimitMs.load());
        const QUrl url = request.url();
        // deleteLater keeps the reply readable until the rest of this handler has run.
        connect(reply, &QNetworkReply::finished, reply, [reply, url, secret] {
            reply->deleteLater();
            // An HTTP error answer is a status, not a failed transport: the
            // status is read first, since Qt also flags it as an error.
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // For example a 404 logs "GA4 上报 HTTP 404"; any status below 300 logs nothing.
            if (status.isValid() && status.toInt() >= 300) {
                dlog(LogCategory::network, QStringLiteral("GA4 上报 HTTP ") + QString::number(status.toInt()),
                     LogLevel::warn);
            } else if (reply->error() != QNetworkReply::NoError) {
                // Transport failures, an abort by the deadline among them, are logged with the
                // secret removed from the text.
                dlog(LogCategory::network,
                     QStringLiteral("GA4 上报失败: ") + withoutSecret(reply->errorString(), url, secret),
                     LogLevel::warn);
            }
            // Lowered on every path, answered or failed.
            --g_pending;
        });
    }

    QNetworkAccessManager* m_manager = nullptr;
    bool m_ended = false;
};

QString describeValue(const QVariant& value)
{
    // Truth values and numbers are shown bare; every other type is turned to text and quoted.
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toString();
    default: {
        // Quoted and escaped like JSON, so every entry stays on one line.
        const QByteArray json = QJsonDocument(QJsonArray{value.toString()}).toJson(QJsonDocument::Compact);
        // The JSON of a one-element array minus its brackets: the value say "hi" becomes "say
        // \"hi\"".
        return QString::fromUtf8(json.mid(1, json.size() - 2));
    }
    }
}

}  // namespace

QString clientID()
{
    std::lock_guard lock(g_clientIdMutex);
    auto store = PreferencesStore::standard();
    const QString key = QString::fromLatin1(UserDefaultsStorage::kGaClientId);
    // A stored id is returned as it is.
    if (auto stored = store->string(key))
        return *stored;
    quint32 random = 0;
    // Zero is drawn again, so the first part of the id is never 0.
    while (random == 0)
        random = QRandomGenerator::system()->generate();
    // The form is "<random>.<seconds since the epoch>".
    const QString id = QString::number(random) + u'.' + nowSeconds();
    store->setValue(key, id.toStdString());
    return id;
}

void log(const QString& name, const QVariantMap& params)
{
    // The common parameters; a caller's entry with the same key replaces one of them in the loop
    // below.
    QVariantMap merged{
        {QStringLiteral("session_id"), sessionID()},
        {QStringLiteral("engagement_time_msec"), 1},
        {QStringLiteral("app_version"), AppInfo::appVersion()},
        {QStringLiteral("language"), LanguageMapper::effective().apiCode},
        {QStringLiteral("zone"), AppInfo::zone()},
    };
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        merged.insert(it.key(), it.value());

    // Written before the configuration check, so the event is logged even when nothing is sent;
    // only the caller's parameters appear.
    dlog(LogCategory::network, QStringLiteral("GA4 event: ") + name + u' ' + detail::describe(params));

    if (!GA4Config::isConfigured())
        return;
    const QString secret = GA4Config::apiSecret();
    const auto url = collectUrl(GA4Config::measurementId(), secret);
    // An unusable endpoint drops the event silently.
    if (!url)
        return;

    const QJsonObject event{
        {QStringLiteral("name"), name},
        {QStringLiteral("params"), QJsonObject::fromVariantMap(merged)},
    };
    const QJsonObject envelope{
        {QStringLiteral("client_id"), clientID()},
        {QStringLiteral("events"), QJsonArray{event}},
    };
    const QByteArray body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);

    QNetworkRequest request(*url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // This only limits inactivity; the whole exchange is bounded in start.
    request.setTransferTimeout(kTimeoutMs);
#if QT_CONFIG(ssl)
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
#endif
    Transport::instance().post(std::move(request), body, secret);
}

namespace detail {

int pendingRequests()
{
    return g_pending.load();
}

void setRequestTimeLimit(std::chrono::milliseconds limit)
{
    // Requests already started keep the timer they were given.
    g_requestTimeLimitMs = static_cast<int>(limit.count());
}

QString describe(const QVariantMap& params)
{
    // Empty parameters print as "[:]".
    if (params.isEmpty())
        return QStringLiteral("[:]");
    QStringList entries;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        entries.append(describeValue(it.key()) + QStringLiteral(": ") + describeValue(it.value()));
    return u'[' + entries.join(QStringLiteral(", ")) + u']';
}

}  // namespace detail
}  // namespace Analytics
