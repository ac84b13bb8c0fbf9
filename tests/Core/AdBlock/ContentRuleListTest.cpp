#include "Core/AdBlock/AdBlockManager.h"
#include "Core/AdBlock/ContentRuleList.h"
#include "Core/AdBlock/RegistrableDomain.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <thread>

namespace {

using Type = ContentResourceType;

std::shared_ptr<const ContentRuleList> advertisingList()
{
    static const auto list
        = ContentRuleList::compile(QStringLiteral("test"), AdBlockManager::blockRulesJSON().toUtf8());
    return list;
}

// Rules that exercise each trigger field apart from the advertising list.
const char* const kFieldRules = R"([
  {"trigger": {"url-filter": "/banner[0-9]+\\.gif", "resource-type": ["image"]}, "action": {"type": "block"}},
  {"trigger": {"url-filter": "tracker\\.js", "url-filter-is-case-sensitive": true}, "action": {"type": "block"}},
  {"trigger": {"url-filter": "promo", "if-domain": ["*shop.example"]}, "action": {"type": "block"}},
  {"trigger": {"url-filter": "widget\\.", "unless-domain": ["friend.example"]}, "action": {"type": "block"}},
  {"trigger": {"url-filter": "^https?://[^/]+/x$", "load-type": ["first-party"]}, "action": {"type": "block"}},
  {"trigger": {"url-filter": "frame-ad", "resource-type": ["document"], "load-type": ["third-party"]}, "action": {"type": "block"}},
  {"trigger": {"url-filter": ".*", "if-domain": ["news.example"]}, "action": {"type": "css-display-none", "selector": ".promo-box"}},
  {"trigger": {"url-filter": "/article/"}, "action": {"type": "css-display-none", "selector": "#comments"}}
])";

std::shared_ptr<const ContentRuleList> fieldList()
{
    static const auto list = ContentRuleList::compile(QStringLiteral("fields"), kFieldRules);
    return list;
}

struct MatchCase {
    const char* name;
    bool advertising;  // the advertising list, else the field rules
    const char* url;
    const char* topDocument;
    Type type;
    bool blocked;
};

const MatchCase kMatchCases[] = {
    // Advertising list: third-party loads of the listed hosts.
    {"third-party image", true, "https://ad.doubleclick.net/ddm/ad.png", "https://news.example/", Type::Image, true},
    {"third-party script", true, "https://pagead2.googlesyndication.com/pagead/js/adsbygoogle.js",
     "https://news.example/a", Type::Script, true},
    {"host text in the query", true, "https://cdn.example.net/p?u=tags.adnxs.com", "https://news.example/", Type::Fetch,
     true},
    {"three-label host", true, "https://ads.yahoo.com/x.js", "https://news.example/", Type::Script, true},
    {"parent of a three-label host", true, "https://www.yahoo.com/x.js", "https://news.example/", Type::Script, false},
    {"first party on the ad domain", true, "https://static.doubleclick.net/logo.png", "https://www.doubleclick.net/",
     Type::Image, false},
    {"main-frame navigation", true, "https://www.taboola.com/", "https://www.taboola.com/", Type::Document, false},
    {"iframe from an ad host", true, "https://securepubads.g.doubleclick.net/frame.html", "https://news.example/",
     Type::Document, true},
    {"upper-case address", true, "https://CDN.EXAMPLE.NET/AD?SRC=CRITEO.COM", "https://news.example/", Type::Image,
     true},
    {"unlisted host", true, "https://cdn.example.net/app.js", "https://news.example/", Type::Script, false},
    {"same registrable domain under a public suffix", true, "https://a.criteo.co.uk/criteo.com.js",
     "https://b.criteo.co.uk/", Type::Script, false},
    {"other owner under the same public suffix", true, "https://criteo.co.uk/criteo.com.js", "https://other.co.uk/",
     Type::Script, true},
    {"no top document", true, "https://ad.doubleclick.net/x", "", Type::Other, false},

    // Resource types.
    {"image rule on an image", false, "https://cdn.example/banner12.gif", "https://site.example/", Type::Image, true},
    {"image rule on a script", false, "https://cdn.example/banner12.gif", "https://site.example/", Type::Script, false},
    {"case-insensitive by default", false, "https://cdn.example/BANNER12.GIF", "https://site.example/", Type::Image,
     true},
    {"pattern not met", false, "https://cdn.example/banner.gif", "https://site.example/", Type::Image, false},
    {"case-sensitive rule, same case", false, "https://cdn.example/tracker.js", "https://site.example/", Type::Script,
     true},
    {"case-sensitive rule, upper case", false, "https://cdn.example/TRACKER.JS", "https://site.example/", Type::Script,
     false},
    // if-domain ("*" takes subdomains).
    {"if-domain, the domain", false, "https://cdn.example/promo.js", "https://shop.example/", Type::Script, true},
    {"if-domain, a subdomain", false, "https://cdn.example/promo.js", "https://www.shop.example/", Type::Script, true},
    {"if-domain, a longer name", false, "https://cdn.example/promo.js", "https://notshop.example/", Type::Script,
     false},
    {"if-domain, another domain", false, "https://cdn.example/promo.js", "https://other.example/", Type::Script, false},
    // unless-domain (exact without "*").
    {"unless-domain, another domain", false, "https://cdn.example/widget.js", "https://other.example/", Type::Script,
     true},
    {"unless-domain, the domain", false, "https://cdn.example/widget.js", "https://friend.example/", Type::Script,
     false},
    {"unless-domain, a subdomain", false, "https://cdn.example/widget.js", "https://www.friend.example/", Type::Script,
     true},
    // load-type first-party, on a rule anchored at both ends.
    {"first-party rule, first party", false, "https://site.example/x", "https://site.example/", Type::Fetch, true},
    {"first-party rule, third party", false, "https://other.example/x", "https://site.example/", Type::Fetch, false},
    // Sub-frames load documents.
    {"third-party frame", false, "https://frames.example/frame-ad.html", "https://site.example/", Type::Document, true},
    {"first-party frame", false, "https://site.example/frame-ad.html", "https://site.example/", Type::Document, false},
    {"third-party image of the frame rule", false, "https://frames.example/frame-ad.png", "https://site.example/",
     Type::Image, false},
};

class MatchTable : public ::testing::TestWithParam<MatchCase> { };

TEST_P(MatchTable, Decides)
{
    const MatchCase& c = GetParam();
    const auto list = c.advertising ? advertisingList() : fieldList();
    const auto request
        = ContentRequest::make(QUrl(QString::fromUtf8(c.url)), QUrl(QString::fromUtf8(c.topDocument)), c.type);
    EXPECT_EQ(list->shouldBlock(request), c.blocked) << c.url << " on " << c.topDocument;
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchTable, ::testing::ValuesIn(kMatchCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

TEST(RegistrableDomain, FollowsThePublicSuffixList)
{
    const struct {
        const char* host;
        const char* expected;
    } cases[] = {
        {"news.example.com", "example.com"},
        {"a.b.example.co.uk", "example.co.uk"},
        {"example.com", "example.com"},
        {"user.github.io", "user.github.io"},  // a private suffix
        {"co.uk", "co.uk"},  // a public suffix stands for itself
        {"localhost", "localhost"},
        {"127.0.0.1", "127.0.0.1"},
        // Addresses in the other forms the address parser reads stand for
        // themselves too; a name of hex letters alone is still a name.
        {"0x7f.0.0.1", "0x7f.0.0.1"},
        {"10.1", "10.1"},
        {"::1", "::1"},
        {"fe80::1%eth0.lan.q", "fe80::1%eth0.lan.q"},  // a zone that looks like a name
        {"cdn.abc.de", "abc.de"},
        {"WWW.Example.COM", "example.com"},
        {"example.com.", "example.com"},
    };
    // Asked again, after enough other hosts to push them out of the recent
    // ones, and from another thread: the same answers.
    const auto askAll = [&] {
        for (const auto& c : cases)
            EXPECT_EQ(RegistrableDomain::of(QString::fromUtf8(c.host)), QString::fromUtf8(c.expected)) << c.host;
    };
    askAll();
    askAll();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(RegistrableDomain::of(QStringLiteral("cdn.site%1.co.uk").arg(i)),
                  QStringLiteral("site%1.co.uk").arg(i));
    askAll();
    std::thread(askAll).join();

    EXPECT_TRUE(RegistrableDomain::isThirdParty(QUrl("http://localhost:8080/a"), QUrl("http://127.0.0.1:8080/")));
    EXPECT_FALSE(RegistrableDomain::isThirdParty(QUrl("http://127.0.0.1:9/a"), QUrl("http://127.0.0.1:8080/")));
    EXPECT_TRUE(RegistrableDomain::isThirdParty(QUrl("https://alice.github.io/"), QUrl("https://bob.github.io/")));
}

// The request is put together from the address's parts and its host read
// from that text, for speed: both must be what QUrl itself gives, for every
// shape of address the engine can pass.
TEST(ContentRequest, CarriesTheAddressAndHostsAsQUrlGivesThem)
{
    const char* const addresses[] = {
        "https://ads.example.com/x.js?a=1&b=%20c#top",
        "HTTPS://ADS.Example.COM/Path/%7Euser?Q=Ab",
        "https://user:secret@ads.example.com:8443/x",
        "https://news.example/@not-a-user/x?to=a@b.example",
        "http://[::1]:8080/a?b",
        "http://[2001:db8::1]/",
        "http://127.0.0.1:9/a",
        "https://bücher.example/straße?ö=ü",
        "https://xn--bcher-kva.example/",
        "https://cdn.example.net/a b/c%2Fd?x=1 2&y=%E2%82%AC",
        "https://cdn.example.net/a?",
        "https://cdn.example.net/a#",
        "https://cdn.example.net",
        "wss://live.example.com/socket",
        "ws://live.example.com:81",
        "data:text/plain,hello",
        "blob:https://news.example/1234",
        "file:///tmp/x.html",
        "about:blank",
    };
    const char* const documents[] = {"https://news.example/story",
                                     "http://127.0.0.1:8080/",
                                     "https://www.example.com/",
                                     "http://[::1]/",
                                     "https://xn--bcher-kva.example/",
                                     "HTTPS://Ads.Example.com/",
                                     "about:blank"};
    for (const char* address : addresses) {
        for (const char* document : documents) {
            const QUrl url(QString::fromUtf8(address));
            const QUrl top(QString::fromUtf8(document));
            const ContentRequest request = ContentRequest::make(url, top, Type::Script);
            EXPECT_EQ(request.url, url.toString(QUrl::FullyEncoded)) << address;
            EXPECT_EQ(request.documentHost, top.host(QUrl::FullyEncoded).toLower()) << document;
            EXPECT_EQ(request.thirdParty, RegistrableDomain::isThirdParty(url, top)) << address << " on " << document;
        }
    }
    // The same document host right after another document: nothing stale.
    EXPECT_EQ(ContentRequest::make(QUrl("https://a.example/"), QUrl("https://b.example/"), Type::Image).documentHost,
              QStringLiteral("b.example"));
    EXPECT_EQ(ContentRequest::make(QUrl("https://a.example/"), QUrl("https://c.example/"), Type::Image).documentHost,
              QStringLiteral("c.example"));
}

struct MalformedCase {
    const char* name;
    const char* json;
    const char* error;
};

const MalformedCase kMalformed[] = {
    {"not JSON", "[{", "not valid JSON"},
    {"not an array", R"({"trigger": {}})", "not a JSON array"},
    {"rule not an object", "[1]", "rule 1: is not an object"},
    {"unknown rule key", R"([{"trigger": {"url-filter": "a"}, "action": {"type": "block"}, "extra": 1}])",
     "rule 1: the key \"extra\" is not known"},
    {"no trigger", R"([{"action": {"type": "block"}}])", "rule 1: \"trigger\" is missing"},
    {"no url-filter", R"([{"trigger": {"load-type": ["third-party"]}, "action": {"type": "block"}}])",
     "\"url-filter\" is missing"},
    {"url-filter not a text", R"([{"trigger": {"url-filter": 5}, "action": {"type": "block"}}])",
     "\"url-filter\" is not a text"},
    {"empty url-filter", R"([{"trigger": {"url-filter": ""}, "action": {"type": "block"}}])",
     "\"url-filter\" is empty"},
    {"invalid expression", R"([{"trigger": {"url-filter": "ads("}, "action": {"type": "block"}}])",
     "not a valid regular expression"},
    {"disjunction", R"([{"trigger": {"url-filter": "ads|track"}, "action": {"type": "block"}}])", "disjunction"},
    {"counted repetition", R"([{"trigger": {"url-filter": "a{2}"}, "action": {"type": "block"}}])",
     "counted repetition"},
    {"class escape", R"([{"trigger": {"url-filter": "ad\\d+"}, "action": {"type": "block"}}])", "escape \\d"},
    {"non-ASCII filter", R"([{"trigger": {"url-filter": "werbung-ü"}, "action": {"type": "block"}}])", "outside ASCII"},
    {"flag not a Boolean",
     R"([{"trigger": {"url-filter": "a", "url-filter-is-case-sensitive": "yes"}, "action": {"type": "block"}}])",
     "not true or false"},
    {"unknown load type",
     R"([{"trigger": {"url-filter": "a", "load-type": ["other-party"]}, "action": {"type": "block"}}])",
     "neither \"first-party\" nor \"third-party\""},
    {"unknown resource type",
     R"([{"trigger": {"url-filter": "a", "resource-type": ["banana"]}, "action": {"type": "block"}}])",
     "unknown type \"banana\""},
    {"upper-case domain",
     R"([{"trigger": {"url-filter": "a", "if-domain": ["Example.com"]}, "action": {"type": "block"}}])",
     "not a lower-case ASCII domain"},
    {"empty domain list", R"([{"trigger": {"url-filter": "a", "unless-domain": []}, "action": {"type": "block"}}])",
     "\"unless-domain\" is empty"},
    {"both domain lists",
     R"([{"trigger": {"url-filter": "a", "if-domain": ["a.example"], "unless-domain": ["b.example"]}, "action": {"type": "block"}}])",
     "cannot be used together"},
    {"misspelt trigger key",
     R"([{"trigger": {"url-filter": "a", "if-domian": ["a.example"]}, "action": {"type": "block"}}])",
     "the trigger key \"if-domian\" is not known"},
    {"no action", R"([{"trigger": {"url-filter": "a"}}])", "\"action\" is missing"},
    {"unsupported action", R"([{"trigger": {"url-filter": "a"}, "action": {"type": "redirect"}}])",
     "the action type [\"redirect\"] is not supported"},
    {"hiding without selector", R"([{"trigger": {"url-filter": "a"}, "action": {"type": "css-display-none"}}])",
     "needs a non-empty \"selector\""},
    {"selector with a brace",
     R"([{"trigger": {"url-filter": "a"}, "action": {"type": "css-display-none", "selector": "a{color:red}"}}])",
     "brace"},
    {"second rule is the bad one",
     R"([{"trigger": {"url-filter": "a"}, "action": {"type": "block"}}, {"trigger": {"url-filter": "b"}, "action": {"type": "hide"}}])",
     "rule 2:"},
};

class MalformedRules : public ::testing::TestWithParam<MalformedCase> { };

TEST_P(MalformedRules, AreRefusedWithAClearError)
{
    const MalformedCase& c = GetParam();
    try {
        ContentRuleList::compile(QStringLiteral("bad"), QByteArray(c.json));
        FAIL() << "compiled: " << c.json;
    } catch (const ContentRuleError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.error))) << e.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedRules, ::testing::ValuesIn(kMalformed), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

TEST(ContentRuleList, AcceptsAnEmptyList)
{
    const auto list = ContentRuleList::compile(QStringLiteral("empty"), "[]");
    EXPECT_TRUE(list->rules().isEmpty());
    EXPECT_FALSE(list->shouldBlock(
        ContentRequest::make(QUrl("https://ad.doubleclick.net/"), QUrl("https://a.example/"), Type::Image)));
    EXPECT_FALSE(list->hasHidingRules());
    EXPECT_TRUE(list->hidingRulesJson().isEmpty());
}

TEST(ContentRuleList, IndexesEveryAdvertisingRule)
{
    // Each host pattern has a literal text to index: no blocking rule has to
    // run on every request.
    EXPECT_EQ(advertisingList()->indexedRuleCount(), 50u);
    EXPECT_EQ(advertisingList()->unindexedRuleCount(), 0u);
}

// The index must never hide a match: the list agrees with running every
// pattern, over patterns built from each construct of the format.
TEST(ContentRuleList, IndexAgreesWithRunningEveryPattern)
{
    const QStringList filters = {
        QStringLiteral("ads\\.example\\.com"),
        QStringLiteral("^https?://track"),
        QStringLiteral("banner[0-9]+\\.gif"),
        QStringLiteral("a?dserver"),
        QStringLiteral("(pop)+under"),
        QStringLiteral("/pixel\\.(gif)?png$"),
        QStringLiteral("x+yz\\.js"),
        QStringLiteral("promo.*\\.js"),
        QStringLiteral("[a-c]ounter\\.php"),
        QStringLiteral("se*rve"),
        QStringLiteral("\\/ad\\/"),
        QStringLiteral("^http://[^/]*beacon"),
        QStringLiteral("metrics[^.]+\\.net"),
        QStringLiteral("qq"),
        QStringLiteral("z(ip)?zap"),
        QStringLiteral("ad-\\.?slot"),
        QStringLiteral("\\?ref=.*&utm"),
        QStringLiteral("sponsor(ed)?-"),
    };
    QByteArray json = "[";
    QList<QRegularExpression> naive;
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const bool caseSensitive = i % 5 == 4;
        json
            += QStringLiteral(
                   R"(%1{"trigger": {"url-filter": "%2", "url-filter-is-case-sensitive": %3}, "action": {"type": "block"}})")
                   .arg(i ? QStringLiteral(",") : QString(),
                        QString(filters[i]).replace(QLatin1String("\\"), QLatin1String("\\\\")),
                        caseSensitive ? QStringLiteral("true") : QStringLiteral("false"))
                   .toUtf8();
        naive.append(QRegularExpression(filters[i],
                                        caseSensitive ? QRegularExpression::NoPatternOption
                                                      : QRegularExpression::CaseInsensitiveOption));
        ASSERT_TRUE(naive.last().isValid()) << filters[i].toStdString();
    }
    json += "]";
    const auto list = ContentRuleList::compile(QStringLiteral("mix"), json);
    EXPECT_GT(list->indexedRuleCount(), 10u);

    const QStringList pieces = {
        QStringLiteral("ads.example.com"),
        QStringLiteral("ADS.EXAMPLE.COM"),
        QStringLiteral("track"),
        QStringLiteral("banner12.gif"),
        QStringLiteral("dserver"),
        QStringLiteral("adserver"),
        QStringLiteral("popunder"),
        QStringLiteral("poppopunder"),
        QStringLiteral("/pixel.png"),
        QStringLiteral("/pixel.gifpng"),
        QStringLiteral("xxxyz.js"),
        QStringLiteral("yz.js"),
        QStringLiteral("promo/a.js"),
        QStringLiteral("bounter.php"),
        QStringLiteral("dounter.php"),
        QStringLiteral("srve"),
        QStringLiteral("seeerve"),
        QStringLiteral("/ad/"),
        QStringLiteral("beacon"),
        QStringLiteral("metricsx.net"),
        QStringLiteral("metrics.net"),
        QStringLiteral("QQ"),
        QStringLiteral("qq"),
        QStringLiteral("zzap"),
        QStringLiteral("zipzap"),
        QStringLiteral("ad-slot"),
        QStringLiteral("ad-.slot"),
        QStringLiteral("?ref=1&utm"),
        QStringLiteral("sponsor-"),
        QStringLiteral("sponsored-"),
        QStringLiteral("index.html"),
        QStringLiteral("a"),
        QStringLiteral("-"),
        // Pieces that no pattern takes.
        QStringLiteral("news.example"),
        QStringLiteral("static"),
        QStringLiteral("img/"),
        QStringLiteral("video.mp4"),
        QStringLiteral("p?id=3"),
        QStringLiteral("cdn.example.org"),
        QStringLiteral("watch"),
        QStringLiteral("player.js"),
        QStringLiteral("style.css"),
        QStringLiteral("fonts/"),
        QStringLiteral("api/v1/"),
        QStringLiteral("home"),
        QStringLiteral("poster.jpg"),
        QStringLiteral("en/"),
        QStringLiteral("search?q=film"),
        QStringLiteral("embed"),
        QStringLiteral("series/"),
        QStringLiteral("anime"),
        QStringLiteral("feed.xml"),
        QStringLiteral("thumbs/"),
        QStringLiteral("ep-1"),
        QStringLiteral("media"),
        QStringLiteral("hls/"),
        QStringLiteral("title"),
    };
    QRandomGenerator random(20261212);
    int blocked = 0;
    for (int n = 0; n < 3000; ++n) {
        QString url = random.bounded(2) ? QStringLiteral("https://") : QStringLiteral("http://");
        const int parts = 1 + random.bounded(4);
        for (int p = 0; p < parts; ++p)
            url += pieces[random.bounded(pieces.size())] + (p == 0 ? QStringLiteral("/") : QString());
        bool expected = false;
        for (const auto& re : naive)
            expected = expected || re.match(url).hasMatch();
        blocked += expected;
        const ContentRequest request{url, QStringLiteral("site.example"), true, Type::Other};
        ASSERT_EQ(list->shouldBlock(request), expected) << url.toStdString();
    }
    // Both outcomes occurred often enough for the comparison to mean something.
    EXPECT_GT(blocked, 300);
    EXPECT_LT(blocked, 2700);
}

TEST(ContentRuleList, HidingRulesCarryTheirSelectorsAndTriggersForEveryFrame)
{
    const QString rules = QString::fromUtf8(advertisingList()->hidingRulesJson());
    // The selectors travel as one JSON text, quotes and all.
    EXPECT_TRUE(
        rules.contains(QStringLiteral("\"selector\":\"") + AdBlockManager::cosmeticSelectors() + QStringLiteral("\"")));
    EXPECT_TRUE(rules.contains(QStringLiteral("\"filter\":\".*\"")));
    // Blocking rules stay out of the page.
    EXPECT_FALSE(rules.contains(QStringLiteral("doubleclick\\\\.net\"")));
}

TEST(ContentRuleList, RoundTripsThroughItsStoredForm)
{
    for (const auto& list : {advertisingList(), fieldList()}) {
        const auto copy = ContentRuleList::fromBytes(QStringLiteral("copy"), list->toBytes());
        EXPECT_EQ(copy->rules(), list->rules());
        EXPECT_EQ(copy->indexedRuleCount(), list->indexedRuleCount());
    }
    QByteArray bytes = fieldList()->toBytes();
    EXPECT_THROW(ContentRuleList::fromBytes(QStringLiteral("x"), bytes.left(bytes.size() / 2)), ContentRuleError);
    EXPECT_THROW(ContentRuleList::fromBytes(QStringLiteral("x"), bytes + "tail"), ContentRuleError);
    EXPECT_THROW(ContentRuleList::fromBytes(QStringLiteral("x"), QByteArray("garbage")), ContentRuleError);

    // A domain list that claims four billion entries is refused, not allocated.
    const QByteArray one
        = ContentRuleList::compile(QStringLiteral("x"),
                                   R"([{"trigger": {"url-filter": "a"}, "action": {"type": "block"}}])")
              ->toBytes();
    QByteArray huge = one;
    const qsizetype listCounts = huge.size() - 8;  // the two empty lists' lengths end the bytes
    ASSERT_EQ(huge.mid(listCounts), QByteArray(8, '\0'));
    huge.replace(listCounts, 4, QByteArray(4, '\xff'));
    EXPECT_THROW(ContentRuleList::fromBytes(QStringLiteral("x"), huge), ContentRuleError);
}

}  // namespace
