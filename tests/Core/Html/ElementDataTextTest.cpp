#include "HtmlPrinters.h"

#include "Core/Html/ElementDataText.h"
#include "support/Fixtures.h"

#include <QList>
#include <QtConcurrent/QtConcurrentMap>
#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr auto kId = u"__NEXT_DATA__";

// The data text found, or absent when the search gave no element.
std::optional<QByteArray> dataText(const QByteArray& page)
{
    const Html::DataText result = Html::elementDataText(page, kId);
    if (!result.isFound()) {
        EXPECT_EQ(result.failure(), Html::Failure::notFound);
        return std::nullopt;
    }
    return result.text();
}

// Which element the search picks and what text it takes from it.
TEST(HtmlElementDataText, ElementChoiceAndDataText)
{
    struct Case {
        const char* name;
        QByteArray html;
        std::optional<QByteArray> expected;
    };
    const Case cases[] = {
        {"attribute names ignore case", R"(<SCRIPT ID="__NEXT_DATA__">{"locale":"a"}</SCRIPT>)", R"({"locale":"a"})"},
        {"unquoted id", R"(<p>x<script id=__NEXT_DATA__ type=application/json>{"locale":"u"}</script>)",
         R"({"locale":"u"})"},
        {"broken markup around it",
         R"(<table><tr><td><b>bold <i>both</table><p><script id="__NEXT_DATA__">{"locale":"t"}</script>)",
         R"({"locale":"t"})"},
        {"first in document order",
         R"(<div><div><span id="__NEXT_DATA__"><script>{"locale":"deep"}</script></span></div></div><script id="__NEXT_DATA__">{"locale":"late"}</script>)",
         R"({"locale":"deep"})"},
        {"commented-out element skipped",
         R"(<!-- <script id="__NEXT_DATA__">{"locale":"c"}</script> --><script id="__NEXT_DATA__">{"locale":"real"}</script>)",
         R"({"locale":"real"})"},
        {"character reference in the id resolves", R"(<script id="__NEXT&#95;DATA__">{"locale":"r"}</script>)",
         R"({"locale":"r"})"},
        {"a repeated id attribute is dropped", R"(<p id="a" id="__NEXT_DATA__"><script id="__NEXT_DATA__">x</script>)",
         "x"},
        // Bodies are kept as written: no references resolved, no tags read,
        // other elements' end tags included.
        {"markup inside the body", R"(<script id="__NEXT_DATA__">{"locale":"<b>&lt;</b></div>"}</script>)",
         R"({"locale":"<b>&lt;</b></div>"})"},
        {"end tag in another case", "<script id=\"__NEXT_DATA__\">a</SCRIPT >b", "a"},
        {"letters beyond ASCII", "<script id=\"__NEXT_DATA__\">{\"t\":\"Animación ไทย 😀\"}</script>",
         "{\"t\":\"Animación ไทย 😀\"}"},
        // Script and style bodies inside the element, in page order; rendered
        // text is not data.
        {"bodies of descendants",
         "<div id=\"__NEXT_DATA__\">text<style>a{}</style><p>more<script>b</script></p></div><script>c</script>",
         "a{}b"},
        {"element that is a style", "<style id=\"__NEXT_DATA__\">p{}</style>", "p{}"},
        {"element without a script body", R"(<div id="__NEXT_DATA__">{"locale":"d"}</div>)", ""},
        {"void element", R"(<img id="__NEXT_DATA__"><script>x</script>)", ""},
        {"whitespace body", "<script id=\"__NEXT_DATA__\">\n  </script>", "\n  "},
        {"element left open to the end", "<div id=\"__NEXT_DATA__\"><script>a</script><p>b", "a"},
        // A NUL byte reads as U+FFFD, in a tag too.
        {"NUL byte in the tag", QByteArray("<div id=\"__NEXT_DATA__\"\0><script>a\0</script>", 44), "a\xEF\xBF\xBD"},
        // A browser reads what follows the root element into the body.
        {"after the root element", "<html><body></body></html>\n<script id=\"__NEXT_DATA__\">late</script>", "late"},
        {"after a stray end tag", "</p><script id=\"__NEXT_DATA__\">x</script>", "x"},
        // Nothing but the given id, exactly.
        {"id in another case", R"(<script id="__next_data__">{}</script>)", std::nullopt},
        {"id with a blank", R"(<script id="__NEXT_DATA__ ">{}</script>)", std::nullopt},
        {"another attribute", R"(<script data-id="__NEXT_DATA__">{}</script>)", std::nullopt},
        {"id as text", "<p>__NEXT_DATA__</p>", std::nullopt},
        {"empty page", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dataText(c.html), c.expected);
    }
}

TEST(HtmlElementDataText, TitlePageFixture)
{
    // A commented-out element before the real one, a second one after it.
    const std::optional<QByteArray> text
        = dataText(testsupport::readFixture(QStringLiteral("zelturo/detail_page.html")));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->startsWith(R"({"props":{"pageProps":{"category":1,"name":"Tom &amp; Jerry",)"))
        << text->toStdString();
    EXPECT_TRUE(text->endsWith(R"("buildId":"b-42","locale":"es","isFallback":false})")) << text->toStdString();
}

// The bytes are UTF-8 whatever the page claims, and bytes that are not
// UTF-8 spoil nothing but themselves.
TEST(HtmlElementDataText, Encoding)
{
    struct Case {
        const char* name;
        QByteArray html;
        QByteArray expected;
    };
    const Case cases[] = {
        {"meta naming Latin-1", "<meta charset=\"iso-8859-1\"><script id=\"__NEXT_DATA__\">é</script>", "é"},
        {"meta naming UTF-16",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-16\"><script "
         "id=\"__NEXT_DATA__\">é</script>",
         "é"},
        {"a stray byte before", "<p>\xff</p><script id=\"__NEXT_DATA__\">\xc3\xa9</script>", "é"},
        {"a stray byte inside", "<script id=\"__NEXT_DATA__\">a\xff\xc3\xa9</script>", "a\uFFFDé"},
        {"a cut character", "<script id=\"__NEXT_DATA__\">\xc3</script><p>\xc3\xa9", "\uFFFD"},
        // Not allowed in any document.
        {"control characters",
         "<script id=\"__NEXT_DATA__\">a\x01\x0b"
         "b\tc</script>",
         "ab\tc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dataText(c.html), c.expected);
    }
}

// The page reaches the parser in pieces; where they are cut must not matter,
// not even inside an end tag, a multi-byte character, a comment's end or a
// declaration.
TEST(HtmlElementDataText, SameAnswerWhereverThePageIsCut)
{
    const QByteArray body = "{\"a\":\"</b>\",\"t\":\"" + QByteArray("ñ€😀").repeated(12) + "\"}";
    const QByteArray markup = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
                              "<!-- note --><p title=\"x > y\">a &amp; b</p>"
                              "<script id=\"__NEXT_DATA__\">"
        + body + "</script><script>after</script>";
    for (int shift = 0; shift < 160; ++shift) {
        SCOPED_TRACE(shift);
        EXPECT_EQ(dataText(QByteArray(shift, ' ') + markup), body);
        EXPECT_EQ(dataText("<p>" + QByteArray(shift, 'x') + "</p>" + markup), body);
    }
}

// Reads run on pool threads at once; each keeps to its own page.
TEST(HtmlElementDataText, ConcurrentReadsStayApart)
{
    QList<QByteArray> pages;
    for (int i = 0; i < 64; ++i) {
        const QByteArray broken = QByteArray("<x-a/></b><p a a>&bogus;\x01").repeated(20 * i);
        pages.append(broken + "<script id=\"__NEXT_DATA__\">" + QByteArray::number(i) + "</script>" + broken);
    }
    const QList<std::optional<QByteArray>> texts = QtConcurrent::blockingMapped(pages, dataText);

    ASSERT_EQ(texts.size(), pages.size());
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], QByteArray::number(i)) << i;
}

}  // namespace
