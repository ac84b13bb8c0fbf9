// Time from play to the first frame of the local HLS test stream: through
// PlayerManager and the mpv engine (drawn in a video item, and headless),
// beside bare libmpv and the mpv program on the same stream in the same run.
// Run under a display (xvfb-run) for the windowed figures.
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

// Runs the event loop until `done` holds; false after 20 s.
bool spin(const std::function<bool()>& done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > 20'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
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

PlayerManager::EngineFactory engines(const char* vo)
{
    return [vo] {
        return std::make_unique<MpvEngine>(MpvEngineOptions{QString::fromLatin1(vo), QStringLiteral("null")});
    };
}

// play() until the video item has drawn a frame of the stream.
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
    timer.start();
    manager.play(url, 0, std::nullopt);
    if (!spin([&] { return item->framesRendered() > 0; }))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

// play() until the engine reports the item ready (its first-frame callback).
double headlessReady(const QString& url)
{
    PlayerManager manager(engines("null"), Clock::system());
    bool ready = false;
    manager.onFirstFrameRendered = [&] { ready = true; };
    QElapsedTimer timer;
    timer.start();
    manager.play(url, 0, std::nullopt);
    if (!spin([&] { return ready; }))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

// Bare libmpv with defaults and vo=null: loadfile until file-loaded and until
// the first frame is out (playback-restart).
std::pair<double, double> bareLibmpv(const QString& url)
{
    mpv_handle* handle = mpv_create();
    mpv_set_option_string(handle, "vo", "null");
    mpv_set_option_string(handle, "ao", "null");
    mpv_initialize(handle);
    const QByteArray address = url.toUtf8();
    const char* command[] = {"loadfile", address.constData(), nullptr};
    QElapsedTimer timer;
    timer.start();
    mpv_command(handle, command);
    double loaded = -1;
    double restart = -1;
    while (restart < 0 && timer.elapsed() < 20'000) {
        mpv_event* event = mpv_wait_event(handle, 1);
        if (event->event_id == MPV_EVENT_FILE_LOADED)
            loaded = timer.nsecsElapsed() / 1e6;
        else if (event->event_id == MPV_EVENT_PLAYBACK_RESTART)
            restart = timer.nsecsElapsed() / 1e6;
        else if (event->event_id == MPV_EVENT_END_FILE)
            break;
    }
    mpv_terminate_destroy(handle);
    return {loaded, restart};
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

    std::vector<double> windowed, ready, bareLoaded, bareFrame, cli, cliStart;
    const bool haveDisplay = QGuiApplication::platformName() != QLatin1String("offscreen");
    for (int i = 0; i < runs; ++i) {
        if (haveDisplay)
            if (const double ms = windowedFirstFrame(url); ms >= 0)
                windowed.push_back(ms);
        if (const double ms = headlessReady(url); ms >= 0)
            ready.push_back(ms);
        const auto [loaded, frame] = bareLibmpv(url);
        if (loaded >= 0)
            bareLoaded.push_back(loaded);
        if (frame >= 0)
            bareFrame.push_back(frame);
        if (!mpv.isEmpty()) {
            if (const double ms = processWallTime(mpv,
                                                  {QStringLiteral("--no-config"), QStringLiteral("--vo=null"),
                                                   QStringLiteral("--ao=null"), QStringLiteral("--frames=1"),
                                                   QStringLiteral("--really-quiet"), url});
                ms >= 0)
                cli.push_back(ms);
            if (const double ms = processWallTime(mpv, {QStringLiteral("--no-config"), QStringLiteral("--version")});
                ms >= 0)
                cliStart.push_back(ms);
        }
    }

    std::printf("local HLS stream %s, %d runs\n", qPrintable(url), runs);
    report("PlayerManager + mpv engine, play -> first frame drawn", windowed);
    report("PlayerManager + mpv engine (vo=null), play -> ready", ready);
    report("bare libmpv (vo=null), loadfile -> file-loaded", bareLoaded);
    report("bare libmpv (vo=null), loadfile -> first frame out", bareFrame);
    report("mpv --vo=null --frames=1, whole process", cli);
    report("mpv --version, whole process (start-up alone)", cliStart);
    if (mpv.isEmpty())
        std::printf("(the mpv program is not installed: no figures for it)\n");
    return 0;
}
