/*
 * Records where the shared debug log ends when constructed, so a test can later read only the
 * entries logged after that point. The entries can be read all at once or filtered to one
 * category, either as entries or as short text lines.
 */
#pragma once

#include "Core/Debug/DebugLog.h"

#include <QCoreApplication>
#include <QStringList>

// The debug-log entries written after the capture was made.
class LogCapture {
public:
    LogCapture()
    {
        // Pending events are flushed first so entries queued before the capture are counted as old
        // and not reported later.
        QCoreApplication::processEvents();
        // An empty log leaves a null id; `entries` then finds no match and starts from the
        // beginning.
        m_start = DebugLog::shared().entries().isEmpty() ? QUuid() : DebugLog::shared().entries().last().id;
    }

    QList<LogEntry> entries(std::optional<LogCategory> category = std::nullopt) const
    {
        QCoreApplication::processEvents();
        const auto& all = DebugLog::shared().entries();
        qsizetype begin = 0;
        // The search runs from the end for the newest match; if the start entry is not found,
        // `begin` stays 0 and every entry is returned.
        for (qsizetype i = all.size() - 1; i >= 0; --i) {
            if (all[i].id == m_start) {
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

    // "<level letter> <message>" per entry of `category`.
    QStringList lines(LogCategory category) const
    {
        QStringList out;
        for (const LogEntry& e : entries(category))
            out.append(rawValue(e.level) + QLatin1Char(' ') + e.message);
        return out;
    }

private:
    QUuid m_start;
};
