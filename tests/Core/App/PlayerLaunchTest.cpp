/*
 * Drives playerParamsForPage through a table of page addresses, each run under its own trace name
 * with the same id "tt1". An accepted address yields parameters whose web address loses the
 * episode segment, the trailing slash, the fragment and any surrounding blanks. Detail/drama pages
 * become "tv" and every other page "movie". The episode number, 1 when absent, serves as both the
 * index and the start focus, and the season is always 1. Rejections cover an episode segment that
 * is zero, not a number or not last, non-web schemes, relative addresses and empty input.
 */
#include "Core/App/PlayerLaunch.h"

#include <gtest/gtest.h>

TEST(PlayerLaunchTest, PageAddressesOpenTheTitleTheSiteNames)
{
    struct Case {
        const char* name;
        QString address;
        bool accepted;
        QString webUrl;
        QString videoType;
        qint64 episode;
    };
    const Case cases[] = {
        {"series episode", "http://127.0.0.1:8790/en/detail/drama/harbor-lights-s1/3", true,
         "http://127.0.0.1:8790/en/detail/drama/harbor-lights-s1", "tv", 3},
        {"series without an episode", "https://z.test/es/detail/drama/show-s2", true,
         "https://z.test/es/detail/drama/show-s2", "tv", 1},
        {"trailing slash", "https://z.test/en/detail/drama/show/2/", true, "https://z.test/en/detail/drama/show", "tv",
         2},
        {"film", "https://z.test/en/detail/movie/paper-lanterns", true, "https://z.test/en/detail/movie/paper-lanterns",
         "movie", 1},
        {"other page", "https://z.test/watch?v=1", true, "https://z.test/watch?v=1", "movie", 1},
        {"fragment dropped", "https://z.test/en/detail/movie/x#top", true, "https://z.test/en/detail/movie/x", "movie",
         1},
        {"surrounding blanks", "  https://z.test/en/detail/movie/x ", true, "https://z.test/en/detail/movie/x", "movie",
         1},
        {"episode zero", "https://z.test/en/detail/drama/show/0", false, {}, {}, 0},
        {"episode not a number", "https://z.test/en/detail/drama/show/two", false, {}, {}, 0},
        {"episode then more", "https://z.test/en/detail/drama/show/2/extra", false, {}, {}, 0},
        {"not a web address", "file:///etc/passwd", false, {}, {}, 0},
        {"relative", "en/detail/drama/show/1", false, {}, {}, 0},
        {"empty", "", false, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto params = playerParamsForPage(c.address, QStringLiteral("tt1"));
        // ASSERT ends the whole test, not just this case, when acceptance differs; for expected
        // rejections the continue below skips the field checks.
        ASSERT_EQ(params.has_value(), c.accepted);
        if (!params)
            continue;
        EXPECT_EQ(params->webUrl, c.webUrl);
        EXPECT_EQ(params->videoType, c.videoType);
        EXPECT_EQ(params->episodeIndex, c.episode);
        EXPECT_EQ(params->focusEpisodeIndexOnStart, c.episode);
        EXPECT_EQ(params->seasonNo, 1);
        EXPECT_EQ(params->imdbId, "tt1");
    }
}
