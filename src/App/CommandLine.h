#pragma once

#include "Navigation/NavigationParams.h"

#include <QString>
#include <QStringList>

#include <optional>

// The program's command line: --help, --help-all, --version, and the testing
// aids --screenshot FILE, --open-player ADDRESS [--imdb-id ID] and
// --open-browser ADDRESS.
struct CommandLine {
    enum class Action { run, exitOk, exitError };
    Action action = Action::run;
    QString screenshotPath;
    // The title player to open on a page after start-up.
    std::optional<PlayerParams> openPlayer;
    // The page the browser opens after start-up.
    QString openBrowser;
    QString message;  // printed before exiting

    // Qt's own window-system options (-platform NAME, -style NAME, -reverse,
    // ...) are left to the application object and not judged here.
    static CommandLine parse(const QStringList& arguments);
    // `arguments` without Qt's own options and their values.
    static QStringList withoutQtOptions(const QStringList& arguments);
};
