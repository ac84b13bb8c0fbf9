/*
 * Tests the pure window-sizing rules. The window's content keeps a width-to-height ratio of 1 :
 * 0.675 and never goes below 960 x 648, which is 960 × 0.675. configure gives the first changes,
 * update the later ones, keepAspect and keepWindowAspect correct user resizes, and fitWithin and
 * placeWithin keep the window on screen. Menu-bar height is converted between window and content
 * terms. applyWhenReady retries through a posted task queue until the window exists. StateTransit
 * decides which sizes reported around full-screen, maximised and minimised changes belong to the
 * window, and SizeRequest flags the stale size reported while a resize request stands.
 */
#include "Core/App/WindowRules.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace WindowRules;

std::string describe(const std::optional<QSizeF>& s)
{
    // nullopt prints as "none", so an absent change compares equal to an absent expectation.
    return s ? std::to_string(s->width()) + "x" + std::to_string(s->height()) : "none";
}

TEST(WindowRulesTest, FirstConfiguration)
{
    struct Case {
        const char* name;
        WindowState window;
        std::optional<QSizeF> ratio;
        std::optional<QSizeF> resize;
    };
    const QSizeF ratio(1.0, 0.675);
    // For width 1000 the ratio wants 675. Heights 674 and 676 are left alone, while 677 is
    // corrected to 675. 1400x600 becomes 1400 × 0.675 = 945. A different ratio already set is
    // replaced without touching the size. Full screen sets no ratio but still asks for 1920 ×
    // 0.675 = 1296.
    const Case cases[] = {
        {"default size", {{1200, 810}, false, std::nullopt}, ratio, std::nullopt},
        {"height within tolerance", {{1000, 676}, false, std::nullopt}, ratio, std::nullopt},
        {"height just within below", {{1000, 674}, false, std::nullopt}, ratio, std::nullopt},
        {"height off by two", {{1000, 677}, false, std::nullopt}, ratio, QSizeF(1000, 675)},
        {"too short", {{1400, 600}, false, std::nullopt}, ratio, QSizeF(1400, 945)},
        {"ratio already set", {{1200, 810}, false, ratio}, std::nullopt, std::nullopt},
        {"another ratio set", {{1200, 810}, false, QSizeF(16, 9)}, ratio, std::nullopt},
        {"full screen", {{1920, 1080}, true, std::nullopt}, std::nullopt, QSizeF(1920, 1296)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowChanges changes = configure(c.window);
        EXPECT_EQ(describe(changes.aspectRatio), describe(c.ratio));
        EXPECT_EQ(describe(changes.contentSize), describe(c.resize));
        // The minimum size is set in every case, full screen included.
        EXPECT_EQ(describe(changes.minimumContentSize), describe(QSizeF(960, 648)));
    }
}

TEST(WindowRulesTest, LaterUpdatesReapplyOnlyTheRatio)
{
    // update may set the ratio when none is set. Once one is set, or in full screen, it changes
    // nothing, and it never touches the size or the minimum.
    EXPECT_EQ(update({{1000, 500}, false, std::nullopt}), (WindowChanges{QSizeF(1.0, 0.675), {}, {}}));
    EXPECT_EQ(update({{1000, 500}, false, QSizeF(1.0, 0.675)}), WindowChanges{});
    EXPECT_EQ(update({{1000, 500}, true, std::nullopt}), WindowChanges{});
}

// A main queue that runs tasks in order, as the event loop would.
struct TaskQueue {
    // Tasks are posted to the back and run from the front, like the event loop would.
    std::deque<std::function<void()>> tasks;
    // Keeps going until empty, including tasks that running tasks post. The count returned is
    // therefore every attempt made.
    int run()
    {
        int n = 0;
        while (!tasks.empty()) {
            auto t = std::move(tasks.front());
            tasks.pop_front();
            t();
            ++n;
        }
        return n;
    }
};

TEST(WindowRulesTest, WindowIsLookedForAtMostTwentyOneTimes)
{
    struct Case {
        int windowAppearsOnTry;  // 0-based; -1: never
        bool configured;
        int tries;
    };
    // A window found on try 20 (0-based) is the 21st and last attempt and is configured. One that
    // would appear on try 21 is never reached: 21 attempts, not configured.
    const Case cases[] = {{0, true, 1}, {5, true, 6}, {20, true, 21}, {21, false, 21}, {-1, false, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowAppearsOnTry);
        TaskQueue queue;
        int tries = 0;
        bool configured = false;
        // The first argument posts each attempt into the queue instead of running it, which is why
        // tries is still 0 right after the call.
        applyWhenReady([&queue](std::function<void()> task) { queue.tasks.push_back(std::move(task)); },
                       [&] {
                           // Reports the window as present once as many attempts as its appearance
                           // index have already run, and never when that index is −1.
                           const bool found = c.windowAppearsOnTry >= 0 && tries >= c.windowAppearsOnTry;
                           ++tries;
                           configured = found;
                           return found;
                       });
        // Nothing runs before the current work is done.
        EXPECT_EQ(tries, 0);
        EXPECT_EQ(queue.run(), c.tries);
        EXPECT_EQ(tries, c.tries);
        EXPECT_EQ(configured, c.configured);
    }
}

TEST(WindowRulesTest, ResizingKeepsTheRatio)
{
    struct Case {
        const char* name;
        QSizeF previous;
        QSizeF requested;
        QSizeF expected;
    };
    // The side dragged decides: a height of 945 gives width 945 / 0.675 = 1400, and a width of
    // 1600 gives 1080. A height 0.8 off the ratio is left as asked. Any request below the minimum
    // snaps to 960x648.
    const Case cases[] = {
        {"already in ratio", {1200, 810}, {1400, 945}, {1400, 945}},
        {"within tolerance", {1200, 810}, {1400, 945.8}, {1400, 945.8}},
        {"width dragged", {1200, 810}, {1400, 810}, {1400, 945}},
        {"height dragged", {1200, 810}, {1200, 945}, {1400, 945}},
        {"both, width more", {1200, 810}, {1600, 900}, {1600, 1080}},
        {"below the minimum", {1200, 810}, {800, 810}, {960, 648}},
        {"height below the minimum", {1200, 810}, {1200, 500}, {960, 648}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QSizeF got = keepAspect(c.previous, c.requested);
        EXPECT_NEAR(got.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(got.height(), c.expected.height(), 1e-9);
    }
}

TEST(WindowRulesTest, TheMenuBarIsNotPartOfTheContent)
{
    // A window of the default size with a 40 high menu bar in it: the
    // content is 40 short, so the window grows by the bar.
    const double bar = 40;
    const QSizeF window(1200, 810);
    // The bar is taken off the height: 810 − 40 = 770 of content.
    EXPECT_EQ(contentSizeOf(window, bar), QSizeF(1200, 770));
    // Content of 770 under width 1200 wants 810, so the window asks for 810 + 40 = 850. The
    // minimum becomes 648 + 40 = 688, while the ratio stays in content terms.
    const WindowChanges changes = inWindowTerms(configure({contentSizeOf(window, bar), false, std::nullopt}), bar);
    EXPECT_EQ(describe(changes.contentSize), describe(QSizeF(1200, 850)));
    EXPECT_EQ(describe(changes.minimumContentSize), describe(QSizeF(960, 688)));
    EXPECT_EQ(describe(changes.aspectRatio), describe(QSizeF(1.0, 0.675)));
    // Once the content keeps the ratio, nothing more changes.
    const WindowChanges settled
        = inWindowTerms(configure({contentSizeOf(QSizeF(1200, 850), bar), false, QSizeF(1.0, 0.675)}), bar);
    EXPECT_EQ(describe(settled.contentSize), "none");

    struct Case {
        const char* name;
        QSizeF previous;
        QSizeF requested;
        QSizeF expected;
    };
    // Traced: width 1400 gives content 945, plus 40 is 985. Height 1120 leaves content 1080, so
    // width 1600. 1000x715 has content 675 = 1000 × 0.675, so it is kept.
    const Case resizes[] = {
        {"wider", {1200, 850}, {1400, 850}, {1400, 985}},
        {"taller", {1200, 850}, {1200, 1120}, {1600, 1120}},
        {"below the minimum", {1200, 850}, {900, 850}, {960, 688}},
        {"already in proportion", {1200, 850}, {1000, 715}, {1000, 715}},
    };
    for (const auto& c : resizes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(keepWindowAspect(c.previous, c.requested, bar)), describe(c.expected));
    }
    // Without a menu bar the window is the content.
    EXPECT_EQ(describe(keepWindowAspect({1200, 810}, {1400, 810}, 0)), describe(QSizeF(1400, 945)));
}

TEST(WindowRulesTest, TheWindowNeverOutgrowsTheScreen)
{
    struct Case {
        const char* name;
        QSizeF window;
        QSizeF available;
        double bar;
        QSizeF expected;
    };
    // Shrinking keeps the ratio: 1800 wide gives 1800 × 0.675 = 1215. A screen smaller than the
    // minimum still yields the minimum, and an empty available size leaves the window as it is.
    const Case cases[] = {
        // A 1590 wide drag keeps the ratio at 1590 x 1113 with the bar:
        // too tall for 1000, so both sides shrink.
        {"too tall", {1590, 1113}, {1920, 1000}, 40, {1422, 999}},
        {"too wide", {2000, 1350}, {1800, 1400}, 0, {1800, 1215}},
        {"fits", {1200, 850}, {1920, 1000}, 40, {1200, 850}},
        {"exactly the screen", {1920, 1000}, {1920, 1000}, 0, {1920, 1000}},
        {"screen below the minimum", {1200, 850}, {800, 600}, 40, {960, 688}},
        {"no screen known", {1590, 1113}, {0, 0}, 40, {1590, 1113}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(fitWithin(c.window, c.available, c.bar)), describe(c.expected));
    }
}

// The sizes a window passes through on its way into full screen or
// maximised state and back are the desktop's: each step says whether the
// rules may act on the size reported then.
TEST(WindowRulesTest, SizesOnTheWayToAndFromFullScreenAreNotTheWindows)
{
    // newState steps carry the size the window has when the state arrives. newSize steps check
    // whether sizeReported calls that size the window's own. Every step also checks settled
    // afterwards.
    struct Step {
        enum Kind { newState, newSize } kind;
        Qt::WindowStates states;  // for a state
        QSize size;
        bool own;  // for a size: the window's own
        bool settled;  // after the step
    };
    using S = Step;
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The window's normal size and the size the desktop gives it when it fills the screen.
    const QSize normal(1200, 850);
    const QSize screen(1280, 900);
    const Qt::WindowStates none = Qt::WindowNoState;
    const Qt::WindowStates full = Qt::WindowFullScreen;
    const Qt::WindowStates maximised = Qt::WindowMaximized;
    // In the first case, screen-sized reports after leaving full screen are not the window's. The
    // first normal-size report ends the transit, yet is itself not counted as the user's. Only the
    // next size is. Minimised is settled again as soon as the state returns, since its size never
    // changed.
    const Case cases[] = {
        {"full screen and back, the state first",
         {{S::newSize, none, normal, true, true},
          {S::newState, full, normal, false, false},
          {S::newSize, none, screen, false, false},
          // Back: the state comes while the window still fills the screen,
          // and the menu bar's return may report it again.
          {S::newState, none, screen, false, false},
          {S::newSize, none, screen, false, false},
          {S::newSize, none, normal, false, true},
          {S::newSize, none, {1300, 918}, true, true}}},
        {"given back at another size",
         {{S::newSize, none, normal, true, true},
          {S::newState, full, normal, false, false},
          {S::newSize, none, screen, false, false},
          {S::newState, none, screen, false, false},
          {S::newSize, none, {1100, 780}, false, true},
          {S::newSize, none, {1100, 800}, true, true}}},
        // Full screen left again before the desktop had answered: its
        // full-screen size comes after the state, then the window's own.
        {"left before the desktop answered",
         {{S::newSize, none, normal, true, true},
          {S::newState, full, normal, false, false},
          {S::newState, none, normal, false, false},
          {S::newSize, none, screen, false, false},
          {S::newSize, none, normal, false, true},
          {S::newSize, none, {1300, 918}, true, true}}},
        {"left before the desktop answered, only its own size seen",
         {{S::newSize, none, normal, true, true},
          {S::newState, full, normal, false, false},
          {S::newState, none, normal, false, false},
          {S::newSize, none, normal, true, true},
          {S::newSize, none, {1300, 918}, true, true}}},
        {"maximised and back before the desktop answered",
         {{S::newSize, none, normal, true, true},
          {S::newState, maximised, normal, false, false},
          {S::newState, none, normal, false, false},
          {S::newSize, none, {1280, 864}, false, false},
          {S::newSize, none, normal, false, true}}},
        {"minimised keeps its size",
         {{S::newSize, none, normal, true, true},
          {S::newState, Qt::WindowMinimized, normal, false, false},
          {S::newState, none, normal, false, true},
          {S::newSize, none, {1000, 715}, true, true}}},
        {"from full screen to maximised and back",
         {{S::newSize, none, normal, true, true},
          {S::newState, full, normal, false, false},
          {S::newSize, none, screen, false, false},
          {S::newState, maximised, screen, false, false},
          {S::newSize, none, {1280, 879}, false, false},
          {S::newState, none, {1280, 879}, false, false},
          {S::newSize, none, normal, false, true}}},
        {"opened maximised, never its own size",
         {{S::newState, maximised, {}, false, false},
          {S::newSize, none, {1280, 879}, false, false},
          {S::newState, none, {1280, 879}, false, true},
          {S::newSize, none, {1280, 864}, true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateTransit transit;
        int index = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(index++);
            if (step.kind == S::newState) {
                transit.stateChanged(step.states, step.size);
            } else {
                EXPECT_EQ(transit.sizeReported(step.size), step.own);
            }
            EXPECT_EQ(transit.settled(), step.settled);
        }
    }
}

}  // namespace

namespace {

// Renders a point as "x,y" so positions compare as strings.
std::string describe(const QPoint& p)
{
    return std::to_string(p.x()) + "," + std::to_string(p.y());
}

// A window that grew past the screen's edge under a window manager (the
// frame here is the window with its title bar): 1600 asked on a 1920 x 1080
// screen gives 1500 x 1052 at most, and its frame is moved back inside.
TEST(WindowRulesTest, TheWindowStaysInsideTheScreen)
{
    const double bar = 40;
    // Dragging to 1600 wide gives content 1080 plus 40, which is 1120 of window. Fitted to a 1052
    // high area, the content is 1012 and the width 1012 / 0.675 ≈ 1499, hence 1500 at most. The
    // last check allows a pixel of rounding between the sides.
    const QSizeF fitted = fitWithin(keepWindowAspect({1200, 850}, {1600, 850}, bar), {1920, 1080 - 28}, bar);
    EXPECT_LE(fitted.height(), 1052);
    EXPECT_LE(fitted.width(), 1500);
    EXPECT_NEAR(fitted.height() - bar, fitted.width() * kAspectHeight, 1.0);

    struct Case {
        const char* name;
        QRect frame;
        QRect available;
        QPoint expected;
    };
    const QRect screen(0, 0, 1920, 1080);
    // Only the origin moves. A bottom at 61 + 1020 = 1081 is one past 1080, so y becomes 60. 600 +
    // 1502 passes 1920, so x becomes 418. On the second screen, x 1900 is pulled to its left edge
    // 1920, and y becomes 1024 − 878 = 146. A frame larger than the area goes to the area's
    // origin, and an empty area moves nothing.
    const Case cases[] = {
        {"inside: left where it is", {100, 60, 1202, 878}, screen, {100, 60}},
        {"exactly the area", {0, 0, 1920, 1080}, screen, {0, 0}},
        {"bottom past the screen", {200, 60, 1502, 1080}, screen, {200, 0}},
        {"bottom just past", {200, 61, 1502, 1020}, screen, {200, 60}},
        {"right past the screen", {600, 10, 1502, 1000}, screen, {418, 10}},
        {"above and left of it", {-30, -5, 1202, 878}, screen, {0, 0}},
        {"larger than the area", {300, 300, 2000, 1200}, screen, {0, 0}},
        {"a panel at the top", {100, 0, 1202, 878}, {0, 32, 1920, 1048}, {100, 32}},
        {"a second screen", {1900, 900, 1202, 878}, {1920, 0, 1280, 1024}, {1920, 146}},
        {"no area known", {300, 300, 2000, 1200}, {}, {300, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(placeWithin(c.frame, c.available)), describe(c.expected));
    }
}

// The size the window had before the rules asked for another is no resize
// of the user's while the request stands; any other size ends it.
TEST(WindowRulesTest, TheSizeBeforeARequestIsNotTheUsers)
{
    const QSize before(1600, 850);
    const QSize asked(1500, 1052);
    struct Case {
        const char* name;
        std::vector<QSize> reports;
        std::vector<bool> stale;
    };
    // While the request stands, reports of the old size are stale. The answer or any other size
    // ends the request, so the old size reported afterwards counts as the user's again.
    const Case cases[] = {
        {"the old size, then the answer", {before, asked, before}, {true, false, false}},
        {"the answer at once", {asked, before}, {false, false}},
        {"the user's own size first", {QSize(1700, 900), before}, {false, false}},
        {"the old size twice", {before, before, asked}, {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SizeRequest request;
        EXPECT_FALSE(request.isStale(before)) << "nothing asked yet";
        request.asked(before, asked);
        for (size_t i = 0; i < c.reports.size(); ++i)
            EXPECT_EQ(request.isStale(c.reports[i]), c.stale[i]) << i;
    }
    // Asking for the current size leaves no request pending, so that size is never stale.
    SizeRequest same;
    same.asked(before, before);
    EXPECT_FALSE(same.pending()) << "asking for the size it has asks for nothing";
    EXPECT_FALSE(same.isStale(before));
}

}  // namespace
