#pragma once

#include "Core/Utilities/Clock.h"

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// Network access for what the QML engine loads (posters, flags). A reply is
// aborted as soon as its body would pass the byte cap, by its announced length
// or by what has arrived, or its image header announces more pixels than the
// pixel cap: one image can never take more than a bounded share of memory.
// The image then fails to load and its placeholder stays.
//
// An image asked for over HTTP goes to the network first, so a changed poster
// shows as soon as it is served. When the network cannot be reached (refused,
// unknown host, reset, or no answer within the answer timeout) the copy kept
// in the disk cache answers instead, if there is one.
class BoundedImageNetworkAccess : public QNetworkAccessManager {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 10LL * 1024 * 1024;
    static constexpr qint64 kMaxPixels = 4096LL * 4096;
    static constexpr int kAnswerTimeoutMs = 15000;

    explicit BoundedImageNetworkAccess(QObject* parent = nullptr, qint64 maxBytes = kMaxBytes,
                                       qint64 maxPixels = kMaxPixels, Clock* clock = Clock::system());

    // A request as sent, capped, without the cache fallback.
    QNetworkReply* boundedRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData = nullptr);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    qint64 m_maxBytes;
    qint64 m_maxPixels;
    Clock* m_clock;
};

// Gives the QML engine bounded network access with images kept on disk
// between launches. Called on the engine's loader threads.
class ImageNetworkAccessFactory final : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 kCacheBytes = 200LL * 1024 * 1024;

    // Without a folder, the application's cache folder at the time each
    // network access is made. The clock times the answer timeout; it must
    // be usable from the threads the engine creates access on.
    explicit ImageNetworkAccessFactory(QString cacheDirectory = {}, Clock* clock = Clock::system());

    QNetworkAccessManager* create(QObject* parent) override;

private:
    QString m_cacheDirectory;
    Clock* m_clock;
};
