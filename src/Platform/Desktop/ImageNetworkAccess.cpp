#include "Platform/Desktop/ImageNetworkAccess.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Networking/TlsTrust.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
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

// Failures that say the network did not answer at all, as opposed to an
// answer that was an error (a missing poster, a refused one).
bool isUnreachable(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

// What the engine holds for one image: the network's reply while it answers;
// the disk cache's copy when the network does not answer at all. Data and
// signals of the reply it follows pass through unchanged.
class CacheFallbackReply final : public QNetworkReply {
public:
    CacheFallbackReply(BoundedImageNetworkAccess* manager, const QNetworkRequest& request, Clock* clock)
        : QNetworkReply(manager)
        , m_manager(manager)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly);
        QNetworkRequest network(request);
        // Set explicitly, so the manager does not wrap it again.
        network.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
        follow(manager->boundedRequest(QNetworkAccessManager::GetOperation, network));
        m_answerTimer = clock->startTimer(std::chrono::milliseconds(BoundedImageNetworkAccess::kAnswerTimeoutMs), this);
        connect(m_answerTimer, &ClockTimer::fired, this, [this] {
            // Still emitting: let go of it later rather than now.
            m_answerTimer->deleteLater();
            m_answerTimer = nullptr;
            if (!m_source)
                return;
            m_timedOut = true;
            m_source->abort();
        });
    }

    ~CacheFallbackReply() override { delete m_source.data(); }

    void abort() override
    {
        if (isFinished())
            return;
        stopAnswerTimer();
        if (m_source) {
            m_source->disconnect(this);
            m_source->abort();
        }
        finishWith(OperationCanceledError, QStringLiteral("Operation canceled"));
    }

    qint64 bytesAvailable() const override
    {
        return QNetworkReply::bytesAvailable() + (m_source ? m_source->bytesAvailable() : 0);
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (!m_source)
            return -1;
        const qint64 read = m_source->read(data, maxSize);
        return read == 0 && m_source->isFinished() ? -1 : read;
    }

private:
    void stopAnswerTimer() { delete m_answerTimer.data(); }

    void follow(QNetworkReply* source)
    {
        if (m_source) {
            m_source->disconnect(this);
            m_source->deleteLater();
        }
        m_source = source;
        // Owned here but kept out of the object tree: the manager's
        // destructor deletes every reply it finds beneath it, children's
        // children too, so a source beneath this reply would be deleted twice.
        source->setParent(nullptr);
        connect(source, &QNetworkReply::metaDataChanged, this, [this] {
            m_answered = true;
            stopAnswerTimer();
            copyMetaData();
            emit metaDataChanged();
        });
        connect(source, &QNetworkReply::readyRead, this, [this] {
            m_answered = true;
            stopAnswerTimer();
            emit readyRead();
        });
        connect(source, &QNetworkReply::downloadProgress, this, &QNetworkReply::downloadProgress);
        connect(source, &QNetworkReply::finished, this, &CacheFallbackReply::sourceFinished);
    }

    void sourceFinished()
    {
        stopAnswerTimer();
        const NetworkError error = m_timedOut ? TimeoutError : m_source->error();
        const QString errorText = m_timedOut ? QStringLiteral("No answer in time") : m_source->errorString();
        m_timedOut = false;
        if (!m_fromCache && !m_answered && isUnreachable(error)) {
            m_networkError = error;
            m_networkErrorText = errorText;
            m_fromCache = true;
            QNetworkRequest cached(request());
            cached.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysCache);
            follow(m_manager->boundedRequest(QNetworkAccessManager::GetOperation, cached));
            return;
        }
        copyMetaData();
        if (m_fromCache && error != NoError) {
            // Not kept on disk: the network's failure is the answer.
            finishWith(m_networkError, m_networkErrorText);
            return;
        }
        if (m_fromCache) {
            dlog(LogCategory::network,
                 QStringLiteral("Image from the disk cache, the network did not answer (") + m_networkErrorText
                     + QStringLiteral("): ")
                     + url().toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo),
                 LogLevel::info);
        }
        finishWith(error, errorText);
    }

    void copyMetaData()
    {
        for (const auto& [name, value] : m_source->rawHeaderPairs())
            setRawHeader(name, value);
        for (const auto attribute :
             {QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute,
              QNetworkRequest::RedirectionTargetAttribute, QNetworkRequest::SourceIsFromCacheAttribute}) {
            const QVariant value = m_source->attribute(attribute);
            if (value.isValid())
                setAttribute(attribute, value);
        }
    }

    void finishWith(NetworkError error, const QString& text)
    {
        if (isFinished())
            return;
        if (error != NoError) {
            setError(error, text);
            emit errorOccurred(error);
        }
        setFinished(true);
        emit finished();
    }

    QPointer<BoundedImageNetworkAccess> m_manager;
    QPointer<QNetworkReply> m_source;
    QPointer<ClockTimer> m_answerTimer;  // deleting it cancels it
    NetworkError m_networkError = NoError;
    QString m_networkErrorText;
    bool m_answered = false;
    bool m_timedOut = false;
    bool m_fromCache = false;
};

}  // namespace

BoundedImageNetworkAccess::BoundedImageNetworkAccess(QObject* parent, qint64 maxBytes, qint64 maxPixels, Clock* clock)
    : QNetworkAccessManager(parent)
    , m_maxBytes(maxBytes)
    , m_maxPixels(maxPixels)
    , m_clock(clock)
{ }

QNetworkReply* BoundedImageNetworkAccess::createRequest(Operation op, const QNetworkRequest& request,
                                                        QIODevice* outgoingData)
{
    const QString scheme = request.url().scheme();
    const bool overHttp = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    // Only a plain read leaves the choice between network and cache to us.
    if (op == GetOperation && overHttp && cache()
        && !request.attribute(QNetworkRequest::CacheLoadControlAttribute).isValid())
        return new CacheFallbackReply(this, request, m_clock);
    return boundedRequest(op, request, outgoingData);
}

QNetworkReply* BoundedImageNetworkAccess::boundedRequest(Operation op, const QNetworkRequest& request,
                                                         QIODevice* outgoingData)
{
    // Bodies arrive as sent, never unpacked: a packed body could grow far
    // beyond the length it announces.
    QNetworkRequest asSent(request);
    asSent.setRawHeader("Accept-Encoding", "identity");
    // Images load on the engine's own thread: it may wait for the extra
    // roots, so that the request carries them.
    if (TlsTrust::mustWaitFor(request.url()))
        TlsTrust::waitUntilTrusted();
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, asSent, outgoingData);
    // The transfer pauses once a byte more than the cap waits unread, so a
    // fast network never gets further ahead than that.
    reply->setReadBufferSize(m_maxBytes + 1);
    new ReplyLimiter(reply, m_maxBytes, m_maxPixels);
    return reply;
}

ImageNetworkAccessFactory::ImageNetworkAccessFactory(QString cacheDirectory, Clock* clock)
    : m_cacheDirectory(std::move(cacheDirectory))
    , m_clock(clock)
{ }

QNetworkAccessManager* ImageNetworkAccessFactory::create(QObject* parent)
{
    auto* manager = new BoundedImageNetworkAccess(parent, BoundedImageNetworkAccess::kMaxBytes,
                                                  BoundedImageNetworkAccess::kMaxPixels, m_clock);
    auto* cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_cacheDirectory.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                     + QStringLiteral("/images")
                                 : m_cacheDirectory);
    cache->setMaximumCacheSize(kCacheBytes);
    manager->setCache(cache);
    return manager;
}
