#include "Platform/Web/AdBlockInterceptor.h"

#include "ContentService/LocalContentService.h"
#include "Core/AdBlock/AdBlockManager.h"
#include "support/CoroutineRunner.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrlQuery>
#include <QtWebEngineQuick/QQuickWebEngineProfile>
#include <gtest/gtest.h>

#include <memory>

using testsupport::waitUntil;

namespace {

// The page (on 127.0.0.1) loads an "ad" image from the other loopback name,
// the same path from its own host, and a frame from the other name; it hides
// nothing by itself. Its title reports what happened once all three are done.
const char* const kPage = R"(<!doctype html>
<html><head><title>loading</title>
<style>body { background: #fff; font: 16px sans-serif; } div { padding: 8px; margin: 4px; background: #fd8; }</style>
</head><body>
<div class="ad-banner" id="cosmetic">advertisement banner</div>
<div id="content">the story</div>
<iframe src="http://localhost:%PORT%/frame.html" width="300" height="120"></iframe>
<script>
var state = { run: location.search };
function report() {
  if (!('third' in state && 'first' in state && 'frame' in state)) return;
  state.cosmetic = getComputedStyle(document.getElementById('cosmetic')).display;
  state.content = getComputedStyle(document.getElementById('content')).display;
  document.title = JSON.stringify(state);
}
function probe(key, src) {
  var img = new Image();
  img.onload = function () { state[key] = 'loaded'; report(); };
  img.onerror = function () { state[key] = 'failed'; report(); };
  img.src = src;
  document.body.appendChild(img);
}
window.addEventListener('message', function (e) { state.frame = String(e.data); report(); });
probe('third', 'http://localhost:%PORT%/doubleclick.net/ad.png' + location.search);
probe('first', '/doubleclick.net/own.png' + location.search);
</script></body></html>)";

const char* const kFrame = R"(<!doctype html>
<html><body>
<div class="ad-banner" id="hidden">frame advertisement</div><div id="shown">frame text</div>
<script>
window.addEventListener('load', function () {
  parent.postMessage(getComputedStyle(document.getElementById('hidden')).display + '/'
    + getComputedStyle(document.getElementById('shown')).display, '*');
});
</script></body></html>)";

const char* const kWindow = R"(
import QtQuick
import QtWebEngine
Window {
    width: 800; height: 500; visible: true
    property alias profile: profile
    property alias view: view
    WebEngineProfile { id: profile; offTheRecord: true }
    WebEngineView { id: view; anchors.fill: parent; profile: profile }
}
)";

// Host names of the hiding cases; the web engine resolves them to the local
// service. Its flags are read once, when the first web view of the process
// starts the engine, so every suite here maps them before that.
void mapSiteHosts()
{
    static const bool mapped = [] {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        flags += " \"--host-resolver-rules=MAP *.example 127.0.0.1\"";
        return qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    }();
    Q_UNUSED(mapped);
}

class AdBlockWebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mapSiteHosts();
        ASSERT_TRUE(m_service.start());
        const QByteArray port = QByteArray::number(m_service.port());
        addRoute("/page.html", QByteArray(kPage).replace("%PORT%", port), "text/html; charset=utf-8");
        addRoute("/frame.html", kFrame, "text/html; charset=utf-8");
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
        addRoute("/doubleclick.net/", png, "image/png", true);

        QQmlComponent component(&m_engine);
        component.setData(kWindow, QUrl());
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(m_window) << component.errorString().toStdString();
        m_view = m_window->property("view").value<QObject*>();
        m_profile = m_window->property("profile").value<QQuickWebEngineProfile*>();
        ASSERT_TRUE(m_view && m_profile);
        m_profile->setUrlRequestInterceptor(&m_interceptor);
        m_list = ContentRuleList::compile(QString::fromLatin1(AdBlockManager::kIdentifier),
                                          AdBlockManager::blockRulesJSON().toUtf8());
    }

    void TearDown() override
    {
        if (m_profile)
            m_profile->setUrlRequestInterceptor(nullptr);
        m_window.reset();
    }

    void addRoute(const QString& path, const QByteArray& body, const QByteArray& type, bool prefix = false)
    {
        LocalContentService::Route route;
        route.path = path;
        route.prefix = prefix;
        route.body = body;
        route.headers = {{"Content-Type", type}, {"Cache-Control", "no-store"}};
        ASSERT_TRUE(m_service.addRoute(route));
    }

    QObject* scripts() const { return m_profile->property("userScripts").value<QObject*>(); }
    int hidingScripts() const
    {
        QList<QWebEngineScript> found;
        EXPECT_TRUE(QMetaObject::invokeMethod(scripts(), "find", Q_RETURN_ARG(QList<QWebEngineScript>, found),
                                              Q_ARG(QString, QString::fromLatin1(AdBlockHidingScript::kName))));
        return static_cast<int>(found.size());
    }

    // What the browser does when the switch goes on, and off.
    void switchOn()
    {
        m_interceptor.setRuleList(m_list);
        ASSERT_TRUE(AdBlockHidingScript::install(m_profile, *m_list));
        EXPECT_EQ(hidingScripts(), 1);
    }
    void switchOff()
    {
        m_interceptor.clear();
        ASSERT_TRUE(AdBlockHidingScript::remove(m_profile));
        EXPECT_EQ(hidingScripts(), 0);
    }

    // Loads the page (each run at its own address, so nothing comes from a
    // cache) and returns its report.
    QJsonObject loadPage(const QString& name)
    {
        const QString run = QStringLiteral("?run=") + name;
        m_service.clearRequests();
        QUrl url = m_service.url(QStringLiteral("page.html"));
        url.setQuery(run.mid(1));
        m_view->setProperty("url", url);
        QJsonObject report;
        const bool done = waitUntil(
            [&] {
                report = QJsonDocument::fromJson(m_view->property("title").toString().toUtf8()).object();
                return report.value(QStringLiteral("run")).toString() == run;
            },
            std::chrono::seconds(30));
        saveScreenshot(name);
        EXPECT_TRUE(done) << "page title: " << m_view->property("title").toString().toStdString();
        return report;
    }

    // The page as drawn: a few frames after the report, which comes before
    // the engine has painted.
    void saveScreenshot(const QString& name)
    {
        int frames = 0;
        const auto counting
            = QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, m_window.get(), [&] { ++frames; });
        waitUntil([&] { return frames >= 3; }, std::chrono::seconds(1));
        QObject::disconnect(counting);
        const QString dir = QStringLiteral(PELIMORA_ARTIFACT_DIR);
        QDir().mkpath(dir);
        m_window->grabWindow().save(QDir(dir).filePath(QStringLiteral("adblock-%1.png").arg(name)));
    }

    int requestsTo(const char* path) const
    {
        return static_cast<int>(m_service.requestsTo(QString::fromLatin1(path)).size());
    }

    LocalContentService m_service;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QObject* m_view = nullptr;
    QQuickWebEngineProfile* m_profile = nullptr;
    AdBlockInterceptor m_interceptor;
    std::shared_ptr<const ContentRuleList> m_list;
};

TEST_F(AdBlockWebViewTest, BlocksThirdPartyAdsAndHidesAdElementsOnlyWhileSwitchedOn)
{
    switchOn();
    const QJsonObject on = loadPage(QStringLiteral("on"));
    EXPECT_EQ(on.value("third").toString(), "failed");  // localhost is another site than 127.0.0.1
    EXPECT_EQ(on.value("first").toString(), "loaded");  // the same text on the page's own host
    EXPECT_EQ(on.value("cosmetic").toString(), "none");
    EXPECT_EQ(on.value("content").toString(), "block");
    EXPECT_EQ(on.value("frame").toString(), "none/block");  // hidden in a cross-site frame too
    EXPECT_EQ(requestsTo("/doubleclick.net/ad.png"), 0);  // never left the engine
    EXPECT_EQ(requestsTo("/doubleclick.net/own.png"), 1);

    switchOff();
    const QJsonObject off = loadPage(QStringLiteral("off"));
    EXPECT_EQ(off.value("third").toString(), "loaded");
    EXPECT_EQ(off.value("first").toString(), "loaded");
    EXPECT_EQ(off.value("cosmetic").toString(), "block");
    EXPECT_EQ(off.value("frame").toString(), "block/block");
    EXPECT_EQ(requestsTo("/doubleclick.net/ad.png"), 1);

    // And on again (twice: the script is replaced, not added a second time):
    // the list takes effect without a new profile.
    switchOn();
    switchOn();
    const QJsonObject again = loadPage(QStringLiteral("again"));
    EXPECT_EQ(again.value("third").toString(), "failed");
    EXPECT_EQ(again.value("cosmetic").toString(), "none");
}

// Hiding rules judged by the page script in each frame: the "url-filter"
// against the frame's own address, the domain lists against the top
// document's host, the load type by whether the frame is of the top
// document's origin.
const char* const kHidingRules = R"([
  {"trigger": {"url-filter": ".*", "if-domain": ["news.example"]}, "action": {"type": "css-display-none", "selector": ".promo-box"}},
  {"trigger": {"url-filter": "/article/"}, "action": {"type": "css-display-none", "selector": "#comments"}},
  {"trigger": {"url-filter": ".*", "unless-domain": ["*blog.example"]}, "action": {"type": "css-display-none", "selector": ".sidebar-ad"}},
  {"trigger": {"url-filter": ".*", "load-type": ["third-party"]}, "action": {"type": "css-display-none", "selector": ".frame-only"}},
  {"trigger": {"url-filter": ".*", "load-type": ["first-party"]}, "action": {"type": "css-display-none", "selector": ".top-only"}},
  {"trigger": {"url-filter": "/ARTICLE/", "url-filter-is-case-sensitive": true}, "action": {"type": "css-display-none", "selector": ".caps"}},
  {"trigger": {"url-filter": ".*", "resource-type": ["image"]}, "action": {"type": "css-display-none", "selector": ".never"}},
  {"trigger": {"url-filter": "/block-only/"}, "action": {"type": "block"}}
])";

// Every document (top or frame) names the elements it shows hidden; the top
// one puts a frame at the address its query names and reports both.
const char* const kHidingDocument = R"(<!doctype html>
<html><head><title>loading</title></head><body>
<div class="promo-box">p</div><div id="comments">c</div><div class="sidebar-ad">s</div>
<div class="frame-only">f</div><div class="top-only">t</div><div class="caps">k</div><div class="never">n</div>
<script>
function hidden() {
  var out = [];
  document.querySelectorAll('body > div').forEach(function (d) {
    if (getComputedStyle(d).display === 'none') out.push(d.id ? '#' + d.id : '.' + d.className);
  });
  return out.join(' ');
}
var params = new URLSearchParams(location.search);
if (window.top !== window) {
  window.addEventListener('load', function () { parent.postMessage(hidden(), '*'); });
} else {
  var state = { run: params.get('run') };
  window.addEventListener('message', function (e) {
    state.frame = String(e.data);
    state.top = hidden();
    document.title = JSON.stringify(state);
  });
  var frame = document.createElement('iframe');
  frame.src = params.get('frame');
  document.body.appendChild(frame);
}
</script></body></html>)";

TEST_F(AdBlockWebViewTest, HidingRulesFollowTheirTriggersInEveryFrame)
{
    for (const char* path : {"/article/1", "/article/2", "/home", "/ARTICLE/3", "/frame/home", "/frame/article/9"})
        addRoute(QString::fromLatin1(path), kHidingDocument, "text/html; charset=utf-8");
    const auto list = ContentRuleList::compile(QStringLiteral("hiding"), kHidingRules);
    // Installed on the view, as each browser screen does.
    ASSERT_TRUE(AdBlockHidingScript::install(m_view, *list));

    const QString port = QString::number(m_service.port());
    const auto at = [&](const char* host, const char* path) {
        return QStringLiteral("http://%1:%2%3").arg(QString::fromLatin1(host), port, QString::fromLatin1(path));
    };
    const struct {
        const char* name;
        QString top;
        QString frame;
        const char* topHidden;
        const char* frameHidden;
    } cases[] = {
        // A news article with a frame of another site.
        {"news", at("news.example", "/article/1"), at("any.example", "/frame/home"),
         ".promo-box #comments .sidebar-ad .top-only", ".promo-box .sidebar-ad .frame-only"},
        // A blog: its unless-domain spares it; the other site's frame holds
        // an article address of its own.
        {"blog", at("blog.example", "/article/2"), at("news.example", "/frame/article/9"), "#comments .top-only",
         "#comments .frame-only"},
        // Any other site, with a frame of its own origin: first party.
        {"any", at("any.example", "/home"), at("any.example", "/frame/article/9"), ".sidebar-ad .top-only",
         "#comments .sidebar-ad .top-only"},
        // The case-sensitive filter takes the upper-case address only.
        {"caps", at("news.example", "/ARTICLE/3"), at("any.example", "/frame/home"),
         ".promo-box #comments .sidebar-ad .top-only .caps", ".promo-box .sidebar-ad .frame-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QUrl url(c.top);
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("run"), QString::fromLatin1(c.name));
        // Encoded whole, so that the frame's path is no part of the top address.
        query.addQueryItem(QStringLiteral("frame"), QString::fromLatin1(QUrl::toPercentEncoding(c.frame)));
        url.setQuery(query);
        m_view->setProperty("url", url);
        QJsonObject report;
        const bool done = waitUntil(
            [&] {
                report = QJsonDocument::fromJson(m_view->property("title").toString().toUtf8()).object();
                return report.value(QStringLiteral("run")).toString() == QString::fromLatin1(c.name);
            },
            std::chrono::seconds(30));
        ASSERT_TRUE(done) << "page title: " << m_view->property("title").toString().toStdString();
        saveScreenshot(QStringLiteral("hiding-%1").arg(QString::fromLatin1(c.name)));
        EXPECT_EQ(report.value("top").toString().toStdString(), c.topHidden);
        EXPECT_EQ(report.value("frame").toString().toStdString(), c.frameHidden);
    }
}

TEST(AdBlockInterceptorRequests, JudgeNavigationsAgainstThemselvesAndTheRestAgainstTheTopDocument)
{
    using R = QWebEngineUrlRequestInfo;
    const QUrl page("http://127.0.0.1:8080/page.html");
    const QUrl ad("http://localhost:8080/doubleclick.net/ad.png");
    const struct {
        R::ResourceType type;
        ContentResourceType expected;
        bool thirdParty;
    } cases[] = {
        {R::ResourceTypeMainFrame, ContentResourceType::Document, false},
        {R::ResourceTypeNavigationPreloadMainFrame, ContentResourceType::Document, false},
        {R::ResourceTypeSubFrame, ContentResourceType::Document, true},
        {R::ResourceTypeImage, ContentResourceType::Image, true},
        {R::ResourceTypeFavicon, ContentResourceType::Image, true},
        {R::ResourceTypeScript, ContentResourceType::Script, true},
        {R::ResourceTypeWorker, ContentResourceType::Script, true},
        {R::ResourceTypeStylesheet, ContentResourceType::StyleSheet, true},
        {R::ResourceTypeFontResource, ContentResourceType::Font, true},
        {R::ResourceTypeMedia, ContentResourceType::Media, true},
        {R::ResourceTypeXhr, ContentResourceType::Fetch, true},
        {R::ResourceTypePing, ContentResourceType::Ping, true},
        {R::ResourceTypeWebSocket, ContentResourceType::WebSocket, true},
        {R::ResourceTypeSubResource, ContentResourceType::Raw, true},
        {R::ResourceTypeUnknown, ContentResourceType::Other, true},
    };
    for (const auto& c : cases) {
        const ContentRequest request = AdBlockInterceptor::requestFor(ad, page, c.type);
        EXPECT_EQ(request.resourceType, c.expected) << c.type;
        EXPECT_EQ(request.thirdParty, c.thirdParty) << c.type;
        EXPECT_EQ(request.documentHost, c.thirdParty ? QStringLiteral("127.0.0.1") : QStringLiteral("localhost"))
            << c.type;
    }
}

TEST(AdBlockInterceptorRequests, HidingScriptRunsInEveryFrameAtDocumentCreation)
{
    const auto list = ContentRuleList::compile(QStringLiteral("x"), AdBlockManager::blockRulesJSON().toUtf8());
    const QWebEngineScript script = AdBlockHidingScript::make(*list);
    EXPECT_EQ(script.name(), QString::fromLatin1(AdBlockHidingScript::kName));
    EXPECT_EQ(script.injectionPoint(), QWebEngineScript::DocumentCreation);
    EXPECT_TRUE(script.runsOnSubFrames());
    // The page script of its own file, called with the list's hiding rules.
    EXPECT_TRUE(script.sourceCode().contains(QString::fromUtf8(list->hidingRulesJson())));
    EXPECT_TRUE(script.sourceCode().contains(QStringLiteral("display: none !important")));
    const auto none = ContentRuleList::compile(QStringLiteral("none"), "[]");
    EXPECT_TRUE(AdBlockHidingScript::make(*none).sourceCode().isEmpty());

    // An object without a script collection is reported, not crashed on.
    QObject plain;
    EXPECT_FALSE(AdBlockHidingScript::install(&plain, *list));
    EXPECT_FALSE(AdBlockHidingScript::remove(&plain));
    EXPECT_FALSE(AdBlockHidingScript::remove(nullptr));
}

}  // namespace
