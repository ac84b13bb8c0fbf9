#pragma once

#include "Core/Utilities/Clock.h"

#include <QHash>
#include <QString>

#include <chrono>

// How many messages of each kind one page may post: each kind costs a log
// line or a change of the browser's state, and a page can post them far
// faster than they are handled, so the ones beyond the budget are dropped
// unread and counted. A token bucket per kind on the injected clock: up to
// kBurst at once, kPerSecond on average. Stream reports have a bucket per
// frame origin, larger than the pace the page scripts of one frame keep
// themselves: a frame's reports are never dropped here, and frames that
// report without end cannot crowd out another origin's film. Once a kind is
// over its budget, one log line kReportAfter later says how many of it were
// dropped. Main thread only.
class PageMessageBudget {
public:
    static constexpr int kBurst = 60;
    static constexpr int kPerSecond = 30;
    // "detected", for each origin that posts it.
    static constexpr int kStreamBurst = 300;
    static constexpr int kStreamsPerSecond = 150;
    // Origins with a bucket of their own; any further ones share one.
    static constexpr int kMaxOrigins = 8;
    static constexpr std::chrono::milliseconds kReportAfter{1000};

    // `owner` holds the report's timer; the report runs only while it lives.
    PageMessageBudget(QObject* owner, Clock* clock);

    void setClock(Clock* clock) { m_clock = clock; }

    // Whether a message of `kind` from a frame of `origin` may be handled
    // now; false: it is dropped and counted.
    bool take(const QString& kind, const QString& origin = {});

    // Messages of `kind` dropped and not yet reported.
    int droppedUnreported(const QString& kind) const { return m_dropped.value(kind); }

    // A new document: its frames' origins start afresh.
    void forgetOrigins();

private:
    struct Bucket {
        double tokens = 0;
        qint64 updatedAt = 0;
    };
    using Key = std::pair<QString, QString>;  // kind, origin
    void report();

    Clock* m_clock;
    ClockSingleShot m_report;
    QHash<Key, Bucket> m_buckets;
    QHash<QString, int> m_dropped;  // by kind
    int m_origins = 0;  // stream origins with a bucket of their own
};
