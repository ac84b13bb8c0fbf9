#pragma once

#include "Core/Utilities/Clock.h"

#include <QHash>
#include <QString>

#include <chrono>

// How many messages of each kind one page may post: each kind costs a log
// line or a change of the browser's state, and a page can post them far
// faster than they are handled, so the ones beyond the budget are dropped
// unread and counted. A token bucket per kind on the injected clock: up to
// kBurst at once, kPerSecond on average. Once a kind is over its budget, one
// log line kReportAfter later says how many of it were dropped. Main thread
// only.
class PageMessageBudget {
public:
    static constexpr int kBurst = 60;
    static constexpr int kPerSecond = 30;
    static constexpr std::chrono::milliseconds kReportAfter{1000};

    // `owner` holds the report's timer; the report runs only while it lives.
    PageMessageBudget(QObject* owner, Clock* clock);

    void setClock(Clock* clock) { m_clock = clock; }

    // Whether a message of `kind` may be handled now; false: it is dropped
    // and counted.
    bool take(const QString& kind);

    // Messages of `kind` dropped and not yet reported.
    int droppedUnreported(const QString& kind) const { return m_kinds.value(kind).dropped; }

private:
    struct Bucket {
        double tokens = kBurst;
        qint64 updatedAt = 0;
        int dropped = 0;
    };
    void report();

    Clock* m_clock;
    ClockSingleShot m_report;
    QHash<QString, Bucket> m_kinds;
};
