/*
 * Checks a local HTTP service that serves files from a root directory, lets routes override or
 * break the answers, and records every request it accepts. The fixture makes a temporary
 * directory, with a root inside it and a secret file one level above, and starts the service on
 * it. Most tests go through `fetch`, which drives a QNetworkAccessManager and waits in a nested
 * event loop. Tests that need exact bytes on the wire use `rawExchange` over a blocking socket and
 * split what comes back with `parseResponses`. The last two tests start the service as a separate
 * process instead of using the class.
 */
#include "ContentService/LocalContentService.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

// gtest uses these overloads to print QString and QByteArray values as quoted text when an
// expectation on them fails.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

static void PrintTo(const QByteArray& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using Route = LocalContentService::Route;

// What one finished or abandoned reply left behind, copied out so the reply itself can be deleted.
struct Fetched {
    // False when the time limit passed before the reply ended by itself.
    bool finished = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Zero when no HTTP status line arrived, for example when the connection closed without an
    // answer.
    int status = 0;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;

    // Finds a header by name, ignoring case, and returns the first match. An absent header gives
    // an empty array, so an absent header cannot be told from one sent with an empty value; the
    // range cases rely on this when they expect no Content-Range.
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        }
        return {};
    }
};

// Waits at most `limitMs` for `reply` to end, then copies its outcome into a Fetched. A reply
// still pending at that point is aborted, so `finished` records whether it ended by itself.
Fetched finish(QNetworkReply* reply, int limitMs)
{
    Fetched out;
    // A reply that has already finished never emits `finished` again, so entering the loop would
    // only wait out the whole limit.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The timer is parented to the loop, so it cannot quit a later loop after this one has
        // returned.
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Read before the abort below, which would otherwise end the reply and hide that it timed out.
    out.finished = reply->isFinished();
    if (!out.finished)
        reply->abort();
    out.error = reply->error();
    // The attribute is invalid when no status line was received, and an invalid variant converts
    // to 0.
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Reads the body only while the device is still open, because an aborted reply may already be
    // closed.
    if (reply->isOpen())
        out.body = reply->readAll();
    out.headers = reply->rawHeaderPairs();
    // The reply is freed the next time an event loop runs, after all the values above have been
    // copied out.
    reply->deleteLater();
    return out;
}

// Sends `request` with the given verb and waits for the reply through `finish`. The request is
// copied so the caller's copy keeps its headers.
Fetched fetch(QNetworkAccessManager& nam, const QNetworkRequest& request, const QByteArray& verb = "GET",
              const QByteArray& body = {}, int limitMs = 5000)
{
    QNetworkRequest req = request;
    // A body sent without a Content-Type gets a generic binary type here; a type the caller
    // already set is kept.
    if (!body.isEmpty() && !req.header(QNetworkRequest::ContentTypeHeader).isValid())
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/octet-stream"));
    QNetworkReply* reply = nullptr;
    // GET, HEAD and POST use their own manager calls, and any other verb goes out as a custom
    // request carrying the body.
    if (verb == "GET")
        reply = nam.get(req);
    else if (verb == "HEAD")
        reply = nam.head(req);
    else if (verb == "POST")
        reply = nam.post(req, body);
    else
        reply = nam.sendCustomRequest(req, verb, body);
    return finish(reply, limitMs);
}

// One request over a plain blocking socket, so exactly these bytes go on the
// wire; reads until the server closes or `limitMs` passes.
QByteArray rawExchange(quint16 port, const QByteArray& request, int limitMs = 3000)
{
    // Returns an empty array when no connection is made within the limit.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(limitMs))
        return {};
    socket.write(request);
    socket.waitForBytesWritten(limitMs);
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    // Each wait uses only the time still left, and never less than 1 ms. The loop ends when the
    // server closes the connection or stops sending, so a request without "Connection: close"
    // usually takes the whole limit.
    while (timer.elapsed() < limitMs) {
        if (!socket.waitForReadyRead(static_cast<int>(qMax<qint64>(1, limitMs - timer.elapsed()))))
            break;
        out += socket.readAll();
    }
    // Picks up any bytes that were buffered when the last wait reported the close.
    out += socket.readAll();
    return out;
}

// One response as `parseResponses` splits it out of the raw bytes, with header names kept as the
// server sent them.
struct RawResponse {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // Matches names the same way as Fetched::header: first match, case ignored, and empty when the
    // header is absent.
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        }
        return {};
    }
};

// Splits a byte stream into the Content-Length framed responses it holds.
QList<RawResponse> parseResponses(QByteArray stream)
{
    // Parses one response per pass and removes its bytes from `stream`. It stops when no complete
    // header section is left.
    QList<RawResponse> out;
    while (!stream.isEmpty()) {
        const qsizetype headEnd = stream.indexOf("\r\n\r\n");
        if (headEnd < 0)
            break;
        // Lines are split on LF only, so each line still ends in CR; the status line and header
        // values are trimmed, but header names are not.
        const QList<QByteArray> lines = stream.left(headEnd).split('\n');
        RawResponse response;
        const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
        // The second blank-separated field of the status line is the code, for example 100 from
        // "HTTP/1.1 100 Continue".
        response.status = statusLine.value(1).toInt();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            response.headers.append({lines[i].left(colon), lines[i].mid(colon + 1).trimmed()});
        }
        // Without a Content-Length the length is 0, so a 204 or 100 response gets no body and the
        // next response starts straight after its blank line.
        const qsizetype length = response.header("Content-Length").toLongLong();
        // `mid` returns only the bytes that arrived, so a body cut short comes back shorter than
        // its Content-Length; the truncation test depends on this.
        response.body = stream.mid(headEnd + 4, length);
        stream.remove(0, headEnd + 4 + length);
        out.append(response);
    }
    return out;
}

// Creates any missing parent directories first. A failed ASSERT here returns only from this
// helper, and the calling test carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Repeats the values 0 to 250, so byte 251 is 0 again and byte 300 is 49. Because 251 does not
// divide any power of two, a part read from the wrong offset of a large file does not match by
// chance.
QByteArray byteRamp(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

// Each test gets a fresh directory, a freshly started service and its own network manager.
class LocalContentServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + QStringLiteral("/root");
        // The secret lies outside the root, giving the traversal test something the service must
        // never send.
        writeFile(dir.path() + QStringLiteral("/secret.txt"), "top secret");
        writeFile(root + QStringLiteral("/media/clip.mp4"), byteRamp(100));
        writeFile(root + QStringLiteral("/page.html"), "<html><body>page</body></html>");
        writeFile(root + QStringLiteral("/data.json"), R"({"from":"file"})");
        service.setRoot(root);
        ASSERT_TRUE(service.start());
        nam.setProxy(QNetworkProxy::NoProxy);
    }

    // Builds the request URL from the service's own base URL, so tests pass paths relative to the
    // root.
    QNetworkRequest request(const QString& path) const { return QNetworkRequest(service.url(path)); }

    // Members are destroyed in reverse order, so the manager goes first, then the service, and the
    // temporary directory is removed last.
    QTemporaryDir dir;
    QString root;
    LocalContentService service;
    QNetworkAccessManager nam;
};

// Each file is written just before it is fetched, so its Content-Type can only come from its
// extension. For "notes.txt" the content is "content of notes.txt", which is 20 bytes, so
// Content-Length must be 20.
TEST_F(LocalContentServiceTest, ServesFilesWithTheirContentType)
{
    const struct {
        const char* file;
        const char* type;
    } cases[] = {
        {"api/list.json", "application/json"},
        {"site/index.html", "text/html; charset=utf-8"},
        {"hls/index.m3u8", "application/vnd.apple.mpegurl"},
        {"hls/seg0.ts", "video/mp2t"},
        {"movie.mp4", "video/mp4"},
        {"subs/en.srt", "application/x-subrip"},
        {"subs/en.vtt", "text/vtt"},
        {"img/poster.jpg", "image/jpeg"},
        {"img/poster.png", "image/png"},
        {"img/poster.webp", "image/webp"},
        {"img/logo.svg", "image/svg+xml"},
        {"css/site.css", "text/css"},
        {"js/app.js", "text/javascript"},
        {"notes.txt", "text/plain; charset=utf-8"},
        {"blob.bin", "application/octet-stream"},
    };
    // SCOPED_TRACE adds the file name to any failure in this pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray content = QByteArray("content of ") + c.file;
        writeFile(root + QLatin1Char('/') + QLatin1String(c.file), content);
        const Fetched got = fetch(nam, request(QLatin1String(c.file)));
        ASSERT_TRUE(got.finished);
        EXPECT_EQ(got.status, 200);
        EXPECT_EQ(got.body, content);
        EXPECT_EQ(got.header("Content-Type"), QByteArray(c.type));
        EXPECT_EQ(got.header("Content-Length"), QByteArray::number(content.size()));
        EXPECT_EQ(got.header("Accept-Ranges"), QByteArray("bytes"));
        EXPECT_FALSE(got.header("Date").isEmpty());
    }

    // Bigger than what the server queues at once, so it streams in parts.
    const QByteArray big = byteRamp(3 * 1024 * 1024 + 17);
    // The file is 3 × 1024 × 1024 + 17 = 3145745 bytes.
    writeFile(root + QStringLiteral("/media/big.mp4"), big);
    const Fetched whole = fetch(nam, request(QStringLiteral("media/big.mp4")));
    EXPECT_EQ(whole.status, 200);
    EXPECT_TRUE(whole.body == big) << "streamed body differs, " << whole.body.size() << " bytes";
    QNetworkRequest middle = request(QStringLiteral("media/big.mp4"));
    // The range is inclusive, so 1000000 to 2999999 is 2000000 bytes, which matches the `mid`
    // below.
    middle.setRawHeader("Range", "bytes=1000000-2999999");
    const Fetched part = fetch(nam, middle);
    EXPECT_EQ(part.status, 206);
    EXPECT_TRUE(part.body == big.mid(1000000, 2000000)) << part.body.size() << " bytes";

    // A HEAD request reports the length of the GET body but sends no body.
    const Fetched head = fetch(nam, request(QStringLiteral("media/clip.mp4")), "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.header("Content-Length"), QByteArray("100"));
    EXPECT_TRUE(head.body.isEmpty());

    const Fetched missing = fetch(nam, request(QStringLiteral("nothing/here.json")));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, QByteArray(R"({"error":"not found"})"));

    // The file exists, but a POST to it is answered 405 with the methods that are allowed.
    const Fetched post = fetch(nam, request(QStringLiteral("data.json")), "POST", "{}");
    EXPECT_EQ(post.status, 405);
    EXPECT_EQ(post.header("Allow"), QByteArray("GET, HEAD"));
}

// Each target is sent as a raw request line so the bytes are exactly as written, including encoded
// dots and slashes. Every target must get a single 404 whose bytes hold nothing of the secret.
TEST_F(LocalContentServiceTest, RefusesPathsThatLeaveTheRoot)
{
    // The link sits inside the root but points at the secret outside it; the service must still
    // refuse it.
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/secret.txt"), root + QStringLiteral("/link.txt")));
    const char* targets[] = {
        "/../secret.txt",
        "/media/../../secret.txt",
        "/%2e%2e/secret.txt",
        "/%2E%2E%2Fsecret.txt",
        "/media/..%2f..%2fsecret.txt",
        "/./../secret.txt",
        "/link.txt",
    };
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        const QByteArray answer = rawExchange(
            service.port(), QByteArray("GET ") + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        const QList<RawResponse> responses = parseResponses(answer);
        ASSERT_EQ(responses.size(), 1);
        EXPECT_EQ(responses[0].status, 404);
        EXPECT_FALSE(answer.contains("top secret"));
    }
    // Dot segments are normalised, but ".." is refused even when it would
    // stay inside the root.
    const auto status = [this](const QByteArray& target) {
        const QList<RawResponse> responses = parseResponses(
            rawExchange(service.port(), "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
        return responses.size() == 1 ? responses[0].status : -1;
    };
    EXPECT_EQ(status("/./media//clip.mp4"), 200);
    // This path would resolve to a file inside the root, yet it is refused because it holds "..".
    EXPECT_EQ(status("/media/../page.html"), 404);
}

TEST_F(LocalContentServiceTest, AnswersByteRanges)
{
    const QByteArray file = byteRamp(100);
    const struct {
        const char* range;
        int status;
        // Also checked as an empty string when the header is absent; see Fetched::header.
        const char* contentRange;  // empty: no such header
        int first;
        int length;
    } cases[] = {
        {"bytes=0-9", 206, "bytes 0-9/100", 0, 10},
        {"bytes=90-", 206, "bytes 90-99/100", 90, 10},
        {"bytes=-5", 206, "bytes 95-99/100", 95, 5},
        {"bytes=95-400", 206, "bytes 95-99/100", 95, 5},
        {"bytes=-400", 206, "bytes 0-99/100", 0, 100},
        {"bytes=99-99", 206, "bytes 99-99/100", 99, 1},
        {"bytes=100-", 416, "bytes */100", 0, 0},
        {"bytes=-0", 416, "bytes */100", 0, 0},
        {"bytes=7-3", 200, "", 0, 100},
        {"bytes=0-1,5-6", 200, "", 0, 100},
        {"items=0-5", 200, "", 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        QNetworkRequest req = request(QStringLiteral("media/clip.mp4"));
        req.setRawHeader("Range", c.range);
        const Fetched got = fetch(nam, req);
        ASSERT_TRUE(got.finished);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(got.header("Content-Range"), QByteArray(c.contentRange));
        EXPECT_EQ(got.header("Accept-Ranges"), QByteArray("bytes"));
        EXPECT_EQ(got.body, file.mid(c.first, c.length));
        // This holds for 416 as well, where the expected length is 0.
        EXPECT_EQ(got.header("Content-Length"), QByteArray::number(c.length));
    }
}

TEST_F(LocalContentServiceTest, RouteOverridesFileWithStatusAndHeaders)
{
    Route route;
    route.method = QStringLiteral("GET");
    // A path without its leading slash still matches "/data.json".
    route.path = QStringLiteral("data.json");
    route.status = 503;
    // Route headers replace the service's own, so Content-Type becomes text/plain here.
    route.headers = {{"Content-Type", "text/plain"}, {"Retry-After", "7"}};
    route.body = "busy";
    ASSERT_TRUE(service.addRoute(route));
    Route postOnly;
    postOnly.method = QStringLiteral("POST");
    postOnly.path = QStringLiteral("/page.html");
    postOnly.body = "posted";
    ASSERT_TRUE(service.addRoute(postOnly));

    const Fetched routed = fetch(nam, request(QStringLiteral("data.json")));
    EXPECT_EQ(routed.status, 503);
    EXPECT_EQ(routed.body, QByteArray("busy"));
    EXPECT_EQ(routed.header("Retry-After"), QByteArray("7"));
    EXPECT_EQ(routed.header("Content-Type"), QByteArray("text/plain"));

    // A route for another method leaves the file alone.
    const Fetched page = fetch(nam, request(QStringLiteral("page.html")));
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, QByteArray("<html><body>page</body></html>"));
    EXPECT_EQ(fetch(nam, request(QStringLiteral("page.html")), "POST", "x").body, QByteArray("posted"));

    // With no routes left, the file on disk answers again.
    service.clearRoutes();
    const Fetched file = fetch(nam, request(QStringLiteral("data.json")));
    EXPECT_EQ(file.status, 200);
    EXPECT_EQ(file.body, QByteArray(R"({"from":"file"})"));

    Route refused;
    refused.path = QStringLiteral("/x");
    // A header value holding CR LF would add a header line of its own, so addRoute refuses the
    // route.
    refused.headers = {{"X-Injected", "a\r\nSet-Cookie: b"}};
    EXPECT_FALSE(service.addRoute(refused));
}

TEST_F(LocalContentServiceTest, RecordsMethodPathQueryHeadersAndBodyExactly)
{
    // The recorded request is looked up by path with no leading slash, the same way the route was
    // added.
    ASSERT_TRUE(service.addJson(QStringLiteral("api/v4/vexorama/metaSearch/search"), R"({"code":100000})"));
    const QByteArray json = R"({"keyword":"la casa","pageNum":2,"zone":"de"})";
    // The query is kept in its encoded form so that both the raw target and the decoded value can
    // be checked.
    QNetworkRequest req(QUrl(service.baseUrl().toString() + "api/v4/vexorama/metaSearch/search?page=2&q=a%20b"));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    req.setRawHeader("X-Custom-Header", "Value, with  inner blanks");
    req.setRawHeader("Cookie", "NEXT_LOCALE=de");

    const QDateTime before = QDateTime::currentDateTimeUtc();
    const Fetched got = fetch(nam, req, "POST", json);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, QByteArray(R"({"code":100000})"));
    EXPECT_EQ(got.header("Content-Type"), QByteArray("application/json"));

    const auto recorded = service.requestsTo(QStringLiteral("api/v4/vexorama/metaSearch/search"));
    ASSERT_EQ(recorded.size(), 1);
    const auto& r = recorded[0];
    EXPECT_EQ(r.method, QStringLiteral("POST"));
    EXPECT_EQ(r.path, QStringLiteral("/api/v4/vexorama/metaSearch/search"));
    // `target` holds the request target byte for byte, while `path` has no query and `query` holds
    // the query parsed.
    EXPECT_EQ(r.target, QByteArray("/api/v4/vexorama/metaSearch/search?page=2&q=a%20b"));
    EXPECT_EQ(r.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("a b"));
    EXPECT_EQ(r.query.queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
    EXPECT_EQ(r.body, json);
    EXPECT_EQ(r.json().object().value(QStringLiteral("keyword")).toString(), QStringLiteral("la casa"));
    // Header lookup ignores case, while the loop below shows the stored names keep the case they
    // were sent in.
    EXPECT_EQ(r.header("content-type"), QByteArray("application/json"));
    EXPECT_EQ(r.header("x-custom-header"), QByteArray("Value, with  inner blanks"));
    EXPECT_EQ(r.header("Content-Length"), QByteArray::number(json.size()));
    EXPECT_FALSE(r.hasHeader("X-Absent"));
    // Names are kept as sent.
    bool exactName = false;
    for (const auto& h : r.headers)
        exactName = exactName || h.first == "X-Custom-Header";
    EXPECT_TRUE(exactName);
    // The 1 ms of slack below `before` allows for time values rounded to the millisecond.
    EXPECT_GE(r.receivedAt, before.addMSecs(-1));
    EXPECT_LE(r.receivedAt, QDateTime::currentDateTimeUtc());

    service.clearRequests();
    EXPECT_TRUE(service.requests().isEmpty());
    // After clearing, no request counts toward the wait, so it runs out after 50 ms.
    EXPECT_FALSE(service.waitForRequests(1, 50));
}

TEST_F(LocalContentServiceTest, DechunksBodiesAndAnswersPipelinedRequestsInOrder)
{
    // The 204 answer is expected without any Content-Length header.
    ASSERT_TRUE(service.addJson(QStringLiteral("/mp/collect"), "{}", 204));
    // Two requests in one write. The first has a chunked body with a chunk extension and a
    // trailer, and should decode to "hello world". The second asks the server to close the
    // connection, which ends `rawExchange` without waiting out its limit.
    const QByteArray stream
        = "POST /mp/collect?measurement_id=G-1 HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"
          "5;name=value\r\nhello\r\n6\r\n world\r\n0\r\nX-Trailer: t\r\n\r\n"
          "GET /data.json HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    const QList<RawResponse> responses = parseResponses(rawExchange(service.port(), stream));
    ASSERT_EQ(responses.size(), 2);
    EXPECT_EQ(responses[0].status, 204);
    EXPECT_TRUE(responses[0].header("Content-Length").isEmpty());
    EXPECT_EQ(responses[1].status, 200);
    EXPECT_EQ(responses[1].body, QByteArray(R"({"from":"file"})"));
    EXPECT_EQ(responses[1].header("Connection"), QByteArray("close"));

    const auto recorded = service.requests();
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_EQ(recorded[0].body, QByteArray("hello world"));
    EXPECT_EQ(recorded[0].query.queryItemValue(QStringLiteral("measurement_id")), QStringLiteral("G-1"));
    EXPECT_EQ(recorded[1].path, QStringLiteral("/data.json"));
    // Both requests came in on one connection, and they are recorded in the order they were sent.
    EXPECT_EQ(recorded[0].connectionId, recorded[1].connectionId);
}

// Each bad request gets exactly one error response marked "Connection: close", and none of them is
// recorded. The size limits are checked one step past their edge: 67108865 is 64 MiB plus one
// byte, and the chunk size 4000001 in hex is the same number.
TEST_F(LocalContentServiceTest, RejectsMalformedAndOversizedRequests)
{
    const QByteArray host = "Host: 127.0.0.1\r\n";
    const struct {
        const char* name;
        QByteArray request;
        int status;
    } cases[] = {
        {"garbage request line", "HELLO\r\n\r\n", 400},
        {"no Host in HTTP/1.1", "GET /data.json HTTP/1.1\r\n\r\n", 400},
        {"unknown major version", "GET /data.json HTTP/2.0\r\n" + host + "\r\n", 505},
        {"blank in header name", "GET /data.json HTTP/1.1\r\n" + host + "Bad Name: x\r\n\r\n", 400},
        {"folded header", "GET /data.json HTTP/1.1\r\n" + host + "X-A: a\r\n folded\r\n\r\n", 400},
        {"length and chunked",
         "POST /x HTTP/1.1\r\n" + host + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {"bad length", "POST /x HTTP/1.1\r\n" + host + "Content-Length: 3x\r\n\r\n", 400},
        {"conflicting lengths", "POST /x HTTP/1.1\r\n" + host + "Content-Length: 3\r\nContent-Length: 4\r\n\r\nabcd",
         400},
        {"bad chunk size", "POST /x HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
        {"header section over 64 KiB",
         "GET /data.json HTTP/1.1\r\n" + host + "X-Big: " + QByteArray(65 * 1024, 'a') + "\r\n\r\n", 431},
        {"body over 64 MiB", "POST /x HTTP/1.1\r\n" + host + "Content-Length: 67108865\r\n\r\n", 413},
        {"chunk over 64 MiB", "POST /x HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n4000001\r\n", 413},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<RawResponse> responses = parseResponses(rawExchange(service.port(), c.request));
        ASSERT_EQ(responses.size(), 1);
        EXPECT_EQ(responses[0].status, c.status);
        EXPECT_EQ(responses[0].header("Connection"), QByteArray("close"));
    }
    // Rejected requests never reach the request log.
    EXPECT_TRUE(service.requests().isEmpty());

    // Exactly 64 MiB is still accepted (headers only here: the 100 Continue
    // shows the server is willing to read the body).
    const QByteArray atLimit
        = rawExchange(service.port(),
                      "POST /x HTTP/1.1\r\n" + host + "Content-Length: 67108864\r\nExpect: 100-continue\r\n\r\n", 300);
    // The server waits for a body that never comes, so the short 300 ms limit ends the exchange;
    // the interim 100 Continue is all that arrives.
    EXPECT_TRUE(atLimit.startsWith("HTTP/1.1 100 Continue\r\n\r\n")) << atLimit.toStdString();
}

TEST_F(LocalContentServiceTest, DelayHoldsTheAnswer)
{
    Route route;
    route.path = QStringLiteral("/slow");
    route.body = "late";
    // A 300 ms delay is measured against 250 ms below, which leaves room for timer jitter.
    route.delayMs = 300;
    ASSERT_TRUE(service.addRoute(route));

    QElapsedTimer timer;
    timer.start();
    QNetworkReply* reply = nam.get(request(QStringLiteral("slow")));
    // The request has been recorded and the reply is still pending, which shows the service holds
    // the answer rather than never receiving the request.
    ASSERT_TRUE(service.waitForRequests(1, 5000));
    EXPECT_FALSE(reply->isFinished()) << "answered before the delay";
    const Fetched got = finish(reply, 5000);
    EXPECT_EQ(got.body, QByteArray("late"));
    EXPECT_GE(timer.elapsed(), 250);
}

TEST_F(LocalContentServiceTest, NeverAnswerLeavesTheClientToItsTimeout)
{
    Route route;
    route.path = QStringLiteral("/hang");
    route.brokenBody = Route::BrokenBody::NeverAnswer;
    ASSERT_TRUE(service.addRoute(route));

    QNetworkRequest req = request(QStringLiteral("hang"));
    // The client's 300 ms transfer timeout ends the reply well inside the 10 s limit of `fetch`,
    // so `finished` is true without an abort.
    req.setTransferTimeout(300);
    const Fetched got = fetch(nam, req, "GET", {}, 10000);
    ASSERT_TRUE(got.finished) << "the client's own timeout should end it";
    EXPECT_NE(got.error, QNetworkReply::NoError);
    EXPECT_EQ(got.status, 0);
    // The request is recorded even though it never gets an answer.
    EXPECT_GE(service.requestsTo(QStringLiteral("/hang")).size(), 1);
}

TEST_F(LocalContentServiceTest, TruncatedBodyIsAClientError)
{
    Route route;
    route.path = QStringLiteral("/cut");
    route.body = QByteArray(1000, 'x');
    route.brokenBody = Route::BrokenBody::TruncateAfterHeaders;
    ASSERT_TRUE(service.addRoute(route));

    const Fetched got = fetch(nam, request(QStringLiteral("cut")));
    ASSERT_TRUE(got.finished);
    EXPECT_NE(got.error, QNetworkReply::NoError);
    EXPECT_LT(got.body.size(), 1000);

    // Read over a raw socket, the headers promise 1000 bytes but only 500 arrive before the
    // connection closes.
    const QList<RawResponse> raw
        = parseResponses(rawExchange(service.port(), "GET /cut HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    ASSERT_EQ(raw.size(), 1);
    EXPECT_EQ(raw[0].header("Content-Length"), QByteArray("1000"));
    EXPECT_EQ(raw[0].body.size(), 500);
}

TEST_F(LocalContentServiceTest, CloseWithoutReplyIsAClientError)
{
    Route route;
    route.path = QStringLiteral("/gone");
    route.brokenBody = Route::BrokenBody::CloseWithoutReply;
    ASSERT_TRUE(service.addRoute(route));
    const Fetched got = fetch(nam, request(QStringLiteral("gone")));
    ASSERT_TRUE(got.finished);
    EXPECT_NE(got.error, QNetworkReply::NoError);
    EXPECT_EQ(got.status, 0);
}

TEST_F(LocalContentServiceTest, BadStatusLineIsSentThenTheConnectionCloses)
{
    Route route;
    route.path = QStringLiteral("/garbled");
    route.brokenBody = Route::BrokenBody::BadStatusLine;
    ASSERT_TRUE(service.addRoute(route));
    // The status line carries the letter O in place of zeros and is sent with nothing after it.
    EXPECT_EQ(rawExchange(service.port(), "GET /garbled HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"),
              QByteArray("HTTP/1.1 2OO OK\r\n\r\n"));
    EXPECT_NE(fetch(nam, request(QStringLiteral("garbled"))).error, QNetworkReply::NoError);
}

TEST_F(LocalContentServiceTest, ConnectionStaysOpenUntilTheClientCloses)
{
    Route route;
    route.path = QStringLiteral("/hang");
    route.brokenBody = Route::BrokenBody::NeverAnswer;
    ASSERT_TRUE(service.addRoute(route));

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, service.port());
    ASSERT_TRUE(socket.waitForConnected(3000));
    socket.write("GET /hang HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // Waits until the service has recorded the request, so the connection id can be read from the
    // log.
    ASSERT_TRUE(service.waitForRequests(1));
    const quint64 id = service.requests().first().connectionId;
    EXPECT_TRUE(service.isConnectionOpen(id));
    // An id that no connection was given is never reported open.
    EXPECT_FALSE(service.isConnectionOpen(id + 1));

    socket.abort();
    QElapsedTimer waited;
    waited.start();
    // Polls for up to 5 s and processes events between checks until the service notices the abort.
    while (service.isConnectionOpen(id) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(service.isConnectionOpen(id));
}

// Routes are tried newest first, and a route with `times` drops out once it has answered that many
// times. So four fetches give "newer" twice, then "older" once, then the file.
TEST_F(LocalContentServiceTest, LimitedRoutesFallThroughToOlderRoutesThenFiles)
{
    Route older;
    older.path = QStringLiteral("/data.json");
    older.body = "older";
    older.times = 1;
    ASSERT_TRUE(service.addRoute(older));
    Route newer;
    newer.path = QStringLiteral("/data.json");
    newer.body = "newer";
    newer.times = 2;
    ASSERT_TRUE(service.addRoute(newer));

    QList<QByteArray> bodies;
    for (int i = 0; i < 4; ++i)
        bodies.append(fetch(nam, request(QStringLiteral("data.json"))).body);
    EXPECT_EQ(bodies,
              (QList<QByteArray>{"newer", "newer", "older",
                                 R"({"from":"file")"
                                 "}"}));
}

// The route answers only requests that lack the named header; a request carrying it, in any letter
// case, falls through to the file.
TEST_F(LocalContentServiceTest, GuardedRoutesRefuseOnlyRequestsWithoutTheirHeader)
{
    Route guard;
    guard.path = QStringLiteral("/data.json");
    guard.status = 403;
    guard.body = "no referer";
    guard.unlessHeader = "Referer";
    ASSERT_TRUE(service.addRoute(guard));

    const Fetched bare = fetch(nam, request(QStringLiteral("data.json")));
    EXPECT_EQ(bare.status, 403);
    EXPECT_EQ(bare.body, QByteArray("no referer"));
    QNetworkRequest withReferer = request(QStringLiteral("data.json"));
    withReferer.setRawHeader("referer", "http://page.example/");
    const Fetched passed = fetch(nam, withReferer);
    EXPECT_EQ(passed.status, 200);
    EXPECT_EQ(passed.body,
              QByteArray(R"({"from":"file")"
                         "}"));

    // The routes file names it the same way; an empty name is refused.
    const QString routes = dir.path() + QStringLiteral("/guard.json");
    // With the guard passed there is no file at /g, so that request gets 404.
    writeFile(routes, R"([{"path": "/g", "status": 403, "unlessHeader": "Origin"}])");
    QString error;
    ASSERT_TRUE(service.loadRoutesFile(routes, &error)) << error.toStdString();
    EXPECT_EQ(fetch(nam, request(QStringLiteral("g"))).status, 403);
    QNetworkRequest withOrigin = request(QStringLiteral("g"));
    withOrigin.setRawHeader("Origin", "http://page.example");
    EXPECT_EQ(fetch(nam, withOrigin).status, 404);
    // An empty header name is refused when the file is loaded.
    writeFile(routes, R"([{"path": "/g", "unlessHeader": ""}])");
    EXPECT_FALSE(service.loadRoutesFile(routes, &error));
}

// One path answers by what the body asks (a page of results): a route with
// members answers only bodies holding them; every other body falls through.
TEST_F(LocalContentServiceTest, BodyRoutesAnswerOnlyTheBodiesThatHoldTheirMembers)
{
    // The entry with "bodyHas" comes later, so it is tried first and answers only bodies that hold
    // both members with equal values.
    const QString routes = dir.path() + QStringLiteral("/pages.json");
    writeFile(routes, R"([
        {"method": "POST", "path": "/search", "body": "page one"},
        {"method": "POST", "path": "/search", "body": "page two", "bodyHas": {"pageNum": 2, "safe": 1}}
    ])");
    QString error;
    ASSERT_TRUE(service.loadRoutesFile(routes, &error)) << error.toStdString();

    const struct {
        const char* name;
        QByteArray body;
        QByteArray answer;
    } cases[] = {
        {"both members", R"({"keyword":"north","pageNum":2,"safe":1})", "page two"},
        {"a number written as a fraction", R"({"pageNum":2.0,"safe":1})", "page two"},
        {"another page", R"({"keyword":"north","pageNum":1,"safe":1})", "page one"},
        {"one member missing", R"({"pageNum":2})", "page one"},
        {"the number as text", R"({"pageNum":"2","safe":1})", "page one"},
        {"not an object", R"([{"pageNum":2,"safe":1}])", "page one"},
        {"not JSON", "pageNum=2&safe=1", "page one"},
        {"no body", "", "page one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QNetworkRequest post = request(QStringLiteral("search"));
        post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        EXPECT_EQ(fetch(nam, post, "POST", c.body).body, c.answer);
    }

    // Both an empty "bodyHas" and one that is not an object make the whole file fail to load.
    for (const char* refused : {R"([{"path": "/s", "bodyHas": {}}])", R"([{"path": "/s", "bodyHas": [2]}])"}) {
        SCOPED_TRACE(refused);
        writeFile(routes, refused);
        EXPECT_FALSE(service.loadRoutesFile(routes, &error));
    }
}

// The prefix route answers any path under "/api/". The exact route added after it wins for
// "/api/exact", and "/apix" does not start with the prefix, so it falls through to the files and
// gets 404.
TEST_F(LocalContentServiceTest, PrefixRoutesAndNewestWins)
{
    Route prefix;
    prefix.path = QStringLiteral("/api/");
    prefix.prefix = true;
    prefix.body = "prefix";
    ASSERT_TRUE(service.addRoute(prefix));
    ASSERT_TRUE(service.addJson(QStringLiteral("/api/exact"), "exact", 201));

    EXPECT_EQ(fetch(nam, request(QStringLiteral("api/any/thing"))).body, QByteArray("prefix"));
    const Fetched exact = fetch(nam, request(QStringLiteral("api/exact")));
    EXPECT_EQ(exact.status, 201);
    EXPECT_EQ(exact.body, QByteArray("exact"));
    EXPECT_EQ(fetch(nam, request(QStringLiteral("apix"))).status, 404);
}

// The manager reuses one connection for the first three fetches. After the third, sent with
// "Connection: close", the server closes that connection, so the fourth fetch comes in on a new
// one.
TEST_F(LocalContentServiceTest, KeepAliveServesSeveralRequestsOnOneConnection)
{
    EXPECT_EQ(fetch(nam, request(QStringLiteral("data.json"))).status, 200);
    EXPECT_EQ(fetch(nam, request(QStringLiteral("page.html"))).status, 200);
    QNetworkRequest closing = request(QStringLiteral("data.json"));
    closing.setRawHeader("Connection", "close");
    const Fetched closed = fetch(nam, closing);
    EXPECT_EQ(closed.status, 200);
    EXPECT_EQ(closed.header("Connection"), QByteArray("close"));
    EXPECT_EQ(fetch(nam, request(QStringLiteral("data.json"))).status, 200);

    const auto recorded = service.requests();
    ASSERT_EQ(recorded.size(), 4);
    EXPECT_EQ(recorded[0].connectionId, recorded[1].connectionId);
    EXPECT_EQ(recorded[1].connectionId, recorded[2].connectionId);
    EXPECT_NE(recorded[2].connectionId, recorded[3].connectionId) << "the server should close after Connection: close";
}

// Stopping must fail the request still hanging, free the port and clear it to 0, and leave the
// service ready to start again.
TEST_F(LocalContentServiceTest, StopEndsPendingRequestsAndTheServiceCanStartAgain)
{
    Route route;
    route.path = QStringLiteral("/hang");
    route.brokenBody = Route::BrokenBody::NeverAnswer;
    ASSERT_TRUE(service.addRoute(route));
    const quint16 oldPort = service.port();

    QNetworkReply* reply = nam.get(request(QStringLiteral("hang")));
    ASSERT_TRUE(service.waitForRequests(1, 5000));
    service.stop();
    EXPECT_FALSE(service.isListening());
    EXPECT_EQ(service.port(), 0);
    const Fetched got = finish(reply, 5000);
    ASSERT_TRUE(got.finished);
    EXPECT_NE(got.error, QNetworkReply::NoError);

    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, oldPort);
    // Nothing listens on the old port any more, so the connection is refused or times out.
    EXPECT_FALSE(probe.waitForConnected(1000));

    ASSERT_TRUE(service.start());
    EXPECT_EQ(fetch(nam, request(QStringLiteral("data.json"))).status, 200);
}

TEST_F(LocalContentServiceTest, PortZeroPicksAFreePortAndATakenPortFails)
{
    EXPECT_NE(service.port(), 0);
    // The base URL always ends in a slash, so relative paths resolve under it.
    EXPECT_EQ(service.baseUrl(), QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(service.port())));
    EXPECT_FALSE(service.start()) << "already listening";

    LocalContentService second;
    ASSERT_TRUE(second.start(0));
    EXPECT_NE(second.port(), service.port());
    LocalContentService third;
    // The port is still held by the fixture's service, so binding it a second time fails and
    // leaves this instance not listening.
    EXPECT_FALSE(third.start(service.port()));
    EXPECT_FALSE(third.isListening());
}

// Covers each kind of routes-file entry: a body read from a file under the root, a prefix route
// with headers, a JSON object body with a delay and a use limit, and a broken body.
TEST_F(LocalContentServiceTest, LoadsRoutesFile)
{
    writeFile(root + QStringLiteral("/canned/home.json"), R"({"code":100000,"data":[]})");
    const QString routes = dir.path() + QStringLiteral("/routes.json");
    writeFile(routes, R"([
        {"method": "POST", "path": "api/v4/vexorama/metaSearch/android/channelAll", "bodyFile": "canned/home.json"},
        {"path": "/posters/", "prefix": true, "status": 200, "headers": {"Content-Type": "image/png", "X-Poster": "1"},
         "body": "png-bytes"},
        {"path": "/policy", "body": {"code": 100000}, "delayMs": 1, "times": 1},
        {"path": "/broken", "brokenBody": "closeWithoutReply"}
    ])");
    QString error;
    ASSERT_TRUE(service.loadRoutesFile(routes, &error)) << error.toStdString();

    const Fetched home
        = fetch(nam, request(QStringLiteral("api/v4/vexorama/metaSearch/android/channelAll")), "POST", "{}");
    EXPECT_EQ(home.body, QByteArray(R"({"code":100000,"data":[]})"));
    // A bodyFile ending in .json, and a body given as a JSON object, both get a JSON Content-Type.
    EXPECT_EQ(home.header("Content-Type"), QByteArray("application/json"));
    const Fetched poster = fetch(nam, request(QStringLiteral("posters/a/b.png")));
    EXPECT_EQ(poster.body, QByteArray("png-bytes"));
    EXPECT_EQ(poster.header("X-Poster"), QByteArray("1"));
    const Fetched policy = fetch(nam, request(QStringLiteral("policy")));
    EXPECT_EQ(policy.body, QByteArray(R"({"code":100000})"));
    EXPECT_EQ(policy.header("Content-Type"), QByteArray("application/json"));
    // The "times": 1 limit is used up, and no /policy file exists, so the second fetch gets 404.
    EXPECT_EQ(fetch(nam, request(QStringLiteral("policy"))).status, 404);
    EXPECT_NE(fetch(nam, request(QStringLiteral("broken"))).error, QNetworkReply::NoError);

    // Any bad entry refuses the whole file.
    const struct {
        const char* name;
        const char* json;
    } bad[] = {
        {"body file outside the root",
         R"([{"path": "/ok", "body": "x"}, {"path": "/s", "bodyFile": "../secret.txt"}])"},
        {"unknown key", R"([{"path": "/ok", "body": "x"}, {"path": "/s", "bdy": "x"}])"},
        {"header with line break", R"([{"path": "/ok", "body": "x"}, {"path": "/s", "headers": {"X": "a\r\nB: c"}}])"},
        {"not a list", R"({"path": "/ok"})"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        writeFile(routes, b.json);
        EXPECT_FALSE(service.loadRoutesFile(routes, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(fetch(nam, request(QStringLiteral("ok"))).status, 404);
    }
}

// The service as a program of its own.
QString serviceProgram()
{
#ifdef PELIMORA_CONTENT_SERVICE_PROGRAM
    // The program path is fixed by the build when the macro is defined.
    return QStringLiteral(PELIMORA_CONTENT_SERVICE_PROGRAM);
#else
    // Test programs are built in <build>/tests, the service in <build>/tools.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/pelimora-content-service");
#endif
}

// Starts the service program on port 0, reads the base URL from the first line it prints, fetches
// a file and a route, and then expects a normal exit with code 0 after terminate().
TEST(ContentServiceProgram, ServesAndStopsOnSigterm)
{
    const QString program = serviceProgram();
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "not built: " << program.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.path() + QStringLiteral("/hello.txt"), "hello");
    writeFile(dir.path() + QStringLiteral("/routes.json"), R"([{"path": "/api", "body": "routed"}])");

    QProcess process;
    process.start(program,
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--root"), dir.path(),
                   QStringLiteral("--routes"), dir.path() + QStringLiteral("/routes.json")});
    ASSERT_TRUE(process.waitForStarted(5000));
    QByteArray line;
    // Reads until a whole line has arrived, waiting at most 5 s for each piece.
    while (!line.endsWith('\n') && process.waitForReadyRead(5000))
        line += process.readLine();
    ASSERT_TRUE(line.startsWith("listening on http://127.0.0.1:")) << line.toStdString();
    // The URL starts right after the "listening on " prefix and is trimmed of its line end.
    const QUrl base(QString::fromLatin1(line.mid(qstrlen("listening on ")).trimmed()));
    ASSERT_NE(base.port(), 0);

    QNetworkAccessManager nam;
    nam.setProxy(QNetworkProxy::NoProxy);
    EXPECT_EQ(fetch(nam, QNetworkRequest(base.resolved(QUrl(QStringLiteral("hello.txt"))))).body, QByteArray("hello"));
    EXPECT_EQ(fetch(nam, QNetworkRequest(base.resolved(QUrl(QStringLiteral("api"))))).body, QByteArray("routed"));

    // On Unix, QProcess::terminate sends SIGTERM.
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(ContentServiceProgram, AnswersOverTlsOnASecondPort)
{
    const QString program = serviceProgram();
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "not built: " << program.toStdString();
    // The certificate and key come from a directory that the build sets in PELIMORA_LOCAL_TLS_DIR.
    const QString certificate = QStringLiteral(PELIMORA_LOCAL_TLS_DIR "/cert.pem");
    const QString key = QStringLiteral(PELIMORA_LOCAL_TLS_DIR "/key.pem");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.path() + QStringLiteral("/hello.txt"), "hello over tls");

    // A TLS port needs its certificate and key.
    QProcess incomplete;
    // "--tls-key" is left out on purpose, and the program must exit with code 2 before it starts
    // serving.
    incomplete.start(program, {"--port", "0", "--tls-port", "0", "--tls-cert", certificate});
    ASSERT_TRUE(incomplete.waitForFinished(5000));
    EXPECT_EQ(incomplete.exitCode(), 2);

    QProcess process;
    process.start(
        program, {"--port", "0", "--root", dir.path(), "--tls-port", "0", "--tls-cert", certificate, "--tls-key", key});
    ASSERT_TRUE(process.waitForStarted(5000));
    QByteArray out;
    // The program prints two lines, the TLS one first, so reading goes on until both have arrived.
    while (out.count('\n') < 2 && process.waitForReadyRead(5000))
        out += process.readAll();
    const QList<QByteArray> lines = out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << out.toStdString();
    ASSERT_TRUE(lines[0].startsWith("tls listening on https://127.0.0.1:")) << out.toStdString();
    ASSERT_TRUE(lines[1].startsWith("listening on http://127.0.0.1:")) << out.toStdString();
    const QUrl tlsBase(QString::fromLatin1(lines[0].mid(qstrlen("tls listening on "))));

    QNetworkAccessManager nam;
    nam.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(tlsBase.resolved(QUrl(QStringLiteral("hello.txt"))));
    // Only this request trusts the service's certificate.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Only the service's own certificate is trusted here, and only for this request.
    tls.setCaCertificates(QSslCertificate::fromPath(certificate));
    request.setSslConfiguration(tls);
    const Fetched got = fetch(nam, request);
    EXPECT_EQ(got.error, QNetworkReply::NoError);
    EXPECT_EQ(got.body, QByteArray("hello over tls"));
    // Without that trust the handshake fails: the certificate is checked.
    QNetworkAccessManager untrusting;
    untrusting.setProxy(QNetworkProxy::NoProxy);
    EXPECT_EQ(fetch(untrusting, QNetworkRequest(tlsBase.resolved(QUrl(QStringLiteral("hello.txt"))))).error,
              QNetworkReply::SslHandshakeFailedError);

    process.terminate();
    ASSERT_TRUE(process.waitForFinished(5000));
    // The program's standard error is shown if its exit code is not 0.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

}  // namespace
