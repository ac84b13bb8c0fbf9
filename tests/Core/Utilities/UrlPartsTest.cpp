/*
 * Checks the two log-safe renderings of an address: redact, built on the strict parser, and
 * redactWebAddress, which also reads what a browser would accept. Both keep the host and the
 * decoded path, replace the query with a count of its items, and drop scheme, credentials, port
 * and fragment. For text they cannot parse, they fall back to the raw text cut before any query.
 */
#include "Core/Utilities/UrlParts.h"

#include <gtest/gtest.h>

namespace {

// Log lines show host and path of an address and count its query items; the
// query itself (tokens, signatures) never reaches the log.
TEST(UrlPartsRedactTest, Table)
{
    // A 100-character text that is not an address; both renderings cut it to its first 80
    // characters.
    const QString hundred = QStringLiteral("not a url ") + QString(90, u'z');
    // A relative path comes out with a leading question mark. A bare ? adds nothing, an empty item
    // between && still counts as an item, and a null input gives a lone question mark. Percent
    // escapes in the path are decoded for display.
    const struct {
        QString input;
        QString redacted;
        QString redactedWebAddress;
    } cases[] = {
        {QStringLiteral("https://user:pw@cdn.example.com:8443/a/b.m3u8?x=1&y=2&z=3#frag"),
         QStringLiteral("cdn.example.com/a/b.m3u8?\u2026(3 params)"),
         QStringLiteral("cdn.example.com/a/b.m3u8?\u2026(3 params)")},
        {QStringLiteral("https://cdn.example.com/a/b.m3u8"), QStringLiteral("cdn.example.com/a/b.m3u8"),
         QStringLiteral("cdn.example.com/a/b.m3u8")},
        {QStringLiteral("https://cdn.example.com/a/b.m3u8?"), QStringLiteral("cdn.example.com/a/b.m3u8"),
         QStringLiteral("cdn.example.com/a/b.m3u8")},
        {QStringLiteral("https://CDN.example.com"), QStringLiteral("CDN.example.com"),
         QStringLiteral("CDN.example.com")},
        {QStringLiteral("videos/clip.mp4?a=1&b=2"), QStringLiteral("?videos/clip.mp4?\u2026(2 params)"),
         QStringLiteral("?videos/clip.mp4?\u2026(2 params)")},
        {QStringLiteral("https://h.example/caf%C3%A9%20bar"), QStringLiteral("h.example/caf\u00e9 bar"),
         QStringLiteral("h.example/caf\u00e9 bar")},
        {QStringLiteral("https://h.example/p?a=1&&b"), QStringLiteral("h.example/p?\u2026(3 params)"),
         QStringLiteral("h.example/p?\u2026(3 params)")},
        {hundred, hundred.left(80), hundred.left(80)},
        {QString(), QStringLiteral("?"), QStringLiteral("?")},
        // Outside the strict grammar: kept as text, or, for an address a
        // browser takes, shortened from its encoded form.
        {QStringLiteral("https://h.example/%zz"), QStringLiteral("https://h.example/%zz"),
         QStringLiteral("h.example/%zz")},
        {QStringLiteral("https://h.example/p\u00e4th"), QStringLiteral("https://h.example/p\u00e4th"),
         QStringLiteral("h.example/p\u00e4th")},
        // Never the query of a text that does not parse.
        {QStringLiteral("https://h.example/a b.m3u8?token=s3cret"), QStringLiteral("https://h.example/a b.m3u8?\u2026"),
         QStringLiteral("h.example/a b.m3u8?\u2026(1 params)")},
        {QStringLiteral("file:///a b?token=s3cret"), QStringLiteral("file:///a b?\u2026"),
         QStringLiteral("file:///a b?\u2026")},
        {QStringLiteral("https://h.example/a b#access_token=s3cret"), QStringLiteral("https://h.example/a b?\u2026"),
         QStringLiteral("h.example/a b")},
        {QStringLiteral("not a url ") + QString(100, u'p') + QStringLiteral("?token=s3cret"),
         hundred.left(10) + QString(70, u'p') + QStringLiteral("?\u2026"),
         hundred.left(10) + QString(70, u'p') + QStringLiteral("?\u2026")},
    };
    // For text the strict parser refuses, redact keeps only what comes before the first ? or # and
    // appends an ellipsis, even for a fragment. The tolerant form may still count query items but
    // drops a fragment. The last row shows the cut to 80 characters comes before the ellipsis is
    // added.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        EXPECT_EQ(UrlParts::redact(c.input), c.redacted);
        EXPECT_EQ(UrlParts::redactWebAddress(c.input), c.redactedWebAddress);
    }
}

}  // namespace
