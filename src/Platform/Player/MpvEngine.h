#pragma once

#include "Core/Networking/CheckingProxy.h"
#include "Core/Playback/MediaEngine.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <limits>
#include <memory>
#include <optional>

class FfmpegLog;
class MpvCore;
struct mpv_event;
struct mpv_node;

struct MpvEngineOptions {
    // "libmpv" draws into an MpvVideoItem; "null" decodes without showing.
    QString videoOutput = QStringLiteral("libmpv");
    // Empty: mpv picks the system's audio output.
    QString audioOutput;
};

// The media engine on libmpv. mpv's events are drained on this object's
// thread whenever mpv wakes it; position, buffering and end of file come from
// observed properties, never from polling.
class MpvEngine final : public MediaEngine {
    Q_OBJECT
public:
    explicit MpvEngine(MpvEngineOptions options = {}, QObject* parent = nullptr);
    ~MpvEngine() override;

    // Requests an item may make before it is ready: a master playlist that
    // names itself makes ffmpeg ask for it again and again, thousands of
    // times a second.
    static constexpr int kMaxLoadRequests = 100;
    static inline const QString kTooManyRequests = QStringLiteral("too many requests while loading");

    bool isValid() const { return m_core != nullptr; }
    // For the video item that draws this engine's frames.
    std::shared_ptr<MpvCore> core() const { return m_core; }

    MediaItem* createItem(const QString& address, const std::optional<HeaderFields>& headers) override;
    void replaceCurrentItem(MediaItem* item) override;
    MediaItem* currentItem() const override { return m_current; }
    void play() override;
    void pause() override;
    void setRate(float rate) override;
    void seek(double seconds, SeekTolerance tolerance) override;
    double currentTime() const override { return m_time; }

    // The header lines mpv would send for `headers`; fields whose name is not
    // a token or whose value holds a control character are left out.
    static QStringList headerLines(const std::optional<HeaderFields>& headers);

    // How private an address counts, and where names lead, in the checks of
    // every request (tests put loopback in the public network's place).
    // The only roots the https streams loaded from now on are checked
    // against, instead of the system's (a test's local TLS service).
    void setCertificateAuthorities(const QString& file);

    void setHopChecks(CheckingProxy::Classifier classifier, AddressScope::Resolver resolver = {});

private slots:
    void drainEvents();

private:
    // An mpv core with this engine's options, started; null when mpv fails.
    std::shared_ptr<MpvCore> startCore();
    // Schedules a drain of mpv's events and ffmpeg's lines (any thread).
    void wake();
    void handleEvent(const mpv_event& event);
    // A warning or error of the media layer (or a request ffmpeg opened,
    // level "v") about the current item.
    void handleMediaLine(const QString& prefix, const QString& level, const QString& text);
    // A failed read that no reconnect followed marks the item.
    void settleReadFailure();
    void startLoading();
    void setHeaderFields();
    void setProxy();
    void setStart();
    // Once the current item's length is known, before mpv goes to its start
    // position: a place it does not hold is given up.
    void placeStart();
    // The playlist entry a load's result names becomes the current one.
    void takeEntry(const mpv_node& result);
    void failCurrentSoon(const QString& description, qint64 code);
    // One more request of the current item's load; past the bound, the load
    // stops and the item fails.
    void countLoadRequest();
    void failCurrentAfterDrain(MediaError error);
    // The current item stands at its end: reported after the drain.
    void noteEnd();
    void setFlag(const char* name, bool value);
    void sendSeek(double seconds, SeekTolerance tolerance);
    bool waitsForRenderer() const;

    MpvEngineOptions m_options;
    std::unique_ptr<CheckingProxy> m_proxy;
    CheckingProxy::Classifier m_hopClassifier;
    std::shared_ptr<MpvCore> m_core;
    std::atomic<bool> m_drainQueued{false};
    std::unique_ptr<FfmpegLog> m_ffmpegLog;
    quint64 m_itemTag = 0;  // in the proxy address of m_current's requests

    QPointer<MediaItem> m_current;
    qint64 m_currentEntry = -1;  // mpv's playlist entry of m_current
    qint64 m_activeEntry = -1;  // the entry mpv runs, -1 between entries
    qint64 m_lastEndedEntry = -1;
    bool m_loaded = false;  // m_current reached file-loaded
    bool m_loadPending = false;  // waiting for a render context, or for its load's reply
    quint64 m_loadReply = 0;  // the reply that load will come with
    bool m_atEnd = false;
    std::optional<bool> m_reportedPause;  // as last reported for m_current
    double m_time = std::numeric_limits<double>::quiet_NaN();
    int m_seeksPending = 0;  // seek commands mpv has not yet taken
    // A seek asked for before m_current reached file-loaded: mpv refuses
    // seeks until then, so it is sent then.
    struct DeferredSeek {
        double seconds;
        SeekTolerance tolerance;
    };
    std::optional<DeferredSeek> m_deferredSeek;
    int m_loadRequests = 0;  // requests of m_current before it was loaded
    QString m_lastReconnect;  // the offset of m_current's last reconnect
    // ffmpeg's last line told of a failed read: a failure unless a
    // reconnect follows.
    bool m_unsettledReadFailure = false;

    // A failure noted while draining mpv's events, reported after the drain.
    struct PendingFailure {
        QPointer<MediaItem> item;
        MediaError error;
    };
    std::optional<PendingFailure> m_pendingFailure;
    // An item that reached its end in this drain.
    QPointer<MediaItem> m_pendingEnd;
};
