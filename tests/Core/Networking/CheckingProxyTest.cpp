/*
 * Tests CheckingProxy, a local HTTP proxy that forwards a request only when its Basic proxy
 * credentials are valid and every address its target resolves to lies within the reach those
 * credentials grant. The fixture starts a LocalContentService with one subtitle route and builds
 * request heads whose credentials come from the proxy's own proxyUrl for a given scope. exchange()
 * then talks to the proxy over a real loopback socket until the proxy closes the connection.
 * Several tests swap in a fixed name table and a classifier that treats loopback as public, so
 * public-reach paths can be served on this machine. The timing test drives the proxy's timers
 * through ThreadedManualClock so time passes only when the test advances it.
 */
#include "Core/Networking/CheckingProxy.h"

#include "ContentService/LocalContentService.h"
#include "support/CoroutineRunner.h"
#include "support/ManualClock.h"
#include "support/RawAnswerServer.h"

#include <QElapsedTimer>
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

// Wraps a fixed address list in a task that completes at once, giving testNames the task type its
// resolver role needs.
QCoro::Task<QList<QHostAddress>> answerWith(QList<QHostAddress> addresses)
{
    co_return addresses;
}

// Names a test may use, and where they lead. Loopback counts as public here
// (see classifier below), so a "public" hop can be served on this machine.
QCoro::Task<QList<QHostAddress>> testNames(QString host)
{
    // Any name not listed here resolves to an empty list; the "none.test" case relies on that to
    // get a 502.
    if (host == QLatin1String("pub.test"))
        return answerWith({QHostAddress(QStringLiteral("127.0.0.1"))});
    // One loopback address and one private address, so a public reach must refuse the name while a
    // private reach lets it through.
    if (host == QLatin1String("mixed.test"))
        return answerWith({QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress(QStringLiteral("10.0.0.1"))});
    if (host == QLatin1String("nat64.test"))
        return answerWith({QHostAddress(QStringLiteral("64:ff9b::a00:1"))});
    if (host == QLatin1String("cgnat.test"))
        return answerWith({QHostAddress(QStringLiteral("100.64.3.3"))});
    // No addresses at all, rather than a failure, for every unknown name.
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
    // Locked because the proxy's thread reads the time while the test thread advances it.
    qint64 nowMs() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_clock.nowMs();
    }

    // The returned timer belongs to the caller's parent, while the source timer from ManualClock
    // has no parent and is kept in m_sources. The source's fired signal is forwarded into the
    // returned timer. The returned timer is created before the lock is taken, so only the
    // bookkeeping is under the lock.
    ClockTimer* startTimer(std::chrono::milliseconds delay, QObject* parent) override
    {
        auto* timer = new ClockTimer(parent);
        QMutexLocker lock(&m_mutex);
        m_sources.emplace_back(m_clock.startTimer(delay, nullptr));
        QObject::connect(m_sources.back().get(), &ClockTimer::fired, timer, &ClockTimer::fired);
        return timer;
    }

    // Moves the underlying manual clock under the same lock that guards nowMs and startTimer, so
    // the proxy's thread never sees it mid-change.
    void advance(std::chrono::milliseconds by)
    {
        QMutexLocker lock(&m_mutex);
        m_clock.advance(by);
    }

    // Sources are never removed, so this counts every timer ever started on this clock, not only
    // those still pending.
    int started() const
    {
        QMutexLocker lock(&m_mutex);
        return int(m_sources.size());
    }

private:
    // Guards both m_clock and m_sources; mutable so the const nowMs and started can lock it.
    mutable QMutex m_mutex;
    ManualClock m_clock;
    // Keeps each source timer, and with it the forwarding connection, alive for the clock's
    // lifetime.
    std::vector<std::unique_ptr<ClockTimer>> m_sources;
};

// The fixture's proxy uses its default clock and its default resolver and classifier unless a test
// replaces them.
class CheckingProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed start ends the test here, before any request could go to a service that is not
        // listening.
        ASSERT_TRUE(service.start(0));
        LocalContentService::Route sub;
        sub.path = QStringLiteral("/sub.srt");
        // The body ends in "One\n", which the tests use to tell that a whole answer from this
        // route came back.
        sub.body = "1\n00:00:01,000 --> 00:00:02,000\nOne\n";
        service.addRoute(sub);
        // An empty proxy URL would leave the tests with no port or credentials to use, so setup
        // stops there.
        ASSERT_FALSE(proxy.proxyUrl(Scope::publicNetwork).isEmpty());
    }

    // What a proxy client sends: the request head with the credentials of
    // `reach` (none: no credentials; `token` replaces the proxy's own, `user`
    // the reach's name), then `fields`.
    QByteArray head(const QByteArray& requestLine, std::optional<Scope> reach,
                    std::optional<QByteArray> token = std::nullopt, std::optional<QByteArray> user = std::nullopt,
                    const QByteArray& fields = "Connection: close\r\n", const CheckingProxy* via = nullptr) const
    {
        // "Host: x" is a dummy value; the forwarded Host is rebuilt from the target URL, as the
        // keep-alive test checks with "pub.test:<port>".
        QByteArray out = requestLine + "\r\nHost: x\r\n";
        if (reach) {
            // Credentials are taken from `via` when given, so requests to a second proxy carry
            // that proxy's own name and password.
            const QUrl url((via ? via : &proxy)->proxyUrl(*reach));
            // Overriding only the name keeps the reach's real password; for example, user
            // "private" with the public token must be answered 407.
            const QByteArray name = user.value_or(url.userName().toLatin1());
            const QByteArray password = token.value_or(url.password().toLatin1());
            // Basic credentials are the Base64 of "name:password".
            out += "Proxy-Authorization: Basic " + (name + ':' + password).toBase64() + "\r\n";
        }
        // The final CRLF closes the head; any body is appended by the caller after it.
        return out + fields + "\r\n";
    }

    // What a socket the proxy may have closed received (a socket closed
    // with nothing to read is no longer open).
    static QByteArray received(QTcpSocket& socket) { return socket.isOpen() ? socket.readAll() : QByteArray(); }

    // The port is read from the public-reach URL and used for requests of every reach, so the
    // tests assume all reach URLs share one listening port.
    static quint16 portOf(const CheckingProxy& via) { return QUrl(via.proxyUrl(Scope::publicNetwork)).port(); }

    // Sends `bytes` to the proxy and gives everything it answers until it
    // closes the connection.
    QByteArray exchange(const QByteArray& bytes, const QByteArray& thenThrough = {}, const CheckingProxy* via = nullptr)
    {
        // A fresh socket per call, so each exchange is its own connection to the proxy.
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, portOf(via ? *via : proxy));
        // A failed connect returns a text that no expected status line starts with, so the
        // caller's check fails and prints it.
        if (!client.waitForConnected(5000))
            return "not connected";
        client.write(bytes);
        QByteArray answer;
        // With nothing to tunnel, there is nothing to wait for before sending.
        bool sentThrough = thenThrough.isEmpty();
        testsupport::waitUntil([&] {
            answer += client.readAll();
            // Tunnel bytes are sent only after the proxy's answer head has ended, so they are not
            // read as part of the CONNECT request head.
            if (!sentThrough && answer.contains("\r\n\r\n")) {
                client.write(thenThrough);
                sentThrough = true;
            }
            // Polls until the proxy closes the connection; the result of waitUntil is not checked,
            // so on a timeout the caller gets whatever was gathered.
            return client.state() == QAbstractSocket::UnconnectedState;
        });
        // Reads once more to take bytes that arrived together with the close.
        return answer + client.readAll();
    }

    QByteArray target(const QString& host, const QString& path = QStringLiteral("/sub.srt")) const
    {
        return QStringLiteral("http://%1:%2%3").arg(host).arg(service.baseUrl().port()).arg(path).toLatin1();
    }

    // Declared before the proxy, so the service is constructed first and destroyed last.
    LocalContentService service;
    CheckingProxy proxy;
};

TEST_F(CheckingProxyTest, OnlyRequestsWithinTheirReachGoThrough)
{
    proxy.setResolver(&testNames);
    proxy.setClassifier(&loopbackIsPublic);
    const QByteArray port = QByteArray::number(service.baseUrl().port());
    // A refusal names itself in its status line, unlike a server's 403.
    const struct {
        const char* name;
        QByteArray request;
        const char* status;  // the answer's status line starts with this
        // True when the service's /sub.srt route must receive the request.
        bool reachesService;
    } cases[] = {
        {"a public name", head("GET " + target("pub.test") + " HTTP/1.1", Scope::publicNetwork), "HTTP/1.1 200", true},
        {"a public address as written", head("GET " + target("127.0.0.1") + " HTTP/1.1", Scope::publicNetwork),
         "HTTP/1.1 200", true},
        {"a name with one private address among its addresses",
         head("GET " + target("mixed.test") + " HTTP/1.1", Scope::publicNetwork), "HTTP/1.1 403 Blocked By Player\r\n",
         false},
        {"the same where the private network may be reached",
         head("GET " + target("mixed.test") + " HTTP/1.1", Scope::privateNetwork), "HTTP/1.1 200", true},
        {"a name through NAT64 to the private network",
         head("GET " + target("nat64.test") + " HTTP/1.1", Scope::publicNetwork), "HTTP/1.1 403 Blocked By Player\r\n",
         false},
        {"a name in the shared address space", head("GET " + target("cgnat.test") + " HTTP/1.1", Scope::publicNetwork),
         "HTTP/1.1 403 Blocked By Player\r\n", false},
        {"a private address as written",
         head("GET http://10.0.0.1:" + port + "/sub.srt HTTP/1.1", Scope::publicNetwork),
         "HTTP/1.1 403 Blocked By Player\r\n", false},
        {"a loose private address", head("GET http://0xa.1:" + port + "/sub.srt HTTP/1.1", Scope::publicNetwork),
         "HTTP/1.1 403 Blocked By Player\r\n", false},
        {"a name that resolves to nothing", head("GET " + target("none.test") + " HTTP/1.1", Scope::localMachine),
         "HTTP/1.1 502", false},
        {"a tunnel to a private address", head("CONNECT 10.0.0.1:443 HTTP/1.1", Scope::publicNetwork),
         "HTTP/1.1 403 Blocked By Player\r\n", false},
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
    // Each case uses its own connection, so one refusal cannot affect the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so reachesService checks only this case's traffic.
        service.clearRequests();
        const QByteArray answer = exchange(c.request);
        // The refusal cases match the full "Blocked By Player" status line, which a 403 passed
        // back from a server would not carry.
        EXPECT_TRUE(answer.startsWith(c.status)) << answer.left(200).toStdString();
        // Checks both ways: allowed cases must reach the service, and refused or malformed ones
        // must not.
        EXPECT_EQ(!service.requestsTo(QStringLiteral("/sub.srt")).isEmpty(), c.reachesService);
        if (c.reachesService) {
            // The whole body arriving shows the answer was relayed to its end, not only its
            // status.
            EXPECT_TRUE(answer.endsWith("One\n")) << answer.toStdString();
        }
    }
}

// Uses the proxy's own resolver and classifier: "localhost" resolves through the system, and this
// classifier does not treat loopback as public.
TEST_F(CheckingProxyTest, TheSystemResolverDecidesWhereANameLeads)
{
    // Recorded before the request, so an emission during the exchange is not missed.
    QSignalSpy refused(&proxy, &CheckingProxy::refused);
    const QByteArray request = head("GET " + target("localhost") + " HTTP/1.1", Scope::publicNetwork);
    EXPECT_TRUE(exchange(request).startsWith("HTTP/1.1 403"));
    EXPECT_TRUE(service.requestsTo(QStringLiteral("/sub.srt")).isEmpty());
    // Waits for the signal instead of reading the spy right after the answer, so its delivery need
    // not come before the close the client sees.
    ASSERT_TRUE(testsupport::waitUntil([&] { return refused.size() == 1; }));
    // The refused signal names the target as host and port, as the client wrote it.
    EXPECT_EQ(refused.first().first().toString(), QStringLiteral("localhost:%1").arg(service.baseUrl().port()));

    // The same target passes once the credentials grant the local machine's reach.
    EXPECT_TRUE(
        exchange(head("GET " + target("localhost") + " HTTP/1.1", Scope::localMachine)).startsWith("HTTP/1.1 200"));
}

// A tunnel carries the bytes both ways once its target is allowed; the
// request line is passed on in the form a server expects, the proxy's own
// header fields are not.
TEST_F(CheckingProxyTest, TunnelsAndForwardedRequestsReachTheService)
{
    const QByteArray port = QByteArray::number(service.baseUrl().port());
    // The encoded slash in the query must arrive unchanged through both the tunnel and the
    // forwarding path.
    const QByteArray through = "GET /sub.srt?sig=a%2Fb HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    // The tunnel's inner request is sent only after the proxy's "Connection established" head, as
    // exchange arranges.
    const QByteArray answer = exchange(head("CONNECT 127.0.0.1:" + port + " HTTP/1.1", Scope::localMachine), through);
    // The client gets the proxy's own head and then the service's answer as it was sent, with
    // nothing between them.
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 Connection established\r\n\r\nHTTP/1.1 200")) << answer.toStdString();
    EXPECT_TRUE(answer.endsWith("One\n"));

    service.clearRequests();
    // The forwarded request uses the absolute-form target; the service must receive it in origin
    // form with the same encoded query.
    exchange(
        head("GET " + target("127.0.0.1", QStringLiteral("/sub.srt?sig=a%2Fb")) + " HTTP/1.1", Scope::localMachine));
    const auto sent = service.requestsTo(QStringLiteral("/sub.srt"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().target, QByteArray("/sub.srt?sig=a%2Fb"));
    // No Proxy-* field, Proxy-Authorization included, is passed on, so the proxy's credentials
    // never reach the server.
    for (const auto& [name, value] : sent.first().headers)
        EXPECT_FALSE(name.toLower().startsWith("proxy-")) << name.toStdString();
}

// A client that keeps its connection and sends more on it: the first
// request goes on alone, checked, to the host it names and without the
// proxy's fields; nothing after it on the connection goes anywhere, and the
// connection ends after the answer.
TEST_F(CheckingProxyTest, AConnectionCarriesOneCheckedRequest)
{
    // The table and classifier make pub.test public and mixed.test partly private, so the
    // pipelined requests include one beyond the public reach.
    proxy.setResolver(&testNames);
    proxy.setClassifier(&loopbackIsPublic);
    // A second route: any pipelined request that got through would show up here as a second
    // recorded request.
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
    // The checked first request; what each case appends after it must go nowhere.
    const QByteArray first = request("GET", "pub.test", "/sub.srt", keepAlive);
    // The pipelined tails cover a host beyond the reach, the same host, no credentials, and a body
    // whose length must not take in the following request.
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
        // In every case the answer belongs to the first request only.
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();
        // Its own framing tells where the answer ends; the connection ends
        // after it all the same.
        EXPECT_FALSE(answer.contains("\r\nConnection: ")) << answer.toStdString();
        EXPECT_TRUE(answer.endsWith("One\n")) << answer.toStdString();
        // Exactly one request reaches the service, so the pipelined second one was never
        // forwarded, whichever host it named.
        const auto sent = service.requests();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().path, QStringLiteral("/sub.srt"));
        // With Content-Length 5, only "hello" is the body; the following GET must not be appended
        // to it.
        EXPECT_EQ(sent.first().body, c.body);
        // The Host field is rebuilt from the target URL, so the client's "Host: x" does not reach
        // the service.
        EXPECT_EQ(sent.first().header("Host"), "pub.test:" + QByteArray::number(service.baseUrl().port()));
        for (const auto& [name, value] : sent.first().headers)
            EXPECT_FALSE(name.toLower().startsWith("proxy-")) << name.toStdString();
    }
}

// Connections that never finish their request head end at the time limit,
// on one timer for all of them, and no more than their cap wait at once (a
// newer one closes the oldest); a head finished in time, a request sent
// while they wait, and a tunnel that waits long after its head, still go
// through.
TEST_F(CheckingProxyTest, UnfinishedRequestsAreCappedAndTimedOut)
{
    // Time passes only when the test advances this clock, so the head time limit is reached
    // exactly when the test says.
    ThreadedManualClock clock;
    // A second proxy with its own credentials and port, hence `&timed` in every head built for it.
    CheckingProxy timed(&clock);
    const quint16 port = portOf(timed);
    const QByteArray request = head("GET " + target("127.0.0.1") + " HTTP/1.1", Scope::localMachine, std::nullopt,
                                    std::nullopt, "Connection: close\r\n", &timed);
    // The request line with its CRLF alone: a head that has started but is not finished.
    const QByteArray firstLine = request.left(request.indexOf("\r\n") + 2);

    std::vector<std::unique_ptr<QTcpSocket>> held;
    // One connection more than the cap, each left waiting with an unfinished head.
    for (int i = 0; i < CheckingProxy::kMaxWaiting + 1; ++i) {
        held.push_back(std::make_unique<QTcpSocket>());
        held.back()->connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(held.back()->waitForConnected(5000));
        held.back()->write(firstLine);
        held.back()->flush();
    }
    // One more than the cap closed the oldest, with no answer; the rest stay.
    ASSERT_TRUE(testsupport::waitUntil([&] { return held.front()->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(received(*held.front()).isEmpty());
    // The closed oldest is dropped, leaving exactly kMaxWaiting connections waiting.
    held.erase(held.begin());
    for (const auto& socket : held)
        EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
    // started() counts every timer ever made, so at most one means all the waiting connections
    // share a single timer.
    EXPECT_LE(clock.started(), 1) << "one timer for all waiting connections";

    // A whole request does not wait behind them; as it came, the oldest
    // waiting one made room for it.
    EXPECT_TRUE(exchange(request, {}, &timed).startsWith("HTTP/1.1 200"));
    // The whole request's connection, arriving at the cap, pushed out the oldest waiting one,
    // again without an answer.
    ASSERT_TRUE(testsupport::waitUntil([&] { return held.front()->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(received(*held.front()).isEmpty());
    held.erase(held.begin());

    // Just short of the limit, so finishing the newest head now must still be served.
    clock.advance(CheckingProxy::kHeadTimeLimit - std::chrono::seconds(1));
    // Sends the rest of the head, so this connection is no longer waiting.
    held.back()->write(request.mid(firstLine.size()));
    ASSERT_TRUE(testsupport::waitUntil([&] { return held.back()->state() == QAbstractSocket::UnconnectedState; }));
    const QByteArray inTime = held.back()->readAll();
    EXPECT_TRUE(inTime.startsWith("HTTP/1.1 200")) << inTime.toStdString();
    EXPECT_TRUE(inTime.endsWith("One\n"));
    held.pop_back();

    // One more second reaches the limit for all the rest, which all began before the clock was
    // first advanced.
    clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return std::all_of(held.begin(), held.end(),
                           [](const auto& s) { return s->state() == QAbstractSocket::UnconnectedState; });
    }));
    for (size_t i = 0; i < held.size(); ++i)
        EXPECT_TRUE(held[i]->readAll().startsWith("HTTP/1.1 408")) << i;
    // Two requests went through: the whole request sent during the wait and the head finished in
    // time.
    EXPECT_EQ(service.requestsTo(QStringLiteral("/sub.srt")).size(), 2);

    // Once they have gone, connections are taken again.
    ASSERT_TRUE(testsupport::waitUntil([&] { return exchange(request, {}, &timed).startsWith("HTTP/1.1 200"); }));

    QTcpSocket tunnel;
    tunnel.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(tunnel.waitForConnected(5000));
    // Empty fields leave only the credentials before the blank line; a tunnel needs no Connection
    // field.
    tunnel.write(head("CONNECT 127.0.0.1:" + QByteArray::number(service.baseUrl().port()) + " HTTP/1.1",
                      Scope::localMachine, std::nullopt, std::nullopt, {}, &timed));
    QByteArray answer;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        answer += tunnel.readAll();
        return answer.contains("\r\n\r\n");
    }));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 Connection established"));
    // Six time limits pass after the tunnel is set up; the head time limit must not apply to an
    // established tunnel.
    clock.advance(CheckingProxy::kHeadTimeLimit * 6);
    // Written long after the head, it must still go through the tunnel and be answered in full.
    tunnel.write("GET /sub.srt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(testsupport::waitUntil([&] {
        answer += tunnel.readAll();
        return answer.endsWith("One\n");
    })) << answer.toStdString();
}

// Floods of connections that are not the player's own: bytes that cannot
// begin a request are closed at once with nothing answered, and however many
// connections wait with unfinished heads, a whole request with credentials
// goes through while they wait, and after them.
TEST_F(CheckingProxyTest, FloodsNeverHoldARequestWithCredentials)
{
    // Uses the fixture's proxy, so the flood and the real request share one listening port and one
    // waiting cap.
    const quint16 port = portOf(proxy);
    const QByteArray request = head("GET " + target("127.0.0.1") + " HTTP/1.1", Scope::localMachine);
    // A fixed binary prefix padded with filler bytes; for this test it only matters that it cannot
    // begin a request line.
    const QByteArray tlsGreeting = QByteArray::fromHex("16030100f8010000f40303") + QByteArray(32, '\x5a');
    // What the flood's connections must see: closed with nothing sent, limited by the cap,
    // answered 407, or left unanswered.
    enum class Expect { closedAtOnce, keptOrDropped, answered407, nothingAnswered };
    const struct {
        const char* name;
        QByteArray first;  // sent at once
        QByteArray trickle;  // then a byte of it at a time, while the request goes
        Expect expect;
    } cases[] = {
        {"TLS greetings", tlsGreeting, {}, Expect::closedAtOnce},
        {"noise", QByteArray("\x00\xff\x13garbage", 10), {}, Expect::closedAtOnce},
        {"a method too long", QByteArray(40, 'A'), {}, Expect::closedAtOnce},
        {"a version that is not HTTP's", "GET http://127.0.0.1/ SSH-2.0\r\n", {}, Expect::closedAtOnce},
        {"idle half-heads", "GET http://127.0.0.1/ HTTP/1.1\r\nHost: 127.0.0.1\r\n", {}, Expect::keptOrDropped},
        {"slow heads", "G", "ET http://127.0.0.1/ HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: 1\r\n", Expect::keptOrDropped},
        {"connections that say nothing", {}, {}, Expect::nothingAnswered},
        {"whole heads without credentials",
         "GET http://127.0.0.1/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
         {},
         Expect::answered407},
    };
    // Three times the cap, so the cap is crossed many times over within each case.
    constexpr int kFlood = CheckingProxy::kMaxWaiting * 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRequests();
        std::vector<std::unique_ptr<QTcpSocket>> flood;
        // Every flood connection is open and has sent its first bytes before the real request is
        // made.
        for (int i = 0; i < kFlood; ++i) {
            flood.push_back(std::make_unique<QTcpSocket>());
            flood.back()->connectToHost(QHostAddress::LocalHost, port);
            ASSERT_TRUE(flood.back()->waitForConnected(5000));
            flood.back()->write(c.first);
            flood.back()->flush();
        }
        // The request with credentials, while the flood waits and trickles.
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(client.waitForConnected(5000));
        client.write(request);
        QByteArray answer;
        int trickled = 0;
        // Each poll sends the next trickle byte to every flood socket still open, so slow heads
        // keep growing while the request is served.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            answer += client.readAll();
            if (trickled < c.trickle.size()) {
                for (auto& socket : flood)
                    if (socket->state() == QAbstractSocket::ConnectedState)
                        socket->write(c.trickle.mid(trickled, 1));
                // Advances once per poll, whether or not any flood socket was still open to
                // receive the byte.
                ++trickled;
            }
            return client.state() == QAbstractSocket::UnconnectedState;
        }));
        answer += client.readAll();
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();
        EXPECT_TRUE(answer.endsWith("One\n"));

        // Counts flood sockets the proxy has closed so far.
        const auto closed = [&] {
            return int(std::count_if(flood.begin(), flood.end(),
                                     [](const auto& s) { return s->state() == QAbstractSocket::UnconnectedState; }));
        };
        switch (c.expect) {
        case Expect::closedAtOnce:
        case Expect::answered407:
            // Every flood connection must be closed: at once for bytes that cannot start a
            // request, after a 407 for whole heads without credentials.
            EXPECT_TRUE(testsupport::waitUntil([&] { return closed() == kFlood; })) << closed();
            for (const auto& socket : flood) {
                const QByteArray got = received(*socket);
                if (c.expect == Expect::closedAtOnce)
                    EXPECT_TRUE(got.isEmpty()) << got.toStdString();
                else
                    EXPECT_TRUE(got.startsWith("HTTP/1.1 407")) << got.toStdString();
            }
            break;
        // Here the cap decides: with kFlood at three times kMaxWaiting, at least twice kMaxWaiting
        // must be closed, and the newest must still be open.
        case Expect::keptOrDropped:
            // The newest wait, the oldest were closed for them.
            EXPECT_TRUE(testsupport::waitUntil([&] { return closed() >= kFlood - CheckingProxy::kMaxWaiting; }))
                << closed();
            EXPECT_EQ(flood.back()->state(), QAbstractSocket::ConnectedState);
            break;
        // Silent connections get no answer; this case does not require them to be closed.
        case Expect::nothingAnswered:
            for (const auto& socket : flood)
                EXPECT_TRUE(socket->readAll().isEmpty());
            break;
        }
        // Exactly one request reached the service: the real one. No flood connection got anything
        // forwarded.
        EXPECT_EQ(service.requestsTo(QStringLiteral("/sub.srt")).size(), 1);
        // Destroying the sockets closes every flood connection before the follow-up exchange,
        // which must also be served.
        flood.clear();
        EXPECT_TRUE(exchange(request).startsWith("HTTP/1.1 200"));
    }
}

// Request heads as clients write them: lines that end in a bare LF are read
// at once; a fragment is the client's own and goes nowhere, also when it
// holds what looks like another host.
TEST_F(CheckingProxyTest, RequestHeadsAreReadAsClientsWriteThem)
{
    // Makes pub.test public and mixed.test partly private, so a fragment naming another host can
    // be checked against the real one.
    proxy.setResolver(&testNames);
    proxy.setClassifier(&loopbackIsPublic);
    const QByteArray port = QByteArray::number(service.baseUrl().port());
    // Replaces every CRLF, the blank line that ends the head included.
    const auto withLf = [](QByteArray bytes) { return bytes.replace("\r\n", "\n"); };
    // Where a fragment names another host or port, the authority stays pub.test:<port> and the
    // path is empty, so "/" is forwarded and the service answers 404.
    const struct {
        const char* name;
        QByteArray request;
        const char* status;
        QByteArray sentTarget;  // empty: nothing reaches the service
        QByteArray sentHost;
    } cases[] = {
        {"lines that end in CRLF", head("GET " + target("pub.test") + " HTTP/1.1", Scope::publicNetwork),
         "HTTP/1.1 200", "/sub.srt", "pub.test:" + port},
        {"lines that end in a bare LF", withLf(head("GET " + target("pub.test") + " HTTP/1.1", Scope::publicNetwork)),
         "HTTP/1.1 200", "/sub.srt", "pub.test:" + port},
        {"an empty line before the request",
         "\r\n" + head("GET " + target("pub.test") + " HTTP/1.1", Scope::publicNetwork), "HTTP/1.1 200", "/sub.srt",
         "pub.test:" + port},
        {"a fragment after the path",
         head("GET " + target("pub.test", QStringLiteral("/sub.srt?a=1#part")) + " HTTP/1.1", Scope::publicNetwork),
         "HTTP/1.1 200", "/sub.srt?a=1", "pub.test:" + port},
        {"a fragment that names another host",
         head("GET http://pub.test:" + port + "#@10.0.0.1/sub.srt HTTP/1.1", Scope::publicNetwork), "HTTP/1.1 404", "/",
         "pub.test:" + port},
        {"a fragment that names another port",
         head("GET http://pub.test:" + port + "#:1/sub.srt HTTP/1.1", Scope::publicNetwork), "HTTP/1.1 404", "/",
         "pub.test:" + port},
        {"a private host before a fragment",
         head("GET http://mixed.test:" + port + "/sub.srt#@pub.test HTTP/1.1", Scope::publicNetwork),
         "HTTP/1.1 403",
         {},
         {}},
        {"a bare CR inside a field",
         head("GET " + target("pub.test") + " HTTP/1.1", Scope::publicNetwork, std::nullopt, std::nullopt,
              "X-Note: a\rHost: elsewhere\r\n"),
         "HTTP/1.1 400",
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRequests();
        QElapsedTimer took;
        took.start();
        const QByteArray answer = exchange(c.request);
        EXPECT_TRUE(answer.startsWith(c.status)) << answer.left(200).toStdString();
        // Finishing well under five seconds shows the proxy saw the head end at once instead of
        // waiting out the time limit.
        EXPECT_LT(took.elapsed(), 5000) << "answered at once, not at the time limit";
        const auto sent = service.requests();
        // Cases with no target must have sent nothing to the service.
        if (c.sentTarget.isEmpty()) {
            EXPECT_TRUE(sent.isEmpty());
            continue;
        }
        // The size check reports a mismatch, and the guard below keeps first() from being called
        // on an empty list.
        EXPECT_EQ(sent.size(), 1);
        if (sent.isEmpty())
            continue;
        EXPECT_EQ(sent.first().target, c.sentTarget);
        // Host always comes from the target's authority, never from a fragment or a field smuggled
        // in after a bare CR.
        EXPECT_EQ(sent.first().header("Host"), c.sentHost);
    }
}

// What the server answers reaches the client with its own framing, so the
// client tells an answer cut short from a whole one however the server ends
// it: a head that claims no more than the body it frames, the body up to
// its end and nothing after it, and the end of the connection then. A
// server that closes before its head is whole is answered 502.
TEST_F(CheckingProxyTest, AnswersKeepTheirFramingAndACutStaysACut)
{
    using testsupport::RawAnswerServer;
    // Body long enough that the cut cases can end after 1000 of its bytes.
    const QByteArray body = QByteArray(3000, 'b');
    // The server's head asks to close; the heads the client expects carry no Connection field from
    // the server.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    const QByteArray length = "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\nConnection: close\r\n\r\n";
    // One chunk holding the whole body, then the last chunk and an empty trailer section.
    const QByteArray wholeChunks = "bb8\r\n" + body + "\r\n0\r\n\r\n";
    // Excess bytes after the framed end are dropped, cut or reset bodies arrive cut and never made
    // whole, a bare-LF head is rewritten with CRLF and its Content-Length moved last, and a body
    // that ends with the connection gets "Connection: close".
    const struct {
        const char* name;
        QByteArray method;
        RawAnswerServer::Answer upstream;
        QByteArray head;  // the head the client gets ("" for a 502 of the proxy's own)
        QByteArray bodyBytes;  // what follows it
    } cases[] = {
        {"chunks, whole",
         "GET",
         {chunked + wholeChunks},
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
         wholeChunks},
        {"chunks, then more than they frame",
         "GET",
         {chunked + wholeChunks + "HTTP/1.1 200 OK\r\n\r\nextra"},
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
         wholeChunks},
        {"chunks with extensions and trailers",
         "GET",
         {chunked + "5;name=v\r\nhello\r\n0\r\nX-Sum: 1\r\n\r\n"},
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
         "5;name=v\r\nhello\r\n0\r\nX-Sum: 1\r\n\r\n"},
        {"chunks cut mid-chunk",
         "GET",
         {chunked + "bb8\r\n" + body.left(1000)},
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
         "bb8\r\n" + body.left(1000)},
        {"chunks cut after a chunk's header",
         "GET",
         {chunked + "bb8\r\n"},
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
         "bb8\r\n"},
        {"chunks reset mid-chunk",
         "GET",
         {chunked + "bb8\r\n" + body.left(1000), RawAnswerServer::End::reset},
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
         "bb8\r\n" + body.left(1000)},
        {"a told length, whole", "GET", {length + body}, "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n", body},
        {"a told length, then more",
         "GET",
         {length + body + "extra"},
         "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n",
         body},
        {"a told length, cut",
         "GET",
         {length + body.left(1000)},
         "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n",
         body.left(1000)},
        {"a told length, reset",
         "GET",
         {length + body.left(1000), RawAnswerServer::End::reset},
         "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n",
         body.left(1000)},
        {"a head of bare LF lines",
         "GET",
         {"HTTP/1.1 200 OK\nContent-Length: 3000\nX-A: b\n\n" + body},
         "HTTP/1.1 200 OK\r\nX-A: b\r\nContent-Length: 3000\r\n\r\n",
         body},
        {"a body that ends with the connection",
         "GET",
         {"HTTP/1.1 200 OK\r\n\r\n" + body},
         "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n",
         body},
        {"an answer to HEAD", "HEAD", {length}, "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n", ""},
        {"a continue before the answer",
         "GET",
         {"HTTP/1.1 100 Continue\r\n\r\n" + length + body},
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n",
         body},
        {"no answer at all", "GET", {""}, "", ""},
        {"a reset and no answer", "GET", {"", RawAnswerServer::End::reset}, "", ""},
        {"half a head", "GET", {"HTTP/1.1 200 OK\r\nContent-Le"}, "", ""},
        {"not an answer", "GET", {"SSH-2.0-OpenSSH\r\n\r\n"}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server per case answers every request with the case's bytes and ending.
        RawAnswerServer upstream([&](const QByteArray&) { return c.upstream; });
        // Local-machine reach, since the target is a loopback address and the default classifier
        // is in use.
        const QByteArray request = head(
            c.method + " http://127.0.0.1:" + QByteArray::number(upstream.port()) + "/x HTTP/1.1", Scope::localMachine);
        QElapsedTimer took;
        took.start();
        const QByteArray answer = exchange(request);
        // Even cut or reset answers must end the client's connection promptly, not after a
        // timeout.
        EXPECT_LT(took.elapsed(), 5000) << "the connection ends with the answer";
        // Exactly one request reaches the server, also when the proxy answers 502, so it is never
        // sent again.
        EXPECT_EQ(upstream.requests(), 1);
        if (c.head.isEmpty()) {
            // The proxy's own 502 stands in for an answer whose head never arrived whole or was
            // not an answer at all.
            EXPECT_TRUE(answer.startsWith("HTTP/1.1 502")) << answer.toStdString();
            continue;
        }
        // The head must match byte for byte, and the bytes after it must equal the expected body
        // exactly, with nothing added.
        EXPECT_EQ(answer.left(c.head.size()), c.head);
        EXPECT_EQ(answer.mid(c.head.size()), c.bodyBytes);
    }
}

}  // namespace
