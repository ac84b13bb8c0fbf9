/*
 * Checks SubtitleCueIndex::cueAt against a plain linear scan that defines the wanted answer. A
 * table of hand-written tracks covers overlapping, nested, backwards and non-numeric cues. A
 * seeded random run compares index and scan on many generated tracks.
 */
#include "Core/Playback/SubtitleCueIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using Cues = QList<SubtitleCue>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The rule the index must keep: the first cue in list order whose bounds
// enclose the position, both bounds included.
QString firstCovering(const Cues& cues, double position)
{
    // Because comparisons with NaN are false, a NaN bound or NaN position never matches, and a cue
    // whose end is before its start encloses nothing.
    for (const SubtitleCue& cue : cues)
        if (cue.start <= position && position <= cue.end)
            return cue.text;
    // Same text that found returns for no cue, so the two results compare directly.
    return QStringLiteral("(none)");
}

QString found(const SubtitleCueIndex& index, double position)
{
    // cueAt gives a pointer to a cue, or null when no cue covers the position.
    const SubtitleCue* cue = index.cueAt(position);
    return cue ? cue->text : QStringLiteral("(none)");
}

TEST(SubtitleCueIndex, FindsTheFirstCueCoveringEachPosition)
{
    const struct {
        const char* name;
        Cues cues;
        // Pairs of position and the cue text expected there.
        QList<std::pair<double, const char*>> lookups;
    } cases[] = {
        {"EmptyTrack", {}, {{0, "(none)"}, {5, "(none)"}}},
        {"BoundsIncluded",
         {{1, 2, "a"}, {2, 3, "b"}, {5, 6, "c"}},
         {{0.99, "(none)"}, {1, "a"}, {2, "a"}, {2.5, "b"}, {3, "b"}, {4, "(none)"}, {6, "c"}, {6.01, "(none)"}}},
        {"LongCueStartedFirstHidesShortOnesInside",
         {{1, 10, "long"}, {2, 3, "short"}, {4, 12, "late"}},
         {{2.5, "long"}, {10, "long"}, {11, "late"}, {12.5, "(none)"}}},
        {"ShortCueBeforeALongOneEndsAndTheLongOneShows",
         {{1, 2, "short"}, {1.5, 20, "long"}, {3, 4, "inside"}},
         {{1.7, "short"}, {2.5, "long"}, {3.5, "long"}}},
        {"EndBeforeStartNeverShows",
         {{5, 1, "backwards"}, {6, 7, "after"}},
         {{3, "(none)"}, {5, "(none)"}, {6, "after"}}},
        {"EqualStartsKeepFileOrder", {{1, 2, "first"}, {1, 3, "second"}}, {{1.5, "first"}, {2.5, "second"}}},
        {"StartsThatAreNotNumbersNeverShow",
         {{kNaN, kInf, "bad"}, {kNaN, 5, "bad too"}, {1, 2, "good"}},
         {{1.5, "good"}, {3, "(none)"}, {kNaN, "(none)"}}},
        {"EndsThatAreNotNumbersNeverShowButDoNotHideOthers",
         {{1, kNaN, "no end"}, {2, 3, "later"}, {-kInf, 0, "from the dawn"}},
         {{2.5, "later"}, {1.5, "(none)"}, {-5, "from the dawn"}}},
        {"MinusInfinityIsAPositionLikeAnyOther",
         {{-kInf, kNaN, "no end"}, {-kInf, 5, "open start"}},
         {{-kInf, "open start"}, {0, "open start"}, {6, "(none)"}}},
        {"UnsortedListIsScannedInListOrder",
         {{5, 9, "later first"}, {1, 8, "earlier second"}},
         {{6, "later first"}, {2, "earlier second"}}},
        {"NaNStartAfterTimedCuesIsScanned", {{1, 3, "a"}, {kNaN, 4, "bad"}, {2, 5, "b"}}, {{2.5, "a"}, {4, "b"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SubtitleCueIndex index(c.cues);
        for (const auto& [position, text] : c.lookups) {
            EXPECT_EQ(found(index, position).toStdString(), text) << "at " << position;
            // Also checked against the scan, so a table row that disagrees with the rule fails
            // too.
            EXPECT_EQ(found(index, position), firstCovering(c.cues, position)) << "at " << position;
        }
    }
}

// Random tracks with long, nested and backwards cues, against the scan.
TEST(SubtitleCueIndex, AgreesWithAScanOnRandomOverlappingTracks)
{
    // Fixed seed, so a failing track and position can be reproduced.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> startAt(0, 100);
    // Negative lengths make backwards cues, and a rounded zero makes one-instant cues.
    std::uniform_real_distribution<double> length(-3, 15);
    std::uniform_real_distribution<double> positionAt(-5, 120);
    for (int track = 0; track < 200; ++track) {
        Cues cues;
        // Between 0 and 39 cues, so the empty track is included.
        const int count = track % 40;
        for (int i = 0; i < count; ++i) {
            // Whole-number starts and lengths make tied starts and shared bounds common.
            const double start = std::round(startAt(random));
            cues.append({start, start + std::round(length(random)), QString::number(i)});
        }
        // Start order with ties kept in creation order; the scan then runs on the same list the
        // index got.
        std::stable_sort(cues.begin(), cues.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
        const SubtitleCueIndex index(cues);
        for (int i = 0; i < 50; ++i) {
            // Odd lookups use whole numbers so they land exactly on cue bounds; even ones fall
            // between.
            const double position = i % 2 ? std::round(positionAt(random)) : positionAt(random);
            ASSERT_EQ(found(index, position), firstCovering(cues, position)) << "track " << track << " at " << position;
        }
    }
}

}  // namespace
