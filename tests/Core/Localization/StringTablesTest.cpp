#include "Core/Localization/L.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/SystemLocale.h"

#include "support/TempSettings.h"

#include <QDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

namespace {

const QStringList kKeys = {
    "search_hint", "tab_movies", "tab_series", "tab_anime", "tab_shorts", "tab_world_cup",
    "terms_conditions", "privacy_policy", "uxp", "get_started", "rating_title", "not_satisfied",
    "love_it", "cancel", "watch_now", "filter", "filter_blur", "search_no_match", "subtitle", "off",
    "playback_speed", "select_subtitle", "resolution", "audio", "episodes", "you_may_also_like",
};

QString lookup(const QTranslator& table, const QString& key)
{
    return table.translate("", key.toUtf8().constData());
}

class StringTablesTest : public ::testing::Test {
protected:
    void SetUp() override { SystemLocale::setPreferredLanguagesForTesting(QStringList{"en-US"}); }
    void TearDown() override { SystemLocale::setPreferredLanguagesForTesting(std::nullopt); }

    testsupport::TempSettings settings;
};

// Read straight from the embedded files, so this test opens nothing through L.
TEST(StringTableFiles, OneCompleteTablePerFolder)
{
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 69) << files.join(',').toStdString();

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/en.qm")));
    for (const auto& key : kKeys)
        EXPECT_FALSE(lookup(english, key).isEmpty()) << key.toStdString();

    for (const auto& row : LanguageMapper::supported()) {
        SCOPED_TRACE(row.lproj.toStdString());
        QTranslator table;
        ASSERT_TRUE(table.load(QStringLiteral(":/i18n/") + row.lproj + QStringLiteral(".qm")));
        int sameAsEnglish = 0;
        for (const auto& key : kKeys) {
            const QString text = lookup(table, key);
            EXPECT_FALSE(text.trimmed().isEmpty()) << key.toStdString();
            if (text == lookup(english, key))
                ++sameAsEnglish;
        }
        // The keyword goes where the table puts its one placeholder.
        EXPECT_EQ(lookup(table, "search_no_match").count(QStringLiteral("%1")), 1);
        EXPECT_TRUE(lookup(table, "rating_title").contains(QStringLiteral("Pelimora")));
        // A copied English table would pass the checks above; loanwords such
        // as "Anime" or "Audio" legitimately match.
        if (row.lproj != u"en") {
            EXPECT_LE(sameAsEnglish, 6);
        }
    }
}

TEST_F(StringTablesTest, LooksUpTheEffectiveLanguage)
{
    struct Case {
        std::optional<const char*> chosen;
        QStringList system;
        const char* key;
        QString expected;
    };
    const Case cases[] = {
        {std::nullopt, {"en-US"}, "privacy_policy", "Privacy Policy"},
        {std::nullopt, {"pt-BR"}, "episodes", QStringLiteral("Episódios")},
        {std::nullopt, {"zh-Hant-HK"}, "resolution", QStringLiteral("解像度")},
        {std::nullopt, {"zh-TW"}, "resolution", QStringLiteral("解析度")},
        {"zh_CN", {"en-US"}, "resolution", QStringLiteral("分辨率")},
        {"in", {"en-US"}, "cancel", "Batal"},
        {"iw", {"en-US"}, "cancel", QStringLiteral("ביטול")},
        {"tl", {"ru-RU"}, "cancel", "Kanselahin"},
        {"ar_EG", {"en-US"}, "watch_now", QStringLiteral("اتفرج دلوقتي")},
    };
    for (const auto& c : cases) {
        SystemLocale::setPreferredLanguagesForTesting(c.system);
        LanguageMapper::setUserSelected(
            c.chosen ? LanguageMapper::match(QString::fromLatin1(*c.chosen).replace(u'_', u'-'))
                     : std::nullopt);
        if (c.chosen) {
            ASSERT_TRUE(LanguageMapper::userSelected());
            EXPECT_EQ(LanguageMapper::userSelected()->apiCode, *c.chosen);
        }
        EXPECT_EQ(L::s(c.key), c.expected) << c.key << " " << c.system.join(',').toStdString();
    }
}

TEST_F(StringTablesTest, MissingKeyYieldsTheKey)
{
    const QString keys[] = {"no_such_key", "", "Tab_Movies", "tab_movies "};
    for (const auto& key : keys)
        EXPECT_EQ(L::s(key), key);
    // Fixed English texts are keys of their own and read as written.
    EXPECT_EQ(L::s(QStringLiteral("Check for Updates…")), QStringLiteral("Check for Updates…"));
    EXPECT_EQ(L::s("search_no_match").arg("cats"), QStringLiteral("No results for “cats”"));
}

TEST_F(StringTablesTest, MissingFolderFallsBackToTheSystemsTable)
{
    SystemLocale::setPreferredLanguagesForTesting(QStringList{"it-IT"});
    EXPECT_EQ(L::detail::localizedString("xx-Missing", "cancel"), "Annulla");
    EXPECT_EQ(L::detail::localizedString("xx-Missing", "no_such_key"), "no_such_key");
    EXPECT_EQ(L::detail::localizedString("../en", "cancel"), "Annulla");
}

// Swedish is left to this test alone, so its table is still unopened here.
TEST_F(StringTablesTest, ConcurrentFirstLookupsOpenTheTableOnce)
{
    LanguageMapper::setUserSelected(LanguageMapper::match("sv"));
    const int openedBefore = L::detail::openedTableCount();

    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<QString> results(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            results[i] = L::s("cancel");
        });
    }
    for (auto& t : threads)
        t.join();

    for (const auto& r : results)
        EXPECT_EQ(r, "Avbryt");
    EXPECT_EQ(L::detail::openedTableCount(), openedBefore + 1);
}

}  // namespace
