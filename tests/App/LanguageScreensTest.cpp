// The window in languages of other scripts: the screens show the chosen
// table's texts, Qt's own buttons follow it, and pictures are saved for a
// look at the glyphs.
#include "App/AppComposition.h"
#include "Core/App/LiveStartupServices.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include "support/CoroutineRunner.h"
#include "support/FakeUpdater.h"
#include "support/gui/AppWindowTest.h"
#include "support/TempSettings.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::waitUntil;

class LanguageScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The preferred system languages are pinned to en-US for the run and released with nullopt
        // in TearDown, so the starting language does not depend on the machine.
        SystemLocale::setPreferredLanguagesForTesting(QStringList{"en-US"});
        // A saved search gives the search screen a recent entry; the first test waits for the
        // recent heading to turn visible.
        UserDefaultsStorage::saveSearchHistory(QStringLiteral("Northern Lights"));
        StartupServices services = liveStartupServices();
        // Every other start-up service stays live; only the updater is replaced by the fake.
        services.startUpdater
            = [] { return std::unique_ptr<SoftwareUpdater>(std::make_unique<testsupport::FakeUpdater>(true)); };
        // Each test gets a fresh composition, engine and window, and settings is declared before
        // them, so it is built before and destroyed after both.
        composition = std::make_unique<AppComposition>(services);
        engine = std::make_unique<QQmlApplicationEngine>();
        window = composition->load(*engine);
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void TearDown() override
    {
        // Back to following the system, then the engine goes before the composition whose objects
        // its QML was given, and only then is the language pin released.
        LocalizationManager::shared().select(std::nullopt);
        engine.reset();
        composition.reset();
        SystemLocale::setPreferredLanguagesForTesting(std::nullopt);
    }

    // The screen on top of the stack found by the object name navigationStack; null while that
    // stack is not there or has no current item.
    QQuickItem* top() const
    {
        QObject* stack = window->findChild<QObject*>("navigationStack");
        return stack ? qvariant_cast<QQuickItem*>(stack->property("currentItem")) : nullptr;
    }

    // A missing stack counts as busy, so a wait on it keeps waiting instead of passing.
    bool stackBusy() const
    {
        QObject* stack = window->findChild<QObject*>("navigationStack");
        return !stack || stack->property("busy").toBool();
    }

    testsupport::TempSettings settings;
    std::unique_ptr<AppComposition> composition;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};

TEST_F(LanguageScreensTest, SearchScreenAndMenusSpeakTheChosenLanguage)
{
    // apiCode is what selectApiCode receives, file only names the saved pictures, and the four
    // strings are the expected texts of the search field, recent heading, search button and
    // language menu.
    const struct {
        const char* apiCode;
        const char* file;
        QString placeholder;
        QString heading;
        QString button;
        QString languageMenu;
    } cases[] = {
        {"zh_CN", "zh-Hans", QStringLiteral("搜索电影、剧集..."), QStringLiteral("最近搜索"), QStringLiteral("搜索"),
         QStringLiteral("语言")},
        {"ar", "ar", QStringLiteral("ابحث عن أفلام ومسلسلات..."), QStringLiteral("عمليات البحث الأخيرة"),
         QStringLiteral("بحث"), QStringLiteral("اللغة")},
        {"my", "my", QStringLiteral("ရုပ်ရှင်၊ ဇာတ်လမ်းတွဲများ ရှာရန်..."), QStringLiteral("မကြာသေးမီက ရှာဖွေမှုများ"),
         QStringLiteral("ရှာရန်"), QStringLiteral("ဘာသာစကား")},
    };
    AppRouter& router = *composition->application().router;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        LocalizationManager::shared().selectApiCode(QString::fromLatin1(c.apiCode));
        // A new language may rebuild the screens, so the test waits until home is on top and the
        // stack has stopped moving before grabbing the picture.
        ASSERT_TRUE(waitUntil([&] { return top() && top()->objectName() == "screen:home" && !stackBusy(); }));
        QTest::qWait(50);  // one frame for the text to be drawn
        EXPECT_TRUE(
            window->grabWindow().save(guitest::artifactPath(QStringLiteral("language-home-%1.png").arg(c.file))));

        router.navigate(AppDestination::search());
        ASSERT_TRUE(waitUntil([&] { return top() && top()->objectName() == "screen:search" && !stackBusy(); }));
        QQuickItem* screen = top();

        auto* field = screen->findChild<QObject*>("searchField");
        auto* heading = qobject_cast<QQuickItem*>(screen->findChild<QObject*>("recentHeading"));
        auto* button = screen->findChild<QObject*>("searchButton");
        ASSERT_TRUE(field && heading && button);
        EXPECT_EQ(field->property("placeholderText").toString(), c.placeholder);
        EXPECT_EQ(button->property("text").toString(), c.button);
        ASSERT_TRUE(waitUntil([&] { return heading->isVisible(); }));
        EXPECT_EQ(heading->property("text").toString(), c.heading);
        // The menu bar reads the same table.
        QObject* languageMenu = window->findChild<QObject*>("languageMenu");
        ASSERT_TRUE(languageMenu);
        EXPECT_EQ(languageMenu->property("title").toString(), c.languageMenu);

        QTest::qWait(50);  // one frame for the text to be drawn
        const QImage shot = window->grabWindow();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(guitest::artifactPath(QStringLiteral("language-search-%1.png").arg(c.file))));
        // Each case starts and ends on the home screen, which the next case's first wait relies
        // on.
        router.popToRoot();
        ASSERT_TRUE(waitUntil([&] { return top() && top()->objectName() == "screen:home"; }));
    }
}

// The About window's button is Qt's: its caption comes from Qt's own catalog
// for the chosen language, beside the version line from the string table.
TEST_F(LanguageScreensTest, AboutWindowFollowsTheChosenLanguage)
{
    QObject* about = window->findChild<QObject*>("aboutDialog");
    ASSERT_TRUE(about);
    // Everything the open window draws, its header and footer included.
    auto drawn = [&](const char* type) {
        QStringList out;
        auto* content = qvariant_cast<QQuickItem*>(about->property("contentItem"));
        QList<QQuickItem*> pending{content ? content->parentItem() : nullptr};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (!item)
                continue;
            if (item->inherits(type) && item->isVisible())
                out << item->property("text").toString();
            pending << item->childItems();
        }
        return out;
    };
    auto captions = [&] { return drawn("QQuickAbstractButton"); };
    // The line that starts with the version.
    auto versionLine = [&](const QString& prefix) {
        for (const auto& text : drawn("QQuickLabel"))
            if (text.startsWith(prefix))
                return text;
        return drawn("QQuickLabel").join(u'|');
    };
    const struct {
        const char* apiCode;
        QString ok;
        QString versionPrefix;
    } cases[] = {
        {"zh_CN", QStringLiteral("确定"), QStringLiteral("版本 ")},
        {"de", QStringLiteral("OK"), QStringLiteral("Version ")},
        {"ar", QStringLiteral("حسنًا"), QStringLiteral("الإصدار ")},
        {"", QStringLiteral("OK"), QStringLiteral("Version ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apiCode);
        LocalizationManager::shared().selectApiCode(QString::fromLatin1(c.apiCode));
        QMetaObject::invokeMethod(about, "open");
        ASSERT_TRUE(waitUntil([&] { return about->property("opened").toBool(); }));
        // Exactly one visible button, whose caption comes from Qt's catalog for the chosen
        // language.
        EXPECT_EQ(captions(), QStringList{c.ok});
        EXPECT_TRUE(versionLine(c.versionPrefix).startsWith(c.versionPrefix))
            << versionLine(c.versionPrefix).toStdString();
        // Only the Chinese dialog is kept as a picture.
        if (qstrcmp(c.apiCode, "zh_CN") == 0) {
            EXPECT_TRUE(window->grabWindow().save(guitest::artifactPath(QStringLiteral("language-about-zh-Hans.png"))));
        }
        QMetaObject::invokeMethod(about, "close");
        // Waiting for the close keeps the next open from landing on a dialog that is still
        // closing.
        ASSERT_TRUE(waitUntil([&] { return !about->property("visible").toBool(); }));
    }
}

}  // namespace
