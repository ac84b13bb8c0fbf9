#include "Core/Networking/CheckingProxy.h"

#include "Core/Utilities/AddressScope.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace {

constexpr qsizetype kMaxHead = 64 * 1024;
// How far one side may run ahead of the other before reading pauses.
constexpr qint64 kWindow = 1024 * 1024;

using AddressScope::Scope;

std::optional<Scope> reachFromName(const QByteArray& name)
{
    for (Scope scope : {Scope::publicNetwork, Scope::privateNetwork, Scope::localMachine})
        if (name == CheckingProxy::reachName(scope))
            return scope;
    return std::nullopt;
}

void answerAndClose(QTcpSocket* client, const char* statusLine)
{
    client->write(QByteArray(statusLine) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    client->disconnectFromHost();
}

// Moves bytes from one socket to the other, reading no further ahead than
// the window, and passes the end on once everything has gone through.
void pipe(QTcpSocket* from, QTcpSocket* to)
{
    from->setReadBufferSize(kWindow);
    auto pump = [from = QPointer<QTcpSocket>(from), to = QPointer<QTcpSocket>(to)] {
        if (!from || !to)
            return;
        while (from->bytesAvailable() > 0 && to->bytesToWrite() < kWindow)
            to->write(from->read(qMin<qint64>(from->bytesAvailable(), 64 * 1024)));
        if (from->state() == QAbstractSocket::UnconnectedState && from->bytesAvailable() == 0
            && to->state() == QAbstractSocket::ConnectedState)
            to->disconnectFromHost();
    };
    QObject::connect(from, &QTcpSocket::readyRead, to, pump);
    QObject::connect(from, &QTcpSocket::disconnected, to, pump);
    QObject::connect(to, &QTcpSocket::bytesWritten, from, pump);
    pump();
}

}  // namespace

class CheckingProxy::Worker final : public QObject {
public:
    Worker(QByteArray token)
        : m_token(std::move(token))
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

private:
    struct Request {
        QByteArray head;  // as it goes upstream; empty for a tunnel
        QString host;
        quint16 port = 0;
        Scope reach = Scope::publicNetwork;
        bool tunnel = false;
        bool authorized = false;  // sent with this proxy's credentials
    };

    void accept(QTcpSocket* client)
    {
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(client, &QTcpSocket::readyRead, this, [this, client, buffer] {
            buffer->append(client->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) {
                if (buffer->size() > kMaxHead)
                    answerAndClose(client, "HTTP/1.1 431 Request Header Fields Too Large");
                return;
            }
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
            check(client, *request, rest);
        });
    }

    // The request head, read as a proxy reads it.
    std::optional<Request> parse(const QByteArray& head) const
    {
        QList<QByteArray> lines = head.split('\n');
        for (QByteArray& line : lines)
            if (line.endsWith('\r'))
                line.chop(1);
        const QList<QByteArray> requestLine = lines.value(0).split(' ');
        if (requestLine.size() != 3)
            return std::nullopt;
        const QByteArray& method = requestLine[0];
        const QByteArray& target = requestLine[1];

        std::optional<Scope> reach;
        QByteArray upstreamHead;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            if (name == "proxy-authorization") {
                if (value.startsWith("Basic ")) {
                    const QByteArray pair = QByteArray::fromBase64(value.mid(6));
                    const qsizetype sep = pair.indexOf(':');
                    if (sep > 0 && pair.mid(sep + 1) == m_token)
                        reach = reachFromName(pair.left(sep));
                }
                continue;
            }
            if (name == "proxy-connection")
                continue;
            upstreamHead += lines[i] + "\r\n";
        }

        Request request;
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
            const qsizetype pathStart = target.indexOf('/', 7);
            const QByteArray origin = pathStart < 0 ? QByteArray("/") : target.mid(pathStart);
            upstreamHead = method + ' ' + origin + ' ' + requestLine[2] + "\r\n" + upstreamHead + "\r\n";
        }
        request.host = url.host(QUrl::FullyDecoded);
        request.port = quint16(url.port(80));
        if (request.host.isEmpty())
            return std::nullopt;
        request.authorized = reach.has_value();
        request.reach = reach.value_or(Scope::publicNetwork);
        if (!request.tunnel)
            request.head = upstreamHead;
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
            if (request.tunnel)
                guard->write("HTTP/1.1 200 Connection established\r\n\r\n");
            else
                upstream->write(request.head);
            upstream->write(rest);
            pipe(guard, upstream);
            pipe(upstream, guard);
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

    QByteArray m_token;
    QTcpServer* m_server = nullptr;
};

CheckingProxy::CheckingProxy(QObject* parent)
    : QObject(parent)
{
    const quint64 a = QRandomGenerator::system()->generate64();
    const quint64 b = QRandomGenerator::system()->generate64();
    m_token = (QByteArray::number(a, 16) + QByteArray::number(b, 16));
    m_worker = new Worker(m_token);
    m_worker->onRefused = [this](const QString& target) {
        QMetaObject::invokeMethod(
            this, [this, target] { emit refused(target); }, Qt::QueuedConnection);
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
        .arg(QString::fromLatin1(reachName(reach)), QString::fromLatin1(m_token))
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
