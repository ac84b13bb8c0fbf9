// Decoding speed of the two largest service answers: the home page's channel
// list (4 channels x 200 cards) and one meta-search page (50 results with
// episode strips). Reports MB/s of answer text, parse included (as the API
// client reads: into a compact document), and of the record decoding alone.

#include "Core/Models/ChannelBean.h"
#include "Core/Models/JsonCoding.h"
#include "Core/Models/SearchResultItem.h"
#include "Core/Networking/Entity.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

namespace {

using jsonc::Json;

// Wraps a payload in the outer object both answers share: code 0, a message, the payload under
// data and a fixed timestamp. Both answers are read as Entity of their record type, which goes
// through this wrapper.
Json envelope(Json data)
{
    return Json{{"code", 0}, {"msg", "success"}, {"data", std::move(data)}, {"timestamp", 1767225600000}};
}

// Builds four channels, each with cardsPerChannel cards and four matches, and dumps the whole
// answer to one string. The default of 200 gives 800 cards. The tenfold test passes 2000, giving
// 8000 cards, but the matches stay at 16, so the text grows somewhat less than ten times;
// size_ratio reports the real factor.
std::string channelListAnswer(int cardsPerChannel = 200)
{
    Json channels = Json::array();
    const char* codes[] = {"movie", "tv", "anime", "shorts"};
    for (int c = 0; c < 4; ++c) {
        Json list = Json::array();
        // Each card's strings and numbers depend on c and i, so no two cards are identical. spotId
        // is 100000 + c * 1000 + i, for example 101005 for card 5 of the second channel. year
        // cycles through 35 values: card 35 gets 1990 again.
        for (int i = 0; i < cardsPerChannel; ++i) {
            list.push_back({
                {"channelCode", codes[c]},
                {"spotId", 100000 + c * 1000 + i},
                {"title", "Title number " + std::to_string(i) + " of the " + codes[c] + " channel"},
                {"desc", "A short description of the card that the grid shows under its poster."},
                {"image", "https://img.example.test/posters/" + std::to_string(c) + "/" + std::to_string(i) + ".jpg"},
                {"year", std::to_string(1990 + i % 35)},
                {"genres", {"Drama", "Thriller", "Mystery"}},
                {"videoType", "movie"},
                {"tmdbId", 500000 + i},
                {"matchSource", "tmdb"},
                {"matchMediaId", "m-" + std::to_string(500000 + i)},
            });
        }
        Json matches = Json::array();
        // The match count does not depend on cardsPerChannel. Kickoffs are 3,600,000 ms (one hour)
        // apart.
        for (int m = 0; m < 4; ++m) {
            matches.push_back({
                {"matchNo", m + 1},
                {"status", "scheduled"},
                {"stage", "group"},
                {"kickoffTimestamp", 1781800000000 + m * 3600000},
                {"searchKeyword", "home vs away"},
                {"homeTeamName", "Home"},
                {"homeTeamFlag", "https://img.example.test/flags/h.png"},
                {"awayTeamName", "Away"},
                {"awayTeamFlag", "https://img.example.test/flags/a.png"},
                {"homeScore", 0},
                {"awayScore", 0},
            });
        }
        channels.push_back({{"channelCode", codes[c]}, {"list", list}, {"worldCupList", matches}});
    }
    return envelope(channels).dump();
}

// One search page of 50 hits. Each hit carries 12 episode objects, 3 season objects and small
// playback, media and translation arrays, so the page holds 600 episodes and 150 seasons in all.
// Unlike the card list, most of its bulk is nesting.
std::string searchPageAnswer()
{
    Json list = Json::array();
    for (int i = 0; i < 50; ++i) {
        Json episodes = Json::array();
        for (int e = 1; e <= 12; ++e) {
            episodes.push_back({
                {"episodeNo", e},
                {"episodeId", "ep-" + std::to_string(i) + "-" + std::to_string(e)},
                {"episodeTitle", "Episode " + std::to_string(e)},
                {"websiteParam", "series-" + std::to_string(i) + "-episode-" + std::to_string(e)},
            });
        }
        Json seasons = Json::array();
        for (int s = 1; s <= 3; ++s)
            seasons.push_back({{"id", "s-" + std::to_string(s)},
                               {"seriesNo", s},
                               {"name", "Season " + std::to_string(s)},
                               {"seasonNumber", s},
                               {"year", std::to_string(2015 + s)}});
        list.push_back({
            {"id", "hit-" + std::to_string(i)},
            {"webUrl", "https://zelturo.example.test/en/drama/series-" + std::to_string(i)},
            {"title", "Series number " + std::to_string(i)},
            {"tags", {"drama", "crime", "2019", "hd"}},
            {"desc", "A longer description of the hit as the meta-search returns it, a sentence or two long."},
            {"year", "2019"},
            {"titleLanguage", "en"},
            {"thumbnail", "https://img.example.test/thumbs/" + std::to_string(i) + ".jpg"},
            {"engine", "meta"},
            {"category", "series"},
            {"type", 3},
            {"source", "zelturo"},
            {"mediaType", "tv"},
            {"playbackList",
             {{{"url", "https://cdn.example.test/a.m3u8"}, {"quality", "720p"}, {"format", "hls"}},
              {{"url", "https://cdn.example.test/b.m3u8"}, {"quality", "1080p"}, {"format", "hls"}}}},
            {"coverVerticalUrl", "https://img.example.test/v/" + std::to_string(i) + ".jpg"},
            {"coverHorizontalUrl", "https://img.example.test/h/" + std::to_string(i) + ".jpg"},
            {"mediaInfoList", {{{"quality", "720p"}, {"url", "https://cdn.example.test/a.mp4"}, {"format", "mp4"}}}},
            {"translations", {{{"language", "es"}, {"title", "Serie"}}, {{"language", "fr"}, {"title", "Série"}}}},
            {"domainValue", "zelturo.example.test"},
            {"episodeTotal", 12},
            {"seasonNo", 2},
            {"episodeList", episodes},
            {"seasonDetailList", seasons},
            {"miniSeries", false},
            {"imdbId", "tt" + std::to_string(7000000 + i)},
            {"blur", 0},
            {"tmdbId", 90000 + i},
        });
    }
    // The payload is an object whose list sits next to page fields, the shape decoded here as
    // SearchResults.
    return envelope(Json{{"list", list}, {"totalPage", 9}, {"querySafeHit", 0}}).dump();
}

// SetBytesProcessed gives the library's own bytes-per-second column. The MB/s counter is the text
// size in decimal megabytes, scaled by iterations over elapsed time because of
// kIsIterationInvariantRate. For example, a 300 KB answer read 1000 times in one second reports
// 300 MB/s. answer_KB shows the size itself.
void reportRate(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.counters["MB/s"]
        = benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["answer_KB"] = static_cast<double>(bytes) / 1e3;
}

// Every iteration parses the text and decodes it in one decodeText call, so the rate covers both
// steps. DoNotOptimize keeps the decoded records from being discarded as unused.
template <typename T>
void parseAndDecode(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        auto records = jsonc::decodeText<Entity<T>>(text);
        benchmark::DoNotOptimize(records);
    }
    reportRate(state, text.size());
}

// The document is parsed once, before the loop, and each iteration only decodes from its root. The
// rate is still taken over the full text size so it lines up with parseAndDecode.
template <typename T>
void decodeOnly(benchmark::State& state, const std::string& text)
{
    const jsonc::Document doc = jsonc::parseDocument(text.data(), text.data() + text.size());
    for (auto _ : state) {
        auto records = jsonc::decode<Entity<T>>(jsonc::root(doc));
        benchmark::DoNotOptimize(records);
    }
    reportRate(state, text.size());
}

void BM_ChannelList_ParseAndDecode(benchmark::State& state)
{
    // The function-local static builds the text on the first call and reuses it for every later
    // run, so generating the JSON never falls inside a timed loop.
    static const std::string text = channelListAnswer();
    parseAndDecode<QList<ChannelBean>>(state, text);
}

void BM_ChannelList_DecodeOnly(benchmark::State& state)
{
    static const std::string text = channelListAnswer();
    decodeOnly<QList<ChannelBean>>(state, text);
}

void BM_SearchPage_ParseAndDecode(benchmark::State& state)
{
    static const std::string text = searchPageAnswer();
    parseAndDecode<SearchResults>(state, text);
}

void BM_SearchPage_DecodeOnly(benchmark::State& state)
{
    static const std::string text = searchPageAnswer();
    decodeOnly<SearchResults>(state, text);
}

using ChannelAnswer = Entity<QList<ChannelBean>>;

// As the API client reads an answer: parsed into a compact document, decoded.
ChannelAnswer fromDocument(const std::string& text)
{
    return jsonc::decodeText<ChannelAnswer>(text);
}

// The earlier way, kept for comparison: parsed into a tree, decoded.
ChannelAnswer fromTree(const std::string& text)
{
    return jsonc::decode<ChannelAnswer>(jsonc::parse(text));
}

// The cost of an answer ten times the usual one, against the usual one, in the
// same run: parsing and decoding should grow with the text, no faster.
template <ChannelAnswer (*read)(const std::string&)>
void tenfoldAnswerCost(benchmark::State& state)
{
    // The usual answer has 200 cards a channel and the tenfold one 2000. Both are built once and
    // shared by the two instantiations.
    static const std::string usual = channelListAnswer();
    static const std::string tenfold = channelListAnswer(2000);
    // CPU time of this thread: on a shared machine, time spent waiting for a
    // core would blur the ratio.
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    std::chrono::nanoseconds usualTime{};
    std::chrono::nanoseconds tenfoldTime{};
    // Each iteration reads the usual answer ten times and the tenfold one once, so the two halves
    // handle a similar amount of text and interleave under the same cache and frequency
    // conditions.
    for (auto _ : state) {
        const auto start = now();
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(read(usual));
        const auto middle = now();
        benchmark::DoNotOptimize(read(tenfold));
        const auto end = now();
        usualTime += middle - start;
        tenfoldTime += end - middle;
    }
    // usualTime covers ten usual answers: the ratio of one tenfold answer to one usual one.
    const double iterations = static_cast<double>(state.iterations());
    // tenfoldTime holds one tenfold read per iteration and usualTime holds ten usual reads. For
    // example, 20 ms for ten usual reads and 22 ms for one tenfold read give 10 × 22 / 20 = 11. A
    // value near size_ratio means the cost grows linearly with the text.
    state.counters["cost_ratio"]
        = 10.0 * std::chrono::duration<double>(tenfoldTime).count() / std::chrono::duration<double>(usualTime).count();
    state.counters["size_ratio"] = static_cast<double>(tenfold.size()) / static_cast<double>(usual.size());
    // Divided by ten as well as by iterations, because each iteration holds ten usual reads.
    state.counters["usual_ms"] = 1e3 * std::chrono::duration<double>(usualTime).count() / iterations / 10.0;
    state.counters["tenfold_ms"] = 1e3 * std::chrono::duration<double>(tenfoldTime).count() / iterations;
}

void BM_ChannelList_TenfoldAnswerCost(benchmark::State& state)
{
    tenfoldAnswerCost<fromDocument>(state);
}

void BM_ChannelList_TenfoldAnswerCost_Tree(benchmark::State& state)
{
    tenfoldAnswerCost<fromTree>(state);
}

}  // namespace

BENCHMARK(BM_ChannelList_ParseAndDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChannelList_DecodeOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchPage_ParseAndDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchPage_DecodeOnly)->Unit(benchmark::kMicrosecond);
// Milliseconds rather than microseconds, since each iteration does eleven full reads, one of them
// tenfold.
BENCHMARK(BM_ChannelList_TenfoldAnswerCost)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChannelList_TenfoldAnswerCost_Tree)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
