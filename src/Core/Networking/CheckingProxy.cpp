#include "Core/Networking/CheckingProxy.h"

#include "Core/Utilities/AddressScope.h"
#include "Core/Utilities/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <utility>

namespace {

constexpr qsizetype kMaxHead = 64 * 1024;
// How far one side may run ahead of the other before reading pauses.
constexpr qint64 kWindow = 1024 * 1024;

using AddressScope::Scope;
constexpr Scope kReaches[] = {Scope::publicNetwork, Scope::privateNetwork, Scope::localMachine};

void answerAndClose(QTcpSocket* client, const char* statusLine)
{
    client->write(QByteArray(statusLine) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    client->disconnectFromHost();
}

QList<QByteArray> headLines(const QByteArray& head)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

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
            to->disconnectFromHost();
    };
    QObject::connect(from, &QTcpSocket::readyRead, to, pump);
    QObject::connect(from, &QTcpSocket::disconnected, to, pump);
    QObject::connect(to, &QTcpSocket::bytesWritten, from, pump);
    pump();
}

// Passes the server's answer on to the client, its head saying that the
// connection closes after it (the proxy reads no further request on it),
// then the rest as it comes.
void answerOnce(QTcpSocket* upstream, QTcpSocket* client)
{
    upstream->setReadBufferSize(kWindow);
    auto buffer = std::make_shared<QByteArray>();
    auto reading = std::make_shared<QMetaObject::Connection>();
    auto closing = std::make_shared<QMetaObject::Connection>();
    auto read = [upstream, client = QPointer<QTcpSocket>(client), buffer, reading, closing] {
        if (!client)
            return;
        buffer->append(upstream->readAll());
        for (;;) {
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) {
                if (buffer->size() > kMaxHead) {
                    QObject::disconnect(*reading);
                    QObject::disconnect(*closing);
                    upstream->abort();
                    answerAndClose(client, "HTTP/1.1 502 Bad Gateway");
                }
                return;
            }
            const QList<QByteArray> lines = headLines(buffer->left(end));
            const int status = lines.value(0).split(' ').value(1).toInt();
            // 100 Continue and the like come before the answer itself.
            const bool interim = status >= 100 && status < 200 && status != 101;
            QByteArray head = lines.value(0) + "\r\n";
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray name = lines[i].left(lines[i].indexOf(':')).trimmed().toLower();
                if (!interim && (name == "connection" || name == "keep-alive" || name == "proxy-connection"))
                    continue;
                head += lines[i] + "\r\n";
            }
            if (!interim)
                head += "Connection: close\r\n";
            client->write(head + "\r\n");
            buffer->remove(0, end + 4);
            if (!interim)
                break;
        }
        QObject::disconnect(*reading);
        QObject::disconnect(*closing);
        client->write(*buffer);
        buffer->clear();
        pipe(upstream, client);
    };
    *reading = QObject::connect(upstream, &QTcpSocket::readyRead, client, read);
    // Closed before its head was whole: what came goes on, then the end.
    *closing = QObject::connect(upstream, &QTcpSocket::disconnected, client,
                                [client = QPointer<QTcpSocket>(client), buffer] {
                                    if (!client)
                                        return;
                                    client->write(*buffer);
                                    client->disconnectFromHost();
                                });
}

}  // namespace

class CheckingProxy::Worker final : public QObject {
public:
    Worker(std::array<QByteArray, 3> tokens, Clock* clock)
        : m_tokens(std::move(tokens))
        , m_clock(clock)
    { }

    quint16 listen()
    {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_server->nextPendingConnection())
                accept(client);
        });
        return m_server->listen(QHostAddress::LocalHost, 0) ? m_server->serverPort() : 0;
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
        qint64 bodyLength = 0;
    };

    void accept(QTcpSocket* client)
    {
        // Each connection holds a socket and its buffers until it ends.
        if (m_open >= kMaxConnections) {
            client->abort();
            client->deleteLater();
            return;
        }
        ++m_open;
        connect(client, &QObject::destroyed, this, [this] { --m_open; });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);

        auto buffer = std::make_shared<QByteArray>();
        QPointer<ClockTimer> limit = m_clock->startTimer(kHeadTimeLimit, client);
        const auto refuse = [this, client](const char* statusLine) {
            disconnect(client, &QTcpSocket::readyRead, this, nullptr);
            answerAndClose(client, statusLine);
        };
        connect(limit, &ClockTimer::fired, client, [refuse] { refuse("HTTP/1.1 408 Request Timeout"); });
        connect(client, &QTcpSocket::readyRead, this, [this, client, buffer, limit, refuse] {
            buffer->append(client->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) {
                if (buffer->size() > kMaxHead)
                    refuse("HTTP/1.1 431 Request Header Fields Too Large");
                return;
            }
            delete limit.data();
            disconnect(client, &QTcpSocket::readyRead, this, nullptr);
            const QByteArray rest = buffer->mid(end + 4);
            const std::optional<Request> request = parse(buffer->left(end));
            buffer->clear();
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
            check(client, *request, rest);
        });
    }

    // The request head, read as a proxy reads it.
    std::optional<Request> parse(const QByteArray& head) const
    {
        const QList<QByteArray> lines = headLines(head);
        const QList<QByteArray> requestLine = lines.value(0).split(' ');
        if (requestLine.size() != 3)
            return std::nullopt;
        const QByteArray& method = requestLine[0];
        const QByteArray& target = requestLine[1];

        Request request;
        std::optional<Scope> reach;
        std::optional<qint64> bodyLength;
        QByteArray fields;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // A folded line or one without a name could hide a field.
            if (colon <= 0 || lines[i].front() == ' ' || lines[i].front() == '\t')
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
                return answerAndClose(guard,
                                      addresses.isEmpty() ? "HTTP/1.1 502 Bad Gateway" : "HTTP/1.1 403 Forbidden");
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
            answerOnce(upstream, guard);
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
    int m_open = 0;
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
