/*
 * Tests LanguageMenuModel, a list model over a LocalizationManager. Its rows are a system-default
 * entry, a divider, then the supported languages sorted by display name. The fixture sets the
 * system language to French, so the menu's own texts and its label start out French. activate()
 * only queues a choice; once the event loop runs, the manager's selection and the stored choice
 * change. The model then reports dataChanged and textsChanged, and the check mark moves.
 */
#include "Core/Localization/LanguageMenuModel.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Localization/SystemLocale.h"

#include "support/TempSettings.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class LanguageMenuModelTest : public ::testing::Test {
protected:
    void SetUp() override { SystemLocale::setPreferredLanguagesForTesting(QStringList{"fr-FR"}); }
    void TearDown() override { SystemLocale::setPreferredLanguagesForTesting(std::nullopt); }

    // TitleRole carries the "✓ " prefix on the checked row, so a checked title reads, for example,
    // "✓ German".
    QString title(int row) const { return model.data(model.index(row), LanguageMenuModel::TitleRole).toString(); }
    QList<int> checkedRows() const
    {
        QList<int> rows;
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.data(model.index(r), LanguageMenuModel::CheckedRole).toBool())
                rows << r;
        return rows;
    }
    // Scans the visible titles rather than CheckedRole, so tests can confirm that the prefix and
    // the role agree.
    QStringList titlesWithCheckMark() const
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            if (title(r).startsWith(QString::fromUtf8("✓ ")))
                out << title(r);
        return out;
    }
    // Rows are found by apiCode because the rows are sorted by display name; an unknown code gives
    // -1.
    int rowOf(const QString& apiCode) const
    {
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.data(model.index(r), LanguageMenuModel::ApiCodeRole).toString() == apiCode)
                return r;
        return -1;
    }
    // The menu's handler returns, then the choice applies.
    void choose(int row)
    {
        model.activate(row);
        QCoreApplication::processEvents();
    }

    // Members are built in declaration order: settings exist before the manager starts, and the
    // manager before the model that is given its address. They are destroyed in reverse, so the
    // model goes before the manager.
    testsupport::TempSettings settings;
    LocalizationManager manager;
    LanguageMenuModel model{&manager};
};

// 71 rows: the system-default row, the divider and the 69 table rows.
TEST_F(LanguageMenuModelTest, SystemDefaultDividerAndSixtyNineLanguages)
{
    ASSERT_EQ(model.rowCount(), 71);
    // The menu's own texts come from the table of the language in force.
    EXPECT_EQ(title(0), QString::fromUtf8("✓ Langue du système"));
    EXPECT_EQ(model.data(model.index(0), LanguageMenuModel::SymbolRole).toString(), "globe");
    EXPECT_TRUE(model.data(model.index(1), LanguageMenuModel::DividerRole).toBool());
    EXPECT_EQ(model.menuTitle(), "Langue");
    EXPECT_EQ(model.label(), "French");  // the system's language while none is chosen

    // 70 entries besides the divider, sorted by display name, shown verbatim.
    QStringList languages;
    for (int r = LanguageMenuModel::kFirstLanguageRow; r < model.rowCount(); ++r) {
        EXPECT_FALSE(model.data(model.index(r), LanguageMenuModel::DividerRole).toBool());
        EXPECT_TRUE(model.data(model.index(r), LanguageMenuModel::SymbolRole).toString().isEmpty());
        languages << title(r);
    }
    EXPECT_EQ(languages.size(), 69);
    QStringList sorted = languages;
    // A sorted copy compared with the original shows that the model already lists the languages in
    // sorted order.
    std::stable_sort(sorted.begin(), sorted.end());
    EXPECT_EQ(languages, sorted);
    EXPECT_EQ(languages.first(), "Afrikaans");
    EXPECT_LT(languages.indexOf("Arabic"), languages.indexOf("Arabic (Egypt)"));
    EXPECT_TRUE(languages.contains(QString::fromUtf8("Norwegian Bokmål")));

    EXPECT_EQ(checkedRows(), QList<int>{0});
    EXPECT_EQ(titlesWithCheckMark().size(), 1);
}

TEST_F(LanguageMenuModelTest, ExactlyOneCheckMarkFollowsTheChoice)
{
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy texts(&model, &LanguageMenuModel::textsChanged);
    const int german = rowOf("de");
    ASSERT_GE(german, LanguageMenuModel::kFirstLanguageRow);

    model.activate(german);
    // Not while the menu's handler runs: the new language rebuilds the
    // screen the menu may sit in.
    EXPECT_FALSE(manager.selected());
    QCoreApplication::processEvents();
    ASSERT_TRUE(manager.selected());
    EXPECT_EQ(manager.selected()->apiCode, "de");
    // One applied choice gives exactly one dataChanged and one textsChanged. Row 0's title
    // switches to the German text, since the menu's texts follow the language in force.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(texts.count(), 1);
    EXPECT_EQ(title(0), "Systemstandard");
    EXPECT_EQ(title(german), QString::fromUtf8("✓ German"));
    EXPECT_EQ(model.label(), "German");
    EXPECT_EQ(checkedRows(), QList<int>{german});
    EXPECT_EQ(titlesWithCheckMark(), QStringList{QString::fromUtf8("✓ German")});
    EXPECT_EQ(LanguageMapper::userSelected()->apiCode, "de");

    // Choosing row 0 clears both the manager's selection and the stored choice, so the label falls
    // back to the system's French.
    choose(0);
    EXPECT_FALSE(manager.selected());
    EXPECT_EQ(checkedRows(), QList<int>{0});
    EXPECT_EQ(model.label(), "French");
    EXPECT_FALSE(LanguageMapper::userSelected());
}

TEST_F(LanguageMenuModelTest, ChoosingTheCheckedItemOrTheDividerChangesNothing)
{
    QSignalSpy selected(&manager, &LocalizationManager::selectedChanged);
    // None of these four reach the manager: row 0 is already in force, the divider has no action,
    // and -1 and rowCount() are out of range.
    choose(0);  // already following the system
    choose(LanguageMenuModel::kDividerRow);  // the divider has no action
    choose(-1);
    choose(model.rowCount());
    EXPECT_EQ(selected.count(), 0);

    const int hebrew = rowOf("iw");
    choose(hebrew);
    // Re-choosing the language already in force emits selectedChanged only once in total.
    choose(hebrew);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(title(hebrew), QString::fromUtf8("✓ Hebrew"));
}

TEST_F(LanguageMenuModelTest, ChoiceOutlivingItsManagerIsDropped)
{
    auto owned = std::make_unique<LocalizationManager>();
    LanguageMenuModel menu(owned.get());
    // The choice is queued while the manager is alive; the manager is destroyed before the event
    // loop runs.
    menu.activate(LanguageMenuModel::kFirstLanguageRow);
    owned.reset();
    QCoreApplication::processEvents();  // nothing left to apply it to
    EXPECT_FALSE(LanguageMapper::userSelected());
    EXPECT_EQ(menu.label(), "French");
}

// A plain TEST with its own TempSettings, so that the choice can be stored before the manager and
// model are built, which the fixture's member order would prevent.
TEST(LanguageMenuModelStoredTest, StoredChoiceIsCheckedAtStart)
{
    testsupport::TempSettings settings;
    LanguageMapper::setUserSelected(LanguageMapper::match("zh-TW"));
    LocalizationManager manager;
    LanguageMenuModel model(&manager);
    QStringList checked;
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.data(model.index(r), LanguageMenuModel::CheckedRole).toBool())
            checked << model.titleAt(r);
    EXPECT_EQ(checked, QStringList{QString::fromUtf8("✓ Chinese (Traditional)")});
    EXPECT_EQ(model.label(), "Chinese (Traditional)");
}

}  // namespace
