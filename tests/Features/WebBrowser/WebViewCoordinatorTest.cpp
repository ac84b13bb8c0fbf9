// The page messages, navigation decisions, pop-up and failure rules of the
// browser, without a web engine.
#include "Features/WebBrowser/WebViewCoordinator.h"
#include "Features/WebBrowser/PageLogLimit.h"

#include "Features/WebBrowser/WebBrowserViewModel.h"
#include "FakeWebView.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/TempSettings.h"

#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Playback/PlayerManager.h"

#include <QFile>
#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

using webtest::settle;
using namespace std::chrono_literals;

namespace {

// The key of the page scripts in these tests.
const QString kKey = QStringLiteral("5f0c2a9e");
const QString kLinePrefix = WebViewCoordinator::kMessagePrefix + kKey + QLatin1Char(' ');

QString consoleText(const QByteArray& bodyJson, const QString& name = QStringLiteral("pelimoraNative"))
{
    return kLinePrefix + QStringLiteral("{\"name\":\"%1\",\"body\":").arg(name) + QString::fromUtf8(bodyJson)
        + QLatin1Char('}');
}

// "<category> <level> <message>" of every debug-log entry.
QStringList logLines(const testsupport::LogCapture& capture)
{
    QStringList out;
    for (const LogEntry& e : capture.entries())
        out << rawValue(e.category) + QLatin1Char(' ') + rawValue(e.level) + QLatin1Char(' ') + e.message;
    return out;
}

// How many lines of `kind` (the words they open with) a page caused: those
// written, and those the log's limit counted in its summary lines instead.
int caused(const testsupport::LogCapture& capture, const QString& kind)
{
    const QString summary = QStringLiteral("网页日志过多，已略去 ");
    const QString summaryEnd = QStringLiteral(" 条: ") + kind;
    int n = 0;
    // The system log's lines: the debug log keeps only the newest entries.
    for (const QString& line : capture.lines()) {
        const QString message = line.section(QStringLiteral("] "), 1);
        if (message.startsWith(kind))
            ++n;
        else if (message.startsWith(summary) && message.endsWith(summaryEnd))
            n += message.mid(summary.size()).section(QLatin1Char(' '), 0, 0).toInt();
    }
    return n;
}

class CoordinatorTest : public ::testing::Test {
protected:
    testsupport::TempSettings settings;
    WebBrowserViewModel model{WebBrowserViewModel::Dependencies{{}, [](const QString&, const QVariantMap&) {}}};
    WebViewCoordinator coordinator{&model};

    CoordinatorTest() { coordinator.setMessageKey(kKey); }

    QStringList handle(const QByteArray& body)
    {
        testsupport::LogCapture capture;
        EXPECT_TRUE(coordinator.handleConsoleMessage(consoleText(body)));
        settle();
        return logLines(capture);
    }
};

// A coordinator on the injected clock, its view showing a public page.
class CoordinatorOnPage : public ::testing::Test {
protected:
    CoordinatorOnPage()
    {
        coordinator.setMessageKey(kKey);
        view.urlValue = QStringLiteral("https://news.example/watch");
        model.attach(&view);
    }

    testsupport::TempSettings settings;
    ManualClock clock;
    WebBrowserViewModel model{WebBrowserViewModel::Dependencies{{}, [](const QString&, const QVariantMap&) {}}};
    WebViewCoordinator coordinator{&model, nullptr, &clock};
    webtest::FakeWebView view;
};
class CoordinatorMessageKey : public CoordinatorOnPage { };
class CoordinatorUserInput : public CoordinatorOnPage { };
class CoordinatorFlood : public CoordinatorOnPage { };
class CoordinatorMemory : public CoordinatorOnPage { };

struct MessageCase {
    const char* name;
    QByteArray body;
    QStringList lines;
};

TEST_F(CoordinatorTest, EachKindOfMessageLogsItsLines)
{
    const QList<MessageCase> cases = {
        {"play refused by policy",
         R"({"event":"playError","src":"","errName":"NotAllowedError","errMessage":"play() failed"})",
         {QStringLiteral("WEB E 网页 play() 被拒: NotAllowedError — play() failed"),
          QStringLiteral("WEB W   → 浏览器策略拦截（用户手势要求），检查 mediaTypesRequiringUserActionForPlayback")}},
        {"play with an unsupported source",
         R"({"event":"playError","errName":"NotSupportedError"})",
         {QStringLiteral("WEB E 网页 play() 被拒: NotSupportedError — "),
          QStringLiteral("WEB W   → 媒体格式/源不受支持（可能是 HEVC 或源已失效），建议用原生播放器")}},
        {"play error without a name",
         R"({"event":"playError","errMessage":"x"})",
         {QStringLiteral("WEB E 网页 play() 被拒: ? — x")}},
        {"the hint is case-sensitive",
         R"({"event":"playError","errName":"notallowed","errMessage":""})",
         {QStringLiteral("WEB E 网页 play() 被拒: notallowed — ")}},
        {"video state without states",
         R"({"event":"videoState","errorCode":0})",
         {QStringLiteral("WEB I 网页视频状态 readyState=-1 networkState=-1 error=0 @")}},
        {"no source beats no data",
         R"({"event":"videoState","readyState":0,"networkState":3,"errorCode":0,"referer":"https://a.test"})",
         {QStringLiteral(
             "WEB W 网页视频状态 readyState=0 networkState=3 error=0 @https://a.test ← NO_SOURCE（源不可用/被拒）")}},
        {"no data yet",
         R"({"event":"videoState","readyState":0,"networkState":2,"errorCode":0})",
         {QStringLiteral("WEB I 网页视频状态 readyState=0 networkState=2 error=0 @ ← 尚未加载到数据")}},
        {"playable with an error",
         R"({"event":"videoState","readyState":4,"networkState":1,"errorCode":2})",
         {QStringLiteral("WEB W 网页视频状态 readyState=4 networkState=1 error=2 @ ← 可播放")}},
        {"in between",
         R"({"event":"videoState","readyState":2,"networkState":1,"errorCode":0})",
         {QStringLiteral("WEB I 网页视频状态 readyState=2 networkState=1 error=0 @")}},
        {"states that are no whole numbers",
         R"({"event":"videoState","readyState":"4","networkState":1.5,"errorCode":true})",
         {QStringLiteral("WEB I 网页视频状态 readyState=-1 networkState=-1 error=0 @")}},
        {"a stream",
         R"({"event":"detected","src":"https://cdn.test/v/master.m3u8","referer":"https://player.test","title":"Film"})",
         {QStringLiteral("WEB I 探测到视频流: cdn.test/v/master.m3u8"),
          QStringLiteral("WEB I   来源 frame=https://player.test title=Film")}},
        {"a proxied stream",
         R"({"event":"detected","src":"https://p.test/proxy/a.m3u8","referer":"r","title":""})",
         {QStringLiteral("WEB I 探测到视频流: p.test/proxy/a.m3u8"), QStringLiteral("WEB I   来源 frame=r title="),
          QStringLiteral("WEB W   → 检测到代理地址，播放时将拆包为内层直链")}},
        {"a full-screen click",
         R"({"event":"openNative","src":"https://cdn.test/b.mp4","referer":"https://p.test","title":"T","currentTime":83.6})",
         {QStringLiteral("WEB I 网页全屏 → 交给原生播放器: cdn.test/b.mp4 @84s")}},
        {"subtitles",
         R"({"event":"subtitles","subtitles":[{"url":"https://s.test/en.vtt","label":"English"},{"url":"https://s.test/x.vtt","label":""}],"referer":"x"})",
         {QStringLiteral("SUB I 探测到字幕 +2 (合计 2): English, (无标签)")}},
        // A page could fill the log with them.
        {"an unknown kind", R"({"event":"surprise","src":"https://a.test/x.m3u8"})", {}},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        coordinator.noteUserInput();  // a full-screen click is one
        EXPECT_EQ(handle(c.body), c.lines);
    }
}

TEST_F(CoordinatorTest, MalformedAndHostileMessagesChangeNothingAndLogNothing)
{
    const QString longText = QString(WebViewCoordinator::kMaxMessageLength, QLatin1Char('a'));
    const QList<QPair<const char*, QString>> cases = {
        {"wrong channel",
         consoleText(R"({"event":"detected","src":"https://a.test/a.m3u8"})", QStringLiteral("other"))},
        {"body no object", consoleText(R"(["detected"])")},
        {"body a text", consoleText(R"("detected")")},
        {"event no text", consoleText(R"({"event":5,"src":"https://a.test/a.m3u8"})")},
        {"no event", consoleText(R"({"src":"https://a.test/a.m3u8"})")},
        {"empty src", consoleText(R"({"event":"detected","src":""})")},
        {"src no text", consoleText(R"({"event":"openNative","src":{"x":1}})")},
        {"src no web address", consoleText(R"({"event":"detected","src":"javascript:alert(1)//.m3u8"})")},
        {"file stream", consoleText(R"({"event":"openNative","src":"file:///etc/passwd.mp4"})")},
        {"subtitles no list", consoleText(R"({"event":"subtitles","subtitles":"https://a.test/a.vtt"})")},
        {"subtitles list of texts", consoleText(R"({"event":"subtitles","subtitles":["https://a.test/a.vtt"]})")},
        {"subtitle without url", consoleText(R"({"event":"subtitles","subtitles":[{"label":"x"},{"url":7}]})")},
        {"relative subtitle", consoleText(R"({"event":"subtitles","subtitles":[{"url":"/subs/en.vtt"}]})")},
        {"broken json", kLinePrefix + QStringLiteral("{\"name\":")},
        {"envelope no object", kLinePrefix + QStringLiteral("[1,2]")},
        {"name no text", kLinePrefix + QStringLiteral(R"({"name":1,"body":{}})")},
        {"too long",
         consoleText(R"({"event":"detected","src":"https://a.test/a.m3u8","title":")" + longText.toUtf8() + "\"}")},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        testsupport::LogCapture capture;
        EXPECT_TRUE(coordinator.handleConsoleMessage(text));
        settle();
        EXPECT_EQ(logLines(capture), QStringList());
    }
    EXPECT_FALSE(model.detectedStream());
    EXPECT_FALSE(model.hasNativePlayableVideo());
    EXPECT_TRUE(model.detectedSubtitles().isEmpty());
    EXPECT_FALSE(model.nativePlayRequest());
}

TEST_F(CoordinatorTest, ThePagesOwnConsoleLinesAreNotMessages)
{
    EXPECT_FALSE(coordinator.handleConsoleMessage(QStringLiteral("hello")));
    EXPECT_FALSE(coordinator.handleConsoleMessage(QStringLiteral(R"({"name":"pelimoraNative","body":{}})")));
}

// Lines a page writes on the console itself, without the page scripts' key
// or with another, are not read: they change nothing, log nothing, count
// against no budget and take no user input, however many come. The page
// scripts' own lines after them are handled.
TEST_F(CoordinatorMessageKey, LinesWithoutThePageScriptsKeyTakeNothing)
{
    const QString envelope = QStringLiteral(R"({"name":"pelimoraNative","body":%1})");
    const QString forgedBodies[] = {
        QStringLiteral(R"({"event":"openNative","src":"https://ads.example/forged.m3u8","currentTime":0})"),
        QStringLiteral(R"({"event":"detected","src":"https://ads.example/forged.m3u8"})"),
        QStringLiteral(R"({"event":"playError","errName":"NotAllowedError","errMessage":"forged"})"),
    };
    const QString prefix = WebViewCoordinator::kMessagePrefix;
    QStringList forged;
    for (const QString& body : forgedBodies) {
        const QString json = envelope.arg(body);
        forged << prefix + json  // no key
               << prefix + QStringLiteral("00000000 ") + json  // another key
               << prefix + kKey + QStringLiteral("0 ") + json  // a longer one
               << prefix + kKey + json  // no space after it
               << prefix + kKey.toUpper() + QLatin1Char(' ') + json;
    }

    testsupport::LogCapture capture;
    coordinator.noteUserInput();
    int read = 0;
    for (int round = 0; round < 200; ++round) {
        for (const QString& line : forged)
            read += coordinator.handleConsoleMessage(line) ? 1 : 0;
    }
    settle();
    EXPECT_EQ(read, 0);
    EXPECT_EQ(capture.lines(), QStringList());
    EXPECT_FALSE(model.detectedStream());
    EXPECT_FALSE(model.nativePlayRequest());

    // The page scripts' own: the stream, and the hand-off of the same input.
    EXPECT_TRUE(coordinator.handleConsoleMessage(consoleText(
        R"({"event":"detected","src":"https://news.example/film.m3u8","referer":"https://news.example"})")));
    EXPECT_TRUE(coordinator.handleConsoleMessage(consoleText(
        R"({"event":"openNative","src":"https://news.example/film.m3u8","referer":"https://news.example","currentTime":4})")));
    settle();
    ASSERT_TRUE(model.detectedStream());
    EXPECT_EQ(model.detectedStream()->url, QStringLiteral("https://news.example/film.m3u8"));
    ASSERT_TRUE(model.nativePlayRequest());
    EXPECT_EQ(model.nativePlayRequest()->url, QStringLiteral("https://news.example/film.m3u8"));

    // Without a key (a view without page scripts) nothing is read.
    WebViewCoordinator unkeyed{&model, nullptr, &clock};
    EXPECT_FALSE(unkeyed.handleConsoleMessage(consoleText(R"({"event":"playError","errName":"E"})")));
    unkeyed.setMessageKey(kKey);
    EXPECT_TRUE(unkeyed.handleConsoleMessage(consoleText(R"({"event":"playError","errName":"E"})")));
}

TEST_F(CoordinatorTest, LongPageTextsAreCutInLogLines)
{
    const QByteArray longName(5000, 'N');
    const QStringList lines = handle(R"({"event":"playError","errName":")" + longName + R"(","errMessage":"m"})");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_LT(lines[0].size(), 400);
}

// A stream with a path as long as an address may be, a referer and a title
// that carry line breaks:
// each log line stays short and on one line, and the path's query never
// shows.
TEST_F(CoordinatorTest, APagesTextsCannotFloodOrForgeLogLines)
{
    testsupport::LogCapture capture;
    const QByteArray path(WebViewCoordinator::kMaxAddressLength - 100, 'p');
    coordinator.handleConsoleMessage(consoleText(
        R"({"event":"detected","src":"https://cdn.example/)" + path
        + R"(.m3u8?token=s3cret","referer":"https://a.example\r\n[Pelimora][E][WEB] forged","title":"T\nitle"})"));
    coordinator.handleConsoleMessage(consoleText(
        R"({"event":"subtitles","subtitles":[{"url":"https://s.example/a.vtt","label":"L\r\n[Pelimora][E][SUB] x"}]})"));
    coordinator.handleConsoleMessage(
        consoleText(R"({"event":"playError","errName":"N\u2028ame","errMessage":"m\u0085x"})"));
    settle();
    const QStringList lines = capture.lines();
    ASSERT_EQ(lines.size(), 4) << lines.join("\n").toStdString();
    for (const QString& line : lines) {
        EXPECT_LT(line.size(), 400) << line.left(200).toStdString();
        EXPECT_FALSE(line.contains(QRegularExpression("[\\r\\n\\x{85}\\x{2028}]"))) << line.toStdString();
        EXPECT_FALSE(line.contains("s3cret"));
    }
    EXPECT_TRUE(lines.contains(
        "[Pelimora][I][WEB]   来源 frame=https://a.example\\r\\n[Pelimora][E][WEB] forged title=T\\nitle"));
    EXPECT_TRUE(lines.contains("[Pelimora][I][SUB] 探测到字幕 +1 (合计 1): L\\r\\n[Pelimora][E][SUB] x"));
}

TEST_F(CoordinatorTest, ARepeatedStreamTakesTheNewTitleSilently)
{
    handle(R"({"event":"detected","src":"https://a.test/a.m3u8","referer":"o1","title":"One"})");
    const QStringList lines
        = handle(R"({"event":"detected","src":"https://a.test/a.m3u8","referer":"o2","title":"Two"})");
    EXPECT_EQ(lines, QStringList());
    ASSERT_TRUE(model.detectedStream());
    EXPECT_EQ(*model.detectedStream(), (DetectedStream{"https://a.test/a.m3u8", "o2", "Two", ""}));
    EXPECT_TRUE(model.hasNativePlayableVideo());
}

// Streams reported again after others, also from another frame: the log
// names each once, while the last one reported is still the one offered.
TEST_F(CoordinatorTest, EachStreamIsNamedInTheLogOnceAndTheLastReportedIsOffered)
{
    struct Report {
        const char* src;
        const char* referer;
        int lines;  // log lines it writes
    };
    const QList<Report> reports = {
        {"https://a.test/film.m3u8", "https://a.test", 2},
        {"https://a.test/preview-1.mp4", "https://a.test", 2},
        {"https://a.test/film.m3u8", "https://a.test", 0},
        {"https://a.test/preview-2.mp4", "https://a.test", 2},
        {"https://a.test/preview-1.mp4", "https://embed.test", 0},
        {"https://a.test/film.m3u8", "https://embed.test", 0},
    };
    for (const Report& r : reports) {
        SCOPED_TRACE(r.src);
        const QStringList lines = handle(QByteArray(R"({"event":"detected","src":")") + r.src + R"(","referer":")"
                                         + r.referer + R"(","title":"T"})");
        EXPECT_EQ(lines.size(), r.lines) << lines.join(" | ").toStdString();
        ASSERT_TRUE(model.detectedStream());
        EXPECT_EQ(*model.detectedStream(), (DetectedStream{r.src, r.referer, "T", QUrl(r.referer).host()}));
    }
}

// Addresses no stream has (longer than kMaxAddressLength) are dropped where
// they come in, beside ordinary ones that still are reported and offered;
// so are origins that long. Titles and labels are kept cut.
TEST_F(CoordinatorTest, OverlongAddressesAreDroppedBesideOrdinaryOnes)
{
    const auto address = [](qsizetype length, const char* ending) {
        const QByteArray head = "https://cdn.test/";
        const QByteArray tail(ending);
        return head + QByteArray(length - head.size() - tail.size(), 'a') + tail;
    };
    const QByteArray longest = address(WebViewCoordinator::kMaxAddressLength, ".m3u8");
    const QByteArray tooLong = address(WebViewCoordinator::kMaxAddressLength + 1, ".m3u8");
    const QByteArray huge = address(400'000, ".m3u8");
    const QByteArray origin = "https://cdn.test";
    const QByteArray longOrigin = origin + '/' + QByteArray(WebViewCoordinator::kMaxAddressLength, 'o');
    const struct {
        const char* name;
        QByteArray src;
        QByteArray referer;
        bool kept;
    } cases[] = {
        {"ordinary", "https://cdn.test/film.m3u8", origin, true},
        {"longest", longest, origin, true},
        {"one too long", tooLong, origin, false},
        {"400,000 characters", huge, origin, false},
        {"overlong origin", "https://cdn.test/other.m3u8", longOrigin, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* event : {"detected", "openNative"}) {
            SCOPED_TRACE(event);
            model.setNativePlayRequest(std::nullopt);
            handle(R"({"event":"detected","src":"https://cdn.test/before.m3u8","referer":"https://cdn.test"})");
            coordinator.noteUserInput();
            handle(QByteArray(R"({"event":")") + event + R"(","src":")" + c.src + R"(","referer":")" + c.referer
                   + R"(","title":"T"})");
            const QString src = QString::fromLatin1(c.src);
            if (QByteArray(event) == "detected") {
                ASSERT_TRUE(model.detectedStream());
                EXPECT_EQ(model.detectedStream()->url, c.kept ? src : QStringLiteral("https://cdn.test/before.m3u8"));
            } else {
                EXPECT_EQ(model.nativePlayRequest().has_value(), c.kept);
            }
        }
    }
    // The play button offers the ordinary one reported beside a long one.
    handle(R"({"event":"detected","src":"https://cdn.test/film.m3u8","referer":"https://cdn.test"})");
    handle(QByteArray(R"({"event":"detected","src":")") + huge + R"(","referer":"https://cdn.test"})");
    model.requestNativePlayback();
    ASSERT_TRUE(model.nativePlayRequest());
    EXPECT_EQ(model.nativePlayRequest()->url, "https://cdn.test/film.m3u8");
    EXPECT_EQ(coordinator.loggedStreamBytes(),
              (QStringLiteral("https://cdn.test/film.m3u8").size()
               + QStringLiteral("https://cdn.test/before.m3u8").size() + longest.size())
                  * qsizetype(sizeof(QChar)));

    // Subtitle tracks: the long one of a message drops out, the others stay.
    handle(R"({"event":"subtitles","subtitles":[{"url":")" + address(100'000, ".vtt") + R"(","label":"Long"},)"
           + R"({"url":")" + address(WebViewCoordinator::kMaxAddressLength, ".vtt") + R"(","label":"Longest"},)"
           + R"({"url":"https://cdn.test/en.vtt","label":")" + QByteArray(5000, 'L') + R"("}]})");
    ASSERT_EQ(model.detectedSubtitles().size(), 2);
    EXPECT_EQ(model.detectedSubtitles()[0].label, "Longest");
    EXPECT_EQ(model.detectedSubtitles()[1].url, "https://cdn.test/en.vtt");
    EXPECT_EQ(model.detectedSubtitles()[1].label, QString(WebViewCoordinator::kMaxPageText, 'L'));

    // A title kept with the stream is cut.
    handle(R"({"event":"detected","src":"https://cdn.test/titled.m3u8","title":")" + QByteArray(300'000, 't')
           + R"("})");
    ASSERT_TRUE(model.detectedStream());
    EXPECT_EQ(model.detectedStream()->title.size(), WebViewCoordinator::kMaxPageText);
}

// The streams the log has named are remembered up to a number and a size in
// bytes, whichever comes first; past them further streams are still named,
// just not remembered. The next document starts afresh; a navigation that is
// refused changes nothing.
TEST_F(CoordinatorMemory, TheNamedStreamsAreBoundedInBytesAndForgottenWithTheDocument)
{
    const auto report = [&](const QString& src) {
        // At a pace within the budget, and one the log writes every line of.
        clock.advance(PageLogLimit::kWindow);
        testsupport::LogCapture capture;
        coordinator.handleConsoleMessage(consoleText(QByteArray(R"({"event":"detected","src":")") + src.toUtf8()
                                                     + R"(","referer":"https://cdn.test"})"));
        settle();
        return capture.linesStartingWith(QStringLiteral("[Pelimora][I][WEB] 探测到视频流: ")).size();
    };
    const auto longAddress = [](int n) {
        const QString head = QStringLiteral("https://cdn.test/%1/").arg(n, 4, 10, QLatin1Char('0'));
        return head + QString(WebViewCoordinator::kMaxAddressLength - head.size() - 5, QLatin1Char('a'))
            + QStringLiteral(".m3u8");
    };
    const qsizetype perAddress = WebViewCoordinator::kMaxAddressLength * qsizetype(sizeof(QChar));
    const int fit = int(WebViewCoordinator::kMaxLoggedStreamBytes / perAddress);
    ASSERT_GT(fit, 10);
    const struct {
        const char* name;
        std::function<QString(int)> address;
        int remembered;
    } cases[] = {
        {"long addresses", longAddress, fit},
        {"short addresses", [](int n) { return QStringLiteral("https://cdn.test/%1.m3u8").arg(n); },
         int(WebViewCoordinator::kMaxLoggedStreams)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        coordinator.loadStarted(QStringLiteral("https://cdn.test/page"), QUrl("https://cdn.test/page"));
        EXPECT_EQ(coordinator.loggedStreamCount(), 0);
        EXPECT_EQ(coordinator.loggedStreamBytes(), 0);
        for (int n = 0; n < c.remembered + 20; ++n)
            ASSERT_EQ(report(c.address(n)), 1) << n;
        EXPECT_EQ(coordinator.loggedStreamCount(), c.remembered);
        EXPECT_LE(coordinator.loggedStreamBytes(), WebViewCoordinator::kMaxLoggedStreamBytes);
        // One remembered is not named again; one past the bounds is.
        EXPECT_EQ(report(c.address(0)), 0);
        EXPECT_EQ(report(c.address(c.remembered - 1)), 0);
        EXPECT_EQ(report(c.address(c.remembered + 5)), 1);
        ASSERT_TRUE(model.detectedStream());
        EXPECT_EQ(model.detectedStream()->url, c.address(c.remembered + 5));
    }

    // A refused navigation keeps what the page shown made the log name.
    coordinator.loadStarted(QStringLiteral("https://cdn.test/page"), QUrl("tel:+123"));
    EXPECT_GT(coordinator.loggedStreamCount(), 0);
    EXPECT_EQ(report(QStringLiteral("https://cdn.test/0.m3u8")), 0);
    // The next document's streams are named again.
    coordinator.loadStarted(QStringLiteral("https://cdn.test/next"), QUrl("https://cdn.test/next"));
    EXPECT_EQ(coordinator.loggedStreamCount(), 0);
    EXPECT_EQ(coordinator.loggedStreamBytes(), 0);
    EXPECT_EQ(report(QStringLiteral("https://cdn.test/0.m3u8")), 1);
    EXPECT_EQ(report(QStringLiteral("https://cdn.test/0.m3u8")), 0);
}

TEST_F(CoordinatorTest, KnownSubtitlesAreCountedOnceButEveryLabelIsLogged)
{
    handle(
        R"({"event":"subtitles","subtitles":[{"url":"https://s.test/a.vtt","label":"A"},{"url":"https://s.test/b.vtt","label":"B"}]})");
    EXPECT_EQ(handle(R"({"event":"subtitles","subtitles":[{"url":"https://s.test/a.vtt","label":"A"}]})"),
              QStringList());
    EXPECT_EQ(
        handle(
            R"({"event":"subtitles","subtitles":[{"url":"https://s.test/a.vtt","label":"A"},{"url":"https://s.test/c.srt","label":""},{"url":"https://s.test/b.vtt","label":"B"}]})"),
        QStringList{QStringLiteral("SUB I 探测到字幕 +1 (合计 3): A, (无标签), B")});
}

TEST_F(CoordinatorTest, ASiteRelativeSubtitleIsReadAgainstTheFramesOrigin)
{
    webtest::FakeWebView view;
    view.urlValue = QStringLiteral("http://localhost:8790/page.html");
    model.attach(&view);
    handle(
        R"({"event":"subtitles","subtitles":[{"url":"/subs/es.srt","label":"Español"},{"url":"subs/x.vtt","label":""},{"url":"//evil.test/x.vtt","label":""}],"referer":"http://localhost:8790","ancestors":[]})");
    EXPECT_EQ(model.detectedSubtitles(),
              (QList<WebSubtitle>{{"http://localhost:8790/subs/es.srt", "Español", PageReach::localMachine}}));
    // Without a web origin nothing is guessed.
    handle(R"({"event":"subtitles","subtitles":[{"url":"/subs/fr.srt","label":"x"}],"referer":"null"})");
    EXPECT_EQ(model.detectedSubtitles().size(), 1);
}

TEST_F(CoordinatorTest, AFullScreenClickAsksForNativePlaybackFromThePagesPosition)
{
    handle(R"({"event":"subtitles","subtitles":[{"url":"https://s.test/a.vtt","label":"A"}]})");
    handle(R"({"event":"detected","src":"https://a.test/other.m3u8","referer":"o","title":"Held"})");
    coordinator.noteUserInput();  // the click on the page's control
    handle(
        R"({"event":"openNative","src":"https://cdn.test/b.mp4","referer":"https://p.test","title":"","currentTime":83.6})");
    ASSERT_TRUE(model.nativePlayRequest());
    const NativePlayerParams& r = *model.nativePlayRequest();
    EXPECT_EQ(r.url, QStringLiteral("https://cdn.test/b.mp4"));
    EXPECT_EQ(r.title, QString());
    EXPECT_DOUBLE_EQ(r.startAt(), 83.6);
    EXPECT_TRUE(r.autoFullscreen);
    EXPECT_EQ(r.referer, QStringLiteral("https://p.test"));
    EXPECT_EQ(r.subtitles, (QList<WebSubtitle>{{"https://s.test/a.vtt", "A"}}));
    // The held stream is not touched.
    EXPECT_EQ(model.detectedStream()->url, QStringLiteral("https://a.test/other.m3u8"));
}

// A frame of another site names the stream: the toolbar's play button, like
// the page's own hand-off, shows beside the frame's title the host the page
// is really on, the outermost frame's as the channel reads it, not the
// frame's own.
TEST_F(CoordinatorTest, ThePlayButtonCarriesTheHostOfThePageTheStreamWasFoundOn)
{
    webtest::FakeWebView view;
    view.urlValue = QStringLiteral("https://news.example/watch");
    model.attach(&view);
    handle(
        R"({"event":"detected","src":"https://cdn.example/v.m3u8","referer":"https://ads.example","ancestors":["https://player.example","https://news.example"],"title":"Embedded player"})");
    // The user goes on to another site before pressing the button.
    view.urlValue = QStringLiteral("https://elsewhere.example/");
    model.requestNativePlayback();
    ASSERT_TRUE(model.nativePlayRequest());
    EXPECT_EQ(model.nativePlayRequest()->title, QStringLiteral("Embedded player"));
    EXPECT_EQ(model.nativePlayRequest()->pageHost, QStringLiteral("news.example"));
}

// A public page cannot make the player fetch the machine's or the local
// network's addresses, however it writes them; a page on such a host can,
// and so can a page opened by a name that only this network answers for.
TEST_F(CoordinatorTest, APageReportsNothingMorePrivateThanItself)
{
    // Each refusal is written: a second passes between them.
    ManualClock clock;
    coordinator.setClock(&clock);
    webtest::FakeWebView view;
    view.urlValue = QStringLiteral("https://news.example.com/article");
    model.attach(&view);
    const char* const refused[] = {
        "http://127.0.0.1:8080/admin.m3u8",
        "http://2130706433/a.m3u8",
        "http://0x7f.1/a.m3u8",
        "http://[::1]/a.m3u8",
        "http://192.168.1.1/a.m3u8",
        "https://cdn.example/proxy/v.m3u8?url=http%3A%2F%2F127.0.0.1%2Fadmin.m3u8",
    };
    for (const char* src : refused) {
        clock.advance(PageLogLimit::kWindow);
        const QStringList detected
            = handle(QByteArray(R"({"event":"detected","referer":"https://news.example.com","title":"t","src":")") + src
                     + "\"}");
        EXPECT_EQ(detected.size(), 1) << src;
        EXPECT_TRUE(detected.value(0).startsWith(QStringLiteral("WEB W 忽略比页面更私密的地址: "))) << src;
        handle(QByteArray(R"({"event":"openNative","referer":"https://news.example.com","title":"t","src":")") + src
               + "\"}");
    }
    EXPECT_FALSE(model.detectedStream());
    EXPECT_FALSE(model.nativePlayRequest());
    handle(
        R"({"event":"subtitles","subtitles":[{"url":"http://127.1/a.vtt","label":"L"},{"url":"https://s.example/b.vtt","label":"P"}]})");
    EXPECT_EQ(model.detectedSubtitles(), (QList<WebSubtitle>{{"https://s.example/b.vtt", "P"}}));

    for (const char* page : {"http://127.0.0.1:8790", "http://media-box.lan:8096"}) {
        SCOPED_TRACE(page);
        for (const char* src : refused) {
            const QStringList detected = handle(QByteArray(R"({"event":"detected","referer":")") + page
                                                + R"(","ancestors":[],"title":"t","src":")" + src + "\"}");
            EXPECT_TRUE(detected.filter(QStringLiteral("更私密")).isEmpty()) << src;
            ASSERT_TRUE(model.detectedStream());
            EXPECT_EQ(model.detectedStream()->url, QString::fromLatin1(src));
        }
    }
}

// A hand-off, from the toolbar or from the page's own control, carries how
// far the document that reported it may reach: the player's stream may reach
// as far, so a page on this machine, or one opened by a name of this network,
// may name its server by a name of its own network. A frame reaches no
// further than the page around it nor than its own origin, and the address
// the view shows (a pop-up loading in place) lends nothing.
TEST_F(CoordinatorTest, AHandOffCarriesHowFarItsDocumentMayReach)
{
    webtest::FakeWebView view;
    model.attach(&view);
    const QByteArray loopback = "http://127.0.0.1:8096/film.m3u8";
    const struct {
        const char* name;
        const char* origin;
        const char* ancestors;  // as the channel writes them; null: none written
        const char* viewShows;
        PageReach reach;
        const char* pageHost;
    } cases[] = {
        {"a public page", "https://news.example.com", "[]", "https://news.example.com/watch", PageReach::publicNetwork,
         "news.example.com"},
        {"a local name under a public one", "http://media-box.lan.example.com", "[]", "", PageReach::publicNetwork,
         "media-box.lan.example.com"},
        {"a page of the local network", "http://192.168.1.20:8096", "[]", "", PageReach::privateNetwork,
         "192.168.1.20"},
        {"a page on this machine", "http://127.0.0.1:8790", "[]", "", PageReach::localMachine, "127.0.0.1"},
        {"a page on localhost", "http://localhost:8790", "[]", "", PageReach::localMachine, "localhost"},
        {"a home server by its name", "http://media-box.lan:8096", "[]", "", PageReach::localMachine, "media-box.lan"},
        {"a home server by one label", "http://nas", "[]", "", PageReach::localMachine, "nas"},
        {"a home server's own frame", "http://media-box.lan:8096", R"(["http://media-box.lan:8096"])", "",
         PageReach::localMachine, "media-box.lan"},
        {"a frame of the local network in a page on this machine", "http://192.168.1.20",
         R"(["http://127.0.0.1:8790"])", "", PageReach::privateNetwork, "127.0.0.1"},
        {"an advertising frame in a home server's page", "https://ads.example.com", R"(["http://media-box.lan:8096"])",
         "http://media-box.lan:8096/web/index.html", PageReach::publicNetwork, "media-box.lan"},
        {"a home server's frame in an advertising frame", "http://media-box.lan:8096",
         R"(["https://ads.example.com","http://media-box.lan:8096"])", "", PageReach::publicNetwork, "media-box.lan"},
        {"a local frame in a public page", "http://127.0.0.1:8790", R"(["https://news.example.com"])", "",
         PageReach::publicNetwork, "news.example.com"},
        {"a frame without an origin in a home server's page", "null", R"(["http://media-box.lan:8096"])", "",
         PageReach::publicNetwork, "media-box.lan"},
        {"a public page while its pop-up loads on this machine", "https://news.example.com", "[]",
         "http://localhost:1/", PageReach::publicNetwork, "news.example.com"},
        {"a report the channel did not write", "http://127.0.0.1:8790", nullptr, "http://127.0.0.1:8790/",
         PageReach::publicNetwork, "127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.urlValue = QString::fromLatin1(c.viewShows);
        const QByteArray source = QByteArray(R"("referer":")") + c.origin + '"'
            + (c.ancestors ? QByteArray(R"(,"ancestors":)") + c.ancestors : QByteArray());
        const auto report = [&](const char* event, const QByteArray& src) {
            handle(QByteArray(R"({"event":")") + event + R"(",)" + source + R"(,"title":"t","src":")" + src + "\"}");
        };
        report("detected", "http://media-box.lan/v.m3u8");
        model.requestNativePlayback();
        ASSERT_TRUE(model.nativePlayRequest());
        EXPECT_EQ(model.nativePlayRequest()->reach, c.reach) << "from the toolbar";
        EXPECT_EQ(model.nativePlayRequest()->pageHost, QString::fromLatin1(c.pageHost));
        model.setNativePlayRequest(std::nullopt);

        coordinator.noteUserInput();
        report("openNative", "http://media-box.lan/v.m3u8");
        ASSERT_TRUE(model.nativePlayRequest());
        EXPECT_EQ(model.nativePlayRequest()->reach, c.reach) << "from the page";
        model.setNativePlayRequest(std::nullopt);

        // A stream on this machine is taken only where the report may reach it.
        report("detected", loopback);
        EXPECT_EQ(model.detectedStream()->url == QString::fromLatin1(loopback), c.reach == PageReach::localMachine);
    }
}

// Any frame can post a hand-off, open a window or follow a mail link, as
// often as it likes; each needs a real input of the user in the view, fresh
// and not used by another, given to the document that asks. The request
// carries the title the page chose and, for the player to show beside it,
// the page's host.
TEST_F(CoordinatorUserInput, PagesActOnlyOncePerFreshUserInput)
{
    UserDefaultsStorage::setAdBlockEnabled(false);
    QList<QUrl> mails;
    coordinator.setMailOpener([&](const QUrl& url) { mails << url; });
    const QString handOff = consoleText(
        R"({"event":"openNative","src":"https://cdn.example/v.mp4","referer":"https://ads.example","ancestors":["https://news.example"],"title":"Your bank: session expired","currentTime":1})");
    const auto post = [&] {
        coordinator.handleConsoleMessage(handOff);
        settle();
    };

    testsupport::LogCapture log;
    for (int i = 0; i < 10; ++i) {
        post();
        EXPECT_EQ(coordinator.decideNavigation(QUrl("mailto:x@y.example")),
                  WebViewCoordinator::NavigationDecision::cancel);
        EXPECT_EQ(coordinator.newWindowTarget(QUrl("https://pop.example/")), std::nullopt);
        clock.advance(1000ms);
    }
    EXPECT_FALSE(model.nativePlayRequest());
    EXPECT_TRUE(mails.isEmpty());
    // Said once, not once a second.
    EXPECT_EQ(log.lines(), QStringList{"[Pelimora][W][WEB] 忽略未经用户操作的网页请求: openNative"});

    // A click: one hand-off, with the page's title and host.
    coordinator.noteUserInput();
    clock.advance(WebViewCoordinator::kUserInputWindow);
    post();
    ASSERT_TRUE(model.nativePlayRequest());
    EXPECT_EQ(model.nativePlayRequest()->title, QStringLiteral("Your bank: session expired"));
    EXPECT_EQ(model.nativePlayRequest()->pageHost, QStringLiteral("news.example"));
    model.setNativePlayRequest(std::nullopt);  // the screen acted on it
    post();
    EXPECT_FALSE(model.nativePlayRequest());
    EXPECT_EQ(coordinator.newWindowTarget(QUrl("https://pop.example/")), std::nullopt);

    // Too old.
    coordinator.noteUserInput();
    clock.advance(WebViewCoordinator::kUserInputWindow + 1ms);
    post();
    EXPECT_FALSE(model.nativePlayRequest());

    // Given to a document the main frame then left (a click on a link): the
    // next document has none.
    coordinator.noteUserInput();
    coordinator.documentLeaving();
    post();
    EXPECT_FALSE(model.nativePlayRequest());
    EXPECT_EQ(coordinator.newWindowTarget(QUrl("https://pop.example/")), std::nullopt);

    // One window, one mail link: each takes its own input.
    coordinator.noteUserInput();
    EXPECT_EQ(coordinator.newWindowTarget(QUrl("https://pop.example/")), QUrl("https://pop.example/"));
    EXPECT_EQ(coordinator.newWindowTarget(QUrl("https://pop.example/2")), std::nullopt);
    coordinator.decideNavigation(QUrl("mailto:x@y.example"));
    coordinator.noteUserInput();
    coordinator.decideNavigation(QUrl("mailto:x@y.example"));
    coordinator.decideNavigation(QUrl("mailto:z@y.example"));
    EXPECT_EQ(mails, QList<QUrl>{QUrl("mailto:x@y.example")});
}

// A page posts each kind of message far faster than the browser handles it
// (a log line, a change of state each): beyond its budget a kind is dropped
// unread, and one line a second says how many; each kind has a budget of its
// own, and a page posting at a normal pace loses nothing.
TEST_F(CoordinatorFlood, EachKindBeyondItsBudgetIsDroppedAndCounted)
{
    UserDefaultsStorage::setAdBlockEnabled(false);
    constexpr int burst = PageMessageBudget::kBurst;
    constexpr int perSecond = PageMessageBudget::kPerSecond;

    struct Kind {
        const char* name;
        // The n-th message of the flood, and the words of the debug-log
        // entry it causes when handled (written, or counted by the log's
        // limit).
        std::function<QByteArray(int)> body;
        QString handledLine;
        int burst = PageMessageBudget::kBurst;
    };
    const QList<Kind> kinds = {
        {"playError",
         [](int n) { return QByteArray(R"({"event":"playError","errName":"E)") + QByteArray::number(n) + "\"}"; },
         QStringLiteral("网页 play() 被拒")},
        {"videoState",
         [](int n) { return QByteArray(R"({"event":"videoState","readyState":)") + QByteArray::number(n % 5) + "}"; },
         QStringLiteral("网页视频状态")},
        {"detected",
         [](int n) {
             return QByteArray(R"({"event":"detected","src":"https://cdn.example/)") + QByteArray::number(n)
                 + ".m3u8\"}";
         },
         QStringLiteral("探测到视频流"), PageMessageBudget::kStreamBurst},
        {"subtitles",
         [](int n) {
             return QByteArray(R"({"event":"subtitles","subtitles":[{"url":"https://s.example/)")
                 + QByteArray::number(n) + ".vtt\"}]}";
         },
         QStringLiteral("探测到字幕")},
    };
    const auto handled = [](const testsupport::LogCapture& log, const QString& kind) { return caused(log, kind); };
    const auto report = [](const char* kind, int count) {
        return QStringLiteral("[Pelimora][W][WEB] 网页消息过多，已丢弃 %1 条 %2").arg(count).arg(QLatin1String(kind));
    };
    const auto reports = [](const testsupport::LogCapture& log) {
        return log.linesStartingWith(QStringLiteral("[Pelimora][W][WEB] 网页消息过多"));
    };

    // All kinds at once, 1,000 each in the same instant: each kind takes its
    // burst, the rest are counted and reported a second later, one line each.
    {
        testsupport::LogCapture log;
        for (int n = 0; n < 1000; ++n)
            for (const Kind& kind : kinds)
                coordinator.handleConsoleMessage(consoleText(kind.body(n)));
        settle();
        EXPECT_TRUE(reports(log).isEmpty());
        clock.advance(PageMessageBudget::kReportAfter);
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.name);
            EXPECT_EQ(handled(log, kind.handledLine), kind.burst);
        }
        EXPECT_EQ(
            reports(log),
            (QStringList{report("detected", 1000 - PageMessageBudget::kStreamBurst), report("playError", 1000 - burst),
                         report("subtitles", 1000 - burst), report("videoState", 1000 - burst)}));
        EXPECT_EQ(model.detectedSubtitles().size(), burst);
        ASSERT_TRUE(model.detectedStream());
        EXPECT_EQ(model.detectedStream()->url,
                  QStringLiteral("https://cdn.example/%1.m3u8").arg(PageMessageBudget::kStreamBurst - 1));
    }

    // A flood that goes on, 2,000 a second for ten seconds: a kind gets
    // its budget's rate, and one line a second counts the rest.
    {
        testsupport::LogCapture log;
        int posted = 0;
        for (int tick = 0; tick < 1000; ++tick) {
            clock.advance(10ms);
            for (int i = 0; i < 20; ++i)
                coordinator.handleConsoleMessage(consoleText(kinds[0].body(posted++)));
        }
        clock.advance(PageMessageBudget::kReportAfter);
        settle();
        // What a second refilled after the first flood, then the rate.
        const int taken = handled(log, kinds[0].handledLine);
        EXPECT_NEAR(taken, perSecond + 10 * perSecond, 1);
        const QStringList lines = reports(log);
        EXPECT_GE(lines.size(), 9);
        EXPECT_LE(lines.size(), 11);
        int counted = 0;
        for (const QString& line : lines)
            counted += line.section(QLatin1Char(' '), 2, 2).toInt();
        EXPECT_EQ(taken + counted, posted) << lines.join("\n").toStdString();
    }

    // At a normal pace (one of each kind every 50 ms) nothing is lost, and
    // a hand-off after a click still goes through.
    {
        clock.advance(10s);
        testsupport::LogCapture log;
        for (int n = 0; n < 100; ++n) {
            for (const Kind& kind : kinds)
                coordinator.handleConsoleMessage(consoleText(kind.body(100'000 + n)));
            clock.advance(50ms);
        }
        settle();
        clock.advance(PageLogLimit::kWindow);
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.name);
            EXPECT_EQ(handled(log, kind.handledLine), 100);
        }
        EXPECT_TRUE(reports(log).isEmpty());
        coordinator.noteUserInput();
        coordinator.handleConsoleMessage(consoleText(R"({"event":"openNative","src":"https://cdn.example/v.mp4"})"));
        settle();
        EXPECT_TRUE(model.nativePlayRequest());
    }
}

// Stream reports count against the origin of the frame that posts them: a
// frame that reports new addresses without end loses what is beyond its
// budget, while the page's film from another origin is named at once, and
// frames posting at the page scripts' own pace (a burst, then a steady
// rate) lose nothing, two frames of one origin included. A page cannot
// multiply its budget by its frames: past the last origin of its own, the
// rest share one.
TEST_F(CoordinatorFlood, StreamReportsHaveABudgetPerFrameOrigin)
{
    constexpr int scriptBurst = 150;
    constexpr int scriptsPerSecond = 75;
    static_assert(2 * scriptsPerSecond <= PageMessageBudget::kStreamsPerSecond);
    static_assert(2 * scriptBurst <= PageMessageBudget::kStreamBurst);
    int posted = 0;
    const auto post = [&](const QString& origin) {
        const QString src = origin + QStringLiteral("/s%1.m3u8").arg(posted++);
        coordinator.handleConsoleMessage(consoleText(QByteArray(R"({"event":"detected","src":")") + src.toUtf8()
                                                     + R"(","referer":")" + origin.toUtf8() + R"("})"));
        return src;
    };
    // Every stream handled is offered in turn.
    QStringList offered;
    QObject::connect(&model, &WebBrowserViewModel::detectedStreamChanged, &model, [&] {
        if (model.detectedStream())
            offered << model.detectedStream()->url;
    });
    const auto named = [&](const testsupport::LogCapture&, const QString& src) { return offered.count(src); };
    // Each names a stream in the log, or is counted by the log's limit.
    const auto namedCount = [&](const testsupport::LogCapture& log) {
        settle();
        clock.advance(PageLogLimit::kWindow);
        return caused(log, QStringLiteral("探测到视频流"));
    };

    // An advertising frame reports 1,000 a second for five seconds; the
    // page's film comes in the middle, and is named.
    {
        testsupport::LogCapture log;
        QString film;
        for (int tick = 0; tick < 500; ++tick) {
            clock.advance(10ms);
            for (int i = 0; i < 10; ++i)
                post(QStringLiteral("https://ads.test"));
            if (tick == 250)
                film = post(QStringLiteral("https://films.test"));
        }
        clock.advance(PageMessageBudget::kReportAfter);
        settle();
        EXPECT_EQ(named(log, film), 1);
        EXPECT_NEAR(namedCount(log), PageMessageBudget::kStreamBurst + 5 * PageMessageBudget::kStreamsPerSecond + 1, 2);
        EXPECT_FALSE(log.linesStartingWith(QStringLiteral("[Pelimora][W][WEB] 网页消息过多")).isEmpty());
    }

    // Two frames of one origin and one of another, each at the page
    // scripts' pace for ten seconds after its burst: nothing is dropped.
    {
        clock.advance(10s);
        testsupport::LogCapture log;
        const QStringList origins = {"https://player.test", "https://player.test", "https://other.test"};
        int sent = 0;
        for (int i = 0; i < scriptBurst; ++i)
            for (const QString& origin : origins)
                post(origin), ++sent;
        // Three each every 40 ms.
        static_assert(scriptsPerSecond % 25 == 0);
        for (int tick = 0; tick < 10 * 25; ++tick) {
            clock.advance(40ms);
            for (int i = 0; i < scriptsPerSecond / 25; ++i)
                for (const QString& origin : origins)
                    post(origin), ++sent;
        }
        clock.advance(PageMessageBudget::kReportAfter);
        settle();
        EXPECT_EQ(namedCount(log), sent);
        EXPECT_TRUE(log.linesStartingWith(QStringLiteral("[Pelimora][W][WEB] 网页消息过多")).isEmpty());
    }

    // Thirty origins at once: the ones past the last of their own share one
    // budget.
    {
        clock.advance(10s);
        testsupport::LogCapture log;
        for (int i = 0; i < 1000; ++i)
            for (int o = 0; o < 30; ++o)
                post(QStringLiteral("https://f%1.test").arg(o));
        settle();
        EXPECT_LE(namedCount(log), (PageMessageBudget::kMaxOrigins + 1) * PageMessageBudget::kStreamBurst);
        EXPECT_GE(namedCount(log), PageMessageBudget::kStreamBurst);
    }

    // The next document's frames have budgets of their own again.
    {
        coordinator.loadStarted(QStringLiteral("https://films.test/next"), QUrl("https://films.test/next"));
        testsupport::LogCapture log;
        for (int i = 0; i < 1000; ++i)
            post(QStringLiteral("https://f99.test"));
        settle();
        EXPECT_EQ(namedCount(log), PageMessageBudget::kStreamBurst);
    }
}

// A page that reports without end (refused addresses, new streams, its
// video's state, 25 a second each) cannot flood the log: of each kind the
// first lines of every second are written as they always are, and one line
// a second counts the rest. The next page's first lines are written at
// once, and a page at a normal pace has every line written.
TEST_F(CoordinatorFlood, APageCannotFloodTheLog)
{
    view.urlValue = QStringLiteral("https://news.example.com/watch");
    constexpr int seconds = 20;
    constexpr int perSecond = 25;
    constexpr int lines = PageLogLimit::kLinesPerWindow;
    const QStringList kinds
        = {QStringLiteral("忽略比页面更私密的地址"), QStringLiteral("探测到视频流"), QStringLiteral("网页视频状态")};
    int n = 0;
    const auto refused = [&](int i) { return QStringLiteral("http://127.0.0.1/r%1.m3u8").arg(i); };
    const auto stream = [&](int i) { return QStringLiteral("https://cdn.example/s%1.m3u8").arg(i); };
    const auto post = [&] {
        ++n;
        for (const QString& src : {refused(n), stream(n)})
            coordinator.handleConsoleMessage(consoleText(
                R"({"event":"detected","referer":"https://news.example.com","src":")" + src.toUtf8() + "\"}"));
        coordinator.handleConsoleMessage(
            consoleText(R"({"event":"videoState","readyState":)" + QByteArray::number(n % 5) + "}"));
        settle();
    };
    const auto written = [](const testsupport::LogCapture& log, const QString& kind) {
        const QList<LogEntry> entries = log.entries();
        return int(std::count_if(entries.begin(), entries.end(),
                                 [&](const LogEntry& e) { return e.message.startsWith(kind); }));
    };
    const auto summaries = [](const testsupport::LogCapture& log, const QString& kind) {
        return log.linesStartingWith(QStringLiteral("[Pelimora][W][WEB] 网页日志过多，已略去 "))
            .filter(QStringLiteral(" 条: ") + kind);
    };
    const auto firstOf = [](const testsupport::LogCapture& log, const QString& kind) {
        for (const QString& line : logLines(log))
            if (line.section(QLatin1Char(' '), 2).startsWith(kind))
                return line;
        return QString();
    };

    {
        testsupport::LogCapture log;
        for (int tick = 0; tick < seconds * perSecond; ++tick) {
            post();
            clock.advance(std::chrono::milliseconds(1000 / perSecond));
        }
        clock.advance(PageLogLimit::kWindow);
        // The first of each kind as it always is.
        EXPECT_EQ(firstOf(log, kinds[0]), "WEB W 忽略比页面更私密的地址: " + PlayerManager::redact(refused(1)));
        EXPECT_EQ(firstOf(log, kinds[1]), "WEB I 探测到视频流: " + PlayerManager::redact(stream(1)));
        EXPECT_EQ(firstOf(log, kinds[2]), "WEB I 网页视频状态 readyState=1 networkState=-1 error=0 @");
        EXPECT_TRUE(logLines(log).contains("WEB I   来源 frame=https://news.example.com title="));
        for (const QString& kind : kinds) {
            SCOPED_TRACE(kind.toStdString());
            // Every report was handled: written, or counted.
            EXPECT_EQ(caused(log, kind), seconds * perSecond);
            EXPECT_LE(written(log, kind), (seconds + 1) * lines);
            EXPECT_GE(written(log, kind), seconds * lines);
            EXPECT_LE(summaries(log, kind).size(), seconds + 1);
            EXPECT_GE(summaries(log, kind).size(), seconds);
        }
        EXPECT_TRUE(log.linesStartingWith(QStringLiteral("[Pelimora][W][WEB] 网页消息过多")).isEmpty());
        // Without the limit: four lines a tick.
        EXPECT_LE(log.entries().size(), (seconds + 1) * (4 * lines + 3));
    }

    // The next page in the middle of a second: what the last one had left
    // out is counted at once, and the new page's first lines are written.
    {
        for (int i = 0; i < 2 * lines; ++i)
            post();
        testsupport::LogCapture log;
        coordinator.loadStarted(QStringLiteral("https://news.example/next"), QUrl("https://news.example/next"));
        for (const QString& kind : kinds)
            EXPECT_EQ(summaries(log, kind).size(), 1) << kind.toStdString();
        post();
        EXPECT_EQ(firstOf(log, kinds[0]), "WEB W 忽略比页面更私密的地址: " + PlayerManager::redact(refused(n)));
        EXPECT_EQ(firstOf(log, kinds[1]), "WEB I 探测到视频流: " + PlayerManager::redact(stream(n)));
    }

    // A page at a normal pace, five of each kind a second: every line is
    // written.
    {
        clock.advance(PageLogLimit::kWindow);
        testsupport::LogCapture log;
        for (int tick = 0; tick < 10 * 5; ++tick) {
            post();
            clock.advance(200ms);
        }
        clock.advance(PageLogLimit::kWindow);
        for (const QString& kind : kinds) {
            EXPECT_EQ(written(log, kind), 50) << kind.toStdString();
            EXPECT_TRUE(summaries(log, kind).isEmpty()) << kind.toStdString();
        }
    }
}

TEST_F(CoordinatorTest, NavigationDecisions)
{
    QList<QUrl> mails;
    coordinator.setMailOpener([&](const QUrl& url) { mails << url; });
    using D = WebViewCoordinator::NavigationDecision;
    const QList<QPair<QString, D>> cases = {
        {"https://a.test/", D::allow},
        {"HTTP://a.test/", D::allow},
        {"about:blank", D::allow},
        {"blob:https://a.test/1", D::allow},
        {"data:text/html,x", D::allow},
        {"tel:+123", D::cancel},
        {"javascript:alert(1)", D::cancel},
        {"file:///etc/passwd", D::cancel},
        {"mailto:a@b.test", D::cancel},
        {"MAILTO:c@d.test", D::cancel},
        {"", D::cancel},
        {"relative/path", D::cancel},
    };
    for (const auto& [url, decision] : cases) {
        SCOPED_TRACE(url.toStdString());
        coordinator.noteUserInput();  // each one a click on a link
        EXPECT_EQ(coordinator.decideNavigation(QUrl(url)), decision);
    }
    EXPECT_EQ(mails, (QList<QUrl>{QUrl("mailto:a@b.test"), QUrl("MAILTO:c@d.test")}));
}

TEST_F(CoordinatorTest, NewWindowsOpenInPlaceOnlyWhileAdBlockingIsOff)
{
    const QUrl target("https://pop.test/");
    UserDefaultsStorage::setAdBlockEnabled(false);
    coordinator.noteUserInput();
    EXPECT_EQ(coordinator.newWindowTarget(target), target);
    EXPECT_EQ(coordinator.newWindowTarget(QUrl()), std::nullopt);
    UserDefaultsStorage::setAdBlockEnabled(true);
    EXPECT_EQ(coordinator.newWindowTarget(target), std::nullopt);
}

TEST_F(CoordinatorTest, LoadFailuresShowWhyInWordsAndLogTheEnginesCode)
{
    testsupport::LogCapture capture;
    coordinator.loadFailed(-105, QStringLiteral("net::ERR_NAME_NOT_RESOLVED"));
    EXPECT_EQ(model.loadFailedMessage(), QStringLiteral("The server could not be found."));
    coordinator.loadStarted(QStringLiteral("https://a.test/"));
    EXPECT_EQ(model.loadFailedMessage(), std::nullopt);
    coordinator.loadFailed(WebViewCoordinator::kCancelledLoadCode, QStringLiteral("cancelled"));
    EXPECT_EQ(model.loadFailedMessage(), std::nullopt);
    coordinator.loadFinished(QString());
    EXPECT_EQ(logLines(capture),
              (QStringList{QStringLiteral("WEB E 加载失败: -105 net::ERR_NAME_NOT_RESOLVED"),
                           QStringLiteral("WEB I 开始加载: a.test/"), QStringLiteral("WEB I 加载完成: ?")}));
}

TEST_F(CoordinatorTest, EachEngineFailureHasAReasonUsersRead)
{
    const QList<QPair<int, QString>> cases = {
        {-105, "The server could not be found."},
        {-137, "The server could not be found."},
        {-102, "The server refused the connection."},
        {-7, "The server took too long to answer."},
        {-118, "The server took too long to answer."},
        {-106, "You are not connected to the network."},
        {-202, "The server's certificate is not trusted."},
        {-200, "The server's certificate is not trusted."},
        {-312, "This address is not allowed."},
        {-301, "This address is not allowed."},
        {-20, "This address is not allowed."},
        {-101, "The page could not be reached."},
        {-324, "The page could not be reached."},
        // A 404 without a page of the site's own never commits.
        {404, "The page could not be reached."},
    };
    for (const auto& [code, key] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(WebViewCoordinator::failureKey(code), key);
    }
}

// A site's own error page (a 404, a 503 challenge) is a page: no failure
// text, and its load ends as any load does.
TEST_F(CoordinatorTest, APageTheSiteSentWithAnErrorStatusIsTheSitesOwnAnswer)
{
    webtest::FakeWebView view;
    view.urlValue = QStringLiteral("https://a.test/missing?token=secret");
    model.attach(&view);
    testsupport::LogCapture capture;
    coordinator.loadStarted(view.urlValue);
    coordinator.loadFailed(404, QStringLiteral("No webpage was found for the web address: <strong jscontent=x>"), true);
    EXPECT_EQ(model.loadFailedMessage(), std::nullopt);
    // The next load that fails before it commits shows the overlay again.
    coordinator.loadStarted(QStringLiteral("https://b.test/"));
    coordinator.loadFailed(-102, QStringLiteral("net::ERR_CONNECTION_REFUSED"));
    EXPECT_EQ(model.loadFailedMessage(), QStringLiteral("The server refused the connection."));
    EXPECT_EQ(logLines(capture),
              (QStringList{QStringLiteral("WEB I 开始加载: ") + PlayerManager::redact(view.urlValue),
                           QStringLiteral("WEB I 加载完成: ") + PlayerManager::redact(view.urlValue),
                           QStringLiteral("WEB I 开始加载: b.test/"),
                           QStringLiteral("WEB E 加载失败: -102 net::ERR_CONNECTION_REFUSED")}));
}

TEST_F(CoordinatorTest, ARefusedNavigationStartsNothing)
{
    model.setLoadFailedMessage(QStringLiteral("The page could not be reached."));
    testsupport::LogCapture capture;
    for (const char* target : {"tel:+123", "mailto:a@b.test", "pelimora-custom://x", "javascript:void(0)"}) {
        SCOPED_TRACE(target);
        coordinator.loadStarted(QStringLiteral("https://a.test/"), QUrl(target));
    }
    EXPECT_EQ(logLines(capture), QStringList());
    EXPECT_EQ(model.loadFailedMessage(), QStringLiteral("The page could not be reached."));
    coordinator.loadStarted(QStringLiteral("https://a.test/"), QUrl("https://a.test/next"));
    EXPECT_EQ(model.loadFailedMessage(), std::nullopt);
}

TEST_F(CoordinatorTest, ALoadWithoutAnAnswerEndsAsTimedOutAfterItsLimit)
{
    using namespace std::chrono_literals;
    ManualClock clock;
    coordinator.setClock(&clock);
    webtest::FakeWebView view;
    model.attach(&view);
    settle();

    struct Case {
        const char* name;
        std::function<void()> answer;  // what the page does before the limit
        bool timedOut;
    };
    const QList<Case> cases = {
        {"never answers", [] {}, true},
        {"commits", [&] { coordinator.pageCommitted(); }, false},
        {"finishes", [&] { coordinator.loadFinished(QStringLiteral("https://a.test/")); }, false},
        {"fails", [&] { coordinator.loadFailed(-102, QStringLiteral("refused")); }, false},
        {"is stopped", [&] { coordinator.loadFailed(WebViewCoordinator::kCancelledLoadCode, {}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.setLoadFailedMessage(std::nullopt);
        view.calls.clear();
        testsupport::LogCapture capture;
        coordinator.loadWithTimeout(QUrl("https://a.test/"));
        coordinator.loadStarted(QStringLiteral("https://a.test/"), QUrl("https://a.test/"));
        clock.advance(WebViewCoordinator::kLoadTimeout - 1ms);
        EXPECT_EQ(view.calls, QStringList{"load https://a.test/"});
        c.answer();
        const bool failedBefore = model.hasLoadFailure();
        clock.advance(1ms);
        if (c.timedOut) {
            EXPECT_EQ(view.calls, (QStringList{"load https://a.test/", "stop"}));
            EXPECT_EQ(model.loadFailedMessage(), QStringLiteral("The server took too long to answer."));
            EXPECT_TRUE(logLines(capture).contains(QStringLiteral("WEB E 加载失败: -7 net::ERR_TIMED_OUT")));
        } else {
            EXPECT_EQ(view.calls, QStringList{"load https://a.test/"});
            EXPECT_EQ(model.hasLoadFailure(), failedBefore);
        }
    }
}

// The engine changes its history as a load starts (reported just before the
// start) and as the page commits, whatever its title: only the commit ends
// the limit. A view that was loading already reports neither start nor the
// change that comes with one.
TEST_F(CoordinatorTest, TheLimitEndsWhenThePageCommitsWhateverItsTitle)
{
    ManualClock clock;
    coordinator.setClock(&clock);
    webtest::FakeWebView view;
    view.titleValue = QStringLiteral("Same title");
    model.attach(&view);
    settle();

    struct Case {
        const char* name;
        bool loadingBefore;  // the view is busy with the page before
        std::function<void()> events;  // what the engine reports before the limit
        bool timedOut;
    };
    const auto start = [&] { coordinator.loadStarted(QStringLiteral("https://a.test/"), QUrl("https://a.test/")); };
    const auto history = [&] { coordinator.historyChanged(); };
    const QList<Case> cases = {
        {"starts and never commits", false, [&] { history(), start(); }, true},
        {"starts and commits", false, [&] { history(), start(), history(); }, false},
        {"commits while the page before was loading", true, [&] { history(); }, false},
        {"is still before its start", false, [&] { history(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.setLoadFailedMessage(std::nullopt);
        view.loading = c.loadingBefore;
        view.calls.clear();
        coordinator.loadWithTimeout(QUrl("https://a.test/"));
        view.loading = true;
        c.events();
        clock.advance(WebViewCoordinator::kLoadTimeout);
        EXPECT_EQ(view.calls.contains("stop"), c.timedOut);
        EXPECT_EQ(model.hasLoadFailure(), c.timedOut);
        // A history change with no time-limited load running does nothing.
        coordinator.historyChanged();
        clock.advance(WebViewCoordinator::kLoadTimeout);
        EXPECT_EQ(model.hasLoadFailure(), c.timedOut);
    }
}

// The engine goes on reporting the load the dead process was running (a
// failure with code 0, a time-out still counting): none of it replaces the
// death notice or writes a line. The next load starts afresh.
TEST_F(CoordinatorTest, APageDeathIsTheLastWordOnItsLoad)
{
    ManualClock clock;
    coordinator.setClock(&clock);
    webtest::FakeWebView view;
    model.attach(&view);
    settle();

    struct Case {
        const char* name;
        std::function<void()> after;  // what the engine reports after the death
    };
    const QList<Case> cases = {
        {"the load fails with code 0", [&] { coordinator.loadFailed(0, QString()); }},
        {"the load fails with a reason", [&] { coordinator.loadFailed(-102, QStringLiteral("refused")); }},
        {"the load's limit passes", [&] { clock.advance(WebViewCoordinator::kLoadTimeout); }},
        {"the load is stopped", [&] { coordinator.loadFailed(WebViewCoordinator::kCancelledLoadCode, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.calls.clear();
        coordinator.loadWithTimeout(QUrl("https://a.test/"));
        coordinator.loadStarted(QStringLiteral("https://a.test/"), QUrl("https://a.test/"));
        testsupport::LogCapture capture;
        coordinator.renderProcessTerminated(WebViewCoordinator::RenderProcessEnd::killed, 9);
        c.after();
        clock.advance(WebViewCoordinator::kLoadTimeout);
        EXPECT_EQ(model.loadFailedMessage(), QStringLiteral("The page stopped working"));
        EXPECT_EQ(logLines(capture), QStringList{QStringLiteral("WEB E 网页进程已终止: killed (退出码 9)")});
        EXPECT_EQ(view.calls, QStringList{"load https://a.test/"});

        // Retry: a new load clears the notice, and its own failure shows.
        coordinator.loadStarted(QStringLiteral("https://a.test/"), QUrl("https://a.test/"));
        EXPECT_EQ(model.loadFailedMessage(), std::nullopt);
        coordinator.loadFailed(0, QStringLiteral("gone"));
        EXPECT_EQ(model.loadFailedMessage(), QStringLiteral("The page could not be reached."));
        EXPECT_TRUE(logLines(capture).contains(QStringLiteral("WEB E 加载失败: 0 gone")));
        model.setLoadFailedMessage(std::nullopt);
    }
}

TEST(PageScripts, TheChannelScriptWritesThePrefixTheCoordinatorReads)
{
    QFile file(QStringLiteral(PELIMORA_TEST_FIXTURES "/../../src/Platform/Web/Engine/scripts/MessageChannel.js"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The script writes the control character as an escape.
    QString prefix = WebViewCoordinator::kMessagePrefix;
    prefix.replace(QChar(0x1e), QStringLiteral("\\u001e"));
    EXPECT_TRUE(text.contains(QLatin1Char('\'') + prefix + QLatin1Char('\''))) << qPrintable(prefix);
}

}  // namespace
