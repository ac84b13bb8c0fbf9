#include "Features/WebBrowser/PageMessageBudget.h"

#include "Core/Debug/DebugLog.h"

#include <algorithm>

PageMessageBudget::PageMessageBudget(QObject* owner, Clock* clock)
    : m_clock(clock)
    , m_report(owner)
{ }

bool PageMessageBudget::take(const QString& kind)
{
    const qint64 now = m_clock->nowMs();
    auto it = m_kinds.find(kind);
    if (it == m_kinds.end())
        it = m_kinds.insert(kind, Bucket{kBurst, now, 0});
    Bucket& bucket = *it;
    // A clock set back refills nothing.
    const qint64 elapsed = std::max<qint64>(0, now - bucket.updatedAt);
    bucket.tokens = std::min<double>(kBurst, bucket.tokens + elapsed * kPerSecond / 1000.0);
    bucket.updatedAt = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return true;
    }
    ++bucket.dropped;
    if (!m_report.isActive())
        m_report.start(m_clock, kReportAfter, [this] { report(); });
    return false;
}

void PageMessageBudget::report()
{
    // Kinds in a fixed order, so the lines read the same every time.
    QStringList kinds = m_kinds.keys();
    kinds.sort();
    for (const QString& kind : std::as_const(kinds)) {
        Bucket& bucket = m_kinds[kind];
        if (bucket.dropped == 0)
            continue;
        dlog(LogCategory::web, QStringLiteral("网页消息过多，已丢弃 %1 条 %2").arg(bucket.dropped).arg(kind),
             LogLevel::warn);
        bucket.dropped = 0;
    }
}
