#pragma once

#include "Core/Debug/DebugLog.h"

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

#include <optional>

namespace testsupport {

// What the application logs while the capture exists, read two ways:
// - the system-log lines ("[Pelimora][L][CAT] message"), caught by a message
//   handler, from any thread;
// - the entries of the in-app debug log written after the capture was made.
// Captures may nest (and end in reverse order): the innermost one takes the
// system-log lines.
class LogCapture {
public:
    LogCapture()
    {
        // Entries still queued from before belong to the time before.
        QCoreApplication::processEvents();
        markDebugLogStart();
        m_outer = instance();
        instance() = this;
        // An inner capture shares the handler the outer one installed.
        m_previous = m_outer ? m_outer->m_previous : qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        instance() = m_outer;
        if (!m_outer)
            qInstallMessageHandler(m_previous);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // System-log lines, in order.
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    // System-log lines that start with `prefix`, such as "[Pelimora][E][NET]".
    QStringList linesStartingWith(const QString& prefix) const
    {
        QStringList out;
        for (const auto& l : lines())
            if (l.startsWith(prefix))
                out << l;
        return out;
    }

    // Debug-log entries of `category` (all when absent).
    QList<LogEntry> entries(std::optional<LogCategory> category = std::nullopt) const
    {
        QCoreApplication::processEvents();
        const auto& all = DebugLog::shared().entries();
        qsizetype begin = 0;
        for (qsizetype i = all.size() - 1; i >= 0; --i) {
            if (all[i].id == m_debugLogStart) {
                begin = i + 1;
                break;
            }
        }
        QList<LogEntry> out;
        for (qsizetype i = begin; i < all.size(); ++i)
            if (!category || all[i].category == *category)
                out.append(all[i]);
        return out;
    }
    // "<level letter> <message>" per debug-log entry of `category`.
    QStringList lines(LogCategory category) const
    {
        QStringList out;
        for (const LogEntry& e : entries(category))
            out.append(rawValue(e.level) + QLatin1Char(' ') + e.message);
        return out;
    }

    // Forgets what was caught so far, in both logs.
    void clear()
    {
        {
            QMutexLocker lock(&m_mutex);
            m_lines.clear();
        }
        QCoreApplication::processEvents();
        markDebugLogStart();
    }

private:
    void markDebugLogStart()
    {
        const auto& all = DebugLog::shared().entries();
        m_debugLogStart = all.isEmpty() ? QUuid() : all.last().id;
    }
    static LogCapture*& instance()
    {
        static LogCapture* current = nullptr;
        return current;
    }
    static void handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        LogCapture* self = instance();
        if (self && ctx.category && qstrcmp(ctx.category, "pelimora") == 0) {
            QMutexLocker lock(&self->m_mutex);
            self->m_lines << msg;
        } else if (self && self->m_previous) {
            self->m_previous(type, ctx, msg);
        }
    }

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
    LogCapture* m_outer = nullptr;
    QUuid m_debugLogStart;
};

}  // namespace testsupport
