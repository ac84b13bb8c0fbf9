#include "HtmlPrinters.h"

#include "Core/Html/ElementDataText.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

#include <optional>

namespace {

using Html::Failure;

const QByteArray kElement = "<script id=\"__NEXT_DATA__\">data</script>";

// The failure, or absent when the element was read.
std::optional<Failure> refusal(const QByteArray& page)
{
    const Html::DataText result = Html::elementDataText(page, u"__NEXT_DATA__");
    if (!result.isFound())
        return result.failure();
    EXPECT_EQ(result.text(), "data");
    return std::nullopt;
}

// Runs on a pool thread, as the repository does, with that thread's stack.
std::optional<Failure> refusalOnWorker(const QByteArray& page)
{
    QFuture<std::optional<Failure>> reading = QtConcurrent::run([page] { return refusal(page); });
    reading.waitForFinished();
    return reading.result();
}

// `before`0`after` `before`1`after` ... up to `count`: markup with distinct
// names.
QByteArray distinctNames(const char* before, const char* after, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += before + QByteArray::number(i) + after;
    return out;
}

// A start tag with `count` distinct attributes.
QByteArray tagWithAttributes(int count)
{
    return "<div" + distinctNames(" data-a", "=\"1\"", count) + ">";
}

constexpr std::optional<Failure> kRead = std::nullopt;

// What counts as depth: the elements the parser keeps open at once, the
// implied html and body included. Markup that real pages repeat freely stays
// shallow; markup that nests is refused once past the bound.
TEST(HtmlReadingBounds, DepthCountsWhatTheParserKeepsOpen)
{
    // html, body and the element itself: three levels.
    const int free = Html::kMaxDepth - 3;
    struct Case {
        const char* name;
        QByteArray markup;
        std::optional<Failure> expected;
    };
    const Case cases[] = {
        {"exactly the bound", QByteArray("<div>").repeated(free), kRead},
        {"one past the bound", QByteArray("<div>").repeated(free + 1), Failure::tooDeep},
        {"closed elements", QByteArray("<div><span>a</span></div>").repeated(1000), kRead},
        {"upper-case names", QByteArray("<DIV><Span>a</sPAN></div>").repeated(1000), kRead},
        {"void elements",
         "<div>" + QByteArray("<br><img src=x><input><hr><meta charset=utf-8><link rel=a>").repeated(500), kRead},
        {"self-closing elements", QByteArray("<span/><x-icon/><svg><path d=\"M0 0\"/></svg>").repeated(500), kRead},
        {"end tags left out",
         "<ul>" + QByteArray("<li>a").repeated(500) + "</ul>" + QByteArray("<p>b").repeated(500) + "<table>"
             + QByteArray("<tr><td>c<td>d").repeated(500) + "</table><select>" + QByteArray("<option>e").repeated(500)
             + "</select><dl>" + QByteArray("<dt>f<dd>g").repeated(500) + "</dl>",
         kRead},
        {"links left open", QByteArray("<a href=/x>one").repeated(1000), kRead},
        {"inline elements closed by their parent", QByteArray("<div><span><em><b>t</div>").repeated(1000), kRead},
        {"formatting left open in table cells",
         "<table>" + QByteArray("<tr><td><font face=a>x<td><b>y</td>").repeated(500) + "</table>", kRead},
        {"comments", "<!-- " + QByteArray("<div>").repeated(1000) + " -->", kRead},
        {"script and style bodies",
         "<script>" + QByteArray("document.write('<div>');").repeated(1000) + "</script><style>"
             + QByteArray("<div>").repeated(1000) + "</style>",
         kRead},
        {"attribute values", "<a title=\"" + QByteArray("<div>").repeated(1000) + "\">t</a>", kRead},
        // Markup that the parser nests.
        {"unknown elements", QByteArray("<x-card>").repeated(free + 1), Failure::tooDeep},
        {"inline elements", QByteArray("<span>").repeated(free + 1), Failure::tooDeep},
        {"misnested formatting", QByteArray("<b><i>").repeated(free), Failure::tooDeep},
        {"end tags that close nothing", QByteArray("<span></div>").repeated(free + 1), Failure::tooDeep},
        // A new row closes an open cell, not what is open in it.
        {"formatting left open across rows", "<table>" + QByteArray("<tr><td><b>y").repeated(free), Failure::tooDeep},
        {"elements opened after the page's root", "<html></html>" + QByteArray("<div>").repeated(free + 1),
         Failure::tooDeep},
        // The search ends with the element: what follows is never read.
        {"nesting after the element", kElement + QByteArray("<div>").repeated(100'000), kRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray page = c.markup.contains(kElement) ? c.markup : c.markup + kElement;
        EXPECT_EQ(refusal(page), c.expected);
    }
}

// Each attribute of a tag is compared with all before it: a tag with too
// many is refused, however it arrives. Text inside values counts for nothing.
TEST(HtmlReadingBounds, AttributesOnOneTag)
{
    struct Case {
        const char* name;
        QByteArray markup;
        std::optional<Failure> expected;
    };
    const QByteArray words = QByteArray("a=1 b c=2 d ").repeated(2000);
    const Case cases[] = {
        {"the bound", tagWithAttributes(Html::kMaxAttributes), kRead},
        {"the bound on every tag", tagWithAttributes(Html::kMaxAttributes).repeated(200), kRead},
        {"one past the bound", tagWithAttributes(Html::kMaxAttributes + 1), Failure::tooComplex},
        {"the bound in one-letter names", "<a" + QByteArray(" b").repeated(Html::kMaxAttributes) + ">", kRead},
        {"one past the bound in one-letter names", "<a" + QByteArray(" b").repeated(Html::kMaxAttributes + 1) + ">",
         Failure::tooComplex},
        {"twice the bound", tagWithAttributes(2 * Html::kMaxAttributes), Failure::tooComplex},
        {"200,000 attributes", tagWithAttributes(200'000), Failure::tooComplex},
        {"one name repeated", "<div" + QByteArray(" a").repeated(2 * Html::kMaxAttributes) + ">", Failure::tooComplex},
        {"names cut at their longest", "<div " + QByteArray("a").repeated(100 * 2 * Html::kMaxAttributes) + ">",
         Failure::tooComplex},
        {"names after quoted values without blanks",
         "<div " + distinctNames("a", "=''", 2 * Html::kMaxAttributes) + ">", Failure::tooComplex},
        {"words in a double-quoted value", "<div title=\"" + words + "'\">", kRead},
        {"words in a single-quoted value", "<div title='" + words + "\"'>", kRead},
        {"a long unquoted value", "<img src=data:image/png;base64," + QByteArray("QUJD").repeated(100'000) + ">",
         kRead},
        // The parser's look-out for a tag's end takes any quote for the start
        // of a value; what it holds back is read in pieces all the same.
        {"after a tag with a stray quote", "<img alt=Don't>" + tagWithAttributes(2000), Failure::tooComplex},
        {"after a declaration with a stray quote", "<!DOCTYPE html'>" + tagWithAttributes(2000), Failure::tooComplex},
        {"after the element", kElement + tagWithAttributes(200'000), kRead},
        // Held back until its end arrives, a script body is still no markup.
        {"comparisons in a long script",
         "<script>" + QByteArray("if (a <b && c) d = e + f * g - h;\n").repeated(2000) + "</script>", kRead},
        {"comparisons in a long style",
         "<style>" + QByteArray("a <b c d e f g h i j k l m n o p\n").repeated(200) + "</style>", kRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray page = c.markup.contains(kElement) ? c.markup : c.markup + kElement;
        EXPECT_EQ(refusal(page), c.expected);
    }

    // Wherever the page is cut, a tag is counted whole.
    for (int shift = 0; shift < 80; ++shift) {
        SCOPED_TRACE(shift);
        const QByteArray before = "<p>" + QByteArray(shift, 'x');
        EXPECT_EQ(refusal(before + tagWithAttributes(Html::kMaxAttributes).repeated(3) + kElement), kRead);
        EXPECT_EQ(refusal(before + tagWithAttributes(Html::kMaxAttributes + 1) + kElement), Failure::tooComplex);
    }

    // Nor does a comment hold back what follows, wherever the page is cut.
    for (int shift = 0; shift < 80; ++shift) {
        SCOPED_TRACE(shift);
        EXPECT_EQ(refusal(QByteArray(shift, 'x') + "<!-- a --!><!-- b -->" + tagWithAttributes(2000) + kElement),
                  Failure::tooComplex);
    }
}

// The parser's name table slows down with every distinct name; its markup
// errors and character references each cost far more than plain markup.
// Pages holding more of them than any real page are refused.
TEST(HtmlReadingBounds, NamesErrorsAndReferences)
{
    // Stray end tags: one error each.
    const auto strayEndTags = [](int count) { return "<div>" + QByteArray("</p>").repeated(count); };
    const auto references = [](int count) { return "<p>" + QByteArray("&b;").repeated(count) + "</p>"; };
    // Both bounds grow by one for every kBytesPerSlowToken bytes.
    const auto bound = [](int bytesEach) {
        return int(Html::kSlowTokenAllowance * Html::kBytesPerSlowToken / (Html::kBytesPerSlowToken - bytesEach));
    };
    const int errorBound = bound(4);
    const int referenceBound = bound(3);
    // End tags that a table keeps from closing their element.
    const auto blockedEndTags = [](int depth, int count) {
        return "<div><table>" + QByteArray("<span>").repeated(depth - 4) + QByteArray("</div>").repeated(count);
    };
    struct Case {
        const char* name;
        QByteArray markup;
        std::optional<Failure> expected;
    };
    const Case cases[] = {
        {"distinct attribute names", distinctNames("<b a", "/>", Html::kMaxNames * 9 / 10), kRead},
        {"too many distinct attribute names", distinctNames("<b a", "/>", Html::kMaxNames * 11 / 10),
         Failure::tooComplex},
        {"too many distinct element names", distinctNames("<x", "/>", Html::kMaxNames * 11 / 10), Failure::tooComplex},
        {"repeated names", QByteArray("<b/><i c=1></i>").repeated(Html::kMaxNames * 2), kRead},
        {"markup errors", strayEndTags(errorBound * 9 / 10), kRead},
        {"too many markup errors", strayEndTags(errorBound * 11 / 10), Failure::tooComplex},
        // An end tag that closes nothing searches all open elements first.
        {"blocked end tags near the top", blockedEndTags(5, 2000), kRead},
        {"blocked end tags deep down", blockedEndTags(Html::kMaxDepth - 10, 2000), Failure::tooComplex},
        {"references", references(referenceBound * 9 / 10), kRead},
        {"too many references", references(referenceBound * 11 / 10), Failure::tooComplex},
        {"too many references in values", "<p title=\"" + QByteArray("&b;").repeated(referenceBound * 11 / 10) + "\">",
         Failure::tooComplex},
        // Resolved without searching the table.
        {"markup references", QByteArray("<p title=\"&quot;\">&amp;&lt;&gt;&#38;&#x26;</p>").repeated(100'000), kRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal(c.markup + kElement), c.expected);
    }
}

// Pages built to make a parser stall or run out of stack are refused, and
// pages that are merely large are read.
TEST(HtmlReadingBounds, HostilePagesAreAnsweredOrRefused)
{
    struct Case {
        const char* name;
        QByteArray markup;
        std::optional<Failure> expected;
    };
    const Case cases[] = {
        {"300,000 nested elements", QByteArray("<span>").repeated(300'000), Failure::tooDeep},
        {"misnested formatting", QByteArray("<b><i><b><i><u><s>").repeated(50'000), Failure::tooDeep},
        {"an attribute bomb", tagWithAttributes(200'000), Failure::tooComplex},
        {"links repeated", QByteArray("<a>x").repeated(500'000), kRead},
        {"a huge attribute value", "<div title=\"" + QByteArray(8 << 20, 'v') + "\">", kRead},
        {"a huge comment", "<!--" + QByteArray(8 << 20, '-') + "-->", kRead},
        {"a huge script", "<script>" + QByteArray(8 << 20, '<') + "</script>", kRead},
        {"less-than signs", QByteArray(8 << 20, '<'), kRead},
        // Each close of the root stops the parser, and a new one reads on.
        {"content after the root, a few times", QByteArray("<html></html><p>x</p>").repeated(50), kRead},
        {"the root closed again and again", QByteArray("<html></html>").repeated(1'000'000), kRead},
        // A new parser every eight bytes is more than the page pays for.
        {"the root closed after every word", QByteArray("x</html>").repeated(2'000'000), Failure::tooComplex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusalOnWorker(c.markup + kElement), c.expected);
    }
}

}  // namespace
