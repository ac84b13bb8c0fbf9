/*
 * Checks that building the app object runs its startup steps in a fixed order. Every message in
 * the app's "pelimora" log category, and each call to the fake updater's factory, is appended to
 * one shared journal, so a single list comparison shows both content and order. The fixture
 * installs the capturing handler, blanks the analytics secret, saves the update-feed variable, and
 * pins the system languages, region and cached zone. TearDown restores each of these. services()
 * keeps the live startup services and replaces only the updater factory, so all other steps run
 * for real. Tests then compare the journal, the debug log's entries and the stored launch counter.
 */
#include "Core/App/LiveStartupServices.h"
#include "Core/App/PelimoratvOSApp.h"
#include "Core/Debug/DebugLog.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Networking/AppInfo.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Updates/Updater.h"

#include "support/FakeUpdater.h"
#include "support/TempSettings.h"

#include <QCoreApplication>
#include <QMutex>
#include <gtest/gtest.h>

namespace {

// One ordered record of system-log lines and calls into the fakes.
QMutex g_journalMutex;
// Guarded by g_journalMutex because the message handler can run on any thread, and the updater
// factory also appends here.
QStringList g_journal;

void journalHandler(QtMsgType, const QMessageLogContext& ctx, const QString& msg)
{
    // Only the app's own category is kept, so Qt's and other libraries' messages never reach the
    // expected lists. A null category is skipped rather than compared.
    if (ctx.category && qstrcmp(ctx.category, "pelimora") == 0) {
        QMutexLocker lock(&g_journalMutex);
        g_journal << msg;
    }
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before the handler goes in, so nothing left over from an earlier test in this
        // process is counted.
        g_journal.clear();
        // The previous handler is kept so TearDown can put it back.
        m_previousHandler = qInstallMessageHandler(journalHandler);
        // Analytics stays unconfigured: the "GA4 event" lines are written and
        // nothing is sent.
        m_previousSecret = qgetenv("PELIMORA_GA4_API_SECRET");
        qputenv("PELIMORA_GA4_API_SECRET", "");
        // Both the value and whether it was set are saved, because TearDown must tell an empty
        // variable apart from a missing one when it restores the feed.
        m_previousFeed = qgetenv("PELIMORA_UPDATE_FEED");
        m_hadFeed = qEnvironmentVariableIsSet("PELIMORA_UPDATE_FEED");
        // Pinned to en-US in region US, so the first journal line reads English, en and zone US
        // unless a test overrides these. Resetting the cached zone keeps an IP location set by an
        // earlier test from leaking in.
        SystemLocale::setPreferredLanguagesForTesting(QStringList{"en-US"});
        SystemLocale::setRegionCodeForTesting(QString("US"));
        AppInfo::resetCachedZoneForTesting();
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_previousHandler);
        qputenv("PELIMORA_GA4_API_SECRET", m_previousSecret);
        if (m_hadFeed)
            qputenv("PELIMORA_UPDATE_FEED", m_previousFeed);
        else
            qunsetenv("PELIMORA_UPDATE_FEED");
        // nullopt hands SystemLocale back to the real system values.
        SystemLocale::setPreferredLanguagesForTesting(std::nullopt);
        SystemLocale::setRegionCodeForTesting(std::nullopt);
        AppInfo::resetCachedZoneForTesting();
    }

    // The real services, with an updater that records when it is started.
    StartupServices services()
    {
        StartupServices s = liveStartupServices();
        // The factory writes its journal line at the moment startup calls it, so the line's
        // position shows when the updater starts relative to the log lines. It then returns a
        // FakeUpdater.
        s.startUpdater = [] {
            QMutexLocker lock(&g_journalMutex);
            g_journal << "updater started";
            return std::unique_ptr<SoftwareUpdater>(std::make_unique<testsupport::FakeUpdater>(true));
        };
        return s;
    }

    testsupport::TempSettings settings;
    QtMessageHandler m_previousHandler = nullptr;
    QByteArray m_previousSecret;
    QByteArray m_previousFeed;
    bool m_hadFeed = false;
};

TEST_F(StartupTest, RunsItsStepsInOrder)
{
    // The feed is set so the last startup line names it.
    qputenv("PELIMORA_UPDATE_FEED", "https://www.pelimora.app/updates/appcast.json");
    PelimoratvOSApp app(services());

    // The router exists with nothing pushed, and the updater controller is created during
    // construction.
    ASSERT_TRUE(app.router);
    EXPECT_EQ(app.router->depth(), 0);
    ASSERT_TRUE(app.updaterController);
    // Localization comes first, then the two analytics events, then the updater factory call, and
    // only after that the updater's own log line.
    EXPECT_EQ(
        g_journal,
        (QStringList{
            "[Pelimora][I][APP] 本地化: 生效语言=English lproj=en → API language=en zone=US (支持 69 种)",
            "[Pelimora][I][NET] GA4 event: app_open [:]",
            "[Pelimora][I][NET] GA4 event: session_start [:]",
            "updater started",
            "[Pelimora][I][APP] PelimoraUpdater 自动更新已启动，feed=https://www.pelimora.app/updates/appcast.json",
        }));

    // The debug log: the launch line first, then the same lines in order.
    QCoreApplication::processEvents();
    // processEvents runs first because debug-log entries are appended through the event loop, not
    // at the moment of logging.
    const QList<LogEntry>& entries = DebugLog::shared().entries();
    // Five entries at least: the launch entry plus the four startup lines. The factory's "updater
    // started" never enters the debug log, since it is written straight into g_journal.
    ASSERT_GE(entries.size(), 5);
    EXPECT_EQ(entries.first().message, DebugLog::launchText());
    QStringList tail;
    // Only the last four entries are compared, each as category code plus message, without the
    // bracketed prefix the system line carries.
    for (qsizetype i = entries.size() - 4; i < entries.size(); ++i)
        tail << rawValue(entries[i].category) + ' ' + entries[i].message;
    EXPECT_EQ(tail,
              (QStringList{
                  "APP 本地化: 生效语言=English lproj=en → API language=en zone=US (支持 69 种)",
                  "NET GA4 event: app_open [:]",
                  "NET GA4 event: session_start [:]",
                  "APP PelimoraUpdater 自动更新已启动，feed=https://www.pelimora.app/updates/appcast.json",
              }));
}

TEST_F(StartupTest, CountsLaunches)
{
    // Each pass relaunches the settings and builds a new app, so the count must step 1, 2, … 10.
    // On the third pass, for example, both the app's launchCount and the stored open count read 3.
    // The first pass expecting 1 shows the counter starts from nothing in fresh settings.
    for (int launch = 1; launch <= 10; ++launch) {
        settings.relaunch();
        PelimoratvOSApp app(services());
        EXPECT_EQ(app.launchCount, launch);
        EXPECT_EQ(PreferencesStore::standard()->integer(UserDefaultsStorage::kOpenCount), launch);
    }
}

TEST_F(StartupTest, StoredLanguageChoiceWinsOverTheSystem)
{
    // The system says German and the region says US, but the stored Arabic choice wins for the
    // language, and the IP location EG wins for the zone.
    SystemLocale::setPreferredLanguagesForTesting(QStringList{"de-DE"});
    LanguageMapper::setUserSelected(LanguageMapper::match("ar"));
    AppInfo::setIpLocation("EG");
    PelimoratvOSApp app(services());
    ASSERT_FALSE(g_journal.isEmpty());
    EXPECT_EQ(g_journal.first(),
              "[Pelimora][I][APP] 本地化: 生效语言=Arabic lproj=ar → API language=ar zone=EG (支持 69 种)");
}

TEST_F(StartupTest, SystemLanguageAppliesWithoutAChoice)
{
    // With no stored choice, the first system language is used. zh-Hant-HK keeps that folder name
    // but becomes zh_HK for the API, and the zone comes from the region HK.
    SystemLocale::setPreferredLanguagesForTesting(QStringList{"zh-Hant-HK", "en"});
    SystemLocale::setRegionCodeForTesting(QString("HK"));
    PelimoratvOSApp app(services());
    ASSERT_FALSE(g_journal.isEmpty());
    EXPECT_EQ(g_journal.first(),
              "[Pelimora][I][APP] 本地化: 生效语言=Chinese (Hong Kong) lproj=zh-Hant-HK → API language=zh_HK "
              "zone=HK (支持 69 种)");
}

TEST_F(StartupTest, MissingFeedIsLoggedAsNotSetAndTheUpdaterStillStarts)
{
    // A set but empty feed is logged with the not-set marker, the same as a missing one.
    qputenv("PELIMORA_UPDATE_FEED", "");
    // Live services are used unchanged here, so the controller must be the real Updater.
    // qobject_cast returns null for any other type.
    PelimoratvOSApp app(liveStartupServices());
    ASSERT_FALSE(g_journal.isEmpty());
    EXPECT_EQ(g_journal.last(), "[Pelimora][I][APP] PelimoraUpdater 自动更新已启动，feed=(未设置)");
    auto* updater = qobject_cast<Updater*>(app.updaterController.get());
    ASSERT_TRUE(updater);
    EXPECT_TRUE(updater->isStarted());
    EXPECT_TRUE(updater->canCheckForUpdates());
}

TEST_F(StartupTest, UpdateLineLeavesCredentialsOut)
{
    // User name and password are removed from the feed URL before it is logged. nullopt gives the
    // not-set marker.
    EXPECT_EQ(startupUpdateLine("PelimoraUpdater", QString("https://u:pw@feeds.example/a.json")),
              "PelimoraUpdater 自动更新已启动，feed=https://feeds.example/a.json");
    EXPECT_EQ(startupUpdateLine("PelimoraUpdater", std::nullopt), "PelimoraUpdater 自动更新已启动，feed=(未设置)");
}

TEST_F(StartupTest, LanguageIsWorkedOutTwice)
{
    // The name and folder come from the first reading, the code from the
    // second, as the sequence reads it twice.
    int calls = 0;
    // The first call answers German and the second French. Two calls, with the name and folder
    // from the first and the API language from the second, confirm the sequence reads the language
    // twice.
    StartupServices s = services();
    s.effectiveLanguage = [&calls] {
        ++calls;
        return calls == 1 ? EffectiveLanguage{"German", "de", "de"} : EffectiveLanguage{"French", "fr", "fr"};
    };
    PelimoratvOSApp app(s);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(g_journal.first(),
              "[Pelimora][I][APP] 本地化: 生效语言=German lproj=de → API language=fr zone=US (支持 69 种)");
}

}  // namespace
