// The window under a real window manager: a display of the test's own (its
// own Xvfb, with openbox managing it) runs the managed-window probe, which
// takes the application's window into full screen and maximised state and
// back. Other displays are left alone.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono;

// Waits until `process` writes a line that `wanted` accepts and returns it;
// nothing when the process ends or the time runs out first.
template <typename Wanted>
QByteArray waitForLine(QProcess& process, milliseconds limit, Wanted wanted)
{
    const auto end = steady_clock::now() + limit;
    if (!process.waitForStarted(int(limit.count())))
        return {};
    for (;;) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (wanted(line))
                return line;
        }
        const auto left = duration_cast<milliseconds>(end - steady_clock::now()).count();
        if (left <= 0 || process.state() != QProcess::Running)
            return {};
        process.waitForReadyRead(int(left));
    }
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10'000)) {
        process.kill();
        process.waitForFinished(10'000);
    }
}

// An X display of its own, `size` large, with openbox managing its windows.
class ManagedDisplay {
public:
    ~ManagedDisplay()
    {
        stop(m_manager);
        stop(m_server);
    }

    // Empty on success, else what went wrong.
    QString start(const QString& size)
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString openbox = QStandardPaths::findExecutable("openbox");
        if (xvfb.isEmpty() || openbox.isEmpty())
            return "Xvfb and openbox are needed (scripts/setup installs them)";

        // The server picks a free display number and writes it out.
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(xvfb, {"-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"});
        bool isNumber = false;
        const QByteArray number = waitForLine(m_server, 30s, [&](const QByteArray& line) {
            line.toUInt(&isNumber);
            return isNumber;
        });
        if (number.isEmpty())
            return "Xvfb did not start";
        m_display = ":" + QString::fromLatin1(number);

        // Its own configuration folders, and a word once it manages windows.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        env.insert("HOME", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        env.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
        m_manager.setProcessEnvironment(env);
        m_manager.setStandardErrorFile(QProcess::nullDevice());
        m_manager.start(openbox, {"--sm-disable", "--startup", "echo managing"});
        if (waitForLine(m_manager, 30s, [](const QByteArray& line) { return line == "managing"; }).isEmpty())
            return "openbox did not start on " + m_display;
        return {};
    }

    const QString& display() const { return m_display; }
    qint64 managerId() const { return m_manager.processId(); }

private:
    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_manager;
    QString m_display;
};

// On a screen just large enough for the window's default size, and on a
// common one.
class WindowManagerTest : public ::testing::TestWithParam<const char*> { };

TEST_P(WindowManagerTest, FullScreenAndMaximisedComeBackToTheWindowsSize)
{
    ManagedDisplay display;
    const QString failure = display.start(GetParam());
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    // The probe holds the window manager for a moment: a desktop that answers late.
    env.insert("PELIMORA_WINDOW_MANAGER_PID", QString::number(display.managerId()));
    env.remove("WAYLAND_DISPLAY");
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(PELIMORA_MANAGED_WINDOW_PROBE), {"--gtest_brief=1"});
    if (!probe.waitForFinished(150'000)) {
        probe.kill();
        probe.waitForFinished();
        FAIL() << "the probe did not finish:\n" << probe.readAll().toStdString();
    }
    const QByteArray report = probe.readAll();
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << report.toStdString();
    EXPECT_TRUE(report.contains("[  PASSED  ]")) << report.toStdString();
    EXPECT_FALSE(report.contains("[  SKIPPED ]")) << report.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowManagerTest, ::testing::Values("1280x900", "1920x1080"));

}  // namespace
