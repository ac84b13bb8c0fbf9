#include "App/CommandLine.h"

#include "Core/Networking/Config.h"

#include <QCommandLineParser>

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Pelimora: find and watch films, series, anime and short TV."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save a picture of the window to FILE once it is drawn, then quit."),
                                  QStringLiteral("FILE"));
    screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(screenshot);

    CommandLine out;
    if (!parser.parse(arguments)) {
        out.action = Action::exitError;
        out.message = parser.errorText() + QStringLiteral("\n\n") + parser.helpText();
        return out;
    }
    if (parser.isSet(help)) {
        out.action = Action::exitOk;
        out.message = parser.helpText();
        return out;
    }
    if (parser.isSet(version)) {
        out.action = Action::exitOk;
        out.message = QStringLiteral("Pelimora %1 (%2)\n").arg(Config::shortVersion(), Config::buildNumber());
        return out;
    }
    if (!parser.positionalArguments().isEmpty()) {
        out.action = Action::exitError;
        out.message = QStringLiteral("Unexpected argument: %1\n\n").arg(parser.positionalArguments().first())
            + parser.helpText();
        return out;
    }
    out.screenshotPath = parser.value(screenshot);
    return out;
}
