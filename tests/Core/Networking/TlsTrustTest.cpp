#include "ContentService/LocalContentService.h"
#include "Core/Networking/APIClient.h"
#include "Core/Networking/TlsTrust.h"

#include "support/CoroutineRunner.h"
#include "support/DemoSite.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <atomic>

namespace {

QNetworkReply::NetworkError fetch(const QUrl& url)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    loop.exec();
    const auto error = reply->isFinished() ? reply->error() : QNetworkReply::TimeoutError;
    delete reply;
    return error;
}

}  // namespace

// One test: trusting a certificate is for the whole process.
TEST(TlsTrustTest, ALocalServiceIsReachedOnlyOnceItsCertificateIsTrusted)
{
    LocalContentService service;
    ASSERT_TRUE(service.start(0));
    ASSERT_TRUE(service.startTls(testsupport::localTlsCertificate(), testsupport::localTlsKey()));
    ASSERT_TRUE(service.addJson("/hello", R"({"ok":true})"));
    const QUrl url = service.tlsBaseUrl().resolved(QUrl("hello"));
    EXPECT_EQ(url.scheme(), "https");

    // Checks are on: the service's own certificate is refused.
    EXPECT_EQ(fetch(url), QNetworkReply::SslHandshakeFailedError);
    EXPECT_TRUE(service.requestsTo("/hello").isEmpty());

    // A variable naming nothing usable trusts nothing.
    QTemporaryDir dir;
    qputenv(TlsTrust::kExtraCertificatesVariable, (dir.path() + "/missing.pem").toUtf8());
    EXPECT_FALSE(TlsTrust::trustFromEnvironment());
    EXPECT_EQ(fetch(url), QNetworkReply::SslHandshakeFailedError);

    qputenv(TlsTrust::kExtraCertificatesVariable, testsupport::localTlsCertificate().toUtf8());
    EXPECT_TRUE(TlsTrust::trustFromEnvironment());
    qunsetenv(TlsTrust::kExtraCertificatesVariable);
    EXPECT_EQ(fetch(url), QNetworkReply::NoError);
    ASSERT_EQ(service.requestsTo("/hello").size(), 1);

    // The plain listener answers the same routes.
    EXPECT_EQ(fetch(service.url("hello")), QNetworkReply::NoError);
    // Trusting the same file again adds nothing.
    EXPECT_EQ(TlsTrust::trustCertificatesFrom(testsupport::localTlsCertificate()), 0);
    // The system's roots are kept beside it.
    EXPECT_GT(QSslConfiguration::defaultConfiguration().caCertificates().size(), 1);
}

// The roots named by the environment are read on a worker thread once the
// first https request needs them; that request waits for them rather than
// going out without.
TEST(TlsTrustTest, TheFirstHttpsRequestCarriesTheRootsReadWhenItNeedsThem)
{
    const QList<QSslCertificate> local = QSslCertificate::fromPath(testsupport::localTlsCertificate());
    ASSERT_FALSE(local.isEmpty());
    // Trust is for the whole process: run alone, as ctest runs each test.
    if (QSslConfiguration::defaultConfiguration().caCertificates().contains(local.first()))
        GTEST_SKIP() << "an earlier test of this process trusted the certificate";

    LocalContentService service;
    ASSERT_TRUE(service.start(0));
    ASSERT_TRUE(service.startTls(testsupport::localTlsCertificate(), testsupport::localTlsKey()));
    LocalContentService::Route page;
    page.path = "/page";
    page.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    page.body = "<p>hello</p>";
    ASSERT_TRUE(service.addRoute(page));
    const QUrl url = service.tlsBaseUrl().resolved(QUrl("page"));

    // Nothing is pending before the program asks.
    EXPECT_TRUE(TlsTrust::whenTrusted().isFinished());
    EXPECT_FALSE(TlsTrust::mustWaitFor(url));

    std::atomic<int> nothingTrusted = 0;
    qputenv(TlsTrust::kExtraCertificatesVariable, testsupport::localTlsCertificate().toUtf8());
    TlsTrust::trustFromEnvironmentWhenNeeded([&] { ++nothingTrusted; });
    qunsetenv(TlsTrust::kExtraCertificatesVariable);
    // Nothing is read before a request needs it; plain http never waits.
    EXPECT_FALSE(QSslConfiguration::defaultConfiguration().caCertificates().contains(local.first()));
    EXPECT_TRUE(TlsTrust::mustWaitFor(url));
    EXPECT_FALSE(TlsTrust::mustWaitFor(service.url("page")));

    // The first request goes out at once, through the program's client.
    QString text;
    EXPECT_NO_THROW(text = testsupport::runTask(APIClient::shared().fetchHTML(url.toString())));
    EXPECT_EQ(text, "<p>hello</p>");
    EXPECT_EQ(service.requestsTo("/page").size(), 1);

    // Threads waiting together all see the roots trusted; the system's are
    // kept beside them.
    QList<QFuture<bool>> waiters;
    for (int i = 0; i < 4; ++i)
        waiters << QtConcurrent::run([] { return TlsTrust::waitUntilTrusted(); });
    for (QFuture<bool>& waiter : waiters)
        EXPECT_TRUE(waiter.result());
    EXPECT_TRUE(QSslConfiguration::defaultConfiguration().caCertificates().contains(local.first()));
    EXPECT_GT(QSslConfiguration::defaultConfiguration().caCertificates().size(), 1);
    EXPECT_FALSE(TlsTrust::mustWaitFor(url));
    EXPECT_EQ(nothingTrusted, 0);
}
