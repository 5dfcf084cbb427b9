/*
 * Checks the pane that shows a football player's projection above his past seasons.
 * SetupAdvancedGrid writes the headings and season titles for a list and shows its first player;
 * ChangePlayerOnAdvancedGrid then fills row 1 from the player table and the season rows from the
 * position's history table. It must therefore follow a setup for the same list. Further tests
 * cover the in-season projection, missing tables and columns, the layout, and a click that sends a
 * column to the chart host. Error messages are collected in the demo league, where tests count
 * them.
 */
#include "details/PaneProjHistorical.h"

#include "DetailsFixture.h"
#include "details/HistoryChartHost.h"
#include "platform/grid/GridListener.h"
#include "platform/runtime/Convert.h"

namespace {

class PaneProjHistoricalTest : public DetailsFixture {
protected:
    // The pane is a fixture member and exists before any league is open, so loading it is a
    // separate step that each test takes first.
    void openFootball()
    {
        openLeague("FB");
        pane.Load();
    }
    // A player with at least two seasons in his position's history table.
    int rowWithSeasons(int16_t list, const char* table)
    {
        // Display rows start at 1, so the -1 returned when nobody qualifies fails the callers'
        // check for a row above 0. Inside this method the parameter hides the table() helper,
        // hence this->.
        for (int r = 1; r <= this->table(list).rows(); ++r) {
            const int32_t id = int32_t(rt::Val(cell(list, r, "playerId")));
            // SQL cannot bind a table name as a parameter, so the name is joined into the text,
            // while the player id is bound.
            const rt::Variant n = demo->league()
                                      .OpenRecordset(QStringLiteral("select count(*) from ") + QLatin1String(table) +
                                                         QStringLiteral(" where playerId=?"),
                                                     {rt::Variant(id)})[0];
            if (rt::CLng(n) >= 2)
                return r;
        }
        return -1;
    }
    int shownMessages() const { return int(demo->messages.shown.size()); }

    PaneProjHistorical pane;
};

TEST_F(PaneProjHistoricalTest, SetupWritesHeadingsTitlesAndTheListsFirstPlayer)
{
    openFootball();
    // Must come before the setup, which already shows the first player; this test makes no
    // separate selection.
    setCell(1, 1, "Rush", QStringLiteral("1234.4"));
    pane.SetupAdvancedGrid(1);
    const grid::GridModel& g = pane.fgAdvanced();
    EXPECT_EQ(row(g, 0), (QStringList{"YEAR", "G", "Rush", "YPRU", "Red Zone", "Red %", "Rec", "TDs", "100 yrd", "QS",
                                      "Sch"}));
    EXPECT_EQ(pane.RowTitles(), (QStringList{"2016 P", "2015", "2014", "2013", "2012"}));
    // The running back's projection: rushing yards whole, the blank keys empty.
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("1234"));
    // These are G, Red Zone, Red % and QS, keys for which HistoryKeys::IsBlankProjectionRow
    // answers true.
    for (int c : {1, 4, 5, 9})
        EXPECT_EQ(g.TextMatrix(1, c), QString()) << c;
    EXPECT_EQ(g.Options().ScrollBars, 1);
}

TEST_F(PaneProjHistoricalTest, SeasonsFillTheirTitledRowsAndTheNotesShow)
{
    openFootball();
    pane.SetupAdvancedGrid(0);
    const int r = rowWithSeasons(0, "QBPerfHist");
    ASSERT_GT(r, 0);
    QString notes;
    // Registered after the setup has shown the first player, so the text caught here comes from
    // the selection below.
    pane.SetNotesChanged([&notes](const QString& html) { notes = html; });
    setCell(0, r, "Notes", QStringLiteral("Strong arm."));
    pane.ChangePlayerOnAdvancedGrid(0, r);
    const grid::GridModel& g = pane.fgAdvanced();
    int seasons = 0;
    // Rows 2 to 5 belong to the titles 2015 to 2012. Filled rows are counted, not named, because
    // the chosen player's seasons may be any of them.
    for (int s = 2; s <= 5; ++s)
        seasons += g.TextMatrix(s, 2).isEmpty() ? 0 : 1;
    EXPECT_GE(seasons, 2);
    EXPECT_TRUE(notes.contains(QStringLiteral("Strong arm.")));
    EXPECT_EQ(pane.NotesHtml(), notes);
    EXPECT_EQ(shownMessages(), 0);
}

TEST_F(PaneProjHistoricalTest, ComputedProjections)
{
    openFootball();
    struct Case {
        int16_t list;
        const char* key;
        const char* value;
        int col;
        const char* shown;
    };
    // Defence totals are divided by 16: 320 points give 20.0 and 4800 yards give 300.0.
    // Completions are a percentage of attempts: 300 of 400 give 75.0. Text that is no number and
    // zero attempts both leave the cell empty, the latter instead of dividing by zero.
    const Case cases[] = {
        {5, "D Pts", "320", 2, "20.0"}, {5, "D Yrds", "4800", 3, "300.0"}, {5, "D Pts", "many", 2, ""},
        {0, "Att", "0", 5, ""},         {0, "Att", "400", 5, "75.0"},
    };
    for (const Case& c : cases) {
        pane.SetupAdvancedGrid(c.list);
        setCell(c.list, 1, c.key, QLatin1String(c.value));
        if (c.list == 0)
            setCell(0, 1, "Comp", QStringLiteral("300"));
        // The setup has already shown this player with his old values, so he must be selected
        // again after the cells change.
        pane.ChangePlayerOnAdvancedGrid(c.list, 1);
        EXPECT_EQ(pane.fgAdvanced().TextMatrix(1, c.col), QLatin1String(c.shown)) << c.key << " " << c.value;
    }
}

TEST_F(PaneProjHistoricalTest, RowsOutsideTheListChangeNothing)
{
    openFootball();
    pane.SetupAdvancedGrid(0);
    const QStringList before = row(pane.fgAdvanced(), 1);
    // Valid rows run from 1 to rows(); these are the values just outside both ends and the usual
    // "none".
    for (int r : {-1, 0, table(0).rows() + 1})
        pane.ChangePlayerOnAdvancedGrid(0, r);
    pane.ChangePlayerOnAdvancedGrid(-1, -1);
    EXPECT_EQ(row(pane.fgAdvanced(), 1), before);
}

TEST_F(PaneProjHistoricalTest, AtMostFiveTitlesAndYearsMatchWithOrWithoutP)
{
    openFootball();
    // Sorted behind the five existing titles, these two find no room in the grid.
    demo->league().Execute(
        QStringLiteral("insert into HistoricalRowTitles (rowTitle, sport, sortOrder) values ('2011', 'FB', 6), ('2010', 'FB', 7)"));
    pane.SetupAdvancedGrid(0);
    EXPECT_EQ(pane.RowTitles(), (QStringList{"2016 P", "2015", "2014", "2013", "2012"}));
    // A bare year also finds a title ending in " P", so "2016" is row 1. It does not work the
    // other way: "2015 P" does not find "2015". The year 2011 was cut off with its title and gives
    // -1.
    EXPECT_EQ(pane.GetHistGridRowNum(QStringLiteral("2016")), 1);
    EXPECT_EQ(pane.GetHistGridRowNum(QStringLiteral("2015")), 2);
    EXPECT_EQ(pane.GetHistGridRowNum(QStringLiteral("2011")), -1);
    EXPECT_EQ(pane.GetHistGridRowNum(QStringLiteral("2016 P")), 1);
    EXPECT_EQ(pane.GetHistGridRowNum(QStringLiteral("2015 P")), -1);
}

TEST_F(PaneProjHistoricalTest, InSeasonTheProjectionComesFromThePeriodColumn)
{
    openFootball();
    pane.SetupAdvancedGrid(1);
    // A running back table with the period columns the case needs.
    auto periodTable = [](bool counting, bool plain) {
        // Values are matched to keys by position: Rush 900, "Rush 30" 300 and "Rush 30 X" 100. A
        // table with the counting column therefore needs the plain one as well, or the counting
        // column would receive 300.
        auto t = std::make_unique<PlayerS>();
        t->BeginLoad(QStringLiteral("1"));
        QStringList keys{"playerId", "POS", "Rush"};
        if (plain)
            keys << QStringLiteral("Rush 30");
        if (counting)
            keys << QStringLiteral("Rush 30 X");
        for (const QString& key : keys) {
            ColumnInfo info;
            info.setColKey(key);
            info.setFieldName(key);
            t->AddColumn(info);
        }
        const int32_t r = t->AddRecord(77);
        for (int c = 0; c < keys.size(); ++c)
            t->StoreReadValue(r, c, rt::Variant(QStringList{"77", "RB", "900", "300", "100"}.at(c)));
        t->EndLoad();
        return t;
    };
    setInSeason(5);
    // With this period the pane reads the columns marked 30. The variable is global, and the
    // fixture's TearDown sets it back to 0.
    gStatPeriod = 2;
    struct Case {
        bool counting, plain;
        const char* shown;
    };
    // The X column wins with 100, then the plain period column with 300. With neither, the cell
    // stays empty and does not fall back to the 900 in Rush.
    for (const Case& c : {Case{true, true, "100"}, Case{false, true, "300"}, Case{false, false, ""}}) {
        gPlayerTables[1] = periodTable(c.counting, c.plain);
        pane.ChangePlayerOnAdvancedGrid(1, 1);
        EXPECT_EQ(pane.fgAdvanced().TextMatrix(1, 2), QLatin1String(c.shown));
    }
}

TEST_F(PaneProjHistoricalTest, AMissingSeasonFieldIsReportedOncePerPlayer)
{
    openFootball();
    pane.SetupAdvancedGrid(0);
    const int r = rowWithSeasons(0, "QBPerfHist");
    ASSERT_GT(r, 0);
    // Dropped only after the setup. Before it, the first player shown there could add a report of
    // his own and spoil the count.
    demo->league().Execute(QStringLiteral("alter table QBPerfHist drop column \"TDs\""));
    pane.ChangePlayerOnAdvancedGrid(0, r);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(shownMessages(), 1);
    const auto& box = demo->messages.shown.front();
    EXPECT_TRUE(box.system);
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("FG ADV ERR for playerId: ")));
    EXPECT_TRUE(box.prompt.contains(QStringLiteral(", pos: QB, columntochart: Sch, error was: ")));
    // The columns left of the missing one are filled for every season.
    EXPECT_FALSE(pane.fgAdvanced().TextMatrix(2, 6).isEmpty());
    // Column 7 is the dropped field; filling runs from left to right and stops there.
    EXPECT_TRUE(pane.fgAdvanced().TextMatrix(2, 7).isEmpty());
    // The report is not remembered: selecting the same player again gives a second one, yet his
    // several seasons add only one per selection.
    pane.ChangePlayerOnAdvancedGrid(0, r);
    EXPECT_EQ(shownMessages(), 2);
}

TEST_F(PaneProjHistoricalTest, MissingTablesLeaveTheRestOfThePane)
{
    openFootball();
    demo->league().Execute(QStringLiteral("drop table HistoricalRowTitles"));
    demo->league().Execute(QStringLiteral("drop table QBPerfHist"));
    setCell(0, 1, "Pass YD", QStringLiteral("4100"));
    // Run twice on purpose, to tell a message given once from one repeated with each shown player.
    pane.SetupAdvancedGrid(0);
    pane.SetupAdvancedGrid(0);
    EXPECT_EQ(pane.RowTitles(), (QStringList{"", "", "", "", ""}));
    // The projection comes from the player table, so it appears even without the history table.
    EXPECT_EQ(pane.fgAdvanced().TextMatrix(1, 2), QStringLiteral("4100"));
    // One message for the titles, one report per shown player for the season table.
    int titleMessages = 0, reports = 0;
    for (const auto& box : demo->messages.shown) {
        titleMessages += box.prompt.contains(QStringLiteral("season titles")) ? 1 : 0;
        reports += box.prompt.contains(QStringLiteral("FG ADV ERR")) ? 1 : 0;
    }
    EXPECT_EQ(titleMessages, 1);
    EXPECT_EQ(reports, 2);
}

// The projections window's side of a click on the history grid.
class RecordingChart : public HistoryChartHost {
public:
    QString GetCurrentTabSel() const override { return QStringLiteral("RB"); }
    // Hands out the same grid for any list and notes which list was asked for.
    grid::GridModel& PlayerGrid(int16_t index) override
    {
        asked = index;
        return grid;
    }
    // Keeps the arguments as text in call order, so a test can compare a whole call with one list.
    void PlotCharDataByField(grid::GridModel&, int row, const QString& position, const QString& field,
                             const QString& current) override
    {
        plotted << QString::number(row) << position << field << current;
    }
    grid::GridModel grid;
    int16_t asked = -1;
    QStringList plotted;
};

// The history grid's columns share a wide pane; in a pane narrower than they need (a window beside
// the side panes) each keeps the width its heading and figures need, and the grid scrolls sideways
// over the room of its scroll bar.
TEST_F(PaneProjHistoricalTest, ANarrowPaneKeepsEveryColumnWholeAndScrolls)
{
    openFootball();
    pane.SetupAdvancedGrid(0);
    grid::GridModel& g = pane.fgAdvanced();
    // The width of the widest text in a column, heading included. Bold is passed on because it
    // changes the measured width.
    const auto fits = [&g](int c) {
        grid::Twips needed = 0;
        for (int r = 0; r < g.Rows(); ++r)
            needed = std::max(needed, g.TextWidth(g.DisplayText(r, c), g.Style(r, c).bold));
        return needed;
    };
    grid::Twips wideHeight = 0;
    // The wide pane must come first, since the narrow pass compares its grid height with the one
    // stored here.
    for (const grid::Twips width : {20000, 2100}) {
        SCOPED_TRACE(width);
        pane.SetSize(width, 3000);
        grid::Twips total = 0;
        for (int c = 0; c < g.Cols(); ++c) {
            EXPECT_GE(g.ColWidth(c), fits(c)) << g.TextMatrix(0, c).toStdString();
            total += g.ColWidth(c);
        }
        if (width == 20000) {
            // All of the width but the grid lines' share.
            EXPECT_GT(total, width - width / 50);
            EXPECT_LE(total, width);
            wideHeight = pane.GridRect().height;
        } else {
            EXPECT_GT(total, width);
            // The extra height makes room for the horizontal scroll bar.
            EXPECT_GT(pane.GridRect().height, wideHeight);
        }
        // The notes begin 20 twips below the grid, so they move down when the grid grows.
        EXPECT_EQ(pane.NotesRect().top, pane.GridRect().top + pane.GridRect().height + 20);
    }
}

TEST_F(PaneProjHistoricalTest, AClickChartsTheColumnForTheSelectedPlayer)
{
    openFootball();
    RecordingChart chart;
    chart.grid.SetRows(3);
    chart.grid.SetCols(2);
    chart.grid.SetColKey(1, QStringLiteral("POS"));
    chart.grid.SetTextMatrix(2, 1, QStringLiteral("RB"));
    pane.SetChartHost(&chart);
    setCell(1, 1, "Rush", QStringLiteral("880"));
    pane.SetupAdvancedGrid(1);

    // The player grid has no selected row yet, so the click must plot nothing.
    pane.GridClick(2);
    EXPECT_TRUE(chart.plotted.isEmpty()) << "nothing selected";
    chart.grid.Select(2, 0);
    // The click lands in row 3, but only its column counts: column 2 is Rush.
    pane.fgAdvanced().SetMouseCell(3, 2);
    pane.fgAdvanced().Raise(&grid::GridListener::Click);
    EXPECT_EQ(chart.asked, 1);
    // The 2 is the selected row in the player list, and 880 is the projection from row 1 of the
    // history grid, not the figure of the clicked season.
    EXPECT_EQ(chart.plotted, (QStringList{"2", "RB", "Rush", "880"}));
}

}  // namespace
