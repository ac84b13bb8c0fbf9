// The title player on screen with the real engine, over the demo data set
// of the local content service (its season and dubbing pages over https) and
// pages of its own: a series takes a subtitle, another resolution and another
// season's episode from its panels and closes its layers with Escape in
// order; a film ends on its recommendations; long lists scroll; the picture
// fills the window as its size changes, also over a browser page. Pictures
// are saved in English, Arabic and Chinese.
#include "Core/App/PlayerLaunch.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Networking/TlsTrust.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Playback/SubtitleRenderer.h"
#include "Features/TitlePlayer/PlayerViewModel.h"
#include "Features/TitlePlayer/TitlePlayerScreenModel.h"
#include "Navigation/AppRouter.h"

#include "support/CoroutineRunner.h"
#include "support/DemoSite.h"
#include "support/WholeSecondPlaylist.h"
#include "support/gui/AppWindowTest.h"
#include "support/gui/PlaybackChecks.h"
#include "support/gui/TextChecks.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using testsupport::waitUntil;
using namespace std::chrono_literals;

constexpr auto kSeriesPage = "en/detail/drama/harbor-lights-s1/1";
constexpr auto kFilmPage = "en/detail/movie/paper-lanterns";
constexpr auto kLongSeriesPath = "en/detail/drama/long-run";

// Forty subtitle languages: more than the window's height holds.
const QStringList kManyLanguages = {"en", "es", "fr", "de", "it", "pt", "nl", "sv", "da", "fi", "no", "pl", "cs", "sk",
                                    "hu", "ro", "bg", "el", "ru", "uk", "tr", "ar", "he", "fa", "hi", "bn", "ta", "te",
                                    "th", "vi", "id", "ms", "zh", "ja", "ko", "ka", "hy", "sr", "hr", "lt"};

const QStringList kSpanishCues
    = {"La señal volvió a medianoche.", "Nadie en la isla la había enviado.", "Así que la seguimos sobre el hielo."};

class TitlePlayerViewTest : public guitest::AppWindowTest {
protected:
    static void SetUpTestSuite() { trusted = TlsTrust::trustCertificatesFrom(testsupport::localTlsCertificate()); }

    void SetUp() override
    {
        ASSERT_EQ(trusted, 1);
        startService();
        ASSERT_TRUE(service.startTls(testsupport::localTlsCertificate(), testsupport::localTlsKey()));
        tlsHost = QStringLiteral("127.0.0.1:%1").arg(service.tlsPort());
        ASSERT_TRUE(testsupport::buildDemoSite(root.path(), base, tlsHost));
        QString error;
        ASSERT_TRUE(service.loadRoutesFile(testsupport::demoDir() + "/routes.json", &error)) << error.toStdString();
        copyVideo();
        writePoster("posters/tidewater.jpg");
        // The demo's policy versions, answered: no consent sheet over the player.
        PrivacyInfo answered;
        answered.ttVersion = answered.ppVersion = answered.uxpVersion = 1;
        answered.hasUpdatedPrivacy = true;
        UserDefaultsStorage::savePrivacyInfo(answered);
        serveLongSeries();
        openWindow();
    }

    // The demo's film, made at build time, where its pages look for it: the
    // same picture as HLS and as MP4.
    void copyVideo()
    {
        const QString from = QStringLiteral(PELIMORA_TITLE_PLAYER_MEDIA);
        QDir().mkpath(root.path() + "/media/hls");
        const QStringList files = QDir(from + "/hls").entryList(QDir::Files);
        ASSERT_FALSE(files.isEmpty());
        for (const QString& f : files)
            ASSERT_TRUE(QFile::copy(from + "/hls/" + f, root.path() + "/media/hls/" + f));
        ASSERT_TRUE(QFile::copy(from + "/demo.mp4", root.path() + "/media/film.mp4"));
    }

    void writePoster(const QString& path)
    {
        QImage poster(300, 450, QImage::Format_RGB32);
        poster.fill(QColor(40, 90, 160));
        QPainter(&poster).fillRect(40, 120, 220, 200, QColor(240, 180, 60));
        QDir().mkpath(QFileInfo(root.path() + "/" + path).path());
        ASSERT_TRUE(poster.save(root.path() + "/" + path, "JPG"));
    }

    void servePage(const QString& path, const QJsonObject& pageProps)
    {
        const QJsonObject doc{{"locale", "en"}, {"props", QJsonObject{{"pageProps", pageProps}}}};
        LocalContentService::Route route;
        route.method = "GET";
        route.path = QStringLiteral("/") + path;
        route.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        route.body = "<!DOCTYPE html><html><head><title>Demo</title></head><body><div id=\"__next\"></div>"
                     "<script id=\"__NEXT_DATA__\" type=\"application/json\">"
            + QJsonDocument(doc).toJson(QJsonDocument::Compact) + "</script></body></html>";
        ASSERT_TRUE(service.addRoute(route));
    }

    // A series of forty episodes whose first has forty subtitle languages.
    void serveLongSeries()
    {
        QJsonArray tracks;
        for (const QString& code : kManyLanguages)
            tracks.append(QJsonObject{{"language", QLocale(code).nativeLanguageName()},
                                      {"languageAbbr", code},
                                      {"subtitlingUrl", base + "media/demo-en.vtt"}});
        QJsonArray episodes;
        for (int n = 1; n <= 40; ++n) {
            QJsonObject e{{"seriesNo", n}, {"name", QStringLiteral("Episode %1").arg(n)}};
            if (n == 1)
                e.insert("subtitlingList", tracks);
            episodes.append(e);
        }
        const QJsonObject series{
            {"category", 1},
            {"name", "Long Run"},
            {"websiteParam", "long-run"},
            {"seriesNo", 1},
            {"currentEpisodeNumber", 1},
            {"host", tlsHost},
            {"seasonText", "Season {{n}}"},
            {"episodeVo", episodes},
            {"mediaInfoList",
             QJsonArray{QJsonObject{{"currentDefinition", "GROOT_SD"}, {"mediaUrl", base + "media/hls/index.m3u8"}}}}};
        servePage(QString::fromLatin1(kLongSeriesPath) + "/1", series);
    }

    PlayerParams seriesParams() const
    {
        PlayerParams params = playerParamsForPage(base + kSeriesPage).value_or(PlayerParams{});
        params.videoTitle = "Harbor Lights";
        return params;
    }

    PlayerParams filmParams() const
    {
        PlayerParams params
            = playerParamsForPage(base + kFilmPage, QStringLiteral("tt0000001")).value_or(PlayerParams{});
        params.videoTitle = "Paper Lanterns";
        return params;
    }

    PlayerParams longSeriesParams() const
    {
        PlayerParams p;
        p.source = "zelturo";
        p.webUrl = base + kLongSeriesPath;
        p.videoTitle = "Long Run";
        p.videoType = "tv";
        p.seasonNo = 1;
        p.episodeIndex = 1;
        p.episodeTotal = 40;
        p.openEpisodePanelOnStart = true;
        p.focusEpisodeIndexOnStart = 30;
        return p;
    }

    // Opens the title player for `params` and waits for its first frames.
    QQuickItem* open(const PlayerParams& params)
    {
        router().navigate(AppDestination::player(params));
        QQuickItem* found = nullptr;
        waitUntil([&] {
            found = window->findChild<QQuickItem*>("screen:player");
            return found != nullptr;
        });
        if (!found)
            return nullptr;
        model = qobject_cast<TitlePlayerScreenModel*>(qvariant_cast<QObject*>(found->property("screenModel")));
        waitUntil([&] { return framesRendered(found) > 2; }, 20s);
        return found;
    }

    static int framesRendered(QQuickItem* screen) { return guitest::framesRendered(screen); }

    // Brings the controls up the way a user does: by moving the pointer.
    void pointAtTheVideo()
    {
        static int step = 0;
        QTest::mouseMove(window, QPoint(window->width() / 2 + (++step % 2) * 7, window->height() / 3));
    }

    // Clicks a control of the bar, moving the pointer first so they show.
    void clickControl(QQuickItem* screen, const char* name)
    {
        pointAtTheVideo();
        ASSERT_TRUE(waitUntil([&] { return model->controls()->showControls(); }));
        QQuickItem* button = findItem(screen, name);
        ASSERT_TRUE(button) << name;
        ASSERT_TRUE(waitUntil([&] { return button->isVisible() && button->width() > 0; })) << name;
        // A second click this soon after the last would be a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        click(button);
    }

    // Moves the pointer onto `item`, a few pixels off its centre each time.
    void pointAt(QQuickItem* item)
    {
        static int step = 0;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseMove(window, centre.toPoint() + QPoint((++step % 3) * 3, 0));
    }

    // Pauses with Space and waits until mpv says it is paused and its
    // position has settled.
    bool pauseBySpace()
    {
        QTest::keyClick(window, Qt::Key_Space);
        return waitUntil([&] { return !model->playerManager()->isPlaying(); }, 10s);
    }

    QQuickItem* waitForItem(QQuickItem* screen, const QString& name)
    {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            found = findItem(screen, name);
            return found && found->isVisible() && found->width() > 0;
        });
        return found;
    }

    QString subtitleShown(QQuickItem* screen) const
    {
        QQuickItem* text = findItem(screen, "subtitleText");
        return text && text->isVisible() ? text->property("text").toString() : QString();
    }

    // Whether `item` lies wholly inside the visible part of `view`.
    static bool shownIn(QQuickItem* item, QQuickItem* view)
    {
        const QRectF box = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        return box.left() >= -0.5 && box.top() >= -0.5 && box.right() <= view->width() + 0.5
            && box.bottom() <= view->height() + 0.5;
    }

    inline static int trusted = 0;
    QString tlsHost;
    QPointer<TitlePlayerScreenModel> model;
};

TEST_F(TitlePlayerViewTest, ASeriesTakesASubtitleAResolutionAndAnotherSeasonsEpisode)
{
    QQuickItem* screen = open(seriesParams());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(model);
    ASSERT_GT(framesRendered(screen), 2);
    EXPECT_EQ(findItem(screen, "titleText")->property("text").toString(), "Harbor Lights  S1E1");
    saveShot("title-player-playing.png", Qt::TopLeftCorner);

    // The pointer brings back hidden controls.
    model->handleEscape();
    ASSERT_FALSE(model->controls()->showControls());
    pointAtTheVideo();
    ASSERT_TRUE(waitUntil([&] { return model->controls()->showControls(); }));

    // Resolution panel, by keyboard: Down to 540P, Return; the position stays.
    model->playerManager()->seek(8);
    ASSERT_TRUE(waitUntil([&] { return model->playerManager()->currentPosition() >= 8; }, 10s));
    clickControl(screen, "definitionButton");
    QQuickItem* panel = waitForItem(screen, "definitionPanel");
    ASSERT_TRUE(panel);
    QStringList shown;
    for (int i = 0; i < 3; ++i)
        shown << findItem(findItem(panel, QStringLiteral("panelEntry:%1").arg(i)), "entryText")
                     ->property("text")
                     .toString();
    EXPECT_EQ(shown, QStringList({"720P", "540P", "360P"}));
    EXPECT_TRUE(findItem(findItem(panel, "panelEntry:0"), "entryCheck")->isVisible());
    ASSERT_TRUE(waitUntil([&] { return findItem(panel, "panelList")->hasActiveFocus(); }))
        << "the open panel takes the keyboard";
    saveShot("title-player-resolution.png", Qt::TopLeftCorner);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !service.requestsTo("/media/film.mp4").isEmpty(); }, 10s));
    EXPECT_FALSE(model->showDefinitionPanel());
    EXPECT_EQ(model->viewModel()->currentMediaInfo()->definition, "540P");
    // The new resolution starts where the old one was: its position jumps
    // there rather than counting up from 0.
    ASSERT_TRUE(waitUntil([&] { return model->playerManager()->currentPosition() >= 1; }, 20s));
    EXPECT_GE(model->playerManager()->currentPosition(), 7.5);
    EXPECT_TRUE(waitUntil([&] { return screen->hasActiveFocus(); })) << "the keyboard is back on the screen";

    // Subtitle panel: "OFF", then the page's two tracks; Spanish shows its cue.
    model->playerManager()->seek(0.6);
    clickControl(screen, "subtitleButton");
    panel = waitForItem(screen, "subtitlePanel");
    ASSERT_TRUE(panel);
    QQuickItem* spanish = waitForItem(panel, "panelEntry:2");
    ASSERT_TRUE(spanish);
    EXPECT_EQ(findItem(spanish, "entryText")->property("text").toString(), "Español");
    EXPECT_EQ(findItem(findItem(panel, "panelEntry:0"), "entryText")->property("text").toString(), "OFF");
    saveShot("title-player-subtitle-panel.png", Qt::TopLeftCorner);
    click(spanish);
    ASSERT_TRUE(waitUntil([&] { return !model->showSubtitlePanel(); }));
    ASSERT_TRUE(waitUntil([&] { return kSpanishCues.contains(subtitleShown(screen)); }, 10s))
        << subtitleShown(screen).toStdString();
    saveShot("title-player-subtitle-cue.png", Qt::TopLeftCorner);
    // Paused, the episode does not end (and go on to the next one) however
    // long a loaded machine takes over the panel below.
    ASSERT_TRUE(pauseBySpace());

    // Episode panel: the second season's tab loads its https page, a chip
    // plays that episode.
    clickControl(screen, "episodesButton");
    panel = waitForItem(screen, "episodePanel");
    ASSERT_TRUE(panel);
    QQuickItem* chip1 = waitForItem(panel, "episodeChip:1");
    ASSERT_TRUE(chip1);
    EXPECT_EQ(chip1->property("color").value<QColor>(), QColor("#0a84ff")) << "the playing episode is marked";
    QQuickItem* tab2 = waitForItem(panel, "seasonTab:1");
    ASSERT_TRUE(tab2);
    // The season page answers slowly once: the loading row shows meanwhile.
    QFile seasonPage(root.path() + "/titles/harbor-lights-s2.html");
    ASSERT_TRUE(seasonPage.open(QIODevice::ReadOnly));
    LocalContentService::Route slow;
    slow.method = "GET";
    slow.path = "/en/detail/drama/harbor-lights-s2";
    slow.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    slow.body = seasonPage.readAll();
    slow.delayMs = 1500;
    slow.times = 1;
    ASSERT_TRUE(service.addRoute(slow));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(tab2);
    ASSERT_TRUE(waitUntil([&] { return model->viewModel()->browsingSeasonNo() == 2; }));
    ASSERT_TRUE(waitForItem(panel, "seasonLoading")) << "the loading row while the season page comes";
    saveShot("title-player-episodes-loading.png", Qt::TopLeftCorner);
    QQuickItem* chip2 = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            chip2 = findItem(panel, "episodeChip:2");
            return !model->isSeasonLoading() && chip2 && findItem(panel, "episodeChip:3");
        },
        10s));
    EXPECT_EQ(findItem(panel, "episodeChip:4"), nullptr) << "the second season has three episodes";
    EXPECT_NE(findItem(panel, "episodeChip:1")->property("color").value<QColor>(), QColor("#0a84ff"))
        << "another season's first episode is not the playing one";

    // The keyboard: Up to the tabs, Shift+Tab and Return back to the first
    // season (its four episodes, the playing one marked), Tab and Return to
    // the second again, Down to the strip.
    QQuickItem* tabs = findItem(panel, "seasonTabs");
    QQuickItem* strip = findItem(panel, "episodeStrip");
    ASSERT_TRUE(waitUntil([&] { return strip->hasActiveFocus() || tabs->hasActiveFocus(); }));
    QTest::keyClick(window, Qt::Key_Up);
    ASSERT_TRUE(tabs->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return findItem(panel, "episodeChip:4") != nullptr; }));
    EXPECT_EQ(model->viewModel()->browsingSeasonNo(), 1);
    EXPECT_EQ(findItem(panel, "episodeChip:1")->property("color").value<QColor>(), QColor("#0a84ff"));
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return model->viewModel()->browsingSeasonNo() == 2; }));
    EXPECT_FALSE(model->isSeasonLoading()) << "a season already loaded is not fetched again";
    QTest::keyClick(window, Qt::Key_Down);
    strip = findItem(panel, "episodeStrip");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->hasActiveFocus());
    chip2 = findItem(panel, "episodeChip:2");
    ASSERT_TRUE(chip2);
    saveShot("title-player-episodes-season-2.png", Qt::TopLeftCorner);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(chip2);
    ASSERT_TRUE(waitUntil([&] { return !model->showEpisodePanel(); }));
    ASSERT_TRUE(waitUntil([&] { return !service.requestsTo("/en/detail/drama/harbor-lights-s2/2").isEmpty(); }, 10s));
    EXPECT_EQ(service.requestsTo("/en/detail/drama/harbor-lights-s2/2").first().header("Host"), tlsHost.toUtf8());
    EXPECT_TRUE(
        waitUntil([&] { return findItem(screen, "titleText")->property("text").toString() == "Harbor Lights  S2E2"; }));
    ASSERT_TRUE(waitUntil([&] { return model->playerManager()->hasRenderedFirstFrame(); }, 20s));
}

TEST_F(TitlePlayerViewTest, AFilmEndsOnItsRecommendationsAndACardSearchesForItsTitle)
{
    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(model);
    EXPECT_EQ(findItem(screen, "titleText")->property("text").toString(), "Paper Lanterns");
    EXPECT_FALSE(findItem(screen, "episodesButton")->isVisible()) << "a film lists no episodes";

    // The speed panel: 1.0x marked; 1.5x plays faster and labels the button.
    clickControl(screen, "speedButton");
    QQuickItem* speeds = waitForItem(screen, "speedPanel");
    ASSERT_TRUE(speeds);
    EXPECT_TRUE(findItem(findItem(speeds, "panelEntry:2"), "entryCheck")->isVisible());
    QQuickItem* faster = waitForItem(speeds, "panelEntry:4");
    ASSERT_TRUE(faster);
    EXPECT_EQ(findItem(faster, "entryText")->property("text").toString(), "1.5x");
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(faster);
    ASSERT_TRUE(waitUntil([&] { return !model->showSpeedPanel(); }));
    EXPECT_EQ(model->playerManager()->playbackSpeed(), 1.5f);
    EXPECT_EQ(findItem(screen, "speedButton")->property("label").toString(), "1.5x");

    ASSERT_TRUE(waitUntil([&] { return model->showsRecommendationRow(); }, 10s));
    model->playerManager()->seek(model->playerManager()->duration() - 1);
    ASSERT_TRUE(waitUntil([&] { return model->showMoreLikeView(); }, 20s));
    EXPECT_FALSE(model->playerManager()->isPlaying());
    QQuickItem* overlay = waitForItem(screen, "moreLikeOverlay");
    ASSERT_TRUE(overlay);
    QQuickItem* first = waitForItem(overlay, "moreLikeCard:0");
    ASSERT_TRUE(first);
    EXPECT_EQ(findItem(first, "cardTitle")->property("text").toString(), "Tidewater");
    ASSERT_TRUE(waitUntil([&] { return findItem(first, "posterImage")->isVisible(); }, 10s)) << "the poster loads";
    {
        // The loaded poster keeps the card's rounded corners.
        QQuickItem* poster = findItem(first, "posterImage");
        QTest::qWait(300);
        const QImage shot = window->grabWindow();
        const qreal ratio = shot.devicePixelRatio();
        const QRectF box = poster->mapRectToScene(QRectF(0, 0, poster->width(), poster->height()));
        const QColor corner = shot.pixelColor(int((box.left() + 1) * ratio), int((box.top() + 1) * ratio));
        const QColor inside = shot.pixelColor(int((box.left() + 10) * ratio), int((box.top() + 10) * ratio));
        EXPECT_GT(inside.blue(), 120) << "the poster's own blue";
        EXPECT_LT(corner.blue(), 100) << "cut off at the corner";
    }
    // A poster the service does not have keeps its placeholder.
    EXPECT_TRUE(findItem(findItem(overlay, "moreLikeCard:1"), "posterPlaceholder")->isVisible());
    saveShot("title-player-recommendations.png", Qt::TopLeftCorner);

    // Left is the player's with the overlay open: it seeks back and brings
    // the controls beneath; Tab moves along the cards.
    QQuickItem* row = findItem(overlay, "moreLikeRow");
    ASSERT_TRUE(waitUntil([&] { return row->hasActiveFocus(); }));
    model->controls()->setShowControls(false);
    const double atEnd = model->playerManager()->currentPosition();
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_TRUE(waitUntil([&] { return model->playerManager()->currentPosition() <= atEnd - 9; }, 10s))
        << "Left seeks back: " << model->playerManager()->currentPosition();
    EXPECT_TRUE(model->controls()->showControls());
    EXPECT_TRUE(model->showMoreLikeView());
    EXPECT_EQ(row->property("currentIndex").toInt(), 0);
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(row->property("currentIndex").toInt(), 1);
    EXPECT_TRUE(findItem(overlay, "moreLikeCard:1")->property("isFocused").toBool());
    // Movement over a card brings hidden controls back.
    pointAt(first);
    model->controls()->setShowControls(false);
    pointAt(first);
    EXPECT_TRUE(waitUntil([&] { return model->controls()->showControls(); }, 5s)) << "over a card";

    // Escape closes the overlay first; the controls stay.
    model->controls()->setShowControls(true);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(model->showMoreLikeView());
    EXPECT_TRUE(model->controls()->showControls());

    model->setShowMoreLikeView(true);
    QQuickItem* second = waitForItem(screen, "moreLikeCard:1");
    ASSERT_TRUE(second);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(second);
    ASSERT_TRUE(waitUntil([&] { return router().path().last().searchResultParams() != nullptr; }));
    EXPECT_EQ(router().path().last().searchResultParams()->keyword, "Glasshouse");
    EXPECT_TRUE(router().path().last().searchResultParams()->skipHistory);
    EXPECT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:searchResult") != nullptr; }));
}

// A recommendation card clicked with the mouse opens its results, which
// take the keyboard at once: the first Escape goes back to the player, as
// with a card chosen by Return.
TEST_F(TitlePlayerViewTest, ResultsOpenedFromACardGoBackOnTheFirstEscape)
{
    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(model);
    ASSERT_TRUE(waitUntil([&] { return model->showsRecommendationRow(); }, 10s));
    struct Case {
        const char* name;
        bool byMouse;
    };
    for (const Case c : {Case{"clicked", true}, Case{"chosen by Return", false}}) {
        SCOPED_TRACE(c.name);
        model->setShowMoreLikeView(true);
        QQuickItem* card = waitForItem(screen, "moreLikeCard:1");
        ASSERT_TRUE(card);
        const int depth = router().depth();
        if (c.byMouse) {
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            click(card);
        } else {
            ASSERT_TRUE(waitUntil([&] { return findItem(screen, "moreLikeRow")->hasActiveFocus(); }));
            QTest::keyClick(window, Qt::Key_Tab);
            QTest::keyClick(window, Qt::Key_Return);
        }
        ASSERT_TRUE(waitUntil([&] {
            return router().depth() == depth + 1 && window->findChild<QQuickItem*>("screen:searchResult")
                && !stack()->property("busy").toBool();
        }));
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return router().depth() == depth && !stack()->property("busy").toBool(); }))
            << "still on the results";
        EXPECT_EQ(stack()->property("currentItem").value<QQuickItem*>(), screen);
        ASSERT_TRUE(waitUntil([&] { return screen->hasActiveFocus(); })) << "the player has the keyboard again";
    }
}

// mpv holds an ended film paused at its end: play starts it again, and a
// seek back plays from there.
TEST_F(TitlePlayerViewTest, PlayAfterTheEndPlaysAgain)
{
    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->duration() > 15; }, 20s));
    const double length = player->duration();

    ASSERT_TRUE(guitest::playToTheEnd(player));
    model->setShowMoreLikeView(false);
    ASSERT_TRUE(waitUntil([&] { return screen->hasActiveFocus(); }));
    guitest::expectPlaysOn(
        player, screen, [&] { QTest::keyClick(window, Qt::Key_Space); }, [](double at) { return at > 0.5 && at < 10; },
        "from the start");

    ASSERT_TRUE(guitest::playToTheEnd(player));
    model->setShowMoreLikeView(false);
    ASSERT_TRUE(waitUntil([&] { return screen->hasActiveFocus(); }));
    guitest::expectPlaysOn(
        player, screen,
        [&] {
            QTest::keyClick(window, Qt::Key_Left);
            QTest::keyClick(window, Qt::Key_Space);
        },
        [&](double at) { return at > length - 9; }, "from where it went");
    EXPECT_LT(player->currentPosition(), length - 1);
}

// Played again after its end, by Space or by a seek back, a film that is
// then left through a recommendation card keeps the place reached: shown
// again, it goes on from there rather than from its start.
TEST_F(TitlePlayerViewTest, PlayingAgainAfterTheEndThenLeavingKeepsThePlace)
{
    const struct {
        const char* name;
        std::function<void()> press;
    } routes[] = {
        {"Space", [&] { QTest::keyClick(window, Qt::Key_Space); }},
        {"a seek back", [&] { QTest::keyClick(window, Qt::Key_Left); }},
    };
    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        PlayerManager* player = model->playerManager();
        ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->duration() > 15; }, 20s));
        ASSERT_TRUE(waitUntil([&] { return model->showsRecommendationRow(); }, 10s));
        const double length = player->duration();
        ASSERT_TRUE(guitest::playToTheEnd(player));
        ASSERT_TRUE(waitUntil([&] { return model->showMoreLikeView(); }, 10s));
        model->setShowMoreLikeView(false);
        ASSERT_TRUE(waitUntil([&] { return screen->hasActiveFocus(); }));
        route.press();
        ASSERT_TRUE(waitUntil([&] { return player->currentPosition() < length - 2; }, 10s));
        if (!player->isPlaying())
            QTest::keyClick(window, Qt::Key_Space);
        ASSERT_TRUE(waitUntil([&] { return player->isPlaying(); }, 10s));

        // Leaving through a card stores the place the film stands at.
        model->setShowMoreLikeView(true);
        QQuickItem* card = waitForItem(screen, "moreLikeCard:0");
        ASSERT_TRUE(card);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        click(card);
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:searchResult") != nullptr; }));
        ASSERT_TRUE(waitUntil([&] {
            const auto stored = UserDefaultsStorage::getLatestPlaybackRecord();
            return stored && stored->webUrl == filmParams().webUrl;
        }));
        const auto record = UserDefaultsStorage::getLatestPlaybackRecord();
        EXPECT_LT(record->currentPosition, record->totalDuration - 1000) << "not stored as finished";
        EXPECT_GE(record->currentPosition, 1);

        // Back on the film: it goes on from the place stored.
        const double stored = double(record->currentPosition) / 1000;
        QSignalSpy firstFrame(player, &PlayerManager::hasRenderedFirstFrameChanged);
        router().pop();
        // The film's page is loaded again and a new item made: its first
        // frame follows the old item's mark being cleared.
        ASSERT_TRUE(waitUntil([&] { return firstFrame.count() >= 2 && player->hasRenderedFirstFrame(); }, 20s));
        ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->currentPosition() > 0; }, 10s));
        EXPECT_GE(player->currentPosition(), stored - 1.5);
        EXPECT_LT(player->currentPosition(), stored + 5);
        // Another title's record: the next leaving writes this one anew.
        PlaybackRecord other;
        other.webUrl = base + "en/detail/movie/another";
        UserDefaultsStorage::savePlaybackRecord(other);
    }
}

// A film whose stream is cut off mid-way fails as such rather than ending:
// the error panel says so, the place is kept, and Retry goes on from it.
TEST_F(TitlePlayerViewTest, AStreamCutOffMidWayFailsAndRetryGoesOnFromThePlace)
{
    // A film whose stream is cut off after half of its bytes the first time
    // it is asked for, and whole afterwards.
    QFile video(root.path() + "/media/film.mp4");
    ASSERT_TRUE(video.open(QIODevice::ReadOnly));
    LocalContentService::Route whole;
    whole.method = "GET";
    whole.path = "/media/cut.mp4";
    whole.headers = {{"Content-Type", "video/mp4"}};
    whole.body = video.readAll();
    ASSERT_TRUE(service.addRoute(whole));
    LocalContentService::Route cut = whole;
    cut.brokenBody = LocalContentService::Route::BrokenBody::TruncateAfterHeaders;
    cut.times = 1;
    ASSERT_TRUE(service.addRoute(cut));
    const QString path = "en/detail/movie/cut-off";
    servePage(path,
              QJsonObject{
                  {"category", 0},
                  {"name", "Cut Off"},
                  {"websiteParam", "cut-off"},
                  {"host", tlsHost},
                  {"mediaInfoList",
                   QJsonArray{QJsonObject{{"currentDefinition", "GROOT_SD"}, {"mediaUrl", base + "media/cut.mp4"}}}}});
    PlayerParams params;
    params.source = "zelturo";
    params.webUrl = base + path;
    params.videoTitle = "Cut Off";
    params.videoType = "movie";

    QQuickItem* screen = open(params);
    ASSERT_TRUE(screen);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->hasRenderedFirstFrame(); }, 20s));
    player->setSpeed(3.0f);
    ASSERT_TRUE(waitUntil([&] { return player->playerError().has_value(); }, 30s));
    EXPECT_EQ(*player->playerError(), PlayerManager::kEndedEarly);
    QQuickItem* panel = waitForItem(screen, "errorPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(findItem(panel, "errorMessage")->property("text").toString(), "The stream ended unexpectedly.");
    const double reached = player->currentPosition();
    EXPECT_GT(reached, 2);
    EXPECT_LT(reached, player->duration() - 5);
    saveShot("title-player-stream-ended-early.png", Qt::TopLeftCorner);

    // Leaving now would keep the place, not a finished film.
    model->savePlaybackRecord();
    const auto record = UserDefaultsStorage::getLatestPlaybackRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->currentPosition, qint64(reached * 1000));
    EXPECT_LT(record->currentPosition, record->totalDuration - 5000);

    QQuickItem* retry = waitForItem(panel, "retryButton");
    ASSERT_TRUE(retry);
    click(retry);
    ASSERT_TRUE(waitUntil([&] { return !player->playerError() && player->isPlaying(); }, 20s));
    ASSERT_TRUE(waitUntil([&] { return player->currentPosition() > 0; }, 10s));
    EXPECT_GE(player->currentPosition(), reached - 1.5) << "goes on from the place reached";
    EXPECT_EQ(service.requestsTo("/media/cut.mp4").size(), 2);
}

// A film whose playlist writes its segments' lengths in whole seconds states
// more than it holds. A record stored a moment before its real end (where a
// cut would have kept it) opens without failing, and the film ends as
// finished: its recommendations come and the record is marked finished.
TEST_F(TitlePlayerViewTest, AFilmThatStatesMoreThanItHoldsEndsAsFinishedFromARecordNearItsEnd)
{
    const QString from = QStringLiteral(PELIMORA_TITLE_PLAYER_MEDIA) + "/rounded";
    QDir().mkpath(root.path() + "/media/rounded");
    for (const QString& f : QDir(from).entryList({"*.ts"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(from + "/" + f, root.path() + "/media/rounded/" + f));
    QFile exact(from + "/exact.m3u8");
    ASSERT_TRUE(exact.open(QIODevice::ReadOnly));
    LocalContentService::Route playlist;
    playlist.path = "/media/hls/index.m3u8";
    playlist.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
    playlist.body = testsupport::wholeSecondPlaylist(exact.readAll()).replace("seg", "../rounded/seg");
    ASSERT_TRUE(service.addRoute(playlist));

    PlaybackRecord stored;
    stored.webUrl = filmParams().webUrl;
    stored.videoType = "movie";
    stored.currentPosition = 19000;
    stored.totalDuration = 23000;
    UserDefaultsStorage::savePlaybackRecord(stored);

    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->hasRenderedFirstFrame(); }, 20s));
    EXPECT_NEAR(player->duration(), 23, 0.3) << "the stated length";
    ASSERT_TRUE(waitUntil([&] { return model->showMoreLikeView() || player->playerError().has_value(); }, 30s));
    EXPECT_FALSE(player->playerError().has_value()) << player->playerError().value_or(QString()).toStdString();
    EXPECT_TRUE(model->showMoreLikeView());
    EXPECT_TRUE(player->hasEnded());
    EXPECT_GE(player->currentPosition(), 18.5) << "resumed at the record";
    const auto record = UserDefaultsStorage::getLatestPlaybackRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->webUrl, stored.webUrl);
    EXPECT_EQ(record->currentPosition, record->totalDuration) << "stored as finished";
}

// A place stored in the last seconds of an episode or a film (closed during
// its credits) resumes there: the rest plays and the end runs as any end
// does, the next episode for a series, the recommendations for a film. A
// place the record's length allows but that lies past the real end plays the
// item from its start rather than standing at its end. As HLS and as MP4.
TEST_F(TitlePlayerViewTest, AStoredPlaceNearTheEndPlaysToTheEndAndOnePastItPlaysFromTheStart)
{
    const struct {
        const char* format;
        const char* media;
    } formats[] = {{"hls", "media/hls/index.m3u8"}, {"mp4", "media/film.mp4"}};
    const struct {
        const char* name;
        bool series;
        qint64 position, total;  // the stored record, in ms (the video holds 20 s)
        bool resumes;
    } rows[] = {
        {"an episode in its credits", true, 18500, 20000, true},
        {"a film in its credits", false, 19000, 20000, true},
        {"an episode past its end", true, 25000, 3600000, false},
        {"a film past its end", false, 60000, 3600000, false},
    };
    for (const auto& format : formats) {
        const QJsonArray media{QJsonObject{{"currentDefinition", "GROOT_SD"}, {"mediaUrl", base + format.media}}};
        const QString series = QStringLiteral("night-ferry-") + format.format;
        for (int episode = 1; episode <= 2; ++episode)
            servePage("en/detail/drama/" + series + "/" + QString::number(episode),
                      QJsonObject{{"category", 1},
                                  {"name", "Night Ferry"},
                                  {"websiteParam", series},
                                  {"seriesNo", 1},
                                  {"currentEpisodeNumber", episode},
                                  {"host", tlsHost},
                                  {"episodeVo",
                                   QJsonArray{QJsonObject{{"seriesNo", 1}, {"name", "Departure"}},
                                              QJsonObject{{"seriesNo", 2}, {"name", "Crossing"}}}},
                                  {"mediaInfoList", media}});
        const QString film = QStringLiteral("lantern-walk-") + format.format;
        servePage("en/detail/movie/" + film,
                  QJsonObject{{"category", 0},
                              {"name", "Lantern Walk"},
                              {"websiteParam", film},
                              {"host", tlsHost},
                              {"mediaInfoList", media}});

        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << format.format << ": " << row.name);
            PlayerParams params;
            params.source = "zelturo";
            if (row.series) {
                params.webUrl = base + "en/detail/drama/" + series;
                params.videoTitle = "Night Ferry";
                params.videoType = "tv";
                params.episodeTotal = 2;
            } else {
                params.webUrl = base + "en/detail/movie/" + film;
                params.videoTitle = "Lantern Walk";
                params.videoType = "movie";
                params.imdbId = "tt0000001";
            }
            PlaybackRecord stored;
            stored.webUrl = params.webUrl;
            stored.videoType = params.videoType;
            stored.seasonIndex = 1;
            stored.episodeIndex = 1;
            stored.currentPosition = row.position;
            stored.totalDuration = row.total;
            UserDefaultsStorage::savePlaybackRecord(stored);
            service.clearRequests();
            const double place = double(row.position) / 1000;

            QQuickItem* screen = open(params);
            ASSERT_TRUE(screen);
            PlayerManager* player = model->playerManager();
            // The positions shown for the item opened (not the next episode's).
            QList<double> shown;
            bool firstItem = true;
            QObject::connect(player, &PlayerManager::hasRenderedFirstFrameChanged, screen, [&] {
                if (!player->hasRenderedFirstFrame() && !shown.isEmpty())
                    firstItem = false;
            });
            // Counted from the first frame: until the item is loaded the
            // position is the place asked for.
            QObject::connect(player, &PlayerManager::currentPositionChanged, screen, [&] {
                if (firstItem && player->hasRenderedFirstFrame())
                    shown.append(player->currentPosition());
            });
            QQuickItem* title = findItem(screen, "titleText");
            ASSERT_TRUE(title);
            if (row.resumes && row.series) {
                // The next episode's page comes as the first one ends.
                ASSERT_TRUE(
                    waitUntil([&] { return !service.requestsTo("/en/detail/drama/" + series + "/2").isEmpty(); }, 20s))
                    << "stands at " << player->currentPosition() << (player->isPlaying() ? " playing" : " paused");
                ASSERT_TRUE(waitUntil([&] { return title->property("text").toString() == "Night Ferry  S1E2"; }));
                EXPECT_TRUE(waitUntil(
                    [&] {
                        return !firstItem && player->hasRenderedFirstFrame() && player->isPlaying()
                            && player->currentPosition() > 0 && player->currentPosition() < 5;
                    },
                    20s))
                    << "the next episode from its start: " << player->currentPosition();
            } else if (row.resumes) {
                ASSERT_TRUE(waitUntil([&] { return model->showMoreLikeView(); }, 20s))
                    << "stands at " << player->currentPosition() << (player->isPlaying() ? " playing" : " paused");
                EXPECT_TRUE(player->hasEnded());
                EXPECT_FALSE(player->playerError().has_value());
                const auto record = UserDefaultsStorage::getLatestPlaybackRecord();
                ASSERT_TRUE(record);
                EXPECT_EQ(record->currentPosition, record->totalDuration) << "stored as finished";
            } else {
                // A slow machine may be past 1.5 s before the first position
                // is seen here: wait for one shown after that too.
                ASSERT_TRUE(waitUntil(
                    [&] { return player->isPlaying() && player->currentPosition() > 1.5 && !shown.isEmpty(); }, 20s))
                    << "stands at " << player->currentPosition() << (player->isPlaying() ? " playing" : " paused");
                EXPECT_FALSE(player->hasEnded());
                EXPECT_FALSE(model->showMoreLikeView());
                EXPECT_TRUE(service.requestsTo("/en/detail/drama/" + series + "/2").isEmpty());
                EXPECT_EQ(title->property("text").toString(), row.series ? "Night Ferry  S1E1" : "Lantern Walk");
            }
            // Only the place itself and what follows it, never the start
            // before it, until the next episode.
            ASSERT_FALSE(shown.isEmpty());
            if (row.resumes)
                EXPECT_GE(*std::min_element(shown.begin(), shown.end()), place - 1) << "a position before the place";
            else
                EXPECT_LT(*std::max_element(shown.begin(), shown.end()), 10) << "from the start";
            router().pop();
            ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:player") == nullptr; }));
        }
    }
}

// A stored record whose episode no season lists (damaged, or from another
// version) starts the series at the episode it was opened for, from its
// start, rather than leaving a black screen.
TEST_F(TitlePlayerViewTest, AStoredEpisodeNoSeasonListsStartsAsIfNothingWereStored)
{
    for (const qint64 episode : {qint64(999), qint64(-3), std::numeric_limits<qint64>::max()}) {
        SCOPED_TRACE(episode);
        PlaybackRecord stored;
        stored.webUrl = longSeriesParams().webUrl;
        stored.videoType = "tv";
        stored.seasonIndex = 1;
        stored.episodeIndex = episode;
        stored.currentPosition = 6000;
        stored.totalDuration = 20000;
        UserDefaultsStorage::savePlaybackRecord(stored);

        QQuickItem* screen = open(longSeriesParams());
        ASSERT_TRUE(screen);
        PlayerManager* player = model->playerManager();
        ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->currentPosition() > 0; }, 20s));
        EXPECT_LT(player->currentPosition(), 5) << "from the start";
        EXPECT_EQ(findItem(screen, "titleText")->property("text").toString(), "Long Run  S1E1");
        EXPECT_EQ(service.requestsTo("/" + QString::fromLatin1(kLongSeriesPath) + "/1").size(), 1);
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:player") == nullptr; }));
        service.clearRequests();
    }
}

// Left in another season than the page it was opened for: opened at the
// first season's first episode, the second season's first episode chosen in
// the episode panel, its end reached so that the second episode follows,
// sought into, paused and closed. Opened again for the first season's page,
// the player plays the second season's second episode from the place.
TEST_F(TitlePlayerViewTest, ReopenedItResumesAnEpisodeOfAnotherSeasonAtItsPlace)
{
    const int depthBefore = router().depth();
    QQuickItem* screen = open(seriesParams());
    ASSERT_TRUE(screen);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->duration() > 15; }, 20s));
    QQuickItem* title = findItem(screen, "titleText");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), "Harbor Lights  S1E1");

    clickControl(screen, "episodesButton");
    QQuickItem* panel = waitForItem(screen, "episodePanel");
    ASSERT_TRUE(panel);
    QQuickItem* tab2 = waitForItem(panel, "seasonTab:1");
    ASSERT_TRUE(tab2);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(tab2);
    QQuickItem* chip1 = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            chip1 = findItem(panel, "episodeChip:1");
            return model->viewModel()->browsingSeasonNo() == 2 && !model->isSeasonLoading() && chip1
                && findItem(panel, "episodeChip:3") && !findItem(panel, "episodeChip:4");
        },
        10s));
    QSignalSpy firstFrame(player, &PlayerManager::hasRenderedFirstFrameChanged);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(chip1);
    ASSERT_TRUE(waitUntil([&] { return !service.requestsTo("/en/detail/drama/harbor-lights-s2/1").isEmpty(); }, 10s));
    ASSERT_TRUE(waitUntil([&] { return firstFrame.count() >= 2 && player->hasRenderedFirstFrame(); }, 20s));
    EXPECT_EQ(title->property("text").toString(), "Harbor Lights  S2E1");

    // The end of the first episode brings the second.
    ASSERT_TRUE(waitUntil([&] { return player->duration() > 15; }, 20s));
    firstFrame.clear();
    player->seek(player->duration() - 1);
    ASSERT_TRUE(waitUntil([&] { return !service.requestsTo("/en/detail/drama/harbor-lights-s2/2").isEmpty(); }, 20s));
    ASSERT_TRUE(waitUntil([&] { return firstFrame.count() >= 2 && player->hasRenderedFirstFrame(); }, 20s));
    EXPECT_EQ(title->property("text").toString(), "Harbor Lights  S2E2");

    // Ten seconds on with the arrow, then paused.
    // (From the new item's start, not the old one's end.)
    ASSERT_TRUE(waitUntil(
        [&] {
            return screen->hasActiveFocus() && player->duration() > 15 && player->isPlaying()
                && player->currentPosition() < 5;
        },
        20s));
    QTest::keyClick(window, Qt::Key_Right);
    ASSERT_TRUE(waitUntil([&] { return player->currentPosition() >= 9; }, 10s));
    ASSERT_TRUE(pauseBySpace());
    const double place = player->currentPosition();
    ASSERT_LT(place, player->duration() - 5) << "a place the player resumes at";

    clickControl(screen, "backButton");
    ASSERT_TRUE(waitUntil([&] { return router().depth() == depthBefore; }));
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:player") == nullptr; }));
    ASSERT_TRUE(waitUntil([&] {
        const auto stored = UserDefaultsStorage::getLatestPlaybackRecord();
        return stored && stored->seasonIndex == 2;
    }));
    const auto record = UserDefaultsStorage::getLatestPlaybackRecord();
    EXPECT_EQ(record->webUrl, seriesParams().webUrl) << "the page first opened";
    EXPECT_EQ(record->episodeIndex, 2);
    EXPECT_NEAR(double(record->currentPosition) / 1000, place, 0.5);

    // Opened again for the first season's page.
    service.clearRequests();
    screen = open(seriesParams());
    ASSERT_TRUE(screen);
    player = model->playerManager();
    // (The start is applied once the item is ready, so a first position
    // may still read from the film's start.)
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->currentPosition() >= place - 1.5; }, 20s))
        << "goes on from the place";
    EXPECT_LT(player->currentPosition(), place + 5);
    EXPECT_EQ(findItem(screen, "titleText")->property("text").toString(), "Harbor Lights  S2E2");
    const auto seasonPage = service.requestsTo("/en/detail/drama/harbor-lights-s2/2");
    ASSERT_EQ(seasonPage.size(), 1);
    EXPECT_EQ(seasonPage.first().header("Host"), tlsHost.toUtf8());
    saveShot("title-player-resumed-in-season-2.png", Qt::TopLeftCorner);
}

// A mouse has a way back and a full-screen control; F and a double click on
// the video toggle the full screen (no menu bar then), and Escape with
// nothing to close leaves it before it goes back.
TEST_F(TitlePlayerViewTest, BackAndFullScreenControls)
{
    const int depthBefore = router().depth();
    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    QQuickItem* menuBar = window->findChild<QQuickItem*>("menuBar");
    ASSERT_TRUE(menuBar);
    const QWindow::Visibility before = window->visibility();

    clickControl(screen, "fullScreenButton");
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == QWindow::FullScreen; }));
    EXPECT_FALSE(menuBar->isVisible());
    EXPECT_TRUE(screen->hasActiveFocus()) << "the button leaves the keyboard with the screen";
    saveShot("title-player-full-screen.png", Qt::TopLeftCorner);

    // The top edge brings the menu bar in over the picture and the controls,
    // which keep their place and size; it goes once the pointer leaves it.
    const auto sceneRect
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    QQuickItem* video = findItem(screen, "video");
    QQuickItem* controls = findItem(screen, "controlsOverlay");
    ASSERT_TRUE(video && controls);
    ASSERT_TRUE(waitUntil([&] { return qRound(video->height()) == window->height(); }));
    const QRectF picture = sceneRect(video);
    const QRectF controlsPlace = sceneRect(controls);
    QTest::mouseMove(window, QPoint(window->width() / 2, 0));
    ASSERT_TRUE(waitUntil([&] { return menuBar->isVisible() && menuBar->property("hovered").toBool(); }));
    EXPECT_EQ(sceneRect(video), picture);
    EXPECT_EQ(sceneRect(controls), controlsPlace);
    // (Taken where the pointer is: parked elsewhere it would take the bar away.)
    EXPECT_TRUE(window->grabWindow().save(guitest::artifactPath("title-player-full-screen-menu-bar.png")));
    pointAtTheVideo();
    ASSERT_TRUE(waitUntil([&] { return !menuBar->isVisible(); })) << "the bar goes with the pointer";
    EXPECT_EQ(sceneRect(video), picture);
    EXPECT_EQ(window->visibility(), QWindow::FullScreen);
    model->controls()->setShowControls(false);
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == before; }));
    EXPECT_TRUE(menuBar->isVisible());
    EXPECT_EQ(router().depth(), depthBefore + 1) << "the window left its full screen; the screen stays";

    QTest::keyClick(window, Qt::Key_F);
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == QWindow::FullScreen; }));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(window->width() / 2, window->height() / 2));
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == before; }));

    // Back saves the record as leaving does.
    ASSERT_TRUE(waitUntil([&] { return model->playerManager()->currentPosition() >= 1; }, 20s));
    clickControl(screen, "backButton");
    ASSERT_TRUE(waitUntil([&] { return router().depth() == depthBefore; }));
    // Saved as the screen leaves the stack, at the end of its transition.
    ASSERT_TRUE(waitUntil([&] { return UserDefaultsStorage::getLatestPlaybackRecord().has_value(); }));
    const auto record = UserDefaultsStorage::getLatestPlaybackRecord();
    EXPECT_EQ(record->webUrl, filmParams().webUrl);
    EXPECT_GT(record->currentPosition, 0);
}

// mpv draws straight into the window's framebuffer beneath the screen's
// layers: the picture is on screen, fills the video's rectangle as the
// window is resized and in full screen, and the controls show over it.
TEST_F(TitlePlayerViewTest, TheVideoIsDrawnStraightIntoTheWindow)
{
    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    QQuickItem* video = findItem(screen, "video");
    ASSERT_TRUE(video);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying(); }, 20s));

    guitest::expectDrawnStraightAcrossTheWindow(window, screen, video, model->controls(), "under the menu bar");
    saveShot("title-player-video.png", Qt::TopLeftCorner);

    const QSize before = window->size();
    ASSERT_GT(guitest::widenWithinTheScreen(window), before.width()) << "no room on this screen";
    guitest::expectDrawnStraightAcrossTheWindow(window, screen, video, model->controls(), "resized");

    window->showFullScreen();
    ASSERT_TRUE(waitUntil(
        [&] { return window->visibility() == QWindow::FullScreen && qRound(video->height()) == window->height(); }));
    guitest::expectDrawnStraightAcrossTheWindow(window, screen, video, model->controls(), "full screen");
    saveShot("title-player-video-full-screen.png", Qt::TopLeftCorner);
    window->showNormal();
    window->resize(before);
    ASSERT_TRUE(waitUntil([&] { return window->visibility() != QWindow::FullScreen; }));
    guitest::expectDrawnStraightAcrossTheWindow(window, screen, video, model->controls(), "back in the window");

    // The controls are drawn over the picture: the played part of the bar is
    // blue where the picture beneath is red or green.
    player->pause();
    player->seek(player->duration() / 2);
    model->controls()->setShowControls(true);
    QQuickItem* bar = waitForItem(screen, "progressBar");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(waitUntil([&] { return player->currentPosition() > player->duration() / 3; }, 10s));
    // The controls fade in: the bar's colour is read from the screen until
    // it has come.
    QColor played;
    const bool blue = waitUntil(
        [&] {
            const QImage shot = guitest::onScreen(window);
            const QRectF box = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
            played = shot.pixelColor(int((box.left() + box.width() * 0.1) * shot.devicePixelRatio()),
                                     int(box.center().y() * shot.devicePixelRatio()));
            return played.blue() > 200 && played.red() < 80;
        },
        10s);
    EXPECT_TRUE(blue) << played.name().toStdString();
    EXPECT_TRUE(video->property("directRendering").toBool());
}

// Over a browser page (the user went on from a page to the search screen and
// a title), which the stack moved out of sight but keeps shown to the web
// engine, the picture fills the window as the window grows and shrinks.
TEST_F(TitlePlayerViewTest, TheVideoOverABrowserPageFillsTheWindowAsItsSizeChanges)
{
    router().navigate(AppDestination::webBrowser(base + kFilmPage, "Paper Lanterns"));
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:webBrowser") != nullptr; }, 20s));
    ASSERT_TRUE(waitUntil([&] { return !stack()->property("busy").toBool(); }));
    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    QQuickItem* video = findItem(screen, "video");
    ASSERT_TRUE(video);
    ASSERT_TRUE(waitUntil([&] { return model->playerManager()->isPlaying(); }, 20s));
    ASSERT_TRUE(waitUntil([&] { return !stack()->property("busy").toBool(); }));

    guitest::expectDrawnStraightAcrossTheWindow(window, screen, video, model->controls(), "over the page");
    const QSize before = window->size();
    ASSERT_GT(guitest::widenWithinTheScreen(window), before.width()) << "no room on this screen";
    guitest::expectDrawnStraightAcrossTheWindow(window, screen, video, model->controls(), "wider");
    saveShot("title-player-over-a-page-wider.png", Qt::TopLeftCorner);
    window->resize(before);
    guitest::expectDrawnStraightAcrossTheWindow(window, screen, video, model->controls(), "narrower again");
}

// Quitting while it plays keeps the user's place: Ctrl+Q ends the event
// loop as the menu's Quit, the window's close and a signal do, without the
// screen ever leaving, and the record holds the position reached.
TEST_F(TitlePlayerViewTest, QuittingWhileItPlaysStoresThePosition)
{
    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->currentPosition() >= 2; }, 20s));
    ASSERT_FALSE(UserDefaultsStorage::getLatestPlaybackRecord().has_value());
    const double reached = player->currentPosition();
    // Shortcuts act in the window that has the keyboard.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // The shortcut acts inside the application's own event loop.
    QTimer::singleShot(0, window, [this] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(15s);
    const int exitCode = QGuiApplication::exec();
    guard.stop();
    ASSERT_EQ(exitCode, 0) << "Ctrl+Q did not quit";

    const auto record = UserDefaultsStorage::getLatestPlaybackRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->webUrl, filmParams().webUrl);
    EXPECT_GE(record->currentPosition, qint64(reached * 1000));
    EXPECT_LT(record->currentPosition, qint64(reached * 1000) + 5000);
    EXPECT_GT(record->totalDuration, record->currentPosition);
}

// In Arabic the bar runs from the right, with the elapsed time at its start,
// read from the picture.
TEST_F(TitlePlayerViewTest, TheSeekBarRunsAlongTheReadingDirection)
{
    for (const char* code : {"en", "ar"}) {
        SCOPED_TRACE(code);
        // A new language builds the stack anew: the player opens on the new one.
        const QPointer<QObject> stackBefore = window->findChild<QObject*>("navigationStack");
        LocalizationManager::shared().selectApiCode(code);
        waitUntil([&] { return window->findChild<QObject*>("navigationStack") != stackBefore.data(); }, 2s);
        QQuickItem* screen = open(filmParams());
        ASSERT_TRUE(screen);
        PlayerManager* player = model->playerManager();
        ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->duration() > 15; }, 20s));
        player->pause();
        player->seek(player->duration() / 4);
        model->controls()->setShowControls(true);
        QQuickItem* bar = waitForItem(screen, "progressBar");
        ASSERT_TRUE(bar);
        saveShot(QStringLiteral("title-player-seek-bar-%1.png").arg(code), Qt::TopLeftCorner);
        const QImage shot = window->grabWindow();
        const QRectF box = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
        const qreal ratio = shot.devicePixelRatio();
        const int y = int(box.center().y() * ratio);
        // The played part is blue: where along the bar does it lie?
        const auto blueAt = [&](double along) {
            const QColor c = shot.pixelColor(int((box.left() + along * box.width()) * ratio), y);
            return c.blue() > 200 && c.red() < 80;
        };
        const bool rightToLeft = QString::fromLatin1(code) == "ar";
        EXPECT_EQ(blueAt(0.1), !rightToLeft);
        EXPECT_EQ(blueAt(0.9), rightToLeft);
        EXPECT_FALSE(blueAt(0.5));
        QQuickItem* elapsed = findItem(screen, "positionText");
        const QRectF at = elapsed->mapRectToScene(QRectF(0, 0, elapsed->width(), elapsed->height()));
        EXPECT_EQ(at.center().x() > box.center().x(), rightToLeft) << "the elapsed time at the bar's start";
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:player") == nullptr; }));
    }
    LocalizationManager::shared().select(std::nullopt);
}

TEST_F(TitlePlayerViewTest, ALongSeriesOpensItsEpisodesAtTheStartAndEscapeClosesInOrder)
{
    const int depthBefore = router().depth();
    QQuickItem* screen = open(longSeriesParams());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(model);

    // Opened at the start, centred on the opener's episode, keyboard on it.
    ASSERT_TRUE(waitUntil([&] { return model->showEpisodePanel(); }, 10s));
    QQuickItem* panel = waitForItem(screen, "episodePanel");
    ASSERT_TRUE(panel);
    QQuickItem* strip = waitForItem(panel, "episodeStrip");
    ASSERT_TRUE(strip);
    QQuickItem* chip30 = waitForItem(strip, "episodeChip:30");
    ASSERT_TRUE(chip30);
    EXPECT_TRUE(shownIn(chip30, strip));
    EXPECT_EQ(findItem(strip, "episodeChip:1"), nullptr) << "far from the start: not built at all";
    EXPECT_EQ(findItem(panel, "seasonTab:0"), nullptr) << "one season: no tabs";
    ASSERT_TRUE(waitUntil([&] { return strip->hasActiveFocus(); }));
    EXPECT_EQ(strip->property("currentIndex").toInt(), 29);
    // Tab moves along the strip.
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(strip->property("currentIndex").toInt(), 30);
    saveShot("title-player-episodes.png", Qt::TopLeftCorner);

    // Escape: the selection panels, then the episode panel, then the
    // controls; then the screen itself goes.
    model->setShowSpeedPanel(true);
    model->setShowAudioTrackPanel(true);
    model->controls()->setShowControls(true);
    ASSERT_TRUE(waitForItem(screen, "speedPanel"));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(model->showSpeedPanel());
    EXPECT_FALSE(model->showAudioTrackPanel());
    EXPECT_TRUE(model->showEpisodePanel());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(model->showEpisodePanel());
    EXPECT_TRUE(model->controls()->showControls());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(model->controls()->showControls());
    EXPECT_EQ(router().depth(), depthBefore + 1);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(router().depth(), depthBefore);
}

// Space, Left and Right are the player's whatever panel is open: they act on
// playback and bring the controls back beneath the panel, which stays open
// with its keyboard focus where it was. The panels move their focus with Tab
// and Shift+Tab (Up and Down too in a list) and choose with Return.
TEST_F(TitlePlayerViewTest, SpaceAndTheArrowsActOnPlaybackWithAPanelOpen)
{
    QQuickItem* screen = open(longSeriesParams());
    ASSERT_TRUE(screen);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->duration() > 15; }, 20s));
    ASSERT_TRUE(waitUntil([&] { return model->showEpisodePanel(); }, 10s));
    QQuickItem* strip = waitForItem(screen, "episodeStrip");
    ASSERT_TRUE(strip);
    ASSERT_TRUE(waitUntil([&] { return strip->hasActiveFocus(); }));

    // The episode panel, opened by itself with the keyboard on its strip.
    ASSERT_TRUE(pauseBySpace()) << "Space pauses with the strip focused";
    EXPECT_TRUE(model->showEpisodePanel());
    model->controls()->setShowControls(false);
    const double paused = player->currentPosition();
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_TRUE(waitUntil([&] { return player->currentPosition() >= paused + 9; }, 10s))
        << "Right seeks ahead: " << player->currentPosition();
    EXPECT_TRUE(model->controls()->showControls()) << "the controls come back beneath the panel";
    EXPECT_EQ(strip->property("currentIndex").toInt(), 29) << "the strip's focus stays";
    EXPECT_TRUE(model->showEpisodePanel());
    saveShot("title-player-keys-under-episodes.png", Qt::TopLeftCorner);
    model->controls()->setShowControls(false);
    const double ahead = player->currentPosition();
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_TRUE(waitUntil([&] { return player->currentPosition() <= ahead - 9; }, 10s))
        << "Left seeks back: " << player->currentPosition();
    EXPECT_TRUE(model->controls()->showControls());
    EXPECT_EQ(strip->property("currentIndex").toInt(), 29);
    // Tab and Shift+Tab move along the strip, past its end to "Close".
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(strip->property("currentIndex").toInt(), 30);
    QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(strip->property("currentIndex").toInt(), 29);
    for (int i = 29; i < 40; ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    QQuickItem* close = findItem(screen, "episodeClose");
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->hasActiveFocus());
    // Space on the focused "Close" is still the player's; Return closes.
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return player->isPlaying(); }, 10s)) << "Space on \"Close\" plays";
    EXPECT_TRUE(model->showEpisodePanel());
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !model->showEpisodePanel(); }));
    ASSERT_TRUE(waitUntil([&] { return screen->hasActiveFocus(); }));

    // A selection panel: its list has the keyboard (Up and Down), the arrows
    // and Space stay the player's; Tab goes to "Close" and back.
    clickControl(screen, "speedButton");
    QQuickItem* panel = waitForItem(screen, "speedPanel");
    ASSERT_TRUE(panel);
    QQuickItem* list = findItem(panel, "panelList");
    ASSERT_TRUE(waitUntil([&] { return list->hasActiveFocus(); }));
    ASSERT_TRUE(pauseBySpace()) << "Space pauses with the speed list focused";
    model->controls()->setShowControls(false);
    const double before = player->currentPosition();
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_TRUE(waitUntil([&] { return player->currentPosition() >= before + 9; }, 10s))
        << "Right seeks ahead: " << player->currentPosition();
    EXPECT_TRUE(model->controls()->showControls());
    EXPECT_TRUE(model->showSpeedPanel());
    QTest::keyClick(window, Qt::Key_Tab);
    QQuickItem* panelClose = findItem(panel, "panelClose");
    ASSERT_TRUE(panelClose);
    EXPECT_TRUE(panelClose->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return player->isPlaying(); }, 10s)) << "Space on \"Close\" plays";
    EXPECT_TRUE(model->showSpeedPanel());
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(list->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !model->showSpeedPanel(); }));
    EXPECT_EQ(player->playbackSpeed(), 1.25f);
}

// Moving the pointer over a panel's entries brings hidden controls back, as
// anywhere over the screen: the rows, tabs, chips and cards do not keep the
// movement to themselves.
TEST_F(TitlePlayerViewTest, PointerMovementOverAPanelsEntriesShowsTheControls)
{
    QQuickItem* screen = open(seriesParams());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitUntil([&] { return model->hasSeasonTabs() && model->hasSubtitleButton(); }, 10s));
    const struct {
        const char* panel;
        void (TitlePlayerScreenModel::*show)(bool);
        const char* entry;
    } cases[] = {
        {"episodePanel", &TitlePlayerScreenModel::setShowEpisodePanel, "episodeChip:2"},
        {"episodePanel", &TitlePlayerScreenModel::setShowEpisodePanel, "seasonTab:1"},
        {"episodePanel", &TitlePlayerScreenModel::setShowEpisodePanel, "episodeClose"},
        {"subtitlePanel", &TitlePlayerScreenModel::setShowSubtitlePanel, "panelEntry:1"},
        {"subtitlePanel", &TitlePlayerScreenModel::setShowSubtitlePanel, "panelClose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        (model->*c.show)(true);
        QQuickItem* panel = waitForItem(screen, c.panel);
        ASSERT_TRUE(panel);
        QQuickItem* entry = waitForItem(panel, c.entry);
        ASSERT_TRUE(entry);
        pointAt(entry);
        model->controls()->setShowControls(false);
        pointAt(entry);
        EXPECT_TRUE(waitUntil([&] { return model->controls()->showControls(); }, 5s));
        (model->*c.show)(false);
        ASSERT_TRUE(waitUntil([&] { return findItem(screen, c.panel) == nullptr; }));
    }
}

// A pointer resting over the playing video is no movement: once the
// controls have hidden, the frames that follow do not bring them back.
TEST_F(TitlePlayerViewTest, APointerRestingOverThePlayingVideoLetsTheControlsHide)
{
    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->currentPosition() > 0.5; }, 20s));
    pointAtTheVideo();
    ASSERT_TRUE(waitUntil([&] { return model->controls()->showControls(); }));
    model->controls()->setShowControls(false);
    // A second of frames drawn under the resting pointer.
    const double from = player->currentPosition();
    ASSERT_TRUE(waitUntil([&] { return player->currentPosition() > from + 1; }, 20s));
    EXPECT_FALSE(model->controls()->showControls());
    // A real movement still brings them back.
    pointAtTheVideo();
    EXPECT_TRUE(waitUntil([&] { return model->controls()->showControls(); }));
}

// A subtitle chosen while playback is paused shows the cue of the paused
// position at once.
TEST_F(TitlePlayerViewTest, ASubtitleChosenWhilePausedShowsItsCueAtOnce)
{
    QQuickItem* screen = open(seriesParams());
    ASSERT_TRUE(screen);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return model->hasSubtitleButton() && player->duration() > 15; }, 20s));
    ASSERT_TRUE(pauseBySpace());
    // Into the second Spanish cue (3.5 s to 6.5 s).
    player->seek(4.5);
    ASSERT_TRUE(waitUntil([&] { return std::abs(player->currentPosition() - 4.5) < 0.3; }, 10s))
        << player->currentPosition();
    clickControl(screen, "subtitleButton");
    QQuickItem* panel = waitForItem(screen, "subtitlePanel");
    ASSERT_TRUE(panel);
    QQuickItem* spanish = waitForItem(panel, "panelEntry:2");
    ASSERT_TRUE(spanish);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(spanish);
    ASSERT_TRUE(waitUntil([&] { return !model->showSubtitlePanel(); }));
    EXPECT_TRUE(waitUntil([&] { return subtitleShown(screen) == kSpanishCues[1]; }, 10s))
        << subtitleShown(screen).toStdString();
    EXPECT_FALSE(player->isPlaying()) << "still paused";
    saveShot("title-player-subtitle-while-paused.png", Qt::TopLeftCorner);
}

// The episode panel, opened by itself on the opener's chip, follows the
// automatic next episode into the next season: its keyboard focus goes to the
// playing chip rather than staying at the old season's place.
TEST_F(TitlePlayerViewTest, TheEpisodePanelFollowsTheNextEpisodeIntoTheNextSeason)
{
    PlayerParams params = seriesParams();
    params.episodeIndex = 4;
    params.focusEpisodeIndexOnStart = 4;
    params.openEpisodePanelOnStart = true;
    QQuickItem* screen = open(params);
    ASSERT_TRUE(screen);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return model->showEpisodePanel(); }, 10s));
    QQuickItem* panel = waitForItem(screen, "episodePanel");
    ASSERT_TRUE(panel);
    QQuickItem* strip = waitForItem(panel, "episodeStrip");
    ASSERT_TRUE(strip);
    ASSERT_TRUE(waitUntil([&] { return strip->hasActiveFocus(); }));
    EXPECT_EQ(strip->property("currentIndex").toInt(), 3) << "the opener's episode 4";
    ASSERT_TRUE(waitUntil([&] { return player->duration() > 15; }, 20s));

    player->seek(player->duration() - 1);
    ASSERT_TRUE(waitUntil(
        [&] { return findItem(screen, "titleText")->property("text").toString() == "Harbor Lights  S2E1"; }, 20s));
    ASSERT_TRUE(waitUntil([&] { return player->hasRenderedFirstFrame(); }, 20s));
    ASSERT_TRUE(model->showEpisodePanel()) << "the panel stayed open";
    QQuickItem* chip1 = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            strip = findItem(panel, "episodeStrip");
            chip1 = strip ? findItem(strip, "episodeChip:1") : nullptr;
            return chip1 && findItem(strip, "episodeChip:3") && !findItem(strip, "episodeChip:4");
        },
        10s));
    EXPECT_EQ(chip1->property("color").value<QColor>(), QColor("#0a84ff")) << "the playing episode is marked";
    EXPECT_TRUE(waitUntil([&] { return strip->hasActiveFocus() && strip->property("currentIndex").toInt() == 0; }))
        << "focus on " << strip->property("currentIndex").toInt() << " active " << strip->hasActiveFocus() << " target "
        << model->stripTarget();
    EXPECT_GT(chip1->property("border").value<QObject*>()->property("width").toDouble(), 0) << "the ring on chip 1";
    saveShot("title-player-episodes-after-next.png", Qt::TopLeftCorner);

    // Opened again: the playing chip still.
    model->setShowEpisodePanel(false);
    ASSERT_TRUE(waitUntil([&] { return findItem(screen, "episodePanel") == nullptr; }));
    model->setShowEpisodePanel(true);
    panel = waitForItem(screen, "episodePanel");
    ASSERT_TRUE(panel);
    strip = waitForItem(panel, "episodeStrip");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(waitUntil([&] { return strip->hasActiveFocus() && strip->property("currentIndex").toInt() == 0; }));
}

// The top bar straddles the picture's upper edge: the title (the series'
// name, two blanks, season and episode) and the back button read whole
// there, in English, Arabic and Chinese.
TEST_F(TitlePlayerViewTest, TheTopBarReadsWholeOverThePicture)
{
    for (const char* code : {"en", "ar", "zh_CN"}) {
        SCOPED_TRACE(code);
        // A new language builds the stack anew: the player opens on the new one.
        const QPointer<QObject> stackBefore = window->findChild<QObject*>("navigationStack");
        LocalizationManager::shared().selectApiCode(code);
        waitUntil([&] { return window->findChild<QObject*>("navigationStack") != stackBefore.data(); }, 2s);
        QQuickItem* screen = open(seriesParams());
        ASSERT_TRUE(screen);
        QQuickItem* bar = findItem(screen, "topBar");
        ASSERT_TRUE(bar);
        EXPECT_EQ(findItem(bar, "titleText")->property("text").toString(), "Harbor Lights  S1E1");
        model->controls()->setShowControls(true);
        ASSERT_TRUE(waitUntil([&] { return bar->isVisible(); }));
        saveShot(QStringLiteral("title-player-top-bar-%1.png").arg(code), Qt::BottomLeftCorner);
        QQuickItem* video = findItem(screen, "video");
        QQuickItem* back = findItem(bar, "backButton");
        const QRectF item = video->mapRectToScene(QRectF(0, 0, video->width(), video->height()));
        const qreal pictureTop = item.center().y() - std::min(item.width() / 16, item.height() / 9) * 9 / 2;
        EXPECT_GT(back->mapToScene(QPointF(0, back->height())).y(), pictureTop + 4) << "the circle reaches in";
        guitest::expectTopBarReadsOverThePicture(window->grabWindow(), video, bar);
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:player") == nullptr; }));
    }
    LocalizationManager::shared().select(std::nullopt);
}

TEST_F(TitlePlayerViewTest, ALongSubtitleListScrollsToTheFocusedEntry)
{
    QQuickItem* screen = open(longSeriesParams());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitUntil([&] { return model->showEpisodePanel(); }, 10s));
    model->setShowEpisodePanel(false);

    clickControl(screen, "subtitleButton");
    QQuickItem* panel = waitForItem(screen, "subtitlePanel");
    ASSERT_TRUE(panel);
    QQuickItem* list = findItem(panel, "panelList");
    ASSERT_TRUE(waitUntil([&] { return list->hasActiveFocus(); }));
    EXPECT_EQ(model->subtitleList()->count(), 41);
    EXPECT_LT(findItem(panel, "panelBox")->height(), window->height());
    EXPECT_GT(list->property("contentHeight").toDouble(), list->height()) << "more entries than room";
    for (int i = 0; i < 39; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    QQuickItem* last = waitForItem(list, "panelEntry:40");
    ASSERT_TRUE(last);
    // Also once the panel has its final size, which a loaded machine may lay
    // out only after the keys.
    EXPECT_TRUE(waitUntil([&] { return shownIn(last, list); }));
    saveShot("title-player-long-subtitles.png", Qt::TopLeftCorner);
    EXPECT_TRUE(shownIn(last, list)) << "in the settled window";
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !model->showSubtitlePanel(); }));
    EXPECT_EQ(model->subtitleRenderer()->activeLangCode(), kManyLanguages.last());
}

// The screen's layers in other scripts and a longer language: the same
// layout mirrored in Arabic, the texts of the chosen table.
TEST_F(TitlePlayerViewTest, PicturesInThreeLanguages)
{
    const struct {
        const char* apiCode;
        const char* suffix;
        QString close;
        QString failed;
    } cases[] = {
        {"en", "en", "Close", "Playback failed"},
        {"ar", "ar", QStringLiteral("إغلاق"), QStringLiteral("فشل التشغيل")},
        {"zh_CN", "zh-Hans", QStringLiteral("关闭"), QStringLiteral("播放失败")},
        {"de", "de", QStringLiteral("Schließen"), QStringLiteral("Wiedergabe fehlgeschlagen")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apiCode);
        LocalizationManager::shared().selectApiCode(c.apiCode);
        QQuickItem* screen = open(seriesParams());
        ASSERT_TRUE(screen);
        model->setShowEpisodePanel(true);
        QQuickItem* close = waitForItem(screen, "episodeClose");
        ASSERT_TRUE(close);
        EXPECT_EQ(close->property("text").toString(), c.close);
        ASSERT_TRUE(waitForItem(screen, "episodeChip:4"));
        saveShot(QStringLiteral("title-player-episodes-%1.png").arg(c.suffix), Qt::TopLeftCorner);
        model->setShowEpisodePanel(false);

        model->controls()->setShowControls(true);
        model->setShowSubtitlePanel(true);
        QQuickItem* subtitlePanel = waitForItem(screen, "subtitlePanel");
        ASSERT_TRUE(subtitlePanel);
        saveShot(QStringLiteral("title-player-subtitles-%1.png").arg(c.suffix), Qt::TopLeftCorner);
        // The panel's title reads whole ("Untertitel auswählen" was cut).
        EXPECT_EQ(guitest::cutTexts(findItem(subtitlePanel, "panelBox")), QStringList());
        // Its "Off" entry is another word than its close button.
        QQuickItem* off = waitForItem(subtitlePanel, "panelEntry:0");
        ASSERT_TRUE(off);
        EXPECT_EQ(findItem(subtitlePanel, "panelClose")->property("text").toString(), c.close);
        EXPECT_NE(findItem(off, "entryText")->property("text").toString(), c.close);
        model->setShowSubtitlePanel(false);

        model->playerManager()->setPlayerError("The media could not be loaded.");
        QQuickItem* error = waitForItem(screen, "errorPanel");
        ASSERT_TRUE(error);
        EXPECT_EQ(findItem(error, "errorTitle")->property("text").toString(), c.failed);
        model->controls()->setShowControls(false);
        saveShot(QStringLiteral("title-player-error-%1.png").arg(c.suffix), Qt::TopLeftCorner);
        model->playerManager()->setPlayerError(std::nullopt);
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:player") == nullptr; }));
    }
    LocalizationManager::shared().select(std::nullopt);
    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apiCode);
        const QPointer<QQuickItem> before = screen;
        LocalizationManager::shared().selectApiCode(c.apiCode);
        // The window is built anew for another language: find the new screen.
        ASSERT_TRUE(waitUntil(
            [&] {
                screen = window->findChild<QQuickItem*>("screen:player");
                if (screen && screen == before && std::strcmp(c.apiCode, "en") != 0)
                    return false;
                if (screen)
                    model = qobject_cast<TitlePlayerScreenModel*>(
                        qvariant_cast<QObject*>(screen->property("screenModel")));
                return model && model->showsRecommendationRow();
            },
            20s));
        model->setShowMoreLikeView(true);
        QQuickItem* card = waitForItem(screen, "moreLikeCard:0");
        ASSERT_TRUE(card);
        ASSERT_TRUE(waitUntil([&] { return findItem(card, "posterImage")->isVisible(); }, 10s));
        saveShot(QStringLiteral("title-player-recommendations-%1.png").arg(c.suffix), Qt::TopLeftCorner);
    }
}

// Every translation of the selection panels' titles and entries fits: each
// language in turn rebuilds the screen, and each panel (speeds, subtitles,
// resolutions, dubbings, seasons and episodes) is laid out in it. A text
// elided, cut or drawn outside its panel fails.
TEST_F(TitlePlayerViewTest, EveryTranslationOfThePanelsFits)
{
    QQuickItem* screen = open(seriesParams());
    ASSERT_TRUE(screen);
    const struct {
        const char* panel;
        void (TitlePlayerScreenModel::*show)(bool);
        const char* box;
    } panels[] = {
        {"speedPanel", &TitlePlayerScreenModel::setShowSpeedPanel, "panelBox"},
        {"subtitlePanel", &TitlePlayerScreenModel::setShowSubtitlePanel, "panelBox"},
        {"definitionPanel", &TitlePlayerScreenModel::setShowDefinitionPanel, "panelBox"},
        {"audioPanel", &TitlePlayerScreenModel::setShowAudioTrackPanel, "panelBox"},
        {"episodePanel", &TitlePlayerScreenModel::setShowEpisodePanel, "episodeSheet"},
    };
    QMap<QString, QStringList> faults;
    for (const SupportedLanguage& language : LanguageMapper::supported()) {
        SCOPED_TRACE(language.lproj.toStdString());
        const QPointer<QQuickItem> before = screen;
        LocalizationManager::shared().select(language);
        // The window is built anew for another language: the new screen on
        // top (the one before may wait for its deletion beside it), with
        // its page read (resolutions, dubbings, seasons).
        ASSERT_TRUE(waitUntil(
            [&] {
                screen = stack() && !stack()->property("busy").toBool()
                    ? qvariant_cast<QQuickItem*>(stack()->property("currentItem"))
                    : nullptr;
                if (!screen || screen == before || screen->objectName() != "screen:player")
                    return false;
                model = qobject_cast<TitlePlayerScreenModel*>(qvariant_cast<QObject*>(screen->property("screenModel")));
                return model && model->hasDefinitionButton() && model->hasAudioButton() && model->hasSeasonTabs();
            },
            20s));
        QStringList cut;
        for (const auto& p : panels) {
            (model->*p.show)(true);
            QQuickItem* panel = waitForItem(screen, p.panel);
            ASSERT_TRUE(panel) << p.panel;
            QQuickItem* box = waitForItem(panel, p.box);
            ASSERT_TRUE(box) << p.panel;
            // The entries laid out; a text still cut a second later is a
            // fault.
            QStringList found;
            waitUntil(
                [&] {
                    found = guitest::cutTexts(box, box->mapRectToScene(QRectF(0, 0, box->width(), box->height())));
                    return found.isEmpty();
                },
                1s);
            for (const QString& c : found)
                cut << QStringLiteral("%1: %2").arg(p.panel, c);
            if (language.lproj == "de" || language.lproj == "ar" || language.lproj == "zh-Hans"
                || language.lproj == "en")
                saveShot(QStringLiteral("titles-%1-%2.png").arg(p.panel, language.lproj), Qt::TopLeftCorner);
            (model->*p.show)(false);
            ASSERT_TRUE(waitUntil([&] { return findItem(screen, p.panel) == nullptr; })) << p.panel;
        }
        if (!cut.isEmpty())
            faults.insert(language.lproj, cut);
    }
    LocalizationManager::shared().select(std::nullopt);
    QStringList report;
    for (auto it = faults.cbegin(); it != faults.cend(); ++it)
        report << it.key() + ": " + it.value().join(" | ");
    EXPECT_TRUE(faults.isEmpty()) << report.join('\n').toStdString();
}

// How many of the points along a panel's lower edge and its sides next to
// the lower corners (inside the box) can be told from the points a few
// pixels outside them: a panel of the black beneath reads as cut off.
int edgePointsThatRead(const QImage& shot, const QRectF& box, qreal radius, int* tried)
{
    const qreal ratio = shot.devicePixelRatio();
    const auto value = [&](QPointF p) { return shot.pixelColor(int(p.x() * ratio), int(p.y() * ratio)).valueF(); };
    const qreal in = 0.5;
    const qreal out = 4;
    const qreal corner = radius + 2;
    QList<std::pair<QPointF, QPointF>> pairs;
    for (int i = 1; i <= 9; ++i) {
        const qreal x = box.left() + corner + (box.width() - 2 * corner) * i / 10;
        pairs.append({QPointF(x, box.bottom() - in), QPointF(x, box.bottom() + out)});
    }
    for (int i = 0; i < 3; ++i) {
        const qreal y = box.bottom() - corner - 4 * i;
        pairs.append({QPointF(box.left() + in, y), QPointF(box.left() - out, y)});
        pairs.append({QPointF(box.right() - in, y), QPointF(box.right() + out, y)});
    }
    *tried = int(pairs.size());
    int reading = 0;
    for (const auto& [inside, outside] : pairs)
        reading += std::abs(value(inside) - value(outside)) > 0.08 ? 1 : 0;
    return reading;
}

// Each selection panel is drawn whole inside the picture at the window's
// smallest size (in English, Arabic and Chinese) and in full screen (1920 x
// 1080 on such a screen): its box lies inside the window, its edges read
// over the black beneath the video as over the video, and its list scrolls
// to its last entry.
TEST_F(TitlePlayerViewTest, EverySelectionPanelIsWholeInsideThePictureAtEverySize)
{
    const struct {
        const char* apiCode;
        const char* suffix;
        bool fullScreen;
    } cases[] = {
        {"en", "en", false},
        {"ar", "ar", false},
        {"zh_CN", "zh-Hans", false},
        {"en", "en-full-screen", true},
    };
    const struct {
        const char* panel;
        void (TitlePlayerScreenModel::*show)(bool);
    } panels[] = {
        {"speedPanel", &TitlePlayerScreenModel::setShowSpeedPanel},
        {"subtitlePanel", &TitlePlayerScreenModel::setShowSubtitlePanel},
        {"definitionPanel", &TitlePlayerScreenModel::setShowDefinitionPanel},
        {"audioPanel", &TitlePlayerScreenModel::setShowAudioTrackPanel},
    };
    const auto sceneRect
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    const auto inside = [](const QRectF& inner, const QRectF& outer) {
        return inner.left() >= outer.left() - 0.5 && inner.top() >= outer.top() - 0.5
            && inner.right() <= outer.right() + 0.5 && inner.bottom() <= outer.bottom() + 0.5;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        LocalizationManager::shared().selectApiCode(c.apiCode);
        QQuickItem* screen = open(seriesParams());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(waitUntil([&] { return model->hasDefinitionButton() && model->hasAudioButton(); }, 10s));
        QQuickItem* video = findItem(screen, "video");
        ASSERT_TRUE(video);
        if (c.fullScreen) {
            // The screen's size, as a window manager gives it.
            const QRect whole = window->screen()->geometry();
            window->showFullScreen();
            window->setGeometry(whole);
            ASSERT_TRUE(waitUntil([&] {
                return window->visibility() == QWindow::FullScreen && window->size() == whole.size()
                    && qRound(video->height()) == window->height();
            }));
        } else {
            window->resize(window->minimumSize());
            ASSERT_TRUE(waitUntil([&] {
                return window->size() == window->minimumSize() && qRound(sceneRect(video).bottom()) == window->height();
            }));
        }
        const QRectF picture = sceneRect(video);
        const QRectF windowArea(0, 0, window->width(), window->height());
        for (const auto& p : panels) {
            SCOPED_TRACE(p.panel);
            model->controls()->setShowControls(true);
            (model->*p.show)(true);
            QQuickItem* panel = waitForItem(screen, p.panel);
            ASSERT_TRUE(panel);
            QQuickItem* box = findItem(panel, "panelBox");
            QQuickItem* list = findItem(panel, "panelList");
            ASSERT_TRUE(box && list);
            ASSERT_TRUE(waitUntil([&] { return list->hasActiveFocus(); }));
            const int count = list->property("count").toInt();
            ASSERT_GT(count, 1);
            const QRectF shown = sceneRect(box);
            EXPECT_TRUE(inside(shown, picture));
            EXPECT_TRUE(inside(shown, windowArea));
            EXPECT_TRUE(inside(sceneRect(list), shown));
            int tried = 0;
            int reading = 0;
            EXPECT_TRUE(waitUntil([&] {
                reading
                    = edgePointsThatRead(guitest::onScreen(window), shown, box->property("radius").toReal(), &tried);
                return reading * 10 >= tried * 8;
            })) << "the panel's lower edge and corners read at "
                << reading << " of " << tried << " points";
            // Down to the last entry, which comes into view whole.
            for (int i = 0; i < count; ++i)
                QTest::keyClick(window, Qt::Key_Down);
            QQuickItem* last = waitForItem(list, QStringLiteral("panelEntry:%1").arg(count - 1));
            ASSERT_TRUE(last);
            EXPECT_TRUE(waitUntil([&] { return shownIn(last, list); })) << "the last entry is out of reach";
            EXPECT_TRUE(inside(sceneRect(last), shown));
            saveShot(QStringLiteral("title-player-whole-%1-%2.png").arg(p.panel, c.suffix), Qt::TopLeftCorner);
            (model->*p.show)(false);
            ASSERT_TRUE(waitUntil([&] { return findItem(screen, p.panel) == nullptr; }));
        }
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:player") == nullptr; }));
    }
    LocalizationManager::shared().select(std::nullopt);
    window->showNormal();
}

}  // namespace
