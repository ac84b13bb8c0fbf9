/*
 * Tests the router's navigation stack and the value rules of destinations. The fixture watches a
 * router through spies on pathChanged and depthChanged, so each test counts notices after
 * navigate, pop, popToRoot and setPath. The equality tests compare destinations field by field and
 * check that equal ones hash alike. The last test checks that NativePlayerParams does not store
 * non-finite start times.
 */
#include "Navigation/AppRouter.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Sets only the keyword, so two results built here differ in nothing but their text.
SearchResultParams keyword(const QString& k)
{
    SearchResultParams p;
    p.keyword = k;
    return p;
}

class AppRouterTest : public ::testing::Test {
protected:
    AppRouter router;
    // Members are built in declaration order, so the router exists before either spy connects to
    // it.
    QSignalSpy pathSpy{&router, &AppRouter::pathChanged};
    QSignalSpy depthSpy{&router, &AppRouter::depthChanged};
};

TEST_F(AppRouterTest, NavigatePopAndPopToRootNotices)
{
    // pop on an empty path: nothing, no notice
    router.pop();
    EXPECT_EQ(pathSpy.count(), 0);

    // popToRoot on an empty path still notifies, depth does not change
    router.popToRoot();
    EXPECT_EQ(pathSpy.count(), 1);
    EXPECT_EQ(depthSpy.count(), 0);

    // pushing the same destination twice keeps both
    router.navigate(AppDestination::search());
    router.navigate(AppDestination::search());
    EXPECT_EQ(router.depth(), 2);
    EXPECT_EQ(router.path()[0], router.path()[1]);
    // popToRoot gave one path notice, and the two pushes add two more. Depth changed twice, from 0
    // to 1 and from 1 to 2.
    EXPECT_EQ(pathSpy.count(), 3);
    EXPECT_EQ(depthSpy.count(), 2);

    router.pop();
    EXPECT_EQ(router.depth(), 1);
    router.navigate(AppDestination::webBrowser("https://a.example", "A"));
    router.popToRoot();
    EXPECT_EQ(router.depth(), 0);
    // pop makes four path notices, navigate five and popToRoot six.
    EXPECT_EQ(pathSpy.count(), 6);
}

TEST_F(AppRouterTest, WritingAnEqualPathIsSilent)
{
    // The keyword is written as e followed by a combining acute accent, so the later setPath with
    // a precomposed é checks that canonically equal text counts as equal.
    router.navigate(AppDestination::searchResult(keyword("cafe\u0301")));
    router.navigate(AppDestination::search());
    // Clears earlier notices so that only setPath's count.
    pathSpy.clear();

    // Canonically equal text: same path, no notice.
    router.setPath({AppDestination::searchResult(keyword(QString::fromUtf8("café"))), AppDestination::search()});
    EXPECT_EQ(pathSpy.count(), 0);

    // A different keyword on a shorter path is a real change: one notice and a depth of 1.
    router.setPath({AppDestination::searchResult(keyword("cafe"))});
    EXPECT_EQ(pathSpy.count(), 1);
    EXPECT_EQ(router.depth(), 1);
}

PlayerParams player()
{
    PlayerParams p;
    p.source = "zelturo";
    p.webUrl = "https://z.example/detail/1";
    p.videoTitle = "T";
    p.videoType = "tv";
    p.episodeIndex = 3;
    p.seasonNo = 1;
    return p;
}

TEST(DestinationEquality, EveryFieldCounts)
{
    struct Case {
        const char* name;
        AppDestination a;
        AppDestination b;
        bool equal;
    };
    PlayerParams withDetail = player();
    // The case below expects an explicitly set empty seasonDetail to differ from one never set.
    withDetail.seasonDetail = QString();
    PlayerParams otherEpisode = player();
    otherEpisode.episodeIndex = 4;

    const WebSubtitle en{"https://s.example/en.vtt", "English"};
    const WebSubtitle enOtherLabel{"https://s.example/en.vtt", "Englisch"};
    const WebSubtitle fr{"https://s.example/fr.vtt", "French"};
    // URL, title, flag and page are fixed, so native destinations differ only in subtitles and
    // start.
    auto native = [](QList<WebSubtitle> subs, double start = 12.5) {
        return AppDestination::nativePlayer(
            NativePlayerParams("https://v.example/a.m3u8", "A", start, true, "https://page.example", subs));
    };

    // The last two cases expect start times to compare as equal for 0.0 and -0.0, and for NaN with
    // NaN, which plain double comparison would not give for NaN.
    const Case cases[] = {
        {"search vs search", AppDestination::search(), AppDestination::search(), true},
        {"search vs result", AppDestination::search(), AppDestination::searchResult({}), false},
        {"player equal", AppDestination::player(player()), AppDestination::player(player()), true},
        {"absent vs empty season detail", AppDestination::player(player()), AppDestination::player(withDetail), false},
        {"other episode", AppDestination::player(player()), AppDestination::player(otherEpisode), false},
        {"browser other title", AppDestination::webBrowser("https://x", "A"),
         AppDestination::webBrowser("https://x", "B"), false},
        {"browser equal", AppDestination::webBrowser("https://x", "A"), AppDestination::webBrowser("https://x", "A"),
         true},
        {"subtitle order", native({en, fr}), native({fr, en}), false},
        {"subtitle label", native({en}), native({enOtherLabel}), false},
        {"signed zero start", native({}, 0.0), native({}, -0.0), true},
        {"NaN start equals itself", native({}, std::nan("")), native({}, std::nan("")), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        if (c.equal) {
            // Only equal pairs are checked, with the same seed 7: equal values must hash alike.
            EXPECT_EQ(qHash(c.a, 7), qHash(c.b, 7)) << c.name;
        }
    }
}

TEST(DestinationEquality, HashesSeparateCasesAndFields)
{
    const WebSubtitle en{"https://s.example/en.vtt", "English"};
    const WebSubtitle enOtherLabel{"https://s.example/en.vtt", "Englisch"};
    // Both subtitles share an id, yet their hashes differ, so the hash also covers the label.
    EXPECT_EQ(en.id(), enOtherLabel.id());
    EXPECT_NE(qHash(en, 0), qHash(enOtherLabel, 0));

    // A hash set of destinations tells pushed entries apart.
    QSet<AppDestination> set{AppDestination::search(), AppDestination::webBrowser("", ""),
                             AppDestination::searchResult({}), AppDestination::player({}),
                             AppDestination::nativePlayer({})};
    // Five kinds built from empty values still give five distinct entries.
    EXPECT_EQ(set.size(), 5);
    EXPECT_TRUE(set.contains(AppDestination::webBrowser("", "")));
}

TEST(NativePlayerParamsTest, NonFiniteStartIsNotStored)
{
    for (double bad :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        // The constructor and the setter both leave startAt at 0.0 for NaN and either infinity.
        NativePlayerParams p("u", "t", bad, false, "r", {});
        EXPECT_EQ(p.startAt(), 0.0);
        p.setStartAt(bad);
        EXPECT_EQ(p.startAt(), 0.0);
    }
    // A finite start such as 42.25 is kept exactly.
    NativePlayerParams p("u", "t", 42.25, false, "r", {});
    EXPECT_EQ(p.startAt(), 42.25);
}

}  // namespace
