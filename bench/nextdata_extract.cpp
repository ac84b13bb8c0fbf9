// Extracting and decoding the "__NEXT_DATA__" document of a title page: a
// generated 2 MB page whose markup (cards, links, inline scripts and styles)
// comes first and whose document sits near the end, as on the site. Reports
// milliseconds per page (the time column) and MB/s of page text, for the whole
// extraction and for the JSON decoding alone.

#include "Core/Models/NextDataRoot.h"
#include "Core/Repositories/ZelturoRepository.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using jsonc::Json;

std::string nextDataDocument()
{
    Json episodes = Json::array();
    const char* languages[][2] = {{"English", "en"}, {"Español", "es"}, {"Français", "fr"}, {"Deutsch", "de"},
                                  {"Português", "pt"}, {"Italiano", "it"}, {"Türkçe", "tr"}, {"العربية", "ar"},
                                  {"Bahasa Indonesia", "id"}, {"ไทย", "th"}};
    for (int e = 1; e <= 120; ++e) {
        Json subtitles = Json::array();
        for (const auto& l : languages)
            subtitles.push_back({{"language", l[0]}, {"languageAbbr", l[1]},
                                 {"subtitlingUrl", "https://sub.zelturo.example.test/s/" + std::to_string(e) + "/"
                                                       + l[1] + ".vtt?sign=0123456789abcdef&t=1767225600"}});
        episodes.push_back({{"id", 900000 + e}, {"seriesNo", e}, {"name", "Episode " + std::to_string(e) + " & more"},
                            {"subtitlingList", subtitles}, {"cover", "https://img.zelturo.example.test/e.jpg"}});
    }
    Json dubbings = Json::array();
    for (const char* lang : {"en", "es", "fr", "de", "pt", "ja", "ko"})
        dubbings.push_back({{"id", 1}, {"name", lang}, {"dubLang", lang}, {"dubMode", 1},
                            {"websiteParam", std::string("a-long-title-s1-") + lang}});
    Json media = Json::array();
    for (const char* d : {"GROOT_SD", "GROOT_LD", "GROOT_FD"})
        media.push_back({{"currentDefinition", d}, {"mediaUrl", std::string("https://media.zelturo.example.test/") + d + ".m3u8"}});
    Json seasons = Json::array();
    for (int s = 1; s <= 8; ++s)
        seasons.push_back({{"seriesNo", s}, {"name", "Season " + std::to_string(s)},
                           {"websiteParam", "a-long-title-s" + std::to_string(s)}});
    Json recommendations = Json::array();
    for (int i = 0; i < 300; ++i)
        recommendations.push_back({{"id", i}, {"name", "Recommended title " + std::to_string(i)},
                                   {"cover", "https://img.zelturo.example.test/r/" + std::to_string(i) + ".jpg"},
                                   {"tags", {"Drama", "Romance"}}, {"score", 8.5}});
    Json pageProps = {
        {"category", 1}, {"name", "A Long Title"}, {"tagNameList", {"Drama", "Romance", "Mystery"}},
        {"websiteParam", "a-long-title-s1-en"}, {"coverVerticalUrl", "https://img.zelturo.example.test/v.jpg"},
        {"coverHorizontalUrl", "https://img.zelturo.example.test/h.jpg"}, {"seriesNo", 1},
        {"episodeVo", episodes}, {"dubbingList", dubbings}, {"mediaInfoList", media},
        {"currentEpisodeNumber", 7}, {"seasons", seasons}, {"seasonText", "Season %d"},
        {"host", "www.zelturo.example.test"}, {"recommendList", recommendations},
    };
    return Json{{"props", {{"pageProps", pageProps}, {"__N_SSP", true}}}, {"page", "/[locale]/detail/[type]/[param]"},
                {"query", {{"param", "a-long-title-s1-en"}}}, {"buildId", "b-42"}, {"locale", "en"}}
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
    std::string page = "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>A Long Title</title>"
                       "<style>.card{display:inline-block}.card__name{font:14px/1.4 sans-serif}</style>"
                       "<script>window.dataLayer=window.dataLayer||[];function gtag(){dataLayer.push(arguments)}</script>"
                       "</head><body><div id=\"__next\"><header><nav><a href=\"/\">Home</a></nav></header><main>";
    const std::string tail = "</main><footer><p>&copy; Zelturo</p></footer></div>"
                             "<script id=\"__NEXT_DATA__\" type=\"application/json\">"
        + document + "</script><script src=\"/_next/static/chunks/main.js\" defer></script></body></html>";
    for (int i = 0; page.size() + tail.size() < targetBytes; ++i) {
        page += cardMarkup(i);
        if (i % 200 == 199)
            page += "<script>(function(){var s=document.currentScript;s&&s.remove();})();</script>\n";
    }
    return page + tail;
}

const QString& page()
{
    static const QString text = QString::fromStdString(generatedPage(2 * 1024 * 1024));
    return text;
}

void reportRates(benchmark::State& state, double bytes)
{
    state.counters["MB/s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["page_MB"] = bytes / 1e6;
}

void BM_ExtractAndDecodePage(benchmark::State& state)
{
    const QString& text = page();
    const double bytes = text.toUtf8().size();
    for (auto _ : state) {
        NextDataRoot root = ZelturoRepository::parseNextData(text);
        if (!root.props || !root.props->pageProps || root.props->pageProps->episodeVo->size() != 120) {
            state.SkipWithError("the page did not decode as expected");
            break;
        }
        benchmark::DoNotOptimize(root);
    }
    reportRates(state, bytes);
}
BENCHMARK(BM_ExtractAndDecodePage)->Unit(benchmark::kMillisecond);

// The JSON part alone, to show what the HTML parse costs on top.
void BM_DecodeDocumentOnly(benchmark::State& state)
{
    static const std::string document = nextDataDocument();
    for (auto _ : state) {
        NextDataRoot root = NextDataRoot::fromJson(document.data(), document.data() + document.size());
        benchmark::DoNotOptimize(root);
    }
    reportRates(state, static_cast<double>(document.size()));
}
BENCHMARK(BM_DecodeDocumentOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
