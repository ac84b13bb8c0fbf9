#pragma once

#include "Core/Debug/DebugLog.h"
#include "Core/Models/JsonCoding.h"
#include "Core/Networking/APIError.h"
#include "Core/Networking/Cancellation.h"
#include "Core/Networking/Entity.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

// The one client of the content service and of scraped pages. Lives on the
// main thread; requests overlap while they wait for the network.
class APIClient final : public QObject {
    Q_OBJECT
public:
    // Header fields, name to value.
    using Headers = QList<QPair<QString, QString>>;

    static constexpr qint64 kDefaultMaxBodyBytes = 32LL * 1024 * 1024;
    static constexpr auto kDesktopUserAgent
        = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) "
          "Chrome/120.0.0.0 Safari/537.36";

    static APIClient& shared();

    // POSTs `params` (over the common parameters when asked) as compact JSON
    // to the API base + endpoint and decodes the whole body as T. When
    // `cancel` fires the exchange is aborted and RequestCancelled thrown,
    // with no log line.
    template <typename T>
    QCoro::Task<T> request(QString endpoint, jsonc::Json params, Headers headers, bool includeCommonParams,
                           CancelToken cancel = {});

    // request() with Entity<X>, giving the envelope's data or serverError.
    template <typename X>
    QCoro::Task<X> requestEntity(QString endpoint, jsonc::Json params, Headers headers, bool includeCommonParams,
                                 CancelToken cancel = {});

    // GETs a web page as UTF-8 text with a desktop browser's identification.
    QCoro::Task<QString> fetchHTML(QString address, CancelToken cancel = {});

    jsonc::Json commonParams() const;

    // Limits: no data for `idle`, or the whole exchange longer than `whole`,
    // ends the request with a time-out. Tests shorten them.
    void setTimeouts(std::chrono::milliseconds idle, std::chrono::milliseconds whole);
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }

private:
    struct HttpResponse {
        int status = 0;
        QByteArray body;
    };
    template <typename T>
    struct Decoded {
        std::optional<T> value;
        QString error;
    };

    APIClient();

    QCoro::Task<HttpResponse> post(QString endpoint, jsonc::Json params, Headers headers, bool includeCommonParams,
                                   CancelToken cancel);
    QCoro::Task<HttpResponse> send(QNetworkRequest request, QByteArray verb, QByteArray body, CancelToken cancel);
    static QString shortDescription(const QString& description);
    void logDecodingFailure(const QString& endpoint, const QString& description) const;
    void logSuccess(const QString& endpoint, int status, qint64 bytes) const;

    static void endNetwork();

    QNetworkAccessManager* m_network;  // gone once the application has ended
    int m_exchanges = 0;  // replies being waited for
    std::chrono::milliseconds m_idleTimeout{30'000};
    std::chrono::milliseconds m_wholeTimeout{60'000};
    qint64 m_maxBodyBytes = kDefaultMaxBodyBytes;
};

template <typename T>
QCoro::Task<T> APIClient::request(QString endpoint, jsonc::Json params, APIClient::Headers headers,
                                  bool includeCommonParams, CancelToken cancel)
{
    const HttpResponse response
        = co_await post(endpoint, std::move(params), std::move(headers), includeCommonParams, cancel);

    // Big answers decode off the main thread.
    // (The future is a named variable: GCC 12 destroys temporaries of a
    // co_await full-expression twice.)
    QFuture<Decoded<T>> decoding = QtConcurrent::run([body = response.body]() -> Decoded<T> {
        try {
            return {jsonc::decodeText<T>(body), {}};
        } catch (const std::exception& e) {
            return {std::nullopt, QString::fromUtf8(e.what())};
        }
    });
    Decoded<T> decoded = co_await decoding;
    // Given up while the body was decoded: no outcome and no log line.
    if (cancel.isCancelled())
        throw RequestCancelled();
    if (!decoded.value) {
        const QString description = shortDescription(decoded.error);
        logDecodingFailure(endpoint, description);
        throw APIError::decodingFailed(description);
    }
    logSuccess(endpoint, response.status, response.body.size());
    co_return std::move(*decoded.value);
}

template <typename X>
QCoro::Task<X> APIClient::requestEntity(QString endpoint, jsonc::Json params, APIClient::Headers headers,
                                        bool includeCommonParams, CancelToken cancel)
{
    Entity<X> entity = co_await request<Entity<X>>(std::move(endpoint), std::move(params), std::move(headers),
                                                   includeCommonParams, std::move(cancel));
    if (entity.data)
        co_return std::move(*entity.data);
    throw APIError::serverError(entity.msg ? *entity.msg : QStringLiteral("Unknown server error"));
}
