#pragma once

#include "ContentService/HttpRequestParser.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <memory>

class QThread;

namespace ContentService {

class ServiceState;
class ServerWorker;

// A canned answer. Routes are consulted newest first and take precedence over
// files under the root.
struct Route {
    enum class BrokenBody {
        None,
        TruncateAfterHeaders,  // announce the whole body, send part of it, close
        NeverAnswer,  // keep the request open until stop()
        CloseWithoutReply,  // close the connection as soon as the request is read
        BadStatusLine,  // answer with a malformed status line, then close
        Trickle,  // send the announced body one byte every 100 ms
    };

    QString method;  // empty: any method; "GET" also answers HEAD
    QString path;  // decoded path without query; a leading '/' is added when missing
    bool prefix = false;  // match every path that starts with `path`
    int status = 200;
    HeaderList headers;  // Content-Length is always computed by the server
    QByteArray body;
    int delayMs = 0;  // wait this long before the answer starts
    BrokenBody brokenBody = BrokenBody::None;
    int times = -1;  // answer only the next N matching requests; -1: no limit
    // Answer only requests without this header field (any case); empty: all.
    // A guarded resource: the route refuses what lacks the field, and the
    // requests that carry it fall through to older routes and files.
    QByteArray unlessHeader;
};

struct RecordedRequest {
    QString method;
    QString path;  // percent-decoded, without query
    QByteArray rawPath;  // as on the wire, without query
    QUrlQuery query;
    QByteArray target;  // the whole request target
    QByteArray httpVersion;  // "HTTP/1.1" or "HTTP/1.0"
    HeaderList headers;  // in arrival order, names as sent
    QByteArray body;  // chunked bodies are stored de-chunked
    QDateTime receivedAt;  // UTC, when the last byte of the request arrived
    quint64 connectionId = 0;  // equal for requests that shared a connection

    // Case-insensitive; repeated fields are joined with ", ".
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    QJsonDocument json() const { return QJsonDocument::fromJson(body); }
};

}  // namespace ContentService

Q_DECLARE_METATYPE(ContentService::RecordedRequest)

// The project's own HTTP/1.1 server on 127.0.0.1 for tests and the demo: serves
// files from a fixture folder, answers canned routes and records every request.
// Sockets run on a thread of its own, so a caller that blocks or runs a nested
// event loop is still answered. Every public method is thread-safe.
class LocalContentService : public QObject {
    Q_OBJECT
public:
    using Route = ContentService::Route;
    using RecordedRequest = ContentService::RecordedRequest;
    using HeaderList = ContentService::HeaderList;

    explicit LocalContentService(QObject* parent = nullptr);
    ~LocalContentService() override;

    // Listens on 127.0.0.1; port 0 picks a free port.
    bool start(quint16 port = 0);
    // Closes the listener and every open connection; pending requests end.
    void stop();
    bool isListening() const;
    quint16 port() const;
    QUrl baseUrl() const;  // "http://127.0.0.1:PORT/"

    // After start(): also answers over TLS on a second port with this
    // certificate and key (PEM files); port 0 picks a free port. Clients
    // must trust the certificate themselves.
    bool startTls(const QString& certificateFile, const QString& keyFile, quint16 port = 0);
    quint16 tlsPort() const;  // 0 when TLS is not on
    QUrl tlsBaseUrl() const;  // "https://127.0.0.1:TLSPORT/"
    QUrl url(const QString& path) const;  // baseUrl() with `path` resolved on it

    void setRoot(const QString& directory);
    QString root() const;

    // Returns false (and adds nothing) for an empty path, a path with a query,
    // a status outside 200..599 or a header that is not a token name with a
    // value free of control characters.
    bool addRoute(const Route& route);
    bool addJson(const QString& path, const QByteArray& json, int status = 200);
    void clearRoutes();
    // Reads a JSON list of routes (see the README beside this header); adds
    // nothing when any entry is invalid.
    bool loadRoutesFile(const QString& fileName, QString* error = nullptr);

    QList<RecordedRequest> requests() const;
    QList<RecordedRequest> requestsTo(const QString& path) const;
    void clearRequests();
    // Runs the caller's event loop until `count` requests are recorded.
    bool waitForRequests(int count, int timeoutMs = 5000);
    // Whether the connection with this id (RecordedRequest::connectionId) is
    // still open: false once either side closed it.
    bool isConnectionOpen(quint64 connectionId) const;

signals:
    // Emitted on the server thread; connect queued or with a context object.
    void requestRecorded(const ContentService::RecordedRequest& request);

private:
    std::shared_ptr<ContentService::ServiceState> m_state;
    mutable QMutex m_lifecycle;
    std::unique_ptr<QThread> m_thread;
    ContentService::ServerWorker* m_worker = nullptr;
    std::atomic<quint16> m_port{0};
    std::atomic<quint16> m_tlsPort{0};
};
