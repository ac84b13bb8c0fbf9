// The real program against the local content service serving the demo data
// set: it starts, logs its start-up lines and shows its window; its first
// browser screen leaves the terminal quiet.
#include "ContentService/LocalContentService.h"

#include "support/gui/AppWindowTest.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using guitest::artifactPath;

struct AppRun {
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

AppRun runApp(const QStringList& args, const QProcessEnvironment& env, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PELIMORA_APP_EXE), args);
    AppRun run;
    if (!process.waitForStarted(10'000))
        return run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5'000);
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return run;
}

// The warnings of the QML engine a run wrote.
QStringList qmlWarnings(const AppRun& run)
{
    QStringList out;
    for (const QString& line : run.err)
        if (line.contains("qrc:/") || line.contains(".qml:") || line.contains("Binding loop")
            || line.contains("graphics scene"))
            out << line;
    return out;
}

TEST(ExecutableTest, HelpAndVersionNeedNoDisplay)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    const AppRun version = runApp({"--version"}, env, 20'000);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringList{"Pelimora 0.1.0 (1)"});

    const AppRun help = runApp({"--help"}, env, 20'000);
    EXPECT_EQ(help.exitCode, 0);
    const QString text = help.out.join('\n');
    EXPECT_TRUE(text.contains("--version"));
    EXPECT_TRUE(text.contains("--help"));
    EXPECT_TRUE(text.contains("--screenshot <FILE>"));
    EXPECT_TRUE(text.contains("--open-player <ADDRESS>"));
    EXPECT_TRUE(text.contains("--imdb-id <ID>"));
    EXPECT_TRUE(text.contains("--open-browser <ADDRESS>"));

    const AppRun wrong = runApp({"--no-such-option"}, env, 20'000);
    EXPECT_EQ(wrong.exitCode, 2);
    // The player opens only on a web page, and an IMDb id belongs to it; the
    // browser opens only a web address.
    for (const QStringList& arguments :
         {QStringList{"--open-player", "file:///etc/passwd"},
          QStringList{"--open-player", "https://z.test/en/detail/drama/s/x"}, QStringList{"--imdb-id", "tt1"},
          QStringList{"--open-browser", "file:///etc/passwd"}, QStringList{"--open-browser", "pelimora.app"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const AppRun refused = runApp(arguments, env, 20'000);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_FALSE(refused.err.isEmpty());
    }

    // --help-all, which --help lists, prints the help too.
    const AppRun all = runApp({"--help-all"}, env, 20'000);
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_TRUE(all.out.join('\n').contains("--version"));

    // Qt's own options belong to the application object, not to us.
    for (const QStringList& arguments :
         {QStringList{"-platform", "offscreen", "--version"}, QStringList{"--platform", "offscreen", "--version"},
          QStringList{"-style=Basic", "-reverse", "--version"}, QStringList{"--version", "-qwindowtitle", "X"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const AppRun run = runApp(arguments, env, 20'000);
        EXPECT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
        EXPECT_EQ(run.out, QStringList{"Pelimora 0.1.0 (1)"});
    }
    // A value-taking Qt option does not swallow an unknown one of ours.
    EXPECT_EQ(runApp({"-platform", "offscreen", "--no-such-option"}, env, 20'000).exitCode, 2);
}

// The player engine and the browser engine are modules loaded when their
// screens first open: the program itself links neither, nor what they bring.
TEST(ExecutableTest, LinksNoPlayerEngine)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(PELIMORA_APP_EXE)});
    ASSERT_TRUE(ldd.waitForFinished(30'000));
    ASSERT_EQ(ldd.exitCode(), 0) << ldd.readAllStandardError().toStdString();
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    ASSERT_TRUE(libraries.contains("libQt6Quick.so")) << libraries.toStdString();
    for (const char* library : {"libmpv.so", "libavcodec.so", "libavformat.so", "libpelimora_player"}) {
        EXPECT_FALSE(libraries.contains(QLatin1String(library))) << library;
    }
}

TEST(ExecutableTest, StartsAgainstTheDemoServiceAndShowsItsWindow)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display (xvfb-run)";

    LocalContentService service;
    ASSERT_TRUE(service.start(0));
    const QString base = service.baseUrl().toString();
    QTemporaryDir demo;
    ASSERT_TRUE(demo.isValid());
    const QString demoSource = QStringLiteral(PELIMORA_SOURCE_DIR "/tools/demo");
    {
        QProcess make;
        make.start("bash", {demoSource + "/make-demo.sh", demo.path(), base});
        ASSERT_TRUE(make.waitForFinished(120'000));
        ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    }
    service.setRoot(demo.path());
    QString error;
    ASSERT_TRUE(service.loadRoutesFile(demoSource + "/routes.json", &error)) << error.toStdString();

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        env.insert(var, home.path() + "/" + var);
    env.insert("PELIMORA_API_BASE", base);
    env.insert("PELIMORA_UPDATE_FEED", base + "updates/appcast.json");
    env.insert("PELIMORA_WORLD_CUP_URL", base + "worldcup/");
    env.insert("PELIMORA_GA4_API_SECRET", "");
    env.insert("LANG", "en_US.UTF-8");
    env.insert("LANGUAGE", "en_US");
    env.insert("LC_ALL", "en_US.UTF-8");
    env.insert("LIBGL_ALWAYS_SOFTWARE", "1");
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");

    const QString shot = artifactPath("pelimora-window.png");
    QFile::remove(shot);
    const AppRun run = runApp({"--screenshot", shot}, env, 90'000);
    ASSERT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();

    // The start-up lines reach the system log as written, in this order.
    QStringList own;
    for (const QString& line : run.err)
        if (line.startsWith("[Pelimora]"))
            own << line;
    const QStringList expected{
        "[Pelimora][I][APP] 本地化: 生效语言=English lproj=en → API language=en zone=US (支持 69 种)",
        "[Pelimora][I][NET] GA4 event: app_open [:]",
        "[Pelimora][I][NET] GA4 event: session_start [:]",
        "[Pelimora][I][APP] PelimoraUpdater 自动更新已启动，feed=" + base + "updates/appcast.json",
    };
    ASSERT_GE(own.size(), expected.size()) << run.err.join('\n').toStdString();
    EXPECT_EQ(own.mid(0, expected.size()), expected) << run.err.join('\n').toStdString();

    // No warning of the QML engine on the way.
    EXPECT_TRUE(qmlWarnings(run).isEmpty()) << qmlWarnings(run).join('\n').toStdString();

    // The window as drawn: the default content size, 1200 x 810, under the
    // menu bar, dark, with the home page on it.
    QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 1200);
    EXPECT_GT(image.height(), 810);
    EXPECT_LT(image.height(), 810 + 80);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20);  // text and bars, not a blank window

    // Dark appearance: the page's margin below the menu bar.
    int dark = 0, sampled = 0;
    for (int y = 50; y < image.height(); y += 5) {
        for (int x = 0; x < 40; x += 5) {
            ++sampled;
            dark += image.pixelColor(x, y).lightness() < 60;
        }
    }
    EXPECT_GT(dark * 10, sampled * 9);
    EXPECT_NE(image.pixel(1100, 20), image.pixel(20, 400));  // the menu bar over the page

    // The first browser screen starts the web engine: the terminal stays as
    // quiet, and the engine's notes come back when the logging rules ask.
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "notes asked for" : "default");
        QProcessEnvironment browserEnv = env;
        if (asked)
            browserEnv.insert("QT_LOGGING_RULES", "qt.webenginecontext.info=true");
        else
            browserEnv.remove("QT_LOGGING_RULES");
        const AppRun browser
            = runApp({"--open-browser", base + "worldcup/", "--screenshot", artifactPath("pelimora-browser.png")},
                     browserEnv, 90'000);
        ASSERT_EQ(browser.exitCode, 0) << browser.err.join('\n').toStdString();
        EXPECT_FALSE(browser.err.filter("[Pelimora][I][WEB] 开始加载: ").isEmpty())
            << browser.err.join('\n').toStdString();
        EXPECT_TRUE(qmlWarnings(browser).isEmpty()) << qmlWarnings(browser).join('\n').toStdString();
        const QStringList dump = browser.err.filter(QRegularExpression("^qt\\.webenginecontext:"));
        const QStringList registration = browser.err.filter("is neither a QObject");
        EXPECT_EQ(!dump.isEmpty(), asked) << browser.err.join('\n').toStdString();
        EXPECT_EQ(!registration.isEmpty(), asked) << browser.err.join('\n').toStdString();
    }
}

}  // namespace
