/*
 * Checks ScreenSaverInhibitor against FakeScreenSaver, which answers org.freedesktop.ScreenSaver
 * calls on a private dbus-daemon started for each test. SetUp launches the daemon and reads the
 * bus address from the first line it prints. serve() exports the fake over a connection named
 * "service", and client() hands the inhibitor a second connection named "client". TearDown drops
 * both named connections before stopping the daemon, and skipped tests leave the daemon unstarted.
 */
#include "Platform/Desktop/ScreenSaverInhibitor.h"

#include "support/CoroutineRunner.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using testsupport::waitUntil;

namespace {

// Stands in for the desktop's screen-saver service.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QList<QPair<QString, QString>> inhibits;
    QList<uint> unInhibits;
    // Inhibit pre-increments, so the first cookie handed out is 42 and the second 43.
    uint nextCookie = 41;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        inhibits.append({application, reason});
        return ++nextCookie;
    }
    void UnInhibit(uint cookie) { unInhibits.append(cookie); }
};

// A private session bus for the length of one test.
class ScreenSaverInhibitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        ASSERT_TRUE(bus.waitForStarted());
        // The address is the daemon's first line of output; the wait gives it up to 5 s to appear.
        ASSERT_TRUE(waitUntil([&] { return bus.canReadLine(); }, 5s));
        address = QString::fromUtf8(bus.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
    }

    void TearDown() override
    {
        // Named connections outlive the test unless dropped by name, and a later connectToBus with
        // the same name would reuse them.
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        if (bus.state() != QProcess::NotRunning) {
            bus.terminate();
            bus.waitForFinished(3000);
        }
    }

    void serve()
    {
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("service"));
        ASSERT_TRUE(service.isConnected());
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &fake,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    }

    QDBusConnection client() { return QDBusConnection::connectToBus(address, QStringLiteral("client")); }

    QProcess bus;
    QString address;
    FakeScreenSaver fake;
};

TEST_F(ScreenSaverInhibitorTest, InhibitsWhilePlayingAndLetsGoWithTheSameCookie)
{
    serve();
    ScreenSaverInhibitor inhibitor(client());
    // begin() returns a token at once; activeCount reaches 2 only once the bus has answered both
    // calls.
    const auto first = inhibitor.begin(QStringLiteral("Video playback"));
    const auto second = inhibitor.begin(QStringLiteral("Video playback"));
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    ASSERT_TRUE(waitUntil([&] { return inhibitor.activeCount() == 2; }));
    ASSERT_EQ(fake.inhibits.size(), 2);
    EXPECT_EQ(fake.inhibits[0].second, QStringLiteral("Video playback"));
    EXPECT_FALSE(fake.inhibits[0].first.isEmpty());

    inhibitor.end(second);
    ASSERT_TRUE(waitUntil([&] { return fake.unInhibits.size() == 1; }));
    // Ending the second token releases the second cookie, 43, which shows tokens map to their own
    // cookies.
    EXPECT_EQ(fake.unInhibits, QList<uint>{43});
    inhibitor.end(second);  // twice: nothing more
    inhibitor.end(first);
    ASSERT_TRUE(waitUntil([&] { return fake.unInhibits.size() == 2; }));
    // The 200 ms wait gives any extra UnInhibit time to arrive before the exact list is checked.
    waitUntil([] { return false; }, 200ms);
    EXPECT_EQ(fake.unInhibits, (QList<uint>{43, 42}));
    EXPECT_EQ(inhibitor.activeCount(), 0);
}

TEST_F(ScreenSaverInhibitorTest, EndedBeforeTheAnswerStillLetsGo)
{
    serve();
    ScreenSaverInhibitor inhibitor(client());
    // end() comes before Inhibit has answered, so the inhibitor must release cookie 42 when the
    // answer arrives.
    inhibitor.end(inhibitor.begin(QStringLiteral("Video playback")));
    ASSERT_TRUE(waitUntil([&] { return fake.unInhibits.size() == 1; }));
    EXPECT_EQ(fake.unInhibits, QList<uint>{42});
    EXPECT_EQ(inhibitor.activeCount(), 0);
}

TEST_F(ScreenSaverInhibitorTest, WithoutTheServiceOrWithoutABusNothingHappens)
{
    // There is no serve() here: the bus runs but nobody owns the name, so the calls fail and
    // nothing becomes active.
    ScreenSaverInhibitor noService(client());
    noService.end(noService.begin(QStringLiteral("Video playback")));
    const auto token = noService.begin(QStringLiteral("Video playback"));
    // 300 ms lets the failed calls come back before activeCount is read.
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(noService.activeCount(), 0);
    noService.end(token);

    // A connection under a name never connected; tokens must still be non-zero and distinct, so
    // callers can pair begin and end.
    ScreenSaverInhibitor noBus(QDBusConnection(QStringLiteral("not-connected")));
    const auto a = noBus.begin(QStringLiteral("Video playback"));
    const auto b = noBus.begin(QStringLiteral("Video playback"));
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    noBus.end(a);
    noBus.end(b);
    EXPECT_EQ(noBus.activeCount(), 0);
}

}  // namespace

#include "ScreenSaverInhibitorTest.moc"
