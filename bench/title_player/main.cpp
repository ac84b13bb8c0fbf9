// The title player against mpv's own window, seen from outside, on the demo
// film's stream from the local content service, in the same run:
//  - start to the first video frame on screen: the `pelimora` program opened
//    on the film's page (--open-player), and the `mpv` program (vo=gpu) on
//    the address that page plays, both in a window of the program's default
//    size; a frame counts once the screen shows the test pattern's colours;
//  - processor time while the video plays: CPU seconds of each process over
//    the same two stretches of playback after its first frame (below); the
//    program also with the video forced through a framebuffer object
//    (PELIMORA_VIDEO_FRAMEBUFFER), as it drew before mpv drew straight into
//    the window.
//
//   bench_title_player [runs]      (under a display: xvfb-run -a ...)
#include "../common/WindowBench.h"

#include <QColor>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

#include <array>
#include <cstring>

using namespace windowbench;

namespace {

// The program's default window; mpv gets the same.
constexpr int kWidth = 1200;
constexpr int kHeight = 810;
// Playback measured in three stretches after the first frame (the demo
// video lasts ten seconds): from 1 s to 4 s, while the title player still
// shows its controls; from 5 s to 7 s, once they have hidden (4 s after they
// appeared) and the video plays alone, as in mpv's window; and from 7.5 s to
// 9.5 s, the pointer moving over the window from 7 s on, so that both show
// their controls.
constexpr int kControlsFromMs = 1'000;
constexpr int kControlsForMs = 3'000;
constexpr int kAloneFromMs = 5'000;
constexpr int kAloneForMs = 2'000;
constexpr int kPointerFromMs = 7'500;
constexpr int kPointerForMs = 2'000;

double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime are the 14th and 15th fields; the list starts at the 3rd.
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

struct Run {
    double firstFrameMs = -1;
    // CPU seconds per second of playback, in each stretch.
    double cpuWithControls = -1;
    double cpuAlone = -1;
    // Later, the pointer moving over the window: both show their controls.
    double cpuPointer = -1;
};

// Starts `program`, waits for the test pattern on screen, then reads the
// process's CPU time over the measured stretch of playback, and ends it.
Run measure(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    Run run;
    QScreen* screen = QGuiApplication::primaryScreen();
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 startNs = monotonicNs();
    child.start(program, arguments);
    if (!child.waitForStarted(10'000))
        return run;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (showsTestPattern(screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32))) {
            run.firstFrameMs = (monotonicNs() - startNs) / 1e6;
            loop.quit();
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    poll.start(5);
    loop.exec();
    poll.stop();
    if (run.firstFrameMs >= 0 && child.state() == QProcess::Running) {
        QElapsedTimer sinceFrame;
        sinceFrame.start();
        const auto cpuAt = [&](int ms) {
            const qint64 wait = ms - sinceFrame.elapsed();
            if (wait > 0) {
                QTimer::singleShot(int(wait), &loop, &QEventLoop::quit);
                loop.exec();
            }
            return child.state() == QProcess::Running ? cpuSeconds(child.processId()) : -1;
        };
        const double a0 = cpuAt(kControlsFromMs);
        const double a1 = cpuAt(kControlsFromMs + kControlsForMs);
        const double b0 = cpuAt(kAloneFromMs);
        const double b1 = cpuAt(kAloneFromMs + kAloneForMs);
        // The pointer moves over the window every 400 ms from then on, as a
        // user's hand does, so the controls (mpv's own too) come back and
        // stay; the stretch starts once they are drawn.
        QTimer wiggle;
        int step = 0;
        QObject::connect(&wiggle, &QTimer::timeout, [&] {
            ++step;
            QCursor::setPos(screen, QPoint(kWidth / 2 + (step % 2 ? 40 : -40), kHeight / 2));
        });
        wiggle.start(400);
        const double c0 = cpuAt(kPointerFromMs);
        const double c1 = cpuAt(kPointerFromMs + kPointerForMs);
        wiggle.stop();
        if (c0 >= 0 && c1 >= 0)
            run.cpuPointer = (c1 - c0) / (kPointerForMs / 1000.0);
        if (a0 >= 0 && a1 >= 0)
            run.cpuWithControls = (a1 - a0) / (kControlsForMs / 1000.0);
        if (b0 >= 0 && b1 >= 0)
            run.cpuAlone = (b1 - b0) / (kAloneForMs / 1000.0);
    }
    QObject::disconnect(&child, nullptr, &loop, nullptr);
    child.terminate();
    if (!child.waitForFinished(5'000)) {
        child.kill();
        child.waitForFinished(5'000);
    }
    // The screen is clear again before the next child starts.
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString mpv = peerMpv(argv[0]);
    if (mpv.isEmpty())
        return 2;
    DemoService demo;
    if (!demo.start())
        return 1;
    const QString page = demo.base() + QStringLiteral("en/detail/movie/paper-lanterns");
    // The address the film's page gives its first definition.
    const QString stream = demo.base() + QStringLiteral("media/hls/index.m3u8");

    QTemporaryDir home;
    std::vector<double> appFrame, mpvFrame;
    // CPU with the controls up / the video alone: the program, the program
    // drawing through a framebuffer object, mpv.
    std::vector<double> appShown, appAlone, fboShown, fboAlone, mpvShown, mpvAlone, appPointer, fboPointer, mpvPointer;
    const auto keep
        = [](const Run& run, std::vector<double>& shown, std::vector<double>& alone, std::vector<double>& pointer) {
              if (run.cpuPointer >= 0)
                  pointer.push_back(run.cpuPointer);
              if (run.cpuWithControls >= 0)
                  shown.push_back(run.cpuWithControls);
              if (run.cpuAlone >= 0)
                  alone.push_back(run.cpuAlone);
          };
    for (int i = 0; i < runs; ++i) {
        QProcessEnvironment env = childEnvironment(home.path() + QStringLiteral("/app-%1").arg(i), demo.base());
        seedReturningUser(env);
        const Run app = measure(QStringLiteral(PELIMORA_APP_EXE), {QStringLiteral("--open-player"), page}, env);
        if (app.firstFrameMs >= 0)
            appFrame.push_back(app.firstFrameMs);
        keep(app, appShown, appAlone, appPointer);
        // The same program with the video drawn into a framebuffer object
        // first, then by the scene graph, as before mpv drew into the window.
        QProcessEnvironment fboEnv = childEnvironment(home.path() + QStringLiteral("/fbo-%1").arg(i), demo.base());
        fboEnv.insert(QStringLiteral("PELIMORA_VIDEO_FRAMEBUFFER"), QStringLiteral("1"));
        seedReturningUser(fboEnv);
        const Run fbo = measure(QStringLiteral(PELIMORA_APP_EXE), {QStringLiteral("--open-player"), page}, fboEnv);
        keep(fbo, fboShown, fboAlone, fboPointer);
        const Run own = measure(mpv, peerMpvArguments(stream, kWidth, kHeight),
                                childEnvironment(home.path() + QStringLiteral("/mpv-%1").arg(i), demo.base()));
        if (own.firstFrameMs >= 0)
            mpvFrame.push_back(own.firstFrameMs);
        keep(own, mpvShown, mpvAlone, mpvPointer);
    }

    std::printf("demo film %s, stream %s, %dx%d window, %d runs\n", qPrintable(page), qPrintable(stream), kWidth,
                kHeight, runs);
    report("title player: process start -> first video frame on screen", appFrame, "ms");
    report("mpv --vo=gpu: process start -> first video frame on screen", mpvFrame, "ms");
    // Three decimals: the medians the ratios use.
    const auto cpu = [](const char* name, const std::vector<double>& values) {
        std::printf("%-62s median %.3f s/s (n=%zu)\n", name, median(values), values.size());
    };
    cpu("title player, 1-4 s, controls up: CPU s per s", appShown);
    cpu("title player, framebuffer object, 1-4 s: CPU s per s", fboShown);
    cpu("mpv --vo=gpu, 1-4 s: CPU s per s", mpvShown);
    cpu("title player, 5-7 s, video alone: CPU s per s", appAlone);
    cpu("title player, framebuffer object, 5-7 s: CPU s per s", fboAlone);
    cpu("mpv --vo=gpu, 5-7 s: CPU s per s", mpvAlone);
    cpu("title player, 7.5-9.5 s, pointer moving: CPU s per s", appPointer);
    cpu("title player, framebuffer object, 7.5-9.5 s: CPU s per s", fboPointer);
    cpu("mpv --vo=gpu, 7.5-9.5 s, pointer moving: CPU s per s", mpvPointer);
    std::printf("\nRatios (medians):\n");
    ratio("first frame: title player / mpv --vo=gpu", median(appFrame), median(mpvFrame), 1.2);
    ratio("CPU, video alone: title player / mpv --vo=gpu", median(appAlone), median(mpvAlone), 1.3);
    ratio("CPU, controls up: title player / mpv --vo=gpu", median(appShown), median(mpvShown), 1.3);
    ratio("CPU, pointer moving: title player / mpv --vo=gpu", median(appPointer), median(mpvPointer), 1.3);
    if (median(mpvAlone) > 0 && median(mpvShown) > 0)
        std::printf("framebuffer object (as before) / mpv --vo=gpu: video alone %.2f, controls up %.2f\n",
                    median(fboAlone) / median(mpvAlone), median(fboShown) / median(mpvShown));
    return 0;
}
