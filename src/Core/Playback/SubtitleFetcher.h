#pragma once

#include "Core/Utilities/AddressScope.h"
#include "Core/Utilities/Clock.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkReply;

// Downloads subtitle files: http and https only, at most 10 MiB, and 30 s for
// the whole transfer. The response status is not looked at; a body is a body.
// Every hop (the first request and each redirect) goes only where its host
// really resolves to addresses no more private than the reach of the fetch.
class SubtitleFetcher : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 10 * 1024 * 1024;
    // The most the network layer hands a fetch ahead of what the fetch has
    // taken and counted (it may have read as much again beside that).
    static constexpr qint64 kReadBuffer = 256 * 1024;
    static constexpr std::chrono::milliseconds kTimeLimit{30'000};

    // A download that the caller may cancel while it runs.
    class Handle {
    public:
        void cancel();
        bool isCancelled() const { return m_cancelled; }
        // The body bytes this download has taken so far.
        qint64 received() const { return m_received; }

    private:
        friend class SubtitleFetcher;
        bool m_cancelled = false;
        qint64 m_received = 0;
        QPointer<QNetworkReply> m_reply;
    };

    explicit SubtitleFetcher(Clock* clock = Clock::system(), QObject* parent = nullptr);
    ~SubtitleFetcher() override;

    // The body, or nothing on any failure: an address that is not http or
    // https, a hop beyond `reach`, a transport error, the size cap, the time
    // limit, cancellation. Without a reach, the address's own scope as
    // written is the reach: a public name that resolves to this machine, or a
    // public server that redirects there, gets nothing.
    QCoro::Task<std::optional<QByteArray>> fetch(QString url, std::shared_ptr<Handle> handle = nullptr,
                                                 std::optional<AddressScope::Scope> reach = std::nullopt);

    // Replaces the system's resolver in the checks of every hop (for tests).
    void setResolver(AddressScope::Resolver resolver) { m_resolver = std::move(resolver); }

    // The fetcher of the main thread, made there on first use; null when
    // called from another thread.
    static SubtitleFetcher* shared();
    // Replaces the clock of the shared fetcher (for tests).
    static void setSharedClock(Clock* clock);

private:
    Clock* m_clock;
    AddressScope::Resolver m_resolver = AddressScope::systemResolver();
    bool m_closing = false;
};
