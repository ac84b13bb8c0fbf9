// The browser's memory over time, read from the program's own resident set
// (VmRSS) in a child that builds the application as main() does:
//
//   bench_browser_memory flood [seconds] [kinds...]
//     a page posts forged page messages of one kind (playError, videoState,
//     detected; 2,000 characters each) as fast as it can for `seconds`
//     (default 20); printed: the messages posted, the log lines written, the
//     resident set before, at its highest and at the end, and after the page
//     is closed;
//   bench_browser_memory soak [cycles]
//     the demo page's stream handed to the native player and back `cycles`
//     times (default 40); printed: the resident set after each return, also
//     after malloc_trim, the allocator's memory in use, the resident set by
//     kind of mapping after cycle 2 and the last, and the growth per cycle
//     over the last 30. To tell the parts apart:
//     PELIMORA_BENCH_PLAYER_ONLY (the player pushed from the home page, no
//     browser), PELIMORA_BENCH_COVER_WITH_SEARCH (the search screen over the
//     page instead of the player), PELIMORA_BENCH_NO_FIRST_DRAW,
//     PELIMORA_BENCH_NO_ENGINE_AHEAD, PELIMORA_BENCH_NO_FREEZE (one part of
//     the hand-off left out), PELIMORA_BENCH_EACH_MAPPING (anonymous
//     mappings one by one), PELIMORA_BENCH_DYNAMIC_THRESHOLDS (the
//     allocator's thresholds left to grow, as before main() fixed them).
//     After each return the allocator's own figures are printed too
//     ("allocator cycle N": held from the system, free, arenas).
//
// Run under a display: xvfb-run -a bench_browser_memory soak. With
// PELIMORA_BENCH_WRAPPER=heaptrack the child runs under that program.
#include "../common/WindowBench.h"
#include "App/AppComposition.h"
#include "App/AppContext.h"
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
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <cstring>
#include <functional>

Q_IMPORT_QML_PLUGIN(PelimoraPlugin)

using namespace windowbench;

namespace {

// The process's resident set, in MiB.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

std::atomic<long> g_logLines{0};
std::atomic<long> g_dropReports{0};
QtMessageHandler g_previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("[Pelimora]"))) {
        ++g_logLines;
        if (message.contains(QStringLiteral("网页消息过多")))
            ++g_dropReports;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

class Counter : public QObject {
    Q_OBJECT
public:
    long value = 0;
public slots:
    void count() { ++value; }
};

struct App {
    AppComposition composition{liveStartupServices()};
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;

    QQuickItem* screen(const char* name) const
    {
        return window->findChild<QQuickItem*>(QStringLiteral("screen:") + QLatin1String(name));
    }
    WebBrowserScreenModel* browser() const
    {
        QQuickItem* page = screen("webBrowser");
        return page ? page->property("screenModel").value<WebBrowserScreenModel*>() : nullptr;
    }
    NativePlayerScreenModel* player() const
    {
        QQuickItem* page = screen("nativePlayer");
        return page ? page->property("screenModel").value<NativePlayerScreenModel*>() : nullptr;
    }
    bool settled() const
    {
        auto* stack = window->findChild<QQuickItem*>(QStringLiteral("navigationStack"));
        return stack && !stack->property("busy").toBool();
    }
    AppRouter& router() { return *composition.context().router(); }
};

int runFlood(App& app, const QString& page, int seconds)
{
    app.router().navigate(AppDestination::webBrowser(page, QStringLiteral("Flood")));
    const auto posted = [&] {
        WebBrowserScreenModel* model = app.browser();
        const QString title = model ? model->viewModel()->pageTitle() : QString();
        return title.startsWith(QLatin1String("Flood ")) ? title.mid(6).toLong() : -1L;
    };
    if (!waitFor([&] { return posted() > 0; }, 60'000))
        return 3;
    // Console messages the view delivered to the program.
    auto* view = app.window->findChild<QQuickItem*>(QStringLiteral("webView"));
    Counter delivered;
    if (view)
        QObject::connect(view, SIGNAL(javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, QString, int, QString)),
                         &delivered, SLOT(count()));
    const double before = residentMiB();
    const long linesBefore = g_logLines;
    const long postedBefore = posted();
    double highest = before;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < seconds * 1000) {
        pause(1000);
        const double now = residentMiB();
        highest = std::max(highest, now);
        std::printf("  %4.1f s: rss=%.1f posted=%ld delivered=%ld\n", timer.elapsed() / 1000.0, now,
                    posted() - postedBefore, delivered.value);
        std::fflush(stdout);
    }
    const double atEnd = residentMiB();
    const long sent = posted() - postedBefore;
    const long lines = g_logLines - linesBefore;
    app.router().pop();
    waitFor([&] { return app.screen("webBrowser") == nullptr; }, 30'000);
    pause(3'000);
    const double closed = residentMiB();
    malloc_trim(0);
    std::printf("result posted=%ld lines=%ld reports=%ld before=%.1f highest=%.1f end=%.1f closed=%.1f trimmed=%.1f "
                "seconds=%.1f\n",
                sent, lines, long(g_dropReports), before, highest, atEnd, closed, residentMiB(),
                timer.elapsed() / 1000.0);
    return 0;
}

// What the C library's allocator holds from the system over all its arenas,
// what of it is free, and the number of arenas (from malloc_info).
void printAllocator(int cycle)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (!out)
        return;
    malloc_info(0, out);
    std::fclose(out);
    const QByteArray xml(text, qsizetype(size));
    std::free(text);
    // The closing totals follow the last arena's own.
    const qsizetype totals = xml.lastIndexOf("</heap>");
    const auto figure = [&](const char* tag) -> double {
        const qsizetype at = xml.indexOf(tag, totals);
        if (at < 0)
            return 0;
        const qsizetype value = xml.indexOf("size=\"", at) + 6;
        return xml.mid(value, xml.indexOf('"', value) - value).toDouble() / 1048576.0;
    };
    std::printf("allocator cycle %d system=%.1f free_fast=%.1f free_rest=%.1f mmapped=%.1f arenas=%lld\n", cycle,
                figure("<system type=\"current\""), figure("<total type=\"fast\""), figure("<total type=\"rest\""),
                figure("<total type=\"mmap\""), qlonglong(xml.count("<heap nr=")));
}

// The resident set by kind of mapping: the file, or "anon" with the
// mapping's permissions; printed as "map <tag> <MiB> <mappings> <kind>".
void printMappings(const char* tag)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    std::map<QByteArray, std::pair<qint64, int>> kinds;
    QByteArray current;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            // PELIMORA_BENCH_EACH_MAPPING: anonymous mappings one by one.
            static const bool each = qEnvironmentVariableIsSet("PELIMORA_BENCH_EACH_MAPPING");
            current = fields.size() >= 6 ? fields[5]
                                         : QByteArray("anon ") + fields[1] + (each ? " " + fields[0] : QByteArray());
            ++kinds[current].second;
        } else if (line.startsWith("Rss:") && fields.size() >= 2) {
            kinds[current].first += fields[1].toLongLong();
        }
    }
    for (const auto& [name, figures] : kinds)
        if (figures.first >= 1024)
            std::printf("map %s %.1f %d %s\n", tag, figures.first / 1024.0, figures.second, name.constData());
}

int runSoak(App& app, const QString& page, int cycles)
{
    // PELIMORA_BENCH_PLAYER_ONLY: the player opened from the home page, no
    // browser (to tell the two apart).
    const bool playerOnly = qEnvironmentVariableIsSet("PELIMORA_BENCH_PLAYER_ONLY");
    const QString stream = QUrl(page).resolved(QUrl(QStringLiteral("/media/hls/index.m3u8?page=main"))).toString();
    if (!playerOnly) {
        app.router().navigate(AppDestination::webBrowser(page, QStringLiteral("Demo")));
        if (!waitFor([&] { return app.browser() && app.browser()->viewModel()->hasNativePlayableVideo(); }, 60'000))
            return 3;
    }
    for (int cycle = 0; cycle <= cycles; ++cycle) {
        if (!waitFor([&] { return app.settled(); }, 30'000))
            return 4;
        // Cycle 0 is the page before any hand-off.
        if (cycle > 0) {
            // PELIMORA_BENCH_COVER_WITH_SEARCH: the search screen covers the
            // page instead of the player (to tell the two apart).
            static const bool coverWithSearch = qEnvironmentVariableIsSet("PELIMORA_BENCH_COVER_WITH_SEARCH");
            if (coverWithSearch) {
                app.router().navigate(AppDestination::search());
                if (!waitFor([&] { return app.screen("search") && app.settled(); }, 60'000))
                    return 5;
                pause(500);
                app.router().pop();
                if (!waitFor([&] { return app.screen("search") == nullptr && app.settled(); }, 30'000))
                    return 6;
                pause(1'500);
                const double rss = residentMiB();
                malloc_trim(0);
                std::printf("cycle %d rss=%.1f trimmed=%.1f malloc_in_use=0\n", cycle, rss, residentMiB());
                std::fflush(stdout);
                continue;
            }
            if (playerOnly)
                app.router().navigate(AppDestination::nativePlayer(
                    NativePlayerParams(stream, QStringLiteral("Demo"), 0, false, QString(), {})));
            else
                app.browser()->playNatively();
            if (!waitFor(
                    [&] {
                        NativePlayerScreenModel* player = app.player();
                        return player && player->playerManager()->hasRenderedFirstFrame() && app.settled();
                    },
                    60'000))
                return 5;
            // PELIMORA_BENCH_NO_FREEZE: the page is not left suspended (nor
            // its lifecycle frozen) under the player (to tell the parts apart).
            if (qEnvironmentVariableIsSet("PELIMORA_BENCH_NO_FREEZE"))
                if (auto* bridge = app.window->findChild<WebViewBridge*>())
                    bridge->setAllMediaSuspended(false);
            // A little of the stream plays.
            pause(500);
            app.router().pop();
            if (!waitFor([&] { return app.screen("nativePlayer") == nullptr && app.settled(); }, 30'000))
                return 6;
        }
        // What the return leaves behind settles (deferred deletions, the
        // prepared engine made again).
        pause(1'500);
        // PELIMORA_BENCH_NO_ENGINE_AHEAD: the engine made ahead is let go, so
        // the player makes its own (to tell the parts apart).
        if (qEnvironmentVariableIsSet("PELIMORA_BENCH_NO_ENGINE_AHEAD"))
            PlayerManager::releasePreparedEngine();
        const double rss = residentMiB();
        QElapsedTimer trimTime;
        trimTime.start();
        malloc_trim(0);
        const double trimMs = trimTime.nsecsElapsed() / 1e6;
        // What the C library's allocator hands out, and what it holds.
        const struct mallinfo2 heap = mallinfo2();

        std::printf("cycle %d rss=%.1f trimmed=%.1f malloc_in_use=%.1f trim_ms=%.2f\n", cycle, rss, residentMiB(),
                    (heap.uordblks + heap.hblkhd) / 1048576.0, trimMs);
        printAllocator(cycle);
        if (cycle == 2 || cycle == cycles)
            printMappings(cycle == 2 ? "early" : "late");
        std::fflush(stdout);
    }
    // Under a heap profiler, what is still held counts as leaked: the
    // program ends here without freeing it.
    if (qEnvironmentVariableIsSet("PELIMORA_BENCH_WRAPPER"))
        ::_exit(0);
    return 0;
}

int runChild(int argc, char** argv)
{
    // As main() does, unless the run is to show the allocator's own
    // behaviour (PELIMORA_BENCH_DYNAMIC_THRESHOLDS).
    if (!qEnvironmentVariableIsSet("PELIMORA_BENCH_DYNAMIC_THRESHOLDS"))
        FreedMemory::holdThresholds();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication qapp(argc, argv);
    g_previousHandler = qInstallMessageHandler(countingHandler);
    App app;
    app.window = app.composition.load(app.engine);
    if (!app.window)
        return 1;
    // PELIMORA_BENCH_NO_FIRST_DRAW: the engine made ahead is not drawn with
    // once in the render thread (to tell the parts apart).
    if (qEnvironmentVariableIsSet("PELIMORA_BENCH_NO_FIRST_DRAW"))
        AppContext::instance()->setRendererPreparation(nullptr);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString page = QString::fromLocal8Bit(argv[3]);
    const int count = std::atoi(argv[4]);
    return mode == QLatin1String("flood") ? runFlood(app, page, count) : runSoak(app, page, count);
}

QByteArray runInChild(const QProcessEnvironment& env, const QStringList& args)
{
    QProcess child;
    child.setProcessEnvironment(env);
    // The program's own log lines are many under a flood.
    child.setStandardErrorFile(QProcess::nullDevice());
    // PELIMORA_BENCH_WRAPPER: a program the child runs under (a heap
    // profiler, for one).
    const QString wrapper = qEnvironmentVariable("PELIMORA_BENCH_WRAPPER");
    const QStringList childArgs = QStringList{QStringLiteral("--child")} + args;
    if (wrapper.isEmpty())
        child.start(QCoreApplication::applicationFilePath(), childArgs);
    else
        child.start(wrapper, QStringList{QCoreApplication::applicationFilePath()} + childArgs);
    QByteArray out;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &child, [&] {
        const QByteArray more = child.readAllStandardOutput();
        std::fputs(more.constData(), stdout);
        std::fflush(stdout);
        out += more;
    });
    child.waitForFinished(-1);
    out += child.readAllStandardOutput();
    if (child.exitCode() != 0)
        std::fprintf(stderr, "child ended with %d\n", child.exitCode());
    return out;
}

QProcessEnvironment environmentIn(const QTemporaryDir& home, const QString& name, const QString& base)
{
    QProcessEnvironment env = childEnvironment(home.path() + QLatin1Char('/') + name, base);
    seedReturningUser(env);
    // The browser engine refuses its sandbox to root (as in a container).
    if (::geteuid() == 0)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    return env;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);

    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "needs a display: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("soak");
    QTemporaryDir home;
    if (mode == QLatin1String("flood")) {
        const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
        QStringList kinds;
        for (int i = 3; i < argc; ++i)
            kinds << QString::fromLocal8Bit(argv[i]);
        if (kinds.isEmpty())
            kinds = {QStringLiteral("playError"), QStringLiteral("videoState"), QStringLiteral("detected")};
        LocalContentService service;
        if (!service.start(0))
            return 1;
        service.setRoot(QStringLiteral(PELIMORA_SOURCE_DIR "/tests/Features/WebBrowser/HostilePageWindow/pages"));
        const QString base = service.baseUrl().toString();
        for (const QString& kind : kinds) {
            std::printf("flood of %s, %d s:\n", qPrintable(kind), seconds);
            std::fflush(stdout);
            runInChild(
                environmentIn(home, kind, base),
                {QStringLiteral("flood"), base + QStringLiteral("flood.html?kind=") + kind, QString::number(seconds)});
        }
        return 0;
    }
    const int cycles = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;
    DemoService demo;
    if (!demo.start())
        return 1;
    const QByteArray out = runInChild(
        environmentIn(home, QStringLiteral("soak"), demo.base()),
        {QStringLiteral("soak"), demo.base() + QStringLiteral("browser/index.html"), QString::number(cycles)});
    // Growth per cycle over the last 30 (or all but the first ten).
    struct Row {
        int cycle = 0;
        double rss = 0, trimmed = 0, inUse = 0;
    };
    std::vector<Row> rows;
    for (const QByteArray& line : out.split('\n')) {
        Row row;
        if (std::sscanf(line.constData(), "cycle %d rss=%lf trimmed=%lf malloc_in_use=%lf", &row.cycle, &row.rss,
                        &row.trimmed, &row.inUse)
            == 4)
            rows.push_back(row);
    }
    if (rows.size() < 12)
        return 3;
    const Row& first = rows[std::max<std::size_t>(10, rows.size() > 31 ? rows.size() - 31 : 0)];
    const Row& last = rows.back();
    const int span = last.cycle - first.cycle;
    std::printf("cycles %d to %d, per cycle: %+.2f MiB resident, %+.2f MiB after malloc_trim, %+.2f MiB allocated "
                "(cycle 0: %.1f / %.1f / %.1f MiB, last: %.1f / %.1f / %.1f MiB)\n",
                first.cycle, last.cycle, (last.rss - first.rss) / span, (last.trimmed - first.trimmed) / span,
                (last.inUse - first.inUse) / span, rows.front().rss, rows.front().trimmed, rows.front().inUse, last.rss,
                last.trimmed, last.inUse);
    return 0;
}

#include "main.moc"
