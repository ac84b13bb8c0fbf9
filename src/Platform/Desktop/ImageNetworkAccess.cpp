#include "Platform/Desktop/ImageNetworkAccess.h"

#include "Core/Debug/DebugLog.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QStandardPaths>

namespace {

// Image headers sit at the start; past this much, the size is not looked for.
constexpr qint64 kHeaderWindow = 256 * 1024;

// Watches one reply and aborts it when it grows beyond the caps.
class ReplyLimiter final : public QObject {
public:
    ReplyLimiter(QNetworkReply* reply, qint64 maxBytes, qint64 maxPixels)
        : QObject(reply)
        , m_reply(reply)
        , m_maxBytes(maxBytes)
        , m_maxPixels(maxPixels)
    {
        connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyLimiter::checkLength);
        connect(reply, &QNetworkReply::downloadProgress, this, &ReplyLimiter::checkReceived);
        connect(reply, &QNetworkReply::readyRead, this, &ReplyLimiter::checkContent);
    }

private:
    void checkLength()
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes)
            refuse(QStringLiteral("announces ") + QString::number(length.toLongLong()) + QStringLiteral(" bytes"));
    }

    void checkReceived(qint64 received, qint64 /*total*/)
    {
        if (received > m_maxBytes)
            refuse(QStringLiteral("more than ") + QString::number(m_maxBytes) + QStringLiteral(" bytes"));
    }

    void checkContent()
    {
        const qint64 available = m_reply->bytesAvailable();
        if (available > m_maxBytes) {
            refuse(QStringLiteral("more than ") + QString::number(m_maxBytes) + QStringLiteral(" bytes"));
            return;
        }
        // Looked for again each time the data has doubled, so a header
        // split over many small reads costs only a few attempts.
        if (m_sizeKnown || available < m_nextLook)
            return;
        m_nextLook = available * 2;
        QBuffer head;
        head.setData(m_reply->peek(qMin(available, kHeaderWindow)));
        head.open(QIODevice::ReadOnly);
        QImageReader reader(&head);
        const QSize size = reader.size();
        if (size.isValid()) {
            m_sizeKnown = true;
            if (static_cast<qint64>(size.width()) * size.height() > m_maxPixels)
                refuse(QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height())
                       + QStringLiteral(" pixels"));
        } else if (available >= kHeaderWindow) {
            m_sizeKnown = true;  // not an image Qt reads; left to the decoder
        }
    }

    void refuse(const QString& reason)
    {
        if (m_refused)
            return;
        m_refused = true;
        const QUrl url = m_reply->url();
        dlog(LogCategory::network,
             QStringLiteral("Image refused, ") + reason + QStringLiteral(": ")
                 + url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo),
             LogLevel::warn);
        m_reply->abort();
    }

    QNetworkReply* m_reply;
    qint64 m_maxBytes;
    qint64 m_maxPixels;
    qint64 m_nextLook = 1;
    bool m_sizeKnown = false;
    bool m_refused = false;
};

}  // namespace

BoundedImageNetworkAccess::BoundedImageNetworkAccess(QObject* parent, qint64 maxBytes, qint64 maxPixels)
    : QNetworkAccessManager(parent)
    , m_maxBytes(maxBytes)
    , m_maxPixels(maxPixels)
{ }

QNetworkReply* BoundedImageNetworkAccess::createRequest(Operation op, const QNetworkRequest& request,
                                                        QIODevice* outgoingData)
{
    // Bodies arrive as sent, never unpacked: a packed body could grow far
    // beyond the length it announces.
    QNetworkRequest asSent(request);
    asSent.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, asSent, outgoingData);
    // The transfer pauses once a byte more than the cap waits unread, so a
    // fast network never gets further ahead than that.
    reply->setReadBufferSize(m_maxBytes + 1);
    new ReplyLimiter(reply, m_maxBytes, m_maxPixels);
    return reply;
}

ImageNetworkAccessFactory::ImageNetworkAccessFactory(QString cacheDirectory)
    : m_cacheDirectory(std::move(cacheDirectory))
{ }

QNetworkAccessManager* ImageNetworkAccessFactory::create(QObject* parent)
{
    auto* manager = new BoundedImageNetworkAccess(parent);
    auto* cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_cacheDirectory.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                     + QStringLiteral("/images")
                                 : m_cacheDirectory);
    cache->setMaximumCacheSize(kCacheBytes);
    manager->setCache(cache);
    return manager;
}
