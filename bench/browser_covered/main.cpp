// What a browser screen costs while the native player covers it: the
// processor time of the whole program (its own process and every process of
// the web engine below it, from /proc) over 10 s of native playback of the
// demo stream, handed off from
//
//   still      a page that shows the stream and nothing else (the peer);
//   animated   the same page with a canvas drawn on every animation frame
//              and a CSS animation;
//   stacked    seven browser screens of the animating page, one over the
//              other (as six addresses typed one after another leave them),
//              the top one handing off;
//   insisting  the still page with a clip, an audio element and one in no
//              document that it starts again every 500 ms, as advert
//              players retry their autoplay;
//   blank frame  the still page with a blank frame it makes by script, whose
//              own functions no script of the application wraps: an Audio
//              made there, the animating page's canvas drawn through the
//              frame's requestAnimationFrame, and a clip of the page
//              started again every 300 ms through the frame's play().
//
//   bench_browser_covered [runs] [seconds]
//
// Each run measures the cases in turn, each in a child of its own that
// builds the application as main() does; printed: the seconds of processor
// time per run, their medians and the ratios to the still page's.
// PELIMORA_BENCH_NO_HOLD: covered pages are not held (to tell the hold's
// part apart; their media stay paused and suspended). PELIMORA_BENCH_ONLY=<text>: only the cases whose name holds
// the text, beside the still page.
//
// Run under a display: xvfb-run -a bench_browser_covered.
#include "../common/WindowBench.h"
#include "App/AppComposition.h"
#include "Core/App/LiveStartupServices.h"
#include "Core/Playback/PlayerManager.h"
#include "Core/Utilities/FreedMemory.h"
#include "Features/NativePlayer/NativePlayerScreenModel.h"
#include "Features/WebBrowser/WebBrowserScreenModel.h"
#include "Navigation/AppRouter.h"
#include "Platform/Web/WebViewBridge.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <unistd.h>

#include <cstring>
#include <functional>

Q_IMPORT_QML_PLUGIN(PelimoraPlugin)

using namespace windowbench;

namespace {

// The demo stream, and for the animating page a canvas redrawn on every
// animation frame and a CSS animation; the insisting page plays the demo
// clip and its sound and starts them again every 500 ms.
QByteArray pageHtml(bool animated, bool insisting = false, bool blankFrame = false)
{
    QByteArray html = "<!doctype html><html><head><meta charset=\"utf-8\"><title>Covered</title><style>"
                      "video { width: 480px; height: 270px; }"
                      "@keyframes spin { to { transform: rotate(360deg); } }"
                      "#spinner { width: 120px; height: 120px; background: #c33; animation: spin 2s linear infinite; }"
                      "</style></head><body>"
                      "<video controls muted preload=\"metadata\" src=\"/media/hls/index.m3u8?page=covered\"></video>";
    if (animated)
        html += "<canvas id=\"canvas\" width=\"1280\" height=\"720\"></canvas><div id=\"spinner\"></div><script>"
                "var c = document.getElementById('canvas').getContext('2d'); var n = 0;"
                "function draw() { n++; for (var i = 0; i < 400; i++) {"
                " c.fillStyle = 'hsl(' + ((n * 3 + i * 9) % 360) + ', 80%, 50%)';"
                " c.fillRect((i * 37 + n * 5) % 1280, (i * 23 + n * 3) % 720, 60, 40); }"
                " requestAnimationFrame(draw); }"
                "requestAnimationFrame(draw);</script>";
    if (insisting)
        // Its clip from a blob, so that the film stays the stream handed off.
        html += "<video id=\"clip\" muted loop autoplay></video>"
                "<audio id=\"sound\" loop autoplay src=\"/media/demo.webm\"></audio><script>"
                "var clip = document.getElementById('clip'); var sound = document.getElementById('sound');"
                "var loose = new Audio('/media/demo.webm'); loose.loop = true;"
                "fetch('/media/demo.webm').then(function (r) { return r.blob(); }).then(function (b) {"
                " clip.src = URL.createObjectURL(b); });"
                "function start() { [clip, sound, loose].forEach(function (m) { m.play().catch(function () {}); }); }"
                "start(); setInterval(start, 500);</script>";
    if (blankFrame)
        html += "<canvas id=\"canvas\" width=\"1280\" height=\"720\"></canvas>"
                "<video id=\"clip\" muted loop></video><script>"
                "var blank = document.createElement('iframe'); blank.width = 40; blank.height = 30;"
                "document.body.appendChild(blank); var own = blank.contentWindow;"
                "var play = own.HTMLMediaElement.prototype.play;"
                "var sound = new own.Audio('/media/demo.webm'); sound.loop = true;"
                "play.call(sound).catch(function () {});"
                "var c = document.getElementById('canvas').getContext('2d'); var n = 0;"
                "function draw() { n++; for (var i = 0; i < 400; i++) {"
                " c.fillStyle = 'hsl(' + ((n * 3 + i * 9) % 360) + ', 80%, 50%)';"
                " c.fillRect((i * 37 + n * 5) % 1280, (i * 23 + n * 3) % 720, 60, 40); }"
                " own.requestAnimationFrame(draw); }"
                "own.requestAnimationFrame(draw);"
                "var clip = document.getElementById('clip');"
                "fetch('/media/demo.webm').then(function (r) { return r.blob(); }).then(function (b) {"
                " clip.src = URL.createObjectURL(b); });"
                "setInterval(function () { play.call(clip).catch(function () {}); }, 300);</script>";
    return html + "</body></html>";
}

int runChild(int argc, char** argv)
{
    FreedMemory::holdThresholds();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication qapp(argc, argv);
    AppComposition composition{liveStartupServices()};
    QQmlApplicationEngine engine;
    QQuickWindow* window = composition.load(engine);
    if (!window)
        return 1;
    AppRouter& router = *composition.context().router();
    const QString page = QString::fromLocal8Bit(argv[3]);
    const int screens = std::max(1, std::atoi(argv[4]));
    const int seconds = std::atoi(argv[5]);
    const auto settled = [&] {
        auto* stack = window->findChild<QQuickItem*>(QStringLiteral("navigationStack"));
        return stack && !stack->property("busy").toBool();
    };
    const auto browsers = [&] { return window->findChildren<QQuickItem*>(QStringLiteral("screen:webBrowser")); };
    const auto modelOf = [](QQuickItem* screen) {
        return screen ? screen->property("screenModel").value<WebBrowserScreenModel*>() : nullptr;
    };
    WebBrowserScreenModel* top = nullptr;
    for (int i = 0; i < screens; ++i) {
        router.navigate(AppDestination::webBrowser(page, QStringLiteral("Covered")));
        if (!waitFor(
                [&] {
                    for (QQuickItem* screen : browsers())
                        if (WebBrowserScreenModel* model = modelOf(screen);
                            model && model->pathIndex() == i && model->viewModel()->hasNativePlayableVideo())
                            top = model;
                    return top && top->pathIndex() == i && settled();
                },
                60'000))
            return 3;
    }
    if (!top)
        return 3;
    top->playNatively();
    QQuickItem* player = nullptr;
    if (!waitFor(
            [&] {
                player = window->findChild<QQuickItem*>(QStringLiteral("screen:nativePlayer"));
                auto* model = player ? player->property("screenModel").value<NativePlayerScreenModel*>() : nullptr;
                return model && model->playerManager()->hasRenderedFirstFrame() && settled();
            },
            60'000))
        return 4;
    if (qEnvironmentVariableIsSet("PELIMORA_BENCH_NO_HOLD"))
        for (auto* bridge : window->findChildren<WebViewBridge*>())
            bridge->setPageHeld(false);
    // What the hand-off started settles.
    pause(2'000);
    const double before = treeSeconds(::getpid());
    QElapsedTimer timer;
    timer.start();
    pause(seconds * 1000);
    const double used = treeSeconds(::getpid()) - before;
    std::printf("result cpu=%.3f wall=%.3f\n", used, timer.elapsed() / 1000.0);
    std::fflush(stdout);
    return 0;
}

double runInChild(const QProcessEnvironment& env, const QStringList& args)
{
    QProcess child;
    child.setProcessEnvironment(env);
    // PELIMORA_BENCH_CHILD_LOG: the child's log lines on this one's.
    if (qEnvironmentVariableIsSet("PELIMORA_BENCH_CHILD_LOG"))
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + args);
    child.waitForFinished(-1);
    const QByteArray out = child.readAllStandardOutput();
    double cpu = -1, wall = 0;
    const qsizetype at = out.indexOf("result ");
    if (child.exitCode() != 0 || at < 0
        || std::sscanf(out.constData() + at, "result cpu=%lf wall=%lf", &cpu, &wall) != 2)
        std::fprintf(stderr, "child ended with %d\n", child.exitCode());
    return cpu;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 5 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);

    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "needs a display: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    DemoService demo;
    if (!demo.start() || !demo.addPage(QStringLiteral("/bench/still.html"), pageHtml(false))
        || !demo.addPage(QStringLiteral("/bench/animated.html"), pageHtml(true))
        || !demo.addPage(QStringLiteral("/bench/insisting.html"), pageHtml(false, true))
        || !demo.addPage(QStringLiteral("/bench/blank-frame.html"), pageHtml(false, false, true)))
        return 1;
    QTemporaryDir home;
    struct Case {
        const char* name;
        const char* page;
        int screens;
        std::vector<double> cpu;
    };
    std::vector<Case> cases = {{"still page", "bench/still.html", 1, {}},
                               {"animating page", "bench/animated.html", 1, {}},
                               {"seven animating pages stacked", "bench/animated.html", 7, {}},
                               {"page restarting media every 0.5 s", "bench/insisting.html", 1, {}},
                               {"page playing through a blank frame", "bench/blank-frame.html", 1, {}}};
    // PELIMORA_BENCH_ONLY: the cases whose name holds that text, the still
    // page's among them (the peer).
    const QString only = qEnvironmentVariable("PELIMORA_BENCH_ONLY");
    for (int run = 0; run < runs; ++run) {
        for (Case& c : cases) {
            if (!only.isEmpty() && &c != &cases[0] && !QString::fromLatin1(c.name).contains(only))
                continue;
            QProcessEnvironment env = childEnvironment(home.path() + QStringLiteral("/%1-%2").arg(run).arg(c.screens)
                                                           + QString::fromLatin1(c.page).section('/', -1),
                                                       demo.base());
            seedReturningUser(env);
            // The browser engine refuses its sandbox to root (as in a container).
            if (::geteuid() == 0)
                env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
            const double cpu = runInChild(env,
                                          {QStringLiteral("covered"), demo.base() + QLatin1String(c.page),
                                           QString::number(c.screens), QString::number(seconds)});
            std::printf("run %d %-32s %.2f s of processor time over %d s\n", run + 1, c.name, cpu, seconds);
            std::fflush(stdout);
            if (cpu > 0)
                c.cpu.push_back(cpu);
        }
    }
    for (const Case& c : cases)
        if (!c.cpu.empty())
            report(c.name, c.cpu, "s");
    for (const auto& [at, name] : {std::pair{1, "animating page / still page"},
                                   {2, "seven stacked / still page"},
                                   {3, "restarting media / still page"},
                                   {4, "blank frame / still page"}})
        if (!cases[at].cpu.empty())
            ratio(name, median(cases[at].cpu), median(cases[0].cpu), 1.25);
    return 0;
}
