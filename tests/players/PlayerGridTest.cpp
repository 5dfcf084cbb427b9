/*
 * Checks how the column settings of a player table become the look of a grid. One test walks view
 * names through the four periods of the global gStatPeriod. The others share a fixture with a
 * football league, a six-column table and a grid, and follow the steps a grid goes through:
 * FormatGrid sets types and hidden columns, a data source is bound, and ConfigGrid then writes
 * formats and widths. ApplyFormatting is tried after FormatGrid alone.
 */
#include "PlayerTableFixture.h"

#include "league/LeagueFixture.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "players/InSeasonModule.h"

#include <gtest/gtest.h>

namespace {

// Restores the preseason period after a test.
struct PeriodScope {
    // The period is a global, so it is tied to a scope: the destructor runs however the scope is
    // left. It writes 0 rather than the former value, so nested scopes would not get the outer
    // period back.
    explicit PeriodScope(int32_t period) { gStatPeriod = period; }
    ~PeriodScope() { gStatPeriod = 0; }
};

TEST(PlayerGrid, ColumnsShowInTheViewsOfTheirPeriod)
{
    struct Case {
        const char* view;
        bool visible;
        // The array index is the period number itself, 0 to 3. An invisible column stays out
        // whatever its view. "AnyInseason" is accepted in two spellings, but "ytd" and plain "Any"
        // match no period, so the letter case and the digit in "Any1" matter.
        bool inPeriod[4];  // Preseason, 7 Day, 30 Day, YTD
    } cases[] = {
        {"Any1", true, {true, true, true, true}},
        {"Any2", true, {true, true, true, true}},
        {"AnyInseason", true, {false, true, true, true}},
        {"anyInSeason", true, {false, true, true, true}},
        {"Preseason", true, {true, false, false, false}},
        {"30 Day", true, {false, false, true, false}},
        {"YTD", true, {false, false, false, true}},
        {"ytd", true, {false, false, false, false}},
        {"Any", true, {false, false, false, false}},
        {"Ids", true, {true, true, true, true}},
        {"Any2", false, {false, false, false, false}},
        {"AnyInseason", false, {false, false, false, false}},
        {"7 Day", false, {false, false, false, false}},
    };
    auto table = MakePlayerTable("0", {{"playerId"}}, {});
    for (const Case& c : cases) {
        ColumnInfo& info = table->colInfo(0);
        info.setViewName(QString::fromUtf8(c.view));
        info.setVisible(c.visible);
        for (int32_t period = 0; period < 4; ++period) {
            PeriodScope scope(period);
            // The view name, the visible flag and the period are all in place before the
            // recompute, so the answer belongs to this combination.
            table->RecomputeColumns();
            EXPECT_EQ(info.VisibleInView(), c.inPeriod[period]) << c.view << " " << c.visible << " period " << period;
        }
    }
}

class PlayerGridFormat : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Formats have two uses here: "#.0" is a number format, while "Yes|No" becomes the choice
        // list once column 3 is made a combo below.
        table_ = MakePlayerTable("1",
                                 {{"playerId"}, {"PLAYER"}, {"EAV$", "eav", "#.0"}, {"Pick", "pick", "Yes|No"},
                                  {"Hot", "hot"}, {"Secret", "secret", "#"}},
                                 {{int32_t(7), "Able", 12.0, "Yes", "True", 3.0}});
        ColumnInfo& pick = table_->colInfo(3);
        pick.setColType(QStringLiteral("combo"));
        table_->colInfo(4).setColType(QStringLiteral("checkbox"));
        table_->colInfo(4).setVisible(false);
        ColumnInfo& secret = table_->colInfo(5);
        secret.setSystemCol(true);
        // The width is deliberately not zero, so that a grid width of 0 can come only from the
        // column being a system column.
        secret.setDefaultColWidth(1200);
        // Columns 0 to 4 get distinct widths from 900 to 904, so a width taken from the wrong
        // column shows up. Column 5 keeps its 1200.
        for (int32_t c = 0; c < 5; ++c)
            table_->colInfo(c).setDefaultColWidth(900 + c);
    }

    void setDollarPlaces(int places)
    {
        // The digits are changed in the database first and then loaded again, since the league's
        // formatting is read from there.
        league_.db().Execute(QStringLiteral("update Formatting set formatDigits=? where fieldName='projectionsDollarPlaces'"),
                             {int32_t(places)});
        League().LoadFormatting();
    }

    // Members are destroyed in reverse order, so the grid goes before the table whose data source
    // it may be bound to, and the league goes last.
    LeagueFixture league_{"FB"};
    std::unique_ptr<PlayerS> table_;
    grid::GridModel grid_;
};

TEST_F(PlayerGridFormat, FormatGridTypesAndHidesTheColumns)
{
    table_->FormatGrid(grid_);
    EXPECT_EQ(table_->getFG(), &grid_);
    // Six table columns give seven grid columns at this stage. Once the data source is bound the
    // count is six, as the next test shows.
    EXPECT_EQ(grid_.Cols(), 7);
    EXPECT_EQ(grid_.ColDataType(4), grid::DataType::Boolean);
    EXPECT_EQ(grid_.ColDataType(1), grid::DataType::Default);
    EXPECT_EQ(grid_.ColComboList(3), QStringLiteral("Yes|No"));
    EXPECT_EQ(grid_.ColKey(2), QStringLiteral("eav"));
    EXPECT_FALSE(grid_.ColHidden(1));
    EXPECT_TRUE(grid_.ColHidden(4));  // not visible
    EXPECT_TRUE(grid_.ColHidden(5));  // system
}

TEST_F(PlayerGridFormat, ConfigGridWritesHeadersFormatsAndWidths)
{
    struct Case {
        int places;
        const char* dollarFormat;
    } cases[] = {{0, "$0"}, {1, "$0.0"}, {2, "$0.00"}};
    // The dollar places replace the column's own "#.0" format: 0 places give "$0", 2 places give
    // "$0.00". The same grid is set up again for each case, so a repeated setup must overwrite the
    // former format.
    for (const Case& c : cases) {
        setDollarPlaces(c.places);
        table_->FormatGrid(grid_);
        // ConfigGrid runs on a bound grid, so the source is attached before it.
        grid_.SetFlexDataSource(&table_->FlexDataSource());
        table_->ConfigGrid(grid_);
        EXPECT_EQ(grid_.ColFormat(2), QString::fromLatin1(c.dollarFormat)) << c.places;
    }
    EXPECT_EQ(grid_.Cols(), 6);
    EXPECT_EQ(grid_.TextMatrix(0, 2), QStringLiteral("EAV$"));
    EXPECT_EQ(grid_.ColFormat(3), QStringLiteral("Yes|No"));  // a combo's list is its format here too
    EXPECT_EQ(grid_.ColAlignment(1), grid::alignGeneral);
    EXPECT_EQ(grid_.ColWidth(1), 901);
    EXPECT_TRUE(grid_.ColHidden(4));
    EXPECT_EQ(grid_.ColWidth(5), 0);  // a system column whatever its width and visibility
    EXPECT_TRUE(grid_.ColHidden(5));
    EXPECT_EQ(grid_.Options().AllowUserResizing, 1);
    EXPECT_TRUE(grid_.Options().AutoSizeMouse);
    EXPECT_EQ(grid_.Options().OLEDropMode, 1);
}

TEST_F(PlayerGridFormat, ApplyFormattingHidesColumnsOutOfView)
{
    // The period is 0, the preseason, so the "Any1" column shows and the "YTD" column does not.
    table_->colInfo(1).setViewName(QStringLiteral("Any1"));
    table_->colInfo(2).setViewName(QStringLiteral("YTD"));
    table_->RecomputeColumns();
    table_->FormatGrid(grid_);
    table_->ApplyFormatting(grid_);
    EXPECT_FALSE(grid_.ColHidden(1));
    EXPECT_TRUE(grid_.ColHidden(2));
    // ConfigGrid has not run, so EAV$ still has its own format and no dollar sign.
    EXPECT_EQ(grid_.ColFormat(2), QStringLiteral("#.0"));
    EXPECT_TRUE(grid_.ColHidden(5));
}

}  // namespace
