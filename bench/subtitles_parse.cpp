// Parsing a feature-length subtitle file and looking up the cue for a
// position, as the player does every half second.
#include "Core/Playback/SubtitleCueIndex.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// 1500 cues over 7200 seconds gives a step of 4.8 seconds between cue starts.
constexpr int kCues = 1500;
constexpr double kLength = 2 * 60 * 60;  // two hours

// Milliseconds are truncated, then split into fields. For example, 3725.5 s becomes 3725500 ms,
// giving h 1, m 2, s 5 and a fraction of 500, written "01:02:05,500" with a comma. The hour field
// is dropped only when withHours is false and h is 0.
QString timecode(double seconds, QChar fractionSeparator, bool withHours)
{
    const int ms = static_cast<int>(seconds * 1000);
    const int h = ms / 3'600'000;
    const int m = ms / 60'000 % 60;
    const int s = ms / 1000 % 60;
    const QString tail = QStringLiteral("%1%2%3")
                             .arg(s, 2, 10, QLatin1Char('0'))
                             .arg(fractionSeparator)
                             .arg(ms % 1000, 3, 10, QLatin1Char('0'));
    if (withHours || h > 0)
        return QStringLiteral("%1:%2:").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')) + tail;
    return QStringLiteral("%1:").arg(m, 2, 10, QLatin1Char('0')) + tail;
}

// Cues spread over two hours, one or two lines each, some with markup.
QString makeFile(bool webVtt, int cueCount = kCues)
{
    QString out;
    if (webVtt)
        out += QStringLiteral("WEBVTT\n\n");
    // Cue i starts at 4.8 i + 0.25 and lasts 3.84 s, so 0.96 s between cues has no cue. Lookups
    // can therefore land in gaps.
    const double step = kLength / cueCount;
    for (int i = 0; i < cueCount; ++i) {
        const double start = i * step + 0.25;
        const double end = start + step * 0.8;
        if (!webVtt)
            out += QString::number(i + 1) + u'\n';
        out += timecode(start, webVtt ? u'.' : u',', !webVtt) + QStringLiteral(" --> ")
            + timecode(end, webVtt ? u'.' : u',', !webVtt);
        if (webVtt)
            out += QStringLiteral(" align:center line:85%");
        out += u'\n';
        out += (i % 3 == 0) ? QStringLiteral("<i>Where were you on the night of the %1th?</i>\n").arg(i)
                            : QStringLiteral("I was at home, reading line %1.\n").arg(i);
        if (i % 2 == 0)
            out += QStringLiteral("- And nobody saw you there?\n");
        out += u'\n';
    }
    return out;
}

void parse(benchmark::State& state, bool webVtt)
{
    const QString file = makeFile(webVtt);
    qsizetype cues = 0;
    for (auto _ : state) {
        // Both variants are handed to parseSRT. The count check after the loop fails the run if
        // the parser drops or splits cues.
        const auto parsed = SubtitleParser::parseSRT(file);
        cues = parsed.size();
        benchmark::DoNotOptimize(parsed.constData());
    }
    if (cues != kCues)
        state.SkipWithError("wrong number of cues");
    state.counters["bytes"] = static_cast<double>(file.toUtf8().size());
    state.counters["cues"] = static_cast<double>(cues);
}

void BM_ParseSrtTwoHours(benchmark::State& state)
{
    parse(state, false);
}
BENCHMARK(BM_ParseSrtTwoHours)->Unit(benchmark::kMillisecond);

void BM_ParseWebVttTwoHours(benchmark::State& state)
{
    parse(state, true);
}
BENCHMARK(BM_ParseWebVttTwoHours)->Unit(benchmark::kMillisecond);

void BM_DecodeAndParseSrtBytes(benchmark::State& state)
{
    // Times the decoding of UTF-8 bytes as well as the parse.
    const QByteArray bytes = makeFile(false).toUtf8();
    for (auto _ : state) {
        const auto parsed = SubtitleParser::parseSRT(SubtitleParser::decodeText(bytes));
        benchmark::DoNotOptimize(parsed.constData());
    }
}
BENCHMARK(BM_DecodeAndParseSrtBytes)->Unit(benchmark::kMillisecond);

// One lookup at a random position, as the player does every half second;
// the argument is the number of cues over the two hours.
void BM_CueLookup(benchmark::State& state)
{
    // The index is built outside the loop. 4096 positions from a fixed seed make runs repeatable,
    // and i++ & 4095 cycles through them because 4096 is a power of two.
    const SubtitleCueIndex index(SubtitleParser::parseSRT(makeFile(false, static_cast<int>(state.range(0)))));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> position(0, kLength);
    std::vector<double> positions(4096);
    for (double& p : positions)
        p = position(random);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.cueAt(positions[i++ & 4095]));
    }
}
BENCHMARK(BM_CueLookup)->Arg(kCues)->Arg(12'000)->Unit(benchmark::kMicrosecond);

// A position after the last cue, the worst case of a scan from the start.
void BM_CueLookupPastTheEnd(benchmark::State& state)
{
    // The last cue ends near 7199.29 s, so 7210 s lies after every cue.
    const SubtitleCueIndex index(SubtitleParser::parseSRT(makeFile(false, static_cast<int>(state.range(0)))));
    for (auto _ : state)
        benchmark::DoNotOptimize(index.cueAt(kLength + 10));
}
BENCHMARK(BM_CueLookupPastTheEnd)->Arg(kCues)->Arg(12'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
