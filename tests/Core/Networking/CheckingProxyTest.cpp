#include "Core/Networking/CheckingProxy.h"

#include "ContentService/LocalContentService.h"
#include "support/CoroutineRunner.h"
#include "support/ManualClock.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using AddressScope::Scope;

QCoro::Task<QList<QHostAddress>> answerWith(QList<QHostAddress> addresses)
{
    co_return addresses;
}

// Names a test may use, and where they lead. Loopback counts as public here
// (see classifier below), so a "public" hop can be served on this machine.
QCoro::Task<QList<QHostAddress>> testNames(QString host)
{
    if (host == QLatin1String("pub.test"))
        return answerWith({QHostAddress(QStringLiteral("127.0.0.1"))});
    if (host == QLatin1String("mixed.test"))
        return answerWith({QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress(QStringLiteral("10.0.0.1"))});
    if (host == QLatin1String("nat64.test"))
        return answerWith({QHostAddress(QStringLiteral("64:ff9b::a00:1"))});
    if (host == QLatin1String("cgnat.test"))
        return answerWith({QHostAddress(QStringLiteral("100.64.3.3"))});
    return answerWith({});
}

Scope loopbackIsPublic(const QHostAddress& address)
{
    return address.isLoopback() ? Scope::publicNetwork : AddressScope::ofHostAddress(address);
}

// The proxy starts its timers on a thread of its own: this clock takes them
// under a lock and fires them, queued to that thread, as the test advances.
class ThreadedManualClock final : public Clock {
public:
    qint64 nowMs() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_clock.nowMs();
    }

    ClockTimer* startTimer(std::chrono::milliseconds delay, QObject* parent) override
    {
        auto* timer = new ClockTimer(parent);
        QMutexLocker lock(&m_mutex);
        m_sources.emplace_back(m_clock.startTimer(delay, nullptr));
        QObject::connect(m_sources.back().get(), &ClockTimer::fired, timer, &ClockTimer::fired);
        return timer;
    }

    void advance(std::chrono::milliseconds by)
    {
        QMutexLocker lock(&m_mutex);
        m_clock.advance(by);
    }

    int started() const
    {
        QMutexLocker lock(&m_mutex);
        return int(m_sources.size());
    }

private:
    mutable QMutex m_mutex;
    ManualClock m_clock;
    std::vector<std::unique_ptr<ClockTimer>> m_sources;
};

class CheckingProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.start(0));
        LocalContentService::Route sub;
        sub.path = QStringLiteral("/sub.srt");
        sub.body = "1\n00:00:01,000 --> 00:00:02,000\nOne\n";
        service.addRoute(sub);
        ASSERT_FALSE(proxy.proxyUrl(Scope::publicNetwork).isEmpty());
    }

    // What a proxy client sends: the request head with the credentials of
    // `reach` (none: no credentials; `token` replaces the proxy's own, `user`
    // the reach's name), then `fields`.
    QByteArray head(const QByteArray& requestLine, std::optional<Scope> reach,
                    std::optional<QByteArray> token = std::nullopt, std::optional<QByteArray> user = std::nullopt,
                    const QByteArray& fields = "Connection: close\r\n", const CheckingProxy* via = nullptr) const
    {
        QByteArray out = requestLine + "\r\nHost: x\r\n";
        if (reach) {
            const QUrl url((via ? via : &proxy)->proxyUrl(*reach));
            const QByteArray name = user.value_or(url.userName().toLatin1());
            const QByteArray password = token.value_or(url.password().toLatin1());
            out += "Proxy-Authorization: Basic " + (name + ':' + password).toBase64() + "\r\n";
        }
        return out + fields + "\r\n";
    }

    static quint16 portOf(const CheckingProxy& via) { return QUrl(via.proxyUrl(Scope::publicNetwork)).port(); }

    // Sends `bytes` to the proxy and gives everything it answers until it
    // closes the connection.
    QByteArray exchange(const QByteArray& bytes, const QByteArray& thenThrough = {}, const CheckingProxy* via = nullptr)
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, portOf(via ? *via : proxy));
        if (!client.waitForConnected(5000))
            return "not connected";
        client.write(bytes);
        QByteArray answer;
        bool sentThrough = thenThrough.isEmpty();
        testsupport::waitUntil([&] {
            answer += client.readAll();
            if (!sentThrough && answer.contains("\r\n\r\n")) {
                client.write(thenThrough);
                sentThrough = true;
            }
            return client.state() == QAbstractSocket::UnconnectedState;
        });
        return answer + client.readAll();
    }

    QByteArray target(const QString& host, const QString& path = QStringLiteral("/sub.srt")) const
    {
        return QStringLiteral("http://%1:%2%3").arg(host).arg(service.baseUrl().port()).arg(path).toLatin1();
    }

    LocalContentService service;
    CheckingProxy proxy;
};

TEST_F(CheckingProxyTest, OnlyRequestsWithinTheirReachGoThrough)
{
    proxy.setResolver(&testNames);
    proxy.setClassifier(&loopbackIsPublic);
    const QByteArray port = QByteArray::number(service.baseUrl().port());
    const struct {
        const char* name;
        QByteArray request;
        const char* status;  // the answer's status line starts with this
        bool reachesService;
    } cases[] = {
        {"a public name", head("GET " + target("pub.test") + " HTTP/1.1", Scope::publicNetwork), "HTTP/1.1 200", true},
        {"a public address as written", head("GET " + target("127.0.0.1") + " HTTP/1.1", Scope::publicNetwork),
         "HTTP/1.1 200", true},
        {"a name with one private address among its addresses",
         head("GET " + target("mixed.test") + " HTTP/1.1", Scope::publicNetwork), "HTTP/1.1 403", false},
        {"the same where the private network may be reached",
         head("GET " + target("mixed.test") + " HTTP/1.1", Scope::privateNetwork), "HTTP/1.1 200", true},
        {"a name through NAT64 to the private network",
         head("GET " + target("nat64.test") + " HTTP/1.1", Scope::publicNetwork), "HTTP/1.1 403", false},
        {"a name in the shared address space", head("GET " + target("cgnat.test") + " HTTP/1.1", Scope::publicNetwork),
         "HTTP/1.1 403", false},
        {"a private address as written",
         head("GET http://10.0.0.1:" + port + "/sub.srt HTTP/1.1", Scope::publicNetwork), "HTTP/1.1 403", false},
        {"a loose private address", head("GET http://0xa.1:" + port + "/sub.srt HTTP/1.1", Scope::publicNetwork),
         "HTTP/1.1 403", false},
        {"a name that resolves to nothing", head("GET " + target("none.test") + " HTTP/1.1", Scope::localMachine),
         "HTTP/1.1 502", false},
        {"a tunnel to a private address", head("CONNECT 10.0.0.1:443 HTTP/1.1", Scope::publicNetwork), "HTTP/1.1 403",
         false},
        {"no credentials", head("GET " + target("pub.test") + " HTTP/1.1", std::nullopt), "HTTP/1.1 407", false},
        {"another token", head("GET " + target("pub.test") + " HTTP/1.1", Scope::localMachine, "guess"), "HTTP/1.1 407",
         false},
        {"the public token naming a further reach",
         head("GET " + target("mixed.test") + " HTTP/1.1", Scope::publicNetwork, std::nullopt, "private"),
         "HTTP/1.1 407", false},
        {"a body of a told length",
         head("POST " + target("pub.test") + " HTTP/1.1", Scope::publicNetwork, std::nullopt, std::nullopt,
              "Content-Length: 5\r\nConnection: close\r\n")
             + "hello",
         "HTTP/1.1 200", true},
        {"a body of an untold length",
         head("POST " + target("pub.test") + " HTTP/1.1", Scope::publicNetwork, std::nullopt, std::nullopt,
              "Transfer-Encoding: chunked\r\nConnection: close\r\n")
             + "5\r\nhello\r\n0\r\n\r\n",
         "HTTP/1.1 411", false},
        {"not a proxy request", head("GET /sub.srt HTTP/1.1", Scope::localMachine), "HTTP/1.1 400", false},
        {"another scheme", head("GET ftp://127.0.0.1/sub.srt HTTP/1.1", Scope::localMachine), "HTTP/1.1 400", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRequests();
        const QByteArray answer = exchange(c.request);
        EXPECT_TRUE(answer.startsWith(c.status)) << answer.left(200).toStdString();
        EXPECT_EQ(!service.requestsTo(QStringLiteral("/sub.srt")).isEmpty(), c.reachesService);
        if (c.reachesService) {
            EXPECT_TRUE(answer.endsWith("One\n")) << answer.toStdString();
        }
    }
}

TEST_F(CheckingProxyTest, TheSystemResolverDecidesWhereANameLeads)
{
    QSignalSpy refused(&proxy, &CheckingProxy::refused);
    const QByteArray request = head("GET " + target("localhost") + " HTTP/1.1", Scope::publicNetwork);
    EXPECT_TRUE(exchange(request).startsWith("HTTP/1.1 403"));
    EXPECT_TRUE(service.requestsTo(QStringLiteral("/sub.srt")).isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return refused.size() == 1; }));
    EXPECT_EQ(refused.first().first().toString(), QStringLiteral("localhost:%1").arg(service.baseUrl().port()));

    EXPECT_TRUE(
        exchange(head("GET " + target("localhost") + " HTTP/1.1", Scope::localMachine)).startsWith("HTTP/1.1 200"));
}

// A tunnel carries the bytes both ways once its target is allowed; the
// request line is passed on in the form a server expects, the proxy's own
// header fields are not.
TEST_F(CheckingProxyTest, TunnelsAndForwardedRequestsReachTheService)
{
    const QByteArray port = QByteArray::number(service.baseUrl().port());
    const QByteArray through = "GET /sub.srt?sig=a%2Fb HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    const QByteArray answer = exchange(head("CONNECT 127.0.0.1:" + port + " HTTP/1.1", Scope::localMachine), through);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 Connection established\r\n\r\nHTTP/1.1 200")) << answer.toStdString();
    EXPECT_TRUE(answer.endsWith("One\n"));

    service.clearRequests();
    exchange(
        head("GET " + target("127.0.0.1", QStringLiteral("/sub.srt?sig=a%2Fb")) + " HTTP/1.1", Scope::localMachine));
    const auto sent = service.requestsTo(QStringLiteral("/sub.srt"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().target, QByteArray("/sub.srt?sig=a%2Fb"));
    for (const auto& [name, value] : sent.first().headers)
        EXPECT_FALSE(name.toLower().startsWith("proxy-")) << name.toStdString();
}

// A client that keeps its connection and sends more on it: the first
// request goes on alone, checked, to the host it names and without the
// proxy's fields; nothing after it on the connection goes anywhere, and the
// answer tells the client that the connection closes.
TEST_F(CheckingProxyTest, AConnectionCarriesOneCheckedRequest)
{
    proxy.setResolver(&testNames);
    proxy.setClassifier(&loopbackIsPublic);
    LocalContentService::Route second;
    second.path = QStringLiteral("/second");
    second.body = "second";
    ASSERT_TRUE(service.addRoute(second));
    const QByteArray keepAlive = "Connection: keep-alive\r\n";
    const auto request
        = [&](const QByteArray& method, const QString& host, const QString& path, const QByteArray& fields) {
              return head(method + ' ' + target(host, path) + " HTTP/1.1", Scope::publicNetwork, std::nullopt,
                          std::nullopt, fields);
          };
    const QByteArray first = request("GET", "pub.test", "/sub.srt", keepAlive);
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray body;  // of the request that goes on
    } cases[] = {
        {"then a request for a host beyond the reach", first + request("GET", "mixed.test", "/second", keepAlive), ""},
        {"then a request for the same host", first + request("GET", "pub.test", "/second", keepAlive), ""},
        {"then one without credentials",
         first + "GET " + target("pub.test", "/second") + " HTTP/1.1\r\nHost: x\r\n\r\n", ""},
        {"a body, then a request",
         request("POST", "pub.test", "/sub.srt", "Content-Length: 5\r\n" + keepAlive) + "hello"
             + request("GET", "pub.test", "/second", keepAlive),
         "hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRequests();
        const QByteArray answer = exchange(c.bytes);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();
        EXPECT_TRUE(answer.contains("\r\nConnection: close\r\n")) << answer.toStdString();
        EXPECT_TRUE(answer.endsWith("One\n")) << answer.toStdString();
        const auto sent = service.requests();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().path, QStringLiteral("/sub.srt"));
        EXPECT_EQ(sent.first().body, c.body);
        EXPECT_EQ(sent.first().header("Host"), "pub.test:" + QByteArray::number(service.baseUrl().port()));
        for (const auto& [name, value] : sent.first().headers)
            EXPECT_FALSE(name.toLower().startsWith("proxy-")) << name.toStdString();
    }
}

// Connections that never finish their request head end at the time limit,
// and no more than the cap are held at once; a head finished in time, and a
// tunnel that waits long after its head, still go through.
TEST_F(CheckingProxyTest, UnfinishedRequestsAreCappedAndTimedOut)
{
    ThreadedManualClock clock;
    CheckingProxy timed(&clock);
    const quint16 port = portOf(timed);
    const QByteArray request = head("GET " + target("127.0.0.1") + " HTTP/1.1", Scope::localMachine, std::nullopt,
                                    std::nullopt, "Connection: close\r\n", &timed);
    const QByteArray firstLine = request.left(request.indexOf("\r\n") + 2);

    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < CheckingProxy::kMaxConnections; ++i) {
        held.push_back(std::make_unique<QTcpSocket>());
        held.back()->connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(held.back()->waitForConnected(5000));
        held.back()->write(firstLine);
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return clock.started() == CheckingProxy::kMaxConnections; }));

    // One more is closed at once; those held stay.
    QTcpSocket extra;
    extra.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(testsupport::waitUntil([&] { return extra.state() == QAbstractSocket::UnconnectedState; }));
    for (const auto& socket : held)
        EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);

    clock.advance(CheckingProxy::kHeadTimeLimit - std::chrono::seconds(1));
    held.front()->write(request.mid(firstLine.size()));
    ASSERT_TRUE(testsupport::waitUntil([&] { return held.front()->state() == QAbstractSocket::UnconnectedState; }));
    const QByteArray inTime = held.front()->readAll();
    EXPECT_TRUE(inTime.startsWith("HTTP/1.1 200")) << inTime.toStdString();
    EXPECT_TRUE(inTime.endsWith("One\n"));

    clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return std::all_of(held.begin(), held.end(),
                           [](const auto& s) { return s->state() == QAbstractSocket::UnconnectedState; });
    }));
    for (size_t i = 1; i < held.size(); ++i)
        EXPECT_TRUE(held[i]->readAll().startsWith("HTTP/1.1 408")) << i;
    EXPECT_EQ(service.requestsTo(QStringLiteral("/sub.srt")).size(), 1);

    // Once they have gone, connections are taken again.
    ASSERT_TRUE(testsupport::waitUntil([&] { return exchange(request, {}, &timed).startsWith("HTTP/1.1 200"); }));

    QTcpSocket tunnel;
    tunnel.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(tunnel.waitForConnected(5000));
    tunnel.write(head("CONNECT 127.0.0.1:" + QByteArray::number(service.baseUrl().port()) + " HTTP/1.1",
                      Scope::localMachine, std::nullopt, std::nullopt, {}, &timed));
    QByteArray answer;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        answer += tunnel.readAll();
        return answer.contains("\r\n\r\n");
    }));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 Connection established"));
    clock.advance(CheckingProxy::kHeadTimeLimit * 6);
    tunnel.write("GET /sub.srt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(testsupport::waitUntil([&] {
        answer += tunnel.readAll();
        return answer.endsWith("One\n");
    })) << answer.toStdString();
}

}  // namespace
