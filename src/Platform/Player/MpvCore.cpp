#include "Platform/Player/MpvCore.h"

#include "Platform/Player/FfmpegLog.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <mpv/client.h>

MpvCore::MpvCore(mpv_handle* handle)
    : m_handle(handle)
{ }

MpvCore::~MpvCore()
{
    if (!m_handle)
        return;
    mpv_terminate_destroy(m_handle);
    // The core that held ffmpeg's log hands it back to ffmpeg's printer as
    // it ends.
    FfmpegLog::install();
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
