#pragma once

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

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
    // engine hears of it on the main thread. A load waiting for the context
    // is issued right after it is made: the main thread is often held up
    // then by that very frame.
    void renderContextCreated();
    void renderContextFreed();
    bool hasRenderContext() const { return m_renderContexts.load() > 0; }

    // A file to load once a render context exists (main thread). Its reply
    // comes as a command reply event with `reply`.
    void setPendingLoad(QByteArray url, std::uint64_t reply);
    // Drops a load not yet issued; true when it had been issued already.
    bool dropPendingLoad();
    // Issues the pending load, if any, unless no render context exists; true
    // when it went out now or before (any thread).
    bool issuePendingLoad();

    // Main thread only.
    std::function<void()> onRenderContextsChanged;

private:
    void notifyMainThread();

    mpv_handle* m_handle;
    std::atomic<int> m_renderContexts{0};

    struct PendingLoad {
        QByteArray url;
        std::uint64_t reply = 0;
        bool issued = false;
    };
    // Held while the load is issued, so that a drop never overtakes it.
    std::mutex m_loadMutex;
    std::optional<PendingLoad> m_pendingLoad;
};
