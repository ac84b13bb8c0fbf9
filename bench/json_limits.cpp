// The worst answers the API client lets through (32 MiB, its body cap) and
// how the record parser meets them: a text nested without end, and texts of
// nothing but empty containers or one-digit values, which would take tens of
// times their size as a tree. Each must be refused quickly and cheaply; a
// normal answer of the same size must still decode.
//
// Reports the time per parse and, measured once in a child process,
// the peak resident memory the parse adds on top of the text itself
// (getrusage's high-water mark before and after).

#include "Core/Models/ChannelBean.h"
#include "Core/Models/JsonCoding.h"
#include "Core/Networking/Entity.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using jsonc::Json;

constexpr std::size_t kAnswerCap = 32u * 1024 * 1024;

// `element` joined by `separator` into one array of at most kAnswerCap bytes.
std::string arrayOf(const std::string& element, const std::string& separator = ",")
{
    std::string out = "[";
    out.reserve(kAnswerCap);
    while (out.size() + element.size() + separator.size() + 1 < kAnswerCap) {
        if (out.size() > 1)
            out += separator;
        out += element;
    }
    return out + "]";
}

std::string openBrackets()
{
    return std::string(kAnswerCap, '[');
}

std::string nestedObjects()
{
    std::string out;
    out.reserve(kAnswerCap);
    while (out.size() + 5 <= kAnswerCap)
        out += R"({"a":)";
    return out;
}

std::string channelAnswer()
{
    // Cards as the home page gets them, about 240 bytes each.
    std::string cards;
    cards.reserve(kAnswerCap);
    for (int i = 0; cards.size() + 512 < kAnswerCap; ++i) {
        if (i > 0)
            cards += ',';
        cards += Json{{"channelCode", "movie"},
                      {"spotId", 100000 + i},
                      {"title", "Title number " + std::to_string(i)},
                      {"desc", "A short description of the card that the grid shows."},
                      {"image", "https://img.example.test/posters/" + std::to_string(i) + ".jpg"},
                      {"year", "2019"},
                      {"genres", {"Drama", "Thriller"}},
                      {"tmdbId", 500000 + i}}
                     .dump();
    }
    return R"({"code":0,"msg":"success","data":[{"channelCode":"movie","list":[)" + cards + "]}]}";
}

// Parses and decodes as the API client does; false when refused.
bool decodeAnswer(const std::string& text)
{
    try {
        auto answer = jsonc::decodeText<Entity<QList<ChannelBean>>>(text);
        benchmark::DoNotOptimize(answer);
        return true;
    } catch (const jsonc::DecodingError&) {
        return false;
    }
}

long maxRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Peak memory one parse adds, in MiB, measured in a child so that earlier
// runs in this process do not hide it; negative when the child failed.
double parsePeakMiB(const std::string& text)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const long before = maxRssKiB();
        decodeAnswer(text);
        const long grown = maxRssKiB() - before;
        (void)!write(fds[1], &grown, sizeof grown);
        _exit(0);
    }
    close(fds[1]);
    long grown = -1;
    if (child < 0 || read(fds[0], &grown, sizeof grown) != sizeof grown)
        grown = -1;
    close(fds[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return grown < 0 ? -1.0 : static_cast<double>(grown) / 1024.0;
}

void run(benchmark::State& state, const std::string& text, bool shouldDecode)
{
    const double peak = parsePeakMiB(text);
    bool decoded = false;
    for (auto _ : state)
        decoded = decodeAnswer(text);
    if (decoded != shouldDecode)
        state.SkipWithError(decoded ? "decoded, should be refused" : "refused, should decode");
    state.counters["text_MiB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    state.counters["peak_added_MiB"] = peak;
    state.counters["refused"] = decoded ? 0 : 1;
}

#define ANSWER_BENCHMARK(name, make, decodes)                                                                          \
    void BM_##name(benchmark::State& state)                                                                            \
    {                                                                                                                  \
        static const std::string text = make;                                                                          \
        run(state, text, decodes);                                                                                     \
    }                                                                                                                  \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)->Iterations(3)

ANSWER_BENCHMARK(OpenBrackets, openBrackets(), false);
ANSWER_BENCHMARK(NestedObjects, nestedObjects(), false);
ANSWER_BENCHMARK(EmptyObjects, arrayOf("{}"), false);
ANSWER_BENCHMARK(EmptyArraysSpacedOut, arrayOf("[]", " , "), false);
ANSWER_BENCHMARK(EmptyTexts, arrayOf(R"("")"), false);
ANSWER_BENCHMARK(Zeros, arrayOf("0"), false);
ANSWER_BENCHMARK(OneMemberObjects, arrayOf(R"({"a":1})"), false);
ANSWER_BENCHMARK(ChannelAnswer, channelAnswer(), true);

}  // namespace

BENCHMARK_MAIN();
