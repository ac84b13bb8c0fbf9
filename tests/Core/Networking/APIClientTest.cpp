/*
 * Tests `APIClient::shared()` against the local content service from `ContentServiceTest`, whose
 * `service` records requests and whose `log` captures the log lines. A small `Probe` payload
 * stands in for real records. The helpers `probe`, `probeEntity`, `answer` and `lastBody` send a
 * POST to one endpoint, set the canned reply and read back the JSON body. The cases cover the
 * merged common parameters, the status rule, decoding and envelope errors, transport errors passed
 * through unwrapped, cancellation through scopes and tokens, refused headers and addresses, and
 * `fetchHTML`. A child process and the error descriptions are checked last.
 */
#include "NetworkTestSupport.h"

#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Networking/AppInfo.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <functional>

namespace {

using ContentService::Route;

// A minimal payload for exercising the client on its own.
struct Probe {
    // Absent when the key is missing. A wrong type fails the decode instead; a number here gives
    // `decodingFailed` below.
    std::optional<QString> name;
    static Probe decode(jsonc::Value v, const std::string& path)
    {
        jsonc::ObjectReader r(v, path);
        return Probe{r.optional<QString>("name")};
    }
};

// Relative path joined to the configured base address. The routes register it with a leading
// slash.
constexpr auto kEndpoint = "api/v4/vexorama/test/probe";

class APIClientTest : public ContentServiceTest {
protected:
    // Defaults to an empty parameter object, no extra headers and the common parameters on. The
    // task only runs when `runTask` or `expectThrows` drives it.
    QCoro::Task<Entity<Probe>> probe(jsonc::Json params = jsonc::Json::object(), APIClient::Headers headers = {},
                                     bool common = true)
    {
        return APIClient::shared().request<Entity<Probe>>(kEndpoint, std::move(params), std::move(headers), common);
    }
    QCoro::Task<Probe> probeEntity()
    {
        // Unlike `request`, this unwraps the envelope's data and applies the rule tested in
        // `EnvelopeRuleOfRequestEntity`.
        return APIClient::shared().requestEntity<Probe>(kEndpoint, jsonc::Json::object(), {}, true);
    }
    void answer(const QByteArray& body, int status = 200)
    {
        // Clearing first lets one test call this repeatedly, with each answer replacing the last.
        service.clearRoutes();
        ASSERT_TRUE(service.addJson(QString("/") + kEndpoint, body, status));
    }
    QJsonObject lastBody() const
    {
        const auto requests = service.requests();
        // Returns an empty object when nothing was sent, so the lookups in the tests read an empty
        // string instead of indexing an empty list.
        return requests.isEmpty() ? QJsonObject() : requests.last().json().object();
    }
};

TEST_F(APIClientTest, PostsCommonParametersUnderCallerParameters)
{
    // The answer's `code` and `data` land in the `Entity` fields checked next.
    answer(R"({"code":0,"data":{"name":"x"},"timestamp":5})");
    auto entity = testsupport::runTask(probe({{"language", "xx"}, {"lastSpotId", -3}}));
    EXPECT_EQ(entity.data->name, std::optional<QString>("x"));
    EXPECT_EQ(entity.code, std::optional<std::int64_t>(0));

    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 1);
    const auto& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, QString("/") + kEndpoint);
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_FALSE(r.body.contains(' ')) << "body is compact JSON";
    const QJsonObject body = r.json().object();
    // Three common keys (language, zone, appVersion) plus the caller's `lastSpotId` make 4. The
    // caller's `language` replaces the common one instead of adding a key.
    EXPECT_EQ(body.size(), 4);
    EXPECT_EQ(body["language"].toString(), "xx");  // caller wins
    EXPECT_EQ(body["zone"].toString(), AppInfo::zone());
    EXPECT_EQ(body["appVersion"].toString(), AppInfo::appVersion());
    EXPECT_EQ(body["lastSpotId"].toInteger(), -3);
}

TEST_F(APIClientTest, CommonParametersCarryTheStoredLanguageAndZone)
{
    // A system that prefers French in Canada, with a stored choice of Japanese
    // and a stored zone of Germany: the choice and the zone win.
    testsupport::TempSettings settings;
    // Both overrides are cleared at the end of the test so later tests see the real system values.
    SystemLocale::setPreferredLanguagesForTesting(QStringList{"fr-CA"});
    SystemLocale::setRegionCodeForTesting(QStringLiteral("CA"));
    PreferencesStore::standard()->setValue(QString::fromLatin1(UserDefaultsStorage::kSelectedLanguage), "ja");
    PreferencesStore::standard()->setValue(QString::fromLatin1(UserDefaultsStorage::kCountryCode), "DE");
    // Called after each change of the stored zone, so the next request does not reuse a zone
    // computed earlier.
    AppInfo::resetCachedZoneForTesting();

    answer(R"({"data":{}})");
    testsupport::runTask(probe());
    EXPECT_EQ(lastBody()["language"].toString(), "ja");
    EXPECT_EQ(lastBody()["zone"].toString(), "DE");

    // Without them, the system's language and region.
    PreferencesStore::standard()->remove(QString::fromLatin1(UserDefaultsStorage::kSelectedLanguage));
    PreferencesStore::standard()->remove(QString::fromLatin1(UserDefaultsStorage::kCountryCode));
    AppInfo::resetCachedZoneForTesting();
    testsupport::runTask(probe());
    // The system preference "fr-CA" must come out as the bare language "fr".
    EXPECT_EQ(lastBody()["language"].toString(), "fr");
    EXPECT_EQ(lastBody()["zone"].toString(), "CA");

    SystemLocale::setPreferredLanguagesForTesting(std::nullopt);
    SystemLocale::setRegionCodeForTesting(std::nullopt);
    AppInfo::resetCachedZoneForTesting();
}

TEST_F(APIClientTest, NoCommonParametersGivesEmptyObjectAndCallerContentTypeWins)
{
    answer(R"({"data":{}})");
    // With `common` false, nothing is merged into the caller's empty object, and the caller's
    // header replaces the JSON content type.
    testsupport::runTask(probe(jsonc::Json::object(), {{"Content-Type", "text/plain"}}, false));
    const auto r = service.requests().last();
    EXPECT_EQ(r.body, "{}");
    EXPECT_EQ(r.header("Content-Type"), "text/plain");
}

TEST_F(APIClientTest, StatusTable)
{
    struct Case {
        int status;
        bool ok;
    };
    // The first success, 200, and the last, 299, are both included, and 300 must already fail.
    for (const Case c : {Case{200, true}, Case{299, true}, Case{300, false}, Case{404, false}, Case{500, false}}) {
        answer(R"({"data":{"name":"n"}})", c.status);
        // Cleared per case so each check sees only this request's lines.
        log.clear();
        if (c.ok) {
            EXPECT_NO_THROW(testsupport::runTask(probe())) << c.status;
            // The byte count is the answer's length: the body has 21 characters, hence "21B".
            EXPECT_EQ(log.linesStartingWith("[Pelimora][I][NET]"),
                      QStringList{QString("[Pelimora][I][NET] POST %1 → HTTP %2, 21B").arg(kEndpoint).arg(c.status)});
        } else {
            const auto e = expectThrows<APIError>(probe());
            EXPECT_EQ(e.kind(), APIError::Case::requestFailed);
            EXPECT_EQ(e.status(), c.status);
            EXPECT_EQ(e.errorDescription(), QString("Request failed with status code: %1").arg(c.status));
            // A failed status writes exactly one error line and no info line.
            EXPECT_EQ(log.linesStartingWith("[Pelimora]"),
                      QStringList{QString("[Pelimora][E][NET] POST %1 → HTTP %2").arg(kEndpoint).arg(c.status)});
        }
    }
}

TEST_F(APIClientTest, UndecodableBodiesFailWithDecodingError)
{
    // An empty body, HTML, a string `code`, a number where `name` should be text, and a top-level
    // array must each be a decoding failure, not a status or server error.
    const QByteArray bodies[]
        = {"", "<html>not json</html>", R"({"code":"0","data":{"name":"x"}})", R"({"data":{"name":5}})", "[1,2]"};
    for (const auto& body : bodies) {
        answer(body);
        log.clear();
        const auto e = expectThrows<APIError>(probe());
        EXPECT_EQ(e.kind(), APIError::Case::decodingFailed) << body.toStdString();
        EXPECT_TRUE(e.errorDescription().startsWith("Decoding failed: ")) << body.toStdString();
        const auto lines = log.linesStartingWith("[Pelimora]");
        // Exactly one error line per failure.
        ASSERT_EQ(lines.size(), 1) << body.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QString("[Pelimora][E][NET] POST %1 解码失败: ").arg(kEndpoint)));
    }
    // The failing key is named.
    answer(R"({"data":{"name":5}})");
    // The path of the failing key is part of the error text.
    EXPECT_TRUE(expectThrows<APIError>(probe()).text().contains("$.data.name"));
}

TEST_F(APIClientTest, EnvelopeRuleOfRequestEntity)
{
    struct Case {
        const char* body;
        const char* error;  // null: success
    };
    // `requestEntity` needs a present, non-null `data`. Without it the error carries `msg`, or
    // "Unknown server error" when there is no `msg`; an empty `msg` leaves nothing after the
    // colon.
    const Case cases[] = {
        {R"({"code":0})", "Server error: Unknown server error"},
        {R"({"msg":""})", "Server error: "},
        {R"({"msg":"busy","data":null})", "Server error: busy"},
        {R"({"code":500,"msg":"x","data":{}})", nullptr},  // the code is not judged
        {R"({"data":{}})", nullptr},
    };
    for (const auto& c : cases) {
        answer(c.body);
        if (c.error) {
            EXPECT_EQ(expectThrows<APIError>(probeEntity()).errorDescription(), c.error) << c.body;
        } else {
            EXPECT_NO_THROW(testsupport::runTask(probeEntity())) << c.body;
        }
    }
    // request() itself returns an envelope without data.
    answer(R"({"code":0})");
    // Returns without error even though `data` is absent.
    EXPECT_FALSE(testsupport::runTask(probe()).data.has_value());
}

// The transport's own error reaches the caller unwrapped, and the client
// writes no line for it: the caller reports it.
TEST_F(APIClientTest, TransportFailuresReachTheCallerUnwrappedAndUnlogged)
{
    const QString path = QString("/") + kEndpoint;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QNetworkReply::NetworkError code;
        QString description;
    };
    // Every route in the table is bound to the probe endpoint.
    auto route = [&](Route r) {
        r.path = path;
        service.addRoute(r);
    };
    // Well over the 1024-byte limit set in one case, and long enough that cutting it after the
    // headers leaves the body unfinished.
    const QByteArray big = "{\"data\":{\"name\":\"" + QByteArray(20000, 'a') + "\"}}";
    const Case cases[] = {
        {"refused connection",
         [&] {
             // Started and then destroyed when the lambda returns, so its address has nothing
             // listening and the connection is refused.
             LocalContentService closed;
             ASSERT_TRUE(closed.start(0));
             qputenv("PELIMORA_API_BASE", closed.baseUrl().toString().toUtf8());
         },
         QNetworkReply::ConnectionRefusedError, "Connection refused"},
        {"no data for the idle limit",
         [&] {
             route(Route{.brokenBody = Route::BrokenBody::NeverAnswer});
             // An idle limit of 200 ms against a whole limit of 5 s, so the idle limit trips
             // first.
             APIClient::shared().setTimeouts(std::chrono::milliseconds(200), std::chrono::seconds(5));
         },
         QNetworkReply::TimeoutError, "The request timed out."},
        {"exchange longer than the whole limit",
         [&] {
             route(Route{.brokenBody = Route::BrokenBody::NeverAnswer});
             // The reverse: the 300 ms limit on the whole exchange trips before the 5 s idle
             // limit.
             APIClient::shared().setTimeouts(std::chrono::seconds(5), std::chrono::milliseconds(300));
         },
         QNetworkReply::TimeoutError, "The request timed out."},
        {"body over the limit",
         [&] {
             APIClient::shared().setMaxBodyBytes(1024);
             route(Route{.body = big});
         },
         QNetworkReply::UnknownContentError, "The response is too large."},
        {"transfer broken after the status line",
         [&] { route(Route{.body = big, .brokenBody = Route::BrokenBody::TruncateAfterHeaders}); },
         QNetworkReply::RemoteHostClosedError, "Connection closed"},
        {"closed before any answer", [&] { route(Route{.brokenBody = Route::BrokenBody::CloseWithoutReply}); },
         QNetworkReply::RemoteHostClosedError, "Connection closed"},
        {"broken status line", [&] { route(Route{.brokenBody = Route::BrokenBody::BadStatusLine}); },
         QNetworkReply::RemoteHostClosedError, "Connection closed"},
        {"redirect to another scheme",
         [&] {
             route(Route{.status = 302, .headers = {{"Location", "ftp://127.0.0.1/file"}}});
         },
         QNetworkReply::ProtocolUnknownError, "Unknown protocol specified"},
        {"endless redirects",
         [&] {
             // Redirects to the same path, so the client keeps following until it stops with too
             // many redirects.
             route(Route{.status = 302, .headers = {{"Location", service.url(path).toString().toUtf8()}}});
         },
         QNetworkReply::TooManyRedirectsError, "Too many redirects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRoutes();
        // Resets the base address, the limits and the body cap before each case, because earlier
        // cases change these shared settings on the shared client.
        qputenv("PELIMORA_API_BASE", service.baseUrl().toString().toUtf8());
        APIClient::shared().setTimeouts(std::chrono::seconds(30), std::chrono::seconds(60));
        APIClient::shared().setMaxBodyBytes(APIClient::kDefaultMaxBodyBytes);
        c.arrange();
        log.clear();
        const TransportError error = expectThrows<TransportError>(probe());
        EXPECT_EQ(error.code(), c.code);
        EXPECT_EQ(error.description(), c.description);
        const QStringList lines = log.linesStartingWith("[Pelimora]");
        // Transport errors must leave the log empty.
        EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
    }
}

TEST_F(APIClientTest, FetchHtmlLogsNoTransportFailure)
{
    Route cut;
    cut.path = "/page";
    cut.headers = {{"Content-Type", "text/html"}};
    cut.body = QByteArray(20000, 'a');
    cut.brokenBody = Route::BrokenBody::TruncateAfterHeaders;
    service.addRoute(cut);
    // `fetchHTML` follows the same rule: a truncated transfer throws the transport error and logs
    // nothing.
    expectThrows<TransportError>(APIClient::shared().fetchHTML(service.url("/page").toString()));
    EXPECT_TRUE(log.linesStartingWith("[Pelimora]").isEmpty());
}

TEST_F(APIClientTest, GivingUpAbortsTheExchangeWithoutOutcomeOrLogLine)
{
    Route hang;
    hang.path = QString("/") + kEndpoint;
    hang.brokenBody = Route::BrokenBody::NeverAnswer;
    service.addRoute(hang);

    struct Case {
        const char* name;
        std::function<void(QObject*& owner, RequestScope* scope)> giveUp;
    };
    const Case cases[] = {
        {"scope cancelled", [](QObject*&, RequestScope* scope) { scope->cancel(); }},
        {"owner destroyed",
         [](QObject*& owner, RequestScope*) {
             delete owner;
             owner = nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRequests();
        log.clear();
        // A new owner per case, with the scope created under it, so destroying the owner is one
        // way of giving up.
        QObject* owner = new QObject;
        auto* scope = new RequestScope(owner);
        auto task
            = APIClient::shared().request<Entity<Probe>>(kEndpoint, jsonc::Json::object(), {}, true, scope->token());
        // Waits until the server has received the request, so giving up aborts an exchange already
        // on the wire.
        ASSERT_TRUE(service.waitForRequests(1));
        const quint64 connection = connectionOfLast(QString("/") + kEndpoint);
        ASSERT_TRUE(service.isConnectionOpen(connection));

        c.giveUp(owner, scope);
        const auto e = expectThrows<RequestCancelled>(std::move(task));
        EXPECT_EQ(e.code(), QNetworkReply::OperationCanceledError);
        // The server must see the connection close, not just the caller's task end.
        EXPECT_TRUE(waitUntilClosed(connection));
        EXPECT_TRUE(log.linesStartingWith("[Pelimora]").isEmpty());
        // After the "owner destroyed" case the pointer is null and this does nothing; after "scope
        // cancelled" it frees the owner.
        delete owner;
    }
}

TEST_F(APIClientTest, CancellingEndsOnlyTheRequestsStartedBeforeIt)
{
    answer(R"({"data":{"name":"fresh"}})");
    QObject owner;
    auto* scope = new RequestScope(&owner);

    // A token taken before cancel() sends nothing afterwards.
    const CancelToken stale = scope->token();
    // Cancels only tokens taken before this call.
    scope->cancel();
    EXPECT_TRUE(stale.isCancelled());
    expectThrows<RequestCancelled>(
        APIClient::shared().request<Entity<Probe>>(kEndpoint, jsonc::Json::object(), {}, true, stale));
    expectThrows<RequestCancelled>(APIClient::shared().fetchHTML(service.url("/page").toString(), stale));
    // Neither `request` nor `fetchHTML` sends anything with a cancelled token.
    EXPECT_TRUE(service.requests().isEmpty());

    // One taken afterwards runs as usual.
    const CancelToken fresh = scope->token();
    EXPECT_FALSE(fresh.isCancelled());
    const auto entity = testsupport::runTask(
        APIClient::shared().request<Entity<Probe>>(kEndpoint, jsonc::Json::object(), {}, true, fresh));
    EXPECT_EQ(entity.data->name, std::optional<QString>("fresh"));

    // Without a scope nothing ever cancels; without its scope a token has.
    EXPECT_FALSE(CancelToken().isCancelled());
    delete scope;
    // Deleting the scope cancels the tokens it handed out, including one taken after an earlier
    // `cancel()`.
    EXPECT_TRUE(fresh.isCancelled());
}

TEST_F(APIClientTest, DecodingErrorTextStaysShort)
{
    // A very long, unterminated body. The error text and the log line must stay bounded however
    // long the body is.
    answer("{\"data\": [" + QByteArray(10000, '7') + " oops");
    const auto e = expectThrows<APIError>(probe());
    EXPECT_LT(e.text().size(), 400);
    const auto lines = log.linesStartingWith("[Pelimora][E][NET]");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_LT(lines[0].size(), 500);
}

TEST_F(APIClientTest, BodyUnderTheLimitIsAccepted)
{
    APIClient::shared().setMaxBodyBytes(1024);
    answer(R"({"data":{"name":"small"}})");
    // The body is 25 bytes, under the 1024-byte cap, so the cap rejects only larger bodies.
    EXPECT_NO_THROW(testsupport::runTask(probe()));
}

TEST_F(APIClientTest, HeaderValuesWithControlCharactersAreRefused)
{
    answer(R"({"data":{}})");
    for (const QString& bad :
         {QString("a\r\nX-Injected: 1"), QString("a\nb"), QString("tab\there"), QString("nul\x7f")}) {
        expectThrows<InvalidHeaderError>(probe(jsonc::Json::object(), {{"Referer", bad}}));
    }
    // A space in the header name is refused too.
    expectThrows<InvalidHeaderError>(probe(jsonc::Json::object(), {{"Bad Name", "v"}}));
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(APIClientTest, OnlyWebAddressesAreRequested)
{
    // A base address with a file scheme makes `request` fail with an invalid address instead of
    // sending.
    qputenv("PELIMORA_API_BASE", "file:///etc/");
    EXPECT_EQ(expectThrows<APIError>(probe()).errorDescription(), "Invalid URL");
    for (const QString& address : {QString(), QString("file:///etc/passwd"), QString("ftp://example.org/"),
                                   QString("not a url"), QString("http://")}) {
        // `fetchHTML` accepts only web addresses with a host: empty text, file, ftp, non-addresses
        // and a bare scheme all fail.
        EXPECT_EQ(expectThrows<APIError>(APIClient::shared().fetchHTML(address)).kind(), APIError::Case::invalidURL)
            << address.toStdString();
    }
}

TEST_F(APIClientTest, FetchHtmlRules)
{
    Route page;
    page.path = "/page";
    page.headers = {{"Content-Type", "text/html"}};
    page.body = QString("<html>Grüße</html>").toUtf8();
    service.addRoute(page);
    EXPECT_EQ(testsupport::runTask(APIClient::shared().fetchHTML(service.url("/page").toString())),
              QString("<html>Grüße</html>"));
    const auto r = service.requests().last();
    EXPECT_EQ(r.method, "GET");
    // Pages are fetched with GET, the desktop user agent and no body.
    EXPECT_EQ(r.header("User-Agent"), APIClient::kDesktopUserAgent);
    EXPECT_TRUE(r.body.isEmpty());

    Route latin1 = page;
    latin1.path = "/latin1";
    // Latin-1 bytes that are not valid UTF-8 give the no-data error instead of garbled text.
    latin1.body = QByteArray("<html>Gr\xfc\xdf"
                             "e</html>");
    service.addRoute(latin1);
    EXPECT_EQ(
        expectThrows<APIError>(APIClient::shared().fetchHTML(service.url("/latin1").toString())).errorDescription(),
        "No data received");

    Route empty = page;
    empty.path = "/empty";
    empty.body.clear();
    service.addRoute(empty);
    // An empty page is an empty string, not an error.
    EXPECT_EQ(testsupport::runTask(APIClient::shared().fetchHTML(service.url("/empty").toString())), QString());

    log.clear();
    const auto e = expectThrows<APIError>(APIClient::shared().fetchHTML(service.url("/missing").toString()));
    EXPECT_EQ(e.kind(), APIError::Case::requestFailed);
    EXPECT_EQ(e.status(), 404);
    // Unlike `request`, a failed status from `fetchHTML` writes no log line.
    EXPECT_TRUE(log.linesStartingWith("[Pelimora]").isEmpty());
}

// The shared network managers' threads end with the application, also with
// requests under way: a POST whose connection closed unanswered waits on the
// application's thread to resend it, and one left blocked like that woke up
// during the process's exit, among globals already torn down.
TEST(NetworkAtExitTest, TheNetworkThreadsEndWithTheApplication)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs a separate helper program and waits up to 60 s for it to finish.
    program.start(QStringLiteral(PELIMORA_NETWORK_AT_EXIT), QStringList());
    ASSERT_TRUE(program.waitForFinished(60'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // The helper must exit normally with code 0 and report "left: none" on standard output.
    EXPECT_EQ(program.readAllStandardOutput().trimmed().toStdString(), "left: none");
}

TEST(APIErrorTest, Descriptions)
{
    EXPECT_EQ(APIError::requestFailed(-1).errorDescription(), "Request failed with status code: -1");
    EXPECT_EQ(APIError::networkError("bad server response").errorDescription(), "Network error: bad server response");
    EXPECT_EQ(APIError::serverError("x").errorDescription(), "Server error: x");
    EXPECT_EQ(APIError::noData().errorDescription(), "No data received");
    // `describeError` gives an `APIError`'s description, and a `TransportError`'s own description,
    // unchanged.
    EXPECT_EQ(describeError(std::make_exception_ptr(APIError::invalidURL())), "Invalid URL");
    EXPECT_EQ(describeError(std::make_exception_ptr(TransportError(QNetworkReply::TimeoutError, "timed out"))),
              "timed out");
}

}  // namespace
