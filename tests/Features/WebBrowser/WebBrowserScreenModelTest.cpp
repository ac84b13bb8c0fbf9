// The browser screen's own rules: address text, loading value, toast timing
// on a clock moved by hand, the back fallback, the first load and the
// hand-off to the native player, and the window's full screen following the
// page's.
#include "Features/WebBrowser/WebBrowserScreenModel.h"

#include "FakeWebView.h"
#include "Navigation/AppRouter.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/ManualClock.h"
#include "support/TempSettings.h"

#include "Core/Persistence/UserDefaultsStorage.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>

using namespace std::chrono_literals;
using webtest::FakeWebView;
using webtest::settle;

namespace {

TEST(BrowserAddress, DisplayURL)
{
    struct Case {
        QString current;
        QString start;
        QString shown;
    };
    const QList<Case> cases = {
        {"https://www.example.com/", "", "www.example.com"},
        {"https://www.example.com", "", "www.example.com"},
        {"https://user:pw@example.com:8443/a/b?q=1#frag", "", "example.com/a/b"},
        {"", "https://start.test/watch?v=1", "start.test/watch"},
        {"", "http://start.test/", "start.test"},
        {"about:blank", "https://start.test/", "about:blank"},
        {"not a url at all", "", "not a url at all"},
        {"http://exa mple.com/", "", "http://exa mple.com/"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Labels a failing row with both of its inputs, since the loop alone would not say which
        // row broke.
        SCOPED_TRACE(c.current.toStdString() + " | " + c.start.toStdString());
        EXPECT_EQ(WebBrowserScreenModel::displayURL(c.current, c.start), c.shown);
    }
}

// Progress is kept in [0, 1]: 1.7 becomes 1 and -0.5 becomes 0. NaN counts as 0, +infinity as 1
// and -infinity as 0, so a bad value from the view never reaches the bar as NaN.
TEST(BrowserAddress, ClampedProgress)
{
    const QList<QPair<double, double>> cases = {{-0.5, 0},
                                                {0, 0},
                                                {0.3, 0.3},
                                                {1, 1},
                                                {1.7, 1},
                                                {std::numeric_limits<double>::quiet_NaN(), 0},
                                                {std::numeric_limits<double>::infinity(), 1},
                                                {-std::numeric_limits<double>::infinity(), 0}};
    // Exact equality is fine here because every expected output is a value the clamp passes
    // through unchanged or one of the bounds.
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WebBrowserScreenModel::clampedProgress(in), out) << in;
}

// Every test starts with the router holding one browser screen, at depth 1, and a model bound to
// path index 0. Depth 1 therefore means "the browser screen is still open".
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The destination must be pushed before the model is made, so that path index 0 already
        // names it when the model reads its address and title.
        router.navigate(AppDestination::webBrowser(QStringLiteral("https://start.test/page"), QStringLiteral("Start")));
        makeModel();
    }

    // Builds a fresh model on the hand-moved clock, with a silent event log and a rule-list
    // source. The window test calls it again for each case, so no case sees another's state.
    void makeModel()
    {
        WebBrowserScreenModel::Dependencies deps;
        deps.clock = &clock;
        deps.viewModel.logEvent = [](const QString&, const QVariantMap&) {};
        // Records "ruleList" in the fixture view's own call list, so a test can check that the
        // list is asked for before the view is told to add it and load.
        deps.viewModel.ruleList = [this]() -> QCoro::Task<std::shared_ptr<const ContentRuleList>> {
            view.calls << QStringLiteral("ruleList");
            co_return webtest::markerList();
        };
        // The model is only told its router and path index after it is built, and it takes its
        // address and title from that path entry.
        model = std::make_unique<WebBrowserScreenModel>(deps);
        model->setRouter(&router);
        model->setPathIndex(0);
    }

    // Declared first, so it is built before and torn down after every other member, and the
    // settings the tests change, such as the ad-block switch, live at least as long as the objects
    // that read them.
    testsupport::TempSettings settings;
    // Time moves only through advance(), so toast expiry can be checked to the millisecond.
    ManualClock clock;
    AppRouter router;
    FakeWebView view;
    // Declared last, so it is destroyed first, before the clock, router and view it holds pointers
    // to.
    std::unique_ptr<WebBrowserScreenModel> model;
};

// Before a view is attached, address and title come from the path entry.
TEST_F(ScreenTest, TakesItsAddressAndTitleFromThePath)
{
    EXPECT_EQ(model->url(), QStringLiteral("https://start.test/page"));
    EXPECT_EQ(model->navigationTitle(), QStringLiteral("Start"));
    EXPECT_EQ(model->displayURL(), QStringLiteral("start.test/page"));
    // The lock follows the page's own address only.
    EXPECT_EQ(model->addressSymbol(), QStringLiteral("globe"));
    view.titleValue = QStringLiteral("Page");
    view.urlValue = QStringLiteral("httpsx://odd.test/");
    model->attachWebView(&view);
    settle();
    EXPECT_EQ(model->navigationTitle(), QStringLiteral("Page"));
    EXPECT_EQ(model->addressSymbol(), QStringLiteral("lock.fill"));
    view.urlValue = QStringLiteral("http://plain.test/");
    // An empty page title falls back to the path's title, "Start", rather than showing nothing.
    view.titleValue.clear();
    emit view.urlChanged();
    emit view.titleChanged();
    settle();
    EXPECT_EQ(model->addressSymbol(), QStringLiteral("globe"));
    EXPECT_EQ(model->navigationTitle(), QStringLiteral("Start"));
}

// With ad blocking on, the first load must wait for the rule list. Attaching does nothing at once,
// and after settling the order is fetch list, add list, then load.
TEST_F(ScreenTest, TheFirstPageLoadsAfterTheRuleListWhenAdBlockingIsOn)
{
    UserDefaultsStorage::setAdBlockEnabled(true);
    model->attachWebView(&view);
    // Nothing has been asked of the view yet: the first load is deferred past attachWebView
    // itself.
    EXPECT_EQ(view.calls, QStringList());
    settle();
    EXPECT_EQ(view.calls, (QStringList{"ruleList", "addRuleList", "load https://start.test/page"}));

    UserDefaultsStorage::setAdBlockEnabled(false);
    // "ruleList" would be recorded on the fixture's view, not on other. This check covers only
    // what other was asked, which is a bare load with no list added.
    FakeWebView other;
    model->attachWebView(&other);
    settle();
    EXPECT_EQ(other.calls, QStringList{"load https://start.test/page"});
}

// Detaching from the path (index -1) lets setParams supply the address. "::::" does not parse, so
// no load is issued and no failure is shown for it either.
TEST_F(ScreenTest, AnAddressThatDoesNotParseLoadsNothing)
{
    UserDefaultsStorage::setAdBlockEnabled(false);
    model->setPathIndex(-1);
    model->setParams(QStringLiteral("::::"), QStringLiteral("x"));
    model->attachWebView(&view);
    settle();
    EXPECT_EQ(view.calls, QStringList());
    EXPECT_FALSE(model->viewModel()->hasLoadFailure());
}

// goBack uses the page's history when it has one and leaves the screen at depth 1. Without history
// it pops the browser screen, down to depth 0.
TEST_F(ScreenTest, BackGoesBackInThePageElseClosesTheScreen)
{
    model->attachWebView(&view);
    view.back = true;
    // The model only learns the view's back state from this notice, so it must be emitted and
    // settled before goBack is tried.
    emit view.canGoBackChanged();
    settle();
    view.calls.clear();
    model->goBack();
    EXPECT_EQ(view.calls, QStringList{"goBack"});
    EXPECT_EQ(router.depth(), 1);
    view.back = false;
    emit view.canGoBackChanged();
    settle();
    model->goBack();
    EXPECT_EQ(router.depth(), 0);
}

// Each row gives a key, its modifiers, whether a load failure is set first, whether the key is
// taken, and the view calls expected. Extra Shift makes Ctrl+[ untaken, while the keypad bit on
// Enter does not stop it. Return or Enter only reloads while a failure is shown.
TEST_F(ScreenTest, Keys)
{
    model->attachWebView(&view);
    // Both directions are made available first, so a back or forward key is never refused for lack
    // of history.
    view.back = true;
    view.forward = true;
    emit view.canGoBackChanged();
    emit view.canGoForwardChanged();
    settle();
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool failed;
        bool used;
        QStringList calls;
    };
    const QList<Case> cases = {
        {Qt::Key_BracketLeft, Qt::ControlModifier, false, true, {"goBack"}},
        {Qt::Key_BracketRight, Qt::ControlModifier, false, true, {"goForward"}},
        {Qt::Key_Left, Qt::AltModifier, false, true, {"goBack"}},
        {Qt::Key_Right, Qt::AltModifier, false, true, {"goForward"}},
        {Qt::Key_Back, Qt::NoModifier, false, true, {"goBack"}},
        {Qt::Key_Forward, Qt::NoModifier, false, true, {"goForward"}},
        {Qt::Key_Left, Qt::NoModifier, false, false, {}},
        {Qt::Key_R, Qt::ControlModifier, false, true, {"reload"}},
        {Qt::Key_R, Qt::NoModifier, false, false, {}},
        {Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier, false, false, {}},
        {Qt::Key_Return, Qt::NoModifier, true, true, {"reload"}},
        {Qt::Key_Enter, Qt::KeypadModifier, true, true, {"reload"}},
        {Qt::Key_Return, Qt::NoModifier, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        view.calls.clear();
        // Any failure will do: it gives Return and Enter something to retry.
        if (c.failed)
            model->coordinator()->loadFailed(-105, QStringLiteral("gone"));
        EXPECT_EQ(model->handleKey(c.key, int(c.modifiers)), c.used);
        EXPECT_EQ(view.calls, c.calls);
        // Either the reload cleared the failure or none was set, so no row ends with one showing.
        EXPECT_FALSE(model->viewModel()->hasLoadFailure());
        // Cleared anyway, so a row that did not reload cannot leave a failure for the next row.
        model->viewModel()->setLoadFailedMessage(std::nullopt);
    }
}

TEST_F(ScreenTest, ReloadClearsTheFailureFirst)
{
    model->attachWebView(&view);
    settle();
    model->coordinator()->loadFailed(-105, QStringLiteral("gone"));
    EXPECT_TRUE(model->viewModel()->hasLoadFailure());
    view.calls.clear();
    model->reload();
    EXPECT_FALSE(model->viewModel()->hasLoadFailure());
    EXPECT_EQ(view.calls, QStringList{"reload"});
}

// Search is pushed above the browser, to depth 2. Home pops everything, the browser screen
// included.
TEST_F(ScreenTest, ToolbarSearchAndHomeNavigate)
{
    model->openSearch();
    ASSERT_EQ(router.depth(), 2);
    EXPECT_EQ(router.path().last(), AppDestination::search());
    model->goHome();
    EXPECT_EQ(router.depth(), 0);
}

// Each toggle restarts the toast's full time. The second toggle at t=1000 ms shows until t=2800
// ms, so the toast is still up at 2799 and gone at 2800. This puts the time at 1800 ms.
TEST_F(ScreenTest, EachToastShowsForItsFullTimeFromTheLastCall)
{
    model->attachWebView(&view);
    settle();
    // The starting switch state comes from stored settings, so the expected texts and symbols are
    // picked from it rather than fixed.
    const bool wasOn = model->viewModel()->adBlockEnabled();
    const QString first = wasOn ? QStringLiteral("Ad blocking off") : QStringLiteral("Ad blocking on");
    const QString second = wasOn ? QStringLiteral("Ad blocking on") : QStringLiteral("Ad blocking off");
    EXPECT_EQ(model->toastKey(), QString());
    model->toggleAdBlock();
    EXPECT_EQ(model->toastKey(), first);
    EXPECT_EQ(model->adBlockSymbol(), wasOn ? QStringLiteral("shield.slash") : QStringLiteral("shield.fill"));
    clock.advance(1000ms);
    model->toggleAdBlock();
    EXPECT_EQ(model->toastKey(), second);
    EXPECT_EQ(model->adBlockSymbol(), wasOn ? QStringLiteral("shield.fill") : QStringLiteral("shield.slash"));
    // The first toast's timer ends here and must not hide the second one.
    clock.advance(1000ms);
    EXPECT_EQ(model->toastKey(), second);
    clock.advance(799ms);
    EXPECT_EQ(model->toastKey(), second);
    clock.advance(1ms);
    EXPECT_EQ(model->toastKey(), QString());
}

// Handing a detected stream to the native player pauses the page's media, suspends the page and
// holds it, in that order. It then pushes the player with the stream's address and clears the
// request.
TEST_F(ScreenTest, TheHandOffSuspendsThePageUntilTheUserComesBack)
{
    model->attachWebView(&view);
    settle();
    model->viewModel()->setDetectedStream(DetectedStream{"https://cdn.test/a.m3u8", "https://p.test", "T", "p.test"});
    view.calls.clear();
    model->playNatively();
    EXPECT_EQ(view.calls, (QStringList{"pauseAllMedia", "suspend", "hold"}));
    EXPECT_TRUE(model->suspendedForNative());
    // The request is consumed once the player is pushed. This is why an identical request made
    // later still counts as new.
    EXPECT_FALSE(model->viewModel()->nativePlayRequest());
    ASSERT_EQ(router.depth(), 2);
    ASSERT_TRUE(router.path().last().nativePlayerParams());
    EXPECT_EQ(router.path().last().nativePlayerParams()->url, QStringLiteral("https://cdn.test/a.m3u8"));

    // A same request again is again a change.
    router.pop();
    // Popping back to the page lifts the suspension and releases the hold, and nothing else is
    // called.
    EXPECT_EQ(view.calls, (QStringList{"pauseAllMedia", "suspend", "hold", "unsuspend", "release"}));
    EXPECT_FALSE(model->suspendedForNative());
    model->playNatively();
    EXPECT_EQ(router.depth(), 2);
}

// Two requests in the same turn push one player, the first. The second is dropped, not queued
// behind it.
TEST_F(ScreenTest, OneNativePlayerAtATimeWhateverThePageAsks)
{
    model->attachWebView(&view);
    settle();
    // Two requests in one turn (a double click on the page's control).
    model->viewModel()->setNativePlayRequest(NativePlayerParams{"https://cdn.test/a.m3u8", "A", 0, false, {}, {}});
    model->viewModel()->setNativePlayRequest(NativePlayerParams{"https://cdn.test/b.m3u8", "B", 0, false, {}, {}});
    settle();
    EXPECT_EQ(router.depth(), 2);
    EXPECT_EQ(router.path().last().nativePlayerParams()->url, QStringLiteral("https://cdn.test/a.m3u8"));
    EXPECT_FALSE(model->viewModel()->nativePlayRequest());

    // Back on the page, a request plays again.
    router.pop();
    // Once the page is on top again, a new request is honoured.
    model->viewModel()->setNativePlayRequest(NativePlayerParams{"https://cdn.test/b.m3u8", "B", 0, false, {}, {}});
    settle();
    EXPECT_EQ(router.depth(), 2);
    EXPECT_EQ(router.path().last().nativePlayerParams()->url, QStringLiteral("https://cdn.test/b.m3u8"));
}

// The list arrives 50 ms after it is asked for. The switch is turned off before that, so the late
// list must not be installed, and the first load still happens without it.
TEST_F(ScreenTest, SwitchedOffBeforeTheFirstListCameThePageLoadsUnfiltered)
{
    WebBrowserScreenModel::Dependencies deps;
    deps.clock = &clock;
    deps.viewModel.logEvent = [](const QString&, const QVariantMap&) {};
    deps.viewModel.ruleList = [this]() -> QCoro::Task<std::shared_ptr<const ContentRuleList>> {
        co_await clock.sleep(std::chrono::milliseconds(50));
        co_return webtest::markerList();
    };
    UserDefaultsStorage::setAdBlockEnabled(true);
    // Built by hand so it can use the slow list source; it points at the fixture's router and
    // view, which outlive it.
    WebBrowserScreenModel slow(deps);
    slow.setRouter(&router);
    slow.setPathIndex(0);
    slow.attachWebView(&view);
    settle();
    slow.viewModel()->toggleAdBlock();
    settle();
    clock.advance(std::chrono::milliseconds(50));
    settle();
    EXPECT_FALSE(view.calls.contains(QStringLiteral("addRuleList"))) << view.calls.join(',').toStdString();
    EXPECT_TRUE(view.calls.contains(QStringLiteral("load https://start.test/page")));
}

// Covering the page with search only holds and releases it. Unlike the hand-off, it neither pauses
// media nor suspends the page.
TEST_F(ScreenTest, OpeningSearchFromTheToolbarLeavesThePagesMediaAlone)
{
    model->attachWebView(&view);
    settle();
    view.calls.clear();
    model->openSearch();
    router.pop();
    EXPECT_EQ(view.calls, (QStringList{"hold", "release"}));
}

// Whatever covers the page holds it, once, until the page is on top again;
// the page on top, also one whose own screen is leaving, is never held.
TEST_F(ScreenTest, ACoveredPageIsHeldUntilItIsShownAgain)
{
    model->attachWebView(&view);
    settle();
    // Three kinds of screen that can cover the page: search, the native player and a second
    // browser.
    const QList<QPair<const char*, AppDestination>> covers = {
        {"search", AppDestination::search()},
        {"native player",
         AppDestination::nativePlayer(NativePlayerParams("https://cdn.test/a.m3u8", "", 0, false, "", {}))},
        {"another browser", AppDestination::webBrowser("https://other.test/", "Other")},
    };
    for (const auto& [name, cover] : covers) {
        SCOPED_TRACE(name);
        view.calls.clear();
        // The cover goes to depth 2, above the browser screen, and the model holds the page.
        router.navigate(cover);
        EXPECT_TRUE(model->pageHeld());
        // A second screen over the first changes nothing; back to the first
        // neither.
        router.navigate(AppDestination::search());
        router.pop();
        EXPECT_TRUE(model->pageHeld());
        EXPECT_EQ(view.calls, QStringList{"hold"});
        // Only this pop, back to the browser at depth 1, releases the hold.
        router.pop();
        EXPECT_FALSE(model->pageHeld());
        EXPECT_EQ(view.calls, (QStringList{"hold", "release"}));
    }
    // Popping the browser's own screen from the top leaves the view untouched: no hold on the way
    // out.
    view.calls.clear();
    router.pop();
    EXPECT_EQ(router.depth(), 0);
    EXPECT_FALSE(model->pageHeld());
    EXPECT_EQ(view.calls, QStringList());
}

// Without an attached view the hand-off still marks the page suspended and pushes the player. No
// web log line is written.
TEST_F(ScreenTest, AHandOffWithoutAViewStillNavigatesWithoutALogLine)
{
    testsupport::LogCapture capture;
    model->viewModel()->setNativePlayRequest(NativePlayerParams("https://cdn.test/b.mp4", "", 12, true, "", {}));
    EXPECT_TRUE(model->suspendedForNative());
    EXPECT_EQ(router.depth(), 2);
    EXPECT_EQ(capture.lines(LogCategory::web), QStringList());
    // Falling by more than one also counts.
    router.popToRoot();
    EXPECT_FALSE(model->suspendedForNative());
}

// The browser screen's window: an object with a `visibility` property, as a
// window has.
TEST_F(ScreenTest, TheWindowFollowsThePagesFullScreenAndComesBackWhenTheScreenGoes)
{
    using V = WebBrowserScreenModel::WindowVisibility;
    // Enter and Leave are the page's own full-screen changes; UserMaximizes changes the window
    // behind the model's back.
    enum Step { Enter, Leave, Escape, ShiftEscape, Pop, HandOff, Cover, Destroy, UserMaximizes };
    // A case starts with the window at `before`, checks the visibility after each step, and
    // compares every view call made after setup with `calls`.
    struct Case {
        const char* name;
        int before;
        QList<std::pair<Step, int>> steps;  // each step with the window's visibility after it
        QStringList calls;  // what the view was asked
    };
    // By the table, entering saves the window's state and leaving restores it, except that
    // minimized comes back windowed. A window already full screen, or one changed by someone else
    // meanwhile, is left alone. Pop, cover or hand-off while full ask the page to exit and restore
    // the window at once; destroying the model restores it without a call. Escape does the same,
    // and the page's later Leave then changes nothing.
    const QList<Case> cases = {
        {"enter and leave", V::Windowed, {{Enter, V::FullScreen}, {Leave, V::Windowed}}, {}},
        {"from maximized", V::Maximized, {{Enter, V::FullScreen}, {Leave, V::Maximized}}, {}},
        {"already full screen", V::FullScreen, {{Enter, V::FullScreen}, {Leave, V::FullScreen}}, {}},
        {"from minimized", V::Minimized, {{Enter, V::FullScreen}, {Leave, V::Windowed}}, {}},
        {"left by someone else",
         V::Windowed,
         {{Enter, V::FullScreen}, {UserMaximizes, V::Maximized}, {Leave, V::Maximized}},
         {}},
        {"pop while full", V::Maximized, {{Enter, V::FullScreen}, {Pop, V::Maximized}}, {"exitFullScreen"}},
        {"covered while full", V::Windowed, {{Enter, V::FullScreen}, {Cover, V::Windowed}}, {"exitFullScreen", "hold"}},
        {"hand-off while full",
         V::Windowed,
         {{Enter, V::FullScreen}, {HandOff, V::Windowed}},
         {"pauseAllMedia", "suspend", "exitFullScreen", "hold"}},
        {"destroyed while full", V::Maximized, {{Enter, V::FullScreen}, {Destroy, V::Maximized}}, {}},
        {"escape while full",
         V::Windowed,
         {{Enter, V::FullScreen}, {Escape, V::Windowed}, {Leave, V::Windowed}},
         {"exitFullScreen"}},
        {"escape, then pop before the page answers",
         V::Windowed,
         {{Enter, V::FullScreen}, {Escape, V::Windowed}, {Pop, V::Windowed}},
         {"exitFullScreen"}},
        {"full again after escape",
         V::Maximized,
         {{Enter, V::FullScreen},
          {Escape, V::Maximized},
          {Leave, V::Maximized},
          {Enter, V::FullScreen},
          {Escape, V::Maximized}},
         {"exitFullScreen", "exitFullScreen"}},
        {"escape with shift is not it", V::Windowed, {{Enter, V::FullScreen}, {ShiftEscape, V::FullScreen}}, {}},
        {"escape without full screen", V::Windowed, {{Escape, V::Windowed}}, {}},
        {"entering while covered",
         V::Windowed,
         {{Cover, V::Windowed}, {Enter, V::Windowed}, {Leave, V::Windowed}},
         {"hold"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds one browser screen and a new model, so the saved window state of one
        // case cannot reach another.
        router.popToRoot();
        router.navigate(AppDestination::webBrowser(QStringLiteral("https://start.test/page"), QStringLiteral("S")));
        makeModel();
        FakeWebView page;
        model->attachWebView(&page);
        settle();
        // A bare QObject stands for the window; the model reads and writes its int "visibility"
        // property.
        QObject window;
        window.setProperty("visibility", c.before);
        model->setWindow(&window);
        page.calls.clear();
        // The player must find the window as the user had it.
        int whenPushed = -1;
        // Records the window's state at the moment the router's depth changes. The hand-off
        // compares it to `after`, proving the window was restored before the player was pushed.
        const auto pushed = QObject::connect(&router, &AppRouter::depthChanged,
                                             [&] { whenPushed = window.property("visibility").toInt(); });
        for (const auto& [step, after] : c.steps) {
            switch (step) {
            case Enter:
                model->setPageFullScreen(true);
                break;
            case Leave:
                model->setPageFullScreen(false);
                break;
            case Escape:
                // Taken only while the page is in full screen, and then for
                // that alone: the screen stays.
                EXPECT_EQ(model->handleKey(Qt::Key_Escape, Qt::NoModifier), model->pageFullScreen());
                EXPECT_EQ(router.depth(), 1);
                break;
            case ShiftEscape:
                EXPECT_FALSE(model->handleKey(Qt::Key_Escape, Qt::ShiftModifier));
                break;
            case Pop:
                router.pop();
                break;
            case HandOff:
                model->viewModel()->setNativePlayRequest(
                    NativePlayerParams("https://cdn.test/b.mp4", "", 0, true, "", {}));
                EXPECT_EQ(router.depth(), 2);
                EXPECT_EQ(whenPushed, after);
                break;
            case Cover:
                model->openSearch();
                break;
            case Destroy:
                // Destroying the model while full must itself put the window back.
                model.reset();
                break;
            case UserMaximizes:
                window.setProperty("visibility", int(V::Maximized));
                break;
            }
            EXPECT_EQ(window.property("visibility").toInt(), after) << "after step " << int(step);
        }
        // Disconnected before this case's window goes out of scope, so router changes in later
        // cases cannot run a lambda that points at it.
        QObject::disconnect(pushed);
        EXPECT_EQ(page.calls, c.calls);
        // Reset here, before page and window leave scope at the end of the body, so the model
        // never outlives the objects it points to.
        model.reset();
    }
}

}  // namespace
