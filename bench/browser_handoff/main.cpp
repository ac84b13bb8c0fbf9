// The hand-off from the browser to the native player against mpv's own
// window, seen on screen, on the demo page's stream from the local content
// service, in the same run:
//  - this program again with --child builds the application as main() does,
//    opens the demo page in the browser, waits until the page has reported
//    its stream and the user would have looked at it, then presses the play
//    button's action; the parent times that press to the first video frame
//    on screen;
//  - the `mpv` program (vo=gpu) on the address the page reported, from its
//    start to its first video frame on screen, in a window of the same size.
// A frame counts once the screen shows the test pattern's colours (the
// page's own video element does not play the stream). The child also says
// whether libmpv was mapped at the press, how long after the stream was
// reported it became mapped, and the stages of the hand-off it saw (screen
// made, engine made, slide ended, mpv's first frame, that frame swapped),
// the longest the main thread went without its 20 ms poll while the player
// was being prepared, and the longest frame the render thread drew then.
//
//   bench_browser_handoff [runs]      (under a display: xvfb-run -a ...)
#include "../common/WindowBench.h"
#include "App/AppComposition.h"
#include "Core/App/LiveStartupServices.h"
#include "Core/Playback/PlayerManager.h"
#include "Features/NativePlayer/NativePlayerScreenModel.h"
#include "Features/WebBrowser/WebBrowserScreenModel.h"
#include "Navigation/AppRouter.h"
#include "Core/Utilities/FreedMemory.h"

#include <QColor>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <unistd.h>

#include <array>
#include <atomic>
#include <map>
#include <string>
#include <cstring>

Q_IMPORT_QML_PLUGIN(PelimoraPlugin)

using namespace windowbench;

namespace {

// The program's default window; mpv gets the same.
constexpr int kWidth = 1200;
constexpr int kHeight = 810;
// How long the page stays on screen after its stream is reported before the
// press: a user reads the page before choosing to play.
constexpr int kLookMs = 3'000;

bool mpvMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libmpv.so");
}

int runChild(int argc, char** argv, const QString& page)
{
    // As the program does.
    FreedMemory::holdThresholds();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);

    AppComposition composition(liveStartupServices());
    QQmlApplicationEngine engine;
    QQuickWindow* window = composition.load(engine);
    if (!window)
        return 1;
    composition.context().router()->navigate(AppDestination::webBrowser(page, QStringLiteral("Demo")));

    qint64 streamNs = 0;
    qint64 mappedNs = 0;
    qint64 pressNs = 0;
    // The longest the main thread went without running the poll while the
    // player was prepared (from the stream's report to the press).
    qint64 lastTickNs = 0;
    qint64 longestGapNs = 0;
    // The stages of the hand-off after the press, each printed once.
    bool screenMade = false, engineMade = false, settled = false, firstFrame = false, firstFrameShown = false;
    const auto stage = [&](const char* name) {
        std::printf("stage %s %.1f\n", name, (monotonicNs() - pressNs) / 1e6);
        std::fflush(stdout);
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (firstFrame && !firstFrameShown) {
            firstFrameShown = true;
            stage("frame_swapped");
        }
    });
    // The render thread's frames while the player is prepared (from the
    // stream's report to the press): from the start of drawing to the swap.
    std::atomic<bool> preparing{false};
    std::atomic<qint64> frameStartNs{0};
    std::atomic<qint64> longestFrameNs{0};
    QObject::connect(
        window, &QQuickWindow::beforeRendering, window, [&] { frameStartNs = monotonicNs(); }, Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            if (preparing && frameStartNs)
                longestFrameNs = std::max(longestFrameNs.load(), monotonicNs() - frameStartNs);
        },
        Qt::DirectConnection);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, window, [&] {
        if (pressNs) {
            auto* screen = window->findChild<QQuickItem*>(QStringLiteral("screen:nativePlayer"));
            auto* player = screen ? screen->property("screenModel").value<NativePlayerScreenModel*>() : nullptr;
            if (screen && !screenMade) {
                screenMade = true;
                stage("screen_made");
            }
            auto* stack = window->findChild<QQuickItem*>(QStringLiteral("navigationStack"));
            if (screenMade && stack && !stack->property("busy").toBool() && !settled) {
                settled = true;
                stage("transition_done");
            }
            PlayerManager* manager = player ? player->playerManager() : nullptr;
            if (manager && manager->property("player").value<QObject*>() && !engineMade) {
                engineMade = true;
                stage("engine_made");
            }
            if (manager && manager->hasRenderedFirstFrame() && !firstFrame) {
                firstFrame = true;
                stage("first_frame_callback");
            }
            return;
        }
        auto* screen = window->findChild<QQuickItem*>(QStringLiteral("screen:webBrowser"));
        auto* model = screen ? screen->property("screenModel").value<WebBrowserScreenModel*>() : nullptr;
        if (!model)
            return;
        const qint64 now = monotonicNs();
        if (streamNs && lastTickNs)
            longestGapNs = std::max(longestGapNs, now - lastTickNs);
        lastTickNs = now;
        if (!streamNs && model->viewModel()->hasNativePlayableVideo()) {
            streamNs = monotonicNs();
            preparing = true;
        }
        if (streamNs && !mappedNs && mpvMapped())
            mappedNs = monotonicNs();
        if (streamNs && monotonicNs() - streamNs >= qint64(kLookMs) * 1'000'000) {
            std::printf("mpv_at_press=%d mapped_after_stream_ms=%.1f\n", mpvMapped() ? 1 : 0,
                        mappedNs ? (mappedNs - streamNs) / 1e6 : -1.0);
            preparing = false;
            std::printf("stage longest_main_thread_gap_while_preparing %.1f\n", longestGapNs / 1e6);
            std::printf("stage longest_frame_while_preparing %.1f\n", longestFrameNs / 1e6);
            pressNs = monotonicNs();
            std::printf("press_ns=%lld\n", static_cast<long long>(pressNs));
            std::fflush(stdout);
            model->playNatively();
            poll.setInterval(2);
        }
    });
    poll.start(20);
    QTimer::singleShot(60'000, &app, [] { QCoreApplication::exit(2); });
    return QGuiApplication::exec();
}

// Polls the screen until the test pattern shows; the monotonic time then, or
// 0 after `timeoutMs`.
qint64 waitForPattern(QProcess& child, int timeoutMs)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    qint64 seenNs = 0;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (showsTestPattern(screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32))) {
            seenNs = monotonicNs();
            loop.quit();
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start(5);
    loop.exec();
    QObject::disconnect(&child, nullptr, &loop, nullptr);
    return seenNs;
}

void end(QProcess& child)
{
    child.terminate();
    if (!child.waitForFinished(5'000)) {
        child.kill();
        child.waitForFinished(5'000);
    }
    // The screen is clear again before the next child starts.
    QEventLoop loop;
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
}

struct HandOff {
    double pressToFrameMs = -1;
    bool mpvAtPress = false;
    double mappedAfterStreamMs = -1;
    // The child's own stages after the press, in ms.
    std::map<std::string, double> stages;
};

HandOff measureHandOff(const QProcessEnvironment& env, const QString& page)
{
    HandOff run;
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setReadChannel(QProcess::StandardOutput);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), page});
    if (!child.waitForStarted(10'000))
        return run;
    QObject::connect(&child, &QProcess::readyReadStandardError, &child,
                     [&] { std::fputs(child.readAllStandardError().constData(), stderr); });
    qint64 pressNs = 0;
    QByteArray out;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &child, [&] { out += child.readAllStandardOutput(); });
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
        long long ns = 0;
        int mpv = 0;
        double mapped = -1;
        if (const int at = out.indexOf("mpv_at_press="); at >= 0
            && std::sscanf(out.constData() + at, "mpv_at_press=%d mapped_after_stream_ms=%lf", &mpv, &mapped) == 2) {
            run.mpvAtPress = mpv != 0;
            run.mappedAfterStreamMs = mapped;
        }
        if (const int at = out.indexOf("press_ns=");
            at >= 0 && out.indexOf('\n', at) > at && std::sscanf(out.constData() + at, "press_ns=%lld", &ns) == 1) {
            pressNs = ns;
            loop.quit();
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(&child, nullptr, &loop, nullptr);
    if (pressNs) {
        const qint64 seenNs = waitForPattern(child, 30'000);
        if (seenNs)
            run.pressToFrameMs = (seenNs - pressNs) / 1e6;
        // The child's last stages.
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
    }
    end(child);
    out += child.readAllStandardOutput();
    for (const QByteArray& line : out.split('\n')) {
        char name[64] = {};
        double ms = 0;
        if (std::sscanf(line.constData(), "stage %63s %lf", name, &ms) == 2)
            run.stages[name] = ms;
    }
    return run;
}

double measureMpv(const QString& mpv, const QString& stream, const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 startNs = monotonicNs();
    child.start(mpv, peerMpvArguments(stream, kWidth, kHeight));
    if (!child.waitForStarted(10'000))
        return -1;
    const qint64 seenNs = waitForPattern(child, 30'000);
    end(child);
    return seenNs ? (seenNs - startNs) / 1e6 : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));

    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString mpv = peerMpv(argv[0]);
    if (mpv.isEmpty())
        return 2;
    DemoService demo;
    if (!demo.start())
        return 1;
    const QString page = demo.base() + QStringLiteral("browser/index.html");
    // The address the page's own video element reports.
    const QString stream = demo.base() + QStringLiteral("media/hls/index.m3u8?page=main");

    QTemporaryDir home;
    std::vector<double> handOff, own, mapped;
    std::map<std::string, std::vector<double>> stages;
    int mpvAtPress = 0;
    for (int i = 0; i < runs; ++i) {
        QProcessEnvironment env = childEnvironment(home.path() + QStringLiteral("/app-%1").arg(i), demo.base());
        // The browser engine refuses its sandbox to root (as in a container).
        if (::geteuid() == 0)
            env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        const HandOff app = measureHandOff(env, page);
        if (app.pressToFrameMs >= 0)
            handOff.push_back(app.pressToFrameMs);
        if (app.mappedAfterStreamMs >= 0)
            mapped.push_back(app.mappedAfterStreamMs);
        mpvAtPress += app.mpvAtPress ? 1 : 0;
        for (const auto& [name, ms] : app.stages)
            stages[name].push_back(ms);
        const double mpvMs
            = measureMpv(mpv, stream, childEnvironment(home.path() + QStringLiteral("/mpv-%1").arg(i), demo.base()));
        if (mpvMs >= 0)
            own.push_back(mpvMs);
    }

    std::printf("demo page %s, stream %s, %dx%d window, %d runs\n", qPrintable(page), qPrintable(stream), kWidth,
                kHeight, runs);
    report("hand-off: play pressed -> first video frame on screen", handOff, "ms");
    report("mpv --vo=gpu: process start -> first video frame on screen", own, "ms");
    report("libmpv mapped, after the page reported its stream", mapped, "ms");
    report("main thread's longest gap between 20 ms ticks, stream to press",
           stages["longest_main_thread_gap_while_preparing"], "ms");
    report("longest frame drawn, stream to press", stages["longest_frame_while_preparing"], "ms");
    std::printf("Stages of the hand-off in the program, from the press:\n");
    for (const char* name :
         {"screen_made", "engine_made", "transition_done", "first_frame_callback", "frame_swapped"}) {
        const std::string label = std::string("  ") + name;
        report(label.c_str(), stages[name], "ms");
    }
    std::printf("libmpv already mapped when play was pressed: %d of %d runs\n", mpvAtPress, runs);
    std::printf("\nRatio (medians):\n");
    ratio("hand-off / mpv --vo=gpu", median(handOff), median(own), 1.2);
    return 0;
}
