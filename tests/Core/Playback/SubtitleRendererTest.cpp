#include "Core/Playback/SubtitleRenderer.h"

#include "ContentService/LocalContentService.h"
#include "support/LogCapture.h"
#include "support/CoroutineRunner.h"
#include "support/Fixtures.h"
#include "support/ManualClock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QThread>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

const QByteArray kThreeCues = "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                              "2\n00:00:02,000 --> 00:00:03,000\nTwo\n\n"
                              "3\n00:00:05,000 --> 00:00:06,000\nThree\n";

class SubtitleRendererTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start(0)); }

    LocalContentService::Route route(const QString& path, const QByteArray& body, int delayMs = 0)
    {
        LocalContentService::Route r;
        r.path = path;
        r.body = body;
        r.delayMs = delayMs;
        return r;
    }
    QString url(const QString& path) const { return server.url(path).toString(); }

    bool waitForCues(const SubtitleRenderer& renderer, qsizetype count = 1)
    {
        return testsupport::waitUntil([&] { return renderer.cues().size() >= count; });
    }

    LocalContentService server;
    ManualClock clock;
    SubtitleFetcher fetcher{&clock};
};

TEST_F(SubtitleRendererTest, ShowsTheCueCoveringThePosition)
{
    server.addRoute(route(QStringLiteral("/subs/a.srt"), kThreeCues));
    server.addRoute(route(QStringLiteral("/subs/overlap.srt"),
                          "00:00:01,000 --> 00:00:05,000\nLong\n\n00:00:02,000 --> 00:00:03,000\nShort\n"));
    SubtitleRenderer renderer(&fetcher);
    QSignalSpy textChanges(&renderer, &SubtitleRenderer::currentTextChanged);
    QSignalSpy installed(&renderer, &SubtitleRenderer::cuesInstalled);

    renderer.load(url(QStringLiteral("/subs/a.srt")), QStringLiteral("en"));
    EXPECT_EQ(renderer.activeLangCode(), QStringLiteral("en"));
    renderer.update(1.5);
    EXPECT_EQ(renderer.currentText(), QString()) << "no cues before the download ends";
    ASSERT_TRUE(waitForCues(renderer, 3));
    EXPECT_EQ(renderer.currentText(), QString()) << "installing cues does not change the text";
    // It says so: a paused screen shows the cue of its position then.
    EXPECT_EQ(installed.count(), 1);

    const struct {
        double position;
        const char* text;
    } steps[] = {{0.99, ""},   {1.0, "One"}, {1.5, "One"},   {2.0, "One"},   {2.5, "Two"},
                 {3.0, "Two"}, {3.01, ""},   {5.0, "Three"}, {6.0, "Three"}, {6.5, ""}};
    for (const auto& s : steps) {
        renderer.update(s.position);
        EXPECT_EQ(renderer.currentText(), QString::fromUtf8(s.text)) << s.position;
    }
    const int changes = textChanges.count();
    renderer.update(6.7);
    EXPECT_EQ(textChanges.count(), changes) << "the same text notifies nothing";

    renderer.load(url(QStringLiteral("/subs/overlap.srt")), QStringLiteral("de"));
    ASSERT_TRUE(waitForCues(renderer, 2));
    renderer.update(2.5);
    EXPECT_EQ(renderer.currentText(), QStringLiteral("Long"));
}

TEST_F(SubtitleRendererTest, OnlyTheLastTrackChosenIsInstalled)
{
    server.addRoute(route(QStringLiteral("/a.srt"), "00:00:01,000 --> 00:00:02,000\nA\n", 400));
    server.addRoute(route(QStringLiteral("/b.srt"), "00:00:01,000 --> 00:00:02,000\nB\n"));
    SubtitleRenderer renderer(&fetcher);

    renderer.load(url(QStringLiteral("/a.srt")), QStringLiteral("a"));
    renderer.load(url(QStringLiteral("/b.srt")), QStringLiteral("b"));
    ASSERT_TRUE(waitForCues(renderer));
    testsupport::waitUntil([] { return false; }, 700ms);  // let A's answer arrive if it were still wanted
    ASSERT_EQ(renderer.cues().size(), 1);
    EXPECT_EQ(renderer.cues()[0].text, QStringLiteral("B"));
}

TEST_F(SubtitleRendererTest, SameKeyReloadedDropsTheEarlierFile)
{
    // The title player reloads the same language for the next episode.
    server.addRoute(route(QStringLiteral("/ep1.srt"), "00:00:01,000 --> 00:00:02,000\nEpisode 1\n", 400));
    server.addRoute(route(QStringLiteral("/ep2.srt"), "00:00:01,000 --> 00:00:02,000\nEpisode 2\n", 100));
    SubtitleRenderer renderer(&fetcher);

    renderer.load(url(QStringLiteral("/ep1.srt")), QStringLiteral("en"));
    renderer.load(url(QStringLiteral("/ep2.srt")), QStringLiteral("en"));
    ASSERT_TRUE(waitForCues(renderer));
    testsupport::waitUntil([] { return false; }, 700ms);
    ASSERT_EQ(renderer.cues().size(), 1);
    EXPECT_EQ(renderer.cues()[0].text, QStringLiteral("Episode 2"));
}

// Holds the global pool's only thread until released, so work handed to the
// pool waits.
class PoolHold {
public:
    PoolHold()
        : m_pool(QThreadPool::globalInstance())
        , m_savedMax(m_pool->maxThreadCount())
    {
        m_pool->setMaxThreadCount(1);
        auto started = std::make_shared<QSemaphore>();
        m_pool->start([started, gate = m_gate] {
            started->release();
            gate->acquire();
        });
        started->acquire();
    }
    ~PoolHold()
    {
        release();
        m_pool->setMaxThreadCount(m_savedMax);
    }
    void release()
    {
        if (!m_released) {
            m_released = true;
            m_gate->release();
        }
    }

private:
    QThreadPool* m_pool;
    int m_savedMax;
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    bool m_released = false;
};

TEST_F(SubtitleRendererTest, LoadCancelledAfterItsDownloadInstallsNothing)
{
    // The next episode reloads the same key while the previous file is being
    // parsed; the new file cannot be had, so nothing may show.
    server.addRoute(route(QStringLiteral("/ep1.srt"), kThreeCues));
    SubtitleRenderer renderer(&fetcher);
    testsupport::LogCapture log;
    PoolHold hold;

    renderer.load(url(QStringLiteral("/ep1.srt")), QStringLiteral("en"));
    // The reply goes once its body is handed to the (held) parse.
    ASSERT_TRUE(testsupport::waitUntil([&] { return fetcher.findChildren<QNetworkReply*>().isEmpty(); }));
    renderer.load(QStringLiteral("ftp://files.example/ep2.srt"), QStringLiteral("en"));
    hold.release();

    const QString parsed = QStringLiteral("I 字幕加载: 127.0.0.1/ep1.srt → 3 条");
    ASSERT_TRUE(testsupport::waitUntil([&] { return log.lines(LogCategory::subtitle).contains(parsed); }))
        << "the first file was parsed";
    testsupport::waitUntil([] { return false; }, 300ms);
    EXPECT_TRUE(renderer.cues().isEmpty()) << renderer.cues().size() << " cues of the cancelled load";
    renderer.update(1.5);
    EXPECT_EQ(renderer.currentText(), QString());
}

TEST_F(SubtitleRendererTest, ClearBeforeTheDownloadEndsInstallsNothing)
{
    server.addRoute(route(QStringLiteral("/a.srt"), kThreeCues, 200));
    SubtitleRenderer renderer(&fetcher);
    testsupport::LogCapture log;
    renderer.load(url(QStringLiteral("/a.srt")), QStringLiteral("en"));
    ASSERT_TRUE(server.waitForRequests(1));
    renderer.clear();
    EXPECT_FALSE(renderer.activeLangCode().has_value());
    testsupport::waitUntil([] { return false; }, 500ms);
    EXPECT_TRUE(renderer.cues().isEmpty());
    renderer.update(1.5);
    EXPECT_EQ(renderer.currentText(), QString());
    EXPECT_TRUE(log.entries(LogCategory::subtitle).isEmpty()) << "a cancelled load is not parsed";
}

TEST_F(SubtitleRendererTest, LogsTheCountAndTheStartOfAnUnreadableBody)
{
    const QByteArray page
        = "<html><head><title>Not found</title></head><body>" + QByteArray(100, 'x') + "</body></html>";
    LocalContentService::Route notFound = route(QStringLiteral("/gone.srt"), page);
    notFound.status = 404;
    server.addRoute(notFound);
    server.addRoute(route(QStringLiteral("/ok.srt"), kThreeCues));
    LocalContentService::Route srt404 = route(QStringLiteral("/status.srt"), kThreeCues);
    srt404.status = 404;
    server.addRoute(srt404);
    SubtitleRenderer renderer(&fetcher);

    {
        testsupport::LogCapture log;
        renderer.load(url(QStringLiteral("/ok.srt")) + QStringLiteral("?token=secret&lang=en"), QStringLiteral("en"));
        ASSERT_TRUE(waitForCues(renderer, 3));
        EXPECT_EQ(log.lines(LogCategory::subtitle),
                  QStringList{QStringLiteral("I 字幕加载: 127.0.0.1/ok.srt?\u2026(2 params) → 3 条")});
    }
    {
        testsupport::LogCapture log;
        renderer.load(url(QStringLiteral("/gone.srt")), QStringLiteral("fr"));
        ASSERT_TRUE(testsupport::waitUntil([&] { return log.entries(LogCategory::subtitle).size() >= 2; }));
        EXPECT_EQ(log.lines(LogCategory::subtitle),
                  (QStringList{QStringLiteral("I 字幕加载: 127.0.0.1/gone.srt → 0 条"),
                               QStringLiteral("W   字幕解析为空（格式可能不支持，前80字符: ")
                                   + QString::fromLatin1(page.left(80)) + QStringLiteral(")")}));
    }
    // The status is not looked at: a subtitle body with 404 still counts.
    renderer.load(url(QStringLiteral("/status.srt")), QStringLiteral("it"));
    EXPECT_TRUE(waitForCues(renderer, 3));
}

TEST_F(SubtitleRendererTest, Latin1BodyIsDecodedAndParsed)
{
    server.addRoute(
        route(QStringLiteral("/latin1.srt"), testsupport::readFixture(QStringLiteral("subtitles/latin1.srt"))));
    SubtitleRenderer renderer(&fetcher);
    renderer.load(url(QStringLiteral("/latin1.srt")), QStringLiteral("fr"));
    ASSERT_TRUE(waitForCues(renderer));
    renderer.update(1.5);
    EXPECT_EQ(renderer.currentText(), QStringLiteral("Caf\u00e9 cr\u00e8me br\u00fbl\u00e9e"));
}

TEST_F(SubtitleRendererTest, AnAddressABrowserAcceptsIsFetchedAndLoggedWithoutItsQuery)
{
    server.addRoute(route(QStringLiteral("/my subs|1.srt"), kThreeCues));
    SubtitleRenderer renderer(&fetcher);
    testsupport::LogCapture log;
    renderer.load(url(QStringLiteral("/")) + QStringLiteral("my subs|1.srt?token=s3cret"), QStringLiteral("en"));
    ASSERT_TRUE(waitForCues(renderer, 3));
    EXPECT_EQ(log.lines(LogCategory::subtitle),
              QStringList{QStringLiteral("I 字幕加载: 127.0.0.1/my subs|1.srt?\u2026(1 params) → 3 条")});
}

TEST_F(SubtitleRendererTest, OnlyWebAddressesAreFetched)
{
    const QString fixture = testsupport::fixturePath(QStringLiteral("subtitles/sample.srt"));
    SubtitleRenderer renderer(&fetcher);
    testsupport::LogCapture log;
    for (const QString& address : {QStringLiteral("file://") + fixture, fixture,
                                   QStringLiteral("ftp://127.0.0.1/sample.srt"), QStringLiteral("not a url")}) {
        renderer.load(address, QStringLiteral("en"));
        testsupport::waitUntil([] { return false; }, 200ms);
        EXPECT_TRUE(renderer.cues().isEmpty()) << address.toStdString();
        EXPECT_EQ(renderer.activeLangCode(), QStringLiteral("en")) << "the track stays chosen";
    }
    EXPECT_TRUE(log.entries(LogCategory::subtitle).isEmpty());
}

// Runs a fetch and keeps its outcome for the test to poll.
struct FetchProbe {
    bool done = false;
    std::optional<QByteArray> body;
};

QCoro::Task<> drive(SubtitleFetcher& fetcher, QString url, std::shared_ptr<FetchProbe> probe,
                    std::shared_ptr<SubtitleFetcher::Handle> handle = nullptr)
{
    probe->body = co_await fetcher.fetch(url, std::move(handle));
    probe->done = true;
}

QCoro::Task<QList<QHostAddress>> answerWith(QList<QHostAddress> addresses)
{
    co_return addresses;
}

QCoro::Task<> driveWithin(SubtitleFetcher& fetcher, QString url, AddressScope::Scope reach,
                          std::shared_ptr<FetchProbe> probe)
{
    probe->body = co_await fetcher.fetch(url, nullptr, reach);
    probe->done = true;
}

// Every hop is judged by the addresses it really goes to. The service runs
// on this machine, so a stand-in resolver says where "localhost" leads; a
// hop written as 127.0.0.1 is the machine itself whatever a resolver says.
TEST_F(SubtitleRendererTest, EveryHopGoesOnlyWhereTheFetchMayReach)
{
    using AddressScope::Scope;
    const quint16 port = server.baseUrl().port();
    const QString name = QStringLiteral("http://localhost:%1").arg(port);
    const QString loopback = QStringLiteral("http://127.0.0.1:%1").arg(port);
    server.addRoute(route(QStringLiteral("/sub.srt"), kThreeCues));
    auto redirect = [&](const QString& path, const QString& target) {
        LocalContentService::Route r = route(path, {});
        r.status = 302;
        r.headers = {{"Location", target.toUtf8()}};
        server.addRoute(r);
    };
    redirect(QStringLiteral("/to-loopback"), loopback + QStringLiteral("/sub.srt"));
    redirect(QStringLiteral("/to-name"), name + QStringLiteral("/sub.srt"));
    redirect(QStringLiteral("/to-ftp"), QStringLiteral("ftp://localhost/sub.srt"));

    const QHostAddress publicAddress(QStringLiteral("203.0.113.9"));
    const QHostAddress privateAddress(QStringLiteral("10.1.2.3"));
    const QHostAddress nat64Loopback(QStringLiteral("64:ff9b::7f00:1"));
    const QHostAddress sharedSpace(QStringLiteral("100.64.0.7"));
    const struct Case {
        const char* name;
        QString url;
        Scope reach;
        std::optional<QList<QHostAddress>> localhostIs;  // none: the system's resolver
        bool fetched;
    } cases[] = {
        {"a name resolved to a public address", name + "/sub.srt", Scope::publicNetwork, {{publicAddress}}, true},
        {"one private address among a name's addresses",
         name + "/sub.srt",
         Scope::publicNetwork,
         {{publicAddress, privateAddress}},
         false},
        {"a name through NAT64 to loopback", name + "/sub.srt", Scope::publicNetwork, {{nat64Loopback}}, false},
        {"a name in the shared address space", name + "/sub.srt", Scope::publicNetwork, {{sharedSpace}}, false},
        {"a name that resolves to nothing", name + "/sub.srt", Scope::localMachine, {{}}, false},
        {"a name the system resolves to loopback", name + "/sub.srt", Scope::publicNetwork, std::nullopt, false},
        {"the same name where the machine may be reached", name + "/sub.srt", Scope::localMachine, std::nullopt, true},
        {"a public hop redirected to loopback", name + "/to-loopback", Scope::publicNetwork, {{publicAddress}}, false},
        {"a private hop redirected to loopback",
         name + "/to-loopback",
         Scope::privateNetwork,
         {{privateAddress}},
         false},
        {"a public hop redirected to a public one", name + "/to-name", Scope::publicNetwork, {{publicAddress}}, true},
        {"a redirect that stays on this machine", loopback + "/to-loopback", Scope::localMachine, std::nullopt, true},
        {"a redirect to another scheme", name + "/to-ftp", Scope::localMachine, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleFetcher own(&clock);
        if (c.localhostIs) {
            own.setResolver([addresses = *c.localhostIs](QString host) {
                return answerWith(host == QLatin1String("localhost") ? addresses : QList<QHostAddress>{});
            });
        }
        server.clearRequests();
        auto probe = std::make_shared<FetchProbe>();
        driveWithin(own, c.url, c.reach, probe);
        ASSERT_TRUE(testsupport::waitUntil([&] { return probe->done; }));
        EXPECT_EQ(probe->body.has_value(), c.fetched);
        if (c.fetched) {
            EXPECT_EQ(probe->body.value_or(QByteArray()), kThreeCues);
        } else {
            EXPECT_TRUE(server.requestsTo(QStringLiteral("/sub.srt")).isEmpty()) << "the target was requested";
        }
    }
}

TEST_F(SubtitleRendererTest, ARefusedHopIsLoggedWithoutItsQuery)
{
    LocalContentService::Route r = route(QStringLiteral("/hop"), {});
    r.status = 302;
    r.headers = {{"Location", server.url(QStringLiteral("/sub.srt?token=s3cret")).toString().toUtf8()}};
    server.addRoute(r);
    fetcher.setResolver([](QString) { return answerWith({QHostAddress(QStringLiteral("198.51.100.20"))}); });
    testsupport::LogCapture log;
    auto probe = std::make_shared<FetchProbe>();
    driveWithin(fetcher, QStringLiteral("http://localhost:%1/hop").arg(server.baseUrl().port()),
                AddressScope::Scope::publicNetwork, probe);
    ASSERT_TRUE(testsupport::waitUntil([&] { return probe->done; }));
    EXPECT_FALSE(probe->body.has_value());
    EXPECT_EQ(log.lines(LogCategory::subtitle),
              QStringList{QStringLiteral("W 拒绝更私密的字幕地址: 127.0.0.1/sub.srt?\u2026(1 params)")});
}

TEST_F(SubtitleRendererTest, DownloadGivesUpAfterThirtySeconds)
{
    LocalContentService::Route hang = route(QStringLiteral("/hang.srt"), kThreeCues);
    hang.brokenBody = LocalContentService::Route::BrokenBody::NeverAnswer;
    server.addRoute(hang);

    auto probe = std::make_shared<FetchProbe>();
    drive(fetcher, url(QStringLiteral("/hang.srt")), probe);
    ASSERT_TRUE(server.waitForRequests(1));
    clock.advance(29'999ms);
    testsupport::waitUntil([&] { return probe->done; }, 100ms);
    EXPECT_FALSE(probe->done);
    clock.advance(1ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return probe->done; }));
    EXPECT_FALSE(probe->body.has_value());
}

TEST_F(SubtitleRendererTest, AFetcherThatGoesEndsItsWaitingFetches)
{
    LocalContentService::Route hang = route(QStringLiteral("/hang.srt"), kThreeCues);
    hang.brokenBody = LocalContentService::Route::BrokenBody::NeverAnswer;
    server.addRoute(hang);

    auto own = std::make_unique<SubtitleFetcher>(&clock);
    auto first = std::make_shared<FetchProbe>();
    auto second = std::make_shared<FetchProbe>();
    drive(*own, url(QStringLiteral("/hang.srt")), first);
    drive(*own, url(QStringLiteral("/hang.srt")), second);
    ASSERT_TRUE(server.waitForRequests(2));
    own.reset();
    // Both end as failures instead of waiting for replies that are gone.
    EXPECT_TRUE(first->done);
    EXPECT_TRUE(second->done);
    EXPECT_FALSE(first->body.has_value());
}

TEST_F(SubtitleRendererTest, BodiesOverTenMebibytesAreRefused)
{
    QByteArray atCap = kThreeCues;
    atCap.append(QByteArray(SubtitleFetcher::kMaxBytes - atCap.size(), ' '));
    server.addRoute(route(QStringLiteral("/cap.srt"), atCap));
    server.addRoute(route(QStringLiteral("/over.srt"), atCap + ' '));

    auto cap = std::make_shared<FetchProbe>();
    auto over = std::make_shared<FetchProbe>();
    drive(fetcher, url(QStringLiteral("/cap.srt")), cap);
    drive(fetcher, url(QStringLiteral("/over.srt")), over);
    ASSERT_TRUE(testsupport::waitUntil([&] { return cap->done && over->done; }, 20s));
    ASSERT_TRUE(cap->body.has_value());
    EXPECT_EQ(cap->body->size(), SubtitleFetcher::kMaxBytes);
    EXPECT_FALSE(over->body.has_value());
}

// How many generated bytes the service has handed to its sockets once it
// stopped sending, having sent some past `from`: polled without running
// this thread's events, as when the application is busy while the answer
// streams in. Gives up growing past `bound`, and waiting after 10 s.
qint64 sentOnceStalled(const LocalContentService& server, qint64 from, qint64 bound)
{
    qint64 last = -1;
    QElapsedTimer still;
    still.start();
    for (QElapsedTimer total; !total.isValid() || total.elapsed() < 10'000;) {
        if (!total.isValid())
            total.start();
        const qint64 now = server.generatedBytesSent();
        if (now > bound)
            return now;
        if (now != last) {
            last = now;
            still.restart();
        } else if (now > from && still.elapsed() > 200) {
            return now;
        }
        QThread::msleep(5);
    }
    return last;
}

// What the system's sockets hold of the connections to the service at
// `port`, from its table of TCP connections: written by the service but not
// yet taken by the other side, and arrived on the program's side but not yet
// read. -1 when the table cannot be read.
qint64 heldBySockets(quint16 port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray hexPort = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    qint64 held = 0;
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // local address, remote address, state, transmit:receive queue
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 5 || fields[3] != "01")  // established
            continue;
        const QList<QByteArray> queues = fields[4].split(':');
        if (queues.size() != 2)
            continue;
        if (fields[1].endsWith(hexPort))
            held += queues[0].toLongLong(nullptr, 16);
        else if (fields[2].endsWith(hexPort))
            held += queues[1].toLongLong(nullptr, 16);
    }
    return held;
}

// A 2 GB answer, chunked without a length or announcing its length, first
// hop or after a redirect, while the application is too busy to take any
// more of it: the program reads from its socket no more than the fetch has
// counted and its network layer holds for it (what it hands over, and the
// piece it read beside that), however fast the answer comes and however
// busy the machine. Then the transfer ends, and nothing is returned.
TEST_F(SubtitleRendererTest, AHugeAnswerStopsWithinAFewMebibytesOfTheCap)
{
    constexpr qint64 kHuge = 2'000'000'000;
    // What the network thread hands over untaken, and what it read beside
    // that (at most as much again, and one more read of up to 128 KiB when
    // a chunk boundary falls inside it).
    constexpr qint64 kNetworkLayer = 2 * SubtitleFetcher::kReadBuffer + 128 * 1024;
    // The service counts a piece as sent once its socket object takes it,
    // before the system has it: up to its write buffer's high mark and one
    // piece.
    constexpr qint64 kServiceBuffer = 512 * 1024 + 64 * 1024;
    LocalContentService::Route chunked = route(QStringLiteral("/huge.srt"), {});
    chunked.generatedBytes = kHuge;
    server.addRoute(chunked);
    LocalContentService::Route announced = route(QStringLiteral("/announced.srt"), {});
    announced.generatedBytes = kHuge;
    announced.announceLength = true;
    server.addRoute(announced);

    LocalContentService::Route redirect = route(QStringLiteral("/to-huge.srt"), {});
    redirect.status = 302;
    redirect.headers = {{"Location", url(QStringLiteral("/huge.srt")).toUtf8()}};
    server.addRoute(redirect);

    const struct {
        QString path;
        QString served;  // where the answer comes from
    } cases[] = {
        {QStringLiteral("/huge.srt"), QStringLiteral("/huge.srt")},
        {QStringLiteral("/announced.srt"), QStringLiteral("/announced.srt")},
        // The same fetcher again: a fetch that follows an ended one to the
        // same host is held the same.
        {QStringLiteral("/huge.srt"), QStringLiteral("/huge.srt")},
        {QStringLiteral("/announced.srt"), QStringLiteral("/announced.srt")},
        // The answer after a redirect too (the application is busy once its
        // request is out).
        {QStringLiteral("/to-huge.srt"), QStringLiteral("/huge.srt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        server.clearRequests();
        const qint64 before = server.generatedBytesSent();
        auto probe = std::make_shared<FetchProbe>();
        auto handle = std::make_shared<SubtitleFetcher::Handle>();
        drive(fetcher, url(c.path), probe, handle);
        if (c.served != c.path) {
            ASSERT_TRUE(testsupport::waitUntil([&] { return !server.requestsTo(c.served).isEmpty(); }, 10s));
        }
        // Busy until the transfer has stalled (or, without a bound, run far).
        const qint64 sent = sentOnceStalled(server, before, before + kHuge / 10) - before;
        const qint64 held = heldBySockets(server.url(c.path).port());
        const qint64 taken = handle->received();
        ASSERT_GE(held, 0);
        EXPECT_GT(sent, 0);
        EXPECT_LE(sent - held - taken, kNetworkLayer + kServiceBuffer)
            << "sent " << sent << ", held by sockets " << held << ", taken by the fetch " << taken;
        ASSERT_TRUE(testsupport::waitUntil([&] { return probe->done; }, 10s));
        EXPECT_FALSE(probe->body.has_value());
        // The transfer ends rather than pauses.
        const QList<ContentService::RecordedRequest> requests = server.requestsTo(c.served);
        ASSERT_EQ(requests.size(), 1);
        EXPECT_TRUE(
            testsupport::waitUntil([&] { return !server.isConnectionOpen(requests.front().connectionId); }, 10s));
    }
}

TEST_F(SubtitleRendererTest, ProbeGivesTheEndOfTheCueThatStartsLast)
{
    server.addRoute(route(QStringLiteral("/three.srt"),
                          "00:00:01,000 --> 00:00:50,000\nLong first\n\n"
                          "00:00:10,000 --> 00:00:12,000\nLast start\n\n"
                          "00:00:02,000 --> 00:00:03,000\nMiddle\n"));
    server.addRoute(route(QStringLiteral("/none.srt"), "no cues here"));

    EXPECT_EQ(testsupport::runTask(SubtitleRenderer::probeLastCueTime(url(QStringLiteral("/three.srt")), &fetcher)),
              12.0);
    EXPECT_EQ(testsupport::runTask(SubtitleRenderer::probeLastCueTime(url(QStringLiteral("/none.srt")), &fetcher)),
              std::nullopt);
    EXPECT_EQ(testsupport::runTask(SubtitleRenderer::probeLastCueTime(QStringLiteral("::not a url"), &fetcher)),
              std::nullopt);

    LocalContentService closed;
    ASSERT_TRUE(closed.start(0));
    const QString unreachable = closed.url(QStringLiteral("/x.srt")).toString();
    closed.stop();
    EXPECT_EQ(testsupport::runTask(SubtitleRenderer::probeLastCueTime(unreachable, &fetcher)), std::nullopt);
}

}  // namespace
