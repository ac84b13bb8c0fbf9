// The update alert in the application's window, with the real updater
// reading the local service's feed on a manual clock, over both players
// playing the test stream.
#include "Core/Updates/Updater.h"
#include "Navigation/AppRouter.h"

#include "support/CoroutineRunner.h"
#include "support/ManualClock.h"
#include "support/gui/AppWindowTest.h"
#include "support/gui/PlaybackChecks.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::waitUntil;
using namespace std::chrono_literals;

constexpr auto kStream = "long/index.m3u8";
constexpr auto kFeed = "/updates/appcast.json";

class UpdateAlertWindowTest : public guitest::AppWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startService());
        service.setRoot(QStringLiteral(PELIMORA_NATIVE_PLAYER_MEDIA));
        ASSERT_TRUE(service.addJson("/api/v4/vexorama/metaSearch/android/channelAll",
                                    R"({"code":100000,"msg":"success","data":[]})"));
        ASSERT_TRUE(service.addJson(kFeed, QString(R"({"version":"9.0.0","page":"%1download/"})").arg(base).toUtf8()));
        ASSERT_NO_FATAL_FAILURE(serveSeries());
        storeAnswered(1);
        startUpdater = [this] {
            auto made = std::make_unique<Updater>(qEnvironmentVariable("PELIMORA_UPDATE_FEED"), "0.1.0", "1", &clock);
            realUpdater = made.get();
            made->start();
            return std::unique_ptr<SoftwareUpdater>(std::move(made));
        };
        ASSERT_NO_FATAL_FAILURE(openWindow());
        alert = window->findChild<QObject*>("updateAlert");
        ASSERT_TRUE(alert && realUpdater);
    }

    // A series of one episode on the local service, playing the test stream.
    void serveSeries()
    {
        const QJsonObject series{
            {"category", 1},
            {"name", "Test pattern"},
            {"websiteParam", "test-pattern"},
            {"seriesNo", 1},
            {"currentEpisodeNumber", 1},
            {"host", QUrl(base).authority()},
            {"episodeVo", QJsonArray{QJsonObject{{"seriesNo", 1}, {"name", "Episode 1"}}}},
            {"mediaInfoList",
             QJsonArray{QJsonObject{{"currentDefinition", "GROOT_SD"}, {"mediaUrl", base + kStream}}}}};
        const QJsonObject doc{{"locale", "en"}, {"props", QJsonObject{{"pageProps", series}}}};
        ContentService::Route route;
        route.method = "GET";
        route.path = "/en/detail/drama/test-pattern/1";
        route.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        route.body = "<!DOCTYPE html><html><body><script id=\"__NEXT_DATA__\" type=\"application/json\">"
            + QJsonDocument(doc).toJson(QJsonDocument::Compact) + "</script></body></html>";
        ASSERT_TRUE(service.addRoute(route));
    }

    AppDestination titlePlayer() const
    {
        PlayerParams title;
        title.source = "zelturo";
        title.webUrl = base + "en/detail/drama/test-pattern";
        title.videoTitle = "Test pattern";
        title.videoType = "tv";
        title.seasonNo = 1;
        title.episodeIndex = 1;
        title.episodeTotal = 1;
        return AppDestination::player(title);
    }
    AppDestination nativePlayer() const
    {
        return AppDestination::nativePlayer(NativePlayerParams(base + kStream, "Test pattern", 0, false, base, {}));
    }

    // Opens `destination` and waits until its film plays.
    QQuickItem* play(const AppDestination& destination, const char* screen)
    {
        router().navigate(destination);
        QQuickItem* player = nullptr;
        const bool shown = waitUntil([&] {
            player = window->findChild<QQuickItem*>(screen);
            return player && !stack()->property("busy").toBool();
        });
        EXPECT_TRUE(shown);
        EXPECT_TRUE(waitUntil([&] { return guitest::framesRendered(player) > 2; }, 20s));
        return player;
    }

    // Open, with its shown buttons laid out side by side inside it, so that a
    // click lands on the button it aims at.
    bool isOpen() const
    {
        if (!alert->property("opened").toBool())
            return false;
        auto* content = qvariant_cast<QQuickItem*>(alert->property("contentItem"));
        QQuickItem* popup = content ? content->parentItem() : nullptr;
        if (!popup)
            return false;
        const QRectF inside = popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height()));
        QList<QRectF> placed;
        for (const char* name : {"skipThisVersion", "dismissUpdate", "openDownloadPage"}) {
            QQuickItem* b = button(name);
            if (!b || !b->isVisible())
                continue;
            const QRectF rect = b->mapRectToScene(QRectF(0, 0, b->width(), b->height()));
            if (rect.width() < 1 || !inside.contains(rect))
                return false;
            for (const QRectF& other : placed)
                if (other.intersects(rect))
                    return false;
            placed << rect;
        }
        return !placed.isEmpty();
    }
    bool isClosed() const { return !alert->property("visible").toBool(); }
    QQuickItem* button(const char* name) const { return alert->findChild<QQuickItem*>(name); }
    QColor fill(QQuickItem* item) const
    {
        auto* background = qvariant_cast<QObject*>(item->property("background"));
        return background ? background->property("color").value<QColor>() : QColor();
    }
    QColor theme(const char* colour) const
    {
        QQmlExpression read(qmlContext(alert), alert, QString("Theme.") + colour);
        return read.evaluate().value<QColor>();
    }
    qsizetype feedReads() const { return service.requestsTo(kFeed).size(); }

    ManualClock clock;
    Updater* realUpdater = nullptr;
    QObject* alert = nullptr;
};

// A check that finds a new release while a film plays keeps its alert until
// the user leaves the player; then it comes with its default button drawn as
// the default, and "Later" keeps it away until the next day's check.
TEST_F(UpdateAlertWindowTest, AnAlertFoundDuringAFilmWaitsUntilThePlayerIsLeft)
{
    const struct {
        const char* screen;
        AppDestination destination;
    } players[] = {
        {"screen:nativePlayer", nativePlayer()},
        {"screen:player", titlePlayer()},
    };
    QSignalSpy finished(realUpdater, &SoftwareUpdater::checkFinished);
    // The launch's check a minute in, the next day's a day after it.
    qint64 due = clock.nowMs() + std::chrono::milliseconds(Updater::kFirstBackgroundCheck).count();
    int round = 0;
    for (const auto& p : players) {
        SCOPED_TRACE(p.screen);
        QQuickItem* player = play(p.destination, p.screen);
        ASSERT_TRUE(player);

        clock.advance(std::chrono::milliseconds(due - clock.nowMs()) - 1s);
        EXPECT_TRUE(realUpdater->canCheckForUpdates());  // no check under way
        clock.advance(1s);
        ASSERT_TRUE(waitUntil([&] { return finished.count() == round + 1; }));
        due = clock.nowMs() + std::chrono::milliseconds(Updater::kBackgroundInterval).count();
        ++round;
        EXPECT_EQ(finished.last().at(0).value<UpdateCheckResult>().outcome,
                  UpdateCheckResult::Outcome::updateAvailable);

        // The film goes on under no alert.
        const int frames = guitest::framesRendered(player);
        ASSERT_TRUE(waitUntil([&] { return guitest::framesRendered(player) > frames + 3; }, 10s));
        EXPECT_TRUE(isClosed());
        if (round == 1)
            saveShot("update-held-over-film.png");

        // Back from the player, the alert comes.
        router().pop();
        ASSERT_TRUE(
            waitUntil([&] { return isOpen() && router().depth() == 0 && !stack()->property("busy").toBool(); }));
        EXPECT_EQ(alert->property("title").toString(), "A new version of Pelimora is available");
        QQuickItem* open = button("openDownloadPage");
        QQuickItem* later = button("dismissUpdate");
        QQuickItem* skip = button("skipThisVersion");
        ASSERT_TRUE(open && later && skip);
        EXPECT_TRUE(open->isVisible() && later->isVisible() && skip->isVisible());
        EXPECT_EQ(later->property("text").toString(), "Later");
        EXPECT_EQ(skip->property("text").toString(), "Skip This Version");
        // Return's button in the accent colour, the others as secondary
        // buttons.
        EXPECT_EQ(fill(open), theme("accent"));
        EXPECT_EQ(fill(later), theme("controlRaised"));
        EXPECT_EQ(fill(skip), theme("controlRaised"));
        if (round == 1)
            saveShot("update-after-film.png");

        click(later);
        ASSERT_TRUE(waitUntil([&] { return isClosed(); }));
        EXPECT_TRUE(opener.opened.isEmpty());
        // Not asked again that day.
        clock.advance(Updater::kFirstBackgroundCheck);
        EXPECT_TRUE(realUpdater->canCheckForUpdates());
        EXPECT_TRUE(isClosed());
    }
}

// The user's own check answers at once, over the film, and also offers a
// release the user skipped.
TEST_F(UpdateAlertWindowTest, ACheckFromTheMenuAnswersDuringAFilm)
{
    QQuickItem* player = play(nativePlayer(), "screen:nativePlayer");
    ASSERT_TRUE(player);
    QObject* item = window->findChild<QObject*>("checkForUpdatesItem");
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->property("enabled").toBool());

    for (int ask = 1; ask <= 2; ++ask) {
        SCOPED_TRACE(ask);
        QMetaObject::invokeMethod(item, "triggered");
        ASSERT_TRUE(waitUntil([&] { return isOpen(); }));
        EXPECT_EQ(feedReads(), ask);
        EXPECT_EQ(router().depth(), 1);
        QQuickItem* skip = button("skipThisVersion");
        ASSERT_TRUE(skip && skip->isVisible());
        click(skip);
        ASSERT_TRUE(waitUntil([&] { return isClosed(); }));
        ASSERT_TRUE(waitUntil([&] { return item->property("enabled").toBool(); }));
    }
    EXPECT_TRUE(opener.opened.isEmpty());

    // The next day's check knows the release was skipped.
    QSignalSpy finished(realUpdater, &SoftwareUpdater::checkFinished);
    clock.advance(Updater::kBackgroundInterval);
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return router().depth() == 0 && !stack()->property("busy").toBool(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(isClosed());
}

}  // namespace
