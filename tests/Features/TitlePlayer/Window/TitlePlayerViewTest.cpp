// The title player on screen with the real engine: title pages, streams,
// subtitles and recommendations of the local content service. A film plays,
// takes a subtitle and another resolution from its panels and ends on its
// recommendations; a series opens its episode panel at the start, closes its
// layers with Escape in order, and scrolls long panels. Pictures are saved
// in English, Arabic and Chinese.
#include "Core/Localization/LocalizationManager.h"
#include "Core/Playback/SubtitleRenderer.h"
#include "Features/TitlePlayer/PlayerViewModel.h"
#include "Features/TitlePlayer/TitlePlayerScreenModel.h"
#include "Navigation/AppRouter.h"

#include "support/CoroutineRunner.h"
#include "support/gui/AppWindowTest.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>

#include <cstring>
#include <gtest/gtest.h>

namespace {

using testsupport::waitUntil;
using namespace std::chrono_literals;

constexpr auto kFilmPath = "en/detail/movie/demo-film";
constexpr auto kSeriesPath = "en/detail/drama/demo-s1";

// Forty subtitle languages: more than the window's height holds.
const QStringList kManyLanguages = {
    "en", "es", "fr", "de", "it", "pt", "nl", "sv", "da", "fi", "no", "pl", "cs", "sk",
    "hu", "ro", "bg", "el", "ru", "uk", "tr", "ar", "he", "fa", "hi", "bn", "ta", "te",
    "th", "vi", "id", "ms", "zh", "ja", "ko", "ka", "hy", "sr", "hr", "lt"};

class TitlePlayerViewTest : public guitest::AppWindowTest {
protected:
    void SetUp() override
    {
        startService();
        service.setRoot(QStringLiteral(PELIMORA_TITLE_PLAYER_MEDIA));
        ASSERT_TRUE(service.addJson("/api/v4/vexorama/metaSearch/android/channelAll",
                                    R"({"code":100000,"msg":"success","data":[]})"));
        storeAnswered(1);
        serveFilm();
        serveSeries();
        openWindow();
    }

    void serve(const QString& path, const QByteArray& body, const QByteArray& type)
    {
        LocalContentService::Route route;
        route.method = "GET";
        route.path = path;
        route.headers = {{"Content-Type", type}};
        route.body = body;
        ASSERT_TRUE(service.addRoute(route));
    }

    void servePage(const QString& path, const QJsonObject& pageProps)
    {
        const QJsonObject doc{{"locale", "en"}, {"props", QJsonObject{{"pageProps", pageProps}}}};
        serve(QStringLiteral("/") + path,
              "<!DOCTYPE html><html><head><title>Demo</title></head><body><div id=\"__next\"></div>"
              "<script id=\"__NEXT_DATA__\" type=\"application/json\">"
                  + QJsonDocument(doc).toJson(QJsonDocument::Compact) + "</script></body></html>",
              "text/html; charset=utf-8");
    }

    QJsonArray streams() const
    {
        return {QJsonObject{{"currentDefinition", "GROOT_SD"}, {"mediaUrl", base + "hd/index.m3u8"}},
                QJsonObject{{"currentDefinition", "GROOT_LD"}, {"mediaUrl", base + "sd/index.m3u8"}}};
    }

    QJsonObject subtitle(const QString& language, const QString& code) const
    {
        return {{"language", language}, {"languageAbbr", code}, {"subtitlingUrl", base + "subs/" + code + ".srt"}};
    }

    void serveFilm()
    {
        serve("/subs/en.srt", "1\n00:00:00,000 --> 00:01:00,000\nHello from the title player\n", "application/x-subrip");
        serve("/subs/es.srt", "1\n00:00:00,000 --> 00:01:00,000\nHola desde el reproductor\n", "application/x-subrip");
        const QJsonObject film{
            {"category", 0},
            {"name", "Demo Film"},
            {"websiteParam", "demo-film"},
            {"host", "127.0.0.1"},
            {"episodeVo", QJsonArray{QJsonObject{{"seriesNo", 1},
                                                 {"subtitlingList", QJsonArray{subtitle("English", "en"),
                                                                               subtitle("Español", "es")}}}}},
            {"mediaInfoList", streams()}};
        servePage(kFilmPath, film);

        QImage poster(140, 210, QImage::Format_RGB32);
        poster.fill(QColor(40, 90, 160));
        QPainter(&poster).fillRect(20, 60, 100, 90, QColor(240, 180, 60));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        poster.save(&buffer, "PNG");
        serve("/posters/a.png", png, "image/png");
        const QJsonObject answer{
            {"code", 100000},
            {"msg", "success"},
            {"data",
             QJsonObject{{"list",
                          QJsonArray{QJsonObject{{"imdbId", "tt-a"}, {"title", "Aurora Drift"},
                                                 {"poster", base + "posters/a.png"}},
                                     QJsonObject{{"imdbId", "tt-b"},
                                                 {"title", "A title long enough to need more than the two lines "
                                                           "that a card gives it"},
                                                 {"poster", "not a url"}},
                                     QJsonObject{{"imdbId", "tt-c"}, {"title", "Harbour Lights"}}}}}}};
        ASSERT_TRUE(service.addJson("/api/v4/vexorama/moreLike/recommend/imdb",
                                    QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    }

    void serveSeries()
    {
        QJsonArray tracks;
        for (const QString& code : kManyLanguages)
            tracks.append(subtitle(QLocale(code).nativeLanguageName(), code));
        QJsonArray episodes;
        for (int n = 1; n <= 40; ++n) {
            QJsonObject e{{"seriesNo", n}, {"name", QStringLiteral("Episode %1").arg(n)}};
            if (n == 1)
                e.insert("subtitlingList", tracks);
            episodes.append(e);
        }
        const QJsonObject series{
            {"category", 1},
            {"name", "Demo Series"},
            {"websiteParam", "demo-s1"},
            {"seriesNo", 1},
            {"currentEpisodeNumber", 1},
            {"host", "127.0.0.1"},
            {"seasonText", "Season {{n}}"},
            {"seasons", QJsonArray{QJsonObject{{"seriesNo", 1}, {"websiteParam", "demo-s1"}},
                                   QJsonObject{{"seriesNo", 2}, {"websiteParam", "demo-s2"}}}},
            {"episodeVo", episodes},
            {"dubbingList", QJsonArray{QJsonObject{{"dubLang", "en"}, {"websiteParam", "demo-s1"}},
                                       QJsonObject{{"dubLang", "es"}, {"websiteParam", "demo-s1-es"}}}},
            {"mediaInfoList", streams()}};
        servePage(QString::fromLatin1(kSeriesPath) + "/1", series);
    }

    PlayerParams filmParams() const
    {
        PlayerParams p;
        p.source = "zelturo";
        p.webUrl = base + kFilmPath;
        p.videoTitle = "Demo Film";
        p.videoType = "movie";
        p.imdbId = "tt-demo";
        return p;
    }

    PlayerParams seriesParams() const
    {
        PlayerParams p;
        p.source = "zelturo";
        p.webUrl = base + kSeriesPath;
        p.videoTitle = "Demo Series";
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

    int framesRendered(QQuickItem* screen) const
    {
        QQuickItem* video = findItem(screen, "video");
        return video ? video->property("framesRendered").toInt() : 0;
    }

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
        ASSERT_TRUE(waitUntil([&] { return model->showControls(); }));
        QQuickItem* button = findItem(screen, name);
        ASSERT_TRUE(button) << name;
        ASSERT_TRUE(waitUntil([&] { return button->isVisible() && button->width() > 0; })) << name;
        // A second click this soon after the last would be a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        click(button);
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

    QPointer<TitlePlayerScreenModel> model;
};

TEST_F(TitlePlayerViewTest, AFilmPlaysTakesASubtitleAndAResolutionAndEndsOnItsRecommendations)
{
    QQuickItem* screen = open(filmParams());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(model);
    ASSERT_GT(framesRendered(screen), 2);
    EXPECT_EQ(findItem(screen, "titleText")->property("text").toString(), "Demo Film");
    EXPECT_FALSE(findItem(screen, "episodesButton")->isVisible()) << "a film lists no episodes";
    // The page's own language plays first.
    ASSERT_TRUE(waitUntil([&] { return subtitleShown(screen) == "Hello from the title player"; }, 10s));

    // The pointer brings back hidden controls.
    model->handleEscape();
    ASSERT_FALSE(model->showControls());
    pointAtTheVideo();
    ASSERT_TRUE(waitUntil([&] { return model->showControls(); }));

    // Subtitle panel: "OFF", then the page's two tracks, English marked.
    clickControl(screen, "subtitleButton");
    QQuickItem* panel = waitForItem(screen, "subtitlePanel");
    ASSERT_TRUE(panel);
    QQuickItem* spanish = waitForItem(panel, "panelEntry:2");
    ASSERT_TRUE(spanish);
    EXPECT_EQ(findItem(spanish, "entryText")->property("text").toString(), "Español");
    EXPECT_EQ(findItem(findItem(panel, "panelEntry:0"), "entryText")->property("text").toString(), "OFF");
    EXPECT_TRUE(findItem(findItem(panel, "panelEntry:1"), "entryCheck")->isVisible());
    saveShot("title-player-subtitle-panel.png", Qt::TopLeftCorner);
    click(spanish);
    ASSERT_TRUE(waitUntil([&] { return !model->showSubtitlePanel(); }));
    ASSERT_TRUE(waitUntil([&] { return subtitleShown(screen) == "Hola desde el reproductor"; }, 10s));
    saveShot("title-player-subtitle-cue.png", Qt::TopLeftCorner);

    // Resolution panel, by keyboard: Down to 540P, Return; the position stays.
    model->playerManager()->seek(8);
    ASSERT_TRUE(waitUntil([&] { return model->playerManager()->currentPosition() >= 8; }, 10s));
    clickControl(screen, "definitionButton");
    panel = waitForItem(screen, "definitionPanel");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(waitUntil([&] { return findItem(panel, "panelList")->hasActiveFocus(); }))
        << "the open panel takes the keyboard";
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !service.requestsTo("/sd/index.m3u8").isEmpty(); }, 10s));
    EXPECT_EQ(model->viewModel()->currentMediaInfo()->definition, "540P");
    // The new resolution starts where the old one was: its position jumps
    // there rather than counting up from 0.
    ASSERT_TRUE(waitUntil([&] { return model->playerManager()->currentPosition() >= 1; }, 20s));
    EXPECT_GE(model->playerManager()->currentPosition(), 7.5);
    EXPECT_TRUE(waitUntil([&] { return screen->hasActiveFocus(); })) << "the keyboard is back on the screen";

    // The end of the film: the recommendations, their cards, a card's search.
    ASSERT_TRUE(waitUntil([&] { return model->showsRecommendationRow(); }, 10s));
    model->playerManager()->seek(model->playerManager()->duration() - 1);
    ASSERT_TRUE(waitUntil([&] { return model->showMoreLikeView(); }, 20s));
    QQuickItem* overlay = waitForItem(screen, "moreLikeOverlay");
    ASSERT_TRUE(overlay);
    QQuickItem* first = waitForItem(overlay, "moreLikeCard:0");
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitUntil([&] { return findItem(first, "posterImage")->isVisible(); }, 10s)) << "the poster loads";
    EXPECT_TRUE(findItem(findItem(overlay, "moreLikeCard:1"), "posterPlaceholder")->isVisible());
    EXPECT_EQ(findItem(findItem(overlay, "moreLikeCard:1"), "cardTitle")->property("lineCount").toInt(), 2);
    saveShot("title-player-recommendations.png", Qt::TopLeftCorner);
    // Escape closes the overlay first, the controls stay.
    model->setShowControls(true);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(model->showMoreLikeView());
    EXPECT_TRUE(model->showControls());
    model->setShowMoreLikeView(true);
    first = waitForItem(screen, "moreLikeCard:0");
    ASSERT_TRUE(first);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(first);
    ASSERT_TRUE(waitUntil([&] { return router().path().last().searchResultParams() != nullptr; }));
    EXPECT_EQ(router().path().last().searchResultParams()->keyword, "Aurora Drift");
    EXPECT_TRUE(router().path().last().searchResultParams()->skipHistory);
    EXPECT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:searchResult") != nullptr; }));
}

TEST_F(TitlePlayerViewTest, ASeriesOpensItsEpisodesAndEscapeClosesInOrder)
{
    const int depthBefore = router().depth();
    QQuickItem* screen = open(seriesParams());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(model);
    EXPECT_EQ(findItem(screen, "titleText")->property("text").toString(), "Demo Series  S1E1");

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
    ASSERT_TRUE(waitUntil([&] { return strip->hasActiveFocus(); }));
    EXPECT_EQ(strip->property("currentIndex").toInt(), 29);
    EXPECT_TRUE(findItem(panel, "seasonTab:1")->isVisible());
    // Right moves along the strip and does not seek.
    const double before = model->playerManager()->currentPosition();
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(strip->property("currentIndex").toInt(), 30);
    EXPECT_LT(model->playerManager()->currentPosition(), before + 5);
    saveShot("title-player-episodes.png", Qt::TopLeftCorner);

    // Escape: the selection panels, then the episode panel, then the
    // controls; then the screen itself goes.
    model->setShowSpeedPanel(true);
    model->setShowAudioTrackPanel(true);
    model->setShowControls(true);
    ASSERT_TRUE(waitForItem(screen, "speedPanel"));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(model->showSpeedPanel());
    EXPECT_FALSE(model->showAudioTrackPanel());
    EXPECT_TRUE(model->showEpisodePanel());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(model->showEpisodePanel());
    EXPECT_TRUE(model->showControls());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(model->showControls());
    EXPECT_EQ(router().depth(), depthBefore + 1);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(router().depth(), depthBefore);
}

TEST_F(TitlePlayerViewTest, ALongSubtitleListScrollsToTheFocusedEntry)
{
    QQuickItem* screen = open(seriesParams());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitUntil([&] { return model->showEpisodePanel(); }, 10s));
    model->setShowEpisodePanel(false);

    clickControl(screen, "subtitleButton");
    QQuickItem* panel = waitForItem(screen, "subtitlePanel");
    ASSERT_TRUE(panel);
    QQuickItem* list = findItem(panel, "panelList");
    ASSERT_TRUE(waitUntil([&] { return list->hasActiveFocus(); }));
    EXPECT_EQ(model->subtitleEntries().size(), 41);
    EXPECT_LT(findItem(panel, "panelBox")->height(), window->height());
    EXPECT_GT(list->property("contentHeight").toDouble(), list->height()) << "more entries than room";
    for (int i = 0; i < 39; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    QQuickItem* last = waitForItem(list, "panelEntry:40");
    ASSERT_TRUE(last);
    EXPECT_TRUE(shownIn(last, list));
    saveShot("title-player-long-subtitles.png", Qt::TopLeftCorner);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !model->showSubtitlePanel(); }));
    EXPECT_EQ(model->subtitleRenderer()->activeLangCode(), kManyLanguages.last());
}

// The screen's layers in other scripts: the same layout mirrored in Arabic,
// the texts of the chosen table.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apiCode);
        LocalizationManager::shared().selectApiCode(c.apiCode);
        QQuickItem* screen = open(seriesParams());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(waitUntil([&] { return model->showEpisodePanel(); }, 10s));
        QQuickItem* close = waitForItem(screen, "episodeClose");
        ASSERT_TRUE(close);
        EXPECT_EQ(close->property("text").toString(), c.close);
        saveShot(QStringLiteral("title-player-episodes-%1.png").arg(c.suffix), Qt::TopLeftCorner);
        model->setShowEpisodePanel(false);

        model->setShowControls(true);
        model->setShowDefinitionPanel(true);
        ASSERT_TRUE(waitForItem(screen, "definitionPanel"));
        saveShot(QStringLiteral("title-player-resolution-%1.png").arg(c.suffix), Qt::TopLeftCorner);
        model->setShowDefinitionPanel(false);

        model->playerManager()->setPlayerError("The media could not be loaded.");
        QQuickItem* error = waitForItem(screen, "errorPanel");
        ASSERT_TRUE(error);
        EXPECT_EQ(findItem(error, "errorTitle")->property("text").toString(), c.failed);
        model->setShowControls(false);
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
        ASSERT_TRUE(waitUntil([&] {
            screen = window->findChild<QQuickItem*>("screen:player");
            if (screen && screen == before && std::strcmp(c.apiCode, "en") != 0)
                return false;
            if (screen)
                model = qobject_cast<TitlePlayerScreenModel*>(qvariant_cast<QObject*>(screen->property("screenModel")));
            return model && model->showsRecommendationRow();
        }, 20s));
        model->setShowMoreLikeView(true);
        ASSERT_TRUE(waitForItem(screen, "moreLikeCard:0"));
        saveShot(QStringLiteral("title-player-recommendations-%1.png").arg(c.suffix), Qt::TopLeftCorner);
    }
}

}  // namespace
