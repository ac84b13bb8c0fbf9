/*
 * Checks the gate that decides what may be opened or requested, and how it agrees with UrlParts.
 * webUrl returns the parsed address or nothing, isWebAddress must agree with it on every row, and
 * the encoded form it yields must itself pass the strict UrlParts parser. A second test shows the
 * tolerant splitter reading text that the strict parser rejects.
 */
#include "Core/Utilities/UrlParts.h"
#include "Core/Utilities/WebAddress.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// What may be opened or requested: whatever a browser takes as an absolute
// http or https address with a host, in the encoded form it goes out in.
TEST(WebAddressTest, AcceptsWhatABrowserAcceptsAndNothingElse)
{
    // Accepted rows show the scheme and host lower-cased, and characters a browser escapes
    // percent-encoded: space, pipe, caret, braces, quotes, angle brackets and a lone %. Non-ASCII
    // path text becomes UTF-8 escapes and non-ASCII hosts become punycode. Refused rows cover
    // other schemes, relative or scheme-relative text, a bare domain, a missing or blank host, and
    // a port that is out of range or not a number.
    const struct {
        QString text;
        std::optional<QString> encoded;  // absent: refused
    } cases[] = {
        {QStringLiteral("https://example.com/a/b?x=1#top"), QStringLiteral("https://example.com/a/b?x=1#top")},
        {QStringLiteral("HTTP://Example.COM:8080/p"), QStringLiteral("http://example.com:8080/p")},
        {QStringLiteral("https://[::1]:8443/v"), QStringLiteral("https://[::1]:8443/v")},
        {QStringLiteral("https://example.com/a b"), QStringLiteral("https://example.com/a%20b")},
        {QStringLiteral("https://example.com/s|e?q=a b|c"), QStringLiteral("https://example.com/s%7Ce?q=a%20b%7Cc")},
        {QStringLiteral("https://example.com/^{x}"), QStringLiteral("https://example.com/%5E%7Bx%7D")},
        {QStringLiteral("https://example.com/\"<q>\""), QStringLiteral("https://example.com/%22%3Cq%3E%22")},
        {QStringLiteral("https://example.com/100%"), QStringLiteral("https://example.com/100%25")},
        {QStringLiteral("https://example.com/caf\u00e9/\u8def"),
         QStringLiteral("https://example.com/caf%C3%A9/%E8%B7%AF")},
        {QStringLiteral("https://b\u00fccher.example/"), QStringLiteral("https://xn--bcher-kva.example/")},
        {QStringLiteral("https://\u4f8b\u5b50.\u6d4b\u8bd5/"), QStringLiteral("https://xn--fsqu00a.xn--0zwm56d/")},
        // refused
        {QString(), std::nullopt},
        {QStringLiteral("file:///etc/passwd"), std::nullopt},
        {QStringLiteral("javascript:alert(1)"), std::nullopt},
        {QStringLiteral("data:text/html,<b>hi</b>"), std::nullopt},
        {QStringLiteral("mailto:a@example.com"), std::nullopt},
        {QStringLiteral("ftp://example.com/f"), std::nullopt},
        {QStringLiteral("qrc:/qt/qml/Main.qml"), std::nullopt},
        {QStringLiteral("relative/path.html"), std::nullopt},
        {QStringLiteral("/absolute/path"), std::nullopt},
        {QStringLiteral("//example.com/no-scheme"), std::nullopt},
        {QStringLiteral("example.com"), std::nullopt},
        {QStringLiteral("http://"), std::nullopt},
        {QStringLiteral("https:///no-host"), std::nullopt},
        {QStringLiteral("https://bad host.example/"), std::nullopt},
        {QStringLiteral("https://example.com:99999/"), std::nullopt},
        {QStringLiteral("https://example.com:port/"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto url = WebAddress::webUrl(c.text);
        EXPECT_EQ(WebAddress::isWebAddress(c.text), c.encoded.has_value());
        // ASSERT ends the row before url is dereferenced when acceptance differs from the
        // expectation.
        ASSERT_EQ(url.has_value(), c.encoded.has_value());
        if (url) {
            EXPECT_EQ(url->toString(QUrl::FullyEncoded), *c.encoded);
            EXPECT_TRUE(UrlParts::parse(*c.encoded)) << "the encoded form is a strict address";
        }
    }
}

TEST(WebAddressTest, TolerantSplittingReadsTheEncodedForm)
{
    // The path holds a space and the query holds an unescaped nested address and JSON, so strict
    // parsing fails. The tolerant split still returns host and path with their original
    // characters, and splits the query at the & into two whole values.
    const QString text = QStringLiteral("https://r.example/a b/proxy?url=https://c.example/x y.m3u8&h={\"k\":1}");
    EXPECT_FALSE(UrlParts::parse(text));
    const auto parts = UrlParts::parseTolerant(text);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->host, QStringLiteral("r.example"));
    EXPECT_EQ(parts->path, QStringLiteral("/a b/proxy"));
    const auto items = parts->queryItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].value, QStringLiteral("https://c.example/x y.m3u8"));
    EXPECT_EQ(items[1].value, QStringLiteral("{\"k\":1}"));

    // A blank inside the host is refused even by the tolerant parser.
    EXPECT_FALSE(UrlParts::parseTolerant(QStringLiteral("https://bad host/x")));
}

}  // namespace
