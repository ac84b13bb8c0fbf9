// The home page on screen, fed by the local content service: tabs, the card
// grid with posters, paging by scrolling, and the pushes of its buttons.
#include "App/AppComposition.h"
#include "Core/App/LiveStartupServices.h"
#include "Core/Localization/L.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Updates/SoftwareUpdater.h"
#include "ContentService/LocalContentService.h"
#include "Navigation/AppRouter.h"

#include "support/CoroutineRunner.h"
#include "support/DemoSite.h"
#include "support/Envelope.h"
#include "support/ServicePaths.h"
#include "support/TempSettings.h"
#include "support/gui/AppWindowTest.h"
#include "support/gui/IconChecks.h"
#include "support/gui/TextChecks.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::waitUntil;

using testsupport::kChannelAll;
using testsupport::kChannelNext;
using testsupport::kPolicy;

using testsupport::envelope;

class MainPageViewTest : public guitest::AppWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startService());
        ASSERT_NO_FATAL_FAILURE(serveCatalogue());
        // The served policy versions, answered already: no consent sheet
        // over the page.
        storeAnswered(1);
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }

    // Four channels with drawn posters; movie has twenty cards and a further
    // page of five.
    // What a subclass changes of the catalogue: the movie channel's size and
    // the text of a card.
    virtual int movieCount() const { return 20; }
    virtual QJsonObject adjusted(QJsonObject item) const { return item; }

    void serveCatalogue()
    {
        QDir(root.path()).mkpath("posters");
        const QColor colours[] = {"#7a2e3b", "#2e4a7a", "#2e7a5c", "#7a5c2e", "#5c2e7a", "#2e6f7a"};
        auto item = [&](const QString& code, int spotId) {
            const QString file = QString("posters/%1-%2.png").arg(code).arg(spotId);
            QImage poster(200, 300, QImage::Format_RGB32);
            poster.fill(colours[spotId % 6]);
            QPainter painter(&poster);
            painter.setPen(Qt::white);
            QFont font = painter.font();
            font.setPixelSize(36);
            painter.setFont(font);
            painter.drawText(poster.rect(), Qt::AlignCenter, QString::number(spotId));
            painter.end();
            poster.save(root.filePath(file));
            return adjusted(QJsonObject{{"channelCode", code},
                                        {"spotId", spotId},
                                        {"title", QString("%1 title %2").arg(code).arg(spotId)},
                                        {"desc", "A card of the test catalogue."},
                                        {"image", base + file},
                                        {"year", "2024"},
                                        {"genres", QJsonArray{"Drama", "Mystery"}}});
        };
        QJsonArray channels;
        const QList<QPair<QString, int>> sizes = {{"movie", movieCount()}, {"tv", 5}, {"anime", 4}, {"tvShorts", 3}};
        int next = 1;
        for (const auto& [code, count] : sizes) {
            QJsonArray list;
            for (int i = 0; i < count; ++i)
                list.append(item(code, next++));
            channels.append(QJsonObject{{"channelCode", code}, {"list", list}});
        }
        QJsonArray page;
        for (int i = 0; i < 5; ++i)
            page.append(item("movie", 100 + i));
        ASSERT_TRUE(service.addJson(kChannelAll, envelope(channels)));
        ASSERT_TRUE(service.addJson(kChannelNext, envelope(QJsonObject{{"list", page}})));
        ASSERT_TRUE(service.addJson(kPolicy, envelope(QJsonObject{{"ttVersion", 1}})));
    }

    QQuickItem* home() const { return window->findChild<QQuickItem*>("screen:home"); }
    QQuickItem* grid() const { return find("cardGrid"); }
    QQuickItem* find(const QString& name) const { return findItem(home(), name); }
    int gridCount() const { return grid() ? grid()->property("count").toInt() : -1; }

    QQuickItem* card(int index) const { return find(QString("card:%1").arg(index)); }

    // The tv channel's first page leads the grid. With five cards every cell
    // asks for a further page, so more may follow at any moment.
    bool tvPageShown() const
    {
        return gridCount() >= 5 && card(0) && card(0)->property("title").toString() == "tv title 21";
    }

    bool postersShown(int count) const
    {
        for (int i = 0; i < count; ++i) {
            QQuickItem* c = card(i);
            QQuickItem* poster = findItem(c, "poster");
            if (!poster || poster->property("status").toInt() != 1)  // Image.Ready
                return false;
        }
        return true;
    }
};

TEST_F(MainPageViewTest, ShowsTabsAndAFourColumnGridOfPosters)
{
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 20; }));
    ASSERT_TRUE(waitUntil([&] { return postersShown(4); })) << "posters did not load";

    QQuickItem* tabBar = find("tabBar");
    ASSERT_TRUE(tabBar);
    EXPECT_EQ(tabBar->property("count").toInt(), 4);
    for (const auto& [code, key] :
         {std::pair{"movie", "tab_movies"}, {"tv", "tab_series"}, {"anime", "tab_anime"}, {"tvShorts", "tab_shorts"}}) {
        QQuickItem* tab = find(QString("tab:") + code);
        ASSERT_TRUE(tab) << code;
        EXPECT_EQ(tab->property("title").toString(), L::s(key));
        EXPECT_EQ(tab->property("isSelected").toBool(), QString(code) == "movie");
    }
    EXPECT_EQ(find("languageLabel")->property("text").toString(), "English");
    EXPECT_FALSE(find("noContent")->isVisible());
    // The header's icons (search, globe, menu arrow) and the cards' drawn ones.
    const QList<QQuickItem*> headerIcons
        = guitest::shownIcons(find("searchButton")) + guitest::shownIcons(find("languagePicker"));
    EXPECT_EQ(headerIcons.size(), 3);
    for (const QQuickItem* icon : headerIcons)
        EXPECT_TRUE(guitest::drawsGlyph(icon));

    for (const QSize size : {QSize(1200, 810), QSize(960, 648)}) {
        window->resize(size);
        ASSERT_TRUE(waitUntil([&] { return window->size() == size; }));
        QTest::qWait(100);
        // Four columns: the fifth card starts the second row under the first.
        QQuickItem* first = card(0);
        QQuickItem* fifth = card(4);
        ASSERT_TRUE(first && fifth);
        QList<qreal> xs;
        for (int i = 0; i < 4; ++i)
            xs << card(i)->mapToScene({0, 0}).x();
        EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
        EXPECT_EQ(std::adjacent_find(xs.begin(), xs.end()), xs.end());
        EXPECT_DOUBLE_EQ(fifth->mapToScene({0, 0}).x(), xs[0]);
        EXPECT_GT(fifth->mapToScene({0, 0}).y(), first->mapToScene({0, 0}).y() + 280);
        // 60 in from the window's left edge.
        EXPECT_NEAR(first->mapToScene({15, 0}).x(), 60, 1);
        saveShot(QString("mainpage-%1x%2.png").arg(size.width()).arg(size.height()));
    }
}

TEST_F(MainPageViewTest, ScrollingToTheEndAsksForTheNextPage)
{
    // The first rows are in view; the last six cells are not, so nothing is
    // asked.
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 20 && card(7) && postersShown(8); }));
    QTest::qWait(100);
    EXPECT_TRUE(service.requestsTo(kChannelNext).isEmpty());

    QMetaObject::invokeMethod(grid(), "positionViewAtEnd");
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 25; }));
    const auto requests = service.requestsTo(kChannelNext);
    ASSERT_FALSE(requests.isEmpty());
    const QJsonObject body = requests.first().json().object();
    EXPECT_EQ(body["channelCode"], "movie");
    EXPECT_EQ(body["lastSpotId"], 20);
    EXPECT_EQ(body["pageSize"], 10);
}

TEST_F(MainPageViewTest, ClicksPushTheirDestinations)
{
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 20 && card(1); }));

    click(find("tab:tv"));
    ASSERT_TRUE(waitUntil([&] { return tvPageShown(); }));
    EXPECT_TRUE(find("tab:tv")->property("isSelected").toBool());
    EXPECT_FALSE(find("tab:movie")->property("isSelected").toBool());
    ASSERT_TRUE(waitUntil([&] { return card(1) != nullptr; }));

    click(card(1));
    ASSERT_TRUE(waitUntil([&] { return router().depth() == 1; }));
    const SearchResultParams* params = router().path()[0].searchResultParams();
    ASSERT_TRUE(params);
    EXPECT_EQ(params->keyword, "tv title 22");
    EXPECT_EQ(params->channelCode, "tv");
    EXPECT_TRUE(params->skipHistory);
    ASSERT_TRUE(waitUntil([&] { return stack()->property("depth").toInt() == 2; }));

    // Back on the home page the channels are fetched again and the tab stays.
    const int loads = service.requestsTo(kChannelAll).size();
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return service.requestsTo(kChannelAll).size() == loads + 1; }));
    ASSERT_TRUE(waitUntil([&] { return tvPageShown(); }));
    EXPECT_TRUE(find("tab:tv")->property("isSelected").toBool());
    EXPECT_EQ(service.requestsTo(kPolicy).size(), 1);

    ASSERT_TRUE(
        waitUntil([&] { return stack()->property("depth").toInt() == 1 && !stack()->property("busy").toBool(); }));
    click(find("searchButton"));
    ASSERT_TRUE(waitUntil([&] { return router().depth() == 1; }));
    EXPECT_EQ(router().path()[0], AppDestination::search());
}

TEST_F(MainPageViewTest, KeyboardMovesThroughTheGridAndOpensACard)
{
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 20 && card(1); }));

    // The Tab key walks the header, the channel tabs, then the grid.
    find("searchButton")->forceActiveFocus();
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        order << (window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString());
    }
    // In the grid the focus is on its current cell, the first.
    EXPECT_EQ(order.join(' ').toStdString(), "languagePicker tab:movie tab:tv tab:anime tab:tvShorts card:0");
    ASSERT_TRUE(grid()->hasActiveFocus());
    QQuickItem* firstCard = findItem(card(0), "mediaCard");
    QQuickItem* secondCard = findItem(card(1), "mediaCard");
    ASSERT_TRUE(firstCard && secondCard);
    EXPECT_TRUE(firstCard->property("isFocused").toBool());
    EXPECT_FALSE(secondCard->property("isFocused").toBool());

    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_FALSE(firstCard->property("isFocused").toBool());
    EXPECT_TRUE(secondCard->property("isFocused").toBool());
    EXPECT_TRUE(waitUntil([&] { return qFuzzyCompare(secondCard->scale(), 1.05); }));

    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return router().depth() == 1; }));
    ASSERT_TRUE(router().path()[0].searchResultParams());
    EXPECT_EQ(router().path()[0].searchResultParams()->keyword, "movie title 2");
    router().pop();
    ASSERT_TRUE(
        waitUntil([&] { return stack()->property("depth").toInt() == 1 && !stack()->property("busy").toBool(); }));

    // Moving down past the lower edge scrolls the focused card into view,
    // so Return never opens a card the user cannot see.
    grid()->forceActiveFocus();
    auto focusedCardInView = [&] {
        QQuickItem* cell = card(grid()->property("currentIndex").toInt());
        if (!cell)
            return false;
        const QRectF inGrid = cell->mapRectToItem(grid(), QRectF(0, 0, cell->width(), cell->height()));
        return inGrid.top() >= -1 && inGrid.bottom() <= grid()->height() + 1;
    };
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    EXPECT_GE(grid()->property("currentIndex").toInt(), 16);
    EXPECT_TRUE(waitUntil(focusedCardInView));
    EXPECT_GT(grid()->property("contentY").toReal(), 0);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return router().depth() == 1; }));
    const int opened = grid()->property("currentIndex").toInt();
    EXPECT_EQ(router().path()[0].searchResultParams()->keyword, card(opened)->property("title").toString());

    // Tab focus reaches the channel tabs, which grow while focused.
    QQuickItem* tvTab = find("tab:tv");
    ASSERT_TRUE(tvTab);
    router().pop();
    ASSERT_TRUE(
        waitUntil([&] { return stack()->property("depth").toInt() == 1 && !stack()->property("busy").toBool(); }));
    tvTab->forceActiveFocus();
    EXPECT_TRUE(waitUntil([&] { return qFuzzyCompare(tvTab->scale(), 1.1); }));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return tvPageShown(); }));
}

TEST_F(MainPageViewTest, LanguageMenuListsTheLanguagesAndSwitches)
{
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 20; }));
    click(find("languagePicker"));
    QObject* menu = home()->findChild<QObject*>("languagePickerMenu");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    EXPECT_EQ(menu->property("count").toInt(), 71);

    QObject* german = home()->findChild<QObject*>("languagePickerItem:de");
    ASSERT_TRUE(german);
    QMetaObject::invokeMethod(german, "triggered");
    ASSERT_TRUE(waitUntil([&] { return LocalizationManager::shared().selected().has_value(); }));
    EXPECT_EQ(LocalizationManager::shared().selected()->apiCode, "de");
    // The whole stack is built anew in the new language.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* label = find("languageLabel");
        return label && label->property("text").toString() == "German" && gridCount() == 20;
    }));
    EXPECT_EQ(find("tab:movie")->property("title").toString(), L::s("tab_movies"));
}

TEST_F(MainPageViewTest, LanguagePickerOpensBelowItsButtonWithTheChoiceInView)
{
    auto sceneRect
        = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    // A language near the end of the list, and one written right to left.
    const struct {
        const char* apiCode;
        const char* name;
        bool rightToLeft;
    } cases[] = {{"vi", "Vietnamese", false}, {"ar", "Arabic", true}};
    // Escape closes the menu: keys need the window active.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apiCode);
        LocalizationManager::shared().selectApiCode(c.apiCode);
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem* label = find("languageLabel");
            return label && label->property("text").toString() == c.name && gridCount() == 20;
        }));
        QQuickItem* button = find("languagePicker");
        ASSERT_TRUE(button);
        click(button);
        QObject* menu = home()->findChild<QObject*>("languagePickerMenu");
        ASSERT_TRUE(menu);
        ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
        QTest::qWait(100);
        // The click that opened it chose nothing.
        EXPECT_EQ(LocalizationManager::shared().selected()->apiCode, c.apiCode);

        auto* list = qvariant_cast<QQuickItem*>(menu->property("contentItem"));
        ASSERT_TRUE(list && list->parentItem());
        // Below the button, never over it, inside the window, its end under
        // the button's end; it scrolls.
        const QRectF shown = sceneRect(list->parentItem());
        const QRectF anchor = sceneRect(button);
        EXPECT_GE(shown.top(), anchor.bottom());
        EXPECT_LE(shown.bottom(), window->height() + 0.5);
        if (c.rightToLeft) {
            EXPECT_NEAR(shown.left(), anchor.left(), 1.0);
        } else {
            EXPECT_NEAR(shown.right(), anchor.right(), 1.0);
        }
        EXPECT_TRUE(list->property("interactive").toBool());
        // The chosen language is in view.
        auto* current
            = qobject_cast<QQuickItem*>(home()->findChild<QObject*>(QString("languagePickerItem:") + c.apiCode));
        ASSERT_TRUE(current);
        EXPECT_EQ(current->property("text").toString(), QString::fromUtf8("✓ ") + c.name);
        const QRectF entry = sceneRect(current);
        EXPECT_GE(entry.top(), sceneRect(list).top() - 0.5);
        EXPECT_LE(entry.bottom(), sceneRect(list).bottom() + 0.5);
        saveShot(QString("mainpage-language-menu-%1.png").arg(c.apiCode), Qt::BottomLeftCorner);
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    }
}

TEST_F(MainPageViewTest, SystemDefaultEntryCarriesTheGlobe)
{
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 20; }));
    click(find("languagePicker"));
    QObject* menu = home()->findChild<QObject*>("languagePickerMenu");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));

    QObject* system = home()->findChild<QObject*>("languagePickerItem:system");
    ASSERT_TRUE(system);
    EXPECT_EQ(system->property("text").toString(), QString::fromUtf8("✓ System Default"));
    auto* globe = system->findChild<QQuickItem*>("menuIcon");
    ASSERT_TRUE(globe);
    EXPECT_TRUE(globe->isVisible());
    EXPECT_EQ(globe->property("name").toString(), "language");
    EXPECT_TRUE(guitest::drawsGlyph(globe));

    QObject* german = home()->findChild<QObject*>("languagePickerItem:de");
    ASSERT_TRUE(german);
    auto* none = german->findChild<QQuickItem*>("menuIcon");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->isVisible());
    saveShot("mainpage-language-menu.png");
}

TEST_F(MainPageViewTest, ResizingTheWindowFetchesNoPosterAgain)
{
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 20 && postersShown(8); }));
    QTest::qWait(200);
    auto posterRequests = [&] {
        QMap<QByteArray, int> counts;
        for (const auto& r : service.requests())
            if (r.target.contains("/posters/"))
                ++counts[r.target];
        return counts;
    };
    const auto before = posterRequests();
    ASSERT_GE(before.size(), 8);
    for (int width = 1210; width <= 1300; width += 10) {
        window->resize(width, window->height());
        QTest::qWait(30);
    }
    ASSERT_TRUE(waitUntil([&] { return postersShown(8); }));
    QTest::qWait(300);
    // Cells that came into view may fetch their own; none is fetched twice.
    const auto after = posterRequests();
    for (auto it = after.begin(); it != after.end(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
}

// Service text that looks like markup is shown as it stands and loads
// nothing.
class MainPageMarkupTest : public MainPageViewTest {
protected:
    QString markup(const char* file) const { return QString("<img src=\"%1%2\">").arg(base, file); }
    QJsonObject adjusted(QJsonObject item) const override
    {
        if (item["spotId"].toInt() == 1) {
            item["title"] = markup("x.png") + " <b>bold</b>";
            item["desc"] = markup("y.png");
            item["year"] = markup("z.png");
        }
        return item;
    }
};

TEST_F(MainPageMarkupTest, CardTextsAreShownAsPlainText)
{
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 20 && postersShown(4); }));
    QTest::qWait(300);
    for (const char* file : {"/x.png", "/y.png", "/z.png"})
        EXPECT_TRUE(service.requestsTo(file).isEmpty()) << file;
    QQuickItem* title = findItem(card(0), "cardTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), markup("x.png") + " <b>bold</b>");
    // The whole source text is laid out: far wider than an image or a word.
    EXPECT_GT(title->property("lineCount").toInt(), 1);
    EXPECT_EQ(title->property("textFormat").toInt(), 0);  // Text.PlainText
    for (const char* name : {"cardDescription", "cardYearAndGenres"}) {
        QQuickItem* text = findItem(card(0), name);
        ASSERT_TRUE(text) << name;
        EXPECT_TRUE(text->property("text").toString().startsWith("<img")) << name;
        EXPECT_EQ(text->property("textFormat").toInt(), 0) << name;
    }
}

// Eight cards: two rows in view. Once the next page is appended the grid
// also builds part of the third row, just below the edge, without showing it.
class MainPageShortGridTest : public MainPageViewTest {
protected:
    int movieCount() const override { return 8; }
};

TEST_F(MainPageShortGridTest, OnlyCellsInViewAskForTheNextPage)
{
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 13 && card(8); }));
    QTest::qWait(400);
    // The cells in view asked for one page after spot 8. The cells of the
    // third row are below the edge, so they ask nothing more.
    const auto requests = service.requestsTo(kChannelNext);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().json().object()["lastSpotId"], 8);
    QQuickItem* view = grid();
    for (int i = 8; i < 13; ++i) {
        if (QQuickItem* cell = card(i)) {
            EXPECT_GE(cell->y(), view->property("contentY").toReal() + view->height()) << i;
        }
    }

    // Scrolled to the end, the last cells ask again.
    QMetaObject::invokeMethod(view, "positionViewAtEnd");
    EXPECT_TRUE(waitUntil([&] { return service.requestsTo(kChannelNext).size() >= 2; }));
}

// Scrolled to its end, left by another screen and back: the grid shows the
// first page again and pages on as before leaving, whichever way the user
// went and came back.
TEST_F(MainPageShortGridTest, TheGridPagesOnAfterEveryReturn)
{
    QFile page(root.filePath("page.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!doctype html><title>Page</title><p>A page.</p>");
    page.close();
    const auto settled = [&](int depth) {
        return waitUntil(
            [&] { return stack()->property("depth").toInt() == depth && !stack()->property("busy").toBool(); });
    };
    const auto top = [&] { return qvariant_cast<QQuickItem*>(stack()->property("currentItem")); };
    const struct {
        const char* name;
        std::function<void()> leave;
        std::function<void()> comeBack;
    } roads[] = {
        {"the search screen, left with the mouse's back button", [&] { click(find("searchButton")); },
         [&] { QTest::mouseClick(window, Qt::BackButton, {}, QPoint(window->width() / 2, window->height() / 2)); }},
        {"the browser, left with its Home button",
         [&] { router().navigate(AppDestination::webBrowser(base + "page.html", "Page")); },
         [&] { click(findItem(top(), "homeItem")); }},
        {"the title player, left with its back button",
         [&] {
             PlayerParams film;
             film.source = "zelturo";
             film.webUrl = base + "film.html";
             film.videoTitle = "Film";
             film.videoType = "movie";
             router().navigate(AppDestination::player(film));
         },
         [&] {
             // The pointer over the player brings its controls up.
             QTest::mouseMove(window, QPoint(window->width() / 2, window->height() / 2));
             QQuickItem* back = findItem(top(), "backButton");
             ASSERT_TRUE(waitUntil([&] { return back && back->isVisible() && back->opacity() > 0.99; }));
             click(back);
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        // The first page and the next one, asked by the cells in view; then
        // the end, where the last cells ask once more.
        ASSERT_TRUE(waitUntil([&] { return gridCount() >= 13; }));
        int asked = service.requestsTo(kChannelNext).size();
        QMetaObject::invokeMethod(grid(), "positionViewAtEnd");
        ASSERT_TRUE(waitUntil([&] { return service.requestsTo(kChannelNext).size() > asked; }));
        ASSERT_TRUE(settled(1));

        road.leave();
        ASSERT_TRUE(settled(2));
        asked = service.requestsTo(kChannelNext).size();
        road.comeBack();
        ASSERT_TRUE(settled(1));

        // The first page again, and its next page asked for again.
        EXPECT_TRUE(waitUntil([&] { return service.requestsTo(kChannelNext).size() > asked && gridCount() >= 13; }))
            << gridCount() << " cards, " << service.requestsTo(kChannelNext).size() - asked << " page requests";
        EXPECT_EQ(service.requestsTo(kChannelNext).value(asked).json().object()["lastSpotId"].toInteger(), 8);
        // Scrolled to the end, it asks once more.
        asked = service.requestsTo(kChannelNext).size();
        ASSERT_TRUE(grid());
        QMetaObject::invokeMethod(grid(), "positionViewAtEnd");
        EXPECT_TRUE(waitUntil([&] { return service.requestsTo(kChannelNext).size() > asked; }));
        // Each page once: the same page answered again adds nothing.
        EXPECT_TRUE(waitUntil([&] { return gridCount() == 18; })) << gridCount();
    }
}

// In a right-to-left window the cards' texts stand at the right, Latin
// titles included; in a left-to-right one at the left.
TEST_F(MainPageViewTest, CardTextsStandAtTheStartSide)
{
    for (const auto& [apiCode, rightToLeft] : {std::pair{"en", false}, {"ar", true}}) {
        SCOPED_TRACE(apiCode);
        QPointer<QQuickItem> before = home();
        LocalizationManager::shared().selectApiCode(apiCode);
        if (rightToLeft) {
            ASSERT_TRUE(waitUntil([&] { return before.isNull() && home() != nullptr; }));
        }
        ASSERT_TRUE(waitUntil([&] { return gridCount() == 20 && postersShown(4); }));
        QTest::qWait(100);
        QStringList off;
        for (int i = 0; i < 4; ++i)
            off << guitest::textsOffTheStartSide(card(i), rightToLeft);
        EXPECT_TRUE(off.isEmpty()) << off.join('\n').toStdString();
        // The title's ink begins at the card's start edge.
        QQuickItem* title = findItem(card(0), "cardTitle");
        ASSERT_TRUE(title);
        const QRectF box = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const qreal inkWidth = title->property("contentWidth").toReal();
        ASSERT_LT(inkWidth, box.width() - 10);
        const QImage shot = window->grabWindow();
        auto inked = [&](qreal fromX, qreal toX) {
            int count = 0;
            for (int x = int(fromX); x < int(toX); ++x)
                for (int y = int(box.top()); y < int(box.bottom()); ++y)
                    count += qGray(shot.pixel(x, y)) > 128;
            return count;
        };
        const qreal spare = box.width() - inkWidth;
        const int leftInk = inked(box.left(), box.left() + spare / 2);
        const int rightInk = inked(box.right() - spare / 2, box.right());
        EXPECT_EQ(rightInk > leftInk, rightToLeft) << "left " << leftInk << " right " << rightInk;
        if (rightToLeft)
            saveShot("mainpage-rtl.png");
    }
}

// Every stop of the Tab key shows a ring of the focus colour around what has
// the focus, and the focused first-row card's ring is not cut at the grid's
// top edge.
TEST_F(MainPageViewTest, EveryTabStopShowsItsFocusRing)
{
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 20 && postersShown(4); }));
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QList<QQuickItem*> seen;
    for (int step = 0; step < 12; ++step) {
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::qWait(300);  // the focus animations settle
        QQuickItem* focused = window->activeFocusItem();
        ASSERT_TRUE(focused);
        if (seen.contains(focused))
            break;
        seen << focused;
        // The grid shows its focus on the current card.
        QQuickItem* target = focused == grid() ? findItem(card(0), "mediaCard") : focused;
        ASSERT_TRUE(target) << focused->objectName().toStdString();
        QQuickItem* ring = findItem(target, "focusRing");
        ASSERT_TRUE(ring) << "no focus ring on " << focused->objectName().toStdString();
        EXPECT_TRUE(guitest::shownOnScreen(ring)) << focused->objectName().toStdString();
        const QRect area = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height())).toAlignedRect();
        const QImage shot = window->grabWindow();
        const int pixels = guitest::focusRingPixels(shot, area.adjusted(-2, -2, 2, 2));
        EXPECT_GT(pixels, area.width() + area.height()) << focused->objectName().toStdString();
        // Its top edge is drawn, not cut away.
        const int top = guitest::focusRingPixels(shot, QRect(area.left(), area.top() - 1, area.width(), 5));
        EXPECT_GT(top, area.width() / 2) << "ring cut at the top: " << focused->objectName().toStdString();
        saveShot(QString("mainpage-focus-%1.png").arg(step), Qt::BottomLeftCorner);
    }
    // The search button, the language picker, four tabs and the grid.
    EXPECT_GE(seen.size(), 7);
}

// The tabs stay in place when the selection moves: the selected caption is
// bold, yet no tab's width depends on it.
TEST_F(MainPageViewTest, TabsKeepTheirPlaceWhenTheSelectionChanges)
{
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 20; }));
    auto geometry = [&] {
        QList<QRectF> rects;
        for (const char* code : {"movie", "tv", "anime", "tvShorts"}) {
            QQuickItem* tab = find(QString("tab:") + code);
            rects << (tab ? tab->parentItem()->mapRectToScene(QRectF(tab->position(), tab->size())) : QRectF());
        }
        return rects;
    };
    const QList<QRectF> before = geometry();
    click(find("tab:tv"));
    ASSERT_TRUE(waitUntil([&] { return find("tab:tv")->property("isSelected").toBool(); }));
    QTest::qWait(100);
    EXPECT_EQ(geometry(), before);
}

// The grid stands where it first stood when the tab changes: its first row
// keeps the room above it, on screen as well as in the layout, in every
// language.
TEST_F(MainPageViewTest, TheGridKeepsItsPlaceWhenTheTabChanges)
{
    // The first row of the grid's picture below the tab bar, in the first
    // card's middle: the top of its poster.
    auto posterTop = [&] {
        QQuickItem* first = card(0);
        QQuickItem* bar = find("tabBar");
        if (!first || !bar)
            return -1;
        const QImage shot = window->grabWindow();
        const int x = int(first->mapToScene({first->width() / 2, 0}).x());
        const int from = int(bar->mapToScene({0, bar->height()}).y()) + 1;
        const QRgb background = shot.pixel(x, from);
        for (int y = from; y < shot.height(); ++y) {
            if (shot.pixel(x, y) != background)
                return y;
        }
        return -1;
    };
    for (const auto& [apiCode, suffix] : {std::pair{"en", "en"}, {"ar", "ar"}, {"zh_CN", "zh"}}) {
        SCOPED_TRACE(apiCode);
        QPointer<QQuickItem> before = home();
        LocalizationManager::shared().selectApiCode(apiCode);
        if (QString(apiCode) != "en") {
            ASSERT_TRUE(waitUntil([&] { return before.isNull() && home() != nullptr; }));
        }
        ASSERT_TRUE(waitUntil([&] { return gridCount() == 20 && card(0) && postersShown(4); }));
        QTest::qWait(100);
        const qreal firstLoad = card(0)->mapToScene({0, 0}).y();
        const int firstPicture = posterTop();
        ASSERT_GT(firstPicture, 0);
        // The room above the first row is there at first.
        EXPECT_NEAR(firstLoad - grid()->mapToScene({0, 0}).y(), grid()->property("topMargin").toReal(), 1);

        for (const char* code : {"tv", "movie"}) {
            SCOPED_TRACE(code);
            click(find(QString("tab:") + code));
            ASSERT_TRUE(waitUntil([&] {
                return card(0) && card(0)->property("title").toString().startsWith(QString(code) + " title")
                    && postersShown(1);
            }));
            EXPECT_TRUE(waitUntil([&] {
                return card(0)->mapToScene({0, 0}).y() == firstLoad;
            })) << "first row at "
                << card(0)->mapToScene({0, 0}).y() << ", first shown at " << firstLoad;
            EXPECT_TRUE(waitUntil([&] { return posterTop() == firstPicture; }))
                << "poster top at " << posterTop() << ", first shown at " << firstPicture;
        }
        saveShot(QString("mainpage-tab-switched-%1.png").arg(suffix));
    }
    LocalizationManager::shared().selectApiCode("en");
}

// The home page of the demo as the run command serves it: the demo profile's
// World Cup channel is the third tab, and the Movies tab scrolled to its end
// shows every card once, each further page asked for once.
class DemoHomeTest : public guitest::AppWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startService());
        ASSERT_TRUE(testsupport::buildDemoSite(root.path(), base));
        QString error;
        ASSERT_TRUE(service.loadRoutesFile(testsupport::demoDir() + "/routes.json", &error)) << error.toStdString();
        QProcess profile;
        profile.start("bash", {testsupport::demoDir() + "/enable-world-cup.sh", settings.filePath()});
        ASSERT_TRUE(profile.waitForFinished(30'000));
        ASSERT_EQ(profile.exitCode(), 0);
        settings.relaunch();
        PrivacyInfo answered;
        answered.ttVersion = answered.ppVersion = answered.uxpVersion = 1;
        answered.hasUpdatedPrivacy = true;
        UserDefaultsStorage::savePrivacyInfo(answered);
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }
    QQuickItem* home() const { return window->findChild<QQuickItem*>("screen:home"); }
    QQuickItem* grid() const { return findItem(home(), "cardGrid"); }
    QAbstractItemModel* cards() const
    {
        return grid() ? qvariant_cast<QAbstractItemModel*>(grid()->property("model")) : nullptr;
    }
    QStringList titles() const
    {
        QStringList out;
        QAbstractItemModel* model = cards();
        const int role = model ? model->roleNames().key("title", -1) : -1;
        for (int row = 0; model && row < model->rowCount(); ++row)
            out << model->index(row, 0).data(role).toString();
        return out;
    }
};

TEST_F(DemoHomeTest, WorldCupTabAndEveryMovieOnce)
{
    ASSERT_TRUE(waitUntil([&] { return grid() && titles().size() == 8; }));
    QStringList tabs;
    QQuickItem* bar = findItem(home(), "tabBar");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(waitUntil([&] { return bar->property("count").toInt() == 5; }));
    QList<QPair<qreal, QString>> placed;
    for (const char* code : {"movie", "tv", "world_cup", "anime", "tvShorts"}) {
        QQuickItem* tab = findItem(home(), QString("tab:") + code);
        ASSERT_TRUE(tab) << code;
        placed.append({tab->mapToScene({0, 0}).x(), code});
    }
    std::sort(placed.begin(), placed.end());
    for (const auto& [x, code] : placed)
        tabs << code;
    EXPECT_EQ(tabs, (QStringList{"movie", "tv", "world_cup", "anime", "tvShorts"}));

    // Scrolled to the end again and again until the channel ends.
    for (int round = 0; round < 8 && service.requestsTo(kChannelNext).size() < 5; ++round) {
        const int before = service.requestsTo(kChannelNext).size();
        QMetaObject::invokeMethod(grid(), "positionViewAtEnd");
        ASSERT_TRUE(waitUntil([&] { return service.requestsTo(kChannelNext).size() > before; }));
        ASSERT_TRUE(waitUntil([&] { return titles().size() >= 8 + 6 * std::min(before + 1, 4); }));
    }
    const QStringList shown = titles();
    EXPECT_EQ(shown.size(), 32);
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size()) << shown.join(", ").toStdString();

    // Each page asked for once: every request after another card.
    QList<qint64> cursors;
    for (const auto& request : service.requestsTo(kChannelNext))
        cursors << request.json().object()["lastSpotId"].toInteger();
    ASSERT_GE(cursors.size(), 5);
    const QList<qint64> pages = cursors.mid(0, 5);
    EXPECT_EQ(QSet<qint64>(pages.begin(), pages.end()).size(), 5) << "a page asked for twice";
    QTest::qWait(100);
    saveShot("mainpage-demo-end.png");
}

// Back from the search screen with Escape, again and again: each return
// shows the first page and asks for its next page anew, and scrolling still
// pages on to the channel's last card.
TEST_F(DemoHomeTest, AfterReturnsFromSearchMoviesPageOnToTheLastCard)
{
    const auto settled = [&](int depth) {
        return waitUntil(
            [&] { return stack()->property("depth").toInt() == depth && !stack()->property("busy").toBool(); });
    };
    ASSERT_TRUE(waitUntil([&] { return grid() && titles().size() >= 8; }));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(settled(1));
        click(findItem(home(), "searchButton"));
        ASSERT_TRUE(settled(2));
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(settled(1));
        ASSERT_TRUE(waitUntil([&] { return grid() && titles().size() >= 8; }));
    }

    // Scrolled to the end until the channel ends: four further pages.
    for (int round = 0; round < 8 && titles().size() < 32; ++round) {
        const int before = titles().size();
        QMetaObject::invokeMethod(grid(), "positionViewAtEnd");
        ASSERT_TRUE(waitUntil([&] { return titles().size() > before; }))
            << "no further page after " << before << " cards";
    }
    const QStringList shown = titles();
    EXPECT_EQ(shown.size(), 32);
    EXPECT_EQ(shown.value(shown.size() - 1), "Sleeper Train") << "the channel's last card";
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size()) << shown.join(", ").toStdString();
}

// The home page with the service out of reach says so, in the interface
// language, with Retry; once the service answers, Retry shows the grid.
class MainPageUnreachableTest : public MainPageViewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startService());
        ASSERT_NO_FATAL_FAILURE(serveCatalogue());
        port = service.baseUrl().port();
        service.stop();
        storeAnswered(1);
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }
    quint16 port = 0;
};

TEST_F(MainPageUnreachableTest, FailedLoadSaysWhyAndRetryLoads)
{
    for (const char* apiCode : {"en", "de", "ar", "zh_CN"}) {
        SCOPED_TRACE(apiCode);
        QPointer<QQuickItem> before = home();
        LocalizationManager::shared().selectApiCode(apiCode);
        if (QString(apiCode) != "en") {
            ASSERT_TRUE(waitUntil([&] { return before.isNull() && home() != nullptr; }));
        }
        ASSERT_TRUE(waitUntil([&] { return find("failureState") && find("failureState")->isVisible(); }));
        EXPECT_FALSE(find("noContent")->isVisible());
        EXPECT_EQ(findItem(find("failureState"), "errorMessage")->property("text").toString(),
                  L::s("load_failed_unreachable"));
        EXPECT_TRUE(guitest::shownOnScreen(findItem(find("failureState"), "retryButton")));
        saveShot(QString("mainpage-unreachable-%1.png").arg(apiCode));
    }
    LocalizationManager::shared().selectApiCode("en");
    ASSERT_TRUE(waitUntil([&] { return find("failureState") && find("failureState")->isVisible(); }));

    ASSERT_TRUE(service.start(port));
    click(findItem(find("failureState"), "retryButton"));
    ASSERT_TRUE(waitUntil([&] { return gridCount() == 20; }));
    EXPECT_FALSE(find("failureState")->isVisible());
    EXPECT_GE(service.requestsTo(kChannelAll).size(), 1);
}

}  // namespace
