// Start-up to the home page, with the demo data set on the local content
// service, beside a bare Qt Quick Controls window and a Qt Quick program on
// libmpv, all started in the same run with the same environment.
//
//   bench_home_first_grid [runs]      (under a display: xvfb-run -a ...)
//
// Three kinds of child process:
//  - the real `pelimora` program: process start to its first frame, and its
//    memory (RSS and PSS) and mapped libraries at the home page, read while
//    it runs, once it has drawn nothing new for five seconds (posters shown);
//  - this program again with --child, which builds the application exactly
//    as main() does and watches the home page: start to the card grid
//    painted and to the first row of posters painted (the moments the real
//    program cannot report from outside);
//  - the two bare programs: start to their first frame, and their memory,
//    read the same way.
// Every child gets its own settings and cache folders, made before it starts
// (so Mesa keeps its shader cache there as it does in a user's home); runs
// alternate between fresh folders and the folders of the run before.
// First frames are read from Qt's render-loop log line of each frame.
#include "../common/WindowBench.h"
#include "App/AppComposition.h"
#include "Core/App/LiveStartupServices.h"
#include "Core/Utilities/FreedMemory.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(PelimoraPlugin)

using namespace windowbench;

namespace {

// The child's environment, with Qt's log line of each frame drawn.
QProcessEnvironment frameLoggingEnvironment(const QString& profile, const QString& base)
{
    QProcessEnvironment env = childEnvironment(profile, base);
    env.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    return env;
}

QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

// Helper processes of the browser engine started by this process.
int webEngineChildren()
{
    int count = 0;
    const QString self = QString::number(getpid());
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(stat.readAll());
        const int close = text.lastIndexOf(')');
        const QStringList rest = text.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest[1] == self && text.contains("QtWebEngine"))
            ++count;
    }
    return count;
}

struct Memory {
    long rssKb = 0;
    long pssKb = 0;
    int libraries = 0;  // shared objects mapped
    bool mpvMapped = false;
    bool webEngineMapped = false;  // any QtWebEngine library
    // Anonymous memory (smaps) by where it lies: the main heap (brk), other
    // anonymous mappings (the threads' malloc arenas, large allocations, the
    // QML engine's memory), private copies of library pages.
    long anonKb = 0;
    long heapKb = 0;
    long mappingsKb = 0;
    long librariesKb = 0;
    bool valid() const { return rssKb > 0; }
};

void sampleAnonymous(qint64 pid, Memory& memory)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    QByteArray name;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 5 && words[0].contains('-') && !words[0].endsWith(':')) {
            name = words.size() >= 6 ? words[5] : QByteArray();
            continue;
        }
        if (words.size() < 2 || words[0] != "Anonymous:")
            continue;
        const long kb = words[1].toLong();
        memory.anonKb += kb;
        if (name == "[heap]")
            memory.heapKb += kb;
        else if (name.isEmpty())
            memory.mappingsKb += kb;
        else if (name.contains(".so"))
            memory.librariesKb += kb;
    }
}

Memory sampleMemory(qint64 pid)
{
    Memory memory;
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words[0] == "Rss:")
            memory.rssKb = words[1].toLong();
        else if (words.size() >= 2 && words[0] == "Pss:")
            memory.pssKb = words[1].toLong();
    }
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return Memory{};
    QSet<QByteArray> objects;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray file = line.mid(slash);
        if (file.contains(".so"))
            objects.insert(file);
        if (file.contains("libmpv.so"))
            memory.mpvMapped = true;
        if (file.contains("libQt6WebEngine"))
            memory.webEngineMapped = true;
    }
    memory.libraries = objects.size();
    sampleAnonymous(pid, memory);
    return memory;
}

int runChild(int argc, char** argv)
{
    // As the program does: the web engine itself loads with the first browser.
    FreedMemory::holdThresholds();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    AppComposition composition(liveStartupServices());
    QQmlApplicationEngine engine;
    QQuickWindow* window = composition.load(engine);
    if (!window)
        return 1;

    qint64 firstFrameNs = 0;
    qint64 gridNs = 0;
    qint64 postersNs = 0;
    long gridRssKb = 0;
    Memory gridMemory;
    int engines = -1;
    bool gridReady = false;
    bool postersReady = false;

    auto home = [&] { return window->findChild<QQuickItem*>("screen:home"); };
    auto cardsBuilt = [&] {
        QQuickItem* grid = findItem(home(), "cardGrid");
        return grid && grid->property("count").toInt() > 0 && findItem(grid, "card:3");
    };
    auto firstRowPosters = [&] {
        for (int i = 0; i < 4; ++i) {
            QQuickItem* poster = findItem(findItem(home(), QString("card:%1").arg(i)), "poster");
            if (!poster || poster->property("status").toInt() != 1)
                return false;
        }
        return true;
    };
    // A state counts once the frame that shows it has been swapped.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!firstFrameNs)
            firstFrameNs = monotonicNs();
        if (gridReady && !gridNs) {
            gridNs = monotonicNs();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            gridRssKb = usage.ru_maxrss;
            gridMemory = sampleMemory(getpid());
            engines = webEngineChildren();
        }
        if (postersReady && !postersNs)
            postersNs = monotonicNs();
        if (gridNs && postersNs)
            QCoreApplication::quit();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, window, [&] {
        if (!gridReady && cardsBuilt()) {
            gridReady = true;
            window->update();
        }
        if (gridReady && !postersReady && firstRowPosters()) {
            postersReady = true;
            window->update();
        }
    });
    poll.start(2);
    QTimer::singleShot(30'000, &app, [] { QCoreApplication::exit(2); });
    const int status = QGuiApplication::exec();
    if (status != 0)
        return status;
    std::printf("first_ns=%lld grid_ns=%lld posters_ns=%lld peak_rss_kb=%ld webengine_processes=%d pss_kb=%ld "
                "libraries=%d mpv=%d webengine=%d\n",
                static_cast<long long>(firstFrameNs), static_cast<long long>(gridNs), static_cast<long long>(postersNs),
                gridRssKb, engines, gridMemory.pssKb, gridMemory.libraries, gridMemory.mpvMapped ? 1 : 0,
                gridMemory.webEngineMapped ? 1 : 0);
    return 0;
}

// A child from its start until it has been idle for kIdleMs: when its first
// frame was swapped (by the render loop's log line), and its memory then,
// read from the running process before it is ended. A child that exits by
// itself first gives no memory figure.
constexpr qint64 kIdleMs = 5'000;

struct Launch {
    double firstFrameMs = -1;
    Memory memory;
    QByteArray out;
};

Launch launch(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    Launch result;
    QProcess child;
    child.setProcessEnvironment(env);
    QEventLoop loop;
    QByteArray pending;
    qint64 startNs = 0;
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(kIdleMs);
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        result.memory = sampleMemory(child.processId());
        loop.quit();
    });
    QObject::connect(&child, &QProcess::readyReadStandardError, &loop, [&] {
        const qint64 now = monotonicNs();
        pending += child.readAllStandardError();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            // The render loop logs an empty pass when the window is first
            // exposed ("rendered in 0ms, sync=0, render=0, swap=0"): not a
            // painted frame.
            if (!line.startsWith("qt.scenegraph.time.renderloop") || !line.contains("rendered")
                || line.contains("in 0ms, sync=0, render=0, swap=0"))
                continue;
            if (result.firstFrameMs < 0)
                result.firstFrameMs = (now - startNs) / 1e6;
            // Every frame drawn starts the idle wait again.
            idle.start();
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, [&] {
        result.memory = Memory{};
        loop.quit();
    });
    bool timedOut = false;
    QTimer::singleShot(60'000, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    startNs = monotonicNs();
    child.start(program, arguments);
    loop.exec();
    QObject::disconnect(&child, nullptr, &loop, nullptr);
    if (child.state() != QProcess::NotRunning) {
        child.terminate();
        if (!child.waitForFinished(5'000)) {
            child.kill();
            child.waitForFinished(5'000);
        }
    }
    if (timedOut)
        result.firstFrameMs = -1;
    result.out = child.readAllStandardOutput();
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "needs a display: xvfb-run -a %s\n", argv[0]);
        return 2;
    }

    DemoService demo;
    if (!demo.start())
        return 1;
    const QString base = demo.base();

    std::vector<double> appWindow, appRss, appPss, appLibraries;
    std::vector<double> firstFrame, coldGrid, warmGrid, coldPosters, warmPosters, gridRss, gridPss;
    std::vector<double> bareWindow, bareRss, barePss, peerWindow, peerRss, peerPss, peerLibraries;
    // Anonymous memory: total, main heap, other mappings, library copies.
    std::vector<double> appAnon[4], bareAnon[4];
    auto keepAnonymous = [](std::vector<double>* into, const Memory& m) {
        const long parts[4] = {m.anonKb, m.heapKb, m.mappingsKb, m.librariesKb};
        for (int i = 0; i < 4; ++i)
            into[i].push_back(parts[i] / 1024.0);
    };
    int maxEngines = 0;
    bool mpvAtHome = false;
    bool webEngineAtHome = false;
    QTemporaryDir homeDir;
    for (int run = 0; run < runs; ++run) {
        // Even runs start with empty folders; odd runs reuse the folders of
        // the run before (posters from the disk cache, Mesa's shader cache).
        const bool cold = run % 2 == 0;
        const auto profile
            = [&](const char* who) { return homeDir.path() + QString("/%1-%2").arg(who).arg(cold ? run : run - 1); };

        // The real program, at its home page until it has been idle.
        const Launch real = launch(QStringLiteral(PELIMORA_APP_EXE), {}, frameLoggingEnvironment(profile("app"), base));
        if (real.firstFrameMs >= 0 && real.memory.valid()) {
            appWindow.push_back(real.firstFrameMs);
            appRss.push_back(real.memory.rssKb / 1024.0);
            appPss.push_back(real.memory.pssKb / 1024.0);
            appLibraries.push_back(real.memory.libraries);
            keepAnonymous(appAnon, real.memory);
            mpvAtHome = mpvAtHome || real.memory.mpvMapped;
            webEngineAtHome = webEngineAtHome || real.memory.webEngineMapped;
        }

        // The same start-up in this program, watching the home page.
        const qint64 startNs = monotonicNs();
        const Launch child = launch(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")},
                                    frameLoggingEnvironment(profile("child"), base));
        long long firstNs = 0, gridNs = 0, postersNs = 0;
        long rssKb = 0, pssKb = 0;
        int engines = 0, libraries = 0, mpv = 0, webEngine = 0;
        if (std::sscanf(child.out.constData(),
                        "first_ns=%lld grid_ns=%lld posters_ns=%lld peak_rss_kb=%ld webengine_processes=%d "
                        "pss_kb=%ld libraries=%d mpv=%d webengine=%d",
                        &firstNs, &gridNs, &postersNs, &rssKb, &engines, &pssKb, &libraries, &mpv, &webEngine)
            == 9) {
            firstFrame.push_back((firstNs - startNs) / 1e6);
            (cold ? coldGrid : warmGrid).push_back((gridNs - startNs) / 1e6);
            (cold ? coldPosters : warmPosters).push_back((postersNs - startNs) / 1e6);
            gridRss.push_back(rssKb / 1024.0);
            gridPss.push_back(pssKb / 1024.0);
            maxEngines = std::max(maxEngines, engines);
            mpvAtHome = mpvAtHome || mpv;
            webEngineAtHome = webEngineAtHome || webEngine;
        } else {
            std::fprintf(stderr, "run %d: the child gave no figures\n", run);
        }

        // The bare window and the Qt Quick program on libmpv.
        const Launch bare = launch(QStringLiteral(PELIMORA_BARE_WINDOW_EXE), {QStringLiteral("60000")},
                                   frameLoggingEnvironment(profile("bare"), base));
        if (bare.firstFrameMs >= 0 && bare.memory.valid()) {
            bareWindow.push_back(bare.firstFrameMs);
            bareRss.push_back(bare.memory.rssKb / 1024.0);
            barePss.push_back(bare.memory.pssKb / 1024.0);
            keepAnonymous(bareAnon, bare.memory);
        }
        const Launch peer = launch(QStringLiteral(PELIMORA_PEER_MPV_EXE), {QStringLiteral("60000")},
                                   frameLoggingEnvironment(profile("peer"), base));
        if (peer.firstFrameMs >= 0 && peer.memory.valid()) {
            peerWindow.push_back(peer.firstFrameMs);
            peerRss.push_back(peer.memory.rssKb / 1024.0);
            peerPss.push_back(peer.memory.pssKb / 1024.0);
            peerLibraries.push_back(peer.memory.libraries);
        }
    }

    std::printf("Start-up, process start to first painted frame (demo data, local service, %d runs):\n", runs);
    report("pelimora program: window's first frame", appWindow, "ms");
    report("same start-up in process: window's first frame", firstFrame, "ms");
    report("same start-up in process: card grid, fresh folders", coldGrid, "ms");
    report("same start-up in process: card grid, folders reused", warmGrid, "ms");
    report("same start-up in process: first posters, fresh folders", coldPosters, "ms");
    report("same start-up in process: first posters, folders reused", warmPosters, "ms");
    report("bare Qt Quick Controls window: first frame", bareWindow, "ms");
    report("Qt Quick program on libmpv: first frame", peerWindow, "ms");
    std::printf("\nMemory at the home page (posters shown), against the bare window:\n");
    report("pelimora program: RSS", appRss, "MiB");
    report("pelimora program: PSS", appPss, "MiB");
    report("same start-up in process, at the grid: RSS", gridRss, "MiB");
    report("same start-up in process, at the grid: PSS", gridPss, "MiB");
    report("bare Qt Quick Controls window: RSS", bareRss, "MiB");
    report("bare Qt Quick Controls window: PSS", barePss, "MiB");
    report("Qt Quick program on libmpv: RSS", peerRss, "MiB");
    const char* parts[4]
        = {"anonymous in all", "  main heap (brk)", "  other anonymous mappings", "  private copies of library pages"};
    for (int i = 0; i < 4; ++i) {
        report((std::string("pelimora program: ") + parts[i]).c_str(), appAnon[i], "MiB");
        report((std::string("bare window: ") + parts[i]).c_str(), bareAnon[i], "MiB");
    }
    report("pelimora program: shared libraries mapped", appLibraries, "");
    report("Qt Quick program on libmpv: shared libraries mapped", peerLibraries, "");
    std::printf("libmpv mapped at the home page: %s\n", mpvAtHome ? "yes" : "no");
    std::printf("QtWebEngine libraries mapped at the home page: %s\n", webEngineAtHome ? "yes" : "no");
    std::printf("browser engine helper processes at the grid: %d\n", maxEngines);

    std::vector<double> allGrids = coldGrid;
    allGrids.insert(allGrids.end(), warmGrid.begin(), warmGrid.end());
    std::printf("\nRatios (medians):\n");
    ratio("card grid / Qt-on-libmpv program's first frame", median(allGrids), median(peerWindow), 0.7);
    ratio("pelimora window / Qt-on-libmpv program's window", median(appWindow), median(peerWindow), 0.7);
    ratio("pelimora RSS at home / bare window RSS", median(appRss), median(bareRss), 1.5);
    ratio("pelimora PSS at home / bare window PSS", median(appPss), median(barePss), 1.5);
    return 0;
}
