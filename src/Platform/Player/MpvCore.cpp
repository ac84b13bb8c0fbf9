#include "Platform/Player/MpvCore.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <mpv/client.h>

namespace {

// Held while a core starts and while the core that holds ffmpeg's log ends,
// so that the note below always says what mpv did.
std::mutex ffmpegLogMutex;
bool ffmpegLogTaken = false;

}  // namespace

int MpvCore::initialize(mpv_handle* handle, bool& tookLog)
{
    const std::lock_guard lock(ffmpegLogMutex);
    const int rc = mpv_initialize(handle);
    tookLog = rc >= 0 && !ffmpegLogTaken;
    if (tookLog)
        ffmpegLogTaken = true;
    return rc;
}

bool MpvCore::ffmpegLogHeld()
{
    const std::lock_guard lock(ffmpegLogMutex);
    return ffmpegLogTaken;
}

MpvCore::MpvCore(mpv_handle* handle, bool holdsFfmpegLog)
    : m_handle(handle)
    , m_holdsFfmpegLog(holdsFfmpegLog)
{ }

MpvCore::~MpvCore()
{
    if (!m_handle)
        return;
    if (!m_holdsFfmpegLog) {
        mpv_terminate_destroy(m_handle);
        return;
    }
    {
        const std::lock_guard lock(ffmpegLogMutex);
        mpv_terminate_destroy(m_handle);
        ffmpegLogTaken = false;
    }
    // Often on the render thread, which let the core go last.
    if (auto* app = QCoreApplication::instance(); app && ffmpegLogFreed)
        QMetaObject::invokeMethod(
            app, [freed = ffmpegLogFreed] { freed(); }, Qt::QueuedConnection);
}

void MpvCore::renderContextCreated()
{
    ++m_renderContexts;
    issuePendingLoad();
    notifyMainThread();
}

void MpvCore::renderContextFreed()
{
    --m_renderContexts;
    notifyMainThread();
}

void MpvCore::setPendingLoad(QByteArray url, std::uint64_t reply)
{
    const std::lock_guard lock(m_loadMutex);
    m_pendingLoad = PendingLoad{std::move(url), reply, false};
}

bool MpvCore::dropPendingLoad()
{
    const std::lock_guard lock(m_loadMutex);
    const bool issued = m_pendingLoad && m_pendingLoad->issued;
    m_pendingLoad.reset();
    return issued;
}

bool MpvCore::issuePendingLoad()
{
    const std::lock_guard lock(m_loadMutex);
    if (!m_pendingLoad)
        return false;
    if (m_pendingLoad->issued)
        return true;
    if (!hasRenderContext())
        return false;
    // Asynchronous: the render thread never waits for mpv's core. Commands
    // run in the order they are given, so a later stop or load from the main
    // thread comes after this one.
    const char* command[] = {"loadfile", m_pendingLoad->url.constData(), "replace", nullptr};
    if (mpv_command_async(m_handle, m_pendingLoad->reply, command) < 0)
        return false;
    m_pendingLoad->issued = true;
    return true;
}

void MpvCore::notifyMainThread()
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [weak = weak_from_this()] {
            if (auto core = weak.lock(); core && core->onRenderContextsChanged)
                core->onRenderContextsChanged();
        },
        Qt::QueuedConnection);
}
