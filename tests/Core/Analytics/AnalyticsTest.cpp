/*
 * Checks that Analytics::log sends one GA4 event per call to a local collector and logs it. The
 * fixture starts a LocalContentService on a free port and points PELIMORA_GA4_ENDPOINT at it. It
 * answers POST /mp/collect with a chosen status, pins the locale to French and France, and
 * captures the log. Each test logs events, waits for the service to see the requests and for
 * Analytics::detail::pendingRequests() to reach zero, then inspects the query, headers, JSON body
 * and log lines. TearDown checks that no log line holds the API secret, either raw or
 * percent-encoded.
 */
#include "Core/Analytics/Analytics.h"

#include "Core/Localization/SystemLocale.h"
#include "Core/Networking/AppInfo.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include "ContentService/LocalContentService.h"
#include "support/CoroutineRunner.h"
#include "support/LogCapture.h"
#include "support/TempSettings.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Holds characters that must not change the query when encoded.
const QString kSecret = QStringLiteral("Sx7+Qk/9&api_secret=zz");
// The "G-" prefix matters: the unconfigured case shows that an id without it leaves GA4Config
// unconfigured.
const QString kMeasurementId = QStringLiteral("G-TEST1234AB");

// Sets an environment variable for its own lifetime and puts back the earlier state when
// destroyed; set() changes the value while keeping the saved original.
class EnvVar {
public:
    // The members are initialised in declaration order, so the old state is read before the
    // constructor body overwrites the variable.
    EnvVar(const char* name, const QString& value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value.toUtf8());
    }
    ~EnvVar()
    {
        // Being unset is kept apart from being set to an empty value, so the destructor restores
        // exactly what was there before.
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    void set(const QString& value) { qputenv(m_name, value.toUtf8()); }

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// Members are built in declaration order: settings, then service, then the variables, then the log
// capture. The endpoint starts empty because the service's address is only known once SetUp has
// started it.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Port 0 lets the service pick a free port, so baseUrl() is only meaningful after this
        // call.
        ASSERT_TRUE(service.start(0));
        endpoint.set(service.baseUrl().toString());
        answerWith(204);
        // Fixing language and region makes the base parameters come out as "fr" and "FR" on any
        // machine.
        SystemLocale::setPreferredLanguagesForTesting(QStringList{"fr-FR"});
        SystemLocale::setRegionCodeForTesting(QStringLiteral("FR"));
        // Clears a zone cached by an earlier test, which would otherwise win over the region set
        // here.
        AppInfo::resetCachedZoneForTesting();
        // Drops lines written during setup, so the tests see only what their own events log.
        log.clear();
    }

    void TearDown() override
    {
        // Requests still in flight may log after the test body ends, so the check below waits
        // until all have finished.
        waitForSends();
        for (const QString& line : lines()) {
            EXPECT_FALSE(line.contains(kSecret)) << line.toStdString();
            // QUrl::toPercentEncoding turns "+", "/" and "&" into escapes, so a secret leaked
            // through a URL would slip past the raw check alone.
            EXPECT_FALSE(line.contains(QString::fromLatin1(QUrl::toPercentEncoding(kSecret)))) << line.toStdString();
        }
        SystemLocale::setPreferredLanguagesForTesting(std::nullopt);
        SystemLocale::setRegionCodeForTesting(std::nullopt);
        AppInfo::resetCachedZoneForTesting();
    }

    // Clears all routes first, so exactly one collect route with the given status answers.
    void answerWith(int status)
    {
        service.clearRoutes();
        LocalContentService::Route route;
        route.method = QStringLiteral("POST");
        route.path = QStringLiteral("/mp/collect");
        route.status = status;
        ASSERT_TRUE(service.addRoute(route));
    }

    // Polls until no analytics request is pending and returns what testsupport::waitUntil reports.
    static bool waitForSends()
    {
        return testsupport::waitUntil([] { return Analytics::detail::pendingRequests() == 0; });
    }

    QStringList lines() const { return log.lines(); }

    QStringList linesContaining(const QString& text) const { return lines().filter(text); }

    // Returns the params of the first event in the request at index, or an empty object when that
    // many requests have not arrived.
    QJsonObject postedParams(int index)
    {
        const auto requests = service.requests();
        if (index >= requests.size())
            return {};
        return requests[index].json().object()["events"].toArray().at(0).toObject()["params"].toObject();
    }

    testsupport::TempSettings settings;
    LocalContentService service;
    EnvVar endpoint{"PELIMORA_GA4_ENDPOINT", QString()};
    EnvVar measurementId{"PELIMORA_GA4_MEASUREMENT_ID", kMeasurementId};
    EnvVar secret{"PELIMORA_GA4_API_SECRET", kSecret};
    testsupport::LogCapture log;
};

TEST_F(AnalyticsTest, PostsOneEventWithQueryHeadersAndBody)
{
    // Taken before logging, so the second part of the client id, which is compared as seconds
    // since the epoch, must be at least this.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    Analytics::log("search_submit", {{"keyword", "cats & \"dogs\""}, {"source", "keyboard"}});
    ASSERT_TRUE(service.waitForRequests(1));
    ASSERT_TRUE(waitForSends());

    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 1);
    const auto& request = requests.first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/mp/collect");
    // FullyDecoded undoes the encoding, so the secret's "+", "/" and "&" compare as plain text,
    // and the two items must come in this order.
    const auto items = request.query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], qMakePair(QStringLiteral("measurement_id"), kMeasurementId));
    EXPECT_EQ(items[1], qMakePair(QStringLiteral("api_secret"), kSecret));
    EXPECT_EQ(request.header("Content-Type"), "application/json");

    const QJsonObject body = request.json().object();
    EXPECT_EQ(body.keys(), (QStringList{"client_id", "events"}));
    const QString clientId = body["client_id"].toString();
    // value_or("?") makes the check fail when no id was stored.
    EXPECT_EQ(clientId, PreferencesStore::standard()->string(UserDefaultsStorage::kGaClientId).value_or("?"));
    // The id is 1 to 10 digits with no leading zero, a dot, then digits; the first part must also
    // fit in 32 unsigned bits, that is at most 4294967295.
    const auto idMatch = QRegularExpression("^([1-9][0-9]{0,9})\\.([0-9]+)$").match(clientId);
    ASSERT_TRUE(idMatch.hasMatch()) << clientId.toStdString();
    EXPECT_LE(idMatch.captured(1).toULongLong(), 4294967295ull);
    EXPECT_GE(idMatch.captured(2).toLongLong(), before);

    const QJsonArray events = body["events"].toArray();
    ASSERT_EQ(events.size(), 1);
    const QJsonObject event = events.at(0).toObject();
    EXPECT_EQ(event.keys(), (QStringList{"name", "params"}));
    EXPECT_EQ(event["name"].toString(), "search_submit");
    const QJsonObject params = event["params"].toObject();
    // QJsonObject keys come out sorted, so this is the five base keys plus the caller's two.
    EXPECT_EQ(
        params.keys(),
        (QStringList{"app_version", "engagement_time_msec", "keyword", "language", "session_id", "source", "zone"}));
    ASSERT_TRUE(params["session_id"].isString());
    EXPECT_TRUE(QRegularExpression("^[0-9]{10,}$").match(params["session_id"].toString()).hasMatch());
    ASSERT_TRUE(params["engagement_time_msec"].isDouble());
    EXPECT_EQ(params["engagement_time_msec"].toDouble(), 1.0);
    EXPECT_EQ(params["app_version"].toString(), AppInfo::appVersion());
    EXPECT_EQ(params["language"].toString(), "fr");
    EXPECT_EQ(params["zone"].toString(), "FR");
    EXPECT_EQ(params["keyword"].toString(), "cats & \"dogs\"");
    EXPECT_EQ(params["source"].toString(), "keyboard");

    // The log line lists only the caller's parameters, with inner quotes escaped.
    EXPECT_EQ(linesContaining("GA4 event"),
              QStringList{"[Pelimora][I][NET] GA4 event: search_submit "
                          "[\"keyword\": \"cats & \\\"dogs\\\"\", \"source\": \"keyboard\"]"});
    // A 204 answer writes no "GA4 上报" warning.
    EXPECT_TRUE(linesContaining("GA4 上报").isEmpty());
}

TEST_F(AnalyticsTest, CallerParametersOverrideBaseOnes)
{
    // These become the base language and zone of any event that does not override them.
    PreferencesStore::standard()->setValue(UserDefaultsStorage::kSelectedLanguage, "de");
    AppInfo::setIpLocation("AT");
    Analytics::log("play_error", {{"language", "xx"}, {"zone", "ZZ"}, {"engagement_time_msec", 5}});
    Analytics::log("ad_block_toggle", {{"enabled", false}});
    ASSERT_TRUE(service.waitForRequests(2));
    ASSERT_TRUE(waitForSends());

    QJsonObject overridden, plain;
    for (const auto& request : service.requests()) {
        const auto event = request.json().object()["events"].toArray().at(0).toObject();
        (event["name"] == "play_error" ? overridden : plain) = event["params"].toObject();
    }
    EXPECT_EQ(overridden["language"].toString(), "xx");
    EXPECT_EQ(overridden["zone"].toString(), "ZZ");
    EXPECT_EQ(overridden["engagement_time_msec"].toDouble(), 5.0);
    // The five base keys are app_version, engagement_time_msec, language, session_id and zone; all
    // three caller keys replace base ones, so the total stays at five.
    EXPECT_EQ(overridden.size(), 5);

    EXPECT_EQ(plain["language"].toString(), "de");
    EXPECT_EQ(plain["zone"].toString(), "AT");
    ASSERT_TRUE(plain["enabled"].isBool());
    EXPECT_FALSE(plain["enabled"].toBool());
    // Two events sent in one run share a session id.
    EXPECT_EQ(plain["session_id"], overridden["session_id"]);

    // The log line shows the caller's parameters only.
    EXPECT_EQ(linesContaining("GA4 event"),
              (QStringList{"[Pelimora][I][NET] GA4 event: play_error [\"engagement_time_msec\": 5, "
                           "\"language\": \"xx\", \"zone\": \"ZZ\"]",
                           "[Pelimora][I][NET] GA4 event: ad_block_toggle [\"enabled\": false]"}));
}

TEST_F(AnalyticsTest, ClientIdIsCreatedOnceAndKeptAcrossLaunches)
{
    Analytics::log("app_open");
    ASSERT_TRUE(service.waitForRequests(1));
    const QString first = service.requests()[0].json().object()["client_id"].toString();
    ASSERT_FALSE(first.isEmpty());

    // Reloading the settings store shows that the id was persisted rather than kept in memory.
    settings.relaunch();
    Analytics::log("session_start");
    ASSERT_TRUE(service.waitForRequests(2));
    ASSERT_TRUE(waitForSends());
    for (const auto& request : service.requests())
        EXPECT_EQ(request.json().object()["client_id"].toString(), first);
    EXPECT_EQ(Analytics::clientID(), first);

    // A stored id is used as it stands, even an empty one.
    PreferencesStore::standard()->setValue(UserDefaultsStorage::kGaClientId, "");
    // An empty stored id is returned as it stands and is not regenerated.
    EXPECT_EQ(Analytics::clientID(), "");
}

TEST_F(AnalyticsTest, NotConfiguredMeansNoRequestAndNoClientId)
{
    struct Case {
        const char* name;
        QString measurement;
        QString apiSecret;
    };
    const Case cases[] = {
        {"empty secret", kMeasurementId, ""},
        {"measurement id without G- prefix", "UA-12345", kSecret},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        measurementId.set(c.measurement);
        secret.set(c.apiSecret);
        // Either an empty secret or a measurement id without the "G-" prefix is enough to count as
        // unconfigured.
        EXPECT_FALSE(GA4Config::isConfigured());
        Analytics::log("app_open");
        EXPECT_EQ(Analytics::detail::pendingRequests(), 0);
    }
    // Nothing was sent, so no client id was created or stored.
    EXPECT_FALSE(PreferencesStore::standard()->value(UserDefaultsStorage::kGaClientId).has_value());
    // The event line is still logged once per call, with "[:]" for no parameters.
    EXPECT_EQ(
        linesContaining("GA4 event"),
        (QStringList{"[Pelimora][I][NET] GA4 event: app_open [:]", "[Pelimora][I][NET] GA4 event: app_open [:]"}));

    // Configured again: only this event reaches the service.
    measurementId.set(kMeasurementId);
    secret.set(kSecret);
    Analytics::log("session_start");
    ASSERT_TRUE(service.waitForRequests(1));
    ASSERT_TRUE(waitForSends());
    ASSERT_EQ(service.requests().size(), 1);
    EXPECT_EQ(service.requests()[0].json().object()["events"].toArray().at(0)["name"].toString(), "session_start");
}

// Neither a plain-http address on another host nor an unparsable address queues a request, though
// each event is still logged.
TEST_F(AnalyticsTest, PlainHttpIsRefusedOutsideThisMachine)
{
    endpoint.set("http://analytics.example.com");
    Analytics::log("app_open");
    EXPECT_EQ(Analytics::detail::pendingRequests(), 0);
    endpoint.set("not a url");
    Analytics::log("app_open");
    EXPECT_EQ(Analytics::detail::pendingRequests(), 0);
    EXPECT_EQ(linesContaining("GA4 event").size(), 2);
}

// Only statuses from 300 up produce a warning naming the status; 200 and 204 produce none.
TEST_F(AnalyticsTest, ErrorStatusesAreLoggedAsHttpStatus)
{
    struct Case {
        int status;
        QStringList warnings;
    };
    const Case cases[] = {
        {204, {}},
        {200, {}},
        {300, {"[Pelimora][W][NET] GA4 上报 HTTP 300"}},
        {404, {"[Pelimora][W][NET] GA4 上报 HTTP 404"}},
        {500, {"[Pelimora][W][NET] GA4 上报 HTTP 500"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Each case resets the route, the recorded requests and the log, so counts and lines
        // belong to this status alone.
        answerWith(c.status);
        service.clearRequests();
        log.clear();
        Analytics::log("screen_view", {{"screen_name", "main_page"}});
        ASSERT_TRUE(service.waitForRequests(1));
        ASSERT_TRUE(waitForSends());
        EXPECT_EQ(linesContaining("GA4 上报"), c.warnings);
    }
}

TEST_F(AnalyticsTest, TransportFailureIsLoggedWithoutTheSecret)
{
    // Starting and then stopping a service yields an address where nothing listens, so the send
    // fails in transport.
    LocalContentService closed;
    ASSERT_TRUE(closed.start(0));
    const QString address = closed.baseUrl().toString();
    closed.stop();
    endpoint.set(address);

    Analytics::log("app_open");
    ASSERT_TRUE(waitForSends());
    // Exactly one failure line carries text after the prefix, and no HTTP status line appears,
    // since no answer came back.
    const QStringList failures = linesContaining("GA4 上报失败: ");
    ASSERT_EQ(failures.size(), 1) << lines().join('\n').toStdString();
    EXPECT_TRUE(failures[0].startsWith("[Pelimora][W][NET] GA4 上报失败: "));
    EXPECT_GT(failures[0].size(), QStringLiteral("[Pelimora][W][NET] GA4 上报失败: ").size());
    EXPECT_TRUE(linesContaining("GA4 上报 HTTP").isEmpty());
}

TEST_F(AnalyticsTest, ACollectorThatNeverPausesLongStillHitsTheWholeRequestLimit)
{
    // One byte every 100 ms for 6.4 s: no pause reaches an inactivity limit.
    service.clearRoutes();
    LocalContentService::Route route;
    route.method = QStringLiteral("POST");
    route.path = QStringLiteral("/mp/collect");
    route.body = QByteArray(64, '.');
    route.brokenBody = LocalContentService::Route::BrokenBody::Trickle;
    ASSERT_TRUE(service.addRoute(route));
    // The body trickles for about 6.4 s, far past this 400 ms limit, so only a limit on the whole
    // request can end it within the three-second wait.
    Analytics::detail::setRequestTimeLimit(std::chrono::milliseconds(400));

    Analytics::log("app_open");
    const bool ended
        = testsupport::waitUntil([] { return Analytics::detail::pendingRequests() == 0; }, std::chrono::seconds(3));
    // The usual limit is restored before asserting, so a failed assert cannot leave the short
    // limit in place for later tests.
    Analytics::detail::setRequestTimeLimit(std::chrono::seconds(60));
    ASSERT_TRUE(ended) << "the request ran past its whole-request limit";
    ASSERT_EQ(linesContaining("GA4 上报失败: ").size(), 1) << lines().join('\n').toStdString();
}

}  // namespace
