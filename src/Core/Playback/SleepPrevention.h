#pragma once

#include <QString>

// Keeps the display and the system from idle sleep while a player is shown.
// The platform installs its implementation at start-up; without one nothing
// happens.
class SleepPrevention {
public:
    using Token = quint64;

    virtual ~SleepPrevention() = default;

    // Starts preventing sleep; the token ends it. Never 0.
    virtual Token begin(const QString& reason) = 0;
    virtual void end(Token token) = 0;

    // The installed implementation, or one that does nothing.
    static SleepPrevention& shared();
    // Installs `prevention` (not owned); null restores the one that does
    // nothing.
    static void setShared(SleepPrevention* prevention);
};

class NoSleepPrevention final : public SleepPrevention {
public:
    Token begin(const QString& reason) override;
    void end(Token token) override;

private:
    Token m_next = 1;
};
