// `cmake --install` into a temporary prefix after building only what the run
// command builds: everything the program loads lands under it, the installed program finds its libraries and modules
// there with no help from the environment, and the desktop entry and the
// AppStream description pass the desktop's own validators.
#include "ContentService/LocalContentService.h"

#include "support/DemoSite.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProcessRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ProcessRun run(const QString& program, const QStringList& args, const QProcessEnvironment& env, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    ProcessRun result;
    if (!process.waitForStarted(10'000)) {
        result.err = process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5'000);
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// Only what a desktop session gives a program: no library or QML paths.
QProcessEnvironment bareEnvironment(const QString& home)
{
    QProcessEnvironment env;
    env.insert("PATH", "/usr/bin:/bin");
    env.insert("HOME", home);
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        env.insert(var, home + "/" + var);
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"DISPLAY", "XAUTHORITY", "QTWEBENGINE_DISABLE_SANDBOX", "LIBGL_ALWAYS_SOFTWARE"})
        if (system.contains(var))
            env.insert(var, system.value(var));
    env.insert("LANG", "en_US.UTF-8");
    env.insert("LC_ALL", "en_US.UTF-8");
    env.insert("LANGUAGE", "en_US");
    return env;
}

// The targets the run command builds, as its script names them.
QStringList runCommandTargets()
{
    QFile script(QStringLiteral(PELIMORA_SOURCE_DIR "/scripts/run"));
    if (!script.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression build(QStringLiteral("cmake --build .* --target ([^\n]+)"));
    const QRegularExpressionMatch match = build.match(QString::fromUtf8(script.readAll()));
    return match.hasMatch() ? match.captured(1).split(' ', Qt::SkipEmptyParts) : QStringList();
}

class InstallTest : public ::testing::Test {
protected:
    // Installs what the run command's build leaves: its targets built, and
    // nothing that only another build would have made (the icon is made for
    // the installation alone, so it is put aside first and put back only if
    // that build did not make it again).
    static void SetUpTestSuite()
    {
        prefix = new QTemporaryDir;
        ASSERT_TRUE(prefix->isValid());
        const QString cmake = QStringLiteral(PELIMORA_CMAKE_COMMAND);
        const QStringList targets = runCommandTargets();
        ASSERT_TRUE(targets.contains("pelimora")) << "the run command's build line";
        const QString icons = QStringLiteral(PELIMORA_APP_ICON_DIR);
        const QString aside = icons + ".aside";
        QDir(aside).removeRecursively();
        ASSERT_TRUE(!QFileInfo::exists(icons) || QDir().rename(icons, aside));
        const ProcessRun build = run(cmake, QStringList{"--build", PELIMORA_BUILD_DIR, "--target"} + targets,
                                     QProcessEnvironment::systemEnvironment(), 600'000);
        const ProcessRun install = run(cmake, {"--install", PELIMORA_BUILD_DIR, "--prefix", prefix->path()},
                                       QProcessEnvironment::systemEnvironment(), 120'000);
        if (QFileInfo::exists(icons))
            QDir(aside).removeRecursively();
        else
            QDir().rename(aside, icons);
        installed = build.exitCode == 0 && install.exitCode == 0;
        installLog = build.out + build.err + install.out + install.err;
    }
    static void TearDownTestSuite()
    {
        delete prefix;
        prefix = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(installed) << installLog.toStdString(); }

    static QString path(const QString& relative) { return prefix->path() + '/' + relative; }
    static QString qmlDir() { return path(PELIMORA_INSTALL_QMLDIR); }
    static QString program() { return path(PELIMORA_INSTALL_BINDIR "/pelimora"); }

    static inline QTemporaryDir* prefix = nullptr;
    static inline bool installed = false;
    static inline QString installLog;
};

TEST_F(InstallTest, PutsEverythingTheProgramLoadsUnderThePrefix)
{
    const QString id = QStringLiteral(PELIMORA_APP_ID);
    const QStringList files{
        program(),
        path(PELIMORA_INSTALL_LIBDIR "/libpelimora_core.so"),
        path(PELIMORA_INSTALL_LIBDIR "/libpelimora_player.so"),
        qmlDir() + "/Pelimora/Player/qmldir",
        qmlDir() + "/Pelimora/Player/libpelimora_playerplugin.so",
        qmlDir() + "/Pelimora/Web/qmldir",
        qmlDir() + "/Pelimora/Web/libpelimora_web.so",
        path(PELIMORA_INSTALL_DATADIR "/applications/" + id + ".desktop"),
        path(PELIMORA_INSTALL_DATADIR "/metainfo/" + id + ".metainfo.xml"),
    };
    for (const QString& file : files)
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    EXPECT_TRUE(QFileInfo(program()).isExecutable());

    // The icon: a square picture of each size in the theme's folder of that size.
    const QStringList sizes = QStringLiteral(PELIMORA_APP_ICON_SIZES).split(',', Qt::SkipEmptyParts);
    ASSERT_FALSE(sizes.isEmpty());
    for (const QString& size : sizes) {
        const QString file
            = path(PELIMORA_INSTALL_DATADIR "/icons/hicolor/" + size + "x" + size + "/apps/" + id + ".png");
        const QImage icon(file);
        ASSERT_FALSE(icon.isNull()) << file.toStdString();
        EXPECT_EQ(icon.width(), size.toInt());
        EXPECT_EQ(icon.height(), size.toInt());
        // The mark fills the middle; the corners of its rounded square are clear.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
    }
}

// Every library of ours that the program and its modules load resolves inside
// the prefix, through the run paths written at install time.
TEST_F(InstallTest, FindsItsLibrariesWithoutEnvironment)
{
    QTemporaryDir home;
    const QProcessEnvironment env = bareEnvironment(home.path());
    const QString libDir = QDir(path(PELIMORA_INSTALL_LIBDIR)).canonicalPath();
    struct Case {
        QString file;
        QStringList ours;
    };
    const Case cases[] = {
        {program(), {"libpelimora_core.so"}},
        {qmlDir() + "/Pelimora/Player/libpelimora_playerplugin.so", {"libpelimora_player.so", "libpelimora_core.so"}},
        {qmlDir() + "/Pelimora/Web/libpelimora_web.so", {"libpelimora_core.so"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const ProcessRun ldd = run("ldd", {c.file}, env, 30'000);
        ASSERT_EQ(ldd.exitCode, 0) << ldd.err.toStdString();
        EXPECT_FALSE(ldd.out.contains("not found")) << ldd.out.toStdString();
        for (const QString& library : c.ours) {
            const QString line = ldd.out.section(library + " => ", 1, 1).section(' ', 0, 0);
            EXPECT_EQ(QFileInfo(line).canonicalPath(), libDir) << library.toStdString() << "\n"
                                                               << ldd.out.toStdString();
        }
    }
}

TEST_F(InstallTest, DesktopFilesPassTheirValidators)
{
    const QString id = QStringLiteral(PELIMORA_APP_ID);
    struct Case {
        const char* tool;
        QStringList args;
    };
    const Case cases[] = {
        {"desktop-file-validate", {path(PELIMORA_INSTALL_DATADIR "/applications/" + id + ".desktop")}},
        {"appstreamcli",
         {"validate", "--no-net", "--strict", path(PELIMORA_INSTALL_DATADIR "/metainfo/" + id + ".metainfo.xml")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        const QString tool = QStandardPaths::findExecutable(c.tool);
        ASSERT_FALSE(tool.isEmpty()) << c.tool << " is missing: scripts/setup installs it";
        const ProcessRun check = run(tool, c.args, QProcessEnvironment::systemEnvironment(), 60'000);
        EXPECT_EQ(check.exitCode, 0) << (check.out + check.err).toStdString();
    }
    // The entry starts the installed program and shows the installed icon.
    QFile entry(path(PELIMORA_INSTALL_DATADIR "/applications/" + id + ".desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains("\nExec=pelimora\n") || text.contains("\nExec=pelimora "));
    EXPECT_TRUE(text.contains("\nIcon=" + id + "\n"));
}

// The installed program, started with only a session's environment, opens
// the title player (which imports the player module) against the local
// service and saves a picture of its window.
TEST_F(InstallTest, InstalledProgramStartsAndLoadsItsModules)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display (xvfb-run)";
    LocalContentService service;
    ASSERT_TRUE(service.start(0));
    const QString base = service.baseUrl().toString();
    QTemporaryDir site;
    ASSERT_TRUE(site.isValid());
    ASSERT_TRUE(testsupport::buildDemoSite(site.path(), base));
    service.setRoot(site.path());
    QString error;
    ASSERT_TRUE(service.loadRoutesFile(testsupport::demoDir() + "/routes.json", &error)) << error.toStdString();

    QTemporaryDir home;
    QProcessEnvironment env = bareEnvironment(home.path());
    env.insert("PELIMORA_API_BASE", base);
    env.insert("PELIMORA_UPDATE_FEED", base + "updates/appcast.json");
    env.insert("PELIMORA_WORLD_CUP_URL", base + "worldcup/");
    env.insert("PELIMORA_GA4_API_SECRET", "");
    // The QML engine says where it finds each module.
    env.insert("QML_IMPORT_TRACE", "1");

    // Outside the build folder, whose name must not show up in what it prints.
    const QString shot = home.path() + "/installed-program.png";
    const ProcessRun app = run(
        program(), {"--screenshot", shot, "--open-player", base + "en/detail/drama/harbor-lights-s1/1"}, env, 120'000);
    ASSERT_EQ(app.exitCode, 0) << app.err.toStdString();

    const QString playerQmldir = QDir(qmlDir()).canonicalPath() + "/Pelimora/Player/qmldir";
    EXPECT_TRUE(app.err.contains(playerQmldir)) << app.err.toStdString();
    EXPECT_FALSE(app.err.contains(PELIMORA_BUILD_DIR)) << app.err.toStdString();
    EXPECT_FALSE(app.err.contains("is not installed")) << app.err.toStdString();

    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    QDir().mkpath(PELIMORA_ARTIFACT_DIR);
    const QString artifact = QStringLiteral(PELIMORA_ARTIFACT_DIR "/installed-program.png");
    QFile::remove(artifact);
    QFile::copy(shot, artifact);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20);  // a drawn screen, not a blank window
}

}  // namespace
