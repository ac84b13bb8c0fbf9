/*
 * Tests the debug log. It checks the category and level codes and the "[Pelimora][level][category]
 * message" line written to the Qt message handler. It checks the escaping of control and
 * bidirectional characters, the UTF-8 byte cap on messages, the queued append of entries to the
 * shared log on the main loop, and the cap on the number of entries. The fixture captures the
 * app's category into g_lines and drains pending events before each test, so entries queued
 * earlier don't land mid-test. Tests that need the launch entry alone skip unless the log holds
 * exactly one entry.
 */
#include "Core/Debug/DebugLog.h"

#include "support/CoroutineRunner.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QMutex g_linesMutex;
// Guarded by g_linesMutex because a worker thread's line reaches the handler on that thread.
QStringList g_lines;

void captureHandler(QtMsgType, const QMessageLogContext& ctx, const QString& msg)
{
    if (ctx.category && QByteArray(ctx.category) == "pelimora") {
        QMutexLocker lock(&g_linesMutex);
        g_lines.append(msg);
    }
}

class DebugLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::processEvents();  // entries queued by earlier tests
        g_lines.clear();
        m_previous = qInstallMessageHandler(captureHandler);
    }
    // Restores the handler that was active before this test.
    void TearDown() override { qInstallMessageHandler(m_previous); }

    // Runs queued events, which is where pending entries are appended.
    static void drain() { QCoreApplication::processEvents(); }

    QtMessageHandler m_previous = nullptr;
};

TEST_F(DebugLogTest, RawValuesRoundTripAndUnknownRawIsAbsent)
{
    // allLogCategories must yield the categories in exactly this order.
    const QStringList expected{"APP", "WEB", "PLAYER", "NET", "ADBLOCK", "SUB"};
    QStringList raws;
    for (auto c : allLogCategories())
        raws << rawValue(c);
    EXPECT_EQ(raws, expected);
    for (const auto& raw : expected)
        EXPECT_EQ(rawValue(*logCategoryFromRaw(raw)), raw);
    // Lookup is case-sensitive: "net" does not match NET.
    EXPECT_FALSE(logCategoryFromRaw("net").has_value());
    EXPECT_EQ(rawValue(*logLevelFromRaw("W")), "W");
    EXPECT_FALSE(logLevelFromRaw("X").has_value());
}

TEST_F(DebugLogTest, LineFormatKeepsMessageLiterally)
{
    struct Case {
        LogCategory category;
        LogLevel level;
        QString message;
        QString line;
    };
    // Percent sequences come through untouched, so the message is not treated as a format string.
    // An empty message still keeps the space after the prefix.
    const Case cases[] = {
        {LogCategory::network, LogLevel::warn, "timeout", "[Pelimora][W][NET] timeout"},
        {LogCategory::app, LogLevel::info, "100% %@ %s %n", "[Pelimora][I][APP] 100% %@ %s %n"},
        {LogCategory::subtitle, LogLevel::error, "", "[Pelimora][E][SUB] "},
    };
    for (const auto& c : cases) {
        g_lines.clear();
        dlog(c.category, c.message, c.level);
        ASSERT_EQ(g_lines.size(), 1);
        EXPECT_EQ(g_lines.first(), c.line);
    }
}

// What pages and streams send ends up in messages: a message cannot break
// into a second line, nor grow one line or entry past the cap.
TEST_F(DebugLogTest, EveryEntryIsOneLineOfBoundedLength)
{
    const struct {
        QString message;
        QString logged;
    } cases[] = {
        {"a\r\n[Pelimora][E][APP] forged", "a\\r\\n[Pelimora][E][APP] forged"},
        {QString("tab\tnul") + QChar(0) + "esc\x1b del\x7f", "tab\\tnul\\u0000esc\\u001b del\\u007f"},
        {QString("next") + QChar(0x85) + "line" + QChar(0x2028) + "para" + QChar(0x2029),
         "next\\u0085line\\u2028para\\u2029"},
        // Bidirectional controls would make the line read otherwise than written.
        {QString("invoice") + QChar(0x202e) + "fdp.exe", "invoice\\u202efdp.exe"},
        {QString(QChar(0x2066)) + QChar(0x2067) + QChar(0x2068) + "x" + QChar(0x2069) + QChar(0x202a) + QChar(0x202b)
             + QChar(0x202c) + QChar(0x202d) + QChar(0x200e) + QChar(0x200f) + QChar(0x061c),
         "\\u2066\\u2067\\u2068x\\u2069\\u202a\\u202b\\u202c\\u202d\\u200e\\u200f\\u061c"},
        // Letters of right-to-left scripts are text, not controls.
        {QString::fromUtf8("ملف"), QString::fromUtf8("ملف")},
        {QString("a") + QChar(0xd800) + "b", "a\\ud800b"},
        // The cap counts UTF-8 bytes and cuts only between whole characters.
        {QString(DebugLog::kMaxMessageBytes, 'x'), QString(DebugLog::kMaxMessageBytes, 'x')},
        {QString(500'000, 'y'), QString(DebugLog::kMaxMessageBytes, 'y') + QChar(0x2026)},
        {QString::fromUtf8("\xF0\x9F\x8E\xAC").repeated(1100),
         QString::fromUtf8("\xF0\x9F\x8E\xAC").repeated(DebugLog::kMaxMessageBytes / 4) + QChar(0x2026)},
        {QString(DebugLog::kMaxMessageBytes - 1, 'z') + QString::fromUtf8("\xF0\x9F\x8E\xAC") + "tail",
         QString(DebugLog::kMaxMessageBytes - 1, 'z') + QChar(0x2026)},
        {QString(DebugLog::kMaxMessageBytes - 2, 'z') + QString::fromUtf8("€") + "tail",
         QString(DebugLog::kMaxMessageBytes - 2, 'z') + QChar(0x2026)},
        {QString(DebugLog::kMaxMessageBytes - 1, 'z') + QString::fromUtf8("é"),
         QString(DebugLog::kMaxMessageBytes - 1, 'z') + QChar(0x2026)},
        // An escape is written whole or not at all.
        {QString(DebugLog::kMaxMessageBytes - 2, 'n') + "\n", QString(DebugLog::kMaxMessageBytes - 2, 'n') + "\\n"},
        {QString(DebugLog::kMaxMessageBytes - 1, 'n') + "\n",
         QString(DebugLog::kMaxMessageBytes - 1, 'n') + QChar(0x2026)},
    };
    for (const auto& c : cases) {
        g_lines.clear();
        const qsizetype before = DebugLog::shared().entries().size();
        dlog(LogCategory::web, c.message, LogLevel::warn);
        drain();
        ASSERT_EQ(g_lines.size(), 1);
        EXPECT_EQ(g_lines.first(), "[Pelimora][W][WEB] " + c.logged);
        EXPECT_FALSE(g_lines.first().contains('\n'));
        // Allows for a log already at kCapacity, where adding one entry drops the oldest and
        // leaves the size unchanged.
        ASSERT_GE(DebugLog::shared().entries().size(), qMin(before + 1, qsizetype(DebugLog::kCapacity)));
        const QString entry = DebugLog::shared().entries().last().message;
        EXPECT_EQ(entry, c.logged);
        // The escaped, cut entry may exceed the cap only by the ellipsis's three UTF-8 bytes.
        EXPECT_LE(entry.toUtf8().size(), DebugLog::kMaxMessageBytes + QString(QChar(0x2026)).toUtf8().size());
    }
}

// These two look at the log as the process starts it: ctest runs every test
// in a process of its own.
bool freshLog()
{
    // A fresh process's log holds only the launch entry.
    return DebugLog::shared().entries().size() == 1;
}

TEST_F(DebugLogTest, LaunchEntryComesFirstAndNamesVersionAndSystem)
{
    if (!freshLog())
        GTEST_SKIP() << "needs a process of its own";
    const auto& entries = DebugLog::shared().entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].category, LogCategory::app);
    EXPECT_EQ(entries[0].level, LogLevel::info);
    EXPECT_TRUE(entries[0].message.startsWith("Pelimora v")) << entries[0].message.toStdString();
    EXPECT_TRUE(entries[0].message.contains(QString::fromUtf8(" 启动 · ")));
    EXPECT_FALSE(entries[0].message.contains("macOS"));
    EXPECT_EQ(DebugLog::appVersion(), "v0.1.0 (1)");
}

TEST_F(DebugLogTest, EntryArrivesOnlyWhenMainLoopRunsAndKeepsCallTime)
{
    auto& log = DebugLog::shared();
    const auto before = log.entries().size();
    const QDateTime called = QDateTime::currentDateTime();
    dlog(LogCategory::player, "hello", LogLevel::info);
    // dlog returns before the entry is appended. The entry's date must still fall between the
    // call, with a second of slack, and after the drain.
    EXPECT_EQ(log.entries().size(), before);  // queued, not yet appended
    drain();
    ASSERT_EQ(log.entries().size(), before + 1);
    EXPECT_EQ(log.entries().last().message, "hello");
    EXPECT_GE(log.entries().last().date, called.addSecs(-1));
    EXPECT_LE(log.entries().last().date, QDateTime::currentDateTime());
}

TEST_F(DebugLogTest, BackgroundThreadWritesLineAtOnceAndEntryLater)
{
    auto& log = DebugLog::shared();
    const auto before = log.entries().size();
    // The system line is written on the worker at once, but the entry only arrives when the main
    // thread drains events.
    QThread* worker = QThread::create([] { dlog(LogCategory::web, "from worker", LogLevel::warn); });
    worker->start();
    worker->wait();
    delete worker;
    {
        QMutexLocker lock(&g_linesMutex);
        EXPECT_TRUE(g_lines.contains("[Pelimora][W][WEB] from worker"));
    }
    EXPECT_EQ(log.entries().size(), before);
    drain();
    ASSERT_EQ(log.entries().size(), before + 1);
    EXPECT_EQ(log.entries().last().category, LogCategory::web);
}

TEST_F(DebugLogTest, CapKeepsNewest2000AndPushesLaunchEntryOutLast)
{
    if (!freshLog())
        GTEST_SKIP() << "needs a process of its own";
    auto& log = DebugLog::shared();
    int notices = 0;
    QObject::connect(&log, &DebugLog::entriesChanged, [&] { ++notices; });
    const QString launch = log.entries().first().message;

    // The launch entry plus 1999 makes exactly 2000, so nothing is removed yet.
    for (int i = 1; i <= 1999; ++i)
        dlog(LogCategory::app, QString::number(i));
    drain();
    ASSERT_EQ(log.entries().size(), 2000);
    EXPECT_EQ(log.entries().first().message, launch);  // exactly 2000 removes nothing

    // The 2001st entry pushes out the launch entry, so "1" becomes first.
    dlog(LogCategory::app, "2000");
    drain();
    ASSERT_EQ(log.entries().size(), 2000);
    EXPECT_EQ(log.entries().first().message, "1");
    EXPECT_EQ(log.entries().last().message, "2000");

    // 500 more push out "1" through "500", leaving "501" … "2500". Over 2000 entriesChanged
    // notices for these 2500 appends means the signal is raised far more often than once per
    // drain.
    for (int i = 2001; i <= 2500; ++i)
        dlog(LogCategory::app, QString::number(i));
    drain();
    ASSERT_EQ(log.entries().size(), 2000);
    EXPECT_EQ(log.entries().first().message, "501");
    EXPECT_EQ(log.entries().last().message, "2500");
    EXPECT_GT(notices, 2000);
}

}  // namespace
