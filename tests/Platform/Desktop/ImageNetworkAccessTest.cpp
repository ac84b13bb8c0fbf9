/*
 * Checks that the networks made by ImageNetworkAccessFactory give up early on images too large by
 * announced length or by pixel size, never unpack a packed body, and answer from the disk cache
 * only when the network fails or stays silent. The fixture serves a temporary folder of posters,
 * plus one deflate-packed route, through LocalContentService. The factory's cache uses the m_cache
 * folder, which storeInCache fills through a separate QNetworkDiskCache. Tests send requests
 * directly with load() or through a QQmlEngine given the factory, and wait for replies with
 * waitUntil, which keeps the event loop running.
 */
#include "Platform/Desktop/ImageNetworkAccess.h"

#include "ContentService/LocalContentService.h"
#include "support/CoroutineRunner.h"
#include "support/ManualClock.h"

#include <QFile>
#include <QImage>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using testsupport::waitUntil;

namespace {

// The same byte cap the access enforces, so the setup can prove its packed body stays under it.
constexpr qint64 kCap = BoundedImageNetworkAccess::kMaxBytes;

class ImageNetworkAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every path below depends on both temporary folders, so nothing is built if either could
        // not be made.
        ASSERT_TRUE(m_root.isValid() && m_cache.isValid());
        QDir(m_root.path()).mkpath("posters");

        // m_normal keeps the exact bytes of the saved file, so bodies can be compared byte for
        // byte rather than as decoded images.
        QImage poster(200, 300, QImage::Format_RGB32);
        poster.fill(Qt::darkCyan);
        ASSERT_TRUE(poster.save(m_root.filePath("posters/normal.png")));
        QFile normal(m_root.filePath("posters/normal.png"));
        ASSERT_TRUE(normal.open(QIODevice::ReadOnly));
        m_normal = normal.readAll();

        // 25 megapixels of one colour: a few kilobytes on the wire.
        QImage vast(5000, 5000, QImage::Format_Mono);
        // A one-colour 1-bit image packs to almost nothing; the check below keeps it under 64 KiB,
        // so only its 5000×5000 header can get it refused.
        vast.fill(0);
        ASSERT_TRUE(vast.save(m_root.filePath("posters/vast.png")));
        m_vastBytes = QFileInfo(m_root.filePath("posters/vast.png")).size();
        ASSERT_LT(m_vastBytes, 64 * 1024);

        // A gigabyte, announced as such (a sparse file: nothing on disk).
        QFile huge(m_root.filePath("posters/huge.jpg"));
        // resize to 1 << 30 gives 1073741824 bytes, and the case table allows at most 64 KiB of it
        // to arrive.
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(1LL << 30));

        // Twenty megabytes of noise sent packed, whatever the request asks:
        // the announced length stays under the cap.
        QByteArray noise(20 * 1024 * 1024, Qt::Uninitialized);
        auto* random = QRandomGenerator::global();
        for (char& c : noise)
            c = static_cast<char>('a' + random->bounded(8));
        LocalContentService::Route packed;
        packed.path = "/posters/packed.png";
        packed.headers = {{"Content-Type", "image/png"}, {"Content-Encoding", "deflate"}};
        // HTTP's "deflate" coding is the zlib format, which is what qCompress writes after its
        // 4-byte length.
        m_packed = qCompress(noise, 1).mid(4);  // the zlib stream without Qt's length prefix
        ASSERT_LT(m_packed.size(), kCap);
        packed.body = m_packed;
        ASSERT_TRUE(m_service.addRoute(packed));

        m_service.setRoot(m_root.path());
        ASSERT_TRUE(m_service.start());
    }

    // Only meaningful once m_service has started, because the address includes the port it listens
    // on.
    QUrl url(const QString& path) const { return m_service.url(path); }

    // Puts a copy of `body` in the disk cache as if it had been served.
    void storeInCache(const QUrl& address, const QByteArray& body) const
    {
        // A separate cache object on the same folder: insert() writes the entry to disk, where the
        // factory's cache finds it.
        QNetworkDiskCache cache;
        cache.setCacheDirectory(m_cache.path());
        QNetworkCacheMetaData meta;
        meta.setUrl(address);
        meta.setSaveToDisk(true);
        meta.setRawHeaders({{"Content-Type", "image/png"}});
        // A 200 status and a Content-Type make the entry look like a normal served answer rather
        // than an error.
        meta.setAttributes({{QNetworkRequest::HttpStatusCodeAttribute, 200}});
        // prepare() gives null when the entry cannot be stored; the ASSERT then leaves this helper
        // early.
        QIODevice* device = cache.prepare(meta);
        ASSERT_TRUE(device);
        device->write(body);
        cache.insert(device);
    }

    struct Loaded {
        QNetworkReply::NetworkError error;
        QByteArray body;
        bool fromCache;
    };
    // Uses EXPECT rather than ASSERT because gtest's fatal assertions need a void function. On a
    // timeout it still returns whatever the unfinished reply holds, and the unique_ptr deletes the
    // reply on return.
    static Loaded load(QNetworkAccessManager* network, const QUrl& address)
    {
        std::unique_ptr<QNetworkReply> reply(network->get(QNetworkRequest(address)));
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        return {reply->error(), reply->readAll(),
                reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool()};
    }

    QByteArray m_normal;
    QByteArray m_packed;
    qint64 m_vastBytes = 0;
    QTemporaryDir m_root;
    QTemporaryDir m_cache;
    LocalContentService m_service;
    // Declared after m_cache on purpose: members are built in declaration order, so m_cache.path()
    // already exists here.
    ImageNetworkAccessFactory m_factory{m_cache.path()};
};

TEST_F(ImageNetworkAccessTest, DownloadsBeyondTheCapsAreAbortedEarly)
{
    QObject owner;
    QNetworkAccessManager* network = m_factory.create(&owner);
    // The network must come with a disk cache; the later fallback tests rely on it.
    ASSERT_NE(network->cache(), nullptr);

    struct Case {
        const char* path;
        QNetworkReply::NetworkError error;
        qint64 receivedAtMost;
        QByteArray body;  // when it loads
    };
    const Case cases[] = {
        {"posters/normal.png", QNetworkReply::NoError, m_normal.size(), m_normal},
        // Refused on its announced length, before any of the gigabyte.
        {"posters/huge.jpg", QNetworkReply::OperationCanceledError, 64 * 1024, {}},
        // Kept as sent: never unpacked into its twenty megabytes.
        {"posters/packed.png", QNetworkReply::NoError, m_packed.size(), m_packed},
        // Refused on its header's size.
        {"posters/vast.png", QNetworkReply::OperationCanceledError, m_vastBytes, {}},
    };
    // received keeps the largest byte count seen, so a refused download is measured by how much
    // arrived, not by what was announced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::unique_ptr<QNetworkReply> reply(network->get(QNetworkRequest(url(c.path))));
        qint64 received = 0;
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress,
                         [&](qint64 bytes, qint64) { received = std::max(received, bytes); });
        ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        // Bytes still buffered may never have been reported through downloadProgress, so they
        // count as well.
        received = std::max(received, reply->bytesAvailable());

        EXPECT_EQ(reply->error(), c.error);
        EXPECT_LE(received, c.receivedAtMost);
        if (c.error == QNetworkReply::NoError) {
            // A refused reply has no body worth comparing; only the cases that load are checked
            // against theirs.
            EXPECT_EQ(reply->readAll(), c.body);
        }
    }
    // No request may ask for compression. The packed route sends deflate anyway, which is why its
    // body must pass through unchanged.
    for (const auto& request : m_service.requests())
        EXPECT_EQ(request.header("Accept-Encoding"), "identity") << request.path.toStdString();
}

TEST_F(ImageNetworkAccessTest, OversizedPostersFailAndNormalOnesShow)
{
    QQmlEngine engine;
    engine.setNetworkAccessManagerFactory(&m_factory);
    QQmlComponent component(&engine);
    QByteArray qml = "import QtQuick\nItem {\n";
    for (const char* name : {"normal", "huge", "packed", "vast"}) {
        // Only "huge" is a .jpg; the other three are .png, matching the files and route from
        // SetUp.
        qml += QByteArray("  Image { objectName: \"") + name + "\"; asynchronous: true; source: \""
            + url(QString("posters/%1.%2").arg(name, name == QByteArray("huge") ? "jpg" : "png")).toEncoded()
            + "\" }\n";
    }
    qml += "}\n";
    // An empty base URL is enough, since every source is an absolute address on the service.
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();

    // -1 when the child is missing; that is not Loading, so the wait ends and the checks below
    // fail plainly.
    const auto status = [&](const char* name) {
        QObject* image = root->findChild<QObject*>(name);
        return image ? image->property("status").toInt() : -1;
    };
    // The values 0 to 3 follow QtQuick's Image.Status order, so they can be compared with the
    // "status" property.
    enum { Null, Ready, Loading, Error };
    ASSERT_TRUE(waitUntil([&] {
        for (const char* name : {"normal", "huge", "packed", "vast"})
            if (status(name) == Loading)
                return false;
        return true;
    }));
    EXPECT_EQ(status("normal"), Ready);
    EXPECT_EQ(status("huge"), Error);
    // The packed body arrives still packed, so it is not a PNG the image can decode.
    EXPECT_EQ(status("packed"), Error);
    EXPECT_EQ(status("vast"), Error);
}

TEST_F(ImageNetworkAccessTest, TheDiskCacheAnswersWhenTheNetworkDoesNot)
{
    // The manual clock lets the answer timeout be stepped exactly instead of waited out.
    ManualClock clock;
    ImageNetworkAccessFactory factory(m_cache.path(), &clock);
    QObject owner;
    QNetworkAccessManager* network = factory.create(&owner);

    LocalContentService::Route silent;
    silent.path = "/posters/silent.png";
    silent.brokenBody = LocalContentService::Route::BrokenBody::NeverAnswer;
    ASSERT_TRUE(m_service.addRoute(silent));
    const QUrl silentUrl = url("posters/silent.png");
    storeInCache(silentUrl, m_normal);
    // A port nothing listens on any more: the connection is refused.
    QTcpServer closed;
    // A port taken and then released gives an address where connections are refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    QUrl unreachable = url("posters/normal.png");
    unreachable.setPort(closed.serverPort());
    closed.close();
    storeInCache(unreachable, m_normal);

    // Online, the network's answer wins and is kept.
    const Loaded first = load(network, url("posters/normal.png"));
    EXPECT_EQ(first.error, QNetworkReply::NoError);
    EXPECT_EQ(first.body, m_normal);
    EXPECT_FALSE(first.fromCache);

    // A changed poster shows at once: the cache does not answer first.
    QImage changed(200, 300, QImage::Format_RGB32);
    changed.fill(Qt::darkRed);
    ASSERT_TRUE(changed.save(m_root.filePath("posters/normal.png")));
    QFile changedFile(m_root.filePath("posters/normal.png"));
    ASSERT_TRUE(changedFile.open(QIODevice::ReadOnly));
    const QByteArray fresh = changedFile.readAll();
    ASSERT_NE(fresh, m_normal);
    const Loaded second = load(network, url("posters/normal.png"));
    EXPECT_EQ(second.body, fresh);
    EXPECT_FALSE(second.fromCache);

    // A missing poster is an answer: no cache copy stands in for it.
    storeInCache(url("posters/gone.png"), m_normal);
    const Loaded missing = load(network, url("posters/gone.png"));
    EXPECT_EQ(missing.error, QNetworkReply::ContentNotFoundError);
    EXPECT_FALSE(missing.fromCache);

    // A service that takes the request and never answers: the kept copy
    // answers once the timeout has passed, not before.
    {
        std::unique_ptr<QNetworkReply> reply(network->get(QNetworkRequest(silentUrl)));
        // Advancing the clock before the request reaches the service would not test the silence of
        // a request already under way.
        ASSERT_TRUE(waitUntil([&] { return !m_service.requestsTo(silentUrl.path()).isEmpty(); }));
        // One millisecond short of kAnswerTimeoutMs the reply must still be pending; the next
        // millisecond lets the cached copy answer.
        clock.advance(std::chrono::milliseconds(BoundedImageNetworkAccess::kAnswerTimeoutMs - 1));
        EXPECT_FALSE(reply->isFinished());
        clock.advance(std::chrono::milliseconds(1));
        ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        EXPECT_EQ(reply->error(), QNetworkReply::NoError);
        EXPECT_EQ(reply->readAll(), m_normal);
        EXPECT_TRUE(reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
    }

    // Then the network fails in each way; the kept copy answers.
    struct Case {
        const char* what;
        QUrl address;
        bool stopService;
        QNetworkReply::NetworkError error;
        QByteArray body;
    };
    // The cases run in order, and once the service is stopped it stays stopped. normal.png then
    // returns fresh, the copy kept by the second load. vast.png was never loaded through this
    // cache, so it has nothing to return.
    const Case cases[] = {
        {"connection refused", unreachable, false, QNetworkReply::NoError, m_normal},
        {"service stopped", url("posters/normal.png"), true, QNetworkReply::NoError, fresh},
        {"service stopped, never kept", url("posters/vast.png"), true, QNetworkReply::ConnectionRefusedError, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stopService)
            m_service.stop();
        const Loaded loaded = load(network, c.address);
        EXPECT_EQ(loaded.error, c.error);
        EXPECT_EQ(loaded.body, c.body);
        // A reply counts as coming from the cache exactly when it succeeded, since the network
        // cannot answer in these cases.
        EXPECT_EQ(loaded.fromCache, c.error == QNetworkReply::NoError);
    }
}

// The QML engine's image thread deletes its network access with replies
// still open or finished but not yet collected when the window goes.
TEST_F(ImageNetworkAccessTest, TheAccessGoesWithItsRepliesStillOpen)
{
    // The silent route keeps one reply open, while normal.png gives a reply that is finished but
    // not yet collected.
    LocalContentService::Route silent;
    silent.path = "/posters/silent.png";
    silent.brokenBody = LocalContentService::Route::BrokenBody::NeverAnswer;
    ASSERT_TRUE(m_service.addRoute(silent));
    storeInCache(url("posters/normal.png"), m_normal);

    auto owner = std::make_unique<QObject>();
    QNetworkAccessManager* network = m_factory.create(owner.get());
    QPointer<QNetworkReply> open = network->get(QNetworkRequest(url("posters/silent.png")));
    QPointer<QNetworkReply> done = network->get(QNetworkRequest(url("posters/normal.png")));
    ASSERT_TRUE(waitUntil([&] { return !m_service.requestsTo("/posters/silent.png").isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return done->isFinished(); }));
    // The open reply has to be still pending when its access is deleted; otherwise the test proves
    // nothing.
    EXPECT_FALSE(open->isFinished());

    // Deleting the owner deletes its network, and the replies go with it because they are the
    // network's children. The QPointers then read null.
    owner.reset();
    EXPECT_TRUE(open.isNull());
    EXPECT_TRUE(done.isNull());
}

TEST_F(ImageNetworkAccessTest, APosterShownOnceShowsAgainWithTheServiceStopped)
{
    QQmlEngine engine;
    engine.setNetworkAccessManagerFactory(&m_factory);
    // Each image loads anew: the engine's own picture cache stays out of it.
    const QByteArray qml = "import QtQuick\nImage { asynchronous: true; cache: false; source: \""
        + url("posters/normal.png").toEncoded() + "\" }\n";
    enum { Null, Ready, Loading, Error };
    auto show = [&] {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> image(component.create());
        EXPECT_TRUE(image) << component.errorString().toStdString();
        // Gives -1 rather than a status when the component could not be created.
        if (!image)
            return -1;
        EXPECT_TRUE(waitUntil([&] { return image->property("status").toInt() != Loading; }));
        return image->property("status").toInt();
    };
    ASSERT_EQ(show(), Ready);
    const auto served = m_service.requestsTo("/posters/normal.png").size();
    ASSERT_GE(served, 1);
    m_service.stop();
    // The second show happens with the service stopped, so only the disk copy from the first show
    // can make it Ready.
    EXPECT_EQ(show(), Ready);

    // A poster never shown has nothing to fall back on.
    QQmlComponent other(&engine);
    // vast.png has not been loaded in this test, so the cache holds nothing for it.
    other.setData("import QtQuick\nImage { asynchronous: true; cache: false; source: \""
                      + url("posters/vast.png").toEncoded() + "\" }\n",
                  QUrl());
    std::unique_ptr<QObject> image(other.create());
    ASSERT_TRUE(image);
    ASSERT_TRUE(waitUntil([&] { return image->property("status").toInt() != Loading; }));
    EXPECT_EQ(image->property("status").toInt(), Error);
}

}  // namespace
