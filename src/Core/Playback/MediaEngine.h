#pragma once

#include "Core/Utilities/AddressScope.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <limits>
#include <optional>

// Header fields sent with every request of a media item, by name.
using HeaderFields = QMap<QString, QString>;

// The underlying cause of a failed item, when the media layer knows one.
struct MediaUnderlyingError {
    QString domain;
    qint64 code = 0;
    QString description;
};

struct MediaError {
    QString description;
    qint64 code = 0;
    std::optional<MediaUnderlyingError> underlying;
};

// One failed request of an item (a playlist, a segment, a key).
struct MediaErrorLogEvent {
    int statusCode = 0;
    QString domain;
    std::optional<QString> comment;
};

// A warning or an error the media layer wrote while loading or playing an
// item (ffmpeg's "HTTP error 403 Forbidden", "Connection refused").
struct MediaLogMessage {
    QString prefix;  // the part of the media layer that wrote it
    QString level;  // "warn", "error" or "fatal"
    QString text;
};

struct MediaAccessLogEvent {
    qint64 bytesTransferred = 0;
    int numberOfMediaRequests = 0;
};

// One media item: an address, its header fields and what the media layer
// learned while loading it. The engine that made the item writes it; readers
// observe the change signals, which are emitted on the item's thread.
class MediaItem : public QObject {
    Q_OBJECT
public:
    enum class Status { unknown, readyToPlay, failed };

    // `address` is the text the page or the service gave.
    MediaItem(QString address, std::optional<HeaderFields> headers, QObject* parent = nullptr);

    // The address as given: a signed address is compared byte for byte, so
    // it goes to the media layer as it was written (see WebAddress::wireForm).
    const QString& address() const { return m_address; }
    // The address read as a browser reads it.
    const QUrl& url() const { return m_url; }
    const std::optional<HeaderFields>& headers() const { return m_headers; }
    // Where the item opens, in seconds (0: at its start). Set before it
    // becomes the current item: the engine reads from there on, not from
    // the start, and lands on the place itself rather than a key frame
    // before it. A place the item turns out not to hold (see opensAt) is
    // given up before anything plays: the engine sets it back to 0 and
    // opens the item at its start, a live stream at its live edge.
    double startPosition() const { return m_startPosition; }
    void setStartPosition(double seconds) { m_startPosition = seconds; }
    // Where an item of `length` seconds opens when asked to open at
    // `place`: there when it lies before the end (however close), else at 0.
    // An item without a length (a live stream) has no place to open at.
    static double opensAt(double place, double length);

    Status status() const { return m_status; }
    // Seconds; not-a-number when the length is unknown or indefinite.
    double duration() const { return m_duration; }
    const std::optional<MediaError>& error() const { return m_error; }
    // The servers' failed answers; the program's own refusals are
    // blockedRequests().
    const QList<MediaErrorLogEvent>& errorLog() const { return m_errorLog; }
    const QList<MediaAccessLogEvent>& accessLog() const { return m_accessLog; }
    // The item's warnings and errors, the first kMaxLogMessages.
    const QList<MediaLogMessage>& logMessages() const { return m_logMessages; }
    // The item became ready before whatever happened to it next.
    bool wasReady() const { return m_wasReady; }
    // Requests of the item that the program itself refused to send (a hop
    // beyond the item's reach): the hosts (and ports) they were for.
    const QStringList& blockedRequests() const { return m_blockedRequests; }
    // The media layer could not read all of the item: a connection dropped,
    // a body came shorter than its announced length, a segment could not be
    // fetched. An end after that may be a cut rather than the item's end.
    bool hadReadFailure() const { return m_readFailure; }

    static constexpr int kMaxLogMessages = 32;
    bool isPlaybackBufferEmpty() const { return m_bufferEmpty; }

    // Engine side.
    void markReady(double duration);
    void markFailed(std::optional<MediaError> error);
    void setPlaybackBufferEmpty(bool empty);
    void appendErrorLogEvent(MediaErrorLogEvent event);
    void appendAccessLogEvent(MediaAccessLogEvent event);
    void appendLogMessage(MediaLogMessage message);
    void appendBlockedRequest(const QString& target);
    void markReadFailure() { m_readFailure = true; }

signals:
    void statusChanged();
    void playbackBufferEmptyChanged(bool empty);

private:
    QString m_address;
    QUrl m_url;
    std::optional<HeaderFields> m_headers;
    double m_startPosition = 0;
    Status m_status = Status::unknown;
    double m_duration = std::numeric_limits<double>::quiet_NaN();
    std::optional<MediaError> m_error;
    QList<MediaErrorLogEvent> m_errorLog;
    QList<MediaAccessLogEvent> m_accessLog;
    QList<MediaLogMessage> m_logMessages;
    QStringList m_blockedRequests;
    bool m_wasReady = false;
    bool m_readFailure = false;
    bool m_bufferEmpty = false;
};

enum class SeekTolerance {
    platformDefault,  // may land on a nearby key frame
    exact,
};

// The media player that PlayerManager drives. One engine plays one current
// item at a time; all calls and signals are on the engine's thread.
class MediaEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A new item for the address; the engine owns it. It loads once it becomes
    // the current item.
    virtual MediaItem* createItem(const QString& address, const std::optional<HeaderFields>& headers) = 0;
    // Makes `item` (made by this engine) the current item; the previous
    // current item is released. Null: no item, the media layer stops loading.
    virtual void replaceCurrentItem(MediaItem* item) = 0;
    virtual MediaItem* currentItem() const = 0;

    // Starts playback at the last rate set (1.0 until a rate is set).
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setRate(float rate) = 0;
    virtual void seek(double seconds, SeekTolerance tolerance) = 0;
    // Playback position of the current item in seconds; not-a-number when
    // unknown.
    virtual double currentTime() const = 0;

    // How far the items loaded from now on may reach: as far as their own
    // address as written, and as far as this when it is further (a stream
    // may reach what the page that gave it may reach). Engines that do not
    // check requests of their own ignore it.
    void setPageReach(AddressScope::Scope reach) { m_pageReach = reach; }
    AddressScope::Scope pageReach() const { return m_pageReach; }

signals:
    // The item played to its end, or to where reading it failed
    // (MediaItem::hadReadFailure). Emitted once per ending.
    void itemPlayedToEnd(MediaItem* item);
    // Whether the current (loaded) item is paused, as the media layer has it:
    // after a request to pause or play, and when it pauses by itself (at the
    // end of an item).
    void pausedChanged(bool paused);

private:
    AddressScope::Scope m_pageReach = AddressScope::Scope::publicNetwork;
};
