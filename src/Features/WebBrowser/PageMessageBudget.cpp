#include "Features/WebBrowser/PageMessageBudget.h"

#include "Core/Debug/DebugLog.h"

#include <algorithm>

namespace {

bool isStreamKind(const QString& kind)
{
    return kind == QLatin1String("detected");
}

}  // namespace

PageMessageBudget::PageMessageBudget(QObject* owner, Clock* clock)
    : m_clock(clock)
    , m_report(owner)
{ }

bool PageMessageBudget::take(const QString& kind, const QString& origin)
{
    const bool perOrigin = isStreamKind(kind);
    const int burst = perOrigin ? kStreamBurst : kBurst;
    const int perSecond = perOrigin ? kStreamsPerSecond : kPerSecond;
    const qint64 now = m_clock->nowMs();
    Key key{kind, perOrigin ? origin : QString()};
    auto it = m_buckets.find(key);
    if (it == m_buckets.end()) {
        // Past the last origin of its own, the rest share the bucket of no
        // origin: a page cannot multiply its budget by its frames.
        if (perOrigin && !origin.isEmpty()) {
            if (m_origins >= kMaxOrigins)
                key.second.clear();
            else
                ++m_origins;
            it = m_buckets.find(key);
        }
        if (it == m_buckets.end())
            it = m_buckets.insert(key, Bucket{double(burst), now});
    }
    Bucket& bucket = *it;
    // A clock set back refills nothing.
    const qint64 elapsed = std::max<qint64>(0, now - bucket.updatedAt);
    bucket.tokens = std::min<double>(burst, bucket.tokens + elapsed * perSecond / 1000.0);
    bucket.updatedAt = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return true;
    }
    ++m_dropped[kind];
    if (!m_report.isActive())
        m_report.start(m_clock, kReportAfter, [this] { report(); });
    return false;
}

void PageMessageBudget::forgetOrigins()
{
    // Only stream reports have buckets by origin; the others go on.
    m_buckets.removeIf([](const QHash<Key, Bucket>::iterator it) { return isStreamKind(it.key().first); });
    m_origins = 0;
}

void PageMessageBudget::report()
{
    // Kinds in a fixed order, so the lines read the same every time.
    QStringList kinds = m_dropped.keys();
    kinds.sort();
    for (const QString& kind : std::as_const(kinds)) {
        const int dropped = m_dropped.value(kind);
        if (dropped > 0)
            dlog(LogCategory::web, QStringLiteral("网页消息过多，已丢弃 %1 条 %2").arg(dropped).arg(kind),
                 LogLevel::warn);
    }
    m_dropped.clear();
}
