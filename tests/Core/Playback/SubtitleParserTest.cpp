/*
 * Tests SubtitleParser along the path bytes take: decodeText picks UTF-8 or Latin-1 and drops a
 * byte-order mark, and parseSRT splits text into SRT or WebVTT cues sorted by start. parseTimecode
 * turns one timecode into seconds. Tables pin down accepted and rejected inputs, and fixture files
 * run the whole path. A seeded random generator compares parseSRT bit for bit with
 * subtitlereference::parse, and lastCueEnd, which reads bytes in pieces, must match decoding and
 * parsing the whole body.
 */
#include "Core/Playback/SubtitleParser.h"

#include "SubtitleReference.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <limits>

namespace {

using Cues = QList<SubtitleCue>;

// One table row: a case name, the text given to parseSRT and the cues it must return, in order.
struct ParseCase {
    const char* name;
    QString input;
    Cues expected;
};

// Test names show the case name instead of the bytes of the case.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseSRTTest : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ParseSRTTest, Parses)
{
    const auto& c = GetParam();
    const Cues cues = SubtitleParser::parseSRT(c.input);
    // Sizes first, with ASSERT, so the loop below indexes both lists in range.
    ASSERT_EQ(cues.size(), c.expected.size());
    for (qsizetype i = 0; i < cues.size(); ++i) {
        SCOPED_TRACE(i);
        // Times are compared within a few units in the last place, since they come from decimal
        // text.
        EXPECT_DOUBLE_EQ(cues[i].start, c.expected[i].start);
        EXPECT_DOUBLE_EQ(cues[i].end, c.expected[i].end);
        EXPECT_EQ(cues[i].text, c.expected[i].text);
    }
}

// \n, \r\n and a lone \r all end lines, and a block ends at an empty line, so "A\r\r\n" ends block
// A while a line of only blanks does not split. Lines above a block's first timing line are
// skipped, later timing lines become text, and a tab before the settings or a bad timecode drops
// only that block. Text lines are trimmed, U+3000 and U+00A0 included; tags vanish while entities
// stay. A block without text lines is dropped, but one emptied by tag removal keeps an empty cue.
// Backwards cues stay, sorted by start with ties in file order.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseSRTTest,
    ::testing::Values(
        ParseCase{"TwoCuesWithTags",
                  QStringLiteral(
                      "1\n00:00:01,000 --> 00:00:02,500\nHello\n\n2\n00:00:03,000 --> 00:00:04,000\n<i>World</i>\n"),
                  {{1.0, 2.5, QStringLiteral("Hello")}, {3.0, 4.0, QStringLiteral("World")}}},
        ParseCase{"WebVttWithSettings",
                  QStringLiteral("WEBVTT\n\n00:01.000 --> 00:02.000 align:start position:10%\nHi\n"),
                  {{1.0, 2.0, QStringLiteral("Hi")}}},
        ParseCase{"WebVttWithoutBlankAfterHeader",
                  QStringLiteral("WEBVTT\n00:01.000 --> 00:02.000 align:start position:10%\nHi\n"),
                  {{1.0, 2.0, QStringLiteral("Hi")}}},
        ParseCase{"WebVttHeaderWithTextAboveTiming",
                  QStringLiteral("WEBVTT - Kind: captions\n00:01.000 --> 00:02.000\nHi\n"),
                  {{1.0, 2.0, QStringLiteral("Hi")}}},
        ParseCase{"WebVttNoteStyleAndVoiceTags",
                  QStringLiteral("WEBVTT\n\nNOTE a comment\n\nSTYLE\n::cue { color: red }\n\nintro\n"
                                 "00:00:05.250 --> 00:00:06.000 line:0\n<v Roger>Hey <c.yellow>you</c> "
                                 "<00:00:05.500>there</v>\n"),
                  {{5.25, 6.0, QStringLiteral("Hey you there")}}},
        ParseCase{"WindowsLineEnds",
                  QStringLiteral(
                      "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n"),
                  {{1, 2, QStringLiteral("A")}, {3, 4, QStringLiteral("B")}}},
        ParseCase{"OldMacLineEnds",
                  QStringLiteral("1\r00:00:01,000 --> 00:00:02,000\rA\r\r2\r00:00:03,000 --> 00:00:04,000\rB\r"),
                  {{1, 2, QStringLiteral("A")}, {3, 4, QStringLiteral("B")}}},
        ParseCase{"CarriageReturnBeforeCrLfEndsABlock",
                  QStringLiteral("00:00:01,000 --> 00:00:02,000\nA\r\r\n00:00:03,000 --> 00:00:04,000\nB"),
                  {{1, 2, QStringLiteral("A")}, {3, 4, QStringLiteral("B")}}},
        ParseCase{"BlankOnlyLineDoesNotSplitBlocks",
                  QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nA\n   \n2\n00:00:03,000 --> 00:00:04,000\nB\n"),
                  {{1, 2, QStringLiteral("A\n2\n00:00:03,000 --> 00:00:04,000\nB")}}},
        ParseCase{"ManyLineFeedsBetweenCues",
                  QStringLiteral("00:00:01,000 --> 00:00:02,000\nA\n\n\n\n\n00:00:03,000 --> 00:00:04,000\nB"),
                  {{1, 2, QStringLiteral("A")}, {3, 4, QStringLiteral("B")}}},
        ParseCase{"TwoTextLinesTrimmed",
                  QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\n  first line \t\n\u3000second\u00a0\n"),
                  {{1, 2, QStringLiteral("first line\nsecond")}}},
        ParseCase{"EmptyTagPairGivesEmptyText",
                  QStringLiteral("00:00:01,000 --> 00:00:02,000\n<i></i>\n"),
                  {{1, 2, QString()}}},
        ParseCase{"NoTextLines",
                  QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\n\n2\n00:00:03,000 --> 00:00:04,000\nB"),
                  {{3, 4, QStringLiteral("B")}}},
        ParseCase{"BadTimingLinesSkipOnlyTheirBlock",
                  QStringLiteral("00:00:01,000 --> 00:00:02,000 --> 00:00:03,000\nA\n\n"
                                 "ab:cd:ef --> 00:00:02,000\nB\n\n"
                                 "00:00:01;000 --> 00:00:02,000\nC\n\n"
                                 "00:00:00:01 --> 00:00:02,000\nD\n\n"
                                 "00: 00:01 --> 00:00:02,000\nE\n\n"
                                 "00:00:01,000 --> 00:00:02,000\tline:0\nF\n\n"
                                 "00:00:05,000 --> 00:00:06,000\nG\n"),
                  {{5, 6, QStringLiteral("G")}}},
        ParseCase{"EndBeforeStartIsKept",
                  QStringLiteral("00:00:05,000 --> 00:00:01,000\nBackwards\n"),
                  {{5, 1, QStringLiteral("Backwards")}}},
        ParseCase{"SortedByStartStableForTies",
                  QStringLiteral("00:00:09,000 --> 00:00:10,000\nlast\n\n"
                                 "00:00:02,000 --> 00:00:03,000\nfirst of two\n\n"
                                 "00:00:02,000 --> 00:00:04,000\nsecond of two\n\n"
                                 "00:00:01,000 --> 00:00:02,000\nearliest\n"),
                  {{1, 2, QStringLiteral("earliest")},
                   {2, 3, QStringLiteral("first of two")},
                   {2, 4, QStringLiteral("second of two")},
                   {9, 10, QStringLiteral("last")}}},
        ParseCase{"SecondTimingLineIsText",
                  QStringLiteral("00:00:01,000 --> 00:00:02,000\nA\n00:00:03,000 --> 00:00:04,000\nB"),
                  {{1, 2, QStringLiteral("A\n00:00:03,000 --> 00:00:04,000\nB")}}},
        ParseCase{"EntitiesStay",
                  QStringLiteral("00:01.000 --> 00:02.000\nTom &amp; Jerry\n"),
                  {{1, 2, QStringLiteral("Tom &amp; Jerry")}}},
        ParseCase{"Empty", QString(), {}},
        ParseCase{"NoArrow", QStringLiteral("1\n00:00:01,000 00:00:02,000\nHello\n"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseSRT, NotANumberStartsNeverBreakTheSort)
{
    // Many cues with a NaN start among ordinary ones: the sort must still
    // give every ordinary cue in start order.
    QString text;
    // Counting down from 40 writes the file in falling start order, so the parser must reorder
    // every ordinary cue.
    for (int i = 40; i > 0; --i) {
        // Zero-pads i to two digits: for i = 7 the line reads "00:00:07,000 --> 00:00:07,500" with
        // text "c7".
        text += QStringLiteral("00:00:%1,000 --> 00:00:%1,500\nc%1\n\n").arg(i, 2, 10, QLatin1Char('0'));
        // Multiples of 3 from 39 down to 3 add 13 cues whose start reads as NaN and end as
        // infinity.
        if (i % 3 == 0)
            text += QStringLiteral("nan:00 --> inf:00\nbad%1\n\n").arg(i);
    }
    const Cues cues = SubtitleParser::parseSRT(text);
    // 40 ordinary cues plus the 13 NaN ones.
    ASSERT_EQ(cues.size(), 53);
    QList<double> ordinary;
    int nanCount = 0;
    for (const auto& cue : cues) {
        // A "nan:00" start parses as NaN rather than failing, so these cues stay in the output.
        if (std::isnan(cue.start)) {
            ++nanCount;
            EXPECT_TRUE(std::isinf(cue.end));
        } else {
            ordinary.append(cue.start);
        }
    }
    EXPECT_EQ(nanCount, 13);
    ASSERT_EQ(ordinary.size(), 40);
    // NaN starts were set aside, so is_sorted judges only the ordinary starts.
    EXPECT_TRUE(std::is_sorted(ordinary.begin(), ordinary.end()));
    // Cues without a usable start lead, in file order; the last cue is a
    // real one.
    EXPECT_EQ(cues.first().text, QStringLiteral("bad39"));
    // bad39 is the first NaN cue in the file and bad3 the last, so the 13 of them fill indices 0
    // to 12.
    EXPECT_EQ(cues[12].text, QStringLiteral("bad3"));
    // c40 has the greatest start, 40 seconds.
    EXPECT_EQ(cues.last().text, QStringLiteral("c40"));
}

// A timecode and the seconds expected, or nullopt where it must be rejected.
struct TimecodeCase {
    const char* text;
    std::optional<double> expected;
};

TEST(ParseTimecode, Table)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Two or three colon-separated fields are needed, so "05.5" and "00:00:00:01" fail, and
    // minutes may pass 59: "00:75:00" is 75 × 60 = 4500. A comma or dot marks the fraction; a
    // semicolon or second comma fails. Leading blanks, NBSP included, and trailing blanks pass,
    // blanks inside do not. A field may carry a sign, hex, an exponent, inf or nan, so "-1:00" is
    // -60 and "1e1:00" is 600, while a non-ASCII digit fails. "1:02:03.5" is 3600 + 120 + 3.5 =
    // 3723.5.
    const TimecodeCase cases[] = {
        {"1:02:03.5", 3723.5},
        {"00:01:02,500", 62.5},
        {"00:01.000", 1.0},
        {"05.5", std::nullopt},
        {"00:75:00", 4500.0},
        {"  00:00:01,000\t", 1.0},
        {"\u00a000:01", 1.0},
        {"-1:00", -60.0},
        {"00:-01", -1.0},
        {"+1:30", 90.0},
        {"0x10:00", 960.0},
        {"1e1:00", 600.0},
        {"inf:00", inf},
        {"00:00:00:01", std::nullopt},
        {"", std::nullopt},
        {":", std::nullopt},
        {"00:", std::nullopt},
        {"00: 01", std::nullopt},
        {"00:01 ", 1.0},
        {"00:01s", std::nullopt},
        {"00:01;000", std::nullopt},
        {"ab:cd", std::nullopt},
        {"00:01,000,5", std::nullopt},
        {"\u0661:00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = SubtitleParser::parseTimecode(QString::fromUtf8(c.text));
        // has_value is compared first, with ASSERT, so the dereference below runs only when both
        // hold a value.
        ASSERT_EQ(value.has_value(), c.expected.has_value());
        if (value) {
            // Exact equality, since every expected value here has an exact binary form, infinity
            // included.
            EXPECT_EQ(*value, *c.expected);
        }
    }
    // Numbers around the length where the reader leaves its fixed buffer:
    // every digit is read, the last one included.
    for (const qsizetype length : {62, 63, 64, 65, 200}) {
        SCOPED_TRACE(length);
        // Exactly length characters, zeros then a final 7, so "01:" plus it is 60 + 7 = 67 seconds
        // only if the last digit is read.
        const QString seconds = QString(length - 1, u'0') + u'7';
        EXPECT_EQ(SubtitleParser::parseTimecode(QStringLiteral("01:") + seconds), std::optional<double>(67.0));
        // A trailing x after the long run must still reject the whole timecode.
        EXPECT_EQ(SubtitleParser::parseTimecode(QStringLiteral("01:") + seconds + u'x'), std::nullopt);
    }
    // NaN never equals itself, so this case is checked with isnan outside the table.
    const auto nan = SubtitleParser::parseTimecode(QStringLiteral("nan:00"));
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(DecodeSubtitleText, Utf8ElseLatin1AndTheByteOrderMarkDropped)
{
    // UTF-8 after a byte-order mark: the mark is dropped and the two-byte sequence becomes é.
    EXPECT_EQ(SubtitleParser::decodeText(QByteArray("\xEF\xBB\xBF"
                                                    "caf\xC3\xA9")),
              QStringLiteral("caf\u00e9"));
    // Bytes that are not valid UTF-8 are read as Latin-1, one character per byte.
    EXPECT_EQ(SubtitleParser::decodeText(QByteArray("caf\xE9 cr\xE8me")), QStringLiteral("caf\u00e9 cr\u00e8me"));
    // Empty input gives an empty string.
    EXPECT_EQ(SubtitleParser::decodeText(QByteArray()), QString());
}

TEST(SubtitleFiles, FixturesParse)
{
    const struct {
        const char* file;
        Cues expected;
    } cases[] = {
        {"subtitles/sample.srt",
         {{0.5, 1.5, QStringLiteral("First line")},
          {1.5, 2.5, QStringLiteral("Second bold line\nwith two lines")},
          {2.5, 2.9, QStringLiteral("Ende gut, alles gut")}}},
        {"subtitles/sample.vtt",
         {{0.5, 1.5, QStringLiteral("First line")},
          {1.5, 2.5, QStringLiteral("Second line")},
          {2.5, 2.9, QStringLiteral("Last")}}},
        {"subtitles/bom-crlf.srt", {{1.0, 2.0, QStringLiteral("Starts with a byte-order mark")}}},
        {"subtitles/latin1.srt", {{1.0, 2.0, QStringLiteral("Caf\u00e9 cr\u00e8me br\u00fbl\u00e9e")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The whole path a file takes, for SRT, WebVTT, a byte-order mark with CRLF line ends, and
        // Latin-1 text.
        const Cues cues = SubtitleParser::parseSRT(
            SubtitleParser::decodeText(testsupport::readFixture(QString::fromLatin1(c.file))));
        ASSERT_EQ(cues.size(), c.expected.size());
        for (qsizetype i = 0; i < cues.size(); ++i) {
            EXPECT_DOUBLE_EQ(cues[i].start, c.expected[i].start);
            EXPECT_DOUBLE_EQ(cues[i].end, c.expected[i].end);
            // Compared as std::string so a mismatch prints readable text.
            EXPECT_EQ(cues[i].text.toStdString(), c.expected[i].text.toStdString());
        }
    }
}

}  // namespace

namespace {

// Same bits, same cue: NaN equals NaN here, and -0 differs from 0.
bool sameCues(const QList<SubtitleCue>& a, const QList<SubtitleCue>& b)
{
    const auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!same(a[i].start, b[i].start) || !same(a[i].end, b[i].end) || a[i].text != b[i].text)
            return false;
    return true;
}

// A random file of blocks shaped like cues (a timing line between other
// lines), their parts picked among the forms the rules turn on: line ends of
// every kind, timecodes good and bad, arrows, blanks, tags, the header word.
QString randomSubtitleText(std::mt19937& random)
{
    // "\n" appears twice so plain line feeds come up most often; the rest add blank lines, CRLF, a
    // lone CR, "\r\r\n" and a blank-only line that must not split a block.
    static const QStringList lineEnds{"\n", "\n", "\r\n", "\r", "\n\n", "\r\n\r\n", "\r\r\n", "\n \n", "\n\n\n"};
    // Timecodes the table accepts and rejects, plus long leading zeros, a fraction longer than a
    // double holds, and a 20-digit field.
    static const QStringList timecodes{"00:00:01,000",
                                       "00:02.500",
                                       "1:02:03.5",
                                       "  00:00:04,000\t",
                                       "\u00a000:05",
                                       "5",
                                       "00:",
                                       ":",
                                       "",
                                       "-1:00",
                                       "+1:30",
                                       "0x10:00",
                                       "1e1:00",
                                       "nan:00",
                                       "inf:00",
                                       "00:00:00:01",
                                       "00: 01",
                                       "00:01s",
                                       "00:01;000",
                                       "\u0661:00",
                                       "00:01,000,5",
                                       "000000000000000001:00.5",
                                       "00:01.0000000000000001",
                                       "99999999999999999999:00"};
    // The arrow the table accepts, " --> ", beside forms with extra dashes, a doubled arrow or a
    // gap inside.
    static const QStringList arrows{" --> ", "-->", " ---> ", " -> ", " --> --> ", "--->>", " -- > "};
    // Empty settings weighted double; a tab and U+3000 probe which separators may come before
    // settings.
    static const QStringList settings{"", "", " align:start", "\tline:0", "   position:10%", " ", "\u3000"};
    // Words shaped like tags, the header word, an arrow, a cue number or a whole timing line, so
    // text lines can resemble lines the rules treat specially.
    static const QStringList words{"Hello",
                                   "<i>tag</i>",
                                   "<>",
                                   "<b",
                                   "a>b",
                                   "<<x>",
                                   "<v Roger>",
                                   "WEBVTT",
                                   " WEBVTT ",
                                   "-->",
                                   "00:00:01,000 --> 00:00:02,000",
                                   "\u00e9",
                                   "  ",
                                   "\t",
                                   "&amp;",
                                   "1",
                                   "NOTE"};
    // Uniform pick from a list; the distribution's bounds are inclusive, hence size() - 1.
    const auto any = [&](const QStringList& list) {
        return list[std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random)];
    };
    // Uniform whole number from 0 to most, both included.
    const auto count = [&](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
    QString text;
    // count(4) down to 0 inclusive gives 1 to 5 blocks.
    for (int block = count(4); block >= 0; --block) {
        // 0 to 2 lines before the timing line, like a cue number or header.
        for (int line = count(2); line > 0; --line)
            text += any(words) + any(lineEnds);
        // Timing line: start, arrow, end and settings, each drawn on its own.
        text += any(timecodes) + any(arrows) + any(timecodes) + any(settings);
        for (int line = count(3); line > 0; --line) {
            text += any(lineEnds);
            // 1 to 4 words per text line, each perhaps followed by a space.
            for (int word = count(3); word >= 0; --word)
                text += any(words) + (count(1) ? QStringLiteral(" ") : QString());
        }
        // The closing line end may or may not make an empty line, so the next block may or may not
        // be split off.
        text += any(lineEnds);
    }
    return text;
}

// Checked against the rules written the plain way.
TEST(ParseSRT, AgreesWithThePlainRulesOnRandomFiles)
{
    // Fixed seed, so a failing round prints its text and can be rerun.
    std::mt19937 random(2024);
    for (int round = 0; round < 5000; ++round) {
        const QString text = randomSubtitleText(random);
        const QList<SubtitleCue> cues = SubtitleParser::parseSRT(text);
        // The plain form of the rules; sameCues demands a bit-for-bit match.
        const QList<SubtitleCue> expected = subtitlereference::parse(text);
        ASSERT_TRUE(sameCues(cues, expected)) << "round " << round << ": " << text.toStdString() << " gave "
                                              << cues.size() << " cues, the rules " << expected.size();
    }
}

// The length check reads only the end of the cue a track shows last, in
// pieces and without keeping the cues: it gives the same end as the whole
// parse, whatever the bytes (UTF-8 with or without a byte-order mark, Latin-1,
// a character or a line end cut between two pieces) and the pieces' size.
TEST(LastCueEnd, AgreesWithTheWholeParse)
{
    // Equal when both are empty or both hold a double with the same bits.
    const auto same = [](std::optional<double> a, std::optional<double> b) {
        return a.has_value() == b.has_value() && (!a || std::memcmp(&*a, &*b, sizeof(double)) == 0);
    };
    std::mt19937 random(77);
    // Sizes 1 to 7 cut multi-byte characters, the byte-order mark and CRLF pairs at many offsets;
    // 64 KiB takes each generated text in one piece.
    const QList<qsizetype> pieces{1, 2, 3, 5, 7, 64 * 1024};
    for (int round = 0; round < 3000; ++round) {
        const QString text = randomSubtitleText(random);
        QByteArray body;
        switch (round % 4) {
        case 0:
            body = text.toUtf8();
            break;
        case 1:
            body = "\xEF\xBB\xBF" + text.toUtf8();
            break;
        case 2:
            body = text.toLatin1();  // é is not UTF-8 here
            break;
        default:
            // Broken UTF-8 at the end: a character cut short.
            body = text.toUtf8() + "\xC3";
            break;
        }
        // The expected end comes from decoding and parsing the whole body: the end of the last cue
        // in sorted order, or nullopt for no cues.
        const QList<SubtitleCue> cues = SubtitleParser::parseSRT(SubtitleParser::decodeText(body));
        const std::optional<double> expected = cues.isEmpty() ? std::nullopt : std::optional(cues.last().end);
        for (const qsizetype piece : pieces)
            ASSERT_TRUE(same(SubtitleParser::lastCueEnd(body, piece), expected))
                << "round " << round << ", pieces of " << piece << ": " << text.toStdString();
    }
    // A file without cues, and the sorted order, not the file's, decides.
    EXPECT_EQ(SubtitleParser::lastCueEnd(QByteArray("WEBVTT\n\nno cues\n")), std::nullopt);
    // Sorting puts the NaN-start cue first, then 1 and 9 seconds, so the answer is 10 from "late",
    // not 30 from "never", last in the file.
    EXPECT_EQ(SubtitleParser::lastCueEnd(QByteArray("00:09.000 --> 00:10.000\nlate\n\n00:01.000 --> "
                                                    "00:02.000\nearly\n\nnan:00 --> 00:30.000\nnever\n")),
              10.0);
}

}  // namespace
