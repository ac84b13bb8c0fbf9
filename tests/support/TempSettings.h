#pragma once

#include "Core/Persistence/PreferencesStore.h"

#include <QDir>
#include <QTemporaryDir>

namespace testsupport {

// Points the application's settings at a fresh empty folder for the life of
// the object. relaunch() drops the in-memory store so the next read comes
// from the file, as on the next start of the application.
class TempSettings {
public:
    TempSettings()
    {
        m_previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        PreferencesStore::resetStandard();
    }
    ~TempSettings()
    {
        qputenv("XDG_CONFIG_HOME", m_previous);
        PreferencesStore::resetStandard();
    }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    QString filePath() const { return PreferencesStore::standardFilePath(); }
    void relaunch() { PreferencesStore::resetStandard(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

}  // namespace testsupport
