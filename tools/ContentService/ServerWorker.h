#pragma once

#include "ContentService/HttpRequestParser.h"
#include "ContentService/LocalContentService.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace ContentService {

// Everything the public object and the server thread share, behind one lock.
class ServiceState {
public:
    void setRoot(const QString& root);
    QString root() const;

    void addRoute(const Route& route);
    void addRoutes(const QList<Route>& routes);
    void clearRoutes();
    // The newest route that matches and still has answers left; consumes one.
    std::optional<Route> takeRoute(const QByteArray& method, const QString& path, const QByteArray& rawPath,
                                   const RecordedRequest& request);

    void record(const RecordedRequest& request);
    QList<RecordedRequest> requests() const;
    qsizetype requestCount() const;
    void clearRequests();

    // Connections the server holds open, by id.
    void setConnectionOpen(quint64 id, bool open);
    bool isConnectionOpen(quint64 id) const;

    void addGeneratedBytesSent(qint64 count) { m_generatedSent += count; }
    qint64 generatedBytesSent() const { return m_generatedSent; }

    // Set once before the server starts; called without the lock held.
    std::function<void(const RecordedRequest&)> onRecorded;

private:
    struct Entry {
        Route route;
        int remaining;
    };
    mutable QMutex m_mutex;
    QString m_root;
    QList<Entry> m_routes;
    QList<RecordedRequest> m_requests;
    QSet<quint64> m_openConnections;
    std::atomic<qint64> m_generatedSent{0};
};

// One accepted connection: reads requests one after another and answers them
// in order. Lives on the server thread.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    HttpConnection(QTcpSocket* socket, quint64 id, std::shared_ptr<ServiceState> state, QObject* parent = nullptr);
    ~HttpConnection() override;

    // Drops the connection at once, without emitting finished().
    void abort();
    quint64 id() const { return m_id; }

signals:
    void finished(HttpConnection* connection);

private:
    enum class Phase { Reading, Waiting, Streaming, Stalled, Lingering, Closed };

    struct Response {
        int status = 200;
        HeaderList headers;
        QByteArray body;
        std::unique_ptr<QFile> file;
        qint64 fileOffset = 0;
        qint64 fileLength = 0;
        qint64 generatedBytes = 0;
        bool announceLength = false;
        bool headOnly = false;
        bool close = false;
        Route::BrokenBody broken = Route::BrokenBody::None;
    };

    void onReadyRead();
    void onBytesWritten();
    void onDisconnected();
    void processBuffer();
    void handleRequest(ParsedRequest request);
    static Response routeResponse(const Route& route);
    Response fileResponse(const ParsedRequest& request, const QString& path, const QByteArray& query) const;
    static Response jsonError(int status, const char* message);
    void send(Response response);
    void writeHead(const Response& response, qint64 contentLength, bool withLength);
    void pumpFile();
    void pumpGenerated();
    void finishResponse();
    void sendErrorAndLinger(int status);
    void closeConnection();

    QTcpSocket* m_socket;
    quint64 m_id;
    std::shared_ptr<ServiceState> m_state;
    HttpRequestParser m_parser;
    QByteArray m_buffer;
    Phase m_phase = Phase::Reading;
    bool m_processing = false;
    bool m_closeAfterResponse = false;
    bool m_http10 = false;
    QTimer* m_delay;
    QTimer* m_linger;
    std::optional<Response> m_pending;
    std::unique_ptr<QFile> m_file;
    qint64 m_fileRemaining = 0;
    qint64 m_generatedRemaining = 0;
    bool m_generatedChunked = false;
};

// Owns the listener and the connections; all of its work happens on the
// server thread.
class ServerWorker : public QObject {
    Q_OBJECT
public:
    explicit ServerWorker(std::shared_ptr<ServiceState> state);
    ~ServerWorker() override;

    // Returns the bound port, or 0 when listening failed.
    quint16 listen(quint16 port, const QHostAddress& address);
    // A second listener that speaks TLS with this certificate and key (PEM
    // files); the same routes and files answer on it. Returns the bound
    // port, or 0 when the files are unusable or listening failed.
    quint16 listenTls(quint16 port, const QString& certificateFile, const QString& keyFile);
    void shutdown();

private:
    void accept(QTcpServer* server);
    void adopt(QTcpSocket* socket);

    std::shared_ptr<ServiceState> m_state;
    QTcpServer* m_server = nullptr;
    QTcpServer* m_tlsServer = nullptr;
    QSet<HttpConnection*> m_connections;
    quint64 m_nextId = 1;
};

}  // namespace ContentService
