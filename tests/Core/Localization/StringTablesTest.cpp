/*
 * Checks the embedded .qm string tables under :/i18n and the L::s lookups built on them. The
 * StringTableFiles tests load each table directly through QTranslator. They require one file per
 * supported folder, a non-blank text for every listed key and for every key the sources name, the
 * same placeholders as English, and different words for texts shown in the same place. The
 * StringTablesTest fixture pins the system languages to English. It then checks which table L::s
 * reads for a chosen or system language, what unknown keys and folders yield, and that concurrent
 * first lookups open a table once.
 */
#include "Core/Localization/L.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/SystemLocale.h"

#include "support/TempSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

namespace {

// Keys every table must translate. In a non-English table, at most six of them may read the same
// as the English text.
const QStringList kKeys = {
    "search_hint",
    "tab_movies",
    "tab_series",
    "tab_anime",
    "tab_shorts",
    "tab_world_cup",
    "terms_conditions",
    "privacy_policy",
    "uxp",
    "get_started",
    "rating_title",
    "not_satisfied",
    "love_it",
    "cancel",
    "watch_now",
    "filter",
    "filter_blur",
    "search_no_match",
    "subtitle",
    "off",
    "playback_speed",
    "select_subtitle",
    "resolution",
    "audio",
    "episodes",
    "you_may_also_like",
};

// Looks keys up with an empty context. QTranslator returns an empty string for a key it lacks, and
// the tests treat that as missing.
QString lookup(const QTranslator& table, const QString& key)
{
    return table.translate("", key.toUtf8().constData());
}

// Every key the program's sources name: Texts.tr("key") in the screens and
// L::s(QStringLiteral("key")) in the models, read from the source tree.
QSet<QString> keysNamedInSources()
{
    // The source tree is found relative to the fixtures folder, a compile-time path joined by
    // string-literal concatenation.
    const QString sourceDir = QStringLiteral(PELIMORA_TEST_FIXTURES "/../../src");
    // The capture accepts backslash escapes inside the quotes, so a key containing an escaped
    // quote is read whole instead of being cut at that quote.
    const QRegularExpression qmlCall(QStringLiteral(R"re(Texts\.tr\(\s*"((?:[^"\\]|\\.)*)"\s*\))re"));
    const QRegularExpression cppCall(
        QStringLiteral(R"re(L::s\(\s*QStringLiteral\(\s*"((?:[^"\\]|\\.)*)"\s*\)\s*\))re"));
    // Matches a backslash-u escape with four hex digits. Each one is replaced by that single
    // UTF-16 unit, so the key matches the table's spelling.
    const QRegularExpression escapedChar(QStringLiteral(R"re(\\u([0-9A-Fa-f]{4}))re"));
    QSet<QString> keys;
    QDirIterator it(sourceDir, {"*.qml", "*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        // QML files are scanned only for Texts.tr calls and C++ files only for
        // L::s(QStringLiteral(...)) calls; any other form of call is not collected.
        const auto& pattern = path.endsWith(u".qml") ? qmlCall : cppCall;
        for (const auto& match : pattern.globalMatch(text)) {
            QString key = match.captured(1);
            // An escaped character (backslash, u, four hex digits) stands for itself.
            for (auto m = escapedChar.match(key); m.hasMatch(); m = escapedChar.match(key))
                key.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toUShort(nullptr, 16)));
            // A set, so a key named in many files is checked only once per table.
            keys.insert(key);
        }
    }
    return keys;
}

class StringTablesTest : public ::testing::Test {
protected:
    // English keeps the system-language cases and the fallback tests on a known base; individual
    // cases override it.
    void SetUp() override { SystemLocale::setPreferredLanguagesForTesting(QStringList{"en-US"}); }
    void TearDown() override { SystemLocale::setPreferredLanguagesForTesting(std::nullopt); }

    testsupport::TempSettings settings;
};

// Read straight from the embedded files, so this test opens nothing through L.
TEST(StringTableFiles, OneCompleteTablePerFolder)
{
    // One file per supported row. A stray or missing file changes the count, and the message lists
    // the files found.
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 69) << files.join(',').toStdString();

    QTranslator english;
    // English is the reference table, so it must hold every listed key before others are compared
    // with it.
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/en.qm")));
    for (const auto& key : kKeys)
        EXPECT_FALSE(lookup(english, key).isEmpty()) << key.toStdString();

    for (const auto& row : LanguageMapper::supported()) {
        SCOPED_TRACE(row.lproj.toStdString());
        QTranslator table;
        ASSERT_TRUE(table.load(QStringLiteral(":/i18n/") + row.lproj + QStringLiteral(".qm")));
        // Counts the keys whose text equals the English one, to catch a table that was left in
        // English.
        int sameAsEnglish = 0;
        for (const auto& key : kKeys) {
            const QString text = lookup(table, key);
            EXPECT_FALSE(text.trimmed().isEmpty()) << key.toStdString();
            if (text == lookup(english, key))
                ++sameAsEnglish;
        }
        // The keyword goes where the table puts its one placeholder.
        EXPECT_EQ(lookup(table, "search_no_match").count(QStringLiteral("%1")), 1);
        // The rating title must keep the product name untranslated.
        EXPECT_TRUE(lookup(table, "rating_title").contains(QStringLiteral("Pelimora")));
        // A copied English table would pass the checks above; loanwords such
        // as "Anime" or "Audio" legitimately match.
        if (row.lproj != u"en") {
            EXPECT_LE(sameAsEnglish, 6);
        }
    }
}

// A text named in a screen or a model and missing from a table would show
// English (or the key) to that table's readers.
TEST(StringTableFiles, EveryKeyNamedInTheSourcesIsInEveryTable)
{
    const QSet<QString> keys = keysNamedInSources();
    // The scan found the screens' texts, the models' texts and the escaped ones.
    for (const char* known : {"search_placeholder", "page_number", "Check for Updates…", "✓ System Default"})
        EXPECT_TRUE(keys.contains(QString::fromUtf8(known))) << known;
    // A lower bound, so a scan that found almost nothing (a wrong source path, for example) fails
    // instead of passing trivially.
    ASSERT_GE(keys.size(), 30);

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/en.qm")));
    // Single-digit placeholders only. A "%10" would be counted as "%1".
    const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    for (const auto& row : LanguageMapper::supported()) {
        SCOPED_TRACE(row.lproj.toStdString());
        QTranslator table;
        ASSERT_TRUE(table.load(QStringLiteral(":/i18n/") + row.lproj + QStringLiteral(".qm")));
        for (const auto& key : keys) {
            const QString text = lookup(table, key);
            EXPECT_FALSE(text.trimmed().isEmpty()) << "missing " << key.toStdString();
            // The same placeholders as the English text, so arg() fills them all.
            QStringList want, got;
            for (const auto& m : placeholder.globalMatch(lookup(english, key)))
                want << m.captured();
            for (const auto& m : placeholder.globalMatch(text))
                got << m.captured();
            // Sorted, so a language may put the arguments in a different order and still pass.
            want.sort();
            got.sort();
            EXPECT_EQ(got, want) << key.toStdString() << ": " << text.toStdString();
        }
    }
}

// Texts one panel, dialog, menu or bar shows at the same time read as
// different words in every table: a panel whose close button and its "Off"
// entry both read "关闭" leaves the reader to guess which is which. Case, the
// ends' spaces and a closing colon do not make two texts different.
TEST(StringTableFiles, TextsShownTogetherAreDifferentWords)
{
    const struct {
        const char* where;
        QStringList keys;
    } shownTogether[] = {
        {"title player's subtitle panel", {"select_subtitle", "Close", "OFF", "Unknown"}},
        {"title player's speed panel", {"playback_speed", "Close"}},
        {"title player's resolution panel", {"resolution", "Close", "Auto"}},
        {"title player's audio panel", {"audio", "Close", "Unknown"}},
        {"title player's episode panel", {"episodes", "Close"}},
        {"title player's controls", {"playback_speed", "select_subtitle", "resolution", "audio", "episodes"}},
        {"title player's error panel", {"Playback failed", "Retry"}},
        {"native player", {"subtitle", "off", "Back to Web", "Native Player", "Now Playing"}},
        {"search results",
         {"SafeSearch:", "off", "filter_blur", "filter", "previous_page", "next_page", "search", "watch_now"}},
        {"search", {"search_placeholder", "search", "recent_searches"}},
        {"home page", {"tab_movies", "tab_series", "tab_anime", "tab_shorts", "tab_world_cup", "search_hint"}},
        {"rating sheet", {"rating_title", "How would you rate us?", "not_satisfied", "love_it", "cancel"}},
        {"rating sheet's second step", {"Sorry to hear that", "Post", "cancel", "Rate us on the App Store"}},
        {"consent sheet", {"Welcome to Pelimora", "terms_conditions", "privacy_policy", "uxp", "get_started"}},
        {"update alert", {"update_available_title", "open_download_page", "later"}},
        {"up-to-date alert", {"up_to_date_title", "ok"}},
        {"update error alert", {"update_error_title", "ok"}},
        {"menu bar", {"view_menu", "Language"}},
        {"application menu", {"about_app", "Check for Updates…", "quit_app"}},
        {"view menu's command", {"enter_full_screen", "exit_full_screen"}},
        {"browser's toolbar",
         {"Back (Ctrl+[)", "Forward (Ctrl+])", "Reload (Ctrl+R)", "Home", "Search or enter address", "Search",
          "Play in Pelimora Player", "Ad blocking on", "Ad blocking off"}},
        {"browser's failure", {"Page failed to load", "Retry"}},
        {"placeholder page", {"coming_soon", "back"}},
    };
    // Normalizes a text for comparison: it trims, drops one trailing ASCII or full-width colon,
    // trims again and case-folds. " SafeSearch: " becomes "safesearch".
    const auto word = [](QString text) {
        text = text.trimmed();
        if (text.endsWith(u':') || text.endsWith(u'：'))
            text.chop(1);
        return text.trimmed().toCaseFolded();
    };
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/en.qm")));
    for (const auto& group : shownTogether)
        for (const QString& key : group.keys)
            ASSERT_FALSE(lookup(english, key).isEmpty()) << group.where << ": " << key.toStdString();
    // Texts that differ pass; only case and punctuation are set aside.
    EXPECT_NE(word(lookup(english, "Close")), word(lookup(english, "OFF")));
    EXPECT_EQ(word(QStringLiteral(" SafeSearch: ")), word(QStringLiteral("safesearch")));

    // Collects every clash instead of stopping at the first, so one run reports all tables and
    // groups.
    QStringList clashes;
    for (const auto& row : LanguageMapper::supported()) {
        QTranslator table;
        ASSERT_TRUE(table.load(QStringLiteral(":/i18n/") + row.lproj + QStringLiteral(".qm")))
            << row.lproj.toStdString();
        for (const auto& group : shownTogether) {
            for (qsizetype a = 0; a < group.keys.size(); ++a) {
                // Compares each unordered pair once. The 8 search-result keys give 8×7/2 = 28
                // comparisons.
                for (qsizetype b = a + 1; b < group.keys.size(); ++b) {
                    const QString first = lookup(table, group.keys[a]);
                    if (word(first) == word(lookup(table, group.keys[b])))
                        clashes << QStringLiteral("%1, %2: \"%3\" and \"%4\" both read \"%5\"")
                                       .arg(row.lproj, QString::fromUtf8(group.where), group.keys[a], group.keys[b],
                                            first);
                }
            }
        }
    }
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
}

TEST_F(StringTablesTest, LooksUpTheEffectiveLanguage)
{
    struct Case {
        std::optional<const char*> chosen;
        QStringList system;
        const char* key;
        QString expected;
    };
    // The two Chinese system locales must reach different tables, and the old codes in, iw and tl
    // must each resolve to a row.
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
        {"de", {"en-US"}, "search_placeholder", "Filme, Serien suchen..."},
        {"zh_CN", {"en-US"}, "recent_searches", QStringLiteral("最近搜索")},
        {"my", {"en-US"}, "search", QStringLiteral("ရှာရန်")},
        {"ar", {"en-US"}, "Check for Updates…", QStringLiteral("التحقق من وجود تحديثات…")},
    };
    for (const auto& c : cases) {
        SystemLocale::setPreferredLanguagesForTesting(c.system);
        // The apiCode has its underscores turned into hyphens and is matched back to a row. ar_EG
        // becomes ar-EG, and the check below requires the row found to carry ar_EG again.
        LanguageMapper::setUserSelected(
            c.chosen ? LanguageMapper::match(QString::fromLatin1(*c.chosen).replace(u'_', u'-')) : std::nullopt);
        if (c.chosen) {
            ASSERT_TRUE(LanguageMapper::userSelected());
            EXPECT_EQ(LanguageMapper::userSelected()->apiCode, *c.chosen);
        }
        // L::s reads the effective language on each call, so changing the system list or the
        // choice between cases takes effect at once.
        EXPECT_EQ(L::s(c.key), c.expected) << c.key << " " << c.system.join(',').toStdString();
    }
}

TEST_F(StringTablesTest, MissingKeyYieldsTheKey)
{
    // Lookups are exact: a different case or a trailing space gives no match. A missing key,
    // including the empty one, comes back unchanged.
    const QString keys[] = {"no_such_key", "", "Tab_Movies", "tab_movies "};
    for (const auto& key : keys)
        EXPECT_EQ(L::s(key), key);
    // Fixed English texts are keys of their own and read as written.
    EXPECT_EQ(L::s(QStringLiteral("Check for Updates…")), QStringLiteral("Check for Updates…"));
    // The table's single placeholder takes the keyword through arg().
    EXPECT_EQ(L::s("search_no_match").arg("cats"), QStringLiteral("No results for “cats”"));
}

TEST_F(StringTablesTest, MissingFolderFallsBackToTheSystemsTable)
{
    SystemLocale::setPreferredLanguagesForTesting(QStringList{"it-IT"});
    // An unknown folder falls back to the system's Italian table. A path-like name such as "../en"
    // is treated as missing too, not as the English folder.
    EXPECT_EQ(L::detail::localizedString("xx-Missing", "cancel"), "Annulla");
    EXPECT_EQ(L::detail::localizedString("xx-Missing", "no_such_key"), "no_such_key");
    EXPECT_EQ(L::detail::localizedString("../en", "cancel"), "Annulla");
}

// Swedish is left to this test alone, so its table is still unopened here.
TEST_F(StringTablesTest, ConcurrentFirstLookupsOpenTheTableOnce)
{
    LanguageMapper::setUserSelected(LanguageMapper::match("sv"));
    // Counts the tables opened so far in this process. Swedish has not been opened yet, so the
    // first lookup must add exactly one.
    const int openedBefore = L::detail::openedTableCount();

    constexpr int kThreads = 8;
    // The latch holds all eight threads until every one has arrived, so their first lookups
    // overlap.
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
    // Eight concurrent first lookups still open only one table.
    EXPECT_EQ(L::detail::openedTableCount(), openedBefore + 1);
}

}  // namespace
