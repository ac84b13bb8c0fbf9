// Another running copy of the application, as far as its settings go: makes
// the changes named on its command line through the same typed accessors,
// on the settings under $XDG_CONFIG_HOME.
//
//   pelimora_settings_writer search TEXT...   saves each text as a search
//   pelimora_settings_writer launches COUNT   counts COUNT launches
#include "Core/Persistence/UserDefaultsStorage.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args[0] == QLatin1String("search")) {
        for (const QString& text : args.mid(1))
            UserDefaultsStorage::saveSearchHistory(text);
        return 0;
    }
    bool ok = false;
    const int count = args.size() == 2 && args[0] == QLatin1String("launches") ? args[1].toInt(&ok) : 0;
    if (!ok) {
        std::fputs("usage: pelimora_settings_writer search TEXT... | launches COUNT\n", stderr);
        return 2;
    }
    for (int i = 0; i < count; ++i)
        UserDefaultsStorage::recordLaunch();
    return 0;
}
