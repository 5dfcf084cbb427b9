/*
 * Checks how one row of the grid-columns table fills a ColumnInfo. A test inserts rows with add(),
 * fill() selects one by its column name and hands the recordset to GridColumnRow, and the getters
 * show what arrived. Besides plain copying, the tests cover null fields, which either take a
 * default or leave the record as it was, and a few column names that override what their row says.
 */
#include "common/ColumnInfo.h"
#include "platform/database/Database.h"
#include "players/GridColumnRow.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The grid-columns table as the shipped databases declare it, holding the rows of a test.
class GridColumnRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running without a database. Each test
        // has its own folder and file, so column ids can start at 1 again.
        ASSERT_TRUE(dir_.isValid());
        db_ = db::Database::Create(dir_.filePath(QStringLiteral("columns.mdb")));
        // Width, tool tip, format and type are the columns of interest to the null test, as they
        // may be null while the others are declared not null.
        db_->Execute(QStringLiteral(
            "create table FBGridColumns (colId integer primary key, colKey text collate nocase not null, "
            "colName text not null, databaseName text not null, viewName text collate nocase not null, "
            "editable boolean not null default 0, saveAfterCalc boolean not null default 0, "
            "system boolean not null default 0, visible boolean not null default -1, defaultColWidth integer, "
            "toolTip text, colFormat text, colType text, positionCategoryId integer not null, "
            "fantasySystem text collate nocase not null, sortOrder real not null)"));
    }

    // Fills the record from the row of the column name.
    void fill(ColumnInfo& info, const char* colName)
    {
        db::Recordset rs = db_->OpenRecordset(QStringLiteral("select * from FBGridColumns where colName=?"),
                                              {QString::fromUtf8(colName)});
        // A failure here leaves just this helper, not the test, whose later checks then see an
        // unfilled record.
        ASSERT_FALSE(rs.Eof());
        GridColumnRow(rs).Fill(info);
    }

    void add(const char* values)
    {
        // The text must give all 15 values in the order of this list, each row in its own
        // parentheses; several rows can go into one call, parted by commas.
        db_->Execute(QStringLiteral("insert into FBGridColumns (colId, colKey, colName, databaseName, viewName, editable, "
                                    "saveAfterCalc, system, visible, defaultColWidth, toolTip, colFormat, colType, "
                                    "positionCategoryId, fantasySystem, sortOrder) values ") +
                     QString::fromUtf8(values));
    }

    // Declared before the database, so it is destroyed after it: the reference to the open file is
    // dropped before the folder is removed.
    QTemporaryDir dir_;
    db::DatabaseRef db_;
};

TEST_F(GridColumnRowTest, EveryFieldComesFromItsColumn)
{
    // Flags are stored as -1 for true and 0 for false. The system flag alone is 0 here, so a
    // mix-up with its neighbours would show.
    add("(12, 'fpKey', 'FP', 'InSeasonCalcs.FP', 'Any1', -1, -1, 0, -1, 600, 'Points', '#.0', 'combo', 0, 'fantasy', 3)");
    ColumnInfo info;
    fill(info, "FP");
    EXPECT_EQ(info.ColId(), 12);
    EXPECT_EQ(info.colKey(), QStringLiteral("fpKey"));
    EXPECT_EQ(info.fieldName(), QStringLiteral("FP"));
    EXPECT_EQ(info.DatabaseName(), QStringLiteral("InSeasonCalcs.FP"));
    // The databaseName column feeds both getters, with its table prefix kept in each.
    EXPECT_EQ(info.DbFieldName(), QStringLiteral("InSeasonCalcs.FP"));
    EXPECT_EQ(info.viewName(), QStringLiteral("Any1"));
    EXPECT_TRUE(info.Editable());
    EXPECT_TRUE(info.SaveAfterCalc());
    EXPECT_FALSE(info.SystemCol());
    EXPECT_TRUE(info.Visible());
    EXPECT_TRUE(info.VisibleInView());
    EXPECT_EQ(info.DefaultColWidth(), 600);
    EXPECT_EQ(info.ToolTip(), QStringLiteral("Points"));
    EXPECT_EQ(info.Format(), QStringLiteral("#.0"));
    EXPECT_EQ(info.ColType(), QStringLiteral("combo"));
}

TEST_F(GridColumnRowTest, NullFieldsTakeTheirDefaultsOrLeaveTheField)
{
    add("(1, 'n', 'Notes', 'FBPlayers.notes', 'Any', 0, 0, 0, 0, null, null, null, null, 0, 'fantasy', 1)");
    ColumnInfo fresh;
    fill(fresh, "Notes");
    // A null width becomes 795 and not 0.
    EXPECT_EQ(fresh.DefaultColWidth(), 795);
    EXPECT_EQ(fresh.ColType(), QString());
    EXPECT_EQ(fresh.ToolTip(), QString());
    EXPECT_EQ(fresh.Format(), QString());
    EXPECT_FALSE(fresh.Visible());

    // A record filled again keeps its tool tip and format where the row has none, not its type.
    ColumnInfo used;
    used.setToolTip(QStringLiteral("old tip"));
    used.setFormat(QStringLiteral("#.##"));
    used.setColType(QStringLiteral("checkbox"));
    used.setDefaultColWidth(1000);
    fill(used, "Notes");
    EXPECT_EQ(used.ToolTip(), QStringLiteral("old tip"));
    EXPECT_EQ(used.Format(), QStringLiteral("#.##"));
    EXPECT_EQ(used.ColType(), QString());
    // Unlike the tool tip, the width does not survive a null: the earlier 1000 gives way to the
    // default.
    EXPECT_EQ(used.DefaultColWidth(), 795);
}

TEST_F(GridColumnRowTest, FixedFormatsAndTheListColumn)
{
    // The rows hold '#', null and '0.000' for the three columns with fixed formats, which shows
    // that the name decides the format whether or not the row has one.
    add("(1, 'adp', 'ADP', 'x.adp', 'Any', 0, 0, 0, -1, null, null, '#', null, 0, 'roto', 1),"
        "(2, 'bb9', 'BB/9', 'x.bb9', 'Any', 0, 0, 0, -1, null, null, null, null, 1, 'roto', 2),"
        "(3, 'k9', 'K/9', 'x.k9', 'Any', 0, 0, 0, -1, null, null, '0.000', null, 1, 'roto', 3),"
        "(4, 'list', 'List', 'x.list', 'Any', 0, 0, 0, -1, null, null, null, null, 1, 'roto', 4)");
    struct Case {
        const char* colName;
        const char* format;
    } cases[] = {{"ADP", "#.##"}, {"BB/9", "#.#"}, {"K/9", "#.#"}, {"List", ""}};
    for (const Case& c : cases) {
        // A new record for each case, because a null format leaves the old one in place: "List"
        // would otherwise still show the "#.#" of K/9.
        ColumnInfo info;
        fill(info, c.colName);
        EXPECT_EQ(info.Format(), QString::fromLatin1(c.format)) << c.colName;
    }
    ColumnInfo list;
    fill(list, "List");
    // The row says not system and visible, yet the name "List" turns both round.
    EXPECT_TRUE(list.SystemCol());
    EXPECT_FALSE(list.Visible());
}

}  // namespace
