#pragma once

#include <QString>
#include <QStringList>

// The program's command line: --help, --version, and the hidden
// --screenshot FILE used by automated checks.
struct CommandLine {
    enum class Action { run, exitOk, exitError };
    Action action = Action::run;
    QString screenshotPath;
    QString message;  // printed before exiting

    static CommandLine parse(const QStringList& arguments);
};
