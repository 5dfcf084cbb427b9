/*
 * Drives the area that shows one player's name line, picture, history chart, notes icon and cell
 * tooltips. The first tests call its rules directly: age, label suffix and the chart point of a
 * season. The others open the projections window on a demo league, pick a row or plot a field, and
 * read back what the area displays. Expected values come from the list's cells and the league's
 * history tables, so they follow the demo data. Some tests change globals such as the edition, the
 * season day or the tooltip switch and put them back at the end.
 */
#include "projections/DetailArea.h"

#include "ProjectionsFixture.h"
#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "common/ProgramOptions.h"
#include "gridui/PlayerNotes.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "projections/HistoryChart.h"

#include <QDate>

namespace {

// The age is days / 365 - 0.5, rounded with halves to even. 30 * 365 days give 29.5, so 30; 31 *
// 365 give 30.5, so still 30; one day more gives 30.503, so 31. Today as the birthday gives -0.5,
// which rounds to 0.
TEST(DetailAreaAgeTest, DaysOver365LessAHalfRoundedToEven)
{
    const QDate today(2016, 8, 1);
    const struct {
        int daysBack;
        int age;
    } cases[] = {{30 * 365, 30}, {30 * 365 + 200, 30}, {31 * 365, 30}, {31 * 365 + 1, 31}, {0, 0}};
    for (const auto& c : cases) {
        const rt::Variant birthday(rt::ToIso(rt::FromQDateTime(QDateTime(today.addDays(-c.daysBack), QTime()))));
        EXPECT_EQ(DetailArea::Age(birthday, today), c.age) << c.daysBack;
    }
    // Text that is no date and empty text both give 0, the value for which the name line leaves
    // the age out.
    EXPECT_EQ(DetailArea::Age(rt::Variant(QStringLiteral("n/a")), today), 0);
    EXPECT_EQ(DetailArea::Age(rt::Variant(QString()), today), 0);
}

TEST(HistoryChartRulesTest, SuffixAndSeasonPoints)
{
    // A name that already ends in s, small or capital, gets no second one.
    EXPECT_EQ(HistoryChart::Suffix(QStringLiteral("TDs")), QString());
    EXPECT_EQ(HistoryChart::Suffix(QStringLiteral("PASS")), QString());
    EXPECT_EQ(HistoryChart::Suffix(QStringLiteral("Rush")), QStringLiteral("s"));
    // The newest title carries more than the year, yet "2016" still finds it.
    const QStringList titles{"2016 P", "2015", "2014", "2013", "2012"};
    const struct {
        const char* sport;
        const char* season;
        // The chart has points 1 to 4, and 0 means the season is not drawn. With title rows
        // counted from 1, baseball takes 5 less the row and football 6 less the row: 2015, in row
        // 2, stands on 3 in baseball and on 4 in football. Football's row 1 would give 5, past the
        // last point, and so becomes 0.
        int point;
    } cases[] = {{"BB", "2016", 4}, {"BB", "2015", 3}, {"BB", "2014", 2}, {"BB", "2013", 1}, {"BB", "2012", 0},
                 {"BB", "2011", 0}, {"FB", "2016", 0}, {"FB", "2015", 4}, {"FB", "2014", 3}, {"FB", "2013", 2},
                 {"FB", "2012", 1}, {"FB", "2011", 0}};
    for (const auto& c : cases) {
        // SeasonPoint takes no sport; it reads the edition, which is global, so it has to be set
        // before the call.
        Edition::Set(QLatin1String(c.sport), 2016);
        EXPECT_EQ(HistoryChart::SeasonPoint(titles, QLatin1String(c.season)), c.point) << c.sport << " " << c.season;
        EXPECT_EQ(HistoryChart::SeasonPoint({}, QStringLiteral("2015")), 0) << c.sport;
    }
    // The loop ends on football already; setting it here keeps that true if the cases are
    // reordered.
    Edition::Set(QStringLiteral("FB"), 2016);
}

// Shortcuts for picking a row and reading the history. Lists are named by their table number and
// rows by their grid number, where 0 is the heading.
class DetailAreaTest : public ProjectionsFixture {
protected:
    DetailArea& area() { return window->detailArea(); }
    int col(int16_t list, const char* key) { return table(list).ColIndex(QLatin1String(key)); }
    // Needs at least one row on show, since front() on an empty vector is undefined.
    int firstRow(int16_t list) { return visibleRows(list).front(); }
    // Moves the grid's current row first and then asks for the details itself, so that grid and
    // detail area agree on the row.
    void select(int16_t list, int row, const char* key)
    {
        grid(list).SetRow(row);
        area().ShowPlayerDetails(list, row, col(list, key));
    }
    // Reads a single number straight from the league database, past the chart, to have something
    // independent to compare the chart with.
    double history(const QString& sql, const db::Params& params)
    {
        return rt::CDbl(GenericDb::QueryValue(gLeagueDb, sql, params));
    }
};

TEST_F(DetailAreaTest, FootballRowShowsNameTeamAgeBadgeAndChartsPointsFromATextColumn)
{
    open();
    // The load shows row 1 of the first list.
    EXPECT_EQ(area().lastList(), 0);
    EXPECT_EQ(area().lastRow(), 1);
    EXPECT_TRUE(area().display().playerName.startsWith(cell(0, 1, "Player Name")));
    window->Activate();
    const int row = firstRow(0);
    select(0, row, "PLAYER");
    EXPECT_EQ(area().lastList(), 0);
    EXPECT_EQ(area().lastRow(), row);
    EXPECT_TRUE(area().detailReady());
    QString expected = cell(0, row, "Player Name") + QStringLiteral(" - ") + cell(0, row, "Team Name");
    // Taken from the current date, as the age on display is; a fixed number would stop matching at
    // a later birthday.
    const int age = DetailArea::Age(rt::Variant(cell(0, row, "Birthday")), QDate::currentDate());
    // An age of 0 stands for an unknown birthday and leaves the whole age part out of the line.
    if (age != 0)
        expected += QStringLiteral("  - Age: ") + QString::number(age);
    EXPECT_EQ(area().display().playerName, expected);
    EXPECT_EQ(area().display().logoImage, cell(0, row, "TM").toLower());
    EXPECT_FALSE(area().display().gamesVisible);

    // The name column is not a statistic: the points are charted, the history's TPX times games.
    const HistoryChart& chart = area().Chart();
    // PLAYER holds text and cannot be charted, so the label falls back to the points, "FPs".
    EXPECT_EQ(chart.SeriesAt(HistoryChart::playerSeries).label, cell(0, row, "PLAYER") + QStringLiteral(" - FPs"));
    EXPECT_EQ(chart.SeriesAt(HistoryChart::averageSeries).label, QStringLiteral("Average - FPs"));
    // The averages are stored in the same history table under playerId -1. Index n of a series is
    // point n + 1, so y[2] is point 3.
    const QString season = QStringLiteral("select TPX*G from QBPerfHist where playerId=? and year=?");
    // Football seasons stand on 6 less their title row: 2014 on point 3, 2012 on point 1; the
    // newest, 2015, on point 4, where this season's value then goes.
    EXPECT_NEAR(chart.SeriesAt(HistoryChart::averageSeries).y[2], history(season, {-1, 2014}), 1e-9);
    EXPECT_NEAR(chart.SeriesAt(HistoryChart::averageSeries).y[0], history(season, {-1, 2012}), 1e-9);
    EXPECT_NEAR(chart.SeriesAt(HistoryChart::averageSeries).y[3], history(season, {-1, 2015}), 1e-9);
    // Point 4 of the player's series takes the value from the list's cell, not the history's 2015
    // season.
    EXPECT_DOUBLE_EQ(chart.SeriesAt(HistoryChart::playerSeries).y[3], rt::Val(cell(0, row, "FP")));
    EXPECT_EQ(chart.ValueBox(3), rt::CStr(rt::Variant(rt::Val(cell(0, row, "FP")))));

    // The team-defence list names the team alone.
    window->ShowList(buttonIndex(QStringLiteral("Team Def")));
    const int team = firstRow(5);
    select(5, team, "FP");
    EXPECT_EQ(area().display().playerName, cell(5, team, "Team Name"));
}

TEST_F(DetailAreaTest, ChartWithoutHistoryAndFieldsThatAreNotCharted)
{
    open();
    window->Activate();
    const int row = firstRow(0);
    const int32_t id = cell(0, row, "playerId").toInt();
    // Removes this player's rows alone; the averages under playerId -1 stay, so the average series
    // must still have values below.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("delete from QBPerfHist where playerId=?"), {id});
    window->PlotCharDataByField(grid(0), row, QStringLiteral("QB"), QStringLiteral("TDs"), rt::Variant(31.0));
    const HistoryChart& chart = area().Chart();
    EXPECT_EQ(chart.SeriesAt(HistoryChart::playerSeries).label, cell(0, row, "PLAYER") + QStringLiteral(" - TDs"));
    EXPECT_EQ(chart.SeriesAt(HistoryChart::playerSeries).y, (std::array<double, 4>{0, 0, 0, 31}));
    // A season without history plots as 0 but has an empty value box, which tells a missing season
    // from a real zero.
    EXPECT_EQ(chart.ValueBox(0), QString());
    EXPECT_EQ(chart.ValueBox(3), QStringLiteral("31"));
    EXPECT_GT(chart.SeriesAt(HistoryChart::averageSeries).y[2], 0);

    // The version shows whether the chart was set again: fields such as the schedule or the year
    // must leave it as it was, with the TDs still plotted.
    const int version = chart.Version();
    for (const char* field : {"Sch", "Production", "YEAR"})
        window->PlotCharDataByField(grid(0), row, QStringLiteral("QB"), QLatin1String(field), rt::Variant(1.0));
    EXPECT_EQ(chart.Version(), version);
    // A current value that is no number leaves point 4 at the history's.
    window->PlotCharDataByField(grid(0), row, QStringLiteral("QB"), QStringLiteral("TDs"), rt::Variant(QStringLiteral("x")));
    // The history of this player was deleted above, so what remains on point 4 is 0 and not the 31
    // plotted before.
    EXPECT_EQ(chart.SeriesAt(HistoryChart::playerSeries).y[3], 0);
    // A history value that is no number skips its season.
    const int other = visibleRows(0)[1];
    const int32_t otherId = cell(0, other, "playerId").toInt();
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update QBPerfHist set TDs='n/a' where playerId=? and year=2014"),
                          {otherId});
    // An empty value is no number either, so point 4 keeps the 2015 history, which the last check
    // relies on.
    window->PlotCharDataByField(grid(0), other, QStringLiteral("QB"), QStringLiteral("TDs"), rt::Variant());
    // In football the seasons stand on points 6 less their title row: 2015 on 4, 2014 on 3.
    EXPECT_EQ(chart.SeriesAt(HistoryChart::playerSeries).y[2], 0);
    EXPECT_NEAR(chart.SeriesAt(HistoryChart::playerSeries).y[1],
                history(QStringLiteral("select TDs from QBPerfHist where playerId=? and year=2013"), {otherId}), 1e-9);
    EXPECT_NEAR(chart.SeriesAt(HistoryChart::playerSeries).y[3],
                history(QStringLiteral("select TDs from QBPerfHist where playerId=? and year=2015"), {otherId}), 1e-9);
}

TEST_F(DetailAreaTest, InSeasonThePeriodSuffixIsDropped)
{
    open();
    window->Activate();
    const int row = firstRow(0);
    // Before the season the text passes through unchanged, so the same call is made again once the
    // day has moved.
    EXPECT_EQ(DetailArea::StripPeriodSuffix(QStringLiteral("FP 7")), QStringLiteral("FP 7"));
    // Any day above 0 puts the league in season. League() holds its values in memory, so the
    // change shows after the reload that follows.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update InSeason set dayNo=40"));
    League().reload();
    EXPECT_EQ(DetailArea::StripPeriodSuffix(QStringLiteral("FP 7")), QStringLiteral("FP"));
    EXPECT_EQ(DetailArea::StripPeriodSuffix(QStringLiteral("TDs")), QStringLiteral("TDs"));
    // "FP 7" loses its " 7" and is then treated as FP: the label reads "FPs" and the history
    // supplies TPX * G, as for the preseason column.
    window->PlotCharDataByField(grid(0), row, QStringLiteral("QB"), QStringLiteral("FP 7"), rt::Variant(20.0));
    const HistoryChart& chart = area().Chart();
    EXPECT_EQ(chart.SeriesAt(HistoryChart::averageSeries).label, QStringLiteral("Average - FPs"));
    EXPECT_NEAR(chart.SeriesAt(HistoryChart::averageSeries).y[2],
                history(QStringLiteral("select TPX*G from QBPerfHist where playerId=? and year=2014"), {-1}), 1e-9);
    // League() outlives this test, so the preseason day is written back and loaded again.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update InSeason set dayNo=0"));
    League().reload();
}

TEST_F(DetailAreaTest, NotesIconFromTheNotesTable)
{
    open();
    window->Activate();
    const int row = firstRow(0);
    const int32_t id = cell(0, row, "playerId").toInt();
    // Stored image names come out in lower case; the name "blank" shows no icon, the same as a
    // player without a notes row.
    const struct {
        const char* image;  // nullptr: no row
        const char* shown;
    } cases[] = {{"Injury", "injury"}, {"blank", ""}, {nullptr, ""}};
    for (const auto& c : cases) {
        // Starts each case without a row, so that the insert below leaves exactly one and the
        // nullptr case leaves none.
        GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("delete from FBPlayerNotes where playerId=?"), {id});
        if (c.image)
            GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("insert into FBPlayerNotes (playerId, image, notes) values (?, ?, 'n')"),
                                  {id, QString::fromLatin1(c.image)});
        area().ShowPlayerNotes(0, row);
        EXPECT_EQ(area().display().notesImage, QLatin1String(c.shown)) << (c.image ? c.image : "none");
    }
}

TEST_F(DetailAreaTest, TooltipsShowTheDeliveredValueOfAnOverriddenCellElseTheNotes)
{
    open();
    window->Activate();
    const int row = firstRow(0);
    const int passing = col(0, "Pass YD"), rushing = col(0, "Rush");
    ASSERT_GE(passing, 0);
    ASSERT_GE(rushing, 0);
    // Has to be read before the edit, because the cell then holds the user's value and the tooltip
    // is expected to give the delivered one.
    const QString delivered = cell(0, row, "Pass YD");
    grid(0).SetTextMatrix(row, passing, QStringLiteral("5123"));
    // SetTextMatrix only places the text; the call to AfterEdit does what follows a typed edit and
    // marks the row as overridden.
    window->AfterEdit(0, row, passing);
    ASSERT_EQ(cell(0, row, "UserOverrides"), QStringLiteral("1"));
    EXPECT_EQ(area().CellTooltipText(0, row, passing),
              QStringLiteral("Quorvantel Value for Pass YD: ") + delivered);
    // Rush was not edited, so it has no delivered value to show, although its row has an override.
    EXPECT_EQ(area().CellTooltipText(0, row, rushing), QString());

    const QString notes = GuiHelper::PlayerNotesText(cell(0, row, "playerId").toInt(), true);
    // The switch is a global, saved here and put back after the loop.
    const bool saved = gShowTooltips;
    for (const bool on : {true, false}) {
        // The notes obey the switch, on a column that is no statistic and on a statistic of a row
        // without overrides. Switched off, both give an empty text.
        gShowTooltips = on;
        EXPECT_EQ(area().CellTooltipText(0, row, col(0, "Frozen")), on ? notes : QString());
        EXPECT_EQ(area().CellTooltipText(0, firstRow(0) + 1, passing), on ? GuiHelper::PlayerNotesText(
                      cell(0, firstRow(0) + 1, "playerId").toInt(), true) : QString());
    }
    gShowTooltips = saved;

    // Row 0 is the heading: the rank column explains the ranking option in force, and other
    // columns give the tooltip kept with the column's data.
    EXPECT_EQ(area().CellTooltipText(0, 0, col(0, "RK")),
              QStringLiteral("Rank based on ") + rt::CStr(League().val(QStringLiteral("rankDisplayOption"))));
    EXPECT_EQ(area().CellTooltipText(0, 0, passing), table(0).colInfo(passing).ToolTip());
}

TEST_F(DetailAreaTest, BaseballGradesAboveThePlayingTimeAndLastSeasonsGames)
{
    open("BB");
    window->Activate();
    const int row = firstRow(0);
    const int ab = col(0, "AB");
    ASSERT_GE(ab, 0);
    ASSERT_GE(col(0, "TPX"), 0) << "no TPX column";
    // The limit itself is not enough: 300 at bats give no grade and 301 do. An empty TPX gives
    // none either, whatever the at bats. 0.73 grades as b and 0.1 as f.
    const struct {
        const char* atBats;
        const char* tpx;
        const char* picture;
    } cases[] = {{"300", "0.73", ""}, {"301", "0.73", "tpx-b"}, {"301", "", ""}, {"450", "0.1", "tpx-f"}};
    for (const auto& c : cases) {
        // Written straight into the table, so no recalculation runs and TPX keeps the number given
        // here.
        table(0).SetTextMatrix(row, ab, QLatin1String(c.atBats));
        table(0).SetTextMatrix(row, col(0, "TPX"), QLatin1String(c.tpx));
        area().ShowPlayerNotes(0, row);
        EXPECT_EQ(area().display().logoImage, QLatin1String(c.picture)) << c.atBats << " " << c.tpx;
    }
    const int id = cell(0, row, "playerId").toInt();
    grid(0).SetRow(row);
    area().ShowPlayerDetails(0, row, col(0, "PLAYER"));
    EXPECT_TRUE(area().display().gamesVisible);
    // The fourth games box is the shortstop's. A count of 0 is shown as an empty box, not as "0".
    const double games = rt::CDbl(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select lastYearSS from BBPlayers where playerId=?"), {id}));
    EXPECT_EQ(area().display().games[3], games == 0 ? QString() : rt::CStr(rt::Variant(games)));
    EXPECT_TRUE(area().display().playerName.startsWith(cell(0, row, "Player Name") + QStringLiteral(" - ") +
                                                        cell(0, row, "TM").trimmed() + QStringLiteral(" - ")));
    EXPECT_EQ(window->GamesCaption(), QStringLiteral("2015"));
}

// Walks through the whole demo league, so a grade missing from the data or from the pictures shows
// up as a difference between the two counts.
TEST_F(DetailAreaTest, TheBaseballDemoGradesEveryRegularHitterAndStarter)
{
    open("BB");
    window->Activate();
    const struct {
        int16_t list;
        const char* playingTime;
        double above;
    } lists[] = {{0, "AB", 300}, {1, "IP", 120}};
    for (const auto& l : lists) {
        int regulars = 0;
        int graded = 0;
        for (int row = 1; row < grid(l.list).Rows(); ++row) {
            // The limit is exclusive, as in the grading. Text that is no number converts to 0 and
            // is skipped, and relief pitchers are left out whatever their innings.
            if (cell(l.list, row, l.playingTime).toDouble() <= l.above || cell(l.list, row, "POS") == u"RP")
                continue;
            ++regulars;
            area().ShowPlayerNotes(l.list, row);
            graded += area().display().logoImage.startsWith(QLatin1String("tpx-")) ? 1 : 0;
        }
        // Without this the next comparison would pass on an empty list, as 0 equals 0.
        EXPECT_GT(regulars, 50) << l.playingTime;
        EXPECT_EQ(graded, regulars) << l.playingTime;
    }
}

TEST_F(DetailAreaTest, TheNameLineIsAlwaysThePlayerTheListShows)
{
    open("BB");
    window->Activate();
    // The separator is part of the comparison, so that a name which merely begins with the
    // expected one does not match.
    const auto shows = [&](int16_t list, int row) {
        return area().display().playerName.startsWith(cell(list, row, "Player Name") + QStringLiteral(" - "));
    };
    // Another list: its first player, not the last one of the list before.
    window->ShowList(buttonIndex(QStringLiteral("All Pitchers")));
    EXPECT_EQ(area().lastList(), 1);
    EXPECT_TRUE(shows(1, firstRow(1))) << area().display().playerName.toStdString();
    window->ShowList(buttonIndex(QStringLiteral("All Batters")));
    EXPECT_TRUE(shows(0, firstRow(0))) << area().display().playerName.toStdString();

    // The player shown last is hidden now (drafted): the first player still listed.
    const int first = firstRow(0);
    // Hides the row directly, as drafting would with drafted players hidden; DisplayLastPlayer
    // then has to give up the row it remembers.
    grid(0).SetRowHidden(first, true);
    window->DisplayLastPlayer();
    EXPECT_NE(area().lastRow(), first);
    EXPECT_TRUE(shows(0, firstRow(0))) << area().display().playerName.toStdString();
}

}  // namespace
