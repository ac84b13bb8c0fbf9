#pragma once

#include "Core/Utilities/Clock.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>

// How many log lines one page may cause: a page can report refused
// addresses, new streams or its video's state many times a second, each
// worth a line. Of each kind of line the first kLinesPerWindow within
// kWindow are written as they are; the rest are counted, and as the window
// ends one line per kind says how many were left out. A new page starts
// afresh, so its first line of each kind is always written. On the
// injected clock; main thread only.
class PageLogLimit {
public:
    static constexpr int kLinesPerWindow = 10;
    static constexpr std::chrono::milliseconds kWindow{1000};

    // `owner` holds the window's timer; the count is told only while it
    // lives.
    PageLogLimit(QObject* owner, Clock* clock);

    void setClock(Clock* clock) { m_clock = clock; }

    // Whether a line of `kind` (the words it opens with) may be written
    // now; false: it is counted instead.
    bool take(const QString& kind);

    // The next page: what this one had left out is told now.
    void newPage();

private:
    void endWindow();

    Clock* m_clock;
    ClockSingleShot m_window;
    QHash<QString, int> m_written;  // by kind, in this window
    QHash<QString, int> m_leftOut;  // by kind, in this window
    QStringList m_leftOutKinds;  // in the order they were first left out
};
