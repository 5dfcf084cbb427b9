/*
 * Runs the column chooser against the demo league's database and a real player table, with a
 * recorder standing in for the views to be redrawn. SetUp loads the table and a grid that shows
 * every column. Each test then calls Init, which fills a visible and an available list from them,
 * and clicks the buttons. A move has to show in both lists, the player table, the stored row and
 * the redraw record, so the tests compare these. The period and the player tables are globals,
 * which TearDown puts back.
 */
#include "gridui/ChooseColumnsPresenter.h"

#include "gridui/ChooserProjections.h"
#include "platform/runtime/Convert.h"
#include "players/DemoLeagueTables.h"
#include "players/InSeasonModule.h"

#include <gtest/gtest.h>

namespace {

// The one number serves as table index, as the text passed to ReadData and as the list passed to
// Init, and matches positionCategoryId 1 in storedVisible.
constexpr int rb = 1;

struct RecordingProjections : ChooserProjections {
    void RedrawViews(int16_t list) override { redrawn.push_back(list); }
    std::vector<int16_t> redrawn;
};

class ChooseColumnsPresenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip here keeps the test body from running, but TearDown still runs, so it must cope
        // with a table that was never loaded.
        if (!demo.present())
            GTEST_SKIP() << "the demo league is not built";
        gStatPeriod = 0;
        load(0);
    }
    void TearDown() override
    {
        gStatPeriod = 0;
        gPlayerTables[rb].reset();
    }

    // The RB table for the period, its grid showing the columns that are visible in the table.
    void load(int32_t period)
    {
        // The old table is replaced whole, so a chooser filled earlier needs another Init after
        // this.
        gPlayerTables[rb] = std::make_unique<PlayerS>();
        gPlayerTables[rb]->ReadData(QString::number(rb), period);
        grid.SetCols(gPlayerTables[rb]->cols());
        for (int c = 0; c < grid.Cols(); ++c)
            grid.SetColHidden(c, false);
    }

    QStringList shown(grid::GridModel& list)
    {
        QStringList names;
        for (int r = 0; r < list.Rows(); ++r)
            if (!list.RowHidden(r))
                names << list.TextMatrix(r, 0);
        return names;
    }

    int rowOf(grid::GridModel& list, const QString& name)
    {
        for (int r = 0; r < list.Rows(); ++r)
            if (list.TextMatrix(r, 0) == name)
                return r;
        return -1;
    }

    // Reads the database itself rather than the table in memory, so a move that was not stored is
    // noticed.
    QString storedVisible(const QString& key)
    {
        return rt::CStr(demo.league().OpenRecordset(
            "select visible from FBGridColumns where colKey = ? and positionCategoryId = 1", {rt::Variant(key)})[0]);
    }

    DemoLeagueTables demo{"FB", "customfdb.mdb"};
    grid::GridModel grid;
    RecordingProjections projections;
    ChooseColumnsPresenter chooser{projections};
};

TEST_F(ChooseColumnsPresenterTest, OffersTheViewsOfTheSeasonState)
{
    // Must come before Init, which sorts the columns into the lists by what the grid hides; FP is
    // then the one available column.
    grid.SetColHidden(gPlayerTables[rb]->ColIndex("FP"), true);
    chooser.Init(rb, grid);
    const QStringList visible = shown(chooser.fgVisible());
    const QStringList available = shown(chooser.fgAvail());
    // Both lists have a row for each offered column and hide it on one side, so a row number means
    // the same column in either.
    EXPECT_EQ(chooser.fgAvail().Rows(), chooser.fgVisible().Rows());
    EXPECT_EQ(available, QStringList{"FP"});
    EXPECT_TRUE(visible.contains("LG"));
    EXPECT_TRUE(visible.contains("PLAYER"));
    EXPECT_TRUE(visible.contains("EAV$"));
    for (const char* never : {"playerId", "TM", "Drafted", "FP YTD", "Recommendation"})
        EXPECT_FALSE(visible.contains(never)) << never;
    EXPECT_EQ(visible.first(), "LG");  // by sortOrder
    EXPECT_EQ(rt::CStr(chooser.fgVisible().RowData(rowOf(chooser.fgVisible(), "EAV$"))), "EAV$");

    // The season state is stored data, so the order counts: change the day, reload, set the
    // period, read the table for it, and only then fill the lists again.
    demo.league().Execute("update InSeason set dayNo = 30");
    demo.reload();
    gStatPeriod = 3;
    load(3);
    chooser.Init(rb, grid);
    const QStringList inSeason = shown(chooser.fgVisible());
    EXPECT_TRUE(inSeason.contains("FP YTD"));
    EXPECT_TRUE(inSeason.contains("LG"));
    EXPECT_FALSE(inSeason.contains("FP"));
    EXPECT_FALSE(inSeason.contains("$"));
}

TEST_F(ChooseColumnsPresenterTest, MovesShowStoreAndWrapTheSelection)
{
    chooser.Init(rb, grid);
    grid::GridModel& visible = chooser.fgVisible();
    grid::GridModel& avail = chooser.fgAvail();
    chooser.cmdRemove_Click();  // nothing selected
    EXPECT_TRUE(projections.redrawn.empty());

    const int fp = rowOf(visible, "FP");
    visible.Select(fp, 0);
    chooser.cmdRemove_Click();
    EXPECT_TRUE(visible.RowHidden(fp));
    EXPECT_FALSE(avail.RowHidden(fp));
    EXPECT_FALSE(gPlayerTables[rb]->VisibleInView("FP"));
    EXPECT_EQ(projections.redrawn, std::vector<int16_t>{rb});
    EXPECT_EQ(storedVisible("FP"), "False");
    // The removed row is hidden now, so the selection has moved on to a later one.
    EXPECT_GT(visible.Row(), fp);

    avail.Select(fp, 0);
    chooser.cmdAdd_Click();  // the only available column: the selection wraps to the first row
    EXPECT_FALSE(visible.RowHidden(fp));
    EXPECT_TRUE(gPlayerTables[rb]->VisibleInView("FP"));
    EXPECT_EQ(storedVisible("FP"), "True");
    EXPECT_EQ(avail.Row(), 0);
}

TEST_F(ChooseColumnsPresenterTest, AFailedUpdateIsShownAndUndone)
{
    chooser.Init(rb, grid);
    grid::GridModel& visible = chooser.fgVisible();
    const int fp = rowOf(visible, "FP");
    // The trigger makes SQLite abort any update of the column rows, while reads still work, so
    // storedVisible can confirm that the old value stayed.
    demo.league().Execute("create trigger refuse before update on FBGridColumns begin select raise(abort, 'locked'); end");
    visible.Select(fp, 0);
    chooser.cmdRemove_Click();
    EXPECT_FALSE(visible.RowHidden(fp));
    EXPECT_TRUE(chooser.fgAvail().RowHidden(fp));
    EXPECT_TRUE(gPlayerTables[rb]->VisibleInView("FP"));
    EXPECT_EQ(demo.messages.shown.size(), 1u);
    EXPECT_EQ(storedVisible("FP"), "True");
}

}  // namespace
