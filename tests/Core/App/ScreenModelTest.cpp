/*
 * Tests ScreenModel, the base every screen model shares: its destination is the entry of its
 * router's path at its path index, or null with no router, index -1, or an index past the end.
 * Setting the same router or index twice announces the change only once, while destinationChanged
 * follows either one. Navigation goes through the router and does nothing without one, and a
 * destroyed router is dropped, leaving no router and no destination.
 */
#include "Core/App/ScreenModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Exposes the navigation every screen model uses.
class TestScreen : public ScreenModel {
public:
    using ScreenModel::navigate;
};

AppDestination results(const QString& keyword)
{
    SearchResultParams p;
    p.keyword = keyword;
    return AppDestination::searchResult(p);
}

TEST(ScreenModelTest, DestinationIsThePathEntryAtTheScreensPlace)
{
    AppRouter router;
    router.navigate(AppDestination::search());
    router.navigate(results("x"));
    struct Case {
        const char* name;
        bool withRouter;
        int pathIndex;
        std::optional<AppDestination> expected;
    };
    // Index -1 marks the root screen outside the path, so it has no destination even with a
    // router.
    const Case cases[] = {
        {"the root has none", true, -1, std::nullopt}, {"first entry", true, 0, AppDestination::search()},
        {"last entry", true, 1, results("x")},         {"past the end", true, 2, std::nullopt},
        {"no router", false, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestScreen screen;
        screen.setRouter(c.withRouter ? &router : nullptr);
        screen.setPathIndex(c.pathIndex);
        const AppDestination* found = screen.destination();
        ASSERT_EQ(found != nullptr, c.expected.has_value());
        if (found) {
            EXPECT_EQ(*found, *c.expected);
        }
    }
}

TEST(ScreenModelTest, ARouterOrPlaceThatChangesIsAnnouncedOnce)
{
    AppRouter router;
    TestScreen screen;
    QSignalSpy routers(&screen, &ScreenModel::routerChanged);
    QSignalSpy places(&screen, &ScreenModel::pathIndexChanged);
    QSignalSpy destinations(&screen, &ScreenModel::destinationChanged);

    screen.setRouter(&router);
    screen.setRouter(&router);
    screen.setPathIndex(0);
    screen.setPathIndex(0);

    EXPECT_EQ(routers.count(), 1);
    EXPECT_EQ(places.count(), 1);
    // destinationChanged fires once for the router change and once for the index change, and not
    // for the repeats.
    EXPECT_EQ(destinations.count(), 2);
}

TEST(ScreenModelTest, NavigatesThroughItsRouterWhileItLives)
{
    TestScreen screen;
    screen.navigate(AppDestination::search());  // no router yet: nothing

    auto router = std::make_unique<AppRouter>();
    screen.setRouter(router.get());
    screen.navigate(results("y"));
    EXPECT_EQ(router->path(), QList<AppDestination>{results("y")});

    screen.setPathIndex(0);
    // Destroying the router clears the screen's pointer, so the final navigate has no router to
    // reach and does nothing.
    router.reset();
    EXPECT_EQ(screen.router(), nullptr);
    EXPECT_EQ(screen.destination(), nullptr);
    screen.navigate(AppDestination::search());
}

}  // namespace
