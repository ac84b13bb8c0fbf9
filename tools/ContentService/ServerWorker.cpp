/*
 * Runs a small HTTP/1.1 server on loopback: ServerWorker accepts plain and TLS sockets and wraps
 * each in an HttpConnection, which parses requests, records them in the shared ServiceState and
 * answers each from the newest matching canned route, or else from files under the configured
 * root. A connection moves through phases: Reading parses buffered requests one at a time, Waiting
 * holds a delayed answer, Streaming feeds a file or generated body as the socket drains, Stalled
 * covers deliberately broken answers, and Lingering drains input after a parse error before the
 * socket is dropped. finishResponse puts a connection back into Reading, so pipelined requests
 * that are already buffered are answered in order. ServiceState keeps its lists behind one mutex,
 * and its generated-bytes counter is atomic.
 */
#include "ContentService/ServerWorker.h"

#include "ContentService/HttpSupport.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <sys/socket.h>

namespace ContentService {

namespace {

// Keep this much queued on the socket while streaming a file.
constexpr qint64 kStreamHighWater = 512 * 1024;
// Size of each read from a file and of each generated block; at most eight of these fit under the
// high-water mark before the pump waits for bytesWritten.
constexpr qint64 kStreamChunk = 64 * 1024;
// Bytes a client may queue while its previous request is still being answered.
constexpr qsizetype kMaxBufferedInput = 130 * 1024 * 1024;
// How long an erroneous connection is drained before it is dropped.
constexpr int kLingerMs = 2000;

// An empty route method matches any request method, and a HEAD request also matches a GET route,
// so HEAD gets the same headers without the body.
bool methodMatches(const QString& routeMethod, const QByteArray& method)
{
    if (routeMethod.isEmpty())
        return true;
    const QString m = QString::fromLatin1(method);
    if (m.compare(routeMethod, Qt::CaseInsensitive) == 0)
        return true;
    return m == QLatin1String("HEAD") && routeMethod.compare(QLatin1String("GET"), Qt::CaseInsensitive) == 0;
}

// Compares against both the percent-decoded path and the raw path, so a route written as "/a%20b"
// or as "/a b" matches a request for "/a%20b".
bool pathMatches(const Route& route, const QString& path, const QByteArray& rawPath)
{
    const QString raw = QString::fromLatin1(rawPath);
    if (route.prefix)
        return path.startsWith(route.path) || raw.startsWith(route.path);
    return path == route.path || raw == route.path;
}

// Every member the route names is in the request's JSON body, equal.
bool bodyMatches(const Route& route, const RecordedRequest& request)
{
    // A route without body conditions matches any body, including a body that is not JSON.
    if (route.bodyHas.isEmpty())
        return true;
    const QJsonDocument body = request.json();
    // Conditions can only be met by a JSON object; an array, invalid JSON or an empty body makes
    // the route skip this request.
    if (!body.isObject())
        return false;
    const QJsonObject members = body.object();
    for (auto it = route.bodyHas.begin(); it != route.bodyHas.end(); ++it) {
        if (!members.contains(it.key()) || members.value(it.key()) != it.value())
            return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- ServiceState

void ServiceState::setRoot(const QString& root)
{
    QMutexLocker lock(&m_mutex);
    m_root = root;
}

QString ServiceState::root() const
{
    QMutexLocker lock(&m_mutex);
    return m_root;
}

void ServiceState::addRoute(const Route& route)
{
    QMutexLocker lock(&m_mutex);
    m_routes.append({route, route.times});
}

void ServiceState::addRoutes(const QList<Route>& routes)
{
    QMutexLocker lock(&m_mutex);
    for (const Route& route : routes)
        m_routes.append({route, route.times});
}

void ServiceState::clearRoutes()
{
    QMutexLocker lock(&m_mutex);
    m_routes.clear();
}

// Walks from the end, so the most recently added matching route wins over older ones for the same
// path.
std::optional<Route> ServiceState::takeRoute(const QByteArray& method, const QString& path, const QByteArray& rawPath,
                                             const RecordedRequest& request)
{
    QMutexLocker lock(&m_mutex);
    for (qsizetype i = m_routes.size() - 1; i >= 0; --i) {
        Entry& entry = m_routes[i];
        // A route with no answers left, a wrong method or path, a present "unless" header or an
        // unmet body condition is skipped, and the search goes on to older routes.
        if (entry.remaining == 0 || !methodMatches(entry.route.method, method)
            || !pathMatches(entry.route, path, rawPath)
            || (!entry.route.unlessHeader.isEmpty() && request.hasHeader(entry.route.unlessHeader))
            || !bodyMatches(entry.route, request))
            continue;
        // Only positive counts are consumed; a negative count is never decremented, so such a
        // route answers without limit, while a count of 1 answers once and then is skipped.
        if (entry.remaining > 0)
            --entry.remaining;
        return entry.route;
    }
    return std::nullopt;
}

void ServiceState::record(const RecordedRequest& request)
{
    {
        QMutexLocker lock(&m_mutex);
        m_requests.append(request);
    }
    // The callback runs after the lock is released, so it may call back into this object (for
    // example requests()) without deadlocking on the non-recursive mutex.
    if (onRecorded)
        onRecorded(request);
}

QList<RecordedRequest> ServiceState::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

qsizetype ServiceState::requestCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests.size();
}

void ServiceState::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

void ServiceState::setConnectionOpen(quint64 id, bool open)
{
    QMutexLocker lock(&m_mutex);
    if (open)
        m_openConnections.insert(id);
    else
        m_openConnections.remove(id);
}

bool ServiceState::isConnectionOpen(quint64 id) const
{
    QMutexLocker lock(&m_mutex);
    return m_openConnections.contains(id);
}

// -------------------------------------------------------------- HttpConnection

HttpConnection::HttpConnection(QTcpSocket* socket, quint64 id, std::shared_ptr<ServiceState> state, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_id(id)
    , m_state(std::move(state))
    , m_delay(new QTimer(this))
    , m_linger(new QTimer(this))
{
    // The connection takes ownership of the socket, so deleting the connection also deletes the
    // socket.
    m_socket->setParent(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_delay->setSingleShot(true);
    m_linger->setSingleShot(true);
    // Data events drive parsing, written-bytes events drive streaming and the half-close, and a
    // disconnect tears the connection down and emits finished().
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &HttpConnection::onBytesWritten);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::onDisconnected);
    // A TLS connection arrives after its handshake, maybe with a request
    // already read.
    if (m_socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &HttpConnection::onReadyRead);
    // When a route's delay expires, the held answer is sent; if onDisconnected already cleared it,
    // nothing happens.
    connect(m_delay, &QTimer::timeout, this, [this] {
        if (!m_pending)
            return;
        Response response = std::move(*m_pending);
        m_pending.reset();
        send(std::move(response));
    });
    // Ends a lingering connection that the client has not closed within kLingerMs.
    connect(m_linger, &QTimer::timeout, this, [this] { m_socket->abort(); });
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &HttpConnection::onReadyRead, Qt::QueuedConnection);
}

HttpConnection::~HttpConnection() = default;

// Detaches from the socket's signals before aborting, so the disconnect that follows does not
// reach onDisconnected and finished() is not emitted.
void HttpConnection::abort()
{
    m_phase = Phase::Closed;
    m_delay->stop();
    m_linger->stop();
    m_socket->disconnect(this);
    m_socket->abort();
}

void HttpConnection::onReadyRead()
{
    // Input is always read, even when it is then thrown away, so a lingering connection keeps
    // draining what the client sends.
    const QByteArray data = m_socket->readAll();
    if (m_phase == Phase::Lingering || m_phase == Phase::Closed)
        return;
    m_buffer += data;
    // While an answer is still in progress the bytes are only buffered; once more than about 130
    // MiB has piled up, the client is cut off.
    if (m_phase != Phase::Reading && m_buffer.size() > kMaxBufferedInput) {
        m_socket->abort();
        return;
    }
    // m_processing is set when this runs inside processBuffer's own loop, and that loop picks up
    // the new bytes itself.
    if (m_phase == Phase::Reading && !m_processing)
        processBuffer();
}

// Each flush of the socket queue makes room for more of a streamed body; while lingering, an empty
// queue is the moment to half-close.
void HttpConnection::onBytesWritten()
{
    if (m_phase == Phase::Streaming) {
        if (m_file)
            pumpFile();
        else
            pumpGenerated();
    } else if (m_phase == Phase::Lingering && m_socket->bytesToWrite() == 0) {
        // Half-close: the client sees the end of our answer while anything it
        // still sends is drained, so the answer is not lost to a reset.
        ::shutdown(static_cast<int>(m_socket->socketDescriptor()), SHUT_WR);
    }
}

// Whatever phase the connection was in, everything it holds is released; the owning worker deletes
// it later in reaction to finished().
void HttpConnection::onDisconnected()
{
    m_phase = Phase::Closed;
    m_delay->stop();
    m_linger->stop();
    m_pending.reset();
    m_file.reset();
    emit finished(this);
}

// Handles one request per pass; handleRequest may switch the phase to Waiting, Streaming, Stalled
// or Closed, which ends the loop, and finishResponse later resumes it with whatever stays
// buffered.
void HttpConnection::processBuffer()
{
    m_processing = true;
    while (m_phase == Phase::Reading) {
        const auto status = m_parser.parse(m_buffer);
        // Answers "Expect: 100-continue" as soon as the parser reports it, even when the body has
        // not fully arrived yet.
        if (m_parser.takeContinueRequest())
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        if (status == HttpRequestParser::Status::NeedMore)
            break;
        if (status == HttpRequestParser::Status::Error) {
            sendErrorAndLinger(m_parser.errorStatus());
            break;
        }
        handleRequest(m_parser.takeRequest());
    }
    m_processing = false;
}

// Turns an absolute-form target into a path and query, records the request, and answers from a
// route or a file, either at once or after the route's delay.
void HttpConnection::handleRequest(ParsedRequest request)
{
    QByteArray pathAndQuery = request.target;
    if (request.target.startsWith("http://") || request.target.startsWith("https://")) {
        const qsizetype authority = request.target.indexOf("://") + 3;
        qsizetype end = authority;
        while (end < request.target.size() && request.target[end] != '/' && request.target[end] != '?')
            ++end;
        pathAndQuery = request.target.mid(end);
        if (!pathAndQuery.startsWith('/'))
            pathAndQuery.prepend('/');
    }
    // A fragment is cut off before the query is split, so "/p?q=1#f" gives path "/p" and query
    // "q=1".
    const qsizetype hash = pathAndQuery.indexOf('#');
    if (hash >= 0)
        pathAndQuery.truncate(hash);
    const qsizetype question = pathAndQuery.indexOf('?');
    const QByteArray rawPath = question < 0 ? pathAndQuery : pathAndQuery.left(question);
    const QByteArray rawQuery = question < 0 ? QByteArray() : pathAndQuery.mid(question + 1);

    RecordedRequest record;
    record.method = QString::fromLatin1(request.method);
    record.rawPath = rawPath;
    // The decoded path is read as UTF-8, so "/caf%C3%A9" becomes "/café"; routes and file lookup
    // both use this form.
    record.path = QString::fromUtf8(QByteArray::fromPercentEncoding(rawPath));
    record.query = QUrlQuery(QString::fromLatin1(rawQuery));
    record.target = request.target;
    record.httpVersion = request.minorVersion == 0 ? "HTTP/1.0" : "HTTP/1.1";
    record.headers = request.headers;
    record.body = request.body;
    record.receivedAt = QDateTime::currentDateTimeUtc();
    record.connectionId = m_id;
    m_state->record(record);

    Response response;
    int delayMs = 0;
    // The request is recorded before a route is taken, so a test sees every request, including
    // those answered by a delay or a broken body.
    if (const auto route = m_state->takeRoute(request.method, record.path, rawPath, record)) {
        response = routeResponse(*route);
        delayMs = route->delayMs;
    } else {
        response = fileResponse(request, record.path, rawQuery);
    }
    // Which body is chosen does not depend on HEAD; only sending the body is skipped, so HEAD and
    // GET report the same Content-Length.
    response.headOnly = request.method == "HEAD";
    if (!request.keepAlive)
        response.close = true;
    // Stored per request and read by writeHead, which adds an explicit keep-alive header for
    // HTTP/1.0 clients.
    m_http10 = request.minorVersion == 0;

    // A delayed answer parks the connection in Waiting; bytes that arrive meanwhile are only
    // buffered until the timer sends the answer and finishResponse resumes parsing.
    if (delayMs > 0) {
        m_pending = std::move(response);
        m_phase = Phase::Waiting;
        m_delay->start(delayMs);
        return;
    }
    send(std::move(response));
}

// Copies a canned route into an answer that send() can act on, including the broken-body mode and
// the generated-body settings.
HttpConnection::Response HttpConnection::routeResponse(const Route& route)
{
    Response response;
    response.status = route.status;
    response.body = route.body;
    response.broken = route.brokenBody;
    response.generatedBytes = route.generatedBytes;
    response.announceLength = route.announceLength;
    // Length and transfer headers from the route are dropped, because writeHead and the
    // generated-body path write their own and two would conflict.
    for (const auto& header : route.headers) {
        if (header.first.compare("Content-Length", Qt::CaseInsensitive) == 0
            || header.first.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            continue;
        // A route's Connection header becomes the close flag, so any value containing "close" ends
        // the connection after the answer; any other value is dropped.
        if (header.first.compare("Connection", Qt::CaseInsensitive) == 0) {
            if (header.second.toLower().contains("close"))
                response.close = true;
            continue;
        }
        response.headers.append(header);
    }
    return response;
}

HttpConnection::Response HttpConnection::jsonError(int status, const char* message)
{
    Response response;
    response.status = status;
    response.headers.emplaceBack(QByteArray("Content-Type"), "application/json");
    // The message is placed into the JSON unescaped; every caller passes one of the fixed messages
    // in this file.
    response.body = QByteArray(R"({"error":")") + message + R"("})";
    return response;
}

// Serves a file under the root: directories get a redirect or their index.html, non-read methods
// get 404 or 405, and a Range header gives 206 or 416.
HttpConnection::Response HttpConnection::fileResponse(const ParsedRequest& request, const QString& path,
                                                      const QByteArray& query) const
{
    const bool readMethod = request.method == "GET" || request.method == "HEAD";
    const QString root = m_state->root();
    FileTarget target = resolveUnderRoot(root, path);
    // For a directory without a trailing slash, a GET such as "/docs?x=1" is answered with 301 and
    // "Location: /docs/?x=1", each segment percent-encoded again.
    if (target.kind == FileTarget::Kind::Directory) {
        if (!path.endsWith(QLatin1Char('/'))) {
            if (!readMethod)
                return jsonError(404, "not found");
            // Relative links of an index page need the trailing slash.
            QByteArray location = "/";
            for (const QString& segment : target.relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts))
                location += QUrl::toPercentEncoding(segment) + '/';
            if (!query.isEmpty())
                location += '?' + query;
            Response response;
            response.status = 301;
            response.headers.emplaceBack(QByteArray("Location"), location);
            return response;
        }
        // A directory requested with its trailing slash is served through its index.html; without
        // one the kind check below answers 404.
        target = resolveUnderRoot(root, path + QLatin1String("index.html"));
    }
    if (target.kind != FileTarget::Kind::File)
        return jsonError(404, "not found");
    // Method is checked only once a file exists, so a POST to a missing path gets 404 and a POST
    // to a file gets 405 with Allow.
    if (!readMethod) {
        Response response = jsonError(405, "method not allowed");
        response.headers.emplaceBack(QByteArray("Allow"), "GET, HEAD");
        return response;
    }

    auto file = std::make_unique<QFile>(target.filePath);
    if (!file->open(QIODevice::ReadOnly))
        return jsonError(404, "not found");
    const qint64 size = file->size();

    Response response;
    response.headers.emplaceBack(QByteArray("Content-Type"), mimeTypeForFile(target.filePath));
    response.headers.emplaceBack(QByteArray("Accept-Ranges"), "bytes");
    const ByteRange range = parseRange(request.header("Range"), size);
    switch (range.kind) {
    case ByteRange::Kind::Unsatisfiable:
        response.status = 416;
        response.headers.emplaceBack(QByteArray("Content-Range"), "bytes */" + QByteArray::number(size));
        return response;
    case ByteRange::Kind::Partial:
        response.status = 206;
        response.headers.append({"Content-Range",
                                 "bytes " + QByteArray::number(range.first) + '-' + QByteArray::number(range.last) + '/'
                                     + QByteArray::number(size)});
        response.fileOffset = range.first;
        response.fileLength = range.length();
        break;
    case ByteRange::Kind::Whole:
        response.fileOffset = 0;
        response.fileLength = size;
        break;
    }
    response.file = std::move(file);
    return response;
}

// Broken-body modes are handled first and each returns early; a normal answer then streams
// generated bytes, streams a file, or writes an in-memory body.
void HttpConnection::send(Response response)
{
    m_closeAfterResponse = response.close;
    switch (response.broken) {
    // NeverAnswer: no bytes are written and the phase stays Stalled, so later requests on this
    // connection are only buffered and never answered.
    case Route::BrokenBody::NeverAnswer:
        m_phase = Phase::Stalled;
        return;
    case Route::BrokenBody::CloseWithoutReply:
        closeConnection();
        return;
    case Route::BrokenBody::BadStatusLine:
        m_socket->write("HTTP/1.1 2OO OK\r\n\r\n");
        closeConnection();
        return;
    // For a 10-byte body, Content-Length 10 is announced and 5 bytes sent before closing; the
    // close flag is cleared so no "Connection: close" tells the client to expect the early end.
    case Route::BrokenBody::TruncateAfterHeaders: {
        // Announce the whole body (or some bytes when there is none), send half.
        const qint64 announced = response.body.isEmpty() ? 1024 : response.body.size();
        response.close = false;
        writeHead(response, announced, true);
        if (!response.headOnly)
            m_socket->write(response.body.left(response.body.size() / 2));
        closeConnection();
        return;
    }
    // One byte goes out every 100 ms, so the 64-byte default body takes about 6.4 seconds; the
    // timer deletes itself once the phase changes or the socket disconnects.
    case Route::BrokenBody::Trickle: {
        // Never idle long enough for an inactivity limit, yet slow as a whole.
        const QByteArray body = response.body.isEmpty() ? QByteArray(64, 'x') : response.body;
        writeHead(response, body.size(), true);
        m_phase = Phase::Stalled;
        auto* timer = new QTimer(this);
        timer->setInterval(100);
        // sent is the lambda's own counter, kept between timer ticks because the lambda is
        // mutable.
        connect(timer, &QTimer::timeout, this, [this, timer, body, sent = qsizetype(0)]() mutable {
            if (m_phase != Phase::Stalled || m_socket->state() != QAbstractSocket::ConnectedState) {
                timer->deleteLater();
                return;
            }
            m_socket->write(body.mid(sent, 1));
            if (++sent >= body.size()) {
                timer->deleteLater();
                finishResponse();
            }
        });
        timer->start();
        return;
    }
    case Route::BrokenBody::None:
        break;
    }

    // Generated bodies are repeated 's' blocks; without announceLength they are framed as chunked
    // and no Content-Length is sent.
    if (response.generatedBytes > 0) {
        m_generatedChunked = !response.announceLength;
        if (m_generatedChunked)
            response.headers.emplaceBack(QByteArray("Transfer-Encoding"), QByteArray("chunked"));
        writeHead(response, response.generatedBytes, response.announceLength);
        if (response.headOnly) {
            finishResponse();
            return;
        }
        m_generatedRemaining = response.generatedBytes;
        m_phase = Phase::Streaming;
        pumpGenerated();
        return;
    }

    // The file is kept in m_file so the pump can go on reading as the socket drains; HEAD and
    // empty ranges finish right after the head.
    if (response.file) {
        writeHead(response, response.fileLength, true);
        if (response.headOnly || response.fileLength == 0 || !response.file->seek(response.fileOffset)) {
            finishResponse();
            return;
        }
        m_file = std::move(response.file);
        m_fileRemaining = response.fileLength;
        m_phase = Phase::Streaming;
        pumpFile();
        return;
    }

    // These statuses carry neither a body nor a length.
    const bool bodyAllowed = response.status != 204 && response.status != 304;
    // A 204 or 304 gets neither a Content-Length nor a body, even when the route gave one.
    writeHead(response, bodyAllowed ? response.body.size() : 0, bodyAllowed);
    if (bodyAllowed && !response.headOnly)
        m_socket->write(response.body);
    finishResponse();
}

// Builds the status line and headers in one write; the status line always says HTTP/1.1, whatever
// version the client used.
void HttpConnection::writeHead(const Response& response, qint64 contentLength, bool withLength)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    bool hasDate = false;
    for (const auto& [name, value] : response.headers) {
        if (name.compare("Date", Qt::CaseInsensitive) == 0)
            hasDate = true;
        head += name + ": " + value + "\r\n";
    }
    if (withLength)
        head += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    // A Date header from a route is kept as it is; otherwise the current UTC time is added.
    if (!hasDate)
        head += "Date: " + httpDate(QDateTime::currentDateTimeUtc()) + "\r\n";
    // HTTP/1.0 defaults to closing, so a kept-open answer to a 1.0 client must say keep-alive
    // explicitly.
    if (response.close)
        head += "Connection: close\r\n";
    else if (m_http10)
        head += "Connection: keep-alive\r\n";
    head += "\r\n";
    m_socket->write(head);
}

// Writes 64 KiB pieces until about 512 KiB is queued, then waits for bytesWritten; a 1 MiB file
// therefore goes out in several rounds.
void HttpConnection::pumpFile()
{
    while (m_fileRemaining > 0 && m_socket->bytesToWrite() < kStreamHighWater) {
        const QByteArray chunk = m_file->read(qMin(kStreamChunk, m_fileRemaining));
        if (chunk.isEmpty()) {
            // The file shrank under us: the announced length cannot be kept.
            m_file.reset();
            m_socket->abort();
            return;
        }
        m_socket->write(chunk);
        m_fileRemaining -= chunk.size();
    }
    if (m_fileRemaining == 0) {
        m_file.reset();
        finishResponse();
    }
}

// The same flow control as pumpFile, but the bytes come from one shared block of 's' characters.
void HttpConnection::pumpGenerated()
{
    static const QByteArray block(kStreamChunk, 's');
    while (m_generatedRemaining > 0 && m_socket->bytesToWrite() < kStreamHighWater) {
        const qint64 size = qMin(kStreamChunk, m_generatedRemaining);
        // Chunk framing puts the size in hex first: a full block is sent as "10000\r\n", its 65536
        // bytes, then "\r\n".
        if (m_generatedChunked)
            m_socket->write(QByteArray::number(size, 16) + "\r\n" + block.left(size) + "\r\n");
        else
            m_socket->write(block.left(size));
        m_generatedRemaining -= size;
        m_state->addGeneratedBytesSent(size);
    }
    // A chunked body ends with the zero-length chunk; only payload bytes, without framing, are
    // added to the shared counter.
    if (m_generatedRemaining == 0) {
        if (m_generatedChunked)
            m_socket->write("0\r\n\r\n");
        finishResponse();
    }
}

// Must be the last step of every answer: it closes when asked to, or returns to Reading and parses
// any pipelined requests already buffered.
void HttpConnection::finishResponse()
{
    if (m_closeAfterResponse) {
        closeConnection();
        return;
    }
    m_phase = Phase::Reading;
    // When called from inside processBuffer's loop, that loop carries on itself, which avoids
    // nested parsing of the same buffer.
    if (!m_processing)
        processBuffer();
}

// Answers a parse error with a JSON body and Connection: close, discards the unparsed input, and
// drains the client for up to kLingerMs.
void HttpConnection::sendErrorAndLinger(int status)
{
    const char* message = "bad request";
    switch (status) {
    case 413:
        message = "request body too large";
        break;
    case 431:
        message = "request header fields too large";
        break;
    case 501:
        message = "not implemented";
        break;
    case 505:
        message = "http version not supported";
        break;
    default:
        break;
    }
    Response response = jsonError(status, message);
    response.close = true;
    writeHead(response, response.body.size(), true);
    m_socket->write(response.body);
    m_phase = Phase::Lingering;
    m_buffer.clear();
    m_linger->start(kLingerMs);
    // bytesWritten is not emitted when nothing is queued, so the half-close is started directly in
    // that case.
    if (m_socket->bytesToWrite() == 0)
        onBytesWritten();
}

// Marking the phase Closed first makes any readyRead that arrives during the disconnect be
// ignored.
void HttpConnection::closeConnection()
{
    m_phase = Phase::Closed;
    // Sends what is queued, then closes; may emit disconnected() right away.
    m_socket->disconnectFromHost();
}

// ---------------------------------------------------------------- ServerWorker

ServerWorker::ServerWorker(std::shared_ptr<ServiceState> state)
    : m_state(std::move(state))
{ }

ServerWorker::~ServerWorker() = default;

// The port may be 0 to let the system choose; the bound port is read back from the server.
quint16 ServerWorker::listen(quint16 port, const QHostAddress& address)
{
    // Loopback only: the service is never reachable from the network.
    if (!address.isLoopback())
        return 0;
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, [this] { accept(m_server); });
    // On failure the server object is removed again, so m_server stays null and a later call may
    // try again.
    if (!m_server->listen(address, port)) {
        delete m_server;
        m_server = nullptr;
        return 0;
    }
    return m_server->serverPort();
}

// Only one TLS listener is allowed; a second call returns 0 without touching the first.
quint16 ServerWorker::listenTls(quint16 port, const QString& certificateFile, const QString& keyFile)
{
    if (m_tlsServer)
        return 0;
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificateFile, QSsl::Pem);
    QFile keyIn(keyFile);
    if (chain.isEmpty() || !keyIn.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray pem = keyIn.readAll();
    // The key is tried as RSA, then as EC; a key of any other type leaves the function returning
    // 0.
    QSslKey key(pem, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(pem, QSsl::Ec, QSsl::Pem);
    if (key.isNull())
        return 0;

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients bring no certificate
    auto* server = new QSslServer(this);
    server->setSslConfiguration(configuration);
    // Connections are handed over once their handshake is done.
    connect(server, &QTcpServer::pendingConnectionAvailable, this, [this, server] { accept(server); });
    if (!server->listen(QHostAddress::LocalHost, port)) {
        delete server;
        return 0;
    }
    m_tlsServer = server;
    return server->serverPort();
}

// Stops accepting first, so no new connection is adopted while the existing ones are torn down.
void ServerWorker::shutdown()
{
    for (QTcpServer** server : {&m_server, &m_tlsServer}) {
        if (*server) {
            (*server)->close();
            delete *server;
            *server = nullptr;
        }
    }
    // Works on a copy and empties the set, then detaches each connection from this worker, so no
    // finished() handler touches the set during teardown.
    const QSet<HttpConnection*> connections = m_connections;
    m_connections.clear();
    for (HttpConnection* connection : connections) {
        m_state->setConnectionOpen(connection->id(), false);
        connection->disconnect(this);
        connection->abort();
        delete connection;
    }
}

// Takes every queued socket in one go, since one signal may stand for several pending connections.
void ServerWorker::accept(QTcpServer* server)
{
    while (QTcpSocket* socket = server->nextPendingConnection())
        adopt(socket);
}

void ServerWorker::adopt(QTcpSocket* socket)
{
    // Ids start at 1 and only grow, so an id is never reused within one worker.
    auto* connection = new HttpConnection(socket, m_nextId++, m_state, this);
    m_connections.insert(connection);
    m_state->setConnectionOpen(connection->id(), true);
    // deleteLater is used because finished() is emitted from inside the connection's own slot,
    // where deleting it at once would destroy the running object.
    connect(connection, &HttpConnection::finished, this, [this](HttpConnection* finished) {
        m_state->setConnectionOpen(finished->id(), false);
        m_connections.remove(finished);
        finished->deleteLater();
    });
}

}  // namespace ContentService
