// Deciding requests against the ad-block rule list, as the web engine's
// network thread does for every load, and compiling the list. Beside each,
// the naive way: one regular expression per rule, every rule on every request.
// The same again with a generated list of 30,000 rules in the same format.
#include "Core/AdBlock/AdBlockManager.h"
#include "Core/AdBlock/ContentRuleList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kRequests = 10'000;
constexpr int kLargeRuleCount = 30'000;

const char* const kSyllables[] = {"ad",   "vert", "track", "pix", "el",   "media",  "click", "serve", "net",   "work",
                                  "zone", "pop",  "bid",   "tag", "stat", "metric", "lytic", "cast",  "boost", "flow",
                                  "link", "spot", "reach", "dex", "nova", "prime",  "quant", "rex",   "sky",   "tera"};
const char* const kTlds[] = {"com", "net", "org", "io", "tv", "co", "info", "biz"};

QString word(std::mt19937& random, int syllables)
{
    QString out;
    for (int i = 0; i < syllables; ++i)
        out += QLatin1String(kSyllables[random() % std::size(kSyllables)]);
    return out;
}

struct LargeList {
    QByteArray json;
    QStringList hosts;  // hosts of the host rules, for requests that hit them
};

// 30,000 rules of the kinds real lists hold: mostly third-party host
// patterns, then path patterns with classes and quantifiers, some limited to
// resource types or to sites, and a few hiding rules.
const LargeList& largeList()
{
    static const LargeList list = [] {
        std::mt19937 random(7);
        LargeList out;
        QJsonArray rules;
        for (int i = 0; i < kLargeRuleCount; ++i) {
            QJsonObject trigger;
            QJsonObject action{{"type", "block"}};
            const int kind = i % 20;
            if (kind < 14) {
                const QString host = word(random, 2 + random() % 2) + QString::number(i) + QLatin1Char('.')
                    + QLatin1String(kTlds[random() % std::size(kTlds)]);
                out.hosts.append(host);
                trigger["url-filter"] = QString(host).replace(QLatin1Char('.'), QStringLiteral("\\."));
                trigger["load-type"] = QJsonArray{"third-party"};
            } else if (kind < 17) {
                trigger["url-filter"] = QStringLiteral("/%1[0-9]+/%2\\.(js|gif)?")
                                            .arg(word(random, 2))
                                            .arg(word(random, 1))
                                            .replace(QStringLiteral("(js|gif)?"), QStringLiteral("js"));
            } else if (kind < 18) {
                trigger["url-filter"] = QStringLiteral("^https?://[^/]*%1%2\\.").arg(word(random, 2)).arg(i);
                trigger["resource-type"] = QJsonArray{"script", "image"};
            } else if (kind < 19) {
                trigger["url-filter"] = QStringLiteral("%1-%2").arg(word(random, 2)).arg(i);
                trigger["if-domain"] = QJsonArray{QStringLiteral("*%1.com").arg(word(random, 2))};
            } else {
                trigger["url-filter"] = QStringLiteral(".*");
                trigger["if-domain"] = QJsonArray{QStringLiteral("%1%2.com").arg(word(random, 2)).arg(i)};
                action = QJsonObject{{"type", "css-display-none"},
                                     {"selector", QStringLiteral(".%1-%2").arg(word(random, 2)).arg(i)}};
            }
            rules.append(QJsonObject{{"trigger", trigger}, {"action", action}});
        }
        out.json = QJsonDocument(rules).toJson(QJsonDocument::Compact);
        return out;
    }();
    return list;
}

// A browsing mix: most loads are ordinary page resources, a fifth carry a
// listed advertising host, a tenth a host of the large list; half are
// third-party.
const std::vector<ContentRequest>& requests()
{
    static const std::vector<ContentRequest> out = [] {
        std::mt19937 random(11);
        const QStringList& adPatterns = AdBlockManager::hostPatterns();
        const QStringList& largeHosts = largeList().hosts;
        const ContentResourceType types[]
            = {ContentResourceType::Image, ContentResourceType::Script,   ContentResourceType::StyleSheet,
               ContentResourceType::Fetch, ContentResourceType::Document, ContentResourceType::Media};
        std::vector<ContentRequest> list;
        list.reserve(kRequests);
        for (int i = 0; i < kRequests; ++i) {
            const int kind = random() % 10;
            QString host;
            if (kind < 2)
                host = QStringLiteral("cdn%1.").arg(random() % 9)
                    + QString(adPatterns[random() % adPatterns.size()]).remove(QLatin1Char('\\'));
            else if (kind < 3)
                host = largeHosts[random() % largeHosts.size()];
            else
                host = QStringLiteral("static%1.").arg(random() % 50) + word(random, 2) + QStringLiteral(".com");
            const QString url = QStringLiteral("https://%1/assets/%2/%3-%4.js?v=%5&ref=%6")
                                    .arg(host, word(random, 1), word(random, 2))
                                    .arg(random() % 100000)
                                    .arg(random() % 1000)
                                    .arg(word(random, 3));
            list.push_back(ContentRequest{url, QStringLiteral("www.example-news.com"), random() % 2 == 0,
                                          types[random() % std::size(types)]});
        }
        return list;
    }();
    return out;
}

QByteArray ruleText(bool large)
{
    return large ? largeList().json : AdBlockManager::blockRulesJSON().toUtf8();
}

// The naive matcher: every blocking rule's expression on every request.
struct NaiveList {
    std::vector<ContentRule> rules;
    std::vector<QRegularExpression> patterns;

    explicit NaiveList(const QByteArray& json)
    {
        for (const ContentRule& rule : ContentRuleList::parse(json)) {
            if (rule.action != ContentRule::Action::Block)
                continue;
            rules.push_back(rule);
            patterns.emplace_back(rule.trigger.urlFilter,
                                  rule.trigger.caseSensitive ? QRegularExpression::NoPatternOption
                                                             : QRegularExpression::CaseInsensitiveOption);
            patterns.back().optimize();
        }
    }

    bool shouldBlock(const ContentRequest& r) const
    {
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (!patterns[i].match(r.url).hasMatch())
                continue;
            const ContentRuleTrigger& t = rules[i].trigger;
            if (t.loadTypes
                && !(t.loadTypes & (r.thirdParty ? ContentRuleTrigger::ThirdParty : ContentRuleTrigger::FirstParty)))
                continue;
            if (t.resourceTypes && !(t.resourceTypes & static_cast<std::uint32_t>(r.resourceType)))
                continue;
            if (!t.ifDomain.isEmpty() || !t.unlessDomain.isEmpty())
                continue;  // (the generated site rules never apply to this mix's page)
            return true;
        }
        return false;
    }
};

void decideIndexed(benchmark::State& state, bool large)
{
    const auto list = ContentRuleList::compile(QStringLiteral("bench"), ruleText(large));
    const auto& mix = requests();
    std::size_t i = 0;
    std::int64_t blocked = 0;
    for (auto _ : state) {
        blocked += list->shouldBlock(mix[i]);
        i = (i + 1) % mix.size();
    }
    benchmark::DoNotOptimize(blocked);
    state.SetItemsProcessed(state.iterations());
    state.counters["blocked_share"] = static_cast<double>(blocked) / static_cast<double>(state.iterations());
    state.counters["unindexed_rules"] = static_cast<double>(list->unindexedRuleCount());
}

void decideNaive(benchmark::State& state, bool large)
{
    const NaiveList list(ruleText(large));
    const auto& mix = requests();
    std::size_t i = 0;
    std::int64_t blocked = 0;
    for (auto _ : state) {
        blocked += list.shouldBlock(mix[i]);
        i = (i + 1) % mix.size();
    }
    benchmark::DoNotOptimize(blocked);
    state.SetItemsProcessed(state.iterations());
    state.counters["blocked_share"] = static_cast<double>(blocked) / static_cast<double>(state.iterations());
}

void compileIndexed(benchmark::State& state, bool large)
{
    const QByteArray text = ruleText(large);
    for (auto _ : state)
        benchmark::DoNotOptimize(ContentRuleList::compile(QStringLiteral("bench"), text));
}

void compileNaive(benchmark::State& state, bool large)
{
    const QByteArray text = ruleText(large);
    for (auto _ : state)
        benchmark::DoNotOptimize(NaiveList(text));
}

// A list read back from the store (checked rules, index rebuilt).
void loadStored(benchmark::State& state, bool large)
{
    const QByteArray bytes = ContentRuleList::compile(QStringLiteral("bench"), ruleText(large))->toBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(ContentRuleList::fromBytes(QStringLiteral("bench"), bytes));
}

// Both matchers must agree, or the comparison means nothing: on the whole
// mix for the short list, on its first 300 requests for the large one (the
// naive loop needs tens of milliseconds per request there).
void checkAgreement(benchmark::State& state, bool large)
{
    const auto list = ContentRuleList::compile(QStringLiteral("bench"), ruleText(large));
    const NaiveList naive(ruleText(large));
    const std::size_t count = large ? 300 : requests().size();
    int disagreements = 0;
    for (auto _ : state) {
        disagreements = 0;
        for (std::size_t i = 0; i < count; ++i)
            disagreements += list->shouldBlock(requests()[i]) != naive.shouldBlock(requests()[i]);
    }
    state.counters["disagreements"] = disagreements;
    if (disagreements)
        state.SkipWithError("the index and the naive loop disagree");
}

}  // namespace

BENCHMARK_CAPTURE(decideIndexed, list50, false);
BENCHMARK_CAPTURE(decideNaive, list50, false);
BENCHMARK_CAPTURE(decideIndexed, list30k, true);
// Enough requests to take the mix's proportions, not only its first few.
BENCHMARK_CAPTURE(decideNaive, list30k, true)->Iterations(300);
BENCHMARK_CAPTURE(compileIndexed, list50, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(compileNaive, list50, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(loadStored, list50, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(compileIndexed, list30k, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(compileNaive, list30k, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadStored, list30k, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkAgreement, list50, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkAgreement, list30k, true)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
