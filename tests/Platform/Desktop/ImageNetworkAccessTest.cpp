#include "Platform/Desktop/ImageNetworkAccess.h"

#include "ContentService/LocalContentService.h"
#include "support/CoroutineRunner.h"

#include <QFile>
#include <QImage>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using testsupport::waitUntil;

namespace {

constexpr qint64 kCap = BoundedImageNetworkAccess::kMaxBytes;

class ImageNetworkAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid() && m_cache.isValid());
        QDir(m_root.path()).mkpath("posters");

        QImage poster(200, 300, QImage::Format_RGB32);
        poster.fill(Qt::darkCyan);
        ASSERT_TRUE(poster.save(m_root.filePath("posters/normal.png")));
        QFile normal(m_root.filePath("posters/normal.png"));
        ASSERT_TRUE(normal.open(QIODevice::ReadOnly));
        m_normal = normal.readAll();

        // 25 megapixels of one colour: a few kilobytes on the wire.
        QImage vast(5000, 5000, QImage::Format_Mono);
        vast.fill(0);
        ASSERT_TRUE(vast.save(m_root.filePath("posters/vast.png")));
        m_vastBytes = QFileInfo(m_root.filePath("posters/vast.png")).size();
        ASSERT_LT(m_vastBytes, 64 * 1024);

        // A gigabyte, announced as such (a sparse file: nothing on disk).
        QFile huge(m_root.filePath("posters/huge.jpg"));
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
        m_packed = qCompress(noise, 1).mid(4);  // the zlib stream without Qt's length prefix
        ASSERT_LT(m_packed.size(), kCap);
        packed.body = m_packed;
        ASSERT_TRUE(m_service.addRoute(packed));

        m_service.setRoot(m_root.path());
        ASSERT_TRUE(m_service.start());
    }

    QUrl url(const QString& path) const { return m_service.url(path); }

    QByteArray m_normal;
    QByteArray m_packed;
    qint64 m_vastBytes = 0;
    QTemporaryDir m_root;
    QTemporaryDir m_cache;
    LocalContentService m_service;
    ImageNetworkAccessFactory m_factory{m_cache.path()};
};

TEST_F(ImageNetworkAccessTest, DownloadsBeyondTheCapsAreAbortedEarly)
{
    QObject owner;
    QNetworkAccessManager* network = m_factory.create(&owner);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::unique_ptr<QNetworkReply> reply(network->get(QNetworkRequest(url(c.path))));
        qint64 received = 0;
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress,
                         [&](qint64 bytes, qint64) { received = std::max(received, bytes); });
        ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        received = std::max(received, reply->bytesAvailable());

        EXPECT_EQ(reply->error(), c.error);
        EXPECT_LE(received, c.receivedAtMost);
        if (c.error == QNetworkReply::NoError) {
            EXPECT_EQ(reply->readAll(), c.body);
        }
    }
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
        qml += QByteArray("  Image { objectName: \"") + name + "\"; asynchronous: true; source: \""
            + url(QString("posters/%1.%2").arg(name, name == QByteArray("huge") ? "jpg" : "png")).toEncoded()
            + "\" }\n";
    }
    qml += "}\n";
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();

    const auto status = [&](const char* name) {
        QObject* image = root->findChild<QObject*>(name);
        return image ? image->property("status").toInt() : -1;
    };
    enum { Null, Ready, Loading, Error };
    ASSERT_TRUE(waitUntil([&] {
        for (const char* name : {"normal", "huge", "packed", "vast"})
            if (status(name) == Loading)
                return false;
        return true;
    }));
    EXPECT_EQ(status("normal"), Ready);
    EXPECT_EQ(status("huge"), Error);
    EXPECT_EQ(status("packed"), Error);
    EXPECT_EQ(status("vast"), Error);
}

}  // namespace
