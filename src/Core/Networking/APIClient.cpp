#include "Core/Networking/APIClient.h"

#include "Core/Localization/LanguageMapper.h"
#include "Core/Networking/AppInfo.h"
#include "Core/Networking/Config.h"
#include "Core/Networking/TlsTrust.h"
#include "Core/Utilities/WebAddress.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoreApplication>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

namespace {

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

// Errors Qt derives from an HTTP status rather than from the transfer.
bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    const int code = static_cast<int>(error);
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499)
        || error == QNetworkReply::ProtocolInvalidOperationError;
}

// Long decoder messages quote the answer; keep log lines and error texts short.
QString capped(const QString& text)
{
    constexpr qsizetype kMax = 300;
    return text.size() <= kMax ? text : text.left(kMax) + QStringLiteral("…");
}

}  // namespace

APIClient& APIClient::shared()
{
    // Made once; its network manager works on the application's thread.
    static APIClient* client = [] {
        auto* c = new APIClient();
        if (auto* app = QCoreApplication::instance()) {
            c->moveToThread(app->thread());
            qAddPostRoutine(&APIClient::endNetwork);
        }
        return c;
    }();
    return *client;
}

void APIClient::endNetwork()
{
    // The manager's thread must end with the application: left running into
    // the process's exit, a request it resends after its connection closed
    // wakes up among globals already torn down. What is still under way is
    // given up first, and the coroutines waiting for it unwind now, as they
    // would had the event loop gone on.
    APIClient& client = shared();
    QNetworkAccessManager* network = std::exchange(client.m_network, nullptr);
    for (QNetworkReply* reply : network->findChildren<QNetworkReply*>()) {
        if (reply->isRunning())
            reply->abort();
    }
    for (int round = 0; client.m_exchanges > 0 && round < 10; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    delete network;
}

APIClient::APIClient()
    : m_network(new QNetworkAccessManager(this))
{
    // Certificates are always verified: nothing here ever ignores SSL errors.
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void APIClient::setTimeouts(std::chrono::milliseconds idle, std::chrono::milliseconds whole)
{
    m_idleTimeout = idle;
    m_wholeTimeout = whole;
}

jsonc::Json APIClient::commonParams() const
{
    jsonc::Json params = jsonc::Json::object();
    params["appVersion"] = AppInfo::appVersion().toStdString();
    params["zone"] = AppInfo::zone().toStdString();
    params["language"] = LanguageMapper::effective().apiCode.toStdString();
    return params;
}

QCoro::Task<APIClient::HttpResponse> APIClient::post(QString endpoint, jsonc::Json params, APIClient::Headers headers,
                                                     bool includeCommonParams, CancelToken cancel)
{
    const QUrl url = WebAddress::parse(Config::apiBase() + endpoint);
    if (!WebAddress::isWebUrl(url))
        throw APIError::invalidURL();

    jsonc::Json body = includeCommonParams ? commonParams() : jsonc::Json::object();
    if (params.is_object())
        for (auto it = params.begin(); it != params.end(); ++it)
            body[it.key()] = it.value();

    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json");
    for (const auto& [name, value] : headers) {
        if (!WebAddress::isHeaderToken(name) || WebAddress::containsControlCharacter(value))
            throw InvalidHeaderError(name);
        request.setRawHeader(name.toLatin1(), value.toUtf8());
        // A caller's own cookie is sent as given, not replaced by the jar's.
        if (name.compare(QLatin1String("Cookie"), Qt::CaseInsensitive) == 0)
            request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    }

    const std::string json = body.dump(-1, ' ', false, jsonc::Json::error_handler_t::replace);
    // A transport failure goes to the caller as it comes, with no line of
    // ours: the caller reports it.
    QCoro::Task<HttpResponse> exchange = send(request, "POST", QByteArray::fromStdString(json), cancel);
    const HttpResponse response = co_await std::move(exchange);
    if (response.status == 0)
        throw APIError::networkError(QStringLiteral("bad server response"));
    if (response.status < 200 || response.status > 299) {
        dlog(LogCategory::network,
             QStringLiteral("POST ") + endpoint + QStringLiteral(" → HTTP ") + QString::number(response.status),
             LogLevel::error);
        throw APIError::requestFailed(response.status);
    }
    co_return response;
}

QCoro::Task<APIClient::HttpResponse> APIClient::send(QNetworkRequest request, QByteArray verb, QByteArray body,
                                                     CancelToken cancel)
{
    if (TlsTrust::mustWaitFor(request.url())) {
        // The extra roots are still being read; a request made now would go
        // without them. (A named future: see request().)
        QFuture<bool> trusted = TlsTrust::whenTrusted();
        co_await trusted;
    }
    if (cancel.isCancelled() || !m_network)
        throw RequestCancelled();
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(
        verb == "GET" ? m_network->get(request) : m_network->sendCustomRequest(request, verb, body));
    ++m_exchanges;
    const auto counted = qScopeGuard([this] { --m_exchanges; });

    bool timedOut = false;
    bool tooLarge = false;
    QTimer idle;
    QTimer whole;
    idle.setSingleShot(true);
    whole.setSingleShot(true);
    QNetworkReply* r = reply.get();
    // Aborts are queued: finishing the reply resumes this coroutine, which
    // must not tear down the timer or reply that is still emitting. A reply
    // that failed meanwhile is already on its way to finishing.
    auto abortLater = [r] {
        QMetaObject::invokeMethod(
            r,
            [r] {
                if (r->isRunning() && r->error() == QNetworkReply::NoError)
                    r->abort();
            },
            Qt::QueuedConnection);
    };
    QObject::connect(&idle, &QTimer::timeout, r, [&timedOut, abortLater] {
        timedOut = true;
        abortLater();
    });
    QObject::connect(&whole, &QTimer::timeout, r, [&timedOut, abortLater] {
        timedOut = true;
        abortLater();
    });
    const qint64 limit = m_maxBodyBytes;
    QObject::connect(r, &QNetworkReply::downloadProgress, &idle,
                     [&idle, &tooLarge, abortLater, limit](qint64 got, qint64 total) {
                         idle.start();
                         if (!tooLarge && (got > limit || total > limit)) {
                             tooLarge = true;
                             abortLater();
                         }
                     });
    QObject::connect(r, &QNetworkReply::uploadProgress, &idle, [&idle](qint64, qint64) { idle.start(); });
    // The scope's signals reach this exchange only while it runs.
    bool cancelled = false;
    QObject watch;
    if (RequestScope* scope = cancel.scope()) {
        auto stop = [&cancelled, abortLater] {
            if (!cancelled) {
                cancelled = true;
                abortLater();
            }
        };
        QObject::connect(scope, &RequestScope::cancelled, &watch, [cancel, stop] {
            if (cancel.isCancelled())
                stop();
        });
        QObject::connect(scope, &QObject::destroyed, &watch, stop);
    }
    idle.start(m_idleTimeout);
    whole.start(m_wholeTimeout);

    co_await qCoro(r).waitForFinished(std::chrono::milliseconds(-1));

    // Given up by its caller, or by the application's end.
    if (cancelled || cancel.isCancelled() || !m_network)
        throw RequestCancelled();
    if (tooLarge)
        throw TransportError(QNetworkReply::UnknownContentError, QStringLiteral("The response is too large."));
    if (timedOut)
        throw TransportError(QNetworkReply::TimeoutError, QStringLiteral("The request timed out."));

    // A 4xx/5xx is an HTTP answer, not a transport failure: Qt flags it as
    // an error too, so the status is read first. A transfer that broke after
    // the status line is a transport failure all the same.
    const QVariant status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = r->error();
    if (status.isValid() && (error == QNetworkReply::NoError || isHttpStatusError(error)))
        co_return HttpResponse{status.toInt(), r->readAll()};
    if (error != QNetworkReply::NoError)
        throw TransportError(error, r->errorString());
    co_return HttpResponse{0, r->readAll()};
}

QCoro::Task<QString> APIClient::fetchHTML(QString address, CancelToken cancel)
{
    const QUrl url = WebAddress::parse(address);
    if (address.isEmpty() || !WebAddress::isWebUrl(url))
        throw APIError::invalidURL();

    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", kDesktopUserAgent);
    const HttpResponse response = co_await send(request, "GET", {}, std::move(cancel));
    if (response.status < 200 || response.status > 299)
        throw APIError::requestFailed(response.status);

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(response.body);
    if (decoder.hasError())
        throw APIError::noData();
    co_return text;
}

QString APIClient::shortDescription(const QString& description)
{
    return capped(description);
}

void APIClient::logDecodingFailure(const QString& endpoint, const QString& description) const
{
    dlog(LogCategory::network, QStringLiteral("POST ") + endpoint + QStringLiteral(" 解码失败: ") + description,
         LogLevel::error);
}

void APIClient::logSuccess(const QString& endpoint, int status, qint64 bytes) const
{
    dlog(LogCategory::network,
         QStringLiteral("POST ") + endpoint + QStringLiteral(" → HTTP ") + QString::number(status)
             + QStringLiteral(", ") + QString::number(bytes) + QStringLiteral("B"),
         LogLevel::info);
}
