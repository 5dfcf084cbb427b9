/*
 * Exercises the roster board's presenter and its grid without a real window. A test builds a
 * DraftRoomFixture on the demo league, acts through presenter calls or raised grid events, and
 * reads back cells, stored settings, the league database, messages and event names.
 * RosterBoard::Unload() drops the board, so the next room.board() or room.fg() builds a new one;
 * that is how the tests tell what is stored from what lives only in memory. The settings store and
 * gDebugWord outlast a single board, so entries left behind would change what a later board starts
 * with.
 */
#include "draftroom/RosterBoardPresenter.h"

#include "common/GenericDb.h"
#include "common/ProgramGlobals.h"
#include "common/PumpPace.h"
#include "common/SettingsStore.h"
#include "draft/RosterBoardFile.h"
#include "DraftRoomFixture.h"
#include "platform/runtime/Convert.h"
#include "shell/FormPlacement.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace DraftModule;

// A board window that shows nothing; its place is kept at 1440 dots per inch, so pixels are twips.
class PlacedBoardView : public RosterBoardView, public PlacedWindow {
public:
    void ShowBoard(bool visible) override { shown = visible; }
    bool BoardVisible() const override { return shown; }
    void ShowOptions() override {}
    void ShowSummaryPane(bool) override {}
    void PlaceSubtotalSelector() override {}
    void FocusGrid() override { ++focused; }
    void ShowDragLabel(bool, double, double) override {}
    void OpenReport(Report) override {}
    void ExportToExcel() override {}
    // The view is its own placement, so a test can set and read the window's place through the
    // plain fields below.
    PlacedWindow& Placement() override { return *this; }
    void PresenterGone() override {}

    QString PlacementName() const override { return QStringLiteral("frmDraftSelector"); }
    QRect NormalGeometry() const override { return geometry; }
    int WindowState() const override { return state; }
    void SetNormalGeometry(const QRect& place) override { geometry = place; }
    // Only the state changes: the normal geometry stays as it was, so a test can check the stored
    // rectangle and the maximized state separately.
    void ShowMaximized() override { state = 2; }
    double LogicalDpi() const override { return 1440; }
    // Accepts every rectangle, so a stored place of 12000 by 8000 is not judged by the screen of
    // the machine that runs the test.
    bool IsOnScreen(const QRect&) const override { return true; }

    bool shown = false;
    int focused = 0;
    // Differs from the rectangle the test stores later, so a place that was never restored shows
    // up at once.
    QRect geometry{10, 20, 300, 200};
    int state = 0;
};

TEST(RosterBoardPresenterTest, TheWindowOpensWhereTheUserLeftIt)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    // The first half needs a window with no stored place, since that is the case in which it must
    // open maximized. An entry left in the store would be restored instead.
    Settings().DeleteSetting("Quorvantel", "frmDraftSelector");
    RosterBoardPresenter& board = room.board();
    {
        PlacedBoardView view;
        board.SetView(&view);
        board.SetVisible(true);
        EXPECT_EQ(view.state, 2);
        // One pixel is one twip here (1440 twips per inch at 1440 dots per inch), so left 1500
        // must reach the store as the text "1500" and height 8000 as "8000".
        view.geometry = QRect(1500, 900, 12000, 8000);
        board.Unload();
        // The view ends with this block while the presenter lives on, so the presenter has to let
        // go of it first.
        board.SetView(nullptr);
    }
    EXPECT_EQ(Settings().GetSetting("Quorvantel", "frmDraftSelector", "left"), "1500");
    EXPECT_EQ(Settings().GetSetting("Quorvantel", "frmDraftSelector", "height"), "8000");

    // Without this, room.board() would hand back the same presenter, and nothing would show that
    // the place came from the store.
    RosterBoard::Unload();
    RosterBoardPresenter& next = room.board();
    PlacedBoardView view;
    next.SetView(&view);
    // Hidden, it keeps its own place; once shown, the stored one.
    next.Unload();
    EXPECT_EQ(Settings().GetSetting("Quorvantel", "frmDraftSelector", "left"), "1500");
    // Showing the window is the step that applies the stored place. Before it the view still had
    // its own 10, 20, 300, 200, and unloading it in that state must not overwrite the stored 1500.
    next.SetVisible(true);
    EXPECT_EQ(view.geometry, QRect(1500, 900, 12000, 8000));
    EXPECT_EQ(view.state, 2);
    next.SetView(nullptr);
    Settings().DeleteSetting("Quorvantel", "frmDraftSelector");
}

TEST(RosterBoardPresenterTest, DemoLayoutBlocksLabelsMergesAndSubtotalRow)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    grid::GridModel& fg = room.fg();
    // One label column and twelve blocks of 14 fields: 1 + 12 * 14 = 169. Team 12 therefore begins
    // at 1 + 11 * 14 = 155 and ends at 168. Row 0 holds the team names, row 1 the field headings,
    // row 2 the totals, and the slots begin at row 3.
    EXPECT_EQ(fg.Cols(), 169);
    EXPECT_EQ(fg.TextMatrix(0, 155), "Team 12");
    EXPECT_EQ(fg.TextMatrix(1, 155), "RK");
    EXPECT_EQ(fg.TextMatrix(1, 168), "$");
    EXPECT_EQ(fg.TextMatrix(2, 0), "Sum");
    EXPECT_TRUE(fg.IsSubtotal(2));
    EXPECT_EQ(fg.TextMatrix(3, 0), "QB");
    EXPECT_EQ(fg.FixedRows(), 2);
    // The demo league has no defensive-player slots: no "DL" row.
    EXPECT_EQ(room.row("DL"), -1);
    const int wr = room.row("WR");
    // Equal slot labels are merged downwards: the three WR slots share one label cell, and
    // room.row gives the first of their rows.
    const grid::CellRange merged = fg.MergedRange(wr, 0);
    EXPECT_EQ(merged.r1, wr);
    EXPECT_EQ(merged.r2, wr + 2);
    // The team name over its block as one cell.
    EXPECT_EQ(fg.MergedRange(0, 20).c1, 15);
    // Column 20 lies inside team 2's block, which runs from 1 + 14 = 15 to 28. Asking for the
    // merged range of any column in the block must give the whole block.
    EXPECT_EQ(fg.MergedRange(0, 20).c2, 28);
    // Stripes on the first block, white on the second.
    EXPECT_EQ(uint32_t(rt::CLng(fg.Cell(grid::CellSetting::BackColor, 3, 1))), RosterBoardPresenter::stripeColor);
    EXPECT_EQ(uint32_t(rt::CLng(fg.Cell(grid::CellSetting::BackColor, 3, 15))), grid::colorWhite);
}

TEST(RosterBoardPresenterTest, DollarFormatOfTheMoneyColumnsFollowsTheReportPlaces)
{
    const struct {
        const char* places;
        // A missing entry must give the same format as "0" places, so the null case is a separate
        // one and leaves the dictionary without the key.
        const char* format;
    } cases[] = {{"0", "$#"}, {"2", "$#.##"}, {nullptr, "$#"}};
    for (const auto& c : cases) {
        // Each case gets its own room, and the formats are set before the first room.fg(), so that
        // the board is built with them already in place.
        DraftRoomFixture room;
        ASSERT_TRUE(room.league.present());
        kv::FastDicPtr formats = kv::FastDicPtr::Create();
        if (c.places)
            formats.SetItem(QStringLiteral("reportsDollarPlaces"), QString::fromLatin1(c.places));
        League().setFormattingDict(formats);
        grid::GridModel& fg = room.fg();
        EXPECT_EQ(fg.ColFormat(DraftRoomFixture::col(1, fieldCost)), c.format) << (c.places ? c.places : "missing");
        EXPECT_EQ(fg.ColFormat(DraftRoomFixture::col(2, fieldEAV)), c.format);
        // Only the dollar fields follow the setting: with "0", "2" or no entry at all, VAM keeps
        // its two places and FP none.
        EXPECT_EQ(fg.ColFormat(DraftRoomFixture::col(2, fieldVAM)), "#.##");
        EXPECT_EQ(fg.ColFormat(DraftRoomFixture::col(2, fieldFP)), "#");
    }
}

// A click on a slot gives the board the focus first, then puts the slot's player in the drag grid.
TEST(RosterBoardPresenterTest, AClickFocusesTheBoardAndTakesTheSlotsPlayer)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    const int row = room.row("QB");
    const int32_t id = room.draft(0, 3, row);
    RosterBoardPresenter& board = room.board();
    PlacedBoardView view;
    board.SetView(&view);
    // The raised Click carries no position, so the cell under the mouse has to be set first. It is
    // team 3's player cell in the QB row, where the player was just drafted.
    board.fg().SetMouseCell(row, DraftRoomFixture::col(3, fieldPlayer));
    board.fg().Raise(&grid::GridListener::Click);
    EXPECT_EQ(view.focused, 1);
    // The drag grid holds the clicked player in row 0, with the same field numbers as a team's
    // block but no team offset.
    EXPECT_EQ(board.DragGrid().TextMatrix(0, fieldId), QString::number(id));
    board.SetView(nullptr);
}

TEST(RosterBoardPresenterTest, DisplayColumnsFirstStartAllAndRoto)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    RosterBoardPresenter& board = room.board();
    grid::GridModel& fg = board.fg();
    // Reads team 3's block only; the column choices apply to a field, whichever team's block it is
    // in.
    auto shown = [&](int field) { return !fg.ColHidden(DraftRoomFixture::col(3, field)); };
    EXPECT_TRUE(shown(fieldRK));
    EXPECT_TRUE(shown(fieldPlayer));
    EXPECT_TRUE(shown(fieldVAM));
    // With the three fields above, these eleven make up all 14 fields of a block, so the starting
    // state is checked in full.
    for (int field : {fieldPos, fieldElig, fieldEAV, fieldFP, fieldRow, fieldId, fieldType, fieldBye, fieldCDM,
                      fieldCost, fieldDollar})
        EXPECT_FALSE(shown(field)) << field;
    // The key ends in the item's index plus one: item 9 gives "FB-draft2" followed by 10. By the
    // same rule "FB-draft27" below is item 6, "Cost", and "FB-draft22" is item 1, "RK".
    EXPECT_EQ(BoardDisplayOptions::ColumnSettingKey(9), "FB-draft210");

    board.ColumnItemClick(0);  // "All"
    // "All" does not mark the combined POS/Elig item. Position is shown as a field of its own,
    // while the eligibility and id columns stay hidden.
    EXPECT_FALSE(board.Options().ColumnChecked("POS/Elig"));
    for (int field : {fieldCost, fieldPos, fieldFP, fieldBye, fieldEAV})
        EXPECT_TRUE(shown(field)) << field;
    EXPECT_FALSE(shown(fieldElig));
    EXPECT_FALSE(shown(fieldId));

    // The choices come back on the next board.
    board.Unload();
    RosterBoard::Unload();
    EXPECT_TRUE(room.board().Options().ColumnChecked("Cost"));

    League().SetValue("fantasySystem", "roto");
    // The board reads the scoring system and the stored choices when it is built, so the old one
    // has to go before the settings are changed and the next one is made.
    RosterBoard::Unload();
    // A stored choice that is no Boolean leaves the item as a new board has it, unmarked, whatever
    // its default.
    Settings().SaveSetting("Quorvantel", "frmDraftSelector", "FB-draft27", "not a Boolean");
    Settings().SaveSetting("Quorvantel", "frmDraftSelector", "FB-draft22", "yes");
    RosterBoardPresenter& roto = room.board();
    EXPECT_FALSE(roto.Options().ColumnItems()[3].enabled);
    EXPECT_FALSE(roto.Options().ColumnChecked("Cost"));
    // RK is shown on a new board by default, so this is the item that tells "left unmarked" from
    // "falls back to its default"; "Cost" is off by default and could not show the difference.
    EXPECT_FALSE(roto.Options().ColumnChecked("RK"));
    roto.ColumnItemClick(0);
    // "All" must not bring back points in a roto league, where the item for them is disabled.
    EXPECT_TRUE(roto.fg().ColHidden(DraftRoomFixture::col(1, fieldFP)));
    // The board keeps its choices as it goes: the next test starts without them.
    RosterBoard::Unload();
    Settings().DeleteSetting("Quorvantel", "frmDraftSelector");
}

// A league switch or a reset lets the board go without its window closing: the choices are kept
// all the same, for the next league's board.
TEST(RosterBoardPresenterTest, DisplayColumnsChoicesOutliveTheBoardOfALeagueSwitch)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    int pos = -1;
    const std::vector<BoardMenuItem>& items = room.board().Options().ColumnItems();
    // The item is looked up by its key, so the click does not depend on the menu's order. The
    // stored key does: "FB-draft28" below is the item at index 7.
    for (int i = 0; i < int(items.size()); ++i)
        if (items[size_t(i)].key == QLatin1String("POS"))
            pos = i;
    ASSERT_GE(pos, 0);
    ASSERT_FALSE(room.board().Options().ColumnChecked("POS"));
    room.board().ColumnItemClick(pos);
    // There is no call to board.Unload() here, unlike in the test above: the choice has to be in
    // the store by the time the board itself is dropped.
    RosterBoard::Unload();
    EXPECT_EQ(Settings().GetSetting("Quorvantel", "frmDraftSelector", "FB-draft28"), "True");
    EXPECT_TRUE(room.board().Options().ColumnChecked("POS"));
    EXPECT_FALSE(room.board().fg().ColHidden(DraftRoomFixture::col(2, fieldPos)));
    Settings().DeleteSetting("Quorvantel", "frmDraftSelector");
}

TEST(RosterBoardPresenterTest, DisplayRowsHideReserveSlotsOfEveryTeam)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    RosterBoardPresenter& board = room.board();
    const int reserve = room.row("Reserve");
    // Item 3 toggles the reserve slots and item 0 shows all rows again. A grid row runs across all
    // the teams, so hiding one row hides that slot for everybody.
    board.RowItemClick(3);
    EXPECT_TRUE(board.fg().RowHidden(reserve));
    EXPECT_FALSE(board.fg().RowHidden(room.row("QB")));
    // The totals row is no slot and must stay visible whatever the row choices are.
    EXPECT_FALSE(board.fg().RowHidden(2));
    board.RowItemClick(0);
    EXPECT_FALSE(board.fg().RowHidden(reserve));
}

TEST(RosterBoardPresenterTest, BoardFileSavedAndLoadedTwiceKeepsOneSubtotalRow)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    // Taken before anything is saved. If the file brought back a totals row and the load added
    // another, the count would grow by one with each pass, which is why there are two passes.
    const int rows = room.fg().Rows();
    room.draft(0, 2, room.row("QB"));
    for (int pass = 0; pass < 2; ++pass) {
        room.board().SaveTeams();
        RosterBoard::Unload();
        grid::GridModel& fg = room.fg();
        EXPECT_EQ(fg.Rows(), rows);
        EXPECT_EQ(fg.TextMatrix(3, 0), "QB");
        EXPECT_EQ(fg.TextMatrix(2, 0), "Sum");
        // The drafted player has to come back in the same cell, team 2's first slot row; a load
        // shifted by one row would put him elsewhere.
        EXPECT_FALSE(fg.TextMatrix(3, DraftRoomFixture::col(2, fieldPlayer)).isEmpty());
        int subtotals = 0;
        for (int r = 0; r < fg.Rows(); ++r)
            subtotals += fg.IsSubtotal(r) ? 1 : 0;
        EXPECT_EQ(subtotals, 1);
    }
}

TEST(RosterBoardPresenterTest, SubtotalChoiceIsKeptAndTotalsTheMoneyFields)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    room.draft(0, 1, room.row("QB"), 12);
    room.draft(1, 1, room.row("RB"), 20);
    RosterBoardPresenter& board = room.board();
    EXPECT_EQ(board.fg().TextMatrix(2, DraftRoomFixture::col(1, fieldCost)), "32");
    board.SetSubtotalChoice(2);
    // The average is over the filled slots only: (12 + 20) / 2 = 16. Counting the empty slots of
    // the column would give a smaller figure.
    EXPECT_EQ(board.fg().TextMatrix(2, DraftRoomFixture::col(1, fieldCost)), "16");
    EXPECT_EQ(board.fg().TextMatrix(2, 0), "Average");
    board.SetSubtotalChoice(0);
    // Choice 0 clears the figures but keeps row 2 in place, so the slot rows do not move.
    EXPECT_EQ(board.fg().TextMatrix(2, DraftRoomFixture::col(1, fieldCost)), "");
    RosterBoard::Unload();
    // A new board would start with the sum, so reading 0 here shows that the choice came from the
    // store.
    EXPECT_EQ(room.board().SubtotalChoice(), 0);
    Settings().DeleteSetting("Quorvantel", "frmDraftSelector");
}

// In a mock run the totals row and the budget pane follow the picks at the pace the windows paint:
// they wait meanwhile, and end as the picks give them.
TEST(RosterBoardPresenterTest, TheTotalsOfARunsPicksFollowAtThePaceAndEndRight)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    RosterBoardPresenter& board = room.board();
    const grid::GridModel& fg = room.fg();
    const grid::GridModel& pane = board.SummaryPane().fg();
    const int costTotal = DraftRoomFixture::col(1, fieldCost);
    const int spent = DraftSelectorPanePresenter::ValueColumn(1);
    // Both texts are taken before the run and compared again inside it, since an untouched cell
    // need not be empty.
    const QString totalBefore = fg.TextMatrix(2, costTotal);
    const QString paneBefore = pane.TextMatrix(DraftSelectorPanePresenter::rowSpent, spent);
    {
        // The totals are held back as long as this object lives. The inner block ends its life
        // before the final checks, by which time the row and the pane must both show 12 + 20 = 32.
        PumpPace::Deferring run;
        room.draft(0, 1, room.row("QB"), 12);
        room.draft(1, 1, room.row("RB"), 20);
        EXPECT_EQ(fg.TextMatrix(2, costTotal), totalBefore);
        EXPECT_EQ(pane.TextMatrix(DraftSelectorPanePresenter::rowSpent, spent), paneBefore);
    }
    EXPECT_EQ(fg.TextMatrix(2, costTotal), "32");
    EXPECT_EQ(pane.TextMatrix(DraftSelectorPanePresenter::rowSpent, spent), "$32");
}

// A figure wider than its column loses its first characters on the screen ("-159.28" reads
// "59.28"): every figure, the totals too, and every team's name over its columns stay whole.
TEST(RosterBoardPresenterTest, EveryFigureAndTeamNameFitsItsColumns)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    const int qb = room.row("QB"), rb = room.row("RB");
    room.draft(0, 1, qb, 12);
    room.draft(1, 1, rb, 20);
    RosterBoardPresenter& board = room.board();
    board.ColumnItemClick(6);  // "Cost", hidden on a new board
    ASSERT_TRUE(board.Options().ColumnChecked("Cost"));
    grid::GridModel& fg = room.fg();
    // The figures go straight into the cells, past the drafting code, so ComputeSubTotals has to
    // be called afterwards for the totals and the widths to take them in.
    fg.SetTextMatrix(qb, DraftRoomFixture::col(1, fieldVAM), "-159.28");
    fg.SetTextMatrix(rb, DraftRoomFixture::col(1, fieldVAM), "-30389.91");
    fg.SetTextMatrix(qb, DraftRoomFixture::col(1, fieldCost), "1234567");
    board.ComputeSubTotals();
    for (int32_t field : {fieldVAM, fieldCost}) {
        const int col = DraftRoomFixture::col(1, field);
        // A hidden column would make the width check below meaningless, hence the stop.
        ASSERT_FALSE(fg.ColHidden(col)) << field;
        for (int row = 0; row < fg.Rows(); ++row)
            EXPECT_LE(fg.TextWidth(fg.DisplayText(row, col), fg.Style(row, col).bold), fg.ColWidth(col))
                << fg.DisplayText(row, col).toStdString();
    }
    // -159.28 + -30389.91 = -30549.19, one character more than "-159.28" has beyond any figure in
    // the slots' first row, so the total can decide the column's width.
    EXPECT_EQ(fg.DisplayText(2, DraftRoomFixture::col(1, fieldVAM)), "-30549.19") << "the total row";

    const QString name = QStringLiteral("Team Three With A Really Long Name 12345");
    // SetTeamName counts teams from 0 and col() counts them from 1, so 2 here and 3 below are the
    // same team.
    board.SetTeamName(2, name);
    // The name spans the whole block, so what it has to fit in is the sum of the block's visible
    // columns; hidden ones give it no room.
    grid::Twips shown = 0;
    for (int32_t field = 0; field < kFieldsPerTeam; ++field)
        if (!fg.ColHidden(DraftRoomFixture::col(3, field)))
            shown += fg.ColWidth(DraftRoomFixture::col(3, field));
    EXPECT_GE(shown, fg.TextWidth(name, true));
}

TEST(RosterBoardPresenterTest, UpdateRosterCalcsRefreshesRowAndRankById)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    const int qb = room.row("QB");
    // Record 3 of the quarterback table is drafted, so the refresh has a known answer: the row
    // field must read "3" again after it is spoilt below.
    const int32_t id = room.draft(0, 1, qb, 10, 3);
    grid::GridModel& fg = room.fg();
    fg.SetTextMatrix(qb, DraftRoomFixture::col(1, fieldRow), "99");
    fg.SetTextMatrix(qb, DraftRoomFixture::col(1, fieldRK), "x");
    // A player no table holds keeps his values; a non-numeric id is reported once.
    const int rb = room.row("RB");
    fg.SetTextMatrix(rb, DraftRoomFixture::col(2, fieldPlayer), "Gone");
    fg.SetTextMatrix(rb, DraftRoomFixture::col(2, fieldId), "4999999");
    fg.SetTextMatrix(rb, DraftRoomFixture::col(2, fieldRow), "7");
    fg.SetTextMatrix(rb + 1, DraftRoomFixture::col(3, fieldPlayer), "Odd");
    fg.SetTextMatrix(rb + 1, DraftRoomFixture::col(3, fieldId), "abc");
    // Setting up the board may already have shown messages and raised events. Both lists are
    // emptied so that the counts below belong to this one refresh.
    room.league.messages.shown.clear();
    room.events.names.clear();
    room.board().UpdateRosterCalcs();
    const PlayerS& qbs = PlayerModule::PlayerTable(0);
    EXPECT_EQ(qbs.GetPlayerId(3), id);
    EXPECT_EQ(fg.TextMatrix(qb, DraftRoomFixture::col(1, fieldRow)), "3");
    EXPECT_EQ(fg.TextMatrix(qb, DraftRoomFixture::col(1, fieldRK)), qbs.GetRawData(3, qbs.ColIndex("RK")));
    EXPECT_EQ(fg.TextMatrix(rb, DraftRoomFixture::col(2, fieldRow)), "7");
    ASSERT_EQ(room.league.messages.shown.size(), 1u);
    EXPECT_TRUE(room.league.messages.shown[0].prompt.contains("id='abc'"));
    // One refresh raises a single RosterChange, however many cells it rewrites.
    EXPECT_EQ(room.events.names, QStringList{"RosterChange"});
}

TEST(RosterBoardPresenterTest, TeamRenamesByBlockWithDuplicateAndEmptyNames)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    grid::GridModel& fg = room.fg();
    // Goes through the grid's own edit steps, as typing does: point at the cell, open it, change
    // the text, commit. A failed ASSERT_TRUE returns from this lambda only, so the test itself
    // goes on.
    auto rename = [&](int col, const QString& name) {
        fg.SetMouseCell(0, col);
        ASSERT_TRUE(fg.EditCell(0, col));
        fg.SetEditText(name);
        fg.CommitEdit();
    };
    // Reads the name from the league database, translating the team number into the teamId that
    // keys the table. It bypasses the grid and the league object, so the three can be compared.
    auto stored = [&](int team) {
        return rt::CStr(GenericDb::QueryValue(gLeagueDb, "select name from Teams where teamId = ?",
                                              {int32_t(League().TeamIdFromTeamNumber(int16_t(team)))}));
    };
    // An apostrophe would end a quoted SQL text early, and the second name has letters outside
    // Latin-1, so both the statement and the text encoding are put to the test.
    const QString names[] = {"O'Brien's Bunch", QString::fromUtf8("Équipe Ωμέγα 東京")};
    for (const QString& name : names) {
        room.events.names.clear();
        // Column 20 is in the middle of team 2's block. The new name has to reach the whole block,
        // from 15 to 28, and not just the edited cell.
        rename(20, name);
        EXPECT_EQ(fg.TextMatrix(0, 15), name);
        EXPECT_EQ(fg.TextMatrix(0, 28), name);
        EXPECT_EQ(stored(2), name);
        EXPECT_EQ(League().GetFantasyTeams()[1]->name(), name);
        EXPECT_TRUE(room.events.names.contains("TeamRenamed"));
        EXPECT_EQ(room.events.names.last(), "RosterChange");
    }
    // An empty name is refused: the grid and the database keep the previous one, which is the
    // second of the two names above.
    rename(20, QString());
    EXPECT_EQ(fg.TextMatrix(0, 20), names[1]);
    EXPECT_EQ(stored(2), names[1]);

    room.league.messages.shown.clear();
    rename(20, "Team 3");
    ASSERT_EQ(room.league.messages.shown.size(), 1u);
    EXPECT_EQ(room.league.messages.shown[0].prompt, "There is already a team named 'Team 3'");
    EXPECT_EQ(fg.TextMatrix(0, 20), names[1]);
    EXPECT_EQ(stored(2), names[1]);
    EXPECT_EQ(stored(3), "Team 3");
    // The label column is no team's name.
    EXPECT_FALSE(fg.EditCell(0, 0));

    // A league file that refuses the write: the old name stays, with a message.
    room.leagueReadOnly();
    room.league.messages.shown.clear();
    room.events.names.clear();
    EXPECT_NO_THROW(rename(20, "Sharks"));
    ASSERT_EQ(room.league.messages.shown.size(), 1u);
    const QString& prompt = room.league.messages.shown[0].prompt;
    EXPECT_TRUE(prompt.startsWith("The team name Sharks was not recorded: ")) << prompt.toStdString();
    EXPECT_TRUE(prompt.endsWith(". Nothing of it was kept.")) << prompt.toStdString();
    EXPECT_EQ(fg.TextMatrix(0, 15), names[1]);
    EXPECT_EQ(fg.TextMatrix(0, 20), names[1]);
    EXPECT_EQ(stored(2), names[1]);
    EXPECT_EQ(League().GetFantasyTeams()[1]->name(), names[1]);
    EXPECT_FALSE(room.events.names.contains("TeamRenamed"));
    // Brings back a database that can be written, which the next rename needs.
    room.league.openDatabases();

    // A stored name whose board file cannot be written: the name stands and is shown, the
    // windows hear of it, and the log says what failed.
    DraftModule::FlushRosterFile();
    QFile::remove(DraftModule::CurrentRosterFileName());
    const QString saving = DraftModule::CurrentRosterFileName() + ".saving";
    // A folder standing at the ".saving" path keeps a file from being opened there, so the board
    // file cannot be written while the league database still can.
    QDir().mkpath(saving);
    room.league.messages.shown.clear();
    room.events.names.clear();
    rename(20, "Sharks");
    QDir(saving).removeRecursively();
    // The streamed text is evaluated only when the expectation fails, and then the list is not
    // empty, so shown[0] is never read from an empty list.
    EXPECT_TRUE(room.league.messages.shown.empty()) << room.league.messages.shown[0].prompt.toStdString();
    EXPECT_EQ(fg.TextMatrix(0, 15), "Sharks");
    EXPECT_EQ(stored(2), "Sharks");
    EXPECT_EQ(League().GetFantasyTeams()[1]->name(), "Sharks");
    EXPECT_TRUE(room.events.names.contains("TeamRenamed"));
    EXPECT_EQ(room.events.names.last(), "RosterChange");
    QFile log(room.league.folder() + QStringLiteral("/err.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains("Rosters: team name: board file"));
}

}  // namespace

namespace {

// Widths the user gave the board's columns, and their formats, come back with the board file at
// the next start; the dollar fields follow the league's dollar places. The word "debug3" shows
// what the load read.
TEST(RosterBoardPresenterTest, TheBoardFileBringsBackItsWidthsAndFormats)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    const int player = DraftRoomFixture::col(3, fieldPlayer);
    const int fp = DraftRoomFixture::col(2, fieldFP);
    const int pos = DraftRoomFixture::col(5, fieldPos);
    const int cost = DraftRoomFixture::col(4, fieldCost);
    // Set before the first room.fg(), because the boxes are shown while the board is being built.
    gDebugWord = QStringLiteral("debug3");
    grid::GridModel& built = room.fg();
    const QString builtCost = built.ColFormat(cost);
    EXPECT_TRUE(room.league.messages.prompts().filter(QStringLiteral("RestoreTeams")).isEmpty())
        << "no file, nothing restored";
    built.SetColWidth(player, 2345);
    built.SetColWidth(pos, 987);
    built.SetColFormat(fp, QStringLiteral("0.0"));
    // This format must not survive: a dollar column takes the league's format again at the next
    // start, so the value expected later is builtCost. The points column keeps its "0.0".
    built.SetColFormat(cost, QStringLiteral("#.000"));
    ASSERT_TRUE(room.board().QueryUnload(RosterBoardPresenter::CloseReason::System));
    RosterBoard::Unload();

    room.league.messages.shown.clear();
    const grid::GridModel& restored = room.fg();
    // The word is global and would make later boards show their boxes as well.
    gDebugWord.clear();
    EXPECT_EQ(restored.ColWidth(player), 2345);
    EXPECT_EQ(restored.ColWidth(pos), 987);
    EXPECT_EQ(restored.ColFormat(fp), QStringLiteral("0.0"));
    EXPECT_EQ(restored.ColFormat(cost), builtCost);
    const QStringList shown = room.league.messages.prompts().filter(QStringLiteral("RestoreTeams"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], QStringLiteral("RestoreTeams rows=%1 cols=%2 path = %3")
                            .arg(restored.Rows())
                            .arg(restored.Cols())
                            .arg(CurrentRosterFileName()));
}

// The debug words show the set-up's trace boxes in the order of its steps: "debug2" the load's,
// "debug3" the football slot rows', the team blocks' and the refresh of the board's player fields.
TEST(RosterBoardPresenterTest, TheDebugWordsShowTheSetUpsTraceBoxesInOrder)
{
    const auto boxesOf = [](const char* word, const char* sport) {
        // The room lives only for this call; the prompts and the row count are returned as copies.
        // EXPECT_TRUE is used because a failed ASSERT cannot return from a function that has a
        // result.
        DraftRoomFixture room(sport);
        EXPECT_TRUE(room.league.present());
        gDebugWord = QLatin1String(word);
        const grid::GridModel& board = room.fg();
        gDebugWord.clear();
        return std::make_pair(room.league.messages.prompts(), board.Rows());
    };
    QStringList load{"ds1", "ds2", "ds3", "ds4"};
    // The ninth step closes the inner series: ds1 to ds4, ds4.1 to ds4.9 and ds5 make 14 boxes in
    // this order.
    for (int step = 1; step <= 9; ++step)
        load << QStringLiteral("ds4.%1").arg(step);
    load << "ds5";
    EXPECT_EQ(boxesOf("debug2", "FB").first, load);

    for (const char* sport : {"FB", "BB"}) {
        const auto [shown, rows] = boxesOf("debug3", sport);
        const bool football = QLatin1String(sport) == QLatin1String("FB");
        const int teams = League().GetNumberFantasyTeams();
        QStringList steps;
        // Only the football set-up shows these three. With 12 teams the column count in the second
        // is 1 + 14 * 12 = 169.
        if (football)
            steps << "fb1" << QStringLiteral("Setup_FB rows=%1 cols=%2").arg(rows).arg(1 + kFieldsPerTeam * teams) << "fb2";
        steps << "fb4";
        for (int t = 1; t <= teams; ++t)
            steps << QStringLiteral("fb4.%1").arg(t);
        steps << "fb5" << "fb6" << "fb7" << "dsa1" << "dsa2" << "dsa3" << "dsa4" << "fb8" << "fb9";
        QStringList marks;
        int visits = 0, passes = 0;
        // Splits the boxes into ordered step marks and two kinds that are only counted, as they
        // come once per cell or pass. Roster file boxes are left out, so they do not disturb the
        // order being compared.
        for (const QString& box : shown) {
            if (box.startsWith("ug r="))
                ++visits;
            else if (box.startsWith("UpdateGridRosterCalcs "))
                ++passes;
            else if (!box.startsWith("Rosters with ") && !box.startsWith("SaveTeams "))
                marks << box;
        }
        EXPECT_EQ(marks, steps) << sport;
        // Each player type's pass opens and closes with its box and visits every slot row of every team.
        EXPECT_EQ(passes, 2 * gPlayerTypeCount) << sport;
        EXPECT_EQ(visits, gPlayerTypeCount * teams * (rows - kFirstSlotRow)) << sport;
        // Row 3, column 1 is the first slot of the first team, so the walk over the board begins
        // at the right corner.
        EXPECT_TRUE(shown.contains("ug r=3  c=1")) << sport;
    }
}

}  // namespace

namespace {

// A hand-edited "hideDrafted" that is no Boolean opens the board (and so the league) with the
// setting's default, logged once; it is never a league-file fault.
TEST(RosterBoardPresenterTest, AHideDraftedSettingThatIsNoBooleanOpensTheBoardWithTheDefault)
{
    // Stored before the room exists, so that opening the league and the board already meets the
    // bad value.
    Settings().SaveSetting("QuorvantelBB", "Setting", "hideDrafted", "yes");
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    EXPECT_NO_THROW(room.board());
    EXPECT_TRUE(DraftModule::GetHideDrafted());
    EXPECT_TRUE(room.league.messages.shown.empty());
    Settings().DeleteSetting("QuorvantelBB", "Setting", "hideDrafted");
    QFile log(room.league.folder() + QStringLiteral("/err.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // The setting is asked for again by GetHideDrafted() above, yet the log may hold the complaint
    // only once.
    EXPECT_EQ(logged.count(QStringLiteral("hideDrafted holds \"yes\"")), 1) << logged.toStdString();
}

}  // namespace
