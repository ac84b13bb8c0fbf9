#pragma once

// What the window benchmarks share: the demo data set on the local content
// service, each child's own folders and environment, the clock, the test
// pattern's look on screen, and the figures they print.

#include "ContentService/LocalContentService.h"

#include <QColor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace windowbench {

inline qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Runs the event loop until `done` holds (polled every 20 ms) or `timeoutMs`.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Runs the event loop for `ms`.
inline void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The demo data set (posters and video drawn by ffmpeg) served on 127.0.0.1.
class DemoService {
public:
    bool start()
    {
        if (!m_service.start(0))
            return false;
        QProcess make;
        make.start("bash", {QStringLiteral(PELIMORA_SOURCE_DIR "/tools/demo/make-demo.sh"), m_data.path(), base()});
        if (!make.waitForFinished(300'000) || make.exitCode() != 0) {
            std::fprintf(stderr, "make-demo failed: %s\n", make.readAllStandardError().constData());
            return false;
        }
        m_service.setRoot(m_data.path());
        QString error;
        if (!m_service.loadRoutesFile(QStringLiteral(PELIMORA_SOURCE_DIR "/tools/demo/routes.json"), &error)) {
            std::fprintf(stderr, "routes: %s\n", qPrintable(error));
            return false;
        }
        return true;
    }
    QString base() const { return m_service.baseUrl().toString(); }
    // A page of the bench's own at `path`, beside the demo's.
    bool addPage(const QString& path, const QByteArray& html)
    {
        LocalContentService::Route route;
        route.path = path;
        route.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        route.body = html;
        return m_service.addRoute(route);
    }

private:
    LocalContentService m_service;
    QTemporaryDir m_data;
};

// Settings and cache folders of one child, made before it starts, and the
// program's addresses pointed at the demo service.
inline QProcessEnvironment childEnvironment(const QString& profile, const QString& base)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        const QString folder = profile + "/" + var;
        QDir().mkpath(folder);
        env.insert(var, folder);
    }
    env.insert("PELIMORA_API_BASE", base);
    env.insert("PELIMORA_UPDATE_FEED", base + "updates/appcast.json");
    env.insert("PELIMORA_WORLD_CUP_URL", base + "worldcup/");
    env.insert("PELIMORA_GA4_API_SECRET", "");
    env.insert("QT_QUICK_CONTROLS_STYLE", "Basic");
    return env;
}

// A user who has been here before: the consent answered for the demo
// policy's versions and the rate sheet behind them, so no first-launch sheet
// lies over the screen being measured.
inline bool seedReturningUser(const QProcessEnvironment& env)
{
    const QString folder = env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/Pelimora");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/preferences.json"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray privacy = R"({\"ttVersion\":1,\"ppVersion\":1,\"uxpVersion\":1,\"hasUpdatedPrivacy\":true})";
    return file.write("{\"pelimora_open_count\":5,\"pelimora_has_shown_rate_dialog\":true,"
                      "\"pelimora_privacy_accepted\":true,\"pelimora_privacy_info\":\""
                      + privacy + "\"}")
        > 0;
}

// The peer's program, on a real display: empty (and said why) when the
// bench runs without a display or mpv is not installed.
inline QString peerMpv(const char* bench)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "needs a display: xvfb-run -a %s\n", bench);
        return {};
    }
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (mpv.isEmpty())
        std::fprintf(stderr, "the mpv program is not installed\n");
    return mpv;
}

// mpv's own window playing `stream` at the given size, drawn as the program
// draws (OpenGL in software), without sound.
inline QStringList peerMpvArguments(const QString& stream, int width, int height)
{
    return {QStringLiteral("--no-config"),
            QStringLiteral("--vo=gpu"),
            QStringLiteral("--gpu-sw=yes"),
            QStringLiteral("--ao=null"),
            QStringLiteral("--keep-open=yes"),
            QStringLiteral("--really-quiet"),
            QStringLiteral("--geometry=%1x%2").arg(width).arg(height),
            stream};
}

// Processor time of a process and every process below it, in seconds.
inline double treeSeconds(pid_t root)
{
    std::map<pid_t, pid_t> parents;
    std::map<pid_t, double> seconds;
    const double tick = double(::sysconf(_SC_CLK_TCK));
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        bool number = false;
        const pid_t pid = it.fileName().toInt(&number);
        if (!number)
            continue;
        QFile stat(it.filePath() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // After the command's closing parenthesis: state, ppid, ... utime
        // (14th field), stime (15th).
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        parents[pid] = pid_t(fields[1].toInt());
        seconds[pid] = (fields[11].toDouble() + fields[12].toDouble()) / tick;
    }
    double total = 0;
    for (const auto& [pid, time] : seconds) {
        for (pid_t p = pid; p > 1; p = parents.count(p) ? parents[p] : 0) {
            if (p == root) {
                total += time;
                break;
            }
        }
    }
    return total;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline void report(const char* name, const std::vector<double>& values, const char* unit)
{
    if (values.empty()) {
        std::printf("%-58s (no result)\n", name);
        return;
    }
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%-58s median %8.1f %s   min %8.1f   max %8.1f   (n=%zu)\n", name, median(values), unit, sorted.front(),
                sorted.back(), sorted.size());
}

inline void ratio(const char* name, double value, double reference, double goal)
{
    if (value <= 0 || reference <= 0) {
        std::printf("%-58s (no result)\n", name);
        return;
    }
    std::printf("%-58s %6.2f   (goal <= %.2f: %s)\n", name, value / reference, goal,
                value / reference <= goal ? "met" : "not met");
}

// Whether the screen shows the test pattern (ffmpeg's testsrc2): saturated
// colours of many hues at once, which neither the program's dark screens nor
// a one-colour poster have; dimmed under a sheet, they still count.
inline bool showsTestPattern(const QImage& screen)
{
    std::array<int, 12> hues{};
    int samples = 0;
    for (int y = 0; y < screen.height(); y += 6) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); x += 6) {
            ++samples;
            const QColor colour = QColor::fromRgb(line[x]);
            if (colour.hsvSaturationF() > 0.5 && colour.valueF() > 0.25 && colour.hsvHue() >= 0)
                ++hues[colour.hsvHue() / 30];
        }
    }
    int present = 0;
    for (const int count : hues)
        present += count * 500 >= samples ? 1 : 0;
    return present >= 6;
}

}  // namespace windowbench
