#include "Core/Networking/APIError.h"
#include "Core/Repositories/ZelturoRepository.h"
#include "Printers.h"
#include "support/Fixtures.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <optional>

namespace {

const QString kDocument = QStringLiteral(R"(<script id="__NEXT_DATA__">{"locale":"x"}</script>)");

QString repeated(const char* markup, int times)
{
    return QString::fromUtf8(markup).repeated(times);
}

enum class Outcome { parsed, tooDeep, otherError };

Outcome parseOutcome(const QString& page, int maxNesting)
{
    try {
        const NextDataRoot root = ZelturoRepository::parseNextData(page, maxNesting);
        return root.locale == std::optional<QString>(QStringLiteral("x")) ? Outcome::parsed : Outcome::otherError;
    } catch (const APIError& e) {
        if (e.kind() == APIError::Case::serverError && e.text() == u"parse error: page too deeply nested")
            return Outcome::tooDeep;
        ADD_FAILURE() << e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    return Outcome::otherError;
}

// Runs on a pool thread, as the repository does, with that thread's stack.
Outcome parseOnWorker(const QString& page, int maxNesting)
{
    QFuture<Outcome> parsing = QtConcurrent::run([page, maxNesting] { return parseOutcome(page, maxNesting); });
    parsing.waitForFinished();
    return parsing.result();
}

void PrintTo(Outcome outcome, std::ostream* os)
{
    *os << (outcome == Outcome::parsed ? "parsed" : outcome == Outcome::tooDeep ? "too deep" : "other error");
}

// What counts as nesting: with a limit of 8, markup that real pages write
// freely is never refused, and markup that the parser nests is.
TEST(ZelturoPageNesting, CountsWhatTheParserNests)
{
    constexpr int kLimit = 8;
    struct Case {
        const char* name;
        QString markup;
        Outcome expected;
    };
    const Case cases[] = {
        {"exactly the limit", repeated("<div>", 8), Outcome::parsed},
        {"one past the limit", repeated("<div>", 9), Outcome::tooDeep},
        {"closed elements", repeated("<div><span>a</span></div>", 50), Outcome::parsed},
        {"upper-case names", repeated("<DIV><Span>a</sPAN></div>", 50), Outcome::parsed},
        {"void elements", "<div>" + repeated("<br><img src=x><input><hr><meta charset=utf-8><link rel=a><wbr>", 20),
         Outcome::parsed},
        {"end tags left out",
         "<ul>" + repeated("<li>a", 50) + "</ul>" + repeated("<p>b", 50) + "<table>" + repeated("<tr><td>c<td>d", 50)
             + "</table><select>" + repeated("<option>e", 50) + "</select><dl>" + repeated("<dt>f<dd>g", 50) + "</dl>"
             + repeated("<ruby>h<rt>i<rp>j</ruby>", 50),
         Outcome::parsed},
        {"unclosed inline elements closed by their parent", repeated("<div><span><span>t</div>", 50), Outcome::parsed},
        {"bold left open in blocks", repeated("<div><b>x</div>", 50), Outcome::parsed},
        {"unclosed elements in table cells", "<table>" + repeated("<tr><td><font face=a>x<td><span>y", 50) + "</table>",
         Outcome::parsed},
        {"unclosed links", repeated("<p><a href=/x>one", 50), Outcome::parsed},
        {"tables written inside tables", repeated("<table><table>", 50), Outcome::parsed},
        {"comments", "<!-- " + repeated("<div>", 50) + " --><!----><!-- a -- b --!>", Outcome::parsed},
        {"script, style and text bodies",
         "<script>" + repeated("document.write('<div>');", 50) + "</script><style>" + repeated("<div>", 50)
             + "</style><textarea>" + repeated("<div>", 50) + "</textarea><title>" + repeated("<div>", 50) + "</title>",
         Outcome::parsed},
        {"attribute values", "<a title=\"" + repeated("<div>", 50) + "\" data-x='" + repeated("<div>", 50) + "'>t</a>",
         Outcome::parsed},
        {"self-closing elements in svg and math",
         "<svg>" + repeated("<path d=\"M0 0\"/>", 50) + "</svg><math><title>" + repeated("<mi/>", 50) + "</math>",
         Outcome::parsed},
        {"lone less-than signs", repeated("a < b <3 <= c ", 50), Outcome::parsed},
        {"unknown elements", repeated("<x-card>", 9), Outcome::tooDeep},
        // Outside svg and math "/>" does not close an element.
        {"self-closing outside svg", repeated("<div/>", 9), Outcome::tooDeep},
        {"html leaves svg", "<svg>" + repeated("<div/>", 9), Outcome::tooDeep},
        {"html inside foreignObject", "<svg><foreignObject>" + repeated("<x-box/>", 7), Outcome::tooDeep},
        // An end tag does not close past a block, an object or a list.
        {"end tag blocked by a block", repeated("<span><div></span>", 5), Outcome::tooDeep},
        {"end tag blocked by an object", repeated("<div><object></div>", 5), Outcome::tooDeep},
        {"list item end blocked by a list", repeated("<li><ul></li>", 5), Outcome::tooDeep},
        {"heading end closes the inner heading", repeated("<h2><span><h1></h2>", 5), Outcome::tooDeep},
        // Items whose end tag may be left out still nest through one another.
        {"items inside items", repeated("<dt><option><li><dd>", 3), Outcome::tooDeep},
        {"option groups outside a select", repeated("<optgroup>", 9), Outcome::tooDeep},
        {"ruby text outside ruby", repeated("<rt>", 9), Outcome::tooDeep},
        // A form's end leaves what is open inside it open.
        {"forms around open elements", repeated("<form><em></form>", 9), Outcome::tooDeep},
        // A select drops most tags (a title there starts no text); an input closes it.
        {"select dropping a title", "<select><title><input>" + repeated("<div>", 9), Outcome::tooDeep},
        // Formatting elements closed by a block's end are reopened before the
        // next text, each time one level deeper.
        {"reopened formatting elements",
         "<div><b id=1><b id=2><b id=3></div><div><b id=4><b id=5><b id=6></div><div><b id=7><b id=8>x",
         Outcome::tooDeep},
        {"bold left open in blocks with text between", repeated("<div><b>x</div>\n", 9), Outcome::tooDeep},
        {"after an empty comment", "<!-->" + repeated("<div>", 9), Outcome::tooDeep},
        {"after a bogus comment", "<!x><?y ?>" + repeated("<div>", 9), Outcome::tooDeep},
        {"after a script end tag with a blank", "<script>a</script >" + repeated("<div>", 9), Outcome::tooDeep},
        {"after quoted markup in an attribute", "<p title=\"x><!--\">" + repeated("<div>", 9), Outcome::tooDeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseOutcome(c.markup + kDocument, kLimit), c.expected);
    }
}

TEST(ZelturoPageNesting, RealPagesStayShallow)
{
    // A title page as the site serves it nests a dozen levels or so.
    const QString page = QString::fromUtf8(testsupport::readFixture(QStringLiteral("zelturo/detail_page.html")));
    EXPECT_EQ(ZelturoRepository::parseNextData(page, 32).locale, std::optional<QString>("es"));
}

TEST(ZelturoPageNesting, DeepPagesNeitherCrashNorStall)
{
    // 300,000 levels: the parser's own tree release would recurse once per
    // level and overflow the stack.
    const QString deep = repeated("<span>", 300'000) + kDocument;
    EXPECT_EQ(parseOnWorker(deep, ZelturoRepository::kMaxNesting), Outcome::tooDeep);
    EXPECT_EQ(parseOnWorker(deep, std::numeric_limits<int>::max()), Outcome::parsed);

    // Deep blocks cost the parser time by the square of the depth: refused
    // before it runs.
    EXPECT_EQ(parseOnWorker(repeated("<div>", 200'000) + kDocument, ZelturoRepository::kMaxNesting), Outcome::tooDeep);
}

}  // namespace
