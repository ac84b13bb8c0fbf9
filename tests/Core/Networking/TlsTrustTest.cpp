#include "ContentService/LocalContentService.h"
#include "Core/Networking/TlsTrust.h"

#include "support/DemoSite.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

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
