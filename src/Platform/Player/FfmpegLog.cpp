#include "Platform/Player/FfmpegLog.h"

#include "Core/Debug/DebugLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

namespace {

// Held while a line is handed on and while a log comes or goes, so a line
// never reaches a log that is gone.
std::mutex registryMutex;
std::unordered_map<quint64, FfmpegLog*> registry;
std::atomic<quint64> lastTag{0};
// The tag of the request this thread made last.
thread_local quint64 threadTag = 0;

bool isClass(void* context, const char* name)
{
    const AVClass* avClass = *static_cast<const AVClass* const*>(context);
    return avClass && avClass->class_name && std::strcmp(avClass->class_name, name) == 0;
}

// The tag in the proxy address of a request's context (http, https, tls):
// "http://<reach>:<token>@127.0.0.1:<port>/<tag>"; 0 for any other context.
quint64 tagOf(void* context)
{
    if (!isClass(context, "URLContext"))
        return 0;
    uint8_t* proxy = nullptr;
    if (av_opt_get(context, "http_proxy", AV_OPT_SEARCH_CHILDREN, &proxy) < 0 || !proxy)
        return 0;
    quint64 tag = 0;
    const char* text = reinterpret_cast<const char*>(proxy);
    if (const char* scheme = std::strstr(text, "://"))
        if (const char* path = std::strchr(scheme + 3, '/'))
            tag = std::strtoull(path + 1, nullptr, 10);
    av_free(proxy);
    return tag;
}

const char* levelName(int level)
{
    if (level <= AV_LOG_FATAL)
        return "fatal";
    if (level <= AV_LOG_ERROR)
        return "error";
    if (level <= AV_LOG_WARNING)
        return "warn";
    return "v";
}

// A line of this class only tells that the hook received it (isInstalled).
constexpr char kProbeClassName[] = "PelimoraLogProbe";
thread_local bool probeHeard = false;
// The request context on this thread whose answer came in chunks.
thread_local void* chunkedContext = nullptr;

// ffmpeg writes "Stream ends prematurely at …, should be <2^64-1>" whenever
// a body of unknown length ends with its connection. Without chunks such a
// body has no other end (and no client can tell its close from a cut), so
// that close is no failure; a body in chunks that closes before its last
// chunk was cut.
bool endsBodyOfNoLength(void* context, const char* text)
{
    static constexpr char unknown[] = ", should be 18446744073709551615";
    if (std::strncmp(text, "Stream ends prematurely at ", 27) != 0 || context == chunkedContext)
        return false;
    const char* at = std::strstr(text, unknown);
    return at && (at[sizeof unknown - 1] == '\0' || at[sizeof unknown - 1] == '\n');
}

// ffmpeg's threads. Warnings and errors are kept, and the notes of requests
// opened (a demuxer's "Opening '…' for reading"); a request's head, written
// at debug level, only says whose the thread's next lines are.
void hook(void* context, int level, const char* format, va_list args)
{
    if (!format)
        return;
    if (context && isClass(context, kProbeClassName)) {
        probeHeard = true;
        return;
    }
    const bool request = level == AV_LOG_DEBUG && std::strncmp(format, "request: ", 9) == 0;
    const bool opening = level == AV_LOG_INFO && std::strncmp(format, "Opening '", 9) == 0;
    if (level == AV_LOG_TRACE && std::strncmp(format, "Chunked encoding data size", 26) == 0)
        chunkedContext = context;
    if (request && context == chunkedContext)
        chunkedContext = nullptr;
    if (level > AV_LOG_WARNING && !request && !opening)
        return;
    if (context)
        if (const quint64 tag = tagOf(context))
            threadTag = tag;
    if (request || threadTag == 0)
        return;
    char buffer[1024];
    va_list copy;
    va_copy(copy, args);
    std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (endsBodyOfNoLength(context, buffer))
        return;
    FfmpegLog::Line line{threadTag,
                         context && isClass(context, "AVFormatContext") ? QStringLiteral("ffmpeg/demuxer")
                                                                        : QStringLiteral("ffmpeg"),
                         QString::fromLatin1(levelName(level)), QString::fromUtf8(buffer).trimmed()};
    const std::lock_guard lock(registryMutex);
    if (const auto it = registry.find(line.tag); it != registry.end())
        it->second->append(std::move(line));
}

}  // namespace

void FfmpegLog::install()
{
    // ffmpeg's own printer, should mpv put it back for a moment, prints
    // nothing; the hook does not read the level.
    av_log_set_level(AV_LOG_QUIET);
    av_log_set_callback(&hook);
    // mpv's hand-over of the log is its own affair; should a version of it
    // keep the log to itself, the items hear nothing of their failures.
    static std::atomic<bool> told{false};
    if (!isInstalled() && !told.exchange(true))
        dlog(LogCategory::player, QStringLiteral("ffmpeg log not taken: media failures go unexplained"),
             LogLevel::warn);
}

bool FfmpegLog::isInstalled()
{
    // ffmpeg 5.1 has no way to read its log callback: a line is sent
    // through it instead, on this thread, and the hook notes it.
    static const AVClass probeClass = [] {
        AVClass avClass{};
        avClass.class_name = kProbeClassName;
        avClass.item_name = av_default_item_name;
        avClass.version = LIBAVUTIL_VERSION_INT;
        return avClass;
    }();
    struct {
        const AVClass* avClass;
    } probe{&probeClass};
    probeHeard = false;
    av_log(&probe, AV_LOG_ERROR, "probe\n");
    return std::exchange(probeHeard, false);
}

FfmpegLog::FfmpegLog(std::function<void()> wake)
    : m_wake(std::move(wake))
{ }

FfmpegLog::~FfmpegLog()
{
    const std::lock_guard lock(registryMutex);
    std::erase_if(registry, [this](const auto& entry) { return entry.second == this; });
}

quint64 FfmpegLog::newTag()
{
    const quint64 tag = ++lastTag;
    const std::lock_guard lock(registryMutex);
    std::erase_if(registry, [this](const auto& entry) { return entry.second == this; });
    registry.emplace(tag, this);
    return tag;
}

QList<FfmpegLog::Line> FfmpegLog::take()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_lines, {});
}

void FfmpegLog::append(Line line)
{
    {
        const std::lock_guard lock(m_mutex);
        // A stream that keeps failing writes without end; the item keeps
        // only its first lines anyway.
        if (m_lines.size() >= 256)
            return;
        m_lines.append(std::move(line));
    }
    if (m_wake)
        m_wake();
}
