// The browser state over a fake web view: following the view, the native-play
// request, the subtitle list, the ad-block switch and the page's media.
#include "Features/WebBrowser/WebBrowserViewModel.h"

#include "FakeWebView.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/TempSettings.h"

#include "Core/Persistence/UserDefaultsStorage.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using webtest::FakeWebView;
using webtest::settle;

namespace {

// One call to the logEvent dependency, kept so tests can check the name and parameters.
struct Event {
    QString name;
    QVariantMap params;
};

// Records analytics events and counts rule-list requests. listToGive sets what each request
// returns, null included.
class ViewModelTest : public ::testing::Test {
protected:
    testsupport::TempSettings settings;
    QList<Event> events;
    int listRequests = 0;
    std::shared_ptr<const ContentRuleList> listToGive = webtest::markerList();

    std::unique_ptr<WebBrowserViewModel> makeModel()
    {
        WebBrowserViewModel::Dependencies deps;
        deps.logEvent = [this](const QString& name, const QVariantMap& params) { events.append({name, params}); };
        deps.ruleList = [this]() -> QCoro::Task<std::shared_ptr<const ContentRuleList>> {
            ++listRequests;
            // The pointer is copied when a request runs, so changing listToGive only affects later
            // requests.
            co_return std::shared_ptr<const ContentRuleList>(listToGive);
        };
        return std::make_unique<WebBrowserViewModel>(deps);
    }
};

// Attaching reads every value the view already has. The model does not wait for change notices to
// pick up title, address, history, loading state or progress.
TEST_F(ViewModelTest, FollowsTheAttachedViewFromItsCurrentValues)
{
    auto model = makeModel();
    FakeWebView view;
    view.titleValue = QStringLiteral("Page");
    view.urlValue = QStringLiteral("https://a.test/x");
    view.back = true;
    view.loading = true;
    view.progress = 0.4;
    model->attach(&view);
    settle();
    EXPECT_EQ(model->pageTitle(), QStringLiteral("Page"));
    EXPECT_EQ(model->currentURL(), QStringLiteral("https://a.test/x"));
    EXPECT_TRUE(model->canGoBack());
    EXPECT_FALSE(model->canGoForward());
    EXPECT_TRUE(model->isLoading());
    EXPECT_DOUBLE_EQ(model->estimatedProgress(), 0.4);

    // The value read is the view's at the time of the read, not the notice's.
    view.titleValue = QStringLiteral("Second");
    emit view.titleChanged();
    // Changed after the notice was sent but before it was handled on settle. The model ends with
    // "Third", so it reads the view when it handles the notice.
    view.titleValue = QStringLiteral("Third");
    settle();
    EXPECT_EQ(model->pageTitle(), QStringLiteral("Third"));

    // Cleared values are taken as empty, not kept from before.
    view.urlValue.clear();
    view.titleValue.clear();
    emit view.urlChanged();
    emit view.titleChanged();
    settle();
    EXPECT_EQ(model->currentURL(), QString());
    EXPECT_EQ(model->pageTitle(), QString());
}

// Attaching the same view again emits no title change. Attaching another view switches to it, and
// notices from the old one are ignored from then on.
TEST_F(ViewModelTest, ASecondViewReplacesTheFirst)
{
    auto model = makeModel();
    FakeWebView first, second;
    first.titleValue = QStringLiteral("First");
    second.titleValue = QStringLiteral("Second");
    model->attach(&first);
    settle();
    QSignalSpy titles(model.get(), &WebBrowserViewModel::pageTitleChanged);
    model->attach(&first);
    settle();
    EXPECT_EQ(titles.count(), 0);
    model->attach(&second);
    settle();
    EXPECT_EQ(model->pageTitle(), QStringLiteral("Second"));
    first.titleValue = QStringLiteral("Stale");
    emit first.titleChanged();
    settle();
    EXPECT_EQ(model->pageTitle(), QStringLiteral("Second"));
}

TEST_F(ViewModelTest, ThePlayButtonNeedsAStreamAndStartsAtZero)
{
    auto model = makeModel();
    {
        testsupport::LogCapture capture;
        // With no stream, the request only logs a warning and sets no request.
        model->requestNativePlayback();
        EXPECT_EQ(capture.lines(LogCategory::web), QStringList{QStringLiteral("W 点击原生播放但无可用流")});
        EXPECT_FALSE(model->nativePlayRequest());
    }
    FakeWebView view;
    view.titleValue = QStringLiteral("Page title");
    model->attach(&view);
    settle();
    model->appendSubtitles({{"https://s.test/a.vtt", "A"}});
    // The stream has no title of its own, so the page's title is used. The request starts at 0 and
    // carries the stream's page address, host and the subtitles found.
    model->setDetectedStream(DetectedStream{"https://cdn.test/a.m3u8", "https://p.test", "", "p.test"});
    testsupport::LogCapture capture;
    model->requestNativePlayback();
    EXPECT_EQ(capture.lines(LogCategory::web),
              QStringList{QStringLiteral("I 工具栏 → 原生播放: cdn.test/a.m3u8 字幕=1条")});
    ASSERT_TRUE(model->nativePlayRequest());
    NativePlayerParams expected("https://cdn.test/a.m3u8", "Page title", 0, false, "https://p.test",
                                {{"https://s.test/a.vtt", "A"}});
    expected.pageHost = QStringLiteral("p.test");
    EXPECT_EQ(*model->nativePlayRequest(), expected);

    // Cleared first, so the next request is a fresh one, not compared with the last.
    model->setNativePlayRequest(std::nullopt);
    model->setDetectedStream(DetectedStream{"https://cdn.test/a.m3u8", "https://p.test", "Own title", "site.test"});
    model->requestNativePlayback();
    EXPECT_EQ(model->nativePlayRequest()->title, QStringLiteral("Own title"));
    EXPECT_EQ(model->nativePlayRequest()->pageHost, QStringLiteral("site.test"));
}

// Subtitles are kept once per address, and the first label seen wins. The spy counts two signals
// for a call that adds two new tracks and none for a call that adds nothing.
TEST_F(ViewModelTest, SubtitlesAreKeptOncePerAddressUpToTheCap)
{
    auto model = makeModel();
    QSignalSpy changes(model.get(), &WebBrowserViewModel::detectedSubtitlesChanged);
    model->appendSubtitles({{"a", "A"}, {"b", "B"}, {"a", "other label"}});
    EXPECT_EQ(model->detectedSubtitles(), (QList<WebSubtitle>{{"a", "A"}, {"b", "B"}}));
    EXPECT_EQ(changes.count(), 2);
    model->appendSubtitles({{"a", "A2"}});
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(model->detectedSubtitles()[0].label, QStringLiteral("A"));
}

// Past the cap the tracks reported longest ago make room: a page of 300
// tracks keeps its last ones, and the next page's tracks always get in,
// those it reports again included, in the order they came.
TEST_F(ViewModelTest, PastTheCapTheTracksReportedLongestAgoGo)
{
    auto model = makeModel();
    // By the expectations below, the cap is 200: 300 tracks keep numbers 100 to 299.
    constexpr int cap = WebBrowserViewModel::kMaxSubtitles;
    const auto track = [](const QString& name) { return WebSubtitle{"https://s.test/" + name + ".vtt", name}; };
    QList<WebSubtitle> many;
    for (int i = 0; i < 300; ++i)
        many.append(track(QString::number(i)));
    model->appendSubtitles(many);
    ASSERT_EQ(model->detectedSubtitles().size(), cap);
    EXPECT_EQ(model->detectedSubtitles().first(), track("100"));
    EXPECT_EQ(model->detectedSubtitles().last(), track("299"));

    // The next page: one track it shares with the last one, two of its own.
    QSignalSpy changes(model.get(), &WebBrowserViewModel::detectedSubtitlesChanged);
    // "150" is already held, so only two tracks are new and two signals come. The two oldest, 100
    // and 101, make room, and "en" and "es" land at the end.
    model->appendSubtitles({track("150"), track("en"), track("es")});
    EXPECT_EQ(changes.count(), 2);
    ASSERT_EQ(model->detectedSubtitles().size(), cap);
    EXPECT_EQ(model->detectedSubtitles().first(), track("102"));
    EXPECT_EQ(model->detectedSubtitles().mid(cap - 2), (QList<WebSubtitle>{track("en"), track("es")}));
    // More tracks than the cap later, the page's own are still there: the
    // shared one counts as reported by it.
    many.clear();
    // 197 new tracks plus the next page's three fill the 200 exactly. "150" survives with "en" and
    // "es" because reporting it again made it recent.
    for (int i = 0; i < cap - 3; ++i)
        many.append(track("later-" + QString::number(i)));
    model->appendSubtitles(many);
    const QList<WebSubtitle>& kept = model->detectedSubtitles();
    ASSERT_EQ(kept.size(), cap);
    EXPECT_EQ(kept.mid(0, 3), (QList<WebSubtitle>{track("150"), track("en"), track("es")}));
    EXPECT_EQ(kept.last(), track("later-" + QString::number(cap - 4)));
}

// The tracks a screen keeps are bounded in bytes as well: past the bound the
// tracks reported longest ago make room for a long one and a short one.
TEST_F(ViewModelTest, SubtitlesAreBoundedInBytes)
{
    auto model = makeModel();
    // Counts each track's address and label as UTF-16 text, two bytes per character, which is the
    // measure the bound is checked against.
    const auto bytes = [&] {
        qsizetype total = 0;
        for (const WebSubtitle& s : model->detectedSubtitles())
            total += (s.url.size() + s.label.size()) * qsizetype(sizeof(QChar));
        return total;
    };
    // Each long address is over 8000 characters, about 16 KB per track. The byte bound, not the
    // count cap, is what limits how many of the 100 are kept.
    const QString filler(8000, QLatin1Char('a'));
    QList<WebSubtitle> longOnes;
    for (int i = 0; i < 100; ++i)
        longOnes.append({QStringLiteral("https://s.test/%1/").arg(i) + filler + QStringLiteral(".vtt"), "L"});
    model->appendSubtitles(longOnes);
    const auto kept = model->detectedSubtitles().size();
    EXPECT_GT(kept, 10);
    EXPECT_LT(kept, 100);
    EXPECT_LE(bytes(), WebBrowserViewModel::kMaxSubtitleBytes);
    // The kept tracks fill the bound to within 20,000 bytes, about one long track, so no more are
    // dropped than needed.
    EXPECT_GT(bytes(), WebBrowserViewModel::kMaxSubtitleBytes - 20'000);
    EXPECT_EQ(model->detectedSubtitles().last(), longOnes.last());

    const WebSubtitle late{QStringLiteral("https://s.test/late/") + filler + QStringLiteral(".vtt"), "Long"};
    // The late long track and the short one both get in at the end. The oldest kept track is
    // dropped to make room, and the byte bound still holds.
    model->appendSubtitles({late, {QStringLiteral("https://s.test/en.vtt"), "English"}});
    const QList<WebSubtitle>& now = model->detectedSubtitles();
    ASSERT_GE(now.size(), kept);
    EXPECT_EQ(now.mid(now.size() - 2),
              (QList<WebSubtitle>{late, {QStringLiteral("https://s.test/en.vtt"), "English"}}));
    EXPECT_NE(now.first(), longOnes[100 - kept]);
    EXPECT_LE(bytes(), WebBrowserViewModel::kMaxSubtitleBytes);
}

// Each toggle stores the switch, logs it, sends an "ad_block_toggle" event and reloads. Turning on
// removes old lists and adds the new one; turning off only removes.
TEST_F(ViewModelTest, TogglingAdBlockingStoresLogsReportsAndReloads)
{
    UserDefaultsStorage::setAdBlockEnabled(false);
    auto model = makeModel();
    EXPECT_FALSE(model->adBlockEnabled());
    FakeWebView view;
    model->attach(&view);
    settle();

    testsupport::LogCapture capture;
    model->toggleAdBlock();
    settle();
    EXPECT_TRUE(model->adBlockEnabled());
    EXPECT_TRUE(UserDefaultsStorage::isAdBlockEnabled());
    EXPECT_EQ(view.calls, (QStringList{"removeAllRuleLists", "addRuleList", "reload"}));
    // The view is given the very list object the source returned.
    EXPECT_EQ(view.lists, QList<const ContentRuleList*>{listToGive.get()});

    view.calls.clear();
    model->toggleAdBlock();
    settle();
    EXPECT_FALSE(UserDefaultsStorage::isAdBlockEnabled());
    EXPECT_EQ(view.calls, (QStringList{"removeAllRuleLists", "reload"}));
    EXPECT_EQ(capture.lines(LogCategory::adblock),
              (QStringList{QStringLiteral("I 广告拦截 → 开启"), QStringLiteral("I 广告拦截 → 关闭")}));
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].name, QStringLiteral("ad_block_toggle"));
    EXPECT_EQ(events[0].params, (QVariantMap{{"enabled", true}}));
    EXPECT_EQ(events[1].params, (QVariantMap{{"enabled", false}}));

    // No list to be had: the page still reloads, unfiltered.
    listToGive = nullptr;
    view.calls.clear();
    model->toggleAdBlock();
    settle();
    EXPECT_TRUE(model->adBlockEnabled());
    EXPECT_EQ(view.calls, (QStringList{"removeAllRuleLists", "reload"}));
}

TEST_F(ViewModelTest, TheLastSwitchWinsWhileTheListIsStillBeingMade)
{
    // The list takes time to look up or compile; switching off meanwhile
    // must not end with the list installed.
    ManualClock clock;
    WebBrowserViewModel::Dependencies deps;
    deps.logEvent = [](const QString&, const QVariantMap&) {};
    deps.ruleList = [&]() -> QCoro::Task<std::shared_ptr<const ContentRuleList>> {
        co_await clock.sleep(std::chrono::milliseconds(50));
        co_return std::shared_ptr<const ContentRuleList>(listToGive);
    };
    UserDefaultsStorage::setAdBlockEnabled(false);
    WebBrowserViewModel model(deps);
    FakeWebView view;
    model.attach(&view);
    settle();

    view.calls.clear();
    // Each switch removes the lists at once, but only the final state reloads. The list arriving
    // after the "off" is neither added nor followed by a second reload.
    model.toggleAdBlock();  // on: waits for the list
    settle();
    model.toggleAdBlock();  // off before the list came
    settle();
    clock.advance(std::chrono::milliseconds(50));
    settle();
    EXPECT_FALSE(model.adBlockEnabled());
    EXPECT_EQ(view.calls, (QStringList{"removeAllRuleLists", "removeAllRuleLists", "reload"}));
    EXPECT_TRUE(view.lists.isEmpty());

    // Two switches in one turn: only the last one touches the page.
    view.calls.clear();
    // Off, on, off, on in one turn ends on. Only that last switch reaches the page: one removal,
    // the list, one reload.
    model.toggleAdBlock();
    model.toggleAdBlock();
    model.toggleAdBlock();
    settle();
    clock.advance(std::chrono::milliseconds(50));
    settle();
    EXPECT_TRUE(model.adBlockEnabled());
    EXPECT_EQ(view.calls, (QStringList{"removeAllRuleLists", "addRuleList", "reload"}));
}

TEST_F(ViewModelTest, WithoutAViewTheSwitchIsStillStoredAndTheMediaCallsDoNothing)
{
    UserDefaultsStorage::setAdBlockEnabled(false);
    auto model = makeModel();
    {
        FakeWebView view;
        model->attach(&view);
        settle();
    }
    testsupport::LogCapture capture;
    // With no view, the switch is still stored and reported once. No list is asked for, and the
    // media calls log nothing.
    model->toggleAdBlock();
    model->pauseAllWebMedia();
    model->resumeWebMedia();
    settle();
    EXPECT_TRUE(UserDefaultsStorage::isAdBlockEnabled());
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(capture.lines(LogCategory::web), QStringList());
    EXPECT_EQ(listRequests, 0);
}

// No settle is run, so these calls happen right away. Pausing pauses all media and then suspends
// the page; resuming only lifts the suspension and starts no playback.
TEST_F(ViewModelTest, PausingSuspendsAndResumingOnlyLiftsTheSuspension)
{
    auto model = makeModel();
    FakeWebView view;
    model->attach(&view);
    testsupport::LogCapture capture;
    model->pauseAllWebMedia();
    model->resumeWebMedia();
    EXPECT_EQ(view.calls, (QStringList{"pauseAllMedia", "suspend", "unsuspend"}));
    EXPECT_EQ(capture.lines(LogCategory::web), QStringList{QStringLiteral("I 已暂停网页媒体（切换到原生播放器）")});
}

}  // namespace
