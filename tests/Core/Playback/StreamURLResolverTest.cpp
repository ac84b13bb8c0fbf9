/*
 * Checks StreamURLResolver::resolve with a table of cases, each giving a stream address and a page
 * referer and expecting the address to play plus its fallback headers. A parsable address whose
 * path contains "proxy" in any letter case is unwrapped to the lower-case https address in its
 * first url query item; otherwise the input comes back unchanged. Fallback headers come from a
 * JSON object in the proxy's headers item, filtered to five exact names. When that gives nothing,
 * they are derived from the referer, and a referer that is empty or holds a line break gives none.
 */
#include "Core/Playback/StreamURLResolver.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Default user agent the resolver adds to headers it derives from a referer; headers taken from a
// proxy's headers item do not get it, as the Referer-only expectation of the raw JSON case shows.
const QString kUA = StreamURLResolver::defaultUserAgent();

HeaderFields derived(const QString& referer, const QString& withSlash)
{
    return {{QStringLiteral("Referer"), withSlash},
            {QStringLiteral("Origin"), referer},
            {QStringLiteral("User-Agent"), kUA}};
}

// Percent-encodes every character outside the unreserved set, so an inner address with its own
// '?', '&' and "%2B", or a JSON object, fits in one query value; the resolver must undo exactly
// one level, giving kInner back with "%2B" intact.
QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// One row of the table: the input address and referer, and the address and fallback headers
// resolve must return.
struct ResolveCase {
    const char* name;
    QString url;
    QString referer;
    // Equal to url whenever the case expects no unwrapping.
    QString expectedUrl;
    // Empty means resolve must produce no fallback headers at all.
    HeaderFields expectedHeaders;
};

// Test names show the case name instead of the bytes of the case.
void PrintTo(const ResolveCase& c, std::ostream* os)
{
    *os << c.name;
}

// Parameterized fixture, so each table row runs as its own test.
class StreamURLResolverTest : public ::testing::TestWithParam<ResolveCase> { };

TEST_P(StreamURLResolverTest, Resolves)
{
    const auto& c = GetParam();
    // Both the address and the headers are checked, since many cases keep the address but still
    // expect specific headers.
    const auto result = StreamURLResolver::resolve(c.url, c.referer);
    EXPECT_EQ(result.url, c.expectedUrl);
    EXPECT_EQ(result.fallbackHeaders, c.expectedHeaders);
}

const QString kRef = QStringLiteral("https://page.example");
// Inner address whose query already holds a percent-encoded plus, which must survive the
// unwrapping unchanged.
const QString kInner = QStringLiteral("https://cdn.example.com/hls/master.m3u8?sig=a%2Bb");

// Unwrapping needs "proxy" in the path, not the host, a first url item that is present and
// non-empty, and a lower-case https scheme; only the first url item counts, a raw '+' stays '+',
// and an address that does not parse is returned unchanged. A headers item must be a JSON object
// of string values: an array, malformed text or one number value falls back to derived headers,
// lower-case names are not matched, and a value holding a line break drops just that entry. The
// last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, StreamURLResolverTest,
    ::testing::Values(
        ResolveCase{"PlainStreamGetsDerivedHeaders", QStringLiteral("https://cdn.example.com/v.m3u8"), kRef,
                    QStringLiteral("https://cdn.example.com/v.m3u8"), derived(kRef, kRef + u'/')},
        ResolveCase{"ProxyInCapitalsInThePath",
                    QStringLiteral("https://relay.example/API/PROXY/stream?url=") + encoded(kInner), kRef, kInner,
                    derived(kRef, kRef + u'/')},
        ResolveCase{"ProxyOnlyInTheHost", QStringLiteral("https://proxy.example/stream?url=https://cdn.example/v.m3u8"),
                    kRef, QStringLiteral("https://proxy.example/stream?url=https://cdn.example/v.m3u8"),
                    derived(kRef, kRef + u'/')},
        ResolveCase{"ProxyWithoutUrlItem", QStringLiteral("https://r.example/proxy?x=1"), kRef,
                    QStringLiteral("https://r.example/proxy?x=1"), derived(kRef, kRef + u'/')},
        ResolveCase{"EmptyUrlItem", QStringLiteral("https://r.example/proxy?url="), kRef,
                    QStringLiteral("https://r.example/proxy?url="), derived(kRef, kRef + u'/')},
        ResolveCase{"UrlItemWithoutValue", QStringLiteral("https://r.example/proxy?url"), kRef,
                    QStringLiteral("https://r.example/proxy?url"), derived(kRef, kRef + u'/')},
        ResolveCase{"SchemeInCapitals", QStringLiteral("https://r.example/proxy?url=HTTPS://cdn.example/v"), kRef,
                    QStringLiteral("https://r.example/proxy?url=HTTPS://cdn.example/v"), derived(kRef, kRef + u'/')},
        ResolveCase{"OtherScheme", QStringLiteral("https://r.example/proxy?url=ftp://cdn.example/v"), kRef,
                    QStringLiteral("https://r.example/proxy?url=ftp://cdn.example/v"), derived(kRef, kRef + u'/')},
        ResolveCase{
            "FirstUrlItemEmptySecondIgnored", QStringLiteral("https://r.example/proxy?url=&url=https://cdn.example/v"),
            kRef, QStringLiteral("https://r.example/proxy?url=&url=https://cdn.example/v"), derived(kRef, kRef + u'/')},
        ResolveCase{"PlusStaysPlus",
                    QStringLiteral("https://r.example/proxy?url=https://cdn.example/a+b.m3u8"),
                    QString(),
                    QStringLiteral("https://cdn.example/a+b.m3u8"),
                    {}},
        ResolveCase{"ProxyHeadersKeepOnlyAllowedNames",
                    QStringLiteral("https://r.example/proxy?url=") + encoded(kInner) + QStringLiteral("&headers=")
                        + encoded(QStringLiteral(
                            R"({"Referer":"https://origin.example/","Cookie":"sid=1","User-Agent":"UA, 1"})")),
                    kRef,
                    kInner,
                    {{QStringLiteral("Referer"), QStringLiteral("https://origin.example/")},
                     {QStringLiteral("User-Agent"), QStringLiteral("UA, 1")}}},
        ResolveCase{"AllFiveNames",
                    QStringLiteral("https://r.example/proxy?url=") + encoded(kInner) + QStringLiteral("&headers=")
                        + encoded(QStringLiteral(
                            R"({"Origin":"o","Referer":"r","User-Agent":"u","Accept":"a","Accept-Language":"l"})")),
                    QString(),
                    kInner,
                    {{QStringLiteral("Origin"), QStringLiteral("o")},
                     {QStringLiteral("Referer"), QStringLiteral("r")},
                     {QStringLiteral("User-Agent"), QStringLiteral("u")},
                     {QStringLiteral("Accept"), QStringLiteral("a")},
                     {QStringLiteral("Accept-Language"), QStringLiteral("l")}}},
        ResolveCase{"LowerCaseNamesFallBackToDerived",
                    QStringLiteral("https://r.example/proxy?url=") + encoded(kInner) + QStringLiteral("&headers=")
                        + encoded(QStringLiteral(R"({"referer":"r","user-agent":"u"})")),
                    kRef, kInner, derived(kRef, kRef + u'/')},
        ResolveCase{"HeadersArray",
                    QStringLiteral("https://r.example/proxy?url=") + encoded(kInner) + QStringLiteral("&headers=")
                        + encoded(QStringLiteral(R"(["Referer","r"])")),
                    kRef, kInner, derived(kRef, kRef + u'/')},
        ResolveCase{"HeadersMalformed",
                    QStringLiteral("https://r.example/proxy?url=") + encoded(kInner) + QStringLiteral("&headers=")
                        + encoded(QStringLiteral(R"({"Referer":)")),
                    kRef, kInner, derived(kRef, kRef + u'/')},
        ResolveCase{"HeadersWithANumberValue",
                    QStringLiteral("https://r.example/proxy?url=") + encoded(kInner) + QStringLiteral("&headers=")
                        + encoded(QStringLiteral(R"({"Referer":"r","Accept":1})")),
                    kRef, kInner, derived(kRef, kRef + u'/')},
        ResolveCase{"HeaderValueWithLineBreakIsDropped",
                    QStringLiteral("https://r.example/proxy?url=") + encoded(kInner) + QStringLiteral("&headers=")
                        + encoded(QStringLiteral("{\"Referer\":\"r\\r\\nX-Injected: 1\",\"Accept\":\"*/*\"}")),
                    kRef,
                    kInner,
                    {{QStringLiteral("Accept"), QStringLiteral("*/*")}}},
        ResolveCase{"NoUsableHeadersAndNoReferer",
                    QStringLiteral("https://cdn.example/v.m3u8"),
                    QString(),
                    QStringLiteral("https://cdn.example/v.m3u8"),
                    {}},
        ResolveCase{"RefererEndingInSlash", QStringLiteral("https://cdn.example/v.m3u8"),
                    QStringLiteral("https://page.example/"), QStringLiteral("https://cdn.example/v.m3u8"),
                    derived(QStringLiteral("https://page.example/"), QStringLiteral("https://page.example/"))},
        ResolveCase{
            "RefererWithPath", QStringLiteral("https://cdn.example/v.m3u8"),
            QStringLiteral("https://page.example/watch/1"), QStringLiteral("https://cdn.example/v.m3u8"),
            derived(QStringLiteral("https://page.example/watch/1"), QStringLiteral("https://page.example/watch/1/"))},
        ResolveCase{"RefererWithLineBreakGivesNoHeaders",
                    QStringLiteral("https://cdn.example/v.m3u8"),
                    QStringLiteral("https://page.example\r\nX: 1"),
                    QStringLiteral("https://cdn.example/v.m3u8"),
                    {}},
        // Read as a browser reads it: raw blanks, bars and JSON in the proxy
        // address still unwrap.
        ResolveCase{"RawBlankAndBarInTheProxyAddress",
                    QStringLiteral("https://r.example/proxy?url=https://cdn.example/my show|1.m3u8"), kRef,
                    QStringLiteral("https://cdn.example/my show|1.m3u8"), derived(kRef, kRef + u'/')},
        ResolveCase{"RawJsonHeadersInTheProxyAddress",
                    QStringLiteral(R"(https://r.example/proxy?url=https://cdn.example/v.m3u8)"
                                   R"(&headers={"Referer":"https://o.example/"})"),
                    kRef,
                    QStringLiteral("https://cdn.example/v.m3u8"),
                    {{QStringLiteral("Referer"), QStringLiteral("https://o.example/")}}},
        ResolveCase{"NotParsableAsUrl", QStringLiteral("https://r ex/proxy?url=https://cdn.example/v"), kRef,
                    QStringLiteral("https://r ex/proxy?url=https://cdn.example/v"), derived(kRef, kRef + u'/')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
