// Time from process start to the first painted card grid of the home page,
// with the demo data set on the local content service, and the peak memory
// at that moment. Each run is a fresh process (this program started again
// with --child) that builds the application exactly as main() does; the
// parent notes the monotonic time just before it starts the child.
//
//   bench_home_first_grid [runs]      (under a display: xvfb-run -a ...)
//
// Two moments are reported: the grid painted with its cards (posters may
// still be loading) and the first row painted with its posters. Runs
// alternate between an empty image cache and the cache left by the run
// before. The count of browser-engine helper processes at that moment shows
// that the web engine has not been started.
#include "App/AppComposition.h"
#include "ContentService/LocalContentService.h"
#include "Core/App/LiveStartupServices.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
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
#include <vector>

Q_IMPORT_QML_PLUGIN(PelimoraPlugin)

namespace {

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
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

int runChild(int argc, char** argv)
{
    // As the program does: the web engine itself loads with the first browser.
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
    std::printf("first_ns=%lld grid_ns=%lld posters_ns=%lld peak_rss_kb=%ld webengine_processes=%d\n",
                static_cast<long long>(firstFrameNs), static_cast<long long>(gridNs), static_cast<long long>(postersNs),
                gridRssKb, engines);
    return 0;
}

void report(const char* name, std::vector<double> values, const char* unit)
{
    if (values.empty()) {
        std::printf("%-44s (no result)\n", name);
        return;
    }
    std::sort(values.begin(), values.end());
    std::printf("%-44s median %8.1f %s   min %8.1f   max %8.1f   (n=%zu)\n", name, values[values.size() / 2], unit,
                values.front(), values.back(), values.size());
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

    LocalContentService service;
    if (!service.start(0))
        return 1;
    const QString base = service.baseUrl().toString();
    QTemporaryDir demo;
    QProcess make;
    make.start("bash", {QStringLiteral(PELIMORA_SOURCE_DIR "/tools/demo/make-demo.sh"), demo.path(), base});
    if (!make.waitForFinished(300'000) || make.exitCode() != 0) {
        std::fprintf(stderr, "make-demo failed: %s\n", make.readAllStandardError().constData());
        return 1;
    }
    service.setRoot(demo.path());
    QString error;
    if (!service.loadRoutesFile(QStringLiteral(PELIMORA_SOURCE_DIR "/tools/demo/routes.json"), &error)) {
        std::fprintf(stderr, "routes: %s\n", qPrintable(error));
        return 1;
    }

    std::vector<double> firstFrame, coldGrid, warmGrid, coldPosters, warmPosters, rss;
    int maxEngines = 0;
    QTemporaryDir homeDir;
    for (int run = 0; run < runs; ++run) {
        // Even runs start with empty settings and caches; odd runs reuse the
        // folders of the run before (posters come from the disk cache).
        const bool cold = run % 2 == 0;
        const QString profile = homeDir.path() + QString("/profile-%1").arg(cold ? run : run - 1);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            env.insert(var, profile + "/" + var);
        env.insert("PELIMORA_API_BASE", base);
        env.insert("PELIMORA_UPDATE_FEED", base + "updates/appcast.json");
        env.insert("PELIMORA_WORLD_CUP_URL", base + "worldcup/");
        env.insert("PELIMORA_GA4_API_SECRET", "");
        env.insert("QT_QUICK_CONTROLS_STYLE", "Basic");
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        const qint64 startNs = monotonicNs();
        child.start(QCoreApplication::applicationFilePath(), {"--child"});
        if (!child.waitForFinished(60'000) || child.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed: %s\n", run, child.readAllStandardError().constData());
            child.kill();
            continue;
        }
        long long firstNs = 0, gridNs = 0, postersNs = 0;
        long rssKb = 0;
        int engines = 0;
        const QByteArray out = child.readAllStandardOutput();
        if (std::sscanf(out.constData(),
                        "first_ns=%lld grid_ns=%lld posters_ns=%lld peak_rss_kb=%ld webengine_processes=%d", &firstNs,
                        &gridNs, &postersNs, &rssKb, &engines)
            != 5)
            continue;
        firstFrame.push_back((firstNs - startNs) / 1e6);
        (cold ? coldGrid : warmGrid).push_back((gridNs - startNs) / 1e6);
        (cold ? coldPosters : warmPosters).push_back((postersNs - startNs) / 1e6);
        rss.push_back(rssKb / 1024.0);
        maxEngines = std::max(maxEngines, engines);
    }

    std::printf("Home page, process start to first painted frame (demo data, local service):\n");
    report("window's first frame (for comparison)", firstFrame, "ms");
    report("card grid, empty image cache", coldGrid, "ms");
    report("card grid, warm image cache", warmGrid, "ms");
    report("first row of posters, empty image cache", coldPosters, "ms");
    report("first row of posters, warm image cache", warmPosters, "ms");
    report("peak resident memory at the grid", rss, "MiB");
    std::printf("browser engine helper processes at the grid: %d\n", maxEngines);
    return 0;
}
