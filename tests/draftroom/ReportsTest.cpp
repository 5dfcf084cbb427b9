/*
 * Checks what the roster report and the round report show of a draft, and what the roster report's
 * export puts into a workbook. Players are drafted through the fixture, then a test reads the
 * report's model directly, or exports it and reads back the cells of the file handed to a
 * recording opener. The roster report lists the picks and then a name-only record for each team
 * without one, and it follows picks, renames and recalculations while open. The round report takes
 * its picks from the rosters table, with rounds down and teams across, and calls its close
 * callback on certain events instead of refilling. Tests that install their own event raiser take
 * it out again before it goes out of scope.
 */
#include "draftroom/RosterReportPresenter.h"
#include "draftroom/RoundReportPresenter.h"

#include "common/GenericDb.h"
#include "draftroom/DraftRoomExports.h"
#include "DraftRoomFixture.h"
#include "league/DraftRoster.h"
#include "platform/runtime/Convert.h"
#include "reports/XlsxCells.h"
#include "shell/AppEventBroadcast.h"
#include "draft/SlotFinder.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace DraftModule;
using Report = RosterReportPresenter;

// Hands the league a formatting dictionary that holds just the number of decimals for dollars in
// reports. Call it before building the report that should use it.
void setPlaces(const char* places)
{
    kv::FastDicPtr formats = kv::FastDicPtr::Create();
    formats.SetItem(QStringLiteral("reportsDollarPlaces"), QString::fromLatin1(places));
    League().setFormattingDict(formats);
}

TEST(RosterReportTest, RecordsFromTheBoardWithCostPlacesAndNameOnlyTeams)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    const int qb = room.row("QB");
    const int32_t first = room.draft(0, 3, qb, 12.6);
    // Both picks go to team 3, so 11 of the 12 teams have none and are listed by name.
    room.draft(1, 3, room.row("RB"), 20);
    // With 0 places the record's value is rounded along with its text, 12.6 to 13; with 2 places
    // it stays 12.6.
    const struct {
        const char* places;
        const char* text;
        double value;
    } cases[] = {{"0", "$13", 13}, {"2", "$12.60", 12.6}};
    for (const auto& c : cases) {
        setPlaces(c.places);
        Report report;
        const grid::ReportModel& model = report.Report();
        // Two picks plus the 11 teams without a pick.
        ASSERT_EQ(model.RecordCount(), 2 + 11);
        const grid::ReportRecord& record = model.Record(0);
        EXPECT_EQ(rt::CLng(record.items[Report::colDraftOrder].value), 1);
        // The text ends in a space, so the number is checked through its value and the text by
        // itself.
        EXPECT_EQ(record.items[Report::colDraftOrder].DisplayText(), "1 ");
        EXPECT_EQ(record.items[Report::colTeam].DisplayText(), "Team 3");
        EXPECT_EQ(record.items[Report::colCost].DisplayText(), c.text) << c.places;
        EXPECT_DOUBLE_EQ(rt::CDbl(record.items[Report::colCost].value), c.value);
        EXPECT_EQ(record.items[Report::colPlayer].value.stringValue(),
                  room.fg().TextMatrix(qb, DraftRoomFixture::col(3, fieldPlayer)));
        // "fantasy" hides the EAV$ column and leaves its items empty.
        EXPECT_FALSE(model.Column(Report::colEAV)->visible);
        EXPECT_EQ(record.items[Report::colEAV].DisplayText(), "");
        // Records 0 and 1 are the picks, so record 2 is the first name-only team: team 1, called
        // "My Team".
        const grid::ReportRecord& nameOnly = model.Record(2);
        EXPECT_EQ(nameOnly.items[Report::colTeam].DisplayText(), "My Team");
        EXPECT_EQ(nameOnly.items[Report::colPlayer].DisplayText(), "");
    }
    // A cost that is no number counts as 0 and is shown as "$0.00", even though 0 places are set.
    room.fg().SetTextMatrix(qb, DraftRoomFixture::col(3, fieldCost), "abc");
    setPlaces("0");
    League().SetValue("fantasySystem", "roto");
    Report roto;
    const grid::ReportItem& cost = roto.Report().Record(0).items[Report::colCost];
    EXPECT_EQ(cost.DisplayText(), "$0.00");
    EXPECT_EQ(rt::CDbl(cost.value), 0);
    // Under "roto" the EAV$ column, hidden in the cases above, is visible and filled.
    EXPECT_TRUE(roto.Report().Column(Report::colEAV)->visible);
    EXPECT_TRUE(roto.Report().Record(0).items[Report::colEAV].DisplayText().startsWith("$"));
    (void)first;
}

TEST(RosterReportTest, ViewsGroupOrSortAndAPickRefills)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    // Team 5 picks before team 2, so draft order and team order differ and the two views cannot be
    // mistaken for each other.
    room.draft(0, 5, room.row("QB"), 10);
    room.draft(1, 2, room.row("RB"), 10);
    Report byTeam;
    byTeam.ReportByTeam();
    // The sheet keeps the report's order, teams by number.
    EXPECT_EQ(byTeam.SortColumnLetter(), "");
    EXPECT_EQ(byTeam.Report().GroupOrder(), std::vector<int>{Report::colTeam});
    Report byOrder;
    byOrder.ReportDraftOrder();
    // "A" is the sheet's draft order column. The by-team view above gives no letter, which leaves
    // the rows as the report has them.
    EXPECT_EQ(byOrder.SortColumnLetter(), "A");
    const std::vector<grid::ReportRow>& rows = byOrder.Report().Rows();
    ASSERT_FALSE(rows.empty());
    // The picks in draft order, then the name-only teams (draft order empty) by number, as the
    // workbook's sort on column A lists them.
    QStringList teams;
    // Goes through the displayed rows and looks up the record behind each, since the sort applies
    // to rows and the record numbers need not follow it.
    for (const grid::ReportRow& row : rows)
        teams << byOrder.Report().Record(row.record).items[Report::colTeam].DisplayText();
    EXPECT_EQ(teams.mid(0, 4), (QStringList{"Team 5", "Team 2", "My Team", "Team 3"}));
    EXPECT_TRUE(byOrder.Report().Record(rows.back().record).items[Report::colDraftOrder].DisplayText().isEmpty());

    // The report is already open and no view method is called again, so it has to refill itself
    // when the pick arrives. Three picks on three teams leave 9 teams with a name only, hence 3 +
    // 9.
    const int32_t id = room.draft(0, 7, room.row("QB"), 10, 1);
    EXPECT_EQ(byOrder.Report().RecordCount(), 3 + 9);
    bool found = false;
    for (int i = 0; i < byOrder.Report().RecordCount(); ++i) {
        const grid::ReportRecord& record = byOrder.Report().Record(i);
        // Looks for the record by team and player instead of by index, as the refill may put it
        // anywhere; its draft order must be 3, after the two earlier picks.
        if (record.items[Report::colTeam].DisplayText() == "Team 7" &&
            !record.items[Report::colPlayer].DisplayText().isEmpty()) {
            EXPECT_EQ(rt::CLng(record.items[Report::colDraftOrder].value), 3);
            found = true;
        }
    }
    EXPECT_TRUE(found) << id;
}

TEST(RosterReportTest, ByTeamListsTheTeamsByNumberInTheWindowAndTheExport)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    RecordingDocumentOpener opener;
    // Sorted as text, "Team 10" would come before "Team 2", and team 10 also picks first. Neither
    // text order nor draft order can therefore pass for order by number.
    room.draft(0, 10, room.row("QB"), 10);
    room.draft(0, 2, room.row("QB"), 10, 1);
    Report byTeam;
    byTeam.ReportByTeam();
    QStringList groups;
    // Only group rows carry a team caption; the rows beneath them stand for records.
    for (const grid::ReportRow& row : byTeam.Report().Rows())
        if (row.IsGroup())
            groups << row.groupCaption;
    QStringList expected{"Fantasy Team: My Team"};
    for (int team = 2; team <= 12; ++team)
        expected << QStringLiteral("Fantasy Team: Team %1").arg(team);
    EXPECT_EQ(groups, expected);

    DraftRoomExports::ExportRosterReport(byTeam.Report(), QStringLiteral("Roster Report"), byTeam.SortColumnLetter(),
                                         byTeam.ExportFileName());
    ASSERT_EQ(opener.opened.size(), 1);
    const QMap<QString, QString> cells = XlsxCells(opener.opened[0], 1);
    QStringList teams;
    // Column B holds the team, below the header in row 1. The two picks are on different teams, so
    // each team fills one row and the list can match the groups one to one.
    for (int row = 2; cells.contains(QStringLiteral("B%1").arg(row)); ++row)
        teams << cells.value(QStringLiteral("B%1").arg(row));
    // replaceInStrings changes the expected list in place, which is why the comparison with the
    // captions has to come first.
    EXPECT_EQ(teams, expected.replaceInStrings(QStringLiteral("Fantasy Team: "), QString()));
}

// The report shows each drafted player's values of the latest recalculation, as the projections
// do: a recalculation while it is open (the one after each pick with recalculate during the draft
// on, the Recalc command) reaches it. Drafted players' values move with the players left.
TEST(RosterReportTest, TheBaseballReportFollowsTheRecalculation)
{
    DraftRoomFixture room("BB");
    ASSERT_TRUE(room.league.present());
    AppEventBroadcast broadcast;
    // Installed before the report is created, so that what the recalculation raises is passed on
    // to the report while it is open.
    SetAppEventRaiser(&broadcast);
    FullRecalculation recalculation(broadcast, QStringLiteral(TOLVERN_BIN_DIR));
    // The first run has no drafted amounts and sets the values from before the draft, which the
    // second run then has to move.
    recalculation.Recalc({});
    room.board();
    Report byTeam;
    byTeam.ReportByTeam();
    PlayerS& batters = PlayerModule::PlayerTable(0);
    const int vam = batters.ColIndex("VAM");
    int picks = 0;
    for (int32_t record = 0; record < batters.rows() && picks < 24; ++record) {
        const int32_t id = batters.GetPlayerId(record);
        QString slot;
        int32_t lastOpen = 0;
        bool flex = false;
        // Hands out teams in turn: picks 0 to 11 go to teams 1 to 12 and picks 12 to 23 do the
        // same again. The count rises only when a pick succeeds, so if a player finds no open slot
        // the same team tries the next player.
        const int team = 1 + picks % 12;
        const int16_t row = FindOpenRosterRow(id, team, batters.TextMatrixRawRow(record, batters.ColIndex("POS")), slot,
                                              false, lastOpen, flex);
        if (row > 0 && DraftPlayer(nullptr, row, team, slot, id, -1, -1, false, QString()))
            ++picks;
    }
    ASSERT_EQ(picks, 24);
    // This run takes the drafted amounts into account. The report is not touched in between, so
    // new values can reach it only through the recalculation itself.
    recalculation.Recalc(InflationModule::SumDraftedAmounts(RosterBoard::Grid()));

    int compared = 0, moved = 0;
    for (int i = 0; i < byTeam.Report().RecordCount(); ++i) {
        const grid::ReportRecord& record = byTeam.Report().Record(i);
        const QString name = record.items[Report::colPlayer].DisplayText();
        if (name.isEmpty())
            continue;
        // The lookup gives a row counted from 1, as TextMatrix takes it, while the raw calls above
        // count records from 0. The two must not be mixed.
        const int32_t row = PlayerModule::FindPlayerRowByName(name);
        ASSERT_GE(row, 1) << name.toStdString();
        const QString now = FormatPlaces(rt::Variant(batters.TextMatrix(row, vam)), 2, {}, QStringLiteral("0"));
        EXPECT_EQ(record.items[Report::colVAM].DisplayText(), now) << name.toStdString();
        // Counts the records whose stored value, formatted in the same way, no longer agrees with
        // the table. At least one is needed: if the recalculation had changed nothing, matching
        // texts would not show that the report follows it.
        moved += now != FormatPlaces(record.items[Report::colVAM].value, 2, {}, QStringLiteral("0")) ? 1 : 0;
        ++compared;
    }
    EXPECT_EQ(compared, picks);
    EXPECT_GT(moved, 0);
    // The broadcast is a local that is destroyed before the fixture, so the fixture's own events
    // are put back as the raiser.
    SetAppEventRaiser(&room.events);
}

TEST(RosterReportTest, ARenamedTeamShowsAtOnce)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    room.draft(0, 2, room.row("QB"), 10);
    Report report;
    report.ReportByTeam();
    // Searches the report afresh on each call, because a rename may rebuild its records. It gives
    // the team of the first record that has a player, or an empty text if there is none.
    const auto teamOfPick = [&] {
        for (int i = 0; i < report.Report().RecordCount(); ++i) {
            const grid::ReportRecord& record = report.Report().Record(i);
            if (!record.items[Report::colPlayer].DisplayText().isEmpty())
                return record.items[Report::colTeam].DisplayText();
        }
        return QString();
    };
    ASSERT_EQ(teamOfPick(), "Team 2");
    const int col = DraftRoomFixture::col(2, fieldPlayer);
    // Renames the team the way a user does, by editing the header cell: the mouse cell is set
    // first, then the edit is opened, filled and committed. Nothing is called on the report
    // itself.
    room.fg().SetMouseCell(0, col);
    ASSERT_TRUE(room.fg().EditCell(0, col));
    room.fg().SetEditText("Sharks");
    room.fg().CommitEdit();
    EXPECT_EQ(teamOfPick(), "Sharks");
}

TEST(RoundReportTest, ARenamedTeamNewSettingsOrAnotherLeagueCloseIt)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    AppEventBroadcast broadcast;
    SetAppEventRaiser(&broadcast);
    for (const char* event : {"TeamRenamed", "SettingsChanged", "LeagueChanged"}) {
        int closed = 0;
        // A new report is made for each event, so the count of 1 belongs to that event alone and
        // also rules out a second close.
        RoundReportPresenter report([&] { ++closed; });
        AppEvents().RaiseEvent(QLatin1String(event));
        EXPECT_EQ(closed, 1) << event;
    }
    // Takes the local broadcast out before it is destroyed at the end of the test.
    SetAppEventRaiser(nullptr);
}

TEST(RosterReportTest, TheExportHasTheWindowsColumnsAndOrder)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    RecordingDocumentOpener opener;
    // Team 4 takes a running back first, then a quarterback, whom the board lists first.
    const int32_t back = room.draft(1, 4, room.row("RB"), 10);
    const int32_t quarterback = room.draft(0, 4, room.row("QB"), 10);
    Report byTeam;
    byTeam.ReportByTeam();
    DraftRoomExports::ExportRosterReport(byTeam.Report(), QStringLiteral("Roster Report"), byTeam.SortColumnLetter(),
                                         byTeam.ExportFileName());
    ASSERT_EQ(opener.opened.size(), 1);
    // The two views' workbooks stand side by side under names that say which is which.
    EXPECT_EQ(QFileInfo(opener.opened[0]).fileName(), "Roster Report by Team.xlsx");
    Report inDraftOrder;
    inDraftOrder.ReportDraftOrder();
    EXPECT_EQ(inDraftOrder.ExportFileName(), "Roster Report in Draft Order");
    const QMap<QString, QString> cells = XlsxCells(opener.opened[0], 1);
    QStringList header;
    // Builds the address of a header cell from its column letter, such as "C1".
    const auto headerCell = [](char column) { return QString(QLatin1Char(column)) + u'1'; };
    for (char column = 'A'; column <= 'Z' && cells.contains(headerCell(column)); ++column)
        header << cells.value(headerCell(column));
    // A points league hides EAV$: the export has the shown columns only, nothing beyond.
    EXPECT_EQ(header, (QStringList{"Draft Order", "Fantasy Team", "Position", "Player", "Cost", "FP", "VAM"}));
    // Seven shown columns take A to G, so H is the first that must stay empty.
    EXPECT_FALSE(cells.contains(QStringLiteral("H1")));
    QStringList teamFour;
    // Walks down to the first empty team cell and collects the players, from column D, in the
    // order of the sheet.
    for (int row = 2; cells.contains(QStringLiteral("B%1").arg(row)); ++row)
        if (cells.value(QStringLiteral("B%1").arg(row)) == QLatin1String("Team 4"))
            teamFour << cells.value(QStringLiteral("D%1").arg(row));
    const auto playerName = [&](int16_t type, int32_t id) {
        const PlayerS& table = PlayerModule::PlayerTable(type);
        return table.TextMatrixRawRow(table.PlayerIdToRow(id), table.ColIndex("PLAYER"));
    };
    // Within a team the export keeps the order of the picks: the back was taken first, although
    // the quarterback's slot is higher on the board.
    EXPECT_EQ(teamFour, (QStringList{playerName(1, back), playerName(0, quarterback)}));
}

TEST(RosterReportTest, TheExportsMoneyIsNumbersHoldingTheValuesItShows)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    RecordingDocumentOpener opener;
    setPlaces("0");
    // Needed for the EAV$ column, which a points league leaves out of the export.
    League().SetValue("fantasySystem", "roto");
    const struct {
        int16_t type;
        const char* label;
        double cost, eav;
    } picks[] = {{0, "QB", 58.5, 61.41667}, {1, "RB", 47.25, 9.2549}};
    QMap<QString, double> costs, eavs;
    for (const auto& p : picks) {
        PlayerS& table = PlayerModule::PlayerTable(p.type);
        // Written before the player is drafted and the report is filled. 15 significant digits
        // carry an amount such as 61.41667 into the table's text without loss.
        table.SetTextMatrixRawRow(0, table.ColIndex("EAV$"), QString::number(p.eav, 'g', 15));
        const int32_t id = room.draft(p.type, 4, room.row(QLatin1String(p.label)), p.cost);
        const QString name = table.TextMatrixRawRow(table.PlayerIdToRow(id), table.ColIndex("PLAYER"));
        costs[name] = p.cost;
        eavs[name] = p.eav;
    }
    Report byTeam;
    byTeam.ReportByTeam();
    DraftRoomExports::ExportRosterReport(byTeam.Report(), QStringLiteral("Roster Report"), byTeam.SortColumnLetter(),
                                         byTeam.ExportFileName());
    ASSERT_EQ(opener.opened.size(), 1);
    const QMap<QString, XlsxCell> cells = XlsxTypedCells(opener.opened[0], 1);
    // Confirms the letters used below. With EAV$ shown it takes column G, where a points league
    // has VAM.
    ASSERT_EQ(cells.value("E1").value, "Cost");
    ASSERT_EQ(cells.value("G1").value, "EAV$");
    int found = 0;
    for (int row = 2; cells.contains(QStringLiteral("B%1").arg(row)); ++row) {
        const QString name = cells.value(QStringLiteral("D%1").arg(row)).value;
        // Skips the rows of teams without a pick, whose player cell matches no drafted name.
        if (!costs.contains(name))
            continue;
        ++found;
        const XlsxCell cost = cells.value(QStringLiteral("E%1").arg(row));
        const XlsxCell eav = cells.value(QStringLiteral("G%1").arg(row));
        // Shown as "$59" with no decimals, holding the 58.5 paid.
        EXPECT_TRUE(cost.IsNumber()) << name.toStdString() << " " << cost.value.toStdString();
        // The first test expects the record's value rounded at 0 places; the workbook cell must
        // hold the full amount and leave the rounding to its number format.
        EXPECT_DOUBLE_EQ(cost.value.toDouble(), costs[name]) << name.toStdString();
        EXPECT_TRUE(eav.IsNumber()) << name.toStdString() << " " << eav.value.toStdString();
        EXPECT_NEAR(eav.value.toDouble(), eavs[name], 1e-9) << name.toStdString();
        EXPECT_TRUE(cost.format.contains(u'$') && !cost.format.contains(u'.')) << cost.format.toStdString();
    }
    // Without this count a sheet that lacked both players would pass, since the loop would have
    // compared nothing.
    EXPECT_EQ(found, 2);
}

TEST(RoundReportTest, RoundsTeamsAndPicksOfTheRostersTable)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    const PlayerS& qbs = PlayerModule::PlayerTable(0);
    const PlayerS& rbs = PlayerModule::PlayerTable(1);
    const int16_t team2 = League().TeamIdFromTeamNumber(2);
    // The second pick has order 14 but round 1. Counted by twelve teams it would fall in round 2,
    // so finding it in row 1 shows that the report goes by the stored draftRound.
    const struct {
        int32_t id;
        int16_t team;
        int order;
        double cost;
        const char* position;
        int round;
    } picks[] = {{qbs.GetPlayerId(0), team2, 1, 12, "QB", 1},
                 {rbs.GetPlayerId(0), team2, 14, 12.5, "RB", 1},
                 {qbs.GetPlayerId(1), League().TeamIdFromTeamNumber(3), 20, 3, "QB", 2},
                 {qbs.GetPlayerId(2), League().TeamIdFromTeamNumber(4), 40, 1, "QB", 4}};
    // The rows are inserted straight into the table and the board stays empty, so the report can
    // have them from nowhere but FBRosters. The table takes team ids, which are looked up from the
    // team numbers.
    for (const auto& p : picks)
        GenericDb::ExecuteSql(gLeagueDb,
                              "insert into FBRosters (playerId, teamId, draftOrder, cost, position, draftRound) "
                              "values (?, ?, ?, ?, ?, ?)",
                              {p.id, int32_t(p.team), p.order, p.cost, QString::fromLatin1(p.position), p.round});
    // Resets the roster list count so that the report reads the rows just inserted.
    gRosterListCount = -1;
    int closed = 0;
    RoundReportPresenter report([&] { ++closed; });
    grid::GridModel& fg = report.fg();
    // A header and rounds 1 to 4, up to the highest round stored; the 13 columns are the round and
    // the 12 teams.
    EXPECT_EQ(fg.Rows(), 5);
    EXPECT_EQ(fg.Cols(), 13);
    EXPECT_EQ(fg.TextMatrix(0, 0), "Round");
    EXPECT_EQ(fg.TextMatrix(0, 1), "My Team");
    EXPECT_EQ(fg.TextMatrix(4, 0), "4");
    // Nobody picked in round 3, so its row exists but has no label.
    EXPECT_EQ(fg.TextMatrix(3, 0), "");
    const QString qbName = qbs.TextMatrixRawRow(0, qbs.ColIndex("PLAYER"));
    const QString rbName = rbs.TextMatrixRawRow(0, rbs.ColIndex("PLAYER"));
    // Two picks of one team in the same round share a cell, in draft order, and a cost is written
    // without trailing zeros.
    EXPECT_EQ(fg.TextMatrix(1, 2), "QB: " + qbName + " $12 RB: " + rbName + " $12.5");
    // The cell's data keeps the position of the later of its two picks.
    EXPECT_EQ(rt::CStr(fg.CellData(1, 2)), "RB");
    EXPECT_EQ(report.GetColor(1, 2), grid::colorWhite);

    AppEventClass record;
    // A plain roster change leaves the report open; a new pick closes it.
    room.events.BroadcastAppEvent(nullptr, "RosterChange", record);
    EXPECT_EQ(closed, 0);
    room.events.BroadcastAppEvent(nullptr, "PlayerDrafted", record);
    EXPECT_EQ(closed, 1);
}

// The round of the pick and the column of its team in the round report.
QString roundCell(RoundReportPresenter& report, int round, int team)
{
    // Row 0 is the header and column 0 the round label, so round and team number serve as indexes
    // without a shift.
    return report.fg().TextMatrix(round, team);
}

TEST(RoundReportTest, APriceTypedInTheCostPopupIsThePicksCost)
{
    for (const char* sport : {"FB", "BB"}) {
        DraftRoomFixture room(sport);
        ASSERT_TRUE(room.league.present());
        QString typed;
        // The view runs a script that types the price and presses OK. The text is captured by
        // reference, so the loop below can change it before each pick.
        PlayerPopupPresenter::SetViewFactory([&typed](PlayerPopupPresenter& popup) {
            return std::make_unique<ScriptedPopupView>([&popup, &typed] {
                popup.txtCost = typed;
                popup.okCmd_Click();
            });
        });
        // The popup after a pick depends on this flag; without it the typed price would not be
        // entered.
        gPopupCost = true;
        // Picks through the player menu offer the player's EAV$, which the user overtypes.
        const struct {
            int team;
            const char* price;
        } picks[] = {{2, "58.5"}, {3, "47.25"}, {4, "1.5"}};
        int16_t record = 0;
        for (const auto& p : picks) {
            typed = QString::fromLatin1(p.price);
            // The draft is given -1 and no price of its own, so the cost found later must come
            // from the popup. The record number goes up so that each team takes another player.
            room.draft(0, p.team, DraftModule::kFirstSlotRow, -1, record++);
        }
        RoundReportPresenter report;
        for (const auto& p : picks) {
            // Compares the end of the cell, where the price stands, so a lost decimal such as
            // "$58" for "$58.5" fails.
            EXPECT_TRUE(roundCell(report, 1, p.team).endsWith(QStringLiteral(" $") + p.price))
                << sport << " " << roundCell(report, 1, p.team).toStdString();
        }
        // The factory holds a reference to the text of this pass, so it is removed before that
        // text goes out of scope.
        PlayerPopupPresenter::SetViewFactory({});
    }
}

// The first player of the table at the position.
int32_t playerAt(const char* position, int16_t type)
{
    // Gives a record counted from 0, as the raw table calls take it, or -1 if no player has
    // exactly this position.
    const PlayerS& table = PlayerModule::PlayerTable(type);
    for (int32_t record = 0; record < table.rows(); ++record)
        if (table.TextMatrixRawRow(record, table.ColIndex("POS")) == QLatin1String(position))
            return record;
    return -1;
}

TEST(RoundReportTest, APickOutsideItsOwnPositionKeepsItsSlotOnTheBoardTheRostersAndTheReport)
{
    // The player menu offers every slot of the player's side: a running back for the QB slot, a
    // catcher for first base.
    const struct {
        const char* sport;
        int16_t type;
        const char* position;
        const char* label;
    } cases[] = {{"FB", 1, "RB", "QB"}, {"BB", 0, "C", "1B"}};
    for (const auto& c : cases) {
        DraftRoomFixture room(c.sport);
        ASSERT_TRUE(room.league.present());
        const int32_t record = playerAt(c.position, c.type);
        ASSERT_GE(record, 0) << c.sport;
        const int row = room.row(QLatin1String(c.label));
        const int32_t id = room.draft(c.type, 2, row, 20, record);
        // The rosters table is named after the sport, FBRosters or BBRosters, so the query is
        // built for each case.
        const auto stored = [&] {
            return rt::CStr(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select position from %1Rosters where playerId = ?")
                                                                 .arg(QLatin1String(c.sport)),
                                                  {id}));
        };
        EXPECT_EQ(room.fg().TextMatrix(row, DraftRoomFixture::col(2, fieldId)), QString::number(id)) << c.sport;
        EXPECT_EQ(stored(), QLatin1String(c.label)) << c.sport;
        room.draft(c.type, 3, room.row(QLatin1String(c.label)), 20, record + 1);
        RoundReportPresenter report;
        // The label must be that of the slot: a running back in the QB slot reads "QB: " and not
        // "RB: ".
        EXPECT_TRUE(roundCell(report, 1, 2).startsWith(QLatin1String(c.label) + QStringLiteral(": ")))
            << c.sport << " " << roundCell(report, 1, 2).toStdString();

        // After a restart the board comes back from its file, the picks from the rosters table.
        FlushRosterFile();
        RosterBoard::Unload();
        gRosterListCount = -1;
        // Asking for the grid again loads it from the file, and the player must still be in the
        // slot he was drafted into.
        EXPECT_EQ(room.fg().TextMatrix(row, DraftRoomFixture::col(2, fieldId)), QString::number(id)) << c.sport;
        EXPECT_EQ(stored(), QLatin1String(c.label)) << c.sport;
    }
}

TEST(RoundReportTest, PositionColoursOfTheBaseballLegend)
{
    EXPECT_EQ(RoundReportPresenter::PositionColor("1B"), 0xFF8000u);
    EXPECT_EQ(RoundReportPresenter::PositionColor("P"), 0x0080FFu);
    EXPECT_EQ(RoundReportPresenter::PositionColor("RP"), 0x0099FFu);
    // The match is case-sensitive: "RP" has a colour of its own, while "rp" gets white, as an
    // empty position does.
    EXPECT_EQ(RoundReportPresenter::PositionColor("rp"), grid::colorWhite);
    EXPECT_EQ(RoundReportPresenter::PositionColor(""), grid::colorWhite);
}

}  // namespace
