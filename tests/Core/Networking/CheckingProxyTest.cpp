#include "Core/Networking/CheckingProxy.h"

#include "ContentService/LocalContentService.h"
#include "support/CoroutineRunner.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QUrl>
#include <gtest/gtest.h>

#include <optional>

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
    // `reach` (none: no credentials; `token` replaces the proxy's own).
    QByteArray head(const QByteArray& requestLine, std::optional<Scope> reach,
                    std::optional<QByteArray> token = std::nullopt) const
    {
        QByteArray out = requestLine + "\r\nHost: x\r\n";
        if (reach) {
            const QUrl url(proxy.proxyUrl(*reach));
            const QByteArray user = url.userName().toLatin1();
            const QByteArray password = token.value_or(url.password().toLatin1());
            out += "Proxy-Authorization: Basic " + (user + ':' + password).toBase64() + "\r\n";
        }
        return out + "Connection: close\r\n\r\n";
    }

    // Sends `bytes` to the proxy and gives everything it answers until it
    // closes the connection.
    QByteArray exchange(const QByteArray& bytes, const QByteArray& thenThrough = {})
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, QUrl(proxy.proxyUrl(Scope::publicNetwork)).port());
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

}  // namespace
