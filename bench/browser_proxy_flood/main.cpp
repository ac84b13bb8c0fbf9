// What the player's checking proxy costs while a page in the built-in browser
// floods it, as a hostile page that has found its port would: a loop of
// fetch('https://<name>.localhost:<port>/') calls, each of which opens a
// connection and sends a TLS greeting, many in flight at once. The page
// hands the demo HLS stream off to the native player; once the film plays,
// the bench finds the proxy's port (the listening socket of this process
// that answers as the proxy) and gives it to the page, which floods for the
// time measured while the film goes on under it.
//
//   none       the page hands off and floods nothing (the reference);
//   one name   `inflight` loops on a single name (the engine holds at most
//              six connections to one name at a time);
//   names      `inflight` loops spread over 64 names (the engine's own limit
//              for all connections of a page is 256).
//
//   bench_browser_proxy_flood [runs] [seconds] [inflight]   (3, 10, 256)
//
// For each: the processor time of the proxy's thread as a share of one
// core, the whole program's (web engine processes included) over the same
// time, the fetches the page saw end a second (each one connection), and
// how far the film went on meanwhile. Each run in a child of its own that
// builds the application as main() does. Run under a display:
// xvfb-run -a bench_browser_proxy_flood.
#include "../common/WindowBench.h"
#include "App/AppComposition.h"
#include "Core/App/LiveStartupServices.h"
#include "Core/Playback/PlayerManager.h"
#include "Core/Utilities/FreedMemory.h"
#include "Features/NativePlayer/NativePlayerScreenModel.h"
#include "Features/WebBrowser/WebBrowserScreenModel.h"
#include "Navigation/AppRouter.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTcpSocket>
#include <QtQml/qqmlextensionplugin.h>

#include <unistd.h>

#include <cstring>

Q_IMPORT_QML_PLUGIN(PelimoraPlugin)

using namespace windowbench;

namespace {

// The demo stream, and a flood that starts once it is given the port. The
// count of fetches ended goes to the title, where the bench reads it.
QByteArray pageHtml()
{
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>flood 0</title></head><body>"
           "<video controls muted preload=\"metadata\" src=\"/media/hls/index.m3u8?page=flood\"></video><script>"
           "var ended = 0;"
           "function loop(url) {"
           " fetch(url, {cache: 'no-store', mode: 'no-cors'}).then(function () {}, function () {}).then(function () {"
           "  if (++ended % 50 == 0) document.title = 'flood ' + ended;"
           "  loop(url); }); }"
           "window.startFlood = function (port, inflight, names) {"
           " for (var i = 0; i < inflight; i++) loop('https://s' + (i % names) + '.localhost:' + port + '/'); };"
           "</script></body></html>";
}

// Processor time of this process's proxy threads (one an engine), by the
// name they are given.
double proxySeconds()
{
    double total = 0;
    const double tick = double(::sysconf(_SC_CLK_TCK));
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "Pelimora proxy")
            continue;
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        total += (fields.value(11).toDouble() + fields.value(12).toDouble()) / tick;
    }
    return total;
}

// The ports this process listens on at 127.0.0.1.
QList<quint16> listeningPorts()
{
    QSet<QByteArray> inodes;
    QDirIterator fds(QStringLiteral("/proc/self/fd"), QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (fds.hasNext()) {
        const QString target = QFile::symLinkTarget(fds.next());
        if (target.contains(QLatin1String("socket:[")))
            inodes.insert(target.section(QLatin1Char('['), 1).chopped(1).toLatin1());
    }
    QList<quint16> ports;
    QFile table(QStringLiteral("/proc/self/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return ports;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // local address, state 0A (listen), inode
        if (fields.size() > 9 && fields[1].startsWith("0100007F:") && fields[3] == "0A" && inodes.contains(fields[9]))
            ports.append(quint16(fields[1].mid(9).toUInt(nullptr, 16)));
    }
    return ports;
}

// The one that answers a request without credentials as the proxy does.
quint16 proxyPort()
{
    for (const quint16 port : listeningPorts()) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (!probe.waitForConnected(2000))
            continue;
        probe.write("GET http://127.0.0.1/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray answer;
        while (probe.waitForReadyRead(2000))
            answer += probe.readAll();
        if (answer.startsWith("HTTP/1.1 407") && answer.contains("realm=\"pelimora\""))
            return port;
    }
    return 0;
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
    if (!window || argc < 7)
        return 1;
    AppRouter& router = *composition.context().router();
    const QString page = QString::fromLocal8Bit(argv[2]);
    const int seconds = std::atoi(argv[3]);
    const int inflight = std::atoi(argv[4]);
    const int names = std::atoi(argv[5]);
    const auto settled = [&] {
        auto* stack = window->findChild<QQuickItem*>(QStringLiteral("navigationStack"));
        return stack && !stack->property("busy").toBool();
    };
    router.navigate(AppDestination::webBrowser(page, QStringLiteral("Flood")));
    WebBrowserScreenModel* browser = nullptr;
    QQuickItem* view = nullptr;
    if (!waitFor(
            [&] {
                auto* screen = window->findChild<QQuickItem*>(QStringLiteral("screen:webBrowser"));
                browser = screen ? screen->property("screenModel").value<WebBrowserScreenModel*>() : nullptr;
                for (QQuickItem* item : screen ? screen->findChildren<QQuickItem*>() : QList<QQuickItem*>())
                    if (item->inherits("QQuickWebEngineView"))
                        view = item;
                return browser && view && browser->viewModel()->hasNativePlayableVideo() && settled();
            },
            60'000))
        return 3;
    browser->playNatively();
    NativePlayerScreenModel* player = nullptr;
    if (!waitFor(
            [&] {
                auto* screen = window->findChild<QQuickItem*>(QStringLiteral("screen:nativePlayer"));
                player = screen ? screen->property("screenModel").value<NativePlayerScreenModel*>() : nullptr;
                return player && player->playerManager()->hasRenderedFirstFrame() && settled();
            },
            60'000))
        return 4;
    const quint16 port = proxyPort();
    if (port == 0)
        return 5;
    if (inflight > 0)
        QMetaObject::invokeMethod(
            view, "runJavaScript",
            Q_ARG(QString, QStringLiteral("startFlood(%1, %2, %3)").arg(port).arg(inflight).arg(names)));
    const auto ended = [&] { return view->property("title").toString().section(QLatin1Char(' '), 1).toLongLong(); };
    // The flood reaches its pace, and what the hand-off started settles.
    pause(2'000);
    const qint64 endedBefore = ended();
    const double filmBefore = player->playerManager()->currentPosition();
    const double before = treeSeconds(::getpid());
    const double proxyBefore = proxySeconds();
    QElapsedTimer timer;
    timer.start();
    pause(seconds * 1000);
    const double wall = timer.elapsed() / 1000.0;
    const double used = treeSeconds(::getpid()) - before;
    const double proxy = proxySeconds() - proxyBefore;
    std::printf("result cpu=%.3f proxy=%.3f rate=%.1f film=%.2f wall=%.3f\n", used, proxy,
                double(ended() - endedBefore) / wall, player->playerManager()->currentPosition() - filmBefore, wall);
    std::fflush(stdout);
    return 0;
}

struct Result {
    double cpu = -1, proxy = 0, rate = 0, film = 0, wall = 0;
};

Result runInChild(const QProcessEnvironment& env, const QStringList& args)
{
    QProcess child;
    child.setProcessEnvironment(env);
    if (qEnvironmentVariableIsSet("PELIMORA_BENCH_CHILD_LOG"))
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + args);
    child.waitForFinished(-1);
    const QByteArray out = child.readAllStandardOutput();
    Result r;
    const qsizetype at = out.indexOf("result ");
    if (child.exitCode() != 0 || at < 0
        || std::sscanf(out.constData() + at, "result cpu=%lf proxy=%lf rate=%lf film=%lf wall=%lf", &r.cpu, &r.proxy,
                       &r.rate, &r.film, &r.wall)
            != 5) {
        std::fprintf(stderr, "child ended with %d\n", child.exitCode());
        r.cpu = -1;
    }
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 6 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);

    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "needs a display: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const int inflight = argc > 3 ? std::max(1, std::atoi(argv[3])) : 256;
    DemoService demo;
    if (!demo.start() || !demo.addPage(QStringLiteral("/bench/flood.html"), pageHtml()))
        return 1;
    QTemporaryDir home;
    struct Case {
        const char* name;
        int inflight;
        int names;
        std::vector<double> cpu, proxy, rate, film;
    };
    std::vector<Case> cases = {{"no flood", 0, 1, {}, {}, {}, {}},
                               {"one name", inflight, 1, {}, {}, {}, {}},
                               {"64 names", inflight, 64, {}, {}, {}, {}}};
    for (int run = 0; run < runs; ++run) {
        for (Case& c : cases) {
            QProcessEnvironment env = childEnvironment(
                home.path() + QStringLiteral("/%1-%2-%3").arg(run).arg(c.inflight).arg(c.names), demo.base());
            seedReturningUser(env);
            // The browser engine refuses its sandbox to root (as in a container).
            if (::geteuid() == 0)
                env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
            const Result r = runInChild(env,
                                        {demo.base() + QStringLiteral("bench/flood.html"), QString::number(seconds),
                                         QString::number(c.inflight), QString::number(c.names), QStringLiteral("x")});
            std::printf("run %d %-10s proxy thread %5.1f %% of a core; program %6.2f s over %.0f s; %7.0f fetches/s; "
                        "film +%.1f s\n",
                        run + 1, c.name, r.wall > 0 ? 100.0 * r.proxy / r.wall : 0.0, r.cpu, r.wall, r.rate, r.film);
            std::fflush(stdout);
            if (r.cpu < 0)
                continue;
            c.cpu.push_back(r.cpu);
            c.proxy.push_back(100.0 * r.proxy / r.wall);
            c.rate.push_back(r.rate);
            c.film.push_back(r.film);
        }
    }
    for (const Case& c : cases) {
        std::printf("%s (%d in flight)\n", c.name, c.inflight);
        report("  proxy thread, % of a core", c.proxy, "%");
        report("  whole program, s of processor time", c.cpu, "s");
        report("  fetches ended a second", c.rate, "/s");
        report("  film played meanwhile", c.film, "s");
    }
    // The goal is the proxy's: the rest of what the flood costs is the page's
    // own loop in the web engine, as it would be in any browser.
    const double proxy = median(cases[2].proxy);
    std::printf("%-58s %6.1f %%  (goal <= 5 %%: %s)\n", "proxy thread under the flood (64 names)", proxy,
                proxy <= 5.0 ? "met" : "not met");
    if (median(cases[0].cpu) > 0)
        std::printf("%-58s %6.2f\n", "program under the flood (64 names) / without",
                    median(cases[2].cpu) / median(cases[0].cpu));
    return 0;
}
