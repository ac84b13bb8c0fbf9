#include "Core/Networking/CheckingProxy.h"

#include "Core/Utilities/AddressScope.h"
#include "Core/Utilities/Clock.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <list>
#include <optional>
#include <utility>

namespace {

constexpr qsizetype kMaxHead = 64 * 1024;
// How far one side may run ahead of the other before reading pauses.
constexpr qint64 kWindow = 1024 * 1024;

using AddressScope::Scope;
constexpr Scope kReaches[] = {Scope::publicNetwork, Scope::privateNetwork, Scope::localMachine};

// Once everything written has gone to the system, sends the end of the
// connection before closing it: a client that sends more meanwhile then
// reads that end, not a reset.
void finish(QTcpSocket* socket)
{
    if (socket->property("finishing").toBool())
        return;
    socket->setProperty("finishing", true);
    const auto close = [socket = QPointer<QTcpSocket>(socket)] {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 0)
            return;
        ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
        socket->disconnectFromHost();
    };
    if (socket->bytesToWrite() > 0)
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, close);
    close();
}

void answerAndClose(QTcpSocket* client, const char* statusLine)
{
    client->write(QByteArray(statusLine) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    finish(client);
}

QList<QByteArray> headLines(const QByteArray& head)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Looks for the empty line that ends a head, from where the last look
// stopped; lines end in CRLF or a bare LF. Gives the length of the head with
// that line, or -1.
struct HeadScan {
    qsizetype scanned = 0;
    qsizetype lineStart = 0;

    qsizetype end(const QByteArray& bytes)
    {
        for (qsizetype i = scanned; i < bytes.size(); ++i) {
            if (bytes[i] != '\n')
                continue;
            const qsizetype length = i - lineStart - (i > lineStart && bytes[i - 1] == '\r' ? 1 : 0);
            // One empty line before the first is tolerated.
            if (length == 0 && lineStart > 0) {
                scanned = i + 1;
                return i + 1;
            }
            lineStart = i + 1;
        }
        scanned = bytes.size();
        return -1;
    }
};

// Tells, byte by byte, whether what came so far can still begin a request
// line ("METHOD target HTTP/1.1"); a TLS greeting or noise fails at its
// first byte or soon after.
class RequestLineCheck {
public:
    bool feed(char c)
    {
        const auto byte = uchar(c);
        switch (m_part) {
        case Part::method:
            if ((byte == '\r' || byte == '\n') && m_length == 0 && m_leading < 2) {
                ++m_leading;
                return true;
            }
            if (byte == ' ' && m_length > 0)
                return next(Part::target);
            return isTokenChar(byte) && ++m_length <= 20;
        case Part::target:
            if (byte == ' ' && m_length > 0)
                return next(Part::version);
            return (byte > 0x20 && byte != 0x7f) && ++m_length > 0;
        case Part::version: {
            static constexpr char kPattern[] = "HTTP/#.#";
            if (m_length == 8)
                return byte == '\r' ? next(Part::lineFeed) : byte == '\n' && next(Part::done);
            const char want = kPattern[m_length++];
            return want == '#' ? std::isdigit(byte) != 0 : byte == uchar(want);
        }
        case Part::lineFeed:
            return byte == '\n' && next(Part::done);
        case Part::done:
            return true;
        }
        return false;
    }

private:
    enum class Part { method, target, version, lineFeed, done };

    static bool isTokenChar(uchar byte)
    {
        return std::isalnum(byte) || (byte < 0x80 && std::strchr("!#$%&'*+-.^_`|~", byte) && byte != 0);
    }

    bool next(Part part)
    {
        m_part = part;
        m_length = 0;
        return true;
    }

    Part m_part = Part::method;
    int m_length = 0;
    int m_leading = 0;
};

// Where an answer's body ends, read from its bytes as they pass: nothing, a
// told length, chunks, or the end of the connection.
class BodyEnd {
public:
    enum class Kind { none, length, chunked, close };

    BodyEnd(Kind kind, qint64 length)
        : m_kind(kind)
        , m_left(length)
    {
        if (kind == Kind::none || (kind == Kind::length && length == 0))
            m_state = State::done;
    }

    bool reached() const { return m_state == State::done; }

    // How many of these bytes belong to the body; what follows is none of it.
    qsizetype take(const char* data, qsizetype size)
    {
        if (m_kind == Kind::close || m_state == State::unknown)
            return size;
        qsizetype i = 0;
        while (i < size && m_state != State::done && m_state != State::unknown) {
            if (m_kind == Kind::length || m_state == State::data) {
                const qsizetype n = qsizetype(qMin<qint64>(m_left, size - i));
                i += n;
                m_left -= n;
                if (m_left == 0)
                    m_state = m_kind == Kind::length ? State::done : State::dataEnd;
                continue;
            }
            const char c = data[i++];
            step(c);
        }
        return m_state == State::unknown ? size : i;
    }

private:
    // The chunked reading: size line, data, its line end, trailer lines.
    enum class State { sizeLine, extension, data, dataEnd, trailer, done, unknown };

    void step(char c)
    {
        switch (m_state) {
        case State::sizeLine:
            if (std::isxdigit(uchar(c)) && m_digits < 15) {
                m_left = m_left * 16 + (std::isdigit(uchar(c)) ? c - '0' : (c | 0x20) - 'a' + 10);
                ++m_digits;
            } else if (m_digits > 0 && (c == ';' || c == ' ' || c == '\t' || c == '\r')) {
                m_state = State::extension;
            } else if (m_digits > 0 && c == '\n') {
                endSizeLine();
            } else {
                // Not chunks as this reads them: the end is the connection's.
                m_state = State::unknown;
            }
            break;
        case State::extension:
            if (c == '\n')
                endSizeLine();
            break;
        case State::dataEnd:
            if (c == '\n')
                m_state = State::sizeLine;
            else if (c != '\r')
                m_state = State::unknown;
            break;
        case State::trailer:
            if (c == '\n') {
                if (m_lineLength == 0)
                    m_state = State::done;
                m_lineLength = 0;
            } else if (c != '\r') {
                ++m_lineLength;
            }
            break;
        default:
            break;
        }
    }

    void endSizeLine()
    {
        m_state = m_left == 0 ? State::trailer : State::data;
        m_digits = 0;
        m_lineLength = 0;
    }

    Kind m_kind;
    State m_state = State::sizeLine;
    qint64 m_left = 0;
    int m_digits = 0;
    int m_lineLength = 0;
};

// Moves bytes from one socket to the other, reading no further ahead than
// the window, and passes the end on once everything has gone through. No
// more than `limit` bytes go through (-1: no limit); what follows them is
// read and dropped.
void pipe(QTcpSocket* from, QTcpSocket* to, qint64 limit = -1)
{
    from->setReadBufferSize(kWindow);
    auto left = std::make_shared<qint64>(limit);
    auto pump = [from = QPointer<QTcpSocket>(from), to = QPointer<QTcpSocket>(to), left] {
        if (!from || !to)
            return;
        while (from->bytesAvailable() > 0 && to->bytesToWrite() < kWindow) {
            QByteArray bytes = from->read(qMin<qint64>(from->bytesAvailable(), 64 * 1024));
            if (*left >= 0) {
                bytes.truncate(qMin<qint64>(bytes.size(), *left));
                *left -= bytes.size();
            }
            to->write(bytes);
        }
        if (from->state() == QAbstractSocket::UnconnectedState && from->bytesAvailable() == 0
            && to->state() == QAbstractSocket::ConnectedState)
            finish(to);
    };
    QObject::connect(from, &QTcpSocket::readyRead, to, pump);
    QObject::connect(from, &QTcpSocket::disconnected, to, pump);
    QObject::connect(to, &QTcpSocket::bytesWritten, from, pump);
    pump();
}

// The head of the server's answer as it goes to the client, and where its
// body ends; nothing when the head is not one a client can read.
struct Answer {
    QByteArray head;
    int status = 0;
    BodyEnd::Kind kind = BodyEnd::Kind::close;
    qint64 length = 0;
};

std::optional<Answer> readAnswerHead(const QByteArray& bytes, bool headRequest)
{
    const QList<QByteArray> lines = headLines(bytes);
    const QList<QByteArray> statusLine = lines.value(0).split(' ');
    bool ok = false;
    Answer answer;
    answer.status = statusLine.value(1).toInt(&ok);
    if (!lines.value(0).startsWith("HTTP/1.") || !ok || answer.status < 100 || answer.status > 999)
        return std::nullopt;
    std::optional<qint64> length;
    bool chunked = false;
    bool encoded = false;
    QByteArray fields;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0 || lines[i].front() == ' ' || lines[i].front() == '\t')
            return std::nullopt;
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        // The connection is the proxy's to manage.
        if (name == "connection" || name == "keep-alive" || name == "proxy-connection")
            continue;
        if (name == "content-length") {
            const qint64 told = value.toLongLong(&ok);
            if (!ok || told < 0 || (length && *length != told))
                return std::nullopt;
            length = told;
            continue;
        }
        if (name == "transfer-encoding") {
            encoded = true;
            chunked = value.toLower().split(',').constLast().trimmed() == "chunked";
        }
        fields += lines[i] + "\r\n";
    }
    const int status = answer.status;
    if (headRequest || (status >= 100 && status < 200) || status == 204 || status == 304) {
        answer.kind = BodyEnd::Kind::none;
    } else if (encoded) {
        // Chunks tell the end, whatever length is also told.
        answer.kind = chunked ? BodyEnd::Kind::chunked : BodyEnd::Kind::close;
        length.reset();
    } else if (length) {
        answer.kind = BodyEnd::Kind::length;
        answer.length = *length;
    }
    if (length)
        fields += "Content-Length: " + QByteArray::number(*length) + "\r\n";
    // Only a body that ends with the connection is told so: with its own
    // framing, a client reads a connection that ends early as a cut.
    if (answer.kind == BodyEnd::Kind::close)
        fields += "Connection: close\r\n";
    answer.head = lines.value(0) + "\r\n" + fields + "\r\n";
    return answer;
}

// Ends everything between the two sockets: the server's connection, and
// what the client sends on.
void stop(QTcpSocket* upstream, QTcpSocket* client)
{
    QObject::disconnect(upstream, nullptr, client, nullptr);
    QObject::disconnect(client, nullptr, upstream, nullptr);
    upstream->abort();
}

// Passes the server's answer on to the client: its head with the framing
// it came with, then the body up to the end that framing tells. What the
// server sends beyond it is dropped; a server that closes before that end
// leaves the client a connection that ends early, which it reads as a cut.
void answerOnce(QTcpSocket* upstream, QTcpSocket* client, bool headRequest)
{
    upstream->setReadBufferSize(kWindow);
    auto buffer = std::make_shared<QByteArray>();
    auto scan = std::make_shared<HeadScan>();
    auto body = std::make_shared<std::optional<BodyEnd>>();
    auto pump = [upstream, client = QPointer<QTcpSocket>(client), headRequest, buffer, scan, body] {
        if (!client || client->state() != QAbstractSocket::ConnectedState)
            return;
        while (!*body) {
            buffer->append(upstream->readAll());
            const qsizetype end = scan->end(*buffer);
            if (end < 0) {
                if (buffer->size() > kMaxHead || upstream->state() == QAbstractSocket::UnconnectedState) {
                    // No answer, or none a client could read.
                    stop(upstream, client);
                    return answerAndClose(client, "HTTP/1.1 502 Bad Gateway");
                }
                return;
            }
            const std::optional<Answer> answer = readAnswerHead(buffer->left(end), headRequest);
            if (!answer) {
                stop(upstream, client);
                return answerAndClose(client, "HTTP/1.1 502 Bad Gateway");
            }
            client->write(answer->head);
            buffer->remove(0, end);
            *scan = {};
            // 100 Continue and the like come before the answer itself.
            if (answer->status < 200 && answer->status != 101)
                continue;
            body->emplace(answer->kind, answer->length);
        }
        BodyEnd& end = **body;
        while (!end.reached() && client->bytesToWrite() < kWindow
               && (!buffer->isEmpty() || upstream->bytesAvailable() > 0)) {
            QByteArray bytes = buffer->isEmpty() ? upstream->read(qMin<qint64>(upstream->bytesAvailable(), 64 * 1024))
                                                 : std::exchange(*buffer, {});
            bytes.truncate(end.take(bytes.constData(), bytes.size()));
            client->write(bytes);
        }
        if (end.reached()) {
            stop(upstream, client);
            return finish(client);
        }
        if (upstream->state() == QAbstractSocket::UnconnectedState && upstream->bytesAvailable() == 0
            && buffer->isEmpty())
            finish(client);
    };
    QObject::connect(upstream, &QTcpSocket::readyRead, client, pump);
    QObject::connect(upstream, &QTcpSocket::disconnected, client, pump);
    QObject::connect(client, &QTcpSocket::bytesWritten, upstream, pump);
}

// Most clients send their first bytes with the connection: bytes that
// cannot begin a request are turned away as they are accepted, before any
// socket object is made for them (a page can open hundreds a second).
class Listener final : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        char bytes[64];
        const ssize_t size = ::recv(int(descriptor), bytes, sizeof bytes, MSG_PEEK | MSG_DONTWAIT);
        RequestLineCheck line;
        for (ssize_t i = 0; i < size; ++i) {
            if (!line.feed(bytes[i])) {
                ::close(int(descriptor));
                rest();
                return;
            }
        }
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        addPendingConnection(socket);
    }

private:
    // While connections are being turned away, accepting rests a moment
    // after each round, so one wakeup takes what came meanwhile: a flood
    // then costs a wakeup per round, not per connection. Wall time, not the
    // proxy's clock: a stopped test clock must not stop accepting.
    void rest()
    {
        if (m_resting || !isListening())
            return;
        m_resting = true;
        pauseAccepting();
        QTimer::singleShot(kRest, Qt::PreciseTimer, this, [this] {
            m_resting = false;
            resumeAccepting();
        });
    }

    static constexpr std::chrono::milliseconds kRest{10};
    bool m_resting = false;
};

}  // namespace

class CheckingProxy::Worker final : public QObject {
public:
    Worker(std::array<QByteArray, 3> tokens, Clock* clock)
        : m_tokens(std::move(tokens))
        , m_clock(clock)
    { }

    quint16 listen()
    {
        m_server = new Listener(this);
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_server->nextPendingConnection())
                accept(client);
        });
        // Room for a burst of connections while the thread is busy: a full
        // queue turns a new one away for a second or more.
        m_server->setListenBacklogSize(1024);
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            return 0;
        // A connection is handed over only once its first bytes are there
        // (or after the head's time limit): a browser connects and sends its
        // TLS greeting a moment later, and each such connection would
        // otherwise wake the thread twice and cost a socket object.
        const int deferSeconds = int(std::chrono::ceil<std::chrono::seconds>(kHeadTimeLimit).count());
        ::setsockopt(int(m_server->socketDescriptor()), IPPROTO_TCP, TCP_DEFER_ACCEPT, &deferSeconds,
                     sizeof deferSeconds);
        return m_server->serverPort();
    }

    AddressScope::Resolver resolver = AddressScope::systemResolver();
    Classifier classifier = &AddressScope::ofHostAddress;
    std::function<void(const QString&)> onRefused;
    std::function<void(bool)> onChecked;

private:
    struct Request {
        QByteArray head;  // as it goes upstream; empty for a tunnel
        QString host;
        quint16 port = 0;
        Scope reach = Scope::publicNetwork;
        bool tunnel = false;
        bool authorized = false;  // sent with one of this proxy's credentials
        bool chunked = false;  // a body of a length not told in advance
        bool headOnly = false;  // HEAD: the answer has no body
        qint64 bodyLength = 0;
    };

    // A connection waiting for its request head.
    struct Waiting {
        QTcpSocket* socket;
        qint64 since;
        QByteArray head;
        HeadScan scan;
        RequestLineCheck line;
    };

    void accept(QTcpSocket* client)
    {
        // Until it shows a whole request head, a connection is anyone's: the
        // newest are kept, and one that waits too long is closed.
        while (m_waiting.size() >= size_t(kMaxWaiting))
            drop(m_waiting.begin());
        m_waiting.push_back({client, m_clock->nowMs(), {}, {}, {}});
        m_waitingBySocket.insert(client, std::prev(m_waiting.end()));
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QObject::destroyed, this, [this, client] {
            if (const auto it = m_waitingBySocket.constFind(client); it != m_waitingBySocket.constEnd()) {
                m_waiting.erase(*it);
                m_waitingBySocket.erase(it);
            }
        });
        connect(client, &QTcpSocket::readyRead, this, [this, client] { readHead(client); });
        armHeadLimit();
        // A client's head mostly comes with its connection: read now, it is
        // not left to wait behind the connections accepted after it.
        client->waitForReadyRead(0);
    }

    void drop(std::list<Waiting>::iterator it)
    {
        QTcpSocket* socket = it->socket;
        m_waitingBySocket.remove(socket);
        m_waiting.erase(it);
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        socket->abort();
        socket->deleteLater();
    }

    // One timer for all waiting connections, due when the oldest's time is up.
    void armHeadLimit()
    {
        if (m_headLimit || m_waiting.empty())
            return;
        const qint64 due = m_waiting.front().since + kHeadTimeLimit.count();
        m_headLimit = m_clock->startTimer(std::chrono::milliseconds(qMax<qint64>(0, due - m_clock->nowMs())), this);
        connect(m_headLimit, &ClockTimer::fired, this, [this] {
            m_headLimit->deleteLater();
            m_headLimit = nullptr;
            const qint64 now = m_clock->nowMs();
            while (!m_waiting.empty() && m_waiting.front().since + kHeadTimeLimit.count() <= now) {
                QTcpSocket* socket = m_waiting.front().socket;
                m_waitingBySocket.remove(socket);
                m_waiting.pop_front();
                disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
                answerAndClose(socket, "HTTP/1.1 408 Request Timeout");
            }
            armHeadLimit();
        });
    }

    void readHead(QTcpSocket* client)
    {
        const auto found = m_waitingBySocket.constFind(client);
        if (found == m_waitingBySocket.constEnd())
            return;
        Waiting& waiting = **found;
        const qsizetype from = waiting.head.size();
        waiting.head.append(client->readAll());
        // Bytes that cannot begin a request (a TLS greeting, noise) are
        // closed at once.
        for (qsizetype i = from; i < waiting.head.size(); ++i)
            if (!waiting.line.feed(waiting.head[i]))
                return drop(*found);
        const qsizetype end = waiting.scan.end(waiting.head);
        if (end < 0 && waiting.head.size() <= kMaxHead)
            return;
        const QByteArray bytes = std::move(waiting.head);
        m_waiting.erase(*found);
        m_waitingBySocket.erase(found);
        disconnect(client, &QTcpSocket::readyRead, this, nullptr);
        if (end < 0)
            return answerAndClose(client, "HTTP/1.1 431 Request Header Fields Too Large");

        const std::optional<Request> request = parse(bytes.left(end));
        if (!request)
            return answerAndClose(client, "HTTP/1.1 400 Bad Request");
        // The media layer sends its credentials only once it is asked.
        if (!request->authorized)
            return answerAndClose(client,
                                  "HTTP/1.1 407 Proxy Authentication Required\r\n"
                                  "Proxy-Authenticate: Basic realm=\"pelimora\"");
        if (onChecked)
            onChecked(request->tunnel);
        if (request->chunked && !request->tunnel)
            return answerAndClose(client, "HTTP/1.1 411 Length Required");
        if (m_carried >= kMaxConnections)
            return answerAndClose(client, "HTTP/1.1 503 Service Unavailable");
        ++m_carried;
        connect(client, &QObject::destroyed, this, [this] { --m_carried; });
        check(client, *request, bytes.mid(end));
    }

    // The request head, read as a proxy reads it.
    std::optional<Request> parse(const QByteArray& head) const
    {
        QList<QByteArray> lines = headLines(head);
        if (!lines.isEmpty() && lines.front().isEmpty())
            lines.removeFirst();
        const QList<QByteArray> requestLine = lines.value(0).split(' ');
        if (requestLine.size() != 3)
            return std::nullopt;
        const QByteArray& method = requestLine[0];
        // A fragment is the client's own; it is neither checked nor sent.
        QByteArray target = requestLine[1];
        if (const qsizetype hash = target.indexOf('#'); hash >= 0)
            target.truncate(hash);

        Request request;
        std::optional<Scope> reach;
        std::optional<qint64> bodyLength;
        QByteArray fields;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // A folded line, one without a name or with a bare CR (a line
            // end to some servers) could hide a field.
            if (colon <= 0 || lines[i].front() == ' ' || lines[i].front() == '\t' || lines[i].contains('\r'))
                return std::nullopt;
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            if (name == "proxy-authorization") {
                if (value.startsWith("Basic ")) {
                    const QByteArray pair = QByteArray::fromBase64(value.mid(6));
                    for (Scope scope : kReaches)
                        if (pair == reachName(scope) + ':' + m_tokens[size_t(scope)])
                            reach = scope;
                }
                continue;
            }
            if (name == "content-length") {
                bool ok = false;
                const qint64 length = value.toLongLong(&ok);
                if (!ok || length < 0 || (bodyLength && *bodyLength != length))
                    return std::nullopt;
                bodyLength = length;
            }
            if (name == "transfer-encoding")
                request.chunked = true;
            // The proxy's own fields stay here; the connection is the
            // proxy's to manage, and the host is the one checked.
            if (name.startsWith("proxy-") || name == "connection" || name == "keep-alive" || name == "upgrade"
                || name == "host")
                continue;
            fields += lines[i] + "\r\n";
        }

        QUrl url;
        if (method == "CONNECT") {
            request.tunnel = true;
            url = QUrl(QStringLiteral("https://") + QString::fromLatin1(target), QUrl::StrictMode);
            if (!url.isValid() || url.port() <= 0 || !url.path().isEmpty())
                return std::nullopt;
        } else {
            url = QUrl(QString::fromLatin1(target), QUrl::StrictMode);
            if (!url.isValid() || url.scheme() != QLatin1String("http"))
                return std::nullopt;
            // The path and query as sent: a signed address stays byte for byte.
            const qsizetype authorityStart = target.indexOf("://") + 3;
            qsizetype originStart = authorityStart;
            while (originStart < target.size() && target[originStart] != '/' && target[originStart] != '?')
                ++originStart;
            QByteArray authority = target.mid(authorityStart, originStart - authorityStart);
            authority = authority.mid(authority.lastIndexOf('@') + 1);
            QByteArray origin = target.mid(originStart);
            if (!origin.startsWith('/'))
                origin.prepend('/');
            request.head = method + ' ' + origin + ' ' + requestLine[2] + "\r\nHost: " + authority + "\r\n" + fields
                + "Connection: close\r\n\r\n";
        }
        request.host = url.host(QUrl::FullyDecoded);
        request.port = quint16(url.port(80));
        if (request.host.isEmpty())
            return std::nullopt;
        request.headOnly = method == "HEAD";
        request.authorized = reach.has_value();
        request.reach = reach.value_or(Scope::publicNetwork);
        request.bodyLength = bodyLength.value_or(0);
        return request;
    }

    void check(QTcpSocket* client, Request request, QByteArray rest)
    {
        QPointer<QTcpSocket> guard(client);
        auto decide = [this, guard, request, rest](QList<QHostAddress> addresses) {
            if (!guard)
                return;
            const QString target = request.host + QLatin1Char(':') + QString::number(request.port);
            Scope reached = Scope::publicNetwork;
            for (const QHostAddress& address : addresses)
                reached = std::max(reached, classifier(address));
            if (addresses.isEmpty() || reached > request.reach) {
                if (!addresses.isEmpty() && onRefused)
                    onRefused(target);
                static const QByteArray refusal = QByteArrayLiteral("HTTP/1.1 403 ") + kRefusalReason;
                return answerAndClose(guard, addresses.isEmpty() ? "HTTP/1.1 502 Bad Gateway" : refusal.constData());
            }
            connectUpstream(guard, request, rest, addresses);
        };
        // Written as an address: that address, and nothing to resolve.
        QString host = request.host.toLower();
        if (const auto v4 = AddressScope::looseIpv4(host); v4 && !host.contains(QLatin1Char(':')))
            return decide({QHostAddress(*v4)});
        if (host.contains(QLatin1Char(':')))
            return decide({QHostAddress(host)});
        resolver(host).then(decide);
    }

    // Tries the checked addresses in turn, as a resolver's client would.
    void connectUpstream(QTcpSocket* client, const Request& request, const QByteArray& rest,
                         QList<QHostAddress> addresses)
    {
        auto* upstream = new QTcpSocket(client);
        QPointer<QTcpSocket> guard(client);
        auto opened = std::make_shared<bool>(false);
        connect(upstream, &QTcpSocket::connected, client, [guard, upstream, request, rest, opened] {
            if (!guard)
                return;
            *opened = true;
            if (request.tunnel) {
                guard->write("HTTP/1.1 200 Connection established\r\n\r\n");
                upstream->write(rest);
                pipe(guard, upstream);
                pipe(upstream, guard);
                return;
            }
            // This request and its body; nothing the client sends after it.
            const QByteArray body = rest.left(request.bodyLength);
            upstream->write(request.head + body);
            pipe(guard, upstream, request.bodyLength - body.size());
            answerOnce(upstream, guard, request.headOnly);
        });
        const QHostAddress address = addresses.takeFirst();
        connect(upstream, &QTcpSocket::errorOccurred, client,
                [this, guard, upstream, request, rest, addresses, opened](QAbstractSocket::SocketError) {
                    // Refused or unreachable: nothing went through yet.
                    if (!guard || *opened)
                        return;
                    upstream->deleteLater();
                    if (addresses.isEmpty())
                        answerAndClose(guard, "HTTP/1.1 502 Bad Gateway");
                    else
                        connectUpstream(guard, request, rest, addresses);
                });
        upstream->connectToHost(address, request.port);
    }

    std::array<QByteArray, 3> m_tokens;
    Clock* m_clock;
    QTcpServer* m_server = nullptr;
    std::list<Waiting> m_waiting;  // oldest first
    QHash<QTcpSocket*, std::list<Waiting>::iterator> m_waitingBySocket;
    QPointer<ClockTimer> m_headLimit;
    int m_carried = 0;  // requests with credentials
};

CheckingProxy::CheckingProxy(Clock* clock, QObject* parent)
    : QObject(parent)
{
    for (QByteArray& token : m_tokens) {
        const quint64 a = QRandomGenerator::system()->generate64();
        const quint64 b = QRandomGenerator::system()->generate64();
        token = QByteArray::number(a, 16) + QByteArray::number(b, 16);
    }
    m_worker = new Worker(m_tokens, clock ? clock : Clock::system());
    m_worker->onRefused = [this](const QString& target) {
        {
            QMutexLocker lock(&m_refusedMutex);
            if (m_refused.size() < 32)
                m_refused.append(target);
        }
        QMetaObject::invokeMethod(
            this, [this, target] { emit refused(target); }, Qt::QueuedConnection);
    };
    m_worker->onChecked = [this](bool tunnel) {
        QMetaObject::invokeMethod(
            this, [this, tunnel] { emit requestChecked(tunnel); }, Qt::QueuedConnection);
    };
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("Pelimora proxy"));
    m_thread.start();
    QMetaObject::invokeMethod(
        m_worker, [this] { m_port = m_worker->listen(); }, Qt::BlockingQueuedConnection);
}

CheckingProxy::~CheckingProxy()
{
    m_thread.quit();
    m_thread.wait();
}

QString CheckingProxy::proxyUrl(AddressScope::Scope reach) const
{
    if (m_port == 0)
        return {};
    return QStringLiteral("http://%1:%2@127.0.0.1:%3")
        .arg(QString::fromLatin1(reachName(reach)), QString::fromLatin1(m_tokens[size_t(reach)]))
        .arg(m_port);
}

void CheckingProxy::setResolver(AddressScope::Resolver resolver)
{
    QMetaObject::invokeMethod(
        m_worker, [this, resolver] { m_worker->resolver = resolver; }, Qt::BlockingQueuedConnection);
}

void CheckingProxy::setClassifier(Classifier classifier)
{
    QMetaObject::invokeMethod(
        m_worker, [this, classifier] { m_worker->classifier = classifier; }, Qt::BlockingQueuedConnection);
}

QStringList CheckingProxy::takeRefused()
{
    QMutexLocker lock(&m_refusedMutex);
    return std::exchange(m_refused, {});
}

QByteArray CheckingProxy::reachName(AddressScope::Scope reach)
{
    switch (reach) {
    case Scope::publicNetwork:
        return "public";
    case Scope::privateNetwork:
        return "private";
    case Scope::localMachine:
        return "local";
    }
    return "public";
}
