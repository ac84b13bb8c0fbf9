// Time from play to the first frame of the local HLS test stream: through
// PlayerManager and the mpv engine (drawn in a video item, and headless),
// beside bare libmpv under the same options (without video output, and
// drawing its own window with vo=gpu) and the mpv program, on the same
// stream in the same run. Prints the ratios to the bare figures. Run under a
// display (xvfb-run) for the windowed figures.
//
//   bench_player_first_frame [runs]
#include "ContentService/LocalContentService.h"
#include "Core/Playback/PlayerManager.h"
#include "Platform/Player/MpvCore.h"
#include "Platform/Player/MpvEngine.h"
#include "Platform/Player/MpvVideoItem.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <mpv/client.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs the event loop until `done` holds, looking again every millisecond
// (the loop sleeps in between, leaving the processor to mpv); false after
// 20 s.
bool spin(const std::function<bool()>& done)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(1);
    QTimer::singleShot(20'000, &loop, [&] { loop.exit(1); });
    return loop.exec() == 0;
}

void report(const char* name, std::vector<double> ms)
{
    if (ms.empty()) {
        std::printf("%-58s  (no result)\n", name);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-58s  median %7.1f ms   min %7.1f   max %7.1f   (n=%zu)\n", name, ms[ms.size() / 2], ms.front(),
                ms.back(), ms.size());
}

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? -1 : ms[ms.size() / 2];
}

void ratio(const char* name, const std::vector<double>& value, const std::vector<double>& reference, double goal)
{
    if (value.empty() || reference.empty()) {
        std::printf("%-58s  (no result)\n", name);
        return;
    }
    const double r = median(value) / median(reference);
    if (goal > 0)
        std::printf("%-58s  %5.2f   (goal <= %.1f: %s)\n", name, r, goal, r <= goal ? "met" : "not met");
    else
        std::printf("%-58s  %5.2f\n", name, r);
}

PlayerManager::EngineFactory engines(const char* vo)
{
    return [vo] {
        return std::make_unique<MpvEngine>(MpvEngineOptions{QString::fromLatin1(vo), QStringLiteral("null")});
    };
}

// play() until the window that shows a frame of the stream has been swapped.
double windowedFirstFrame(const QString& url)
{
    QQuickWindow window;
    window.resize(640, 360);
    auto* item = new MpvVideoItem(window.contentItem());
    item->setSize(QSizeF(640, 360));
    window.show();
    PlayerManager manager(engines("libmpv"), Clock::system());
    item->setEngine(manager.player());
    spin([&] { return window.isExposed(); });
    // Let the item set up its render context first, as a screen that is
    // already shown would.
    auto* engine = static_cast<MpvEngine*>(manager.player());
    spin([&] { return engine->core()->hasRenderContext(); });
    QElapsedTimer timer;
    double shownMs = -1;
    // The frame's drawing is reported before the swap of the same frame.
    QObject::connect(&window, &QQuickWindow::frameSwapped, item, [&] {
        if (shownMs < 0 && item->framesRendered() > 0)
            shownMs = timer.nsecsElapsed() / 1e6;
    });
    timer.start();
    manager.play(url, 0, std::nullopt);
    if (!spin([&] { return shownMs >= 0; }))
        return -1;
    return shownMs;
}

// play() until the engine reports the item ready (its first-frame callback).
double headlessReady(const QString& url)
{
    PlayerManager manager(engines("null"), Clock::system());
    double readyMs = -1;
    QElapsedTimer timer;
    manager.onFirstFrameRendered = [&] { readyMs = timer.nsecsElapsed() / 1e6; };
    timer.start();
    manager.play(url, 0, std::nullopt);
    if (!spin([&] { return readyMs >= 0; }))
        return -1;
    return readyMs;
}

// The engine's own settings that bear on start-up, for bare libmpv.
const std::pair<const char*, const char*> kEngineOptions[] = {
    {"config", "no"},          {"load-scripts", "no"}, {"ytdl", "no"},      {"osc", "no"},   {"terminal", "no"},
    {"idle", "yes"},           {"keep-open", "yes"},   {"demuxer", "lavf"}, {"hwdec", "no"}, {"sub-auto", "no"},
    {"audio-file-auto", "no"}, {"ao", "null"},
};

struct BareTimes {
    double loaded = -1;  // loadfile -> file-loaded
    double restart = -1;  // loadfile -> playback-restart (first frame out)
    double drawn = -1;  // own window: loadfile -> the one frame shown and the file ended
};

// Bare libmpv under the engine's options. With `ownWindow`, mpv draws into
// a window of its own (vo=gpu), made before the clock starts, and plays one
// frame; otherwise it decodes without showing (vo=null).
BareTimes bareLibmpv(const QString& url, bool ownWindow)
{
    mpv_handle* handle = mpv_create();
    for (const auto& [name, value] : kEngineOptions)
        mpv_set_option_string(handle, name, value);
    mpv_set_option_string(handle, "vo", ownWindow ? "gpu" : "null");
    if (ownWindow) {
        mpv_set_option_string(handle, "force-window", "yes");
        mpv_set_option_string(handle, "geometry", "640x360");
        mpv_set_option_string(handle, "frames", "1");
        // As the engine's video item does, it draws with whatever OpenGL
        // there is, a software one included.
        mpv_set_option_string(handle, "gpu-sw", "yes");
    }
    mpv_initialize(handle);
    if (ownWindow) {
        // The window and its GL context come up while mpv idles.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 1500)
            mpv_wait_event(handle, 0.1);
    }
    const QByteArray address = url.toUtf8();
    const char* command[] = {"loadfile", address.constData(), nullptr};
    BareTimes times;
    QElapsedTimer timer;
    timer.start();
    mpv_command(handle, command);
    while (timer.elapsed() < 20'000) {
        mpv_event* event = mpv_wait_event(handle, 1);
        if (event->event_id == MPV_EVENT_FILE_LOADED) {
            times.loaded = timer.nsecsElapsed() / 1e6;
        } else if (event->event_id == MPV_EVENT_PLAYBACK_RESTART) {
            times.restart = timer.nsecsElapsed() / 1e6;
            if (!ownWindow)
                break;
        } else if (event->event_id == MPV_EVENT_END_FILE) {
            if (ownWindow && static_cast<mpv_event_end_file*>(event->data)->reason == MPV_END_FILE_REASON_EOF)
                times.drawn = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    mpv_terminate_destroy(handle);
    return times;
}

double processWallTime(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(20'000) || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    LocalContentService server;
    server.setRoot(QStringLiteral(PELIMORA_PLAYER_TEST_MEDIA));
    if (!server.start(0)) {
        std::fprintf(stderr, "could not start the local content service\n");
        return 1;
    }
    const QString url = server.url(QStringLiteral("/hls/index.m3u8")).toString();
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));

    std::vector<double> windowed, ready, bareLoaded, bareFrame, ownRestart, ownDrawn, cli, cliStart;
    const bool haveDisplay = QGuiApplication::platformName() != QLatin1String("offscreen");
    for (int i = 0; i < runs; ++i) {
        if (haveDisplay)
            if (const double ms = windowedFirstFrame(url); ms >= 0)
                windowed.push_back(ms);
        if (const double ms = headlessReady(url); ms >= 0)
            ready.push_back(ms);
        const BareTimes bare = bareLibmpv(url, false);
        if (bare.loaded >= 0)
            bareLoaded.push_back(bare.loaded);
        if (bare.restart >= 0)
            bareFrame.push_back(bare.restart);
        if (haveDisplay) {
            const BareTimes own = bareLibmpv(url, true);
            if (own.restart >= 0)
                ownRestart.push_back(own.restart);
            if (own.drawn >= 0)
                ownDrawn.push_back(own.drawn);
        }
        if (!mpv.isEmpty()) {
            if (const double ms = processWallTime(
                    mpv,
                    {QStringLiteral("--no-config"), QStringLiteral("--vo=gpu"), QStringLiteral("--gpu-sw=yes"),
                     QStringLiteral("--ao=null"), QStringLiteral("--frames=1"), QStringLiteral("--really-quiet"), url});
                ms >= 0)
                cli.push_back(ms);
            if (const double ms = processWallTime(mpv, {QStringLiteral("--no-config"), QStringLiteral("--version")});
                ms >= 0)
                cliStart.push_back(ms);
        }
    }

    std::printf("local HLS stream %s, %d runs\n", qPrintable(url), runs);
    report("PlayerManager + mpv engine, play -> first frame shown", windowed);
    report("PlayerManager + mpv engine (vo=null), play -> ready", ready);
    report("bare libmpv (vo=null), loadfile -> file-loaded", bareLoaded);
    report("bare libmpv (vo=null), loadfile -> first frame out", bareFrame);
    report("bare libmpv, own window (vo=gpu), loadfile -> first frame out", ownRestart);
    report("bare libmpv, own window (vo=gpu), loadfile -> frame shown", ownDrawn);
    report("mpv --vo=gpu --frames=1, whole process", cli);
    report("mpv --version, whole process (start-up alone)", cliStart);
    if (mpv.isEmpty())
        std::printf("(the mpv program is not installed: no figures for it)\n");
    std::printf("\nRatios (medians):\n");
    ratio("shown in the window / bare libmpv vo=null", windowed, bareFrame, 0);
    ratio("shown in the window / mpv showing it in its own window", windowed, ownDrawn, 1.2);
    return 0;
}
