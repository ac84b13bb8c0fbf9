// The search screen and the results screen on screen, fed by the local
// content service: typing, suggestions, recent searches, result rows with
// posters and episode chips, the filter bar, paging and the pushes.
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
#include "support/Envelope.h"
#include "support/ServicePaths.h"
#include "support/TempSettings.h"
#include "support/gui/AppWindowTest.h"
#include "support/gui/IconChecks.h"
#include "support/gui/TextChecks.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::waitUntil;

using testsupport::kChannelAll;
using testsupport::kPolicy;
using testsupport::kSearch;
using testsupport::kSuggest;

using testsupport::envelope;

// Whether the chevron drawn in `area` points left: its tip is the narrow
// end, so the ink of its left third spans fewer rows than that of its right
// third. Ink is what stands out from the background of the area's corner
// (a disabled control draws its chevron faint).
bool chevronPointsLeft(const QImage& shot, const QRect& area)
{
    const int background = qGray(shot.pixel(area.topLeft()));
    auto ink = [&](int x, int y) { return std::abs(qGray(shot.pixel(x, y)) - background) > 24; };
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (ink(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    auto rowSpan = [&](int fromX, int toX) {
        int top = area.bottom() + 1;
        int bottom = area.top() - 1;
        for (int x = fromX; x <= toX; ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (ink(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top;
    };
    const int third = std::max(1, (right - left + 1) / 3);
    return rowSpan(left, left + third - 1) < rowSpan(right - third + 1, right);
}

// Which way the chevron drawn in `area` points, read from its ink: the ink
// of its middle rows (the tip) lies to one side of the ink of its top and
// bottom rows (the arms' ends). -1: left, 1: right, 0: no chevron found.
int chevronDirection(const QImage& shot, const QRect& area)
{
    const QRect box = area.intersected(shot.rect());
    const int background = qGray(shot.pixel(box.topLeft()));
    QList<QPoint> ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (std::abs(qGray(shot.pixel(x, y)) - background) > 40)
                ink << QPoint(x, y);
    if (ink.size() < 6)
        return 0;
    int top = box.bottom(), bottom = box.top();
    for (const QPoint& p : ink) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const int quarter = std::max(1, (bottom - top + 1) / 4);
    double middle = 0, ends = 0;
    int middleCount = 0, endCount = 0;
    for (const QPoint& p : ink) {
        if (p.y() < top + quarter || p.y() > bottom - quarter) {
            ends += p.x();
            ++endCount;
        } else if (std::abs(p.y() - (top + bottom) / 2) <= quarter / 2) {
            middle += p.x();
            ++middleCount;
        }
    }
    if (!middleCount || !endCount)
        return 0;
    const double shift = middle / middleCount - ends / endCount;
    return shift < -1 ? -1 : shift > 1 ? 1 : 0;
}

class SearchViewTest : public guitest::AppWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startService());
        ASSERT_NO_FATAL_FAILURE(serveContent());
        // Consent given earlier, so the home page shows no dialog over the
        // screens under test.
        storeAnswered(1);
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }

    QString poster(const QString& name, const QColor& colour)
    {
        QDir(root.path()).mkpath("posters");
        const QString file = "posters/" + name + ".png";
        QImage image(200, 300, QImage::Format_RGB32);
        image.fill(colour);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(30);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, name);
        painter.end();
        image.save(root.filePath(file));
        return base + file;
    }

    void serveContent()
    {
        ASSERT_TRUE(service.addJson(kChannelAll, envelope(QJsonArray{})));
        ASSERT_TRUE(service.addJson(kPolicy, envelope(QJsonObject{{"ttVersion", 1}})));
        QJsonArray prompts;
        for (const auto& [keyword, type] :
             {std::pair{"Northern Lights", "tv"}, {"Northern Star", "movie"}, {"north.example.com", ""}}) {
            QJsonObject p{{"keyword", keyword}, {"imdbId", "tt-" + QString(keyword)}};
            if (QString(type).size()) {
                p.insert("mediaType", type);
                p.insert("imageUrl", poster(QString(keyword).left(5).toLower() + type, "#2e4a7a"));
            }
            prompts.append(p);
        }
        // A picture address that is no web address: the picture's area stays.
        prompts.append(QJsonObject{{"keyword", "Northern Ferry"}, {"imageUrl", "not an address"}});
        ASSERT_TRUE(service.addJson(kSuggest, envelope(QJsonObject{{"list", prompts}})));

        QJsonArray list{
            QJsonObject{{"id", "m1"},
                        {"webUrl", base + "pages/m1.html"},
                        {"title", "Northern Lights"},
                        {"desc", "A lighthouse keeper's daughter follows a signal."},
                        {"year", "2022"},
                        {"type", 3},
                        {"source", "Demo"},
                        {"mediaType", "tv"},
                        {"episodeTotal", 12},
                        {"tags", QJsonArray{"Drama", "Mystery", "Sea", "Winter", "Family"}},
                        {"coverVerticalUrl", poster("m1", "#7a2e3b")}},
            QJsonObject{{"id", "m2"},
                        {"webUrl", base + "pages/m2.html"},
                        {"title", "Blurred Orchard"},
                        {"year", "2020"},
                        {"type", 3},
                        {"mediaType", "movie"},
                        {"blur", 1},
                        {"thumbnail", poster("m2", "#2e7a5c")}},
            QJsonObject{{"id", "z1"},
                        {"webUrl", base + "pages/z1.html"},
                        {"title", "Scraped"},
                        {"type", 3},
                        {"source", "zelturo"}},
            QJsonObject{{"id", "w1"},
                        {"webUrl", base + "pages/w1.html"},
                        {"title", "A review of the season"},
                        {"desc", "Why the quiet first season works."},
                        {"domainValue", "reviews.example"},
                        {"type", 1}},
        };
        ASSERT_TRUE(
            service.addJson(kSearch, envelope(QJsonObject{{"list", list}, {"totalPage", 3}, {"querySafeHit", 1}})));
    }

    QQuickItem* screen(const QString& name) const { return window->findChild<QQuickItem*>("screen:" + name); }

    // Switches the interface language over the results screen; another
    // writing direction builds the screens anew. The results screen then.
    QQuickItem* resultsIn(const char* apiCode, bool rebuildsScreens)
    {
        QPointer<QQuickItem> before = screen("searchResult");
        LocalizationManager::shared().selectApiCode(apiCode);
        if (rebuildsScreens) {
            EXPECT_TRUE(waitUntil([&] { return before.isNull() && screen("searchResult") != nullptr; }));
        }
        return screen("searchResult");
    }

    bool visibleOnScreen(QQuickItem* item) const { return item && item->isVisible() && item->opacity() > 0; }
};

TEST_F(SearchViewTest, TypingShowsSuggestionsAndSubmittingOpensTheResults)
{
    UserDefaultsStorage::saveSearchHistory("older search");
    UserDefaultsStorage::saveSearchHistory("recent search");
    router().navigate(AppDestination::search());
    ASSERT_TRUE(waitUntil([&] { return screen("search") != nullptr; }));
    QQuickItem* search = screen("search");
    QQuickItem* field = findItem(search, "searchField");
    ASSERT_TRUE(field);
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); })) << "the field did not take focus";

    // Recent searches while the field is empty.
    ASSERT_TRUE(waitUntil([&] { return findItem(search, "history:1") != nullptr; }));
    EXPECT_TRUE(visibleOnScreen(findItem(search, "recentHeading")));
    EXPECT_FALSE(findItem(search, "clearButton")->isVisible());
    EXPECT_FALSE(findItem(search, "searchButton")->isEnabled());
    saveShot("search-history.png");

    for (const char c : QByteArray("north"))
        QTest::keyClick(window, c);
    ASSERT_TRUE(waitUntil([&] { return findItem(search, "prompt:2") != nullptr; }));
    EXPECT_FALSE(visibleOnScreen(findItem(search, "recentHeading")));
    EXPECT_EQ(findItem(search, "history:0"), nullptr);
    EXPECT_TRUE(findItem(search, "clearButton")->isVisible());
    EXPECT_TRUE(findItem(search, "searchButton")->isEnabled());
    // One request, for the whole word.
    ASSERT_EQ(service.requestsTo(kSuggest).size(), 1);
    EXPECT_EQ(service.requestsTo(kSuggest)[0].json().object().value("keyword").toString(), "north");
    QQuickItem* first = findItem(search, "prompt:0");
    EXPECT_TRUE(visibleOnScreen(findItem(first, "promptMediaType")));
    EXPECT_FALSE(visibleOnScreen(findItem(findItem(search, "prompt:2"), "promptMediaType")));
    QTest::qWait(300);
    saveShot("search-suggestions.png");

    // A suggestion that is a domain opens the browser.
    click(findItem(search, "prompt:2"));
    ASSERT_EQ(router().path().size(), 2);
    EXPECT_TRUE(router().path().last() == AppDestination::webBrowser("https://north.example.com", "north.example.com"));
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));

    // Return submits the typed text.
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_EQ(router().path().size(), 2);
    ASSERT_TRUE(router().path().last().searchResultParams());
    EXPECT_EQ(router().path().last().searchResultParams()->keyword, "north");
    EXPECT_EQ(UserDefaultsStorage::getSearchHistory().value(0), "north");
}

TEST_F(SearchViewTest, ResultsShowRowsFilterBarAndPaging)
{
    SearchResultParams params;
    params.keyword = "Northern";
    params.skipHistory = true;
    router().navigate(AppDestination::searchResult(params));
    ASSERT_TRUE(waitUntil([&] { return screen("searchResult") != nullptr; }));
    QQuickItem* results = screen("searchResult");
    ASSERT_TRUE(waitUntil([&] { return findItem(results, "row:2") != nullptr; }));

    EXPECT_EQ(findItem(results, "searchField")->property("text").toString(), "Northern");
    // The scraped site's hit is not shown: two media rows, then the web row.
    QQuickItem* list = findItem(results, "resultList");
    EXPECT_EQ(list->property("count").toInt(), 3);
    EXPECT_TRUE(findItem(findItem(results, "row:0"), "mediaRow"));
    EXPECT_TRUE(findItem(findItem(results, "row:1"), "mediaRow"));
    EXPECT_TRUE(findItem(findItem(results, "row:2"), "webRow"));
    // A media-style page from another site has no episode strip.
    EXPECT_FALSE(visibleOnScreen(findItem(findItem(results, "row:0"), "episodeStrip")));

    EXPECT_TRUE(visibleOnScreen(findItem(results, "filterBar")));
    EXPECT_TRUE(visibleOnScreen(findItem(results, "pagination")));
    EXPECT_FALSE(findItem(results, "previousButton")->isEnabled());
    EXPECT_DOUBLE_EQ(findItem(results, "previousButton")->opacity(), 0.3);
    EXPECT_TRUE(findItem(results, "nextButton")->isEnabled());
    EXPECT_EQ(findItem(results, "pageText")->property("text").toString(), "Page 1");

    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* p = findItem(findItem(results, "row:0"), "poster");
        return p && p->property("status").toInt() == 1;
    })) << "poster did not load";
    // Back, search, the chosen filter's check, watch-now, the web row's globe
    // and arrow, the pager's chevrons: each drawn from the icon font.
    const QList<QQuickItem*> icons = guitest::shownIcons(results);
    EXPECT_GE(icons.size(), 9);
    for (const QQuickItem* icon : icons)
        EXPECT_TRUE(guitest::drawsGlyph(icon));
    QTest::qWait(200);
    saveShot("search-results.png");

    // The filter chip searches page 1 again with safe search on.
    click(findItem(results, "filter:2"));
    ASSERT_TRUE(waitUntil([&] { return service.requestsTo(kSearch).size() == 2; }));
    EXPECT_EQ(service.requestsTo(kSearch).last().json().object().value("safe").toInt(), 1);

    ASSERT_TRUE(waitUntil([&] { return visibleOnScreen(findItem(results, "pagination")); }));
    click(findItem(results, "nextButton"));
    ASSERT_TRUE(waitUntil([&] { return findItem(results, "pageText")->property("text").toString() == "Page 2"; }));
    ASSERT_TRUE(waitUntil([&] { return findItem(results, "row:2") != nullptr; }));

    // The web row opens its page in the browser.
    click(findItem(results, "row:2"));
    ASSERT_EQ(router().path().size(), 2);
    EXPECT_TRUE(router().path().last() == AppDestination::webBrowser(base + "pages/w1.html", "A review of the season"));
}

TEST_F(SearchViewTest, FailedSearchShowsTheError)
{
    service.clearRoutes();
    ASSERT_TRUE(service.addJson(kChannelAll, envelope(QJsonArray{})));
    ASSERT_TRUE(service.addJson(kSearch, "broken", 502));
    SearchResultParams params;
    params.keyword = "anything";
    params.skipHistory = true;
    router().navigate(AppDestination::searchResult(params));
    ASSERT_TRUE(waitUntil([&] { return screen("searchResult") != nullptr; }));
    QQuickItem* results = screen("searchResult");
    ASSERT_TRUE(waitUntil([&] { return visibleOnScreen(findItem(results, "errorState")); }));
    EXPECT_EQ(findItem(results, "errorMessage")->property("text").toString(), L::s("load_failed_service"));
    EXPECT_EQ(findItem(results, "errorDetail")->property("text").toString(), "Request failed with status code: 502");
    EXPECT_FALSE(visibleOnScreen(findItem(results, "pagination")));
    saveShot("search-results-error.png");
}

TEST_F(SearchViewTest, BackAndPagingArrowsPointAlongTheReadingDirection)
{
    SearchResultParams params;
    params.keyword = "Northern";
    params.skipHistory = true;
    router().navigate(AppDestination::search());
    router().navigate(AppDestination::searchResult(params));
    ASSERT_TRUE(waitUntil([&] { return screen("searchResult") != nullptr; }));

    for (const auto& [apiCode, rightToLeft] : {std::pair{"en", false}, {"ar", true}}) {
        SCOPED_TRACE(apiCode);
        QQuickItem* results = resultsIn(apiCode, rightToLeft);
        ASSERT_TRUE(results);
        ASSERT_TRUE(waitUntil([&] { return visibleOnScreen(findItem(results, "pagination")); }));

        // The back control stands at the start of the line and points back.
        QQuickItem* back = findItem(results, "backButton");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->mapToScene({back->width() / 2, 0}).x() > window->width() / 2, rightToLeft);
        // Previous comes first in reading order.
        QQuickItem* previous = findItem(results, "previousButton");
        QQuickItem* next = findItem(results, "nextButton");
        ASSERT_TRUE(previous && next);
        EXPECT_EQ(previous->mapToScene({0, 0}).x() > next->mapToScene({0, 0}).x(), rightToLeft);
        QTest::qWait(200);
        const QImage shot = window->grabWindow();
        for (QQuickItem* control : {back, previous, next}) {
            const QList<QQuickItem*> icons = guitest::shownIcons(control);
            ASSERT_EQ(icons.size(), 1) << control->objectName().toStdString();
            EXPECT_EQ(icons[0]->property("mirrored").toBool(), rightToLeft) << control->objectName().toStdString();
            EXPECT_TRUE(guitest::drawsGlyph(icons[0]));
            // Back and previous point against the reading direction, next
            // along it: as drawn on screen.
            const bool towardStart = control != next;
            const QRect area
                = icons[0]->mapRectToScene(QRectF(0, 0, icons[0]->width(), icons[0]->height())).toAlignedRect();
            EXPECT_EQ(chevronPointsLeft(shot, area), towardStart != rightToLeft) << control->objectName().toStdString();
            if (control == back)
                continue;
            // The pager's chevrons stand outside their captions and point
            // away from the page number, whatever the direction.
            QQuickItem* pageText = findItem(results, "pageText");
            const qreal pageCentre = pageText->mapToScene({pageText->width() / 2, 0}).x();
            const bool onTheLeft = area.center().x() < pageCentre;
            EXPECT_EQ(chevronPointsLeft(shot, area), onTheLeft) << control->objectName().toStdString();
            const QRectF button = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
            EXPECT_LT(std::abs((onTheLeft ? button.left() : button.right()) - (onTheLeft ? area.left() : area.right())),
                      control->property("padding").toReal() + 3)
                << control->objectName().toStdString() << " chevron not at the outer end";
        }
        if (rightToLeft) {
            QTest::qWait(200);
            saveShot("search-results-rtl.png");
        }
    }
}

// The pager as a user meets it, the language chosen before the results are
// opened: each chevron stands at its button's outer end and points away from
// the page number, in a left-to-right layout and in its mirror image. Read
// from the picture on the first page and on a middle page, where both
// buttons are enabled.
TEST_F(SearchViewTest, PagerChevronsPointAwayFromThePageNumber)
{
    for (const auto& [apiCode, suffix] : {std::pair{"en", "en"}, {"ar", "ar"}, {"zh_CN", "zh"}}) {
        SCOPED_TRACE(apiCode);
        const bool rightToLeft = QString(apiCode) == "ar";
        QPointer<QQuickItem> home = window->findChild<QQuickItem*>("screen:home");
        LocalizationManager::shared().selectApiCode(apiCode);
        if (QString(apiCode) != "en") {
            ASSERT_TRUE(waitUntil([&] { return home.isNull() && screen("home") != nullptr; }));
        }
        SearchResultParams params;
        params.keyword = "Northern";
        params.skipHistory = true;
        router().navigate(AppDestination::searchResult(params));
        ASSERT_TRUE(waitUntil([&] { return screen("searchResult") != nullptr; }));
        QQuickItem* results = screen("searchResult");
        ASSERT_TRUE(waitUntil([&] { return visibleOnScreen(findItem(results, "pagination")); }));

        for (int page : {1, 2}) {
            SCOPED_TRACE(page);
            if (page == 2) {
                click(findItem(results, "nextButton"));
                ASSERT_TRUE(waitUntil([&] {
                    return findItem(results, "previousButton")->isEnabled()
                        && visibleOnScreen(findItem(results, "pagination")) && findItem(results, "row:2");
                }));
            }
            ASSERT_TRUE(waitUntil([&] { return !stack()->property("busy").toBool(); }));
            QQuickItem* pageText = findItem(results, "pageText");
            QQuickItem* previous = findItem(results, "previousButton");
            QQuickItem* next = findItem(results, "nextButton");
            const auto centre = [](QQuickItem* item) { return item->mapToScene({item->width() / 2, 0}).x(); };
            // The row is laid out (and mirrored) a frame after the language
            // changed: the page number stands between the buttons then.
            ASSERT_TRUE(waitUntil([&] {
                return centre(previous) != centre(next)
                    && (centre(previous) < centre(pageText)) == (centre(pageText) < centre(next));
            }));
            // Previous first in reading order.
            EXPECT_EQ(previous->mapToScene({0, 0}).x() > next->mapToScene({0, 0}).x(), rightToLeft);
            const qreal pageCentre = centre(pageText);
            QImage shot;
            ASSERT_TRUE(waitUntil([&] {
                shot = window->grabWindow();
                return previous->opacity() == (page == 1 ? 0.3 : 1.0);
            }));
            for (QQuickItem* button : {previous, next}) {
                SCOPED_TRACE(button->objectName().toStdString());
                const QList<QQuickItem*> icons = guitest::shownIcons(button);
                ASSERT_EQ(icons.size(), 1);
                const QRect area
                    = icons[0]->mapRectToScene(QRectF(0, 0, icons[0]->width(), icons[0]->height())).toAlignedRect();
                const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                const bool onTheLeft = box.center().x() < pageCentre;
                // At the outer end: the end away from the page number.
                EXPECT_EQ(area.center().x() < box.center().x(), onTheLeft) << "chevron at the inner end";
                // Pointing away from the page number, as drawn.
                EXPECT_EQ(chevronDirection(shot, area), onTheLeft ? -1 : 1) << "chevron points the wrong way";
            }
            if (page == 2) {
                EXPECT_TRUE(shot.save(guitest::artifactPath(QString("search-results-pager-%1.png").arg(suffix))));
            }
        }
        router().popToRoot();
        ASSERT_TRUE(waitUntil([&] { return screen("searchResult") == nullptr; }));
    }
    LocalizationManager::shared().selectApiCode("en");
}

// The arrow keys go from the field into the suggestions or the recent
// searches and back; Return opens the focused row, Escape returns to the
// field.
TEST_F(SearchViewTest, ArrowKeysMoveThroughTheListAndBack)
{
    UserDefaultsStorage::saveSearchHistory("older search");
    UserDefaultsStorage::saveSearchHistory("recent search");
    router().navigate(AppDestination::search());
    ASSERT_TRUE(waitUntil([&] { return screen("search") != nullptr; }));
    QQuickItem* search = screen("search");
    QQuickItem* field = findItem(search, "searchField");
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus() && findItem(search, "history:1"); }));
    auto focusedRow = [&](const QString& name) {
        QQuickItem* row = findItem(search, name);
        QQuickItem* focus = window->activeFocusItem();
        return row && focus && (focus == row || row->isAncestorOf(focus));
    };

    // Recent searches.
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_TRUE(focusedRow("history:0"));
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_TRUE(focusedRow("history:1"));
    QTest::keyClick(window, Qt::Key_Down);  // the last row stays
    EXPECT_TRUE(focusedRow("history:1"));
    QTest::qWait(100);
    // The focused row shows its ring.
    QQuickItem* ring = findItem(findItem(search, "history:1"), "focusRing");
    ASSERT_TRUE(ring);
    EXPECT_TRUE(guitest::shownOnScreen(ring));
    saveShot("search-history-keyboard.png");
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_TRUE(focusedRow("history:0"));
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_TRUE(field->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(router().path().size(), 1) << "Escape in the list left the screen";

    // Suggestions.
    for (const char c : QByteArray("north"))
        QTest::keyClick(window, c);
    ASSERT_TRUE(waitUntil([&] { return findItem(search, "prompt:2") != nullptr; }));
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_TRUE(focusedRow("prompt:0"));
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_TRUE(focusedRow("prompt:1"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_EQ(router().path().size(), 2);
    ASSERT_TRUE(router().path().last().searchResultParams());
    EXPECT_EQ(router().path().last().searchResultParams()->keyword, "Northern Star");
}

// A suggestion's picture: rounded corners when it loads, and its empty
// 42 x 63 area kept when the address is no web address.
TEST_F(SearchViewTest, SuggestionPicturesKeepTheirAreaAndRoundCorners)
{
    router().navigate(AppDestination::search());
    ASSERT_TRUE(waitUntil([&] { return screen("search") != nullptr; }));
    QQuickItem* search = screen("search");
    ASSERT_TRUE(waitUntil([&] { return findItem(search, "searchField")->hasActiveFocus(); }));
    for (const char c : QByteArray("north"))
        QTest::keyClick(window, c);
    ASSERT_TRUE(waitUntil([&] { return findItem(search, "prompt:3") != nullptr; }));
    QQuickItem* loaded = findItem(findItem(search, "prompt:0"), "promptImage");
    ASSERT_TRUE(waitUntil([&] { return findItem(loaded, "promptPicture")->property("status").toInt() == 1; }));

    QQuickItem* kept = findItem(findItem(search, "prompt:3"), "promptImage");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(guitest::shownOnScreen(kept));
    EXPECT_EQ(kept->width(), 42);
    EXPECT_EQ(kept->height(), 63);
    EXPECT_TRUE(findItem(kept, "promptPicture")->property("source").toUrl().isEmpty());
    // The row without any address has no picture area.
    EXPECT_FALSE(guitest::shownOnScreen(findItem(findItem(search, "prompt:2"), "promptImage")));

    QTest::qWait(200);
    const QImage shot = window->grabWindow();
    const QRect area = loaded->mapRectToScene(QRectF(0, 0, loaded->width(), loaded->height())).toAlignedRect();
    const QColor picture("#2e4a7a");
    auto near = [&](QPoint p) {
        const QColor c = shot.pixelColor(p);
        return std::abs(c.red() - picture.red()) < 20 && std::abs(c.green() - picture.green()) < 20
            && std::abs(c.blue() - picture.blue()) < 20;
    };
    EXPECT_TRUE(near(area.center() + QPoint(0, 20)));
    // The very corners are outside the rounded clip.
    for (const QPoint corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
        EXPECT_FALSE(near(corner)) << corner.x() << "," << corner.y();
    saveShot("search-suggestion-pictures.png");
}

// The safe-search chips stay in place when the selection moves.
TEST_F(SearchViewTest, FilterChipsKeepTheirPlaceWhenTheSelectionChanges)
{
    SearchResultParams params;
    params.keyword = "Northern";
    params.skipHistory = true;
    router().navigate(AppDestination::searchResult(params));
    ASSERT_TRUE(waitUntil([&] { return screen("searchResult") != nullptr; }));
    QQuickItem* results = screen("searchResult");
    ASSERT_TRUE(
        waitUntil([&] { return visibleOnScreen(findItem(results, "filterBar")) && findItem(results, "row:2"); }));
    auto geometry = [&] {
        QList<QRectF> rects;
        for (int i = 0; i < 3; ++i) {
            // Its box, not what the focus's growth adds.
            QQuickItem* chip = findItem(results, QString("filter:%1").arg(i));
            rects << chip->parentItem()->mapRectToScene(QRectF(chip->position(), chip->size()));
        }
        return rects;
    };
    const QList<QRectF> before = geometry();
    click(findItem(results, "filter:2"));
    ASSERT_TRUE(waitUntil([&] { return service.requestsTo(kSearch).size() == 2; }));
    ASSERT_TRUE(
        waitUntil([&] { return visibleOnScreen(findItem(results, "filterBar")) && findItem(results, "row:2"); }));
    QTest::qWait(200);
    EXPECT_EQ(geometry(), before);
}

// Result rows' texts stand at the start side: the right in Arabic, Latin
// titles, domains and descriptions included.
TEST_F(SearchViewTest, RowTextsStandAtTheStartSide)
{
    SearchResultParams params;
    params.keyword = "Northern";
    params.skipHistory = true;
    router().navigate(AppDestination::searchResult(params));
    ASSERT_TRUE(waitUntil([&] { return screen("searchResult") != nullptr; }));
    for (const auto& [apiCode, rightToLeft] : {std::pair{"en", false}, {"ar", true}}) {
        SCOPED_TRACE(apiCode);
        QQuickItem* results = resultsIn(apiCode, rightToLeft);
        ASSERT_TRUE(results);
        ASSERT_TRUE(waitUntil([&] { return findItem(results, "row:2") != nullptr; }));
        QTest::qWait(200);
        QStringList off;
        for (int i = 0; i < 3; ++i)
            off << guitest::textsOffTheStartSide(findItem(results, QString("row:%1").arg(i)), rightToLeft);
        EXPECT_TRUE(off.isEmpty()) << off.join('\n').toStdString();
        // The type chip and the watch button too.
        QQuickItem* row = findItem(results, "row:0");
        const qreal centre = row->mapToScene({row->width() / 2, 0}).x();
        for (const char* name : {"mediaTypeChip", "watchNowButton"}) {
            QQuickItem* item = findItem(row, name);
            ASSERT_TRUE(item) << name;
            const qreal middle = item->mapToScene({item->width() / 2, 0}).x();
            EXPECT_EQ(middle > centre, rightToLeft) << name;
        }
        EXPECT_EQ(findItem(results, "searchField")->property("effectiveHorizontalAlignment").toInt(),
                  rightToLeft ? int(Qt::AlignRight) : int(Qt::AlignLeft));
    }
}

// With the service out of reach the results say so in the interface
// language, with the technical text beside; Retry asks again.
TEST_F(SearchViewTest, UnreachableServiceSaysSoAndRetryLoads)
{
    const quint16 port = service.baseUrl().port();
    service.stop();
    SearchResultParams params;
    params.keyword = "Northern";
    params.skipHistory = true;
    router().navigate(AppDestination::searchResult(params));
    for (const char* apiCode : {"en", "de", "ar", "zh_CN"}) {
        SCOPED_TRACE(apiCode);
        if (QString(apiCode) != "en") {
            QPointer<QQuickItem> before = screen("searchResult");
            LocalizationManager::shared().selectApiCode(apiCode);
            ASSERT_TRUE(waitUntil([&] { return before.isNull() && screen("searchResult") != nullptr; }));
        }
        ASSERT_TRUE(waitUntil([&] { return screen("searchResult") != nullptr; }));
        QQuickItem* results = screen("searchResult");
        ASSERT_TRUE(waitUntil([&] { return visibleOnScreen(findItem(results, "errorState")); }));
        EXPECT_EQ(findItem(results, "errorMessage")->property("text").toString(), L::s("load_failed_unreachable"));
        EXPECT_TRUE(visibleOnScreen(findItem(results, "retryButton")));
        saveShot(QString("search-results-unreachable-%1.png").arg(apiCode));
    }
    ASSERT_TRUE(service.start(port));
    QQuickItem* results = screen("searchResult");
    click(findItem(results, "retryButton"));
    ASSERT_TRUE(waitUntil([&] { return findItem(results, "row:2") != nullptr; }));
    EXPECT_FALSE(visibleOnScreen(findItem(results, "errorState")));
}

}  // namespace
