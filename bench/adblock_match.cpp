// Deciding requests against the ad-block rule list, as the web engine asks
// for every load, and compiling the list. Beside each, the naive way: one
// regular expression per rule, every rule on every request. The same again
// with a generated list of 30,000 rules in the same format. The decision is
// timed twice: the match alone, and end to end as the request interceptor
// makes it (the request built from the engine's addresses, its registrable
// domains looked up, then matched), per request, the first one included.
#include "Core/AdBlock/AdBlockManager.h"
#include "Core/AdBlock/ContentRuleList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include <unistd.h>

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
    QStringList sites;  // sites named by site rules, for pages they apply to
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
                const QString site = word(random, 2) + QStringLiteral(".com");
                out.sites.append(site);
                trigger["if-domain"] = QJsonArray{QLatin1Char('*') + site};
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

// A load as the engine reports it: the address, the page's, the kind.
struct EngineRequest {
    QUrl url;
    QUrl page;
    ContentResourceType type;
};

// The engine hands the interceptor addresses it has just made from its own
// text: fresh copies, not the mix's objects read again from cold memory.
EngineRequest fresh(const EngineRequest& r)
{
    return EngineRequest{QUrl(r.url.toString()), QUrl(r.page.toString()), r.type};
}

// A browsing mix of page visits: each page loads about a hundred resources
// from some thirty hosts, as pages do. A fifth of the loads carry a listed
// advertising host, a tenth a host of the large list, the rest the page's
// own hosts and shared ones; most pages are news sites, one in eight a site
// that site rules of the large list name.
const std::vector<EngineRequest>& engineRequests()
{
    static const std::vector<EngineRequest> out = [] {
        std::mt19937 random(11);
        const QStringList& adPatterns = AdBlockManager::hostPatterns();
        const QStringList& largeHosts = largeList().hosts;
        const QStringList& sites = largeList().sites;
        const ContentResourceType types[]
            = {ContentResourceType::Image, ContentResourceType::Script,   ContentResourceType::StyleSheet,
               ContentResourceType::Fetch, ContentResourceType::Document, ContentResourceType::Media};
        constexpr int kPerPage = 100;
        std::vector<EngineRequest> list;
        list.reserve(kRequests);
        while (list.size() < static_cast<std::size_t>(kRequests)) {
            const QString site
                = random() % 8 == 0 ? sites[random() % sites.size()] : QStringLiteral("news%1.com").arg(random() % 40);
            const QUrl page(QStringLiteral("https://www.") + site + QStringLiteral("/story/") + word(random, 3));
            QStringList hosts;
            for (int h = 0; h < 30; ++h) {
                const int kind = random() % 10;
                if (kind < 2)
                    hosts.append(QStringLiteral("cdn%1.").arg(random() % 9)
                                 + QString(adPatterns[random() % adPatterns.size()]).remove(QLatin1Char('\\')));
                else if (kind < 3)
                    hosts.append(largeHosts[random() % largeHosts.size()]);
                else if (kind < 6)
                    hosts.append(QStringLiteral("img%1.").arg(random() % 4) + site);
                else
                    hosts.append(QStringLiteral("static%1.").arg(random() % 50) + word(random, 2)
                                 + QStringLiteral(".com"));
            }
            for (int i = 0; i < kPerPage && list.size() < static_cast<std::size_t>(kRequests); ++i) {
                const QString url = QStringLiteral("https://%1/assets/%2/%3-%4.js?v=%5&ref=%6")
                                        .arg(hosts[random() % hosts.size()], word(random, 1), word(random, 2))
                                        .arg(random() % 100000)
                                        .arg(random() % 1000)
                                        .arg(word(random, 3));
                list.push_back(EngineRequest{QUrl(url), page, types[random() % std::size(types)]});
            }
        }
        return list;
    }();
    return out;
}

// The same mix as the matcher takes it.
const std::vector<ContentRequest>& requests()
{
    static const std::vector<ContentRequest> out = [] {
        std::vector<ContentRequest> list;
        list.reserve(kRequests);
        for (const EngineRequest& r : engineRequests())
            list.push_back(ContentRequest::make(r.url, r.page, r.type));
        return list;
    }();
    return out;
}

QByteArray ruleText(bool large)
{
    return large ? largeList().json : AdBlockManager::blockRulesJSON().toUtf8();
}

// A page's host against a rule's sites: "example.com" names that host,
// "*example.com" it and every host below it.
bool anyDomainMatches(const QStringList& domains, const QString& host)
{
    for (const QString& domain : domains) {
        if (domain.startsWith(QLatin1Char('*'))) {
            const QStringView name = QStringView(domain).mid(1);
            if (host == name || host.endsWith(QLatin1Char('.') + name.toString()))
                return true;
        } else if (host == domain) {
            return true;
        }
    }
    return false;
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
            if (!t.ifDomain.isEmpty() && !anyDomainMatches(t.ifDomain, r.documentHost))
                continue;
            if (!t.unlessDomain.isEmpty() && anyDomainMatches(t.unlessDomain, r.documentHost))
                continue;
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

// The interceptor's whole path, request by request, on a list built just
// before: the first pass over the mix pays whatever the list leaves to its
// first use. Reports the median, the 99th percentile and the first request,
// and the medians of building the request and of the match apart.
void decideEndToEnd(benchmark::State& state, bool large)
{
    const auto& mix = engineRequests();
    std::vector<double> micros;
    std::vector<double> building;
    std::vector<double> matching;
    double first = 0;
    std::int64_t blocked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto list = ContentRuleList::compile(QStringLiteral("bench"), ruleText(large));
        micros.clear();
        building.clear();
        matching.clear();
        state.ResumeTiming();
        for (const EngineRequest& engine : mix) {
            const EngineRequest r = fresh(engine);
            const auto start = std::chrono::steady_clock::now();
            const ContentRequest request = ContentRequest::make(r.url, r.page, r.type);
            const auto built = std::chrono::steady_clock::now();
            blocked += list->shouldBlock(request);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            building.push_back(std::chrono::duration<double, std::micro>(built - start).count());
            matching.push_back(std::chrono::duration<double, std::micro>(end - built).count());
        }
        if (first == 0) {
            first = micros.front();
            state.counters["first_build_us"] = building.front();
            state.counters["first_match_us"] = matching.front();
        }
    }
    benchmark::DoNotOptimize(blocked);
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
    state.counters["median_us"] = median(micros);
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["first_us"] = first;
    state.counters["build_median_us"] = median(building);
    state.counters["match_median_us"] = median(matching);
}

// The naive loop over the same path, for comparison.
void decideEndToEndNaive(benchmark::State& state, bool large)
{
    const NaiveList list(ruleText(large));
    const auto& mix = engineRequests();
    std::size_t i = 0;
    std::int64_t blocked = 0;
    for (auto _ : state) {
        const EngineRequest& r = mix[i];
        blocked += list.shouldBlock(ContentRequest::make(r.url, r.page, r.type));
        i = (i + 1) % mix.size();
    }
    benchmark::DoNotOptimize(blocked);
    state.SetItemsProcessed(state.iterations());
}

// Resident memory of this process, MiB.
double residentMiB()
{
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    long pages = 0;
    long resident = 0;
    if (file) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void compileIndexed(benchmark::State& state, bool large)
{
    const QByteArray text = ruleText(large);
    for (auto _ : state)
        benchmark::DoNotOptimize(ContentRuleList::compile(QStringLiteral("bench"), text));
    // What one list holds while in use (the growth of the resident set).
    const double before = residentMiB();
    const auto list = ContentRuleList::compile(QStringLiteral("bench"), text);
    state.counters["list_mib"] = residentMiB() - before;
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
BENCHMARK_CAPTURE(decideEndToEnd, list50, false)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decideEndToEndNaive, list50, false);
BENCHMARK_CAPTURE(decideEndToEnd, list30k, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decideEndToEndNaive, list30k, true)->Iterations(300);
BENCHMARK_CAPTURE(compileIndexed, list50, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(compileNaive, list50, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(loadStored, list50, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(compileIndexed, list30k, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(compileNaive, list30k, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadStored, list30k, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkAgreement, list50, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkAgreement, list30k, true)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
