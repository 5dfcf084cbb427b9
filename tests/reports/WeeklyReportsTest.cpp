/*
 * Runs the strength of schedule, player and fantasy team weekly reports against the demo football
 * league. A test changes the league database or gPlayerTables first and then calls Load, so the
 * presenter sees the change, and afterwards reads the report, the export or the error. Records and
 * rows are different things here: records hold the data, while rows give the shown order and point
 * back to records by index. A report can therefore hold records that no row shows.
 */
#include "reports/FantasyTeamWeeklyPointsPresenter.h"
#include "reports/PlayerWeeklyPointsPresenter.h"
#include "reports/SosPresenter.h"

#include "DemoFootballLeague.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/xlsx/Workbook.h"
#include "playermenu/PlayerMenuPopup.h"
#include "playermenu/PlayerPopupMenu.h"
#include "shell/FakeProjectionsWindow.h"
#include "XlsxCells.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Searches the records and not the rows, so it also finds a player the report does not show at the
// moment. The result points into the report, which must outlive it; nullptr means no such player.
const grid::ReportRecord* recordOfPlayer(const grid::ReportModel& report, int idColumn, int32_t playerId)
{
    for (int i = 0; i < report.RecordCount(); ++i)
        if (rt::CLng(report.Record(i).items[size_t(idColumn)].value) == playerId)
            return &report.Record(i);
    return nullptr;
}

// The text as displayed, which may be rounded where the item's value is not.
QString shown(const grid::ReportRecord& record, int col)
{
    return record.items[size_t(col)].DisplayText();
}

TEST(SosPresenterTest, TabsShowEachTeamOnceRankedBySum)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    // A row without a team name and with a huge sum would head the list if it were let in, so both
    // the name check and the order depend on its being left out.
    demo.league().Execute(QStringLiteral("insert into FootballMatchups (teamName, position, wSum) values ('', 'QB', 99999)"));
    SosPresenter sos;
    sos.Load();
    ASSERT_EQ(sos.TabCount(), 5);
    const grid::ReportModel& qb = sos.Report(0);
    ASSERT_GT(qb.RecordCount(), 0);
    EXPECT_EQ(qb.Columns().size(), 21u);
    QStringList teams;
    for (int i = 0; i < qb.RecordCount(); ++i) {
        teams << qb.Record(i).items[0].DisplayText();
        EXPECT_EQ(qb.Record(i).items[1].DisplayText(), QStringLiteral("QB"));
    }
    EXPECT_FALSE(teams.contains(QString()));
    // removeDuplicates returns how many entries it removed, so 0 means each team came once.
    EXPECT_EQ(teams.removeDuplicates(), 0);
    // Shown largest Sum first.
    double previous = 1e300;
    for (const grid::ReportRow& row : qb.Rows()) {
        // The row supplies the order and its record index leads to the data; item 19 is the Sum.
        const double sum = rt::CDbl(qb.Record(row.record).items[19].value);
        EXPECT_LE(sum, previous);
        previous = sum;
    }
}

TEST(SosPresenterTest, ExportWritesOneSheetPerTabSortedByAverage)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    SosPresenter sos;
    sos.Load();
    xlsx::Workbook book;
    ReportFrame::FillWorkbook(book, sos.ExportEntries(), QStringLiteral("QB"));
    ASSERT_EQ(book.Count(), 5);
    QStringList names;
    // Workbook sheets count from 1, unlike the report tabs, which count from 0.
    for (int i = 1; i <= book.Count(); ++i)
        names << book.Item(i).Name();
    EXPECT_EQ(names.join(u','), QStringLiteral("QB,RB,WR,TE,K"));
    EXPECT_EQ(book.ActiveSheet().Name(), QStringLiteral("QB"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Strength of Schedule.xlsx"));
    book.SaveAs(path);
    const QString workbook = XlsxPart(path, QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(workbook.contains(QStringLiteral("name=\"QB\"")) && workbook.contains(QStringLiteral("name=\"K\"")));
    // The rows below the headings run by Avg (column U), largest first, as numbers.
    const QMap<QString, QString> cells = XlsxCells(path, 1);
    EXPECT_EQ(cells.value(QStringLiteral("A1")), QStringLiteral("Team"));
    EXPECT_EQ(cells.value(QStringLiteral("U1")), QStringLiteral("Avg"));
    std::vector<double> averages;
    // Stops at the first row without a cell in column U, so a gap would make the count below fall
    // short of the record count.
    for (int row = 2; cells.contains(QStringLiteral("U%1").arg(row)); ++row)
        averages.push_back(cells.value(QStringLiteral("U%1").arg(row)).toDouble());
    ASSERT_EQ(int(averages.size()), sos.Report(0).RecordCount());
    // Ascending when read backwards means largest first, with equal averages allowed.
    EXPECT_TRUE(std::is_sorted(averages.rbegin(), averages.rend()));
}

TEST(SosPresenterTest, MissingTableIsReportedByName)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    demo.league().Execute(QStringLiteral("drop table FootballMatchups"));
    SosPresenter sos;
    try {
        sos.Load();
        // FAIL leaves the test at once, so a Load that raises nothing cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const rt::Error& error) {
        EXPECT_TRUE(error.description().contains(QStringLiteral("FootballMatchups"))) << error.description().toStdString();
    }
}

TEST(PlayerWeeklyPointsTest, WeeksSumAverageAndRanks)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    struct Case {
        const char* name;
        bool exclude17;
        double fp, weight;
        const char *week1, *week17, *fpText, *sum, *avg;
    };
    // With week 17 left out, 140 points are spread over weeks 1 to 16, whose weights add up to
    // 16/17. The base is 140 / (16/17) = 148.75, and a seventeenth of it is 8.75, shown as 9. Week
    // 17 shows 0, and the average divides by 16: 140 / 16 = 8.75, again 9.
    const Case cases[] = {
        {"even weights", false, 170, 1.0 / 17, "10", "10", "170", "170", "10"},
        {"week 17 left out", true, 140, 1.0 / 17, "9", "0", "140", "140", "9"},
    };
    for (const Case& c : cases) {
        demo.setExcludeWeek17(c.exclude17);
        const int32_t id = gPlayerTables[0]->GetPlayerId(0);
        demo.setWeights(id, c.weight);
        demo.setPoints(0, 0, c.fp);
        // A new presenter for each case, loaded after the edits, so no figures carry over from the
        // case before.
        PlayerWeeklyPointsPresenter weekly;
        weekly.Load();
        const grid::ReportRecord* record = recordOfPlayer(weekly.Report(0), PlayerWeeklyPointsPresenter::playerIdColumn, id);
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(shown(*record, 4), QString::fromLatin1(c.fpText)) << c.name;
        EXPECT_EQ(shown(*record, 5), QString::fromLatin1(c.week1)) << c.name;
        EXPECT_EQ(shown(*record, 21), QString::fromLatin1(c.week17)) << c.name;
        EXPECT_EQ(shown(*record, 22), QString::fromLatin1(c.sum)) << c.name;
        EXPECT_EQ(shown(*record, 23), QString::fromLatin1(c.avg)) << c.name;
        // Ranks number the shown order.
        const grid::ReportModel& qb = weekly.Report(0);
        // Item 0 is the rank, expected to run 1, 2, 3 down the rows whatever order the records are
        // in.
        for (size_t row = 0; row < qb.Rows().size(); ++row)
            EXPECT_EQ(rt::CLng(qb.Record(qb.Rows()[row].record).items[0].value), int32_t(row + 1));
        EXPECT_EQ(weekly.ExportEntries().size(), 6u);
    }
}

// Chooses the entry of the shown menu whose caption is given, at any depth.
class ChoosingPopup : public PlayerMenuPopup {
public:
    explicit ChoosingPopup(QString caption) : caption_(std::move(caption)) {}
    // Answers at once with the matching entry in place of a user's click, so the menu code carries
    // on without a window.
    const PlayerMenuEntry* ShowAtPointer(const PlayerMenu& menu) override { return find(menu); }

private:
    // Goes depth first and tests an entry before its submenu, so the first match in menu order
    // wins. The pointer is into the given menu and lasts no longer than it does; nullptr stands
    // for no choice.
    const PlayerMenuEntry* find(const PlayerMenu& menu) const
    {
        for (const PlayerMenuEntry& entry : menu) {
            if (entry.caption == caption_)
                return &entry;
            if (const PlayerMenuEntry* inner = find(entry.entries))
                return inner;
        }
        return nullptr;
    }
    QString caption_;
};

TEST(PlayerWeeklyPointsTest, LocateProjectionsSelectsThePlayerInTheProjectionsWindow)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    FakeProjectionsWindow projections;
    gProjections = &projections;
    PlayerWeeklyPointsPresenter weekly;
    weekly.Load();
    ASSERT_GT(weekly.Report(0).RecordCount(), 0);
    const int32_t id = weekly.PlayerIdAt(0, 0);
    // The caption is compared as a whole, so the ampersand of the shortcut key belongs to it.
    ChoosingPopup popup(QStringLiteral("&Locate Projections"));
    GuiHelper::ShowPlayerPopupMenu(weekly, popup, id, QStringLiteral("QB"), -1, QString());
    // The window is a local of this test, so a pointer left here would dangle once the test ends.
    gProjections = nullptr;
    EXPECT_EQ(projections.located, QStringList{QString::number(id)});
}

TEST(FantasyTeamWeeklyPointsTest, TeamsSumTheirCountedPlayers)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    demo.setExcludeWeek17(false);
    // Team 2 renamed like team 1.
    demo.league().Execute(QStringLiteral("update Teams set name = 'Twins' where teamNumber in (1, 2)"));
    const int32_t loner = demo.rosterTwoTeams();

    FantasyTeamWeeklyPointsPresenter teams;
    teams.Load();
    const grid::ReportModel& summary = teams.Summary();
    ASSERT_EQ(summary.RecordCount(), 2);
    // Three players of team 1 and one of team 2, counted as records whether shown or not.
    ASSERT_EQ(teams.Detail().RecordCount(), 4);
    // Records stay in the order they were added, so team 1 is first here although team 2 has the
    // larger Sum and is shown on top.
    const grid::ReportRecord* first = &summary.Record(0);
    const grid::ReportRecord* second = &summary.Record(1);
    EXPECT_EQ(shown(*first, 4), QStringLiteral("1"));  // 3 x 0.4
    // The team adds up unrounded points: 1.2 shows as 1 with the exact figure in the tooltip.
    // Adding the rounded players would give 0, since each 0.4 shows as 0. Over the season it is 3
    // x 6.8 = 20.4, shown as 20.
    EXPECT_EQ(first->items[4].tooltip, QStringLiteral("1.2"));
    EXPECT_EQ(shown(*first, 21), QStringLiteral("20"));
    EXPECT_EQ(shown(*second, 4), QStringLiteral("5"));
    EXPECT_EQ(shown(*second, 21), QStringLiteral("85"));
    const grid::ReportRecord* player = recordOfPlayer(teams.Detail(), 23, gPlayerTables[1]->GetPlayerId(0));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(shown(*player, 4), QStringLiteral("0"));
    const grid::ReportRecord* lonerRecord = recordOfPlayer(teams.Detail(), 23, loner);
    ASSERT_NE(lonerRecord, nullptr);
    // Item 22 is the average, 85 / 17, which keeps one decimal where the weeks show none.
    EXPECT_EQ(shown(*lonerRecord, 22), QStringLiteral("5.0"));

    // The detail shows the players of the summary's top team (the larger Sum) only.
    int shownPlayers = 0;
    for (const grid::ReportRow& row : teams.Detail().Rows())
        shownPlayers += rt::CLng(teams.Detail().Record(row.record).items[23].value) == loner;
    EXPECT_EQ(teams.Detail().Rows().size(), 1u);
    EXPECT_EQ(shownPlayers, 1);

    // A refresh keeps the selected position and rebuilds from the tables.
    teams.Summary().FocusedRow = 1;
    demo.setPoints(2, 0, 170);
    teams.RefreshReports();
    EXPECT_EQ(summary.RecordCount(), 2);
    EXPECT_EQ(teams.Summary().FocusedRow, 1);
    EXPECT_EQ(teams.Detail().Rows().size(), 3u);
}

}  // namespace
