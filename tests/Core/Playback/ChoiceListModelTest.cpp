/*
 * Checks how ChoiceListModel takes a new list of rows of text, selected flag and optional image: a
 * list of the same length is changed in place with dataChanged, another length resets the model,
 * an identical list emits nothing, and selectedIndex is the first selected row, or -1 with no
 * rows.
 */
#include "Core/Playback/ChoiceListModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Row = ChoiceListModel::Row;

// A new list of the same length changes only the rows that differ, so a view
// keeps its delegates (and the keyboard's place); another length resets.
TEST(ChoiceListModelTest, RowsChangeInPlaceAndTheFirstSelectedIsTheSelection)
{
    ChoiceListModel list;
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy rows(&list, &ChoiceListModel::rowsChanged);
    EXPECT_EQ(list.selectedIndex(), -1);

    // From no rows to two is a change of length, so a reset.
    list.setRows({{"Season 1", true, {}}, {"Season 2", false, {}}});
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(list.selectedIndex(), 0);
    const QModelIndex second = list.index(1);
    EXPECT_EQ(list.data(second, ChoiceListModel::TextRole), "Season 2");
    EXPECT_EQ(list.data(second, ChoiceListModel::SelectedRole), false);

    list.setRows({{"Season 1", false, {}}, {"Season 2", true, {}}});
    EXPECT_EQ(resets.count(), 1) << "same length: no reset";
    // Both rows' selected flags differ, so one dataChanged for each row.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(list.data(second, ChoiceListModel::SelectedRole), true);

    // rowsChanged stays at 2, one for each earlier setRows.
    list.setRows(list.rows());
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(rows.count(), 2) << "the same rows again change nothing";

    list.setRows({{"A", true, {}}, {"B", true, "https://img.test/b.jpg"}, {"C", false, {}}});
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(list.selectedIndex(), 0) << "the first selected row";
    EXPECT_EQ(list.data(list.index(1), ChoiceListModel::ImageRole), "https://img.test/b.jpg");
    EXPECT_EQ(list.texts(), QStringList({"A", "B", "C"}));
    // Row 3 is past the end and reads as an invalid value.
    EXPECT_FALSE(list.data(list.index(3), ChoiceListModel::TextRole).isValid());
    EXPECT_EQ(list.roleNames().value(ChoiceListModel::SelectedRole), "selected");
}

}  // namespace
