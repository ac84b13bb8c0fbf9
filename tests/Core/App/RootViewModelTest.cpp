/*
 * Tests the root view model and the pure rules it is built on. The RootViewRules functions are
 * checked on their own: writing direction and locale per language, the stack plan between the
 * shown screens and the router path, placeholder titles, and stack entries built from a screen
 * file table. The fixture then wires a RootViewModel to a live AppRouter, the shared kScreens
 * table and a language callback, and records its stack-change and rebuild signals. Router
 * navigation, language selection, Escape, the full screen command and the menu bar are driven
 * through that model, with a plain QObject carrying a visibility property as the window.
 */
#include "Core/App/RootViewModel.h"
#include "Core/App/WindowFullScreen.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Localization/SystemLocale.h"
#include "Navigation/AppRouter.h"

#include "support/TempSettings.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using RootViewRules::planStack;
using RootViewRules::StackPlan;

// Wraps a keyword in a search-result destination; destinations with different keywords must
// compare unequal, which the "replace the top" stack case relies on.
AppDestination results(const QString& keyword)
{
    SearchResultParams p;
    p.keyword = keyword;
    return AppDestination::searchResult(p);
}

TEST(RootViewRulesTest, WritingDirectionAndLocaleOfEveryLanguage)
{
    QStringList rightToLeft;
    for (const auto& row : LanguageMapper::supported()) {
        if (RootViewRules::isRightToLeft(row.lproj))
            rightToLeft << row.apiCode;
    }
    // Expected API codes, in the order LanguageMapper::supported() lists them; Hebrew appears
    // under its API code "iw".
    EXPECT_EQ(rightToLeft, (QStringList{"ar", "ar_EG", "fa", "iw", "ur_IN"}));

    struct Case {
        const char* lproj;
        const char* locale;
        bool rtl;
    };
    // localeName turns underscores into hyphens ("nb_NO" to "nb-NO") and keeps the letter case,
    // while isRightToLeft still recognises the uppercase "AR".
    const Case cases[] = {{"he", "he", true},        {"ur-IN", "ur-IN", true},
                          {"fil", "fil", false},     {"zh-Hant-HK", "zh-Hant-HK", false},
                          {"nb_NO", "nb-NO", false}, {"AR", "AR", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lproj);
        EXPECT_EQ(RootViewRules::localeName(c.lproj), c.locale);
        EXPECT_EQ(RootViewRules::isRightToLeft(c.lproj), c.rtl);
    }
}

TEST(RootViewRulesTest, StackFollowsThePath)
{
    const auto s = AppDestination::search();
    const auto a = results("a");
    const auto b = results("b");
    const auto web = AppDestination::webBrowser("https://a.example/", "A");
    struct Case {
        const char* name;
        QList<AppDestination> shown;
        QList<AppDestination> path;
        StackPlan plan;
    };
    // In every case the first two plan numbers equal the count of leading entries that match
    // between shown and path, and the third counts the path entries after them; in "whole new
    // path" the first entries differ, so the matching web entry at the end still counts among the
    // three pushed.
    const Case cases[] = {
        {"push onto root", {}, {s}, {0, 0, 1}},
        {"push one more", {s}, {s, a}, {1, 1, 1}},
        {"pop one", {s, a}, {s}, {1, 1, 0}},
        {"pop to root", {s, a, web}, {}, {0, 0, 0}},
        {"replace the top", {s, a}, {s, b}, {1, 1, 1}},
        {"same value twice stays two screens", {s}, {s, s}, {1, 1, 1}},
        {"whole new path", {a, web}, {b, s, web}, {0, 0, 3}},
        {"unchanged", {s, a}, {s, a}, {2, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(planStack(c.shown, c.path), c.plan);
    }
}

TEST(RootViewRulesTest, PlaceholdersNameTheirDestinationsTitle)
{
    SearchResultParams results;
    results.keyword = "Northern Lights";
    PlayerParams player;
    player.videoTitle = "Episode 3";
    player.webUrl = "https://z.example/t/1";
    NativePlayerParams native("https://v.example/a.m3u8", "Trailer", 0, false, {}, {});
    struct Case {
        const char* name;
        AppDestination destination;
        const char* title;
    };
    // The title comes from the keyword, the player's video title, the browser's second argument or
    // the native player's second argument; a plain search has none.
    const Case cases[] = {
        {"search", AppDestination::search(), ""},
        {"searchResult", AppDestination::searchResult(results), "Northern Lights"},
        {"player", AppDestination::player(player), "Episode 3"},
        {"webBrowser", AppDestination::webBrowser("https://a.example/", "A"), "A"},
        {"nativePlayer", AppDestination::nativePlayer(native), "Trailer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RootViewRules::destinationTitle(c.destination), c.title);
    }
}

// Only home, search and searchResult have their own files; every other case name, the empty one
// included, maps to the placeholder file.
const RootViewRules::ScreenFiles kScreens{
    {{"home", "qrc:/Home.qml"}, {"search", "qrc:/Search.qml"}, {"searchResult", "qrc:/Results.qml"}},
    "qrc:/Placeholder.qml"};

TEST(RootViewRulesTest, EachDestinationGetsItsScreenOrThePlaceholder)
{
    struct Case {
        const char* caseName;
        const char* file;
    };
    const Case cases[] = {
        {"home", "qrc:/Home.qml"},
        {"search", "qrc:/Search.qml"},
        {"searchResult", "qrc:/Results.qml"},
        {"player", "qrc:/Placeholder.qml"},
        {"webBrowser", "qrc:/Placeholder.qml"},
        {"nativePlayer", "qrc:/Placeholder.qml"},
        {"", "qrc:/Placeholder.qml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caseName);
        // Arguments are the screen table, the case name, the path index and the title; the title
        // reaches the entry only through a placeholder's properties.
        const QVariantMap entry = RootViewRules::stackEntry(kScreens, c.caseName, 3, "T");
        EXPECT_EQ(entry.value("screen").toString(), c.caseName);
        EXPECT_EQ(entry.value("pathIndex").toInt(), 3);
        EXPECT_EQ(entry.value("file").toString(), c.file);
        // A screen reads its destination through its place in the path; only
        // the placeholder is told which destination it stands for.
        const bool placeholder = QString(c.file) == "qrc:/Placeholder.qml";
        const QVariantMap expected = placeholder
            ? QVariantMap{{"pathIndex", 3}, {"destination", c.caseName}, {"title", "T"}}
            : QVariantMap{{"pathIndex", 3}};
        EXPECT_EQ(entry.value("properties").toMap(), expected);
    }
}

// Members are built in declaration order, so router exists before root takes its address and root
// exists before the spies connect to it; gtest builds a fresh fixture for each test.
class RootViewModelTest : public ::testing::Test {
protected:
    // Pins the system's preferred languages to en-US so the effective language starts as English;
    // TearDown removes the pin so later tests see the real system again.
    void SetUp() override { SystemLocale::setPreferredLanguagesForTesting(QStringList{"en-US"}); }
    void TearDown() override { SystemLocale::setPreferredLanguagesForTesting(std::nullopt); }

    // Converts LanguageMapper's effective row into the display name, lproj and API code that root
    // is handed as its language callback.
    static EffectiveLanguage effective()
    {
        const auto row = LanguageMapper::effective();
        return {row.displayName, row.lproj, row.apiCode};
    }

    testsupport::TempSettings settings;
    LocalizationManager manager;
    AppRouter router;
    RootViewModel root{&router, kScreens, &RootViewModelTest::effective};
    QSignalSpy stackChanges{&root, &RootViewModel::stackChangeRequested};
    QSignalSpy rebuilds{&root, &RootViewModel::rebuildRequested};

    // Only tests that call this let a language selection reach root; without the connection
    // refreshLanguage is never invoked by the manager.
    void connectLanguage()
    {
        QObject::connect(&manager, &LocalizationManager::selectedChanged, &root, &RootViewModel::refreshLanguage);
    }
};

TEST_F(RootViewModelTest, StackRequestsFollowTheRouter)
{
    router.navigate(AppDestination::search());
    router.navigate(results("x"));
    ASSERT_EQ(stackChanges.count(), 2);
    // Argument 0 carries 1 here, as the first numbers of the push plan {1, 1, 1} do, and argument
    // 1 holds the entries to push.
    EXPECT_EQ(stackChanges[1][0].toInt(), 1);
    const QVariantList pushed = stackChanges[1][1].toList();
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(pushed[0].toMap().value("screen").toString(), "searchResult");
    EXPECT_EQ(pushed[0].toMap().value("pathIndex").toInt(), 1);
    EXPECT_EQ(pushed[0].toMap().value("file").toString(), "qrc:/Results.qml");
    EXPECT_EQ(root.depth(), 2);
    EXPECT_EQ(root.homeEntry().value("file").toString(), "qrc:/Home.qml");
    // The home entry sits outside the path, hence index -1.
    EXPECT_EQ(root.homeEntry().value("pathIndex").toInt(), -1);

    // The stack's own back control writes the shorter path to the router.
    root.goBack();
    EXPECT_EQ(router.depth(), 1);
    EXPECT_EQ(stackChanges.count(), 3);
    // Going from two entries to one keeps one screen and pushes nothing, as in the "pop one" plan.
    EXPECT_EQ(stackChanges[2][0].toInt(), 1);
    EXPECT_TRUE(stackChanges[2][1].toList().isEmpty());

    // popToRoot on an empty path notifies the router, but the stack has
    // nothing to do.
    router.popToRoot();
    // Counted after the first popToRoot, so only the second one, on an already empty path, is
    // measured.
    const int before = stackChanges.count();
    router.popToRoot();
    EXPECT_EQ(stackChanges.count(), before);
    // goBack on an empty path leaves the router at depth zero.
    root.goBack();
    EXPECT_EQ(router.depth(), 0);
}

TEST_F(RootViewModelTest, ANewLanguageRebuildsEveryScreenAndKeepsThePath)
{
    connectLanguage();
    router.navigate(AppDestination::search());
    router.navigate(AppDestination::webBrowser("https://a.example/", "A"));
    EXPECT_EQ(root.languageKey(), "en");
    EXPECT_FALSE(root.rightToLeft());

    // Hebrew is chosen by its lproj "he" but root reports the API code "iw" as its key; one
    // rebuild follows while the router keeps both entries, which entries() reports again.
    manager.select(LanguageMapper::match("he"));
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_EQ(root.languageKey(), "iw");
    EXPECT_EQ(root.localeName(), "he");
    EXPECT_TRUE(root.rightToLeft());
    EXPECT_EQ(router.depth(), 2);
    const QVariantList entries = root.entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].toMap().value("screen").toString(), "search");
    EXPECT_EQ(entries[1].toMap().value("screen").toString(), "webBrowser");

    // A second right-to-left language still rebuilds, so a rebuild follows a change of language,
    // not only a change of direction.
    manager.select(LanguageMapper::match("ur-IN"));
    EXPECT_EQ(rebuilds.count(), 2);
    EXPECT_EQ(root.localeName(), "ur-IN");
    EXPECT_TRUE(root.rightToLeft());

    manager.select(LanguageMapper::match("fil"));
    // Filipino maps to the API code "tl", and the direction returns to left-to-right.
    EXPECT_EQ(root.languageKey(), "tl");
    EXPECT_FALSE(root.rightToLeft());
}

TEST_F(RootViewModelTest, FollowingTheSystemInTheSameLanguageKeepsTheScreens)
{
    connectLanguage();
    manager.select(LanguageMapper::match("en"));
    EXPECT_EQ(rebuilds.count(), 0);  // English chosen explicitly: same row
    manager.select(std::nullopt);  // the system maps to English as well
    // No rebuild is expected because the effective language never leaves "en", given the en-US pin
    // set in SetUp.
    EXPECT_EQ(rebuilds.count(), 0);
    EXPECT_EQ(root.languageKey(), "en");
}

}  // namespace

// Escape that the shown screen left: the window leaves its full screen
// first, whoever entered it (the player that was left, F11, the menu), then
// the screen goes back; on the home page outside full screen nothing is
// done and the key goes on.
TEST_F(RootViewModelTest, EscapeLeavesTheFullScreenFirstThenGoesBack)
{
    using V = WindowFullScreen::Visibility;
    struct Case {
        const char* name;
        int depth;
        V before;
        bool enteredByOwner;  // else the window was full screen already
        bool taken;
        V after;
        int depthAfter;
    };
    // Each row gives the starting depth and visibility, whether the owner entered full screen
    // first, whether escape is taken, and the expected visibility and depth. Leaving full screen
    // restores what was shown before entering (Maximized stays Maximized), a window full screen
    // without the owner goes to Windowed, and depth drops only when no full screen was left:
    // results at depth 2 go to 1 when windowed but stay at 2 in full screen.
    const Case cases[] = {
        {"home, windowed", 0, V::Windowed, false, false, V::Windowed, 0},
        {"home, full screen from a player that was left", 0, V::Windowed, true, true, V::Windowed, 0},
        {"home, maximised before the full screen", 0, V::Maximized, true, true, V::Maximized, 0},
        {"home, full screen from the start", 0, V::FullScreen, false, true, V::Windowed, 0},
        {"results, windowed", 2, V::Windowed, false, true, V::Windowed, 1},
        {"results, full screen", 2, V::Windowed, true, true, V::Windowed, 2},
        {"search, maximised", 1, V::Maximized, false, true, V::Maximized, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's router is shared by every row, so each row first empties the path and then
        // rebuilds the depth it needs.
        router.popToRoot();
        if (c.depth >= 1)
            router.navigate(AppDestination::search());
        if (c.depth >= 2)
            router.navigate(results("x"));
        QObject window;
        // The window is a plain QObject; its "visibility" property holds the enum as an int, which
        // is what the checks read back.
        window.setProperty("visibility", int(c.before));
        root.setWindow(&window);
        if (c.enteredByOwner) {
            // Entering through the window's WindowFullScreen owner is what lets escape bring back
            // the visibility from before, as the Maximized row shows.
            ASSERT_TRUE(WindowFullScreen::of(&window)->enter());
        }
        EXPECT_EQ(root.escape(), c.taken);
        EXPECT_EQ(window.property("visibility").toInt(), int(c.after));
        EXPECT_EQ(router.depth(), c.depthAfter);
        // Detaches root from the window before the window goes out of scope at the end of the row.
        root.setWindow(nullptr);
    }
    // No window at all: back still works.
    router.navigate(AppDestination::search());
    EXPECT_TRUE(root.escape());
    EXPECT_EQ(router.depth(), 0);
    // At depth zero with no window there is nothing to leave, so escape declines the key.
    EXPECT_FALSE(root.escape());
}

// F11 and the menu's command go through the window's one owner: what the
// window showed before comes back, and the command names what it will do.
TEST_F(RootViewModelTest, TheFullScreenCommandTogglesAndNamesItself)
{
    using V = WindowFullScreen::Visibility;
    QObject window;
    window.setProperty("visibility", int(V::Maximized));
    // The command key names the action it would perform, so outside full screen it reads
    // "enter_full_screen".
    EXPECT_EQ(root.fullScreenCommandKey(), "enter_full_screen");
    root.toggleFullScreen();  // no window yet: nothing
    EXPECT_FALSE(root.isFullScreen());
    root.setWindow(&window);
    QSignalSpy changes(&root, &RootViewModel::fullScreenChanged);
    root.toggleFullScreen();
    EXPECT_EQ(window.property("visibility").toInt(), int(V::FullScreen));
    EXPECT_TRUE(root.isFullScreen());
    EXPECT_EQ(root.fullScreenCommandKey(), "exit_full_screen");
    // fullScreenChanged fires once per actual change of state.
    EXPECT_EQ(changes.count(), 1);
    root.toggleFullScreen();
    // Leaving restores Maximized, the visibility from before entering, not Windowed.
    EXPECT_EQ(window.property("visibility").toInt(), int(V::Maximized));
    EXPECT_EQ(root.fullScreenCommandKey(), "enter_full_screen");
    EXPECT_EQ(changes.count(), 2);
    // A player's own full screen is the same owner's: the command sees it.
    WindowFullScreen::of(&window)->enter();
    EXPECT_EQ(root.fullScreenCommandKey(), "exit_full_screen");
    // The direct entry through the owner also raises fullScreenChanged on root.
    EXPECT_EQ(changes.count(), 3);
}

// Outside full screen the menu bar always shows, in its own room; in full
// screen only while the pointer brought it in, over the content, and each
// full screen starts without it.
TEST_F(RootViewModelTest, TheMenuBarComesInOverTheFullScreenOnlyWhenBrought)
{
    using V = WindowFullScreen::Visibility;
    QObject window;
    window.setProperty("visibility", int(V::Windowed));
    root.setWindow(&window);
    QSignalSpy shown(&root, &RootViewModel::menuBarShownChanged);
    EXPECT_TRUE(root.isMenuBarShown());
    root.revealMenuBar(true);  // outside full screen: no state to keep
    root.revealMenuBar(false);
    // Outside full screen the bar stays shown whatever reveal calls arrive, and they emit nothing.
    EXPECT_TRUE(root.isMenuBarShown());
    EXPECT_FALSE(root.isMenuBarOverContent());
    EXPECT_EQ(shown.count(), 0);

    root.toggleFullScreen();
    // Entering full screen hides the bar, one change.
    EXPECT_FALSE(root.isMenuBarShown());
    EXPECT_EQ(shown.count(), 1);
    root.revealMenuBar(true);
    EXPECT_TRUE(root.isMenuBarShown());
    EXPECT_TRUE(root.isMenuBarOverContent());
    EXPECT_EQ(shown.count(), 2);
    root.revealMenuBar(false);
    EXPECT_FALSE(root.isMenuBarShown());
    EXPECT_EQ(shown.count(), 3);

    // Brought in, then the window leaves and enters full screen again.
    root.revealMenuBar(true);
    root.toggleFullScreen();
    // Leaving full screen while revealed shows the bar in its own room again.
    EXPECT_TRUE(root.isMenuBarShown());
    EXPECT_FALSE(root.isMenuBarOverContent());
    root.toggleFullScreen();
    // Re-entering starts hidden even though the bar was revealed before leaving, so a reveal does
    // not carry across full screens.
    EXPECT_FALSE(root.isMenuBarShown());
    const int before = shown.count();
    root.revealMenuBar(false);
    // Hiding a bar that is already hidden emits nothing.
    EXPECT_EQ(shown.count(), before);
}
