/*
 * Tests LocalizationManager against temporary settings and a captured log, with the system's
 * preferred languages pinned to French then English, so following the system resolves to French.
 * Each test builds its own manager, which reads the stored choice when it is constructed. select()
 * writes the stored choice and folder list, logs one line, emits selectedChanged and
 * choiceApplied, and changes what L::s returns. Choosing what is already chosen must do none of
 * this. The static picker list is checked for its size and order.
 */
#include "Core/Localization/LocalizationManager.h"

#include "Core/Localization/L.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include "support/LogCapture.h"
#include "support/TempSettings.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Counts selectedChanged emissions through a lambda that captures this, so each test declares it
// after the manager it watches and keeps it in place.
struct SignalCount {
    explicit SignalCount(LocalizationManager& manager)
    {
        QObject::connect(&manager, &LocalizationManager::selectedChanged, [this] { ++n; });
    }
    int count() const { return n; }
    int n = 0;
};

// The same store the manager reads its choice from at construction, so tests can seed a choice
// before building a manager and inspect the keys after select().
std::shared_ptr<PreferencesStore> store()
{
    return PreferencesStore::standard();
}

// Looks a row up by apiCode, not by folder name. An unknown code records a non-fatal failure and
// returns a default row, so the test goes on and reports the later mismatches as well.
SupportedLanguage row(const char* apiCode)
{
    for (const auto& r : LanguageMapper::supported())
        if (r.apiCode == QLatin1String(apiCode))
            return r;
    ADD_FAILURE() << "no row " << apiCode;
    return {};
}

class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // French comes first, so with no choice the effective API language is fr. The
        // back-to-system log line and the "Annuler" text both depend on this order.
        SystemLocale::setPreferredLanguagesForTesting(QStringList{"fr-FR", "en-US"});
        // Drops anything logged while the fixture was being built, so lines() holds only what the
        // test itself causes.
        log.clear();
    }
    // Unpins the list so tests that run later read the real system languages.
    void TearDown() override { SystemLocale::setPreferredLanguagesForTesting(std::nullopt); }

    QStringList lines() const { return log.lines(); }

    testsupport::TempSettings settings;
    testsupport::LogCapture log;
};

TEST_F(LocalizationManagerTest, StartsWithTheStoredChoice)
{
    // The stored value is an apiCode with an underscore, and it resolves to the row whose folder
    // is nb-NO.
    store()->setValue(UserDefaultsStorage::kSelectedLanguage, "nb_NO");
    LocalizationManager manager;
    ASSERT_TRUE(manager.selected());
    EXPECT_EQ(manager.selected()->lproj, "nb-NO");
    EXPECT_EQ(manager.selectedValue().value<SupportedLanguage>().apiCode, "nb_NO");

    // The hyphenated spelling is the folder, not the apiCode, so it matches no row and the manager
    // starts with no choice.
    store()->setValue(UserDefaultsStorage::kSelectedLanguage, "nb-NO");
    LocalizationManager unknown;
    EXPECT_FALSE(unknown.selected());
    // With no choice, the QVariant form is invalid rather than holding a default row.
    EXPECT_FALSE(unknown.selectedValue().isValid());
}

TEST_F(LocalizationManagerTest, SelectingALanguageStoresLogsAndReports)
{
    LocalizationManager manager;
    SignalCount changed(manager);
    QStringList applied;
    // Inside the handler, the number of log lines must already equal the number of reports, which
    // proves the line is logged before choiceApplied fires.
    QObject::connect(&manager, &LocalizationManager::choiceApplied, [&](const QString& apiLanguage) {
        applied << apiLanguage;
        // Reported once its line is logged.
        EXPECT_EQ(lines().size(), applied.size());
    });

    manager.select(row("de"));

    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(manager.selected());
    EXPECT_EQ(manager.selected()->apiCode, "de");
    EXPECT_EQ(store()->string(UserDefaultsStorage::kSelectedLanguage), QStringLiteral("de"));
    // The folder list holds exactly one entry: the chosen row's folder.
    EXPECT_EQ(store()->stringList(UserDefaultsStorage::kAppleLanguages), QStringList{"de"});
    EXPECT_EQ(lines(), QStringList{"[Pelimora][I][APP] 语言切换 → German (API language=de)"});
    EXPECT_EQ(applied, QStringList{"de"});

    // The stored folder list is the folder, not the apiCode.
    manager.select(row("iw"));
    EXPECT_EQ(store()->stringList(UserDefaultsStorage::kAppleLanguages), QStringList{"he"});
    EXPECT_EQ(store()->string(UserDefaultsStorage::kSelectedLanguage), QStringLiteral("iw"));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(LocalizationManagerTest, ChoosingWhatIsChosenChangesNothing)
{
    struct Case {
        const char* name;
        std::optional<const char*> initial;
        std::optional<const char*> chosen;
    };
    const Case cases[] = {
        {"same row again", "ja", "ja"},
        {"system while following the system", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the folder list first lets the last check prove that select() did not write it.
        store()->remove(UserDefaultsStorage::kAppleLanguages);
        if (c.initial)
            store()->setValue(UserDefaultsStorage::kSelectedLanguage, *c.initial);
        else
            store()->remove(UserDefaultsStorage::kSelectedLanguage);
        LocalizationManager manager;
        SignalCount changed(manager);
        QSignalSpy applied(&manager, &LocalizationManager::choiceApplied);
        // Cleared after construction, so only what select() logs is counted.
        log.clear();

        // Another row with the same apiCode counts as the same choice.
        manager.select(c.chosen ? std::optional(row(*c.chosen)) : std::nullopt);

        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(applied.count(), 0);
        EXPECT_TRUE(lines().isEmpty()) << lines().join('\n').toStdString();
        EXPECT_FALSE(store()->value(UserDefaultsStorage::kAppleLanguages).has_value());
    }
}

TEST_F(LocalizationManagerTest, BackToTheSystemRemovesBothKeysAndReportsTheSystemLanguage)
{
    LocalizationManager manager;
    manager.select(row("ko"));
    // The counter and the spy are attached after choosing ko, so they count only the return to the
    // system.
    SignalCount changed(manager);
    QSignalSpy applied(&manager, &LocalizationManager::choiceApplied);
    log.clear();

    manager.select(std::nullopt);

    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(manager.selected());
    EXPECT_FALSE(store()->value(UserDefaultsStorage::kSelectedLanguage).has_value());
    EXPECT_FALSE(store()->value(UserDefaultsStorage::kAppleLanguages).has_value());
    EXPECT_EQ(lines(), QStringList{"[Pelimora][I][APP] 语言切换 → 跟随系统 (API language=fr)"});
    ASSERT_EQ(applied.count(), 1);
    // The report carries the system's language as an API code: "fr" from the pinned "fr-FR".
    EXPECT_EQ(applied[0][0].toString(), "fr");
}

TEST_F(LocalizationManagerTest, MenuSelectionByApiCode)
{
    LocalizationManager manager;
    // zh_HK resolves to the zh-Hant-HK folder. An unknown code below leaves the current choice
    // alone, while an empty string goes back to following the system.
    manager.selectApiCode("zh_HK");
    ASSERT_TRUE(manager.selected());
    EXPECT_EQ(manager.selected()->lproj, "zh-Hant-HK");
    manager.selectApiCode("not-a-code");
    EXPECT_EQ(manager.selected()->apiCode, "zh_HK");
    manager.selectApiCode(QString());
    EXPECT_FALSE(manager.selected());
}

TEST(LocalizationPicker, SortsAllRowsByDisplayName)
{
    const auto items = LocalizationManager::pickerItems();
    // 69 rows, the same count as the embedded table files in StringTablesTest.
    ASSERT_EQ(items.size(), 69);
    for (qsizetype i = 1; i < items.size(); ++i)
        EXPECT_LE(items[i - 1].displayName, items[i].displayName) << i;
    auto position = [&items](const char* name) {
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i].displayName == QString::fromUtf8(name))
                return i;
        return qsizetype(-1);
    };
    EXPECT_EQ(items.first().displayName, "Afrikaans");
    EXPECT_EQ(items.last().displayName, "Vietnamese");
    // The order is plain string comparison, so a name sorts directly before its longer variants:
    // "Arabic" < "Arabic (Egypt)".
    EXPECT_EQ(position("Arabic") + 1, position("Arabic (Egypt)"));
    EXPECT_LT(position("Chinese (Hong Kong)"), position("Chinese (Simplified)"));
    EXPECT_LT(position("Chinese (Simplified)"), position("Chinese (Traditional)"));
    EXPECT_EQ(position("Norwegian") + 1, position("Norwegian Bokm\u00e5l"));
    // The shared instance exposes the same list in value form.
    EXPECT_EQ(LocalizationManager::shared().pickerItemsValue().size(), 69);
}

TEST_F(LocalizationManagerTest, SwitchingLanguageChangesStringsAtOnce)
{
    LocalizationManager manager;
    EXPECT_EQ(L::s("cancel"), "Annuler");  // the system's French
    // Each select() takes effect on the very next lookup, with no object rebuilt in between.
    manager.select(row("ja"));
    EXPECT_EQ(L::s("cancel"), QStringLiteral("キャンセル"));
    manager.select(row("de"));
    EXPECT_EQ(L::s("cancel"), "Abbrechen");
    manager.select(std::nullopt);
    EXPECT_EQ(L::s("cancel"), "Annuler");
}

}  // namespace
