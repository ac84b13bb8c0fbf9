/*
 * Table-driven checks of four Unicode-aware text helpers: trimming blanks and line breaks at the
 * ends, title-casing words, collapsing runs of blanks to one space, and taking leading
 * user-perceived characters. Each test lists input and expected output, and streams the input into
 * the failure message so that a failing row names itself.
 */
#include "Core/Utilities/TextUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(TextUtilsTest, TrimmedDropsBlanksAndLineBreaksAtBothEndsOnly)
{
    // Line breaks count as blanks at the ends, among them U+0085, U+2028 and U+2029, and so do
    // no-break, ideographic and em spaces. A null input and an all-blank input both give a null
    // QString, and blanks inside the text are kept untouched.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("  the  matrix \t\n"), QStringLiteral("the  matrix")},
        {QStringLiteral("\u0085\u2028x y\u2029\r"), QStringLiteral("x y")},
        {QStringLiteral("\u00a0\u3000x\u2003"), QStringLiteral("x")},
        {QStringLiteral(" \t\n "), QString()},
        {QString(), QString()},
        {QStringLiteral("x\u200b"), QStringLiteral("x\u200b")},  // a zero-width space is no blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextUtils::trimmed(c.in), c.out) << c.in.toStdString();
}

TEST(TextUtilsTest, CapitalizedWordsStartEachWordUpperCase)
{
    // The first letter of each word is upper-cased and the rest lower-cased, so ÉCOLE becomes
    // École. Tabs, U+2028 and no-break space split words but a hyphen does not, so sci-fi keeps
    // its lower f. The Deseret row needs each surrogate pair mapped as one code point, in both
    // directions.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("kids"), QStringLiteral("Kids")},
        {QStringLiteral("late NIGHT\tshows"), QStringLiteral("Late Night\tShows")},
        {QStringLiteral("\u00c9COLE"), QStringLiteral("\u00c9cole")},
        {QStringLiteral("tv\u2028show\u00a0time"), QStringLiteral("Tv\u2028Show\u00a0Time")},
        {QStringLiteral("sci-fi"), QStringLiteral("Sci-fi")},
        // letters outside the basic plane (Deseret) keep their pairs whole
        {QStringLiteral("\U00010428\U00010400 \U00010428"), QStringLiteral("\U00010400\U00010428 \U00010400")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextUtils::capitalizedWords(c.in), c.out) << c.in.toStdString();
}

TEST(TextUtilsTest, CollapsedBlanksLeaveOneSpacePerRunAndNoneAtTheEnds)
{
    // 150 em spaces, a long run of a non-ASCII blank, used as padding and as a whole input.
    const QString emSpaces = QString(150, QChar(0x2003));
    // Any run of blanks, whatever its length or kind, becomes one ASCII space: tabs, line breaks,
    // no-break and ideographic spaces, Hangul fillers and the blank braille pattern. Runs at
    // either end vanish, and right-to-left text is handled the same way.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("Official trailer \u2014 trusted.example") + emSpaces,
         QStringLiteral("Official trailer \u2014 trusted.example")},
        {emSpaces + QStringLiteral("a") + emSpaces + QStringLiteral("b") + emSpaces, QStringLiteral("a b")},
        {QStringLiteral("a\t\n\r\u00a0\u3000\u2028b"), QStringLiteral("a b")},
        {QStringLiteral("a\u3164\u3164\u2800\uffa0\u115f\u1160b"), QStringLiteral("a b")},
        {QStringLiteral("\u0645\u0642\u0637\u0639   \u0631\u0633\u0645\u064a"),
         QStringLiteral("\u0645\u0642\u0637\u0639 \u0631\u0633\u0645\u064a")},
        {QStringLiteral("x\u200by"), QStringLiteral("x\u200by")},  // takes no room
        {emSpaces, QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextUtils::collapsedBlanks(c.in), c.out) << c.in.toStdString();
}

TEST(TextUtilsTest, LeadingCharactersNeverCutALetterInHalf)
{
    // The count is in whole characters, not UTF-16 units. A count of 1 keeps e with its combining
    // accent, an emoji with its skin-tone modifier, and a four-code-point Devanagari conjunct.
    // Zero or negative counts give an empty string, and a count past the end gives the whole text.
    const struct {
        QString in;
        int count;
        QString out;
    } cases[] = {
        {QStringLiteral("abcdef"), 3, QStringLiteral("abc")},
        {QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {QStringLiteral("abc"), 0, QString()},
        {QStringLiteral("abc"), -1, QString()},
        {QStringLiteral("e\u0301tude"), 1, QStringLiteral("e\u0301")},
        {QStringLiteral("\U0001F44D\U0001F3FDok"), 1, QStringLiteral("\U0001F44D\U0001F3FD")},
        {QStringLiteral("\u0915\u094d\u0937\u093f x"), 1, QStringLiteral("\u0915\u094d\u0937\u093f")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextUtils::leadingCharacters(c.in, c.count), c.out) << c.in.toStdString() << " " << c.count;
}

}  // namespace
