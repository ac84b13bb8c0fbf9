// Extracting and decoding the "__NEXT_DATA__" document of a title page: a
// generated 2 MB page whose markup (cards, links, inline scripts and styles)
// comes first and whose document sits near the end, as on the site. Reports
// milliseconds per page (the time column) and MB/s of page text, for the whole
// extraction, for the HTML reading alone and for the JSON decoding alone.
//
// Then the worst 32 MiB pages for the HTML reader, each answered or refused
// (the label says which): the time per page and the peak memory the parser
// held (parser_peak_MiB, counted through libxml2's allocator, the data text
// included), next to the page's own size.

#include "Core/Html/ElementDataText.h"
#include "Core/Models/NextDataRoot.h"
#include "Core/Repositories/ZelturoRepository.h"

#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>
#include <libxml/xmlmemory.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

using jsonc::Json;

// libxml2's allocations, counted: what the parser holds now and at most.
struct ParserMemory {
    // Bytes currently held by libxml2, counting only the sizes it asked for and not the headers in
    // front of each block.
    std::size_t now = 0;
    // High-water mark of now. Each benchmark sets it back to now before its loop, so the value
    // reflects only that benchmark's parses.
    std::size_t peak = 0;
};
// Shared by the four allocator hooks below and by the benchmarks that read and reset it.
ParserMemory g_parserMemory;

// Each block carries its size in front.
constexpr std::size_t kHeader = alignof(std::max_align_t);

// Allocates kHeader extra bytes so the pointer handed out stays aligned for any type. For example,
// where kHeader is 16, a 100-byte request takes 116 bytes from malloc and returns block + 16.
void* countedMalloc(std::size_t size)
{
    auto* block = static_cast<char*>(std::malloc(size + kHeader));
    // On failure nothing is counted, so the totals still match what is really held.
    if (!block)
        return nullptr;
    std::memcpy(block, &size, sizeof size);
    g_parserMemory.now += size;
    g_parserMemory.peak = std::max(g_parserMemory.peak, g_parserMemory.now);
    return block + kHeader;
}

// Must only receive pointers from countedMalloc or countedRealloc, since it steps back kHeader
// bytes to find the stored size.
void countedFree(void* memory)
{
    // A null pointer is ignored, as free would ignore it, and the counters stay unchanged.
    if (!memory)
        return;
    char* block = static_cast<char*>(memory) - kHeader;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    g_parserMemory.now -= size;
    std::free(block);
}

// A null pointer goes through countedMalloc so the new block gets its header and is counted.
void* countedRealloc(void* memory, std::size_t size)
{
    if (!memory)
        return countedMalloc(size);
    char* block = static_cast<char*>(memory) - kHeader;
    // The old size is read before realloc, because afterwards the old block may have moved or been
    // freed.
    std::size_t old = 0;
    std::memcpy(&old, block, sizeof old);
    auto* grown = static_cast<char*>(std::realloc(block, size + kHeader));
    // When realloc fails, the original block stays valid and the counters are left as they were.
    if (!grown)
        return nullptr;
    std::memcpy(grown, &size, sizeof size);
    // Replaces the old size with the new one. For example, now at 1000 with old 100 and size 300
    // gives 1200, and peak follows if it is exceeded.
    g_parserMemory.now = g_parserMemory.now - old + size;
    g_parserMemory.peak = std::max(g_parserMemory.peak, g_parserMemory.now);
    return grown + kHeader;
}

char* countedStrdup(const char* text)
{
    // The +1 copies the terminating null byte along with the text.
    const std::size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(countedMalloc(size));
    if (copy)
        std::memcpy(copy, text, size);
    return copy;
}

constexpr double kMiB = 1024.0 * 1024.0;

std::string nextDataDocument()
{
    Json episodes = Json::array();
    const char* languages[][2]
        = {{"English", "en"},  {"Español", "es"}, {"Français", "fr"}, {"Deutsch", "de"},          {"Português", "pt"},
           {"Italiano", "it"}, {"Türkçe", "tr"},  {"العربية", "ar"},  {"Bahasa Indonesia", "id"}, {"ไทย", "th"}};
    // Each of the 120 episodes carries one subtitle entry per language, ten of them, so 1200
    // entries make up most of the document. BM_ExtractAndDecodePage checks for the 120.
    for (int e = 1; e <= 120; ++e) {
        Json subtitles = Json::array();
        for (const auto& l : languages)
            subtitles.push_back({{"language", l[0]},
                                 {"languageAbbr", l[1]},
                                 {"subtitlingUrl",
                                  "https://sub.zelturo.example.test/s/" + std::to_string(e) + "/" + l[1]
                                      + ".vtt?sign=0123456789abcdef&t=1767225600"}});
        episodes.push_back({{"id", 900000 + e},
                            {"seriesNo", e},
                            {"name", "Episode " + std::to_string(e) + " & more"},
                            {"subtitlingList", subtitles},
                            {"cover", "https://img.zelturo.example.test/e.jpg"}});
    }
    Json dubbings = Json::array();
    for (const char* lang : {"en", "es", "fr", "de", "pt", "ja", "ko"})
        dubbings.push_back({{"id", 1},
                            {"name", lang},
                            {"dubLang", lang},
                            {"dubMode", 1},
                            {"websiteParam", std::string("a-long-title-s1-") + lang}});
    Json media = Json::array();
    for (const char* d : {"GROOT_SD", "GROOT_LD", "GROOT_FD"})
        media.push_back(
            {{"currentDefinition", d}, {"mediaUrl", std::string("https://media.zelturo.example.test/") + d + ".m3u8"}});
    Json seasons = Json::array();
    for (int s = 1; s <= 8; ++s)
        seasons.push_back({{"seriesNo", s},
                           {"name", "Season " + std::to_string(s)},
                           {"websiteParam", "a-long-title-s" + std::to_string(s)}});
    Json recommendations = Json::array();
    // The 300 recommendation cards add a second large array after the episodes.
    for (int i = 0; i < 300; ++i)
        recommendations.push_back({{"id", i},
                                   {"name", "Recommended title " + std::to_string(i)},
                                   {"cover", "https://img.zelturo.example.test/r/" + std::to_string(i) + ".jpg"},
                                   {"tags", {"Drama", "Romance"}},
                                   {"score", 8.5}});
    Json pageProps = {
        {"category", 1},
        {"name", "A Long Title"},
        {"tagNameList", {"Drama", "Romance", "Mystery"}},
        {"websiteParam", "a-long-title-s1-en"},
        {"coverVerticalUrl", "https://img.zelturo.example.test/v.jpg"},
        {"coverHorizontalUrl", "https://img.zelturo.example.test/h.jpg"},
        {"seriesNo", 1},
        {"episodeVo", episodes},
        {"dubbingList", dubbings},
        {"mediaInfoList", media},
        {"currentEpisodeNumber", 7},
        {"seasons", seasons},
        {"seasonText", "Season %d"},
        {"host", "www.zelturo.example.test"},
        {"recommendList", recommendations},
    };
    return Json{{"props", {{"pageProps", pageProps}, {"__N_SSP", true}}},
                {"page", "/[locale]/detail/[type]/[param]"},
                {"query", {{"param", "a-long-title-s1-en"}}},
                {"buildId", "b-42"},
                {"locale", "en"}}
        .dump();
}

std::string cardMarkup(int i)
{
    const std::string n = std::to_string(i);
    return "<div class=\"card card--poster\" data-index=\"" + n + "\"><a href=\"/en/detail/drama/title-" + n
        + "\" title=\"Title &amp; number " + n + "\"><img src=\"https://img.zelturo.example.test/p/" + n
        + ".jpg\" alt=\"Title " + n + "\" loading=\"lazy\" width=\"180\" height=\"270\"><span class=\"badge\">HD</span>"
        + "</a><p class=\"card__name\">Title &amp; number " + n + " &mdash; <em>Season 1</em></p>"
        + "<ul class=\"card__tags\"><li>Drama</li><li>Romance</li><li>Mystery</li></ul></div>\n";
}

std::string generatedPage(std::size_t targetBytes)
{
    const std::string document = nextDataDocument();
    std::string page
        = "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>A Long Title</title>"
          "<style>.card{display:inline-block}.card__name{font:14px/1.4 sans-serif}</style>"
          "<script>window.dataLayer=window.dataLayer||[];function gtag(){dataLayer.push(arguments)}</script>"
          "</head><body><div id=\"__next\"><header><nav><a href=\"/\">Home</a></nav></header><main>";
    // The data element is part of the tail, so it always follows every generated card. Its size is
    // counted in the loop's bound.
    const std::string tail = "</main><footer><p>&copy; Zelturo</p></footer></div>"
                             "<script id=\"__NEXT_DATA__\" type=\"application/json\">"
        + document + "</script><script src=\"/_next/static/chunks/main.js\" defer></script></body></html>";
    // Cards are added while page + tail is still under the target, so the result can pass it by up
    // to one card and script. For the 2 MiB page, the output is therefore slightly over 2 MiB.
    for (int i = 0; page.size() + tail.size() < targetBytes; ++i) {
        page += cardMarkup(i);
        // Puts an inline script after every 200th card, at i = 199, 399 and so on.
        if (i % 200 == 199)
            page += "<script>(function(){var s=document.currentScript;s&&s.remove();})();</script>\n";
    }
    return page + tail;
}

const QString& page()
{
    // Built once on first use, so the page generation is never part of any timing.
    static const QString text = QString::fromStdString(generatedPage(2 * 1024 * 1024));
    return text;
}

void reportRates(benchmark::State& state, double bytes)
{
    // With kIsIterationInvariantRate, the value is multiplied by the iteration count and divided
    // by the elapsed time. At 2.1 MB per page and 10 ms per page, that gives 210 MB/s.
    state.counters["MB/s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["page_MB"] = bytes / 1e6;
}

void BM_ExtractAndDecodePage(benchmark::State& state)
{
    const QString& text = page();
    // Measured in UTF-8 bytes, the form the HTML reader is given, not in QString's UTF-16 units.
    const double bytes = text.toUtf8().size();
    // Drops any peak left by earlier benchmarks, so parser_peak_MiB is this benchmark's own.
    g_parserMemory.peak = g_parserMemory.now;
    for (auto _ : state) {
        NextDataRoot root = ZelturoRepository::parseNextData(text);
        if (!root.props || !root.props->pageProps || root.props->pageProps->episodeVo->size() != 120) {
            state.SkipWithError("the page did not decode as expected");
            // Leaves the loop after the first wrong result, rather than timing a failing parse
            // again and again.
            break;
        }
        benchmark::DoNotOptimize(root);
    }
    reportRates(state, bytes);
    state.counters["parser_peak_MiB"] = double(g_parserMemory.peak) / kMiB;
}
BENCHMARK(BM_ExtractAndDecodePage)->Unit(benchmark::kMillisecond);

// The HTML reading alone: finding the element and taking its text.
void BM_ReadElementOnly(benchmark::State& state)
{
    // The conversion happens once, outside the loop, so only the element search and text
    // extraction are timed.
    const QByteArray utf8 = page().toUtf8();
    for (auto _ : state) {
        Html::DataText text = Html::elementDataText(utf8, u"__NEXT_DATA__");
        if (!text.isFound()) {
            state.SkipWithError("the element was not found");
            break;
        }
        benchmark::DoNotOptimize(text);
    }
    reportRates(state, utf8.size());
}
BENCHMARK(BM_ReadElementOnly)->Unit(benchmark::kMillisecond);

// The JSON part alone, to show what the HTML parse costs on top.
void BM_DecodeDocumentOnly(benchmark::State& state)
{
    // Static, so the same text is built once and reused on every run of this benchmark.
    static const std::string document = nextDataDocument();
    for (auto _ : state) {
        NextDataRoot root = NextDataRoot::fromJson(document.data(), document.data() + document.size());
        benchmark::DoNotOptimize(root);
    }
    reportRates(state, static_cast<double>(document.size()));
}
BENCHMARK(BM_DecodeDocumentOnly)->Unit(benchmark::kMillisecond);

// Worst pages: 32 MiB of one construct, the element at the very end.
constexpr qsizetype kWorstPageBytes = 32 * 1024 * 1024;
// The page's data element is placed last, after all the hostile markup. Its content is a minimal
// JSON object.
const QByteArray kElement = "<script id=\"__NEXT_DATA__\">{}</script>";

QByteArray repeatedTo(const QByteArray& unit, const QByteArray& before = {})
{
    QByteArray page = before;
    page.reserve(kWorstPageBytes + kElement.size());
    // Adds whole units only while they fit, so the page never exceeds kWorstPageBytes before the
    // element. For example, "<p>" fits 11184810 times, ending 2 bytes short of 32 MiB.
    while (page.size() + unit.size() <= kWorstPageBytes)
        page += unit;
    return page + kElement;
}

// `before`0`after` `before`1`after` ... to 32 MiB, then ">" and the
// element: markup with distinct names.
QByteArray numberedTo(const char* before, const char* after, const QByteArray& start = {})
{
    QByteArray page = start;
    page.reserve(kWorstPageBytes + kElement.size());
    // The size is checked before each append, so the page can pass 32 MiB by one numbered item.
    for (int i = 0; page.size() < kWorstPageBytes; ++i)
        page += before + QByteArray::number(i) + after;
    // The ">" closes a tag left open by the last item, as in attribute_bomb, before the element
    // follows.
    return page + ">" + kElement;
}

QByteArray attributes(int count)
{
    QByteArray out;
    // Gives every attribute a distinct name, a0 a1 a2 and so on, for count of them.
    for (int i = 0; i < count; ++i)
        out += " a" + QByteArray::number(i);
    return out;
}

const char* outcome(const Html::DataText& text)
{
    if (text.isFound())
        return "read";
    switch (text.failure()) {
    case Html::Failure::notFound:
        return "not found";
    case Html::Failure::tooDeep:
        return "refused: too deep";
    case Html::Failure::tooComplex:
        return "refused: too complex";
    case Html::Failure::tooLarge:
        return "refused: too large";
    }
    // Reached only for a failure value outside the four cases above, which yields an empty label.
    return "";
}

void readWorstPage(benchmark::State& state, const std::function<QByteArray()>& make)
{
    // The 32 MiB page is made once per benchmark run, outside the timed loop.
    const QByteArray worst = make();
    g_parserMemory.peak = g_parserMemory.now;
    std::size_t largestText = 0;
    const char* label = "";
    for (auto _ : state) {
        Html::DataText text = Html::elementDataText(worst, u"__NEXT_DATA__");
        // The extracted text is held outside libxml2's allocator, so its largest size is added to
        // the counted peak below.
        largestText = std::max<std::size_t>(largestText, text.text().size());
        // The label keeps the outcome of the last iteration.
        label = outcome(text);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(label);
    state.counters["page_MiB"] = double(worst.size()) / kMiB;
    state.counters["parser_peak_MiB"] = double(g_parserMemory.peak + largestText) / kMiB;
}

void registerWorstPages()
{
    // Each entry pairs a benchmark name with a function that builds its page, so pages are built
    // only when their benchmark runs.
    const std::pair<const char*, std::function<QByteArray()>> pages[] = {
        // One tag with as many attributes as the page holds (millions).
        {"attribute_bomb", [] { return numberedTo(" a", "", "<div"); }},
        // As many attributes as allowed, on every tag.
        {"attributes_at_the_bound", [] { return repeatedTo("<br" + attributes(Html::kMaxAttributes) + ">"); }},
        {"misnested_formatting", [] { return repeatedTo("<b><i>"); }},
        {"nested_spans", [] { return repeatedTo("<span>"); }},
        {"links_repeated", [] { return repeatedTo("<a>x"); }},
        {"paragraphs_repeated", [] { return repeatedTo("<p>"); }},
        {"stray_end_tags", [] { return repeatedTo("</p>", "<div>"); }},
        // End tags that search a stack at the depth bound and close nothing.
        {"blocked_end_tags",
         [] { return repeatedTo("</div>", "<div><table>" + QByteArray("<span>").repeated(Html::kMaxDepth - 6)); }},
        // As many errors as allowed, the rest of the page dense elements.
        {"errors_at_the_bound", [] { return repeatedTo("<x/>" + QByteArray("<p>").repeated(20)); }},
        {"unknown_references", [] { return repeatedTo("&b;"); }},
        // One text run: nothing reaches the parser's end of text until the last byte.
        {"invalid_numeric_references", [] { return repeatedTo("&#1;"); }},
        {"distinct_names", [] { return numberedTo("<b a", "/>"); }},
        {"huge_attribute_value", [] { return "<div title=\"" + QByteArray(kWorstPageBytes, 'v') + "\">" + kElement; }},
        {"huge_comment", [] { return "<!--" + QByteArray(kWorstPageBytes, '-') + "-->" + kElement; }},
        {"empty_comments", [] { return repeatedTo("<!---->"); }},
        // The root element closed again and again: each time the parser stops
        // and a new one reads on.
        {"roots_closed_repeated", [] { return repeatedTo("<html></html>"); }},
        {"stray_end_tags_at_the_start", [] { return repeatedTo("</p>x"); }},
    };
    for (const auto& [name, make] : pages) {
        // Iterations are fixed at 3 because each page is 32 MiB. The factory is passed as an extra
        // argument and is handed to readWorstPage on each run.
        benchmark::RegisterBenchmark((std::string("BM_WorstPage/") + name).c_str(), readWorstPage, make)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
}

}  // namespace

// The hooks are installed first because countedFree and countedRealloc read a header in front of
// every block. A block that libxml2 had already taken from plain malloc would have none.
int main(int argc, char** argv)
{
    // Before libxml2 allocates anything.
    xmlMemSetup(countedFree, countedMalloc, countedRealloc, countedStrdup);
    // Registration happens before RunSpecifiedBenchmarks, so these pages take part in the same
    // name filtering as the statically registered benchmarks.
    registerWorstPages();
    benchmark::Initialize(&argc, argv);
    // Any command-line argument that the benchmark library did not consume ends the program with
    // status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
