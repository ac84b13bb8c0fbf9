/*
 * Turns the program's arguments into a CommandLine value: Qt's own options are stripped first,
 * then a QCommandLineParser reads what is left. parse checks help, version, stray positional
 * arguments, a lone --imdb-id, the player address and the browser address in that order, and the
 * first failing or exiting check returns at once with an action and a message. When every check
 * passes, the result carries the player parameters, the browser address and the screenshot path,
 * with the action left at its default.
 */
#include "App/CommandLine.h"

#include "Core/App/PlayerLaunch.h"
#include "Core/Networking/Config.h"

#include <QCommandLineParser>
#include <QUrl>

// The program's name (index 0), words without a leading dash and a bare "--" are kept; arguments
// after "--" are still checked one by one.
QStringList CommandLine::withoutQtOptions(const QStringList& arguments)
{
    // The options QGuiApplication takes for itself, with one or two leading
    // dashes; the first group takes a value as the next argument or after "=".
    static const QStringList withValue = {
        "platform",        "platformpluginpath",
        "platformtheme",   "plugin",
        "qwindowgeometry", "geometry",
        "qwindowtitle",    "title",
        "qwindowicon",     "icon",
        "display",         "name",
        "session",         "style",
        "stylesheet",
    };
    static const QStringList flags = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};
    QStringList out;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || !argument.startsWith(u'-') || argument == QLatin1String("--")) {
            out << argument;
            continue;
        }
        // One or two dashes are cut, so "-platform xcb" and "--platform=xcb" both give the name
        // "platform"; the first also drops "xcb" as its value, the second is one argument.
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool inlineValue = equals >= 0;
        if (inlineValue)
            name.truncate(equals);
        if (withValue.contains(name)) {
            // A value option given last, with nothing after it, moves i past the end and the loop
            // simply ends.
            if (!inlineValue)
                ++i;  // its value
            continue;
        }
        // Matched after the cut at "=", so "-qmljsdebugger=port:N" is dropped as a single
        // argument.
        if (flags.contains(name) || name == QLatin1String("qmljsdebugger"))
            continue;
        out << argument;
    }
    return out;
}

CommandLine CommandLine::parse(const QStringList& rawArguments)
{
    const QStringList arguments = withoutQtOptions(rawArguments);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pelimora: find and watch films, series, anime and short TV."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save a picture of the window to FILE once it is drawn, then quit."),
                                  QStringLiteral("FILE"));
    parser.addOption(screenshot);
    QCommandLineOption openPlayer(
        QStringLiteral("open-player"),
        QStringLiteral("Testing aid: open the title player on the title page at ADDRESS after start-up "
                       "(\".../detail/drama/TITLE/N\" opens episode N of a series)."),
        QStringLiteral("ADDRESS"));
    parser.addOption(openPlayer);
    QCommandLineOption imdbId(QStringLiteral("imdb-id"),
                              QStringLiteral("Testing aid: with --open-player, the film's IMDb id, for its "
                                             "recommendations."),
                              QStringLiteral("ID"));
    parser.addOption(imdbId);
    QCommandLineOption openBrowser(
        QStringLiteral("open-browser"),
        QStringLiteral("Testing aid: open the browser on the page at ADDRESS after start-up."),
        QStringLiteral("ADDRESS"));
    parser.addOption(openBrowser);

    CommandLine out;
    // parse, unlike process, does not quit on its own: the error and the help come back as the
    // message for the caller to print.
    if (!parser.parse(arguments)) {
        out.action = Action::exitError;
        out.message = parser.errorText() + QStringLiteral("\n\n") + parser.helpText();
        return out;
    }
    // "help-all" is checked by name; since Qt's options were removed before parsing, its text adds
    // a note that they are still accepted.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        out.action = Action::exitOk;
        out.message = parser.helpText();
        if (parser.isSet(QStringLiteral("help-all")))
            out.message
                += QStringLiteral("\nQt's standard options (-platform, -style, -reverse, ...) are accepted too.\n");
        return out;
    }
    if (parser.isSet(version)) {
        out.action = Action::exitOk;
        out.message = QStringLiteral("Pelimora %1 (%2)\n").arg(Config::shortVersion(), Config::buildNumber());
        return out;
    }
    // The program takes options only; the first stray word is named in the error.
    if (!parser.positionalArguments().isEmpty()) {
        out.action = Action::exitError;
        out.message = QStringLiteral("Unexpected argument: %1\n\n").arg(parser.positionalArguments().first())
            + parser.helpText();
        return out;
    }
    if (parser.isSet(imdbId) && !parser.isSet(openPlayer)) {
        out.action = Action::exitError;
        out.message = QStringLiteral("--imdb-id needs --open-player\n");
        return out;
    }
    if (parser.isSet(openPlayer)) {
        // A result that tests false means the address was not accepted as an http or https page.
        out.openPlayer = playerParamsForPage(parser.value(openPlayer), parser.value(imdbId));
        if (!out.openPlayer) {
            out.action = Action::exitError;
            out.message = QStringLiteral("--open-player needs an http or https page address: %1\n")
                              .arg(parser.value(openPlayer));
            return out;
        }
    }
    if (parser.isSet(openBrowser)) {
        const QUrl page(parser.value(openBrowser), QUrl::StrictMode);
        if (!page.isValid() || (page.scheme() != QLatin1String("http") && page.scheme() != QLatin1String("https"))
            || page.host().isEmpty()) {
            out.action = Action::exitError;
            out.message
                = QStringLiteral("--open-browser needs an http or https address: %1\n").arg(parser.value(openBrowser));
            return out;
        }
        out.openBrowser = page.toString();
    }
    // Empty when --screenshot was not given.
    out.screenshotPath = parser.value(screenshot);
    return out;
}
