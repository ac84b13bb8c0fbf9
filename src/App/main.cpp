// Pelimora: program entry. What runs is put together by AppComposition.
#include "App/AppComposition.h"
#include "App/CommandLine.h"
#include "App/QuitOnSignal.h"
#include "App/ScreenshotTaker.h"
#include "Navigation/AppRouter.h"
#include "Core/App/LiveStartupServices.h"
#include "Core/Networking/Config.h"
#include "Core/Networking/TlsTrust.h"
#include "Core/Utilities/FreedMemory.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(PelimoraPlugin)

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The web engine's notes as it starts with the first browser screen: its
// context dump, and the warnings its own QML module (Qt 6.4) gives as it
// registers the value types of its signals ("QWebEngineLoadingInfo is
// neither a QObject, ..."): harmless, and nothing of the program's causes
// them. Both show only when the logging rules ask for this category's
// information (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(webEngineContext, "qt.webenginecontext")

bool webEngineRegistrationNote(const QMessageLogContext& context, const QString& message)
{
    return (!context.category || qstrcmp(context.category, "default") == 0)
        && message.startsWith(QLatin1String("QWebEngine"))
        && message.contains(QLatin1String(" is neither a QObject, nor default- and copy-constructible."));
}

// The application's own lines go to the system log exactly as written
// ("[Pelimora][I][APP] …"); everything else keeps Qt's format.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, "pelimora") == 0) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }
    if (webEngineRegistrationNote(context, message) && !webEngineContext().isInfoEnabled())
        return;
    g_defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before any thread: each player opened and left would keep a few MiB.
    FreedMemory::holdThresholds();
    g_defaultHandler = qInstallMessageHandler(messageHandler);
    // Rules from the environment come after these and win.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelimora"));
    QCoreApplication::setApplicationVersion(Config::shortVersion());

    // --help and --version answer without a display and without counting a
    // launch.
    CommandLine commandLine;
    {
        QCoreApplication probe(argc, argv);
        commandLine = CommandLine::parse(QCoreApplication::arguments());
    }
    if (commandLine.action != CommandLine::Action::run) {
        std::fputs(qPrintable(commandLine.message),
                   commandLine.action == CommandLine::Action::exitOk ? stdout : stderr);
        return commandLine.action == CommandLine::Action::exitOk ? 0 : 2;
    }

    // Both must come before the application object and any window: the web
    // view shares OpenGL contexts, and the video item draws with OpenGL. The
    // web engine itself is loaded with the first browser screen (the
    // Pelimora.Web plugin); only the shared-context switch is set here.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Pelimora"));
    // The installed desktop entry's name, so that the desktop shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.pelimora.Pelimora"));

    // Read off the main thread when the first https request needs it.
    TlsTrust::trustFromEnvironmentWhenNeeded([] {
        std::fprintf(stderr, "Pelimora: no certificate could be read from %s\n", TlsTrust::kExtraCertificatesVariable);
    });

    AppComposition composition(liveStartupServices());
    QQmlApplicationEngine engine;
    QQuickWindow* window = composition.load(engine);
    if (!window)
        return 1;

    if (commandLine.openPlayer)
        composition.context().router()->navigate(AppDestination::player(*commandLine.openPlayer));
    if (!commandLine.openBrowser.isEmpty())
        composition.context().router()->navigate(AppDestination::webBrowser(commandLine.openBrowser, QString()));

    std::unique_ptr<ScreenshotTaker> screenshot;
    if (!commandLine.screenshotPath.isEmpty())
        screenshot = std::make_unique<ScreenshotTaker>(window, commandLine.screenshotPath);

    // Logging out ends the program as Quit does: what plays is saved.
    QuitOnSignal quitOnSignal(QuitOnSignal::defaultSignals());

    return QGuiApplication::exec();
}
