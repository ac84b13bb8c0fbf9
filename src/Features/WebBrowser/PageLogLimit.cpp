/*
 * Limits log lines per kind within a window that starts with the first line after a quiet spell,
 * then reports each kind's left-out count once the window ends or a new page begins.
 */
#include "Features/WebBrowser/PageLogLimit.h"

#include "Core/Debug/DebugLog.h"

PageLogLimit::PageLogLimit(QObject* owner, Clock* clock)
    : m_clock(clock)
    , m_window(owner)
{ }

bool PageLogLimit::take(const QString& kind)
{
    if (!m_window.isActive())
        m_window.start(m_clock, kWindow, [this] { endWindow(); });
    int& written = m_written[kind];
    if (written < kLinesPerWindow) {
        ++written;
        return true;
    }
    // The post-increment tests the old count, so a kind is listed once, when it is first left out.
    if (m_leftOut[kind]++ == 0)
        m_leftOutKinds.append(kind);
    return false;
}

void PageLogLimit::newPage()
{
    // Cancelled first, so the pending timer cannot run endWindow again over the next page's
    // counts.
    m_window.cancel();
    endWindow();
}

void PageLogLimit::endWindow()
{
    for (const QString& kind : std::as_const(m_leftOutKinds))
        dlog(LogCategory::web, QStringLiteral("网页日志过多，已略去 %1 条: %2").arg(m_leftOut.value(kind)).arg(kind),
             LogLevel::warn);
    m_written.clear();
    m_leftOut.clear();
    m_leftOutKinds.clear();
}
