/*
 * Tests how a saved window placement is restored and stored. restoredGeometry takes a saved
 * placement, the connected screens and a minimum size. It returns a rectangle, or nullopt to leave
 * the position to the desktop. The table covers a matching screen, a missing screen, moving back
 * inside, shrinking to the screen and growing to the minimum. The second test round-trips a
 * placement through save and load across a relaunch, then writes malformed values under the
 * placement key and expects load to give nothing for each.
 */
#include "Core/App/WindowPlacement.h"
#include "Core/Persistence/PreferencesStore.h"

#include "support/TempSettings.h"

#include <gtest/gtest.h>

namespace {

using WindowPlacement::Placement;
using WindowPlacement::Screen;

std::string describe(const std::optional<QRect>& r)
{
    // nullopt is rendered as its own phrase so every case compares as a string.
    if (!r)
        return "desktop's choice";
    return std::to_string(r->x()) + "," + std::to_string(r->y()) + " " + std::to_string(r->width()) + "x"
        + std::to_string(r->height());
}

TEST(WindowPlacementTest, OpensWhereItWasWhileThatScreenIsThere)
{
    // The two screens sit side by side, so HDMI-1 begins at x 1920.
    const QList<Screen> screens = {{"DP-1", QRect(0, 0, 1920, 1050)}, {"HDMI-1", QRect(1920, 0, 2560, 1400)}};
    const QSize minimum(960, 688);
    struct Case {
        const char* name;
        Placement saved;
        std::string expected;
    };
    // Traced from the expected values: 1500,900 1200x850 on DP-1 moves to 1920−1200=720,
    // 1050−850=200. On HDMI-1, x 100 is pulled to the left edge 1920 and y −50 to 0. 2400x1600
    // shrinks to the whole 1920x1050. 300x200 grows to the 960x688 minimum but keeps its origin.
    const Case cases[] = {
        {"same screen", {"HDMI-1", QRect(2000, 100, 1400, 985), false}, "2000,100 1400x985"},
        {"screen gone", {"DP-2", QRect(2000, 100, 1400, 985), false}, "desktop's choice"},
        {"moved back inside", {"DP-1", QRect(1500, 900, 1200, 850), false}, "720,200 1200x850"},
        {"larger than the screen", {"DP-1", QRect(0, 0, 2400, 1600), false}, "0,0 1920x1050"},
        {"left of the screen", {"HDMI-1", QRect(100, -50, 1200, 850), false}, "1920,0 1200x850"},
        {"below the minimum", {"DP-1", QRect(10, 10, 300, 200), false}, "10,10 960x688"},
        {"empty size", {"DP-1", QRect(10, 10, 0, 0), false}, "desktop's choice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(WindowPlacement::restoredGeometry(c.saved, screens, minimum)), c.expected);
    }
}

TEST(WindowPlacementTest, SavedAcrossLaunchesAndBrokenValuesAreIgnored)
{
    testsupport::TempSettings settings;
    EXPECT_FALSE(WindowPlacement::load());

    // Includes a negative x and a set flag, both of which must survive the round trip.
    const Placement placement{"HDMI-1", QRect(-40, 30, 1400, 985), true};
    WindowPlacement::save(placement);
    settings.relaunch();
    EXPECT_EQ(WindowPlacement::load(), placement);

    const QString key = QString::fromLatin1(WindowPlacement::kPlacementKey);
    // Respectively: not an object, a text width, a numeric screen, a width of 1e12 (beyond int
    // range), and a missing x.
    const nlohmann::json broken[] = {
        "x",
        {{"screen", "DP-1"}, {"x", 1}, {"y", 2}, {"width", "wide"}, {"height", 4}},
        {{"screen", 7}, {"x", 1}, {"y", 2}, {"width", 3}, {"height", 4}},
        {{"screen", "DP-1"}, {"x", 1}, {"y", 2}, {"width", 1e12}, {"height", 4}},
        {{"screen", "DP-1"}, {"y", 2}, {"width", 3}, {"height", 4}},
    };
    for (const auto& value : broken) {
        SCOPED_TRACE(value.dump());
        // Written straight under the placement key, bypassing save, so load must reject it on its
        // own.
        PreferencesStore::standard()->setValue(key, value);
        EXPECT_FALSE(WindowPlacement::load());
    }
}

}  // namespace
