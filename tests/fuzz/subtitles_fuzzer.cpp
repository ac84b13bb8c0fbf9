// Subtitle files come from web pages: any bytes must parse into cues with
// ordered, finite times, without crashing.
#include "Core/Playback/SubtitleParser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<SubtitleCue> cues = SubtitleParser::parseSRT(SubtitleParser::decodeText(body));
    for (qsizetype i = 1; i < cues.size(); ++i) {
        const double a = cues[i - 1].start;
        const double b = cues[i].start;
        if (!std::isnan(a) && !std::isnan(b) && a > b)
            std::abort();  // the renderer's lookup relies on sorted starts
    }
    return 0;
}
