/*
 * Keeps the application's log. dlog cleans each message with loggableMessage, writes the formatted
 * line to the Qt logging category at once on the calling thread, then queues the entry to the
 * shared DebugLog, whose append stores it and trims the list to kCapacity. Small tables pair each
 * category and level with a short raw code; the same codes build the line text and are parsed
 * back. The shared instance is created on first use and belongs to the application's thread when
 * an application object exists.
 */
#include "Core/Debug/DebugLog.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QThread>

Q_LOGGING_CATEGORY(lcPelimora, "pelimora")

namespace {
struct CategoryName {
    LogCategory category;
    const char* raw;
};
// Listed in enum order, which allLogCategories returns as is.
constexpr CategoryName kCategories[] = {
    {LogCategory::app, "APP"},     {LogCategory::web, "WEB"},         {LogCategory::player, "PLAYER"},
    {LogCategory::network, "NET"}, {LogCategory::adblock, "ADBLOCK"}, {LogCategory::subtitle, "SUB"},
};
struct LevelName {
    LogLevel level;
    const char* raw;
};
constexpr LevelName kLevels[] = {{LogLevel::info, "I"}, {LogLevel::warn, "W"}, {LogLevel::error, "E"}};

QString orQuestionMark(const char* value)
{
    // A null or empty build value shows as "?", so the version text never has an empty slot.
    return value && *value ? QString::fromUtf8(value) : QStringLiteral("?");
}
}  // namespace

QString rawValue(LogCategory category)
{
    for (const auto& c : kCategories)
        if (c.category == category)
            return QString::fromLatin1(c.raw);
    return {};
}

QString rawValue(LogLevel level)
{
    for (const auto& l : kLevels)
        if (l.level == level)
            return QString::fromLatin1(l.raw);
    return {};
}

// The match is exact and case-sensitive: "APP" gives app, "app" gives nullopt.
std::optional<LogCategory> logCategoryFromRaw(const QString& raw)
{
    for (const auto& c : kCategories)
        if (raw == QLatin1String(c.raw))
            return c.category;
    return std::nullopt;
}

std::optional<LogLevel> logLevelFromRaw(const QString& raw)
{
    for (const auto& l : kLevels)
        if (raw == QLatin1String(l.raw))
            return l.level;
    return std::nullopt;
}

QList<LogCategory> allLogCategories()
{
    QList<LogCategory> out;
    for (const auto& c : kCategories)
        out.append(c.category);
    return out;
}

namespace {

// Characters that would break a line, or reorder what a reader sees of it
// (the bidirectional embeddings, overrides, isolates and marks).
bool mustEscape(char32_t c)
{
    return c < 0x20 || c == 0x7f || (c >= 0x80 && c <= 0x9f) || c == 0x2028 || c == 0x2029 || c == 0x061c || c == 0x200e
        || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069)
        || (c >= 0xd800 && c <= 0xdfff);  // a lone surrogate
}

// UTF-8 bytes by code point range: U+00E9 takes 2, U+4E2D takes 3, anything above U+FFFF takes 4.
int utf8Length(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

}  // namespace

QString loggableMessage(const QString& message)
{
    QString out;
    // At most one unit past the byte limit is reserved, however long the input.
    out.reserve(qMin(message.size(), qsizetype(DebugLog::kMaxMessageBytes) + 1));
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < message.size();) {
        // One whole character at a time, so a cut never splits one.
        char32_t c = message[i].unicode();
        qsizetype units = 1;
        // A high surrogate without a low one after it stays a single unit, and mustEscape then
        // escapes it as a lone surrogate.
        if (message[i].isHighSurrogate() && i + 1 < message.size() && message[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(message[i], message[i + 1]);
            units = 2;
        }
        const bool escaped = mustEscape(c);
        QString escape;
        if (c == U'\r')
            escape = QStringLiteral("\\r");
        else if (c == U'\n')
            escape = QStringLiteral("\\n");
        else if (c == U'\t')
            escape = QStringLiteral("\\t");
        else if (escaped)
            escape = QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        const qsizetype pieceBytes = escaped ? escape.size() : utf8Length(c);
        // With 2047 bytes used, a 3-byte character no longer fits, so the ellipsis ends the text
        // and the rest is dropped; the ellipsis itself is not counted against the limit.
        if (bytes + pieceBytes > DebugLog::kMaxMessageBytes) {
            out += QChar(0x2026);
            return out;
        }
        if (escaped)
            out += escape;
        else
            out += QStringView(message).mid(i, units);
        bytes += pieceBytes;
        i += units;
    }
    return out;
}

QString formatLogLine(LogCategory category, LogLevel level, const QString& message)
{
    return QStringLiteral("[Pelimora][") + rawValue(level) + QStringLiteral("][") + rawValue(category)
        + QStringLiteral("] ") + message;
}

QString DebugLog::appVersion()
{
    return QStringLiteral("v") + orQuestionMark(BuildConfig::shortVersion) + QStringLiteral(" (")
        + orQuestionMark(BuildConfig::buildNumber) + QStringLiteral(")");
}

QString DebugLog::launchText()
{
    // Names the running system, so a log from a user says where it came from.
    return QStringLiteral("Pelimora ") + appVersion() + QStringLiteral(" 启动 · ") + QSysInfo::prettyProductName();
}

DebugLog::DebugLog()
{
    m_entries.append(
        LogEntry{QUuid::createUuid(), QDateTime::currentDateTime(), LogCategory::app, LogLevel::info, launchText()});
}

DebugLog& DebugLog::shared()
{
    // Function-local static: one-time creation is thread-safe.
    static DebugLog* instance = [] {
        auto* log = new DebugLog();
        // Without an application object, the log stays with the thread that first called shared(),
        // and queued appends run in that thread's event loop.
        if (auto* app = QCoreApplication::instance())
            log->moveToThread(app->thread());
        return log;
    }();
    return *instance;
}

void DebugLog::append(LogEntry entry)
{
    m_entries.append(std::move(entry));
    emit entriesChanged();
    // At 2001 entries the oldest one is removed; listeners hear entriesChanged twice, once before
    // and once after the trim.
    if (m_entries.size() > kCapacity) {
        m_entries.remove(0, m_entries.size() - kCapacity);
        emit entriesChanged();
    }
}

void dlog(LogCategory category, const QString& rawMessage, LogLevel level)
{
    // Messages carry what pages and streams send: bounded and on one line.
    const QString message = loggableMessage(rawMessage);
    // The message is an argument, never a format string.
    const QString line = formatLogLine(category, level, message);
    switch (level) {
    case LogLevel::info:
        // noquote keeps the line as written, with no added quotes or escapes.
        qCInfo(lcPelimora).noquote() << line;
        break;
    case LogLevel::warn:
        qCWarning(lcPelimora).noquote() << line;
        break;
    case LogLevel::error:
        qCCritical(lcPelimora).noquote() << line;
        break;
    }

    // The entry keeps the cleaned message, not the formatted line.
    LogEntry entry{QUuid::createUuid(), QDateTime::currentDateTime(), category, level, message};
    DebugLog& log = DebugLog::shared();
    // Queued so that m_entries is only changed on the log's own thread; the entry is moved into
    // the call, and the caller does not wait for it.
    QMetaObject::invokeMethod(
        &log, [&log, entry = std::move(entry)]() mutable { log.append(std::move(entry)); }, Qt::QueuedConnection);
}
