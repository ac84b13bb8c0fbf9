#pragma once

#include <atomic>
#include <functional>
#include <memory>

struct mpv_handle;

// One mpv core, shared by the engine that drives it (main thread) and the
// video items that draw it (render thread). The core is destroyed when the
// last holder lets go, so a render context is always freed before its core.
class MpvCore : public std::enable_shared_from_this<MpvCore> {
public:
    explicit MpvCore(mpv_handle* handle);
    ~MpvCore();
    MpvCore(const MpvCore&) = delete;
    MpvCore& operator=(const MpvCore&) = delete;

    mpv_handle* handle() const { return m_handle; }

    // Called on the render thread around the life of a render context; the
    // engine hears of it on the main thread.
    void renderContextCreated();
    void renderContextFreed();
    bool hasRenderContext() const { return m_renderContexts.load() > 0; }

    // Main thread only.
    std::function<void()> onRenderContextsChanged;

private:
    void notifyMainThread();

    mpv_handle* m_handle;
    std::atomic<int> m_renderContexts{0};
};
