/*
 * Checks DBGrid as an editable cross-tab over database tables: one table names the rows, one the
 * columns, and a third holds a value for each pair. The fixture sets up rows and columns, and each
 * test adds the value table and its options before Init loads the cells. Edits made with SetData
 * stay in the grid until Save writes them, so tests compare the grid's text with what a direct
 * query finds in the table.
 */
#include "common/DBGrid.h"

#include "common/ProgramGlobals.h"
#include "platform/runtime/Convert.h"
#include "support/ScriptedMessageService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DBGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        gDataFolder = dir.path();
        database = db::Database::Create(dir.filePath("grid.db"));
        // Teams are inserted out of order, so A, B, C in the grid proves sorting by ord. Team Z
        // and category XX match no row or column, one value belongs to another account, and
        // category Other is on another screen; tests rely on these being left out.
        database->Execute(
            "create table Teams (name text, ord integer);"
            "insert into Teams values ('B', 2), ('A', 1), ('C', 3);"
            "create table Slots (slot text);"
            "insert into Slots values ('x'), ('y');"
            "create table Cats (cat text, colType text, colTitle text, screenName text, ord integer);"
            "insert into Cats values ('SB', '', null, 's1', 2), ('HR', null, 'Home runs', 's1', 1),"
            "  ('Bid', 'price', 'Bid', 's1', 3), ('Other', null, null, 's2', 0);"
            "create table Vals (team text, slot text, cat text, val real, account text);"
            "insert into Vals values ('A', 'x', 'HR', 2500, 'me'), ('B', 'x', 'HR', 1500, 'me'),"
            "  ('A', 'x', 'SB', 500, 'me'), ('Z', 'x', 'HR', 9, 'me'), ('A', 'x', 'XX', 9, 'me'),"
            "  ('C', 'x', 'HR', 7000, 'someone else');");
        grid.db(database);
        grid.DatabaseRowName("Teams", "name", "ord");
        grid.DatabaseColName("Cats", "cat", "ord");
        grid.screenName("s1");
    }

    rt::Variant stored(const QString& team, const QString& cat)
    {
        // An empty result means that no row exists, which a stored 0 would not show. Account and
        // slot are not part of the search.
        db::Recordset rs = database->OpenRecordset("select val from Vals where team=? and cat=?", {team, cat});
        return rs.Eof() ? rt::Variant() : rs[0];
    }

    QTemporaryDir dir;
    db::DatabaseRef database;
    ScriptedMessageService messages;
    DBGrid grid;
};

TEST_F(DBGridTest, LoadsTheCrossTabWithTotalsAndIgnoresUnmatchedValues)
{
    // Stored values are divided by 1000 for display, so 2500 reads as 2.5.
    grid.DatabaseValueName("Vals", "team", "cat", "val", 1000);
    grid.DatabaseOtherCols("account", "me");
    grid.RowSubtotaling();
    grid.ColSubtotaling();
    grid.Init();

    // The first column holds the row names and has no title. SB has a null title and falls back to
    // its category name.
    EXPECT_EQ(grid.ColTitles(), QStringList({"", "Home runs", "SB", "Bid", "Totals"}));
    EXPECT_EQ(grid.coltypes(), QStringList({"", "", "", "price", ""}));
    ASSERT_EQ(grid.GetRecordCount(), 4);
    // Totals come from the displayed values: HR gives 2.5 + 1.5 = 4, and the corner 4 + 0.5 = 4.5.
    // The two unmatched 9s would show up here if they were counted.
    const std::vector<QStringList> expected{
        {"A", "2.5", "0.5", "0", "3"},
        {"B", "1.5", "0", "0", "1.5"},
        {"C", "0", "0", "0", "0"},  // its row belongs to another account
        {"Totals", "4", "0.5", "0", "4.5"},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(grid.GetData(c, r), expected[r][c]) << r << "," << c;
    EXPECT_FALSE(grid.NeedsSaving());
}

TEST_F(DBGridTest, CrossedRowSourcesGiveEveryPair)
{
    // Three teams times two slots give six rows, with the slot changing fastest, so C with y is
    // row 2 * 2 + 1 = 5. The second name column also moves the values one to the right, which puts
    // SB at column 3.
    grid.DatabaseRow2Name("Slots", "slot", "");
    grid.DatabaseValueName("Vals", "team", "cat", "val", 1, "slot");
    grid.Init();
    EXPECT_EQ(grid.GetRecordCount(), 6);
    EXPECT_EQ(grid.RowIndex("C", "y"), 5);
    EXPECT_EQ(grid.GetData(0, 5), "C");
    EXPECT_EQ(grid.GetData(1, 5), "y");
    EXPECT_EQ(grid.GetData(2, 0), "2500");  // A, x, HR
    EXPECT_EQ(grid.RowIndex("D", ""), -1);
    EXPECT_EQ(grid.ColIndex("SB", ""), 3);
}

TEST_F(DBGridTest, EditsAreWrittenTimesTheDivisorByUpdateOrInsert)
{
    grid.DatabaseValueName("Vals", "team", "cat", "val", 1000);
    grid.DatabaseOtherCols("account", "me");
    grid.Init();
    // Setting the text a cell already shows does not count as an edit.
    grid.SetData(1, 0, "2.5");  // unchanged text
    EXPECT_FALSE(grid.NeedsSaving());

    grid.SetData(1, 0, "3");
    grid.SetData(2, 1, "0.25");
    EXPECT_TRUE(grid.NeedsSaving());
    grid.Save();
    EXPECT_FALSE(grid.NeedsSaving());
    // The divisor is applied in reverse on saving: 3 becomes 3000 in the existing row, and 0.25
    // becomes 250 in a new one.
    EXPECT_EQ(rt::CDbl(stored("A", "HR")), 3000);
    EXPECT_EQ(rt::CDbl(stored("B", "SB")), 250);
    db::Recordset inserted = database->OpenRecordset("select account from Vals where team='B' and cat='SB'");
    // The new row also carries the account from DatabaseOtherCols; without it, the next load with
    // that filter would not find the value.
    EXPECT_EQ(rt::CStr(inserted[0]), "me");
}

TEST_F(DBGridTest, EditedTextIsStoredAsDataNotAsSql)
{
    grid.DatabaseValueName("Vals", "team", "cat", "val", 1);
    grid.Init();
    // The quote, semicolon and keywords must come back as the cell's value, with the other cells
    // untouched.
    const QString hostile = "0 where 1=0; drop table Vals; --'";
    grid.SetData(1, 1, hostile);
    grid.Save();
    EXPECT_EQ(rt::CStr(stored("B", "HR")), hostile);
    EXPECT_EQ(rt::CDbl(stored("A", "HR")), 2500);
}

TEST_F(DBGridTest, PriceColumnWithoutItsControlKeepsTheEditForTheNextSave)
{
    grid.DatabaseValueName("Vals", "team", "cat", "val", 1);
    grid.Init();
    grid.SetData(3, 0, "12");  // A, Bid
    grid.Save();
    EXPECT_EQ(messages.prompts(), QStringList({"PriceControl not set"}));
    // The refused cell stays marked as edited, so the same edit is written once the control is
    // set.
    EXPECT_TRUE(grid.NeedsSaving());
    EXPECT_TRUE(stored("A", "Bid").isEmpty());

    // A plain object is enough here, since the save only needs a control to be present.
    grid.PriceSelCtl(std::make_shared<rt::Object>());
    grid.Save();
    EXPECT_EQ(rt::CStr(stored("A", "Bid")), "12");
}

TEST_F(DBGridTest, SaveUpdatesRewritesExistingCellsOnlyAndTotalsAreNeverWritten)
{
    grid.DatabaseValueName("Vals", "team", "cat", "val", 1);
    grid.RowSubtotaling();
    grid.ColSubtotaling();
    grid.Init();
    // Changes the table behind the grid's back. SaveUpdates puts the loaded 2500 back although
    // nobody edited the cell, but adds no row for B and SB, which the grid merely shows as 0.
    database->Execute("update Vals set val = 1 where team = 'A' and cat = 'HR'");
    grid.SaveUpdates();
    EXPECT_EQ(rt::CDbl(stored("A", "HR")), 2500);
    EXPECT_TRUE(stored("B", "SB").isEmpty());
    EXPECT_TRUE(stored("Totals", "HR").isEmpty());
    db::Recordset totals = database->OpenRecordset("select count(*) from Vals where cat = 'Totals'");
    EXPECT_EQ(rt::CLng(totals[0]), 0);
}

TEST_F(DBGridTest, UpdateKeepsEditedCellsAndSortByOrdersNumbersAsNumbers)
{
    grid.DatabaseValueName("Vals", "team", "cat", "val", 1);
    grid.Init();
    grid.SetData(1, 2, "900");  // C, HR edited; the table holds 7000
    // Update has to tell the two cells apart: the untouched one takes the new 100, while the
    // edited one keeps 900 over the stored 7000.
    database->Execute("update Vals set val = 100 where team = 'B' and cat = 'HR'");
    EXPECT_EQ(grid.Update().boolValue(), true);
    EXPECT_EQ(grid.GetData(1, 2), "900");
    EXPECT_EQ(grid.GetData(1, 1), "100");

    // Compared as text, 2500 would come before 900, so this order proves a numeric comparison.
    grid.SortBy(1);
    EXPECT_EQ(grid.GetData(0, 0), "B");   // 100
    EXPECT_EQ(grid.GetData(0, 1), "C");   // 900
    EXPECT_EQ(grid.GetData(0, 2), "A");   // 2500
}

TEST_F(DBGridTest, MissingConfigurationIsReportedAndLoadsNothing)
{
    // The fixture names rows and columns but no value table, so Init reports the gap and leaves
    // the grid without fields.
    grid.Init();
    EXPECT_EQ(messages.prompts(), QStringList({"Internal error, must specify row, col, table and value"}));
    EXPECT_EQ(grid.GetFieldCount(), 0);
}

}  // namespace
