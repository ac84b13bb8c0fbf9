/*
 * Tests PrivacyDialogModel: the static rule that decides the report checkbox from the refused flag
 * and the zone, each reset reading the zone in force, and the document links and confirm signal.
 * SetUp fixes the system region at US and clears the cached zone, and TearDown undoes both. The
 * zone therefore falls back to US unless a stored country code or an IP location is set.
 */
#include "Core/Localization/L.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Networking/AppInfo.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Features/MainPage/PrivacyDialogModel.h"

#include "support/TempSettings.h"

#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

namespace {

using DocType = MainPageViewModel::PrivacyDocType;

class PrivacyDialogModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SystemLocale::setRegionCodeForTesting(QStringLiteral("US"));
        AppInfo::resetCachedZoneForTesting();
    }
    void TearDown() override
    {
        SystemLocale::setRegionCodeForTesting(std::nullopt);
        AppInfo::resetCachedZoneForTesting();
    }

    testsupport::TempSettings settings;
};

TEST_F(PrivacyDialogModelTest, InitialCheckboxFollowsTheRefusalAndTheZone)
{
    struct Case {
        bool forceRefused;
        QString zone;
        bool checked;
    };
    // A refused flag always means unchecked. Otherwise a box is unchecked only for an exact table
    // entry: lower case, empty, three-letter, space-padded or unlisted codes stay checked.
    const Case cases[] = {
        {true, "US", false},  {false, "US", true},  {false, "DE", false}, {false, "GB", false}, {false, "JP", false},
        {false, "UY", false}, {false, "AT", false}, {false, "CH", false}, {false, "de", true},  {false, "", true},
        {false, "DEU", true}, {false, " DE", true}, {false, "CN", true},  {false, "EU", true},  {true, "DE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forceRefused=" << c.forceRefused << " zone='" << c.zone.toStdString()
                                        << "'");
        EXPECT_EQ(PrivacyDialogModel::initialReportChecked(c.forceRefused, c.zone), c.checked);
    }

    // Every code of the table turns sharing off, and the table has no
    // repeats.
    QSet<QString> codes;
    for (const char* code : PrivacyDialogModel::kReportOffZones) {
        codes.insert(QString::fromLatin1(code));
        EXPECT_FALSE(PrivacyDialogModel::initialReportChecked(false, QString::fromLatin1(code))) << code;
    }
    // Counting distinct entries shows the table has no repeats.
    EXPECT_EQ(codes.size(), 41);
}

TEST_F(PrivacyDialogModelTest, EachShowingReadsTheZoneInForce)
{
    PrivacyDialogModel model;
    model.reset();
    EXPECT_TRUE(model.isReportChecked());  // system region US

    // A country code stored earlier wins over the system region.
    PreferencesStore::standard()->setValue(UserDefaultsStorage::kCountryCode, "CH");
    // Clearing the cache makes AppInfo read the stored code on the next reset.
    AppInfo::resetCachedZoneForTesting();
    model.reset();
    EXPECT_FALSE(model.isReportChecked());

    // The user's click holds until the next showing starts from the rule.
    model.setReportChecked(true);
    EXPECT_TRUE(model.isReportChecked());
    // reset reapplies the rule and discards the earlier click.
    model.reset();
    EXPECT_FALSE(model.isReportChecked());

    // The IP location now decides over the stored CH: BR gives unchecked, while MX gives checked.
    AppInfo::setIpLocation("BR");
    model.setForceRefused(false);
    model.reset();
    EXPECT_FALSE(model.isReportChecked());
    AppInfo::setIpLocation("MX");
    model.reset();
    EXPECT_TRUE(model.isReportChecked());
    // The service's code as it came: a lower-case code is not in the table.
    AppInfo::setIpLocation("de");
    model.reset();
    EXPECT_TRUE(model.isReportChecked());
    AppInfo::setIpLocation("DE");
    model.reset();
    EXPECT_FALSE(model.isReportChecked());
    model.setForceRefused(true);
    model.reset();
    EXPECT_FALSE(model.isReportChecked());
}

TEST_F(PrivacyDialogModelTest, ButtonHandsOnTheCheckboxAndLinksTheirDocuments)
{
    PrivacyDialogModel model;
    model.reset();
    QSignalSpy confirmed(&model, &PrivacyDialogModel::confirmed);
    std::vector<DocType> opened;
    QObject::connect(&model, &PrivacyDialogModel::documentRequested, [&](DocType type) { opened.push_back(type); });

    // The links in order, captioned from the string tables.
    const QVariantList documents = model.documents();
    ASSERT_EQ(documents.size(), 3);
    const char* keys[] = {"terms_conditions", "privacy_policy", "uxp"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(documents[i].toMap().value("caption").toString(), L::s(keys[i]));
        EXPECT_NE(documents[i].toMap().value("caption").toString(), QString(keys[i])) << "no English text";
    }
    EXPECT_EQ(model.confirmCaption(), L::s("get_started"));

    // Indices 3 and -1 are out of range and ignored. The others open in call order.
    for (int index : {1, 0, 2, 3, -1})
        model.openDocument(index);
    EXPECT_EQ(opened, (std::vector<DocType>{DocType::privacy, DocType::terms, DocType::uxp}));
    // Opening a document leaves the checkbox alone and answers nothing.
    EXPECT_TRUE(model.isReportChecked());
    EXPECT_EQ(confirmed.count(), 0);

    // confirm emits the checkbox state in force as its only argument.
    model.confirm();
    model.setReportChecked(false);
    model.confirm();
    ASSERT_EQ(confirmed.count(), 2);
    EXPECT_TRUE(confirmed[0][0].toBool());
    EXPECT_FALSE(confirmed[1][0].toBool());
}

}  // namespace
