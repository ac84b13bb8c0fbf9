#include "Core/Localization/QtTexts.h"

#include "support/CoroutineRunner.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::waitUntil;

// A port on this machine where nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// What the network layer says about a connection nobody accepts.
QString refusedConnectionText()
{
    const quint16 port = closedPort();
    if (port == 0)
        return {};
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(
        manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)))));
    if (!waitUntil([&] { return reply->isFinished(); }))
        return {};
    EXPECT_EQ(reply->error(), QNetworkReply::ConnectionRefusedError);
    return reply->errorString();
}

TEST(QtTexts, CatalogNamesFollowQtsFileNames)
{
    const struct {
        const char* lproj;
        QStringList names;
    } cases[] = {
        {"en", {}},
        {"de", {"de"}},
        {"ar-EG", {"ar_EG", "ar"}},
        {"pa-IN", {"pa_IN", "pa"}},
        {"zh-Hans", {"zh_CN"}},
        {"zh-Hant", {"zh_TW"}},
        {"zh-Hant-HK", {"zh_HK", "zh_TW"}},
        {"pt", {"pt_BR", "pt_PT", "pt"}},
        {"nb-NO", {"nb", "no"}},
        {"no", {"nb", "no"}},
        {"fil", {"fil", "tl"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtTexts::catalogNames(c.lproj), c.names) << c.lproj;
}

TEST(QtTexts, NetworkErrorsFollowTheChosenLanguage)
{
    const QString english = refusedConnectionText();
    ASSERT_EQ(english, "Connection refused");
    {
        QtTexts texts;
        ASSERT_TRUE(texts.apply("de")) << texts.installed().toStdString();
        EXPECT_EQ(texts.installed(), "de");
        const QString german = refusedConnectionText();
        EXPECT_EQ(german, "Verbindung verweigert");

        // A new language replaces the catalog instead of stacking on it.
        ASSERT_TRUE(texts.apply("zh-Hans"));
        EXPECT_EQ(texts.installed(), "zh_CN");
        const QString chinese = refusedConnectionText();
        EXPECT_NE(chinese, english);
        EXPECT_NE(chinese, german);

        // The nearest catalog Qt has for the folder.
        EXPECT_TRUE(texts.apply("zh-Hant-HK"));
        EXPECT_EQ(texts.installed(), "zh_TW");
        EXPECT_TRUE(texts.apply("ar-EG"));
        EXPECT_EQ(texts.installed(), "ar");

        // English, or a language Qt has no catalog for, takes Qt's own texts
        // back to English.
        for (const char* lproj : {"en", "my"}) {
            EXPECT_TRUE(texts.apply("de"));
            EXPECT_FALSE(texts.apply(lproj)) << lproj;
            EXPECT_TRUE(texts.installed().isEmpty());
            EXPECT_EQ(refusedConnectionText(), english) << lproj;
        }
        ASSERT_TRUE(texts.apply("de"));
    }
    // Its catalog leaves with it.
    EXPECT_EQ(refusedConnectionText(), english);
}

TEST(QtTexts, AFolderWithoutCatalogsInstallsNothing)
{
    QtTexts texts(QStringLiteral(":/no-such-folder"));
    EXPECT_FALSE(texts.apply("de"));
    EXPECT_TRUE(texts.installed().isEmpty());
}

}  // namespace
