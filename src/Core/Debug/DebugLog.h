#pragma once

#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcPelimora)

enum class LogCategory { app, web, player, network, adblock, subtitle };
enum class LogLevel { info, warn, error };

QString rawValue(LogCategory category);
QString rawValue(LogLevel level);
std::optional<LogCategory> logCategoryFromRaw(const QString& raw);
std::optional<LogLevel> logLevelFromRaw(const QString& raw);
// All categories in declaration order.
QList<LogCategory> allLogCategories();

struct LogEntry {
    QUuid id;
    QDateTime date;
    LogCategory category;
    LogLevel level;
    QString message;
};

// The in-memory log of the running application: the newest 2000 entries,
// oldest first, changed only on the main thread.
class DebugLog final : public QObject {
    Q_OBJECT
public:
    static constexpr int kCapacity = 2000;
    // Longer messages are cut to at most this many UTF-8 bytes, at a
    // character boundary, and an ellipsis.
    static constexpr int kMaxMessageBytes = 2048;

    static DebugLog& shared();

    const QList<LogEntry>& entries() const { return m_entries; }

    static QString appVersion();
    static QString launchText();

signals:
    void entriesChanged();

private:
    DebugLog();
    friend void dlog(LogCategory, const QString&, LogLevel);
    void append(LogEntry entry);

    QList<LogEntry> m_entries;
};

// The one logging call of the application. Writes the system-log line at
// once on the calling thread and hands the entry to the main thread.
void dlog(LogCategory category, const QString& message, LogLevel level = LogLevel::info);

// `message` as it is logged: every control character (CR and LF among them,
// the Unicode line separators and the bidirectional controls) escaped, so
// that one entry is always one line that reads as written, and cut to
// DebugLog::kMaxMessageBytes bytes of UTF-8 with an ellipsis.
QString loggableMessage(const QString& message);

// The system-log line text, "[Pelimora][<level>][<category>] <message>".
QString formatLogLine(LogCategory category, LogLevel level, const QString& message);
