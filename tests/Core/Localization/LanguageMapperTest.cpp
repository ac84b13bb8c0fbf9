/*
 * Tests for LanguageMapper: the supported-language table checked row by row against a fixture
 * file, the matching of system locale identifiers onto rows, and the stored user choice read and
 * written through PreferencesStore. The last two tests cover how a current and an effective
 * language are picked from the stored choice, a stored language list and the system's languages.
 * The fixture overrides the system's preferred languages before each test and lifts the override
 * afterwards, and holds a TempSettings for the test's lifetime.
 */
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include "support/TempSettings.h"

#include <QSet>
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace {

// Fetched afresh on every call rather than kept, so each read and write goes through whatever
// PreferencesStore::standard() hands out at that moment, including after settings.relaunch().
std::shared_ptr<PreferencesStore> store()
{
    return PreferencesStore::standard();
}

class LanguageMapperTest : public ::testing::Test {
protected:
    // An empty list, not nullopt, so no case sees the machine's own languages; the nullopt in
    // TearDown lifts the override again.
    void SetUp() override { SystemLocale::setPreferredLanguagesForTesting(QStringList{}); }
    void TearDown() override { SystemLocale::setPreferredLanguagesForTesting(std::nullopt); }

    testsupport::TempSettings settings;
};

// Turns an absent row into the marker "<absent>", so optional results compare as plain strings and
// a failure prints a readable name.
QString nameOf(const std::optional<SupportedLanguage>& row)
{
    return row ? row->displayName : QStringLiteral("<absent>");
}

TEST(LanguageTable, HoldsSixtyNineRowsWithUniqueCodesAndFolders)
{
    const auto& table = LanguageMapper::supported();
    ASSERT_EQ(table.size(), 69);
    QSet<QString> codes, folders;
    for (const auto& row : table) {
        codes.insert(row.apiCode);
        // Folders are lowercased before counting, so two folders that differ only in letter case
        // count as one and fail the uniqueness check.
        folders.insert(row.lproj.toLower());
        // Region variants: underscore in the code, hyphen in the folder.
        EXPECT_EQ(row.apiCode.contains(u'_'), row.lproj.contains(u'-')) << row.apiCode.toStdString();
    }
    EXPECT_EQ(codes.size(), 69);
    EXPECT_EQ(folders.size(), 69);

    EXPECT_EQ(table.first().apiCode, "af");
    EXPECT_EQ(table.last().apiCode, "zh_TW");
    // Every row, in order, against the published table (catches a typo in
    // any code, folder or name).
    const QList<QByteArray> lines = testsupport::readFixture("localization/languages.tsv").trimmed().split('\n');
    // Asserted before the loop so that table[i] stays in range; ASSERT_EQ also stops the test on a
    // mismatch instead of reading past the shorter list.
    ASSERT_EQ(lines.size(), table.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList cells = QString::fromUtf8(lines[i]).split(u'\t');
        // Asserted so that cells[2] below is in range when a fixture line has too few tabs.
        ASSERT_EQ(cells.size(), 3) << i;
        EXPECT_EQ(table[i].apiCode, cells[0]) << i;
        EXPECT_EQ(table[i].lproj, cells[1]) << i;
        EXPECT_EQ(table[i].displayName, cells[2]) << i;
    }
}

// Identifiers may use '-' or '_' and any letter case ("DE-at" gives German). A region picks its
// own row only where the table has one (ar-EG versus ar-SA). For Chinese, Hant with HK or MO, or
// plain MO, goes to Hong Kong. Hans-HK goes to Simplified, and bare "zh" also gives Simplified.
// "nn-NO" matches nothing, while "no" has its own row.
TEST(LanguageMatch, MapsSystemIdentifiersOntoRows)
{
    struct Case {
        const char* identifier;
        const char* expected;  // displayName, or nullptr for absent
    };
    const Case cases[] = {
        {"en_US", "English"},
        {"en-GB", "English"},
        {"pt-BR", "Portuguese"},
        {"ar-SA", "Arabic"},
        {"ar-EG", "Arabic (Egypt)"},
        {"ar_EG", "Arabic (Egypt)"},
        {"id", "Indonesian"},
        {"id-ID", "Indonesian"},
        {"he-IL", "Hebrew"},
        {"fil-PH", "Filipino"},
        {"nb", "Norwegian Bokm\u00e5l"},
        {"nb-NO", "Norwegian Bokm\u00e5l"},
        {"no", "Norwegian"},
        {"nn-NO", nullptr},
        {"ur-PK", "Urdu (India)"},
        {"pa", "Punjabi"},
        {"or", "Odia"},
        {"zh-Hans-CN", "Chinese (Simplified)"},
        {"zh-CN", "Chinese (Simplified)"},
        {"zh-SG", "Chinese (Simplified)"},
        {"zh", "Chinese (Simplified)"},
        {"zh-Hant-TW", "Chinese (Traditional)"},
        {"zh_Hant_TW", "Chinese (Traditional)"},
        {"zh-TW", "Chinese (Traditional)"},
        {"zh-Hant", "Chinese (Traditional)"},
        {"zh-HK", "Chinese (Hong Kong)"},
        {"zh-Hant-HK", "Chinese (Hong Kong)"},
        {"zh-Hant-MO", "Chinese (Hong Kong)"},
        {"zh-MO", "Chinese (Hong Kong)"},
        {"zh-Hans-HK", "Chinese (Simplified)"},
        {"DE-at", "German"},
        {"C", nullptr},
        {"", nullptr},
        {"--", nullptr},
        {"xx-YY", nullptr},
    };
    for (const auto& c : cases) {
        const auto row = LanguageMapper::match(QString::fromUtf8(c.identifier));
        EXPECT_EQ(nameOf(row), c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("<absent>"))
            << "identifier: " << c.identifier;
    }
}

// The stored value must equal an apiCode exactly: case-sensitive and untrimmed. "in" maps to
// Indonesian, but the folder-style "id" does not, and a non-string JSON value such as 42 gives
// nothing.
TEST_F(LanguageMapperTest, UserSelectedNeedsAnExactApiCode)
{
    struct Case {
        std::optional<nlohmann::json> stored;
        const char* expected;
    };
    const Case cases[] = {
        {std::nullopt, nullptr}, {"zh_TW", "Chinese (Traditional)"},
        {"in", "Indonesian"},    {"zh-tw", nullptr},
        {"ZH_TW", nullptr},      {" de", nullptr},
        {"id", nullptr},  // a folder name, not an apiCode
        {"", nullptr},           {42, nullptr},
    };
    for (const auto& c : cases) {
        // The key is removed for the nullopt case so that the previous iteration's value cannot
        // leak into it.
        if (c.stored)
            store()->setValue(UserDefaultsStorage::kSelectedLanguage, *c.stored);
        else
            store()->remove(UserDefaultsStorage::kSelectedLanguage);
        EXPECT_EQ(nameOf(LanguageMapper::userSelected()),
                  c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("<absent>"))
            << "stored: " << (c.stored ? c.stored->dump() : "nothing");
    }
}

// The row is found from "he", yet "iw" is what gets stored. That is Hebrew's apiCode, as distinct
// from the identifier used to match it. relaunch() checks that the stored value is read back after
// a restart.
TEST_F(LanguageMapperTest, SetUserSelectedStoresApiCodeOrRemovesIt)
{
    const auto hebrew = LanguageMapper::match("he");
    ASSERT_TRUE(hebrew);
    LanguageMapper::setUserSelected(hebrew);
    EXPECT_EQ(store()->string(UserDefaultsStorage::kSelectedLanguage), QStringLiteral("iw"));
    settings.relaunch();
    EXPECT_EQ(nameOf(LanguageMapper::userSelected()), "Hebrew");

    // Clearing removes the key entirely rather than writing an empty value, as value() having no
    // value shows.
    LanguageMapper::setUserSelected(std::nullopt);
    EXPECT_FALSE(store()->value(UserDefaultsStorage::kSelectedLanguage).has_value());
    EXPECT_FALSE(LanguageMapper::userSelected());
}

// The first entry of the stored list that matches a row wins: "xx" is skipped and "fil" gives
// Filipino. With no match, or with an empty list, the system list is walked next, so "xx" falls
// through to German and an empty list to French. With nothing matched at all, the result is
// English; "C" alone gives English.
TEST_F(LanguageMapperTest, CurrentWalksStoredListThenSystemThenEnglish)
{
    struct Case {
        std::optional<QStringList> appleLanguages;
        QStringList system;
        const char* expected;
    };
    const Case cases[] = {
        {std::nullopt, {}, "English"},
        {std::nullopt, {"C"}, "English"},
        {std::nullopt, {"nn-NO", "sv-SE", "de"}, "Swedish"},
        {std::nullopt, {"zh-Hant-HK", "en"}, "Chinese (Hong Kong)"},
        {QStringList{"ja"}, {"de-DE"}, "Japanese"},
        {QStringList{"xx", "fil"}, {"de-DE"}, "Filipino"},
        {QStringList{"xx"}, {"de-DE"}, "German"},
        {QStringList{}, {"fr-CA"}, "French"},
    };
    for (const auto& c : cases) {
        if (c.appleLanguages) {
            // The list is written as a JSON array of plain strings, the shape setValue takes.
            nlohmann::json list = nlohmann::json::array();
            for (const auto& id : *c.appleLanguages)
                list.push_back(id.toStdString());
            store()->setValue(UserDefaultsStorage::kAppleLanguages, list);
        } else {
            store()->remove(UserDefaultsStorage::kAppleLanguages);
        }
        SystemLocale::setPreferredLanguagesForTesting(c.system);
        EXPECT_EQ(LanguageMapper::current().displayName, QString::fromUtf8(c.expected))
            << "system: " << c.system.join(',').toStdString();
    }
}

// The result is the user's choice when its code is in the table, otherwise whatever the system
// languages yield, here "ko" from "ko-KR".
TEST_F(LanguageMapperTest, EffectiveIsTheChoiceElseTheSystemLanguage)
{
    SystemLocale::setPreferredLanguagesForTesting(QStringList{"ko-KR"});
    EXPECT_EQ(LanguageMapper::effective().apiCode, "ko");
    store()->setValue(UserDefaultsStorage::kSelectedLanguage, "pa_IN");
    EXPECT_EQ(LanguageMapper::effective().apiCode, "pa_IN");
    // A stored code outside the table counts as no choice, and stays stored.
    store()->setValue(UserDefaultsStorage::kSelectedLanguage, "klingon");
    EXPECT_EQ(LanguageMapper::effective().apiCode, "ko");
    EXPECT_EQ(store()->string(UserDefaultsStorage::kSelectedLanguage), QStringLiteral("klingon"));
}

}  // namespace
