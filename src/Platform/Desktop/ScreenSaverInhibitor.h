#pragma once

#include "Core/Playback/SleepPrevention.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QSet>

// Sleep prevention through the freedesktop screen-saver service on the
// session bus (org.freedesktop.ScreenSaver Inhibit / UnInhibit). Without a
// session bus, or without the service, it does nothing. Calls are
// asynchronous so a slow desktop never holds up a player screen.
class ScreenSaverInhibitor final : public QObject, public SleepPrevention {
    Q_OBJECT
public:
    explicit ScreenSaverInhibitor(QObject* parent = nullptr);
    ScreenSaverInhibitor(const QDBusConnection& bus, QObject* parent = nullptr);
    ~ScreenSaverInhibitor() override;

    Token begin(const QString& reason) override;
    void end(Token token) override;

    // Tokens whose inhibit request is in force.
    int activeCount() const { return m_cookies.size(); }

private:
    void unInhibit(uint cookie);

    QDBusConnection m_bus;
    Token m_next = 1;
    QSet<Token> m_waiting;  // asked for, no answer yet
    QHash<Token, uint> m_cookies;  // granted
};
