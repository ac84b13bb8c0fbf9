/*
 * Checks how AppInfo::zone() chooses a country code and how AppInfo::setIpLocation() adopts one. A
 * usable code stored under kCountryCode wins, then the SystemLocale region, then "US". Stored
 * codes and adopted service codes are cached in memory, while the region fallback is not. The
 * fixture pins the region to "DE" and clears the cache before and after each test.
 */
#include "Core/Networking/AppInfo.h"

#include "Core/Localization/SystemLocale.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include "support/TempSettings.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<PreferencesStore> store()
{
    return PreferencesStore::standard();
}

// Reads kCountryCode back as text, to show what setIpLocation() persisted.
std::optional<QString> storedCode()
{
    return store()->string(UserDefaultsStorage::kCountryCode);
}

class AppInfoZoneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppInfo::resetCachedZoneForTesting();
        SystemLocale::setRegionCodeForTesting(QStringLiteral("DE"));
    }
    void TearDown() override
    {
        SystemLocale::setRegionCodeForTesting(std::nullopt);
        AppInfo::resetCachedZoneForTesting();
    }

    testsupport::TempSettings settings;
};

TEST_F(AppInfoZoneTest, FallsBackFromStoredCodeToRegionToUS)
{
    struct Case {
        const char* name;
        std::optional<nlohmann::json> stored;
        QString region;
        QString expected;
    };
    // Stored values are skipped when empty, not text, holding a control character, or longer than
    // eight characters, and the region is used instead. An empty region gives "US", and a digit
    // region such as "419" passes through unchanged.
    const Case cases[] = {
        {"stored code wins over the region", "CH", "US", "CH"},
        {"stored code in lower case, kept as it is", "ch", "US", "ch"},
        {"nothing stored", std::nullopt, "DE", "DE"},
        {"stored empty text counts as absent", "", "DE", "DE"},
        {"stored non-text counts as absent", 44, "DE", "DE"},
        {"stored text that is no country code", "DE\r\nX-Evil: 1", "AT", "AT"},
        {"no region", std::nullopt, "", "US"},
        {"region of digits", std::nullopt, "419", "419"},
        {"stored code longer than a header takes", "ABCDEFGHI", "AT", "AT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A usable stored code from the previous case would otherwise stay cached and mask this
        // one.
        AppInfo::resetCachedZoneForTesting();
        if (c.stored)
            store()->setValue(UserDefaultsStorage::kCountryCode, *c.stored);
        else
            store()->remove(UserDefaultsStorage::kCountryCode);
        SystemLocale::setRegionCodeForTesting(c.region);
        EXPECT_EQ(AppInfo::zone(), c.expected);
    }
}

TEST_F(AppInfoZoneTest, RegionFallbackIsNotCachedButAStoredCodeIs)
{
    // An empty stored code falls back to the region, and that result is not cached.
    store()->setValue(UserDefaultsStorage::kCountryCode, "");
    EXPECT_EQ(AppInfo::zone(), "DE");
    // Storage is read again on the next call.
    store()->setValue(UserDefaultsStorage::kCountryCode, "BR");
    EXPECT_EQ(AppInfo::zone(), "BR");
    // Now cached: storage is no longer read.
    store()->setValue(UserDefaultsStorage::kCountryCode, "MX");
    EXPECT_EQ(AppInfo::zone(), "BR");
}

TEST_F(AppInfoZoneTest, ServiceCodeIsAdoptedAndSurvivesRelaunch)
{
    store()->setValue(UserDefaultsStorage::kCountryCode, "CH");
    EXPECT_EQ(AppInfo::zone(), "CH");

    // Adopting a service code overwrites both storage and the in-memory value.
    AppInfo::setIpLocation("JP");
    EXPECT_EQ(storedCode(), QStringLiteral("JP"));
    store()->remove(UserDefaultsStorage::kCountryCode);
    EXPECT_EQ(AppInfo::zone(), "JP");  // from memory, not from storage

    AppInfo::setIpLocation("KR");
    settings.relaunch();
    // After the relaunch and with the cache cleared, the code can only come from storage.
    AppInfo::resetCachedZoneForTesting();
    EXPECT_EQ(AppInfo::zone(), "KR");
}

// The code is stored as the service sent it; only what cannot go into a
// header (a control character, more than 8 characters) or nothing is
// refused.
TEST_F(AppInfoZoneTest, ServiceCodeIsTakenAsItCame)
{
    // Codes from one to eight characters are kept as sent, whatever their case, digits or
    // non-ASCII letters. Empty codes, codes of nine or more characters, and codes holding a
    // control character such as CR, LF, tab, DEL or U+0085 are refused.
    struct Case {
        QString code;
        std::optional<QString> adopted;
    };
    const Case cases[] = {
        {"jp", "jp"},
        {"Gb", "Gb"},
        {"JPN", "JPN"},
        {"J", "J"},
        {"419", "419"},
        {"ABCDEFGH", "ABCDEFGH"},
        {QStringLiteral("ÄB"), QStringLiteral("ÄB")},
        {"", std::nullopt},
        {"ABCDEFGHI", std::nullopt},
        {"J\r", std::nullopt},
        {"\nX", std::nullopt},
        {"D\tE", std::nullopt},
        {QStringLiteral("D\u007fE"), std::nullopt},
        {QStringLiteral("D\u0085E"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        AppInfo::resetCachedZoneForTesting();
        // Adopting "FR" first shows that a refused code leaves the previous one in place.
        AppInfo::setIpLocation("FR");
        AppInfo::setIpLocation(c.code);
        const QString expected = c.adopted.value_or(QStringLiteral("FR"));
        EXPECT_EQ(AppInfo::zone(), expected);
        EXPECT_EQ(storedCode(), expected);
        // With the cache cleared, the second read comes from storage, proving the code was also
        // persisted.
        AppInfo::resetCachedZoneForTesting();
        EXPECT_EQ(AppInfo::zone(), expected);
    }
}

}  // namespace
