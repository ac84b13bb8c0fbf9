#include "Platform/Player/MpvCore.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <mpv/client.h>

MpvCore::MpvCore(mpv_handle* handle)
    : m_handle(handle)
{ }

MpvCore::~MpvCore()
{
    if (m_handle)
        mpv_terminate_destroy(m_handle);
}

void MpvCore::renderContextCreated()
{
    ++m_renderContexts;
    notifyMainThread();
}

void MpvCore::renderContextFreed()
{
    --m_renderContexts;
    notifyMainThread();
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
