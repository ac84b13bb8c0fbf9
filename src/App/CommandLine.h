#pragma once

#include <QString>
#include <QStringList>

// The program's command line: --help, --help-all, --version, and the hidden
// --screenshot FILE used by automated checks.
struct CommandLine {
    enum class Action { run, exitOk, exitError };
    Action action = Action::run;
    QString screenshotPath;
    QString message;  // printed before exiting

    // Qt's own window-system options (-platform NAME, -style NAME, -reverse,
    // ...) are left to the application object and not judged here.
    static CommandLine parse(const QStringList& arguments);
    // `arguments` without Qt's own options and their values.
    static QStringList withoutQtOptions(const QStringList& arguments);
};
