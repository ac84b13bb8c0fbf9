// Stream addresses and referers come from web pages: unwrapping must never
// crash, and no header it derives may carry a line break or control character.
#include "Core/Playback/StreamURLResolver.h"

#include <cstdint>
#include <cstdlib>

namespace {
void checkHeaders(const HeaderFields& headers)
{
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        for (QChar c : it.value())
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf(u'\x1f');
    const QString url = split < 0 ? input : input.left(split);
    const QString referer = split < 0 ? QString() : input.mid(split + 1);
    const auto result = StreamURLResolver::resolve(url, referer);
    checkHeaders(result.fallbackHeaders);
    checkHeaders(StreamURLResolver::defaultHeaders(referer));
    return 0;
}
