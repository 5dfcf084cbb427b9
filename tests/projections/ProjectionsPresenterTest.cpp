/*
 * Runs the projections window through its life without a screen: loading, switching lists,
 * sorting, editing, reverting, recalculating, drafting and locating players. Tests act through the
 * grid's user calls or the presenter's handlers and then read cells, row states, raised events,
 * messages and database rows. Two numberings run side by side: buttons, which ShowList and
 * currentList use, and player tables, which several buttons may share. Recorders for the detail
 * control, menu and status bar register with the window or the program and must be taken off
 * again. A few tests drop a database table on purpose to make a write fail.
 */
#include "projections/ProjectionsPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "common/MemorySettingsStore.h"
#include "common/ProgramGlobals.h"
#include "draft/DraftWindows.h"
#include "gridui/ChooseColumnsPresenter.h"
#include "league/Converters.h"
#include "platform/runtime/Error.h"
#include "playermenu/PlayerMenuPopup.h"
#include "projections/DetailArea.h"
#include "projections/ProjectionsView.h"
#include "players/ColumnIndexes.h"
#include "ProjectionsFixture.h"
#include "league/InflationClass.h"
#include "shell/ShellStatusBar.h"
#include "valuation/Calculations.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace {

class ProjectionsPresenterTest : public ProjectionsFixture {};

TEST_F(ProjectionsPresenterTest, FootballOpensOnTheQuarterbacksWithEveryPlayerValued)
{
    open();
    QStringList captions;
    for (const auto& b : window->ListButtonStates())
        captions << b.button.caption;
    EXPECT_EQ(captions, (QStringList{"QB", "RB", "WR", "TE", "K", "Team Def", "DB", "DL", "LB"}));
    EXPECT_FALSE(window->Loading());
    EXPECT_FALSE(window->frozen());
    EXPECT_TRUE(window->GridVisible(0));
    EXPECT_FALSE(window->GridVisible(1));
    // Loading raised no "RecalcCompleted".
    EXPECT_FALSE(events.names.contains(QStringLiteral("RecalcCompleted")));
    window->Activate();
    EXPECT_TRUE(window->ListButtonStates()[0].pressed);
    const std::vector<int> rows = visibleRows(0);
    ASSERT_GT(rows.size(), 10u);
    // Goes over hidden rows as well: a drafted or filtered player needs numbers too, because he
    // can come back on show without a new valuation.
    for (int r = 1; r < grid(0).Rows(); ++r)
        for (const char* key : {"FP", "VAM", "$", "EAV$", "RK"})
            ASSERT_TRUE(rt::ParseNumber(cell(0, r, key))) << key << " row " << r << ": " << cell(0, r, key).toStdString();
    // The list opens by VAM, best first.
    InSeasonModule::SetColumnIndexes(table(0), 0);
    // Compares the first two rows on show, which is enough to tell the opening order from an
    // ascending one.
    EXPECT_GE(rt::Val(cell(0, rows[0], "VAM")), rt::Val(cell(0, rows[1], "VAM")));
    EXPECT_TRUE(demo->messages.shown.empty()) << demo->messages.prompts().join(u'\n').toStdString();
}

// A settings file that takes no new value, as a read-only one: the stripe colour's write fails.
class StripeColorRefusingStore : public MemorySettingsStore {
public:
    // Fails for one key and stores the rest, so that a single load step breaks and the remaining
    // ones can be watched.
    void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) override
    {
        if (key == QLatin1String("StripeColor"))
            rt::Raise(rt::errFileNotFound, QStringLiteral("The settings file is read-only"));
        MemorySettingsStore::SaveSetting(appName, section, key, value);
    }
};

// A load step that fails is logged and the next step runs: the lists are set up, valued and shown.
TEST_F(ProjectionsPresenterTest, ALoadStepThatFailsLeavesTheOthersToRun)
{
    StripeColorRefusingStore refusing;
    // Has to be in place before open, because the stripe colour is written during the load.
    SetSettingsStore(&refusing);
    ASSERT_NO_THROW(open());
    EXPECT_EQ(window->ListButtonStates().size(), 9u);
    EXPECT_FALSE(window->Loading());
    EXPECT_TRUE(window->GridVisible(0));
    EXPECT_GT(visibleRows(0).size(), 10u);
    // The list must hold values, not just be visible: the valuation ran after the failed step.
    EXPECT_TRUE(rt::ParseNumber(cell(0, 1, "VAM")));
}

TEST_F(ProjectionsPresenterTest, BaseballShowsSixteenButtonsAndStartsOnAllBatters)
{
    open("BB");
    // Sixteen buttons stand over only two player tables, batters and pitchers, so most of them are
    // filters on a shared list.
    ASSERT_EQ(window->ListButtonStates().size(), 16u);
    EXPECT_TRUE(window->chkMLBRosteredVisible());
    window->Activate();
    // currentList is a position among the buttons, and so it can index their states directly.
    EXPECT_EQ(window->ListButtonStates()[size_t(window->currentList())].button.caption, QStringLiteral("All Batters"));
    EXPECT_TRUE(window->GridVisible(0));
    EXPECT_GT(visibleRows(0).size(), 10u);
    InSeasonModule::SetColumnIndexes(table(0), 0);
    EXPECT_GT(rt::Val(cell(0, visibleRows(0).front(), "VAM")), 0);
    EXPECT_TRUE(demo->messages.shown.empty()) << demo->messages.prompts().join(u'\n').toStdString();
}

TEST_F(ProjectionsPresenterTest, HeadingClicksSortAndShiftThePrimaryKey)
{
    open();
    const int fp = table(0).ColIndex(QStringLiteral("FP"));
    const int name = table(0).ColIndex(QStringLiteral("PLAYER"));
    grid(0).UserHeaderClick(fp);  // a first click: order 1, the largest first
    std::vector<int> rows = visibleRows(0);
    for (size_t i = 1; i < rows.size(); ++i)
        ASSERT_GE(rt::Val(cell(0, rows[i - 1], "FP")), rt::Val(cell(0, rows[i], "FP")));
    grid(0).UserHeaderClick(name);
    // The clicked column becomes the first key and the earlier one moves to second place, so
    // players equal by name stay ordered by FP.
    EXPECT_EQ(window->SortState(0).sortCol1, name);
    EXPECT_EQ(window->SortState(0).sortCol2, fp);
    EXPECT_FALSE(window->frozen());
}

TEST_F(ProjectionsPresenterTest, TheTitleMarkShowsTheOrderTheListHas)
{
    open();
    const int fp = table(0).ColIndex(QStringLiteral("FP"));
    const int name = table(0).ColIndex(QStringLiteral("PLAYER"));
    const auto byFp = [this](int a, int b) { return rt::Val(cell(0, a, "FP")) <= rt::Val(cell(0, b, "FP")); };
    const auto byName = [this](int a, int b) { return cell(0, a, "PLAYER") <= cell(0, b, "PLAYER"); };
    // The grid's marks: 1 ascending (up), 2 descending.
    const struct {
        const char* step;
        std::function<void()> act;
        int col, mark;
        std::function<bool(int, int)> ascending;
    } steps[] = {
        {"first FP click", [&] { grid(0).UserHeaderClick(fp); }, fp, 2, byFp},
        {"second FP click", [&] { grid(0).UserHeaderClick(fp); }, fp, 1, byFp},
        {"Name button", [&] { window->SortButtonClick(2); }, name, 1, byName},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(grid(0).SortArrowCol(), s.col) << s.step;
        EXPECT_EQ(grid(0).SortArrowOrder(), s.mark) << s.step;
        const std::vector<int> rows = visibleRows(0);
        ASSERT_GT(rows.size(), 2u);
        // The ends of the list are enough to tell its direction. Equal ends would count as
        // ascending because the comparison is <=.
        const bool ascending = s.ascending(rows.front(), rows.back());
        EXPECT_EQ(ascending, s.mark == 1) << s.step;
    }
}

TEST_F(ProjectionsPresenterTest, SortBarTeamAndName)
{
    open();
    window->ShowList(2);
    InSeasonModule::SetColumnIndexes(table(2), 0);
    window->SortButtonClick(3);  // "Team"
    // Within a team the players must run by VAM, best first, so the second key is checked wherever
    // two neighbours share a team.
    auto check = [this] {
        const std::vector<int> rows = visibleRows(2);
        for (size_t i = 1; i < rows.size(); ++i) {
            const QString a = cell(2, rows[i - 1], "TM"), b = cell(2, rows[i], "TM");
            ASSERT_LE(a, b);
            if (a == b) {
                ASSERT_GE(rt::Val(cell(2, rows[i - 1], "VAM")), rt::Val(cell(2, rows[i], "VAM")));
            }
        }
    };
    check();
    // A re-sort after a recalculation keeps the list grouped by team.
    window->Recalc();
    window->ApplyListSort(2);
    check();

    window->SortButtonClick(2);  // "Name", by character codes
    const std::vector<int> rows = visibleRows(2);
    // A case-sensitive comparison puts capitals before small letters, so a name beginning with a
    // small letter belongs after Z.
    for (size_t i = 1; i < rows.size(); ++i)
        ASSERT_LE(QString::compare(cell(2, rows[i - 1], "PLAYER"), cell(2, rows[i], "PLAYER"), Qt::CaseSensitive), 0);
}

TEST_F(ProjectionsPresenterTest, PositionButtonsOfTheSharedDefenceList)
{
    open();
    // DB, DL and LB share table 6; the button picks the table and also filters it by position.
    window->ListButtonClick(buttonIndex(QStringLiteral("DL")));
    EXPECT_TRUE(window->GridVisible(6));
    const std::vector<int> rows = visibleRows(6);
    ASSERT_FALSE(rows.empty());
    for (int r : rows)
        EXPECT_EQ(cell(6, r, "POS"), QStringLiteral("DL"));
    window->ListButtonClick(buttonIndex(QStringLiteral("Team Def")));
    // The stored position is turned into its label first, since the cell need not hold the text of
    // the button.
    for (int r : visibleRows(5))
        EXPECT_EQ(Converters::PositionLabel(cell(5, r, "POS")), QStringLiteral("Team Def"));
    EXPECT_FALSE(window->frozen());
}

TEST_F(ProjectionsPresenterTest, AnEditRecomputesBoldsSavesAndSurvivesReloading)
{
    open();
    const int row = visibleRows(0).front();
    const int32_t id = int32_t(rt::Val(cell(0, row, "playerId")));
    const int passTd = table(0).ColIndex(QStringLiteral("Pass TD"));
    // Both numbers are read before the edit, which overwrites them in the table.
    const double fpBefore = rt::Val(cell(0, row, "FP"));
    const double tdBefore = rt::Val(cell(0, row, "Pass TD"));
    // Opening, typing and committing go through the grid as a user's edit does, so validation,
    // recomputing and saving all run from CommitEdit.
    ASSERT_TRUE(grid(0).EditCell(row, passTd));
    grid(0).SetEditText(QString::number(tdBefore + 10));
    ASSERT_TRUE(grid(0).CommitEdit());
    EXPECT_GT(rt::Val(cell(0, row, "FP")), fpBefore);
    EXPECT_EQ(cell(0, row, "UserOverrides"), QStringLiteral("1"));
    const int tm = table(0).ColIndex(QStringLiteral("TM"));
    EXPECT_TRUE(grid(0).Style(row, tm + 1).bold);
    // The edit is written at once, so nothing is left for a later save.
    EXPECT_FALSE(window->unsavedEdits());
    EXPECT_EQ(events.names.last(), QStringLiteral("ProjectionsEdited"));
    EXPECT_EQ(events.records.back().playerId, id);
    // Looks in the shared database, where the override is stored under the player and the column
    // name, not in the league's own.
    EXPECT_EQ(rt::CStr(GenericDb::QueryValue(gSharedDb,
                                             QStringLiteral("select overrideValue from UserOverrides where playerId=? "
                                                            "and overrideName='Pass TD'"),
                                             {id})),
              QString::number(tdBefore + 10));

    // Reading the tables again brings back the delivered numbers; setting up the window then lays
    // the stored overrides over them. The player is found by id, as his row may have changed.
    readTables();
    window->FormInitialize(false);
    const int again = window->FindPlayerRow(0, id);
    EXPECT_EQ(rt::Val(cell(0, again, "Pass TD")), tdBefore + 10);
}

// With the trace boxes on, each list's set-up shows its numbered boxes in order; without them the
// set-up shows nothing.
TEST_F(ProjectionsPresenterTest, TheListSetUpShowsItsTraceBoxesInOrder)
{
    open();
    // Twelve boxes for one list: these three and the numbers 2 to 10. With football's seven tables
    // the set-up shows 84 in all.
    QStringList oneList{"SP 0", "SP 0.5", "SP 1"};
    for (int box = 2; box <= 10; ++box)
        oneList << QStringLiteral("SP %1").arg(box);
    for (const bool boxes : {true, false}) {
        // Switched on for the set-up alone and off again straight after, because the flag is
        // global and other steps show boxes through it too.
        gDebugBoxes = boxes;
        demo->messages.shown.clear();
        window->FormInitialize(false);
        gDebugBoxes = false;
        QStringList expected;
        if (boxes)
            for (int16_t t = 0; t < gPlayerTypeCount; ++t)
                expected << oneList;
        // With the boxes on, other messages are filtered out before the comparison; with them off,
        // the check below accepts no message at all.
        EXPECT_EQ(demo->messages.prompts().filter(QRegularExpression(QStringLiteral("^SP "))), expected) << boxes;
        if (!boxes) {
            EXPECT_TRUE(demo->messages.shown.empty()) << demo->messages.prompts().join(u'\n').toStdString();
        }
    }
}

TEST_F(ProjectionsPresenterTest, ValidationRefusesWithoutAMessageAndKeepsTheEditorOpen)
{
    open();
    const int row = visibleRows(0).front();
    const int passTd = table(0).ColIndex(QStringLiteral("Pass TD"));
    const QString before = grid(0).TextMatrix(row, passTd);
    // Counts what was shown up to here, so that messages from the load do not matter, only new
    // ones.
    const qsizetype shown = demo->messages.prompts().size();
    for (const char* text : {"ten", "  "}) {
        ASSERT_TRUE(grid(0).EditCell(row, passTd));
        grid(0).SetEditText(QLatin1String(text));
        EXPECT_FALSE(grid(0).CommitEdit()) << text;
        EXPECT_TRUE(grid(0).IsEditing()) << text;
        // A refused commit leaves the editor open, so it has to be cancelled before the next text;
        // the cell must then hold its old value.
        grid(0).CancelEdit();
        EXPECT_EQ(grid(0).TextMatrix(row, passTd), before) << text;
    }
    EXPECT_EQ(demo->messages.prompts().size(), shown);
    // A column that is not editable refuses the editor.
    EXPECT_FALSE(grid(0).EditCell(row, table(0).ColIndex(QStringLiteral("FP"))));
}

TEST_F(ProjectionsPresenterTest, RevertRestoresTheDeliveredValuesAndKeepsNotesAndFrozen)
{
    open();
    const int row = visibleRows(0).front();
    const int32_t id = int32_t(rt::Val(cell(0, row, "playerId")));
    const QString delivered = cell(0, row, "Pass YD");
    // Types into one cell of the chosen row; each commit stores its own override.
    auto edit = [&](const char* key, const QString& text) {
        ASSERT_TRUE(grid(0).EditCell(row, table(0).ColIndex(QLatin1String(key))));
        grid(0).SetEditText(text);
        ASSERT_TRUE(grid(0).CommitEdit());
    };
    edit("Pass YD", QStringLiteral("9999"));
    edit("My Notes", QStringLiteral("sleeper"));
    ASSERT_TRUE(grid(0).ToggleCheck(row, table(0).ColIndex(QStringLiteral("Frozen"))));
    EXPECT_EQ(events.names.last(), QStringLiteral("PlayerFrozen"));

    grid(0).SetMouseCell(row, 2);
    // The second argument is the mouse button, 2 for the right one. The press takes the row under
    // the mouse and remembers its list for Revert, since that row has overrides.
    window->MouseDown(0, 2);
    ASSERT_EQ(window->revertList(), 0);
    window->Revert();
    EXPECT_EQ(cell(0, row, "Pass YD"), delivered);
    // The mark goes back to 0 although My Notes and Frozen are still stored: neither counts as a
    // changed projection.
    EXPECT_EQ(cell(0, row, "UserOverrides"), QStringLiteral("0"));
    EXPECT_EQ(cell(0, row, "My Notes"), QStringLiteral("sleeper"));
    EXPECT_TRUE(grid(0).CellChecked(row, table(0).ColIndex(QStringLiteral("Frozen"))));
    // Lists the stored override names of the player in alphabetical order, so they can be compared
    // as a whole.
    auto stored = [id](const db::DatabaseRef& database, const char* table) {
        QStringList names;
        for (const rt::Collection::Entry& v : GenericDb::QueryCollection(
                 database, QStringLiteral("select overrideName from ") + QLatin1String(table) +
                               QStringLiteral(" where playerId=? order by overrideName"),
                 {id}))
            names << rt::CStr(v.item);
        return names;
    };
    // Pass YD is gone from storage and not just from the cell. Notes are kept in the shared
    // database and the frozen mark in the league's.
    EXPECT_EQ(stored(gSharedDb, "UserOverrides"), QStringList{"My Notes"});
    EXPECT_EQ(stored(gLeagueDb, "TeamUserOverrides"), QStringList{"Frozen"});
    EXPECT_EQ(events.names.last(), QStringLiteral("ProjectionsEdited"));
}

TEST_F(ProjectionsPresenterTest, ADraftedPlayerCannotBeFrozenByKeyboardEither)
{
    open();
    // Drafted players have to stay on show, or the row to be toggled would be hidden.
    DraftModule::SetHideDrafted(false);
    const int row = 1;
    const int drafted = table(0).ColIndex(QStringLiteral("Drafted"));
    // Writes to the record behind the row: grid rows count from 1 after the heading, so row - 1
    // goes through the sort order to the stored record.
    table(0).SetTextMatrixRawRow(table(0).GetRealRow(row - 1), drafted, QStringLiteral("3"));
    // Puts the mouse outside the cells, as with the keyboard. The refusal must therefore rest on
    // the row being toggled and not on the one under the mouse.
    grid(0).SetMouseCell(-1, -1);
    EXPECT_FALSE(grid(0).ToggleCheck(row, table(0).ColIndex(QStringLiteral("Frozen"))));
    EXPECT_EQ(demo->messages.prompts().last(), QStringLiteral("You cannot freeze a player who is already drafted"));
}

TEST_F(ProjectionsPresenterTest, RecalcStampsThePeriodAndRaisesRecalcCompletedOnce)
{
    open();
    // An old date in every row serves as a marker: a row that no longer has it was stamped by the
    // recalculation.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update UpdateStatus set lastProcessedTime='2000-01-01'"));
    events.names.clear();
    window->Recalc();
    EXPECT_EQ(events.names, QStringList{"RecalcCompleted"});
    // Counts the rows of a period that still hold the marker date, so 0 means stamped. With period
    // 0 in force, Preseason is stamped and YTD keeps its date.
    auto untouched = [](const char* period) {
        return rt::CLng(GenericDb::QueryValue(
            gLeagueDb, QStringLiteral("select count(*) from UpdateStatus where action=? and lastProcessedTime='2000-01-01'"),
            {QString::fromLatin1(period)}));
    };
    EXPECT_EQ(untouched("Preseason"), 0);
    EXPECT_EQ(untouched("YTD"), 1);
    EXPECT_FALSE(window->frozen());

    // A recalculation that fails leaves the window as it found it and raises nothing.
    events.names.clear();
    // Without the table the stamping raises an error, which has to reach the caller after the
    // window has been put back in order.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("drop table UpdateStatus"));
    EXPECT_THROW(window->Recalc(), rt::Error);
    EXPECT_FALSE(window->frozen());
    EXPECT_TRUE(events.names.isEmpty());
    // A window frozen by the caller stays frozen after the failure: Recalc restores the state it
    // found instead of simply thawing.
    window->Freeze();
    EXPECT_THROW(window->Recalc(), rt::Error);
    EXPECT_TRUE(window->frozen());
    window->UnFreeze();
}

TEST_F(ProjectionsPresenterTest, FreezeHasNoNestingCountAndDoesNothingWhileLoading)
{
    open();
    window->Freeze();
    // Two calls to Freeze are undone by a single UnFreeze. Code that freezes around a call which
    // thaws by itself must not count on still being frozen.
    window->Freeze();
    EXPECT_EQ(grid(0).Redraw(), grid::RedrawMode::Off);
    window->UnFreeze();
    EXPECT_FALSE(window->frozen());
    EXPECT_EQ(grid(0).Redraw(), grid::RedrawMode::On);
    window->SetLoading(true);
    // While loading, a freeze is ignored altogether, so the grid keeps redrawing and there is
    // nothing to undo.
    window->Freeze();
    EXPECT_FALSE(window->frozen());
    EXPECT_EQ(grid(0).Redraw(), grid::RedrawMode::On);
    window->SetLoading(false);
}

TEST_F(ProjectionsPresenterTest, DraftingOrFreezingAndBackLeavesTheTierCounts)
{
    open();
    const int row = visibleRows(1).front();
    AppEventClass record;
    record.playerId = int32_t(rt::Val(cell(1, row, "playerId")));
    record.position = cell(1, row, "POS");
    // A copy of the whole table of counts, so the comparison at the end also catches a change in
    // the wrong tier or list.
    const auto before = Calculations::gTierAvailable;
    // Tiers count from 1 and the array from 0, hence tier - 1 below; the second index is the
    // player's list.
    const int16_t tier = Calculations::PercentileTier(rt::Val(cell(1, row, "Percentile")));
    // The event before the draft takes the player out of his tier's count, and the one after it
    // hides his row. The undraft pair gives both back in the same order.
    window->BeforePlayerDraftedEvent(record);
    EXPECT_EQ(Calculations::gTierAvailable[size_t(tier - 1)][1], before[size_t(tier - 1)][1] - 1);
    window->PlayerDraftedEvent(record);
    EXPECT_TRUE(grid(1).RowHidden(row));
    window->BeforePlayerUnDraftedEvent(record);
    window->PlayerUnDraftedEvent(record);
    EXPECT_FALSE(grid(1).RowHidden(row));
    // Freezing and unfreezing touch the same counts and must cancel out as well.
    window->BeforePlayerFrozenEvent(record);
    window->BeforePlayerUnFrozenEvent(record);
    EXPECT_EQ(Calculations::gTierAvailable, before);

    // With drafted players on show, a drafted row is struck through instead of hidden.
    DraftModule::SetHideDrafted(false);
    window->PlayerDraftedEvent(record);
    EXPECT_FALSE(grid(1).RowHidden(row));
    EXPECT_TRUE(grid(1).Style(row, 0).strikethru);
    // Clearing the rosters undoes the marks of all players together, without an undraft event for
    // each, and leaves no row of the defence list hidden.
    window->RosterClearedEvent();
    EXPECT_FALSE(grid(1).Style(row, 0).strikethru);
    for (int r = 1; r < grid(6).Rows(); ++r)
        ASSERT_FALSE(grid(6).RowHidden(r));
}

TEST_F(ProjectionsPresenterTest, LocatingPlayers)
{
    open();
    window->Activate();
    // Gives the id of the first player at a position, or an empty text when the list has none.
    auto firstOf = [this](int16_t list, const char* position) {
        for (int r = 1; r < grid(list).Rows(); ++r)
            if (cell(list, r, "POS") == QLatin1String(position))
                return cell(list, r, "playerId");
        return QString();
    };
    const QString te = firstOf(3, "TE");
    window->LocatePlayer(te);
    EXPECT_EQ(window->ListButtonStates()[size_t(window->currentList())].button.caption, QStringLiteral("TE"));
    EXPECT_TRUE(window->GridVisible(3));
    // The list may have been sorted or filtered while it came on show, so the row is looked up
    // afterwards.
    const int row = window->FindPlayerRow(3, int32_t(rt::Val(te)));
    EXPECT_EQ(grid(3).Row(), row);
    // The player is scrolled to the top row, so he is in sight even in a long list.
    EXPECT_EQ(grid(3).TopRow(), row);

    // The shared defence list has no button of its own, so the player's position decides which one
    // is pressed.
    window->LocatePlayer(firstOf(6, "DB"));
    EXPECT_EQ(window->ListButtonStates()[size_t(window->currentList())].button.caption, QStringLiteral("DB"));

    int32_t list = -1, found = -1;
    QString position = QStringLiteral("unchanged");
    window->LocatePlayerTypePosAndRowInGrid(-5, list, position, found);
    // An unknown player gives the number of tables, 7 in football, as the list, and leaves the
    // position alone. A caller has to test the list before using it as an index.
    EXPECT_EQ(list, 7);
    EXPECT_EQ(position, QStringLiteral("unchanged"));
    window->LocatePlayerTypePosAndRowInGrid(int32_t(rt::Val(te)), list, position, found);
    EXPECT_EQ(list, 3);
    EXPECT_EQ(position, QStringLiteral("TE"));
    EXPECT_EQ(found, row);
}

TEST_F(ProjectionsPresenterTest, BaseballPitcherUnderAllPitchersStaysThere)
{
    open("BB");
    // Buttons 14 and 15 are All Batters and All Pitchers, over tables 0 and 1.
    window->ShowList(15);
    const QString pitcher = cell(1, 1, "playerId");
    window->LocatePlayer(pitcher);
    // The pitcher is already in the list on show, so the window does not jump to the button of his
    // position. The batter is not, and All Batters comes up for him.
    EXPECT_EQ(window->currentList(), 15);
    window->LocatePlayer(cell(0, 1, "playerId"));
    EXPECT_EQ(window->currentList(), 14);
}

TEST_F(ProjectionsPresenterTest, AResizedColumnOpensSoAfterARestart)
{
    open();
    const int player = table(0).ColIndex(QStringLiteral("PLAYER"));
    grid(0).SetColWidth(player, 1200);
    // SetColWidth stands for the user's drag; this handler stores the new width under its column.
    window->AfterUserResize(0, player);
    // Fresh tables and a new presenter amount to a restart on the same databases, so the width can
    // only come from what was stored.
    readTables();
    window = std::make_unique<ProjectionsPresenter>(nullptr, QStringLiteral(TOLVERN_BIN_DIR));
    window->Form_Load();
    EXPECT_EQ(grid(0).ColWidth(player), 1200);
}

TEST_F(ProjectionsPresenterTest, ReadAAVWritesThePricePaidAsPlainNumbers)
{
    open();
    const int32_t first = int32_t(rt::Val(cell(0, 1, "playerId")));
    const int32_t second = int32_t(rt::Val(cell(0, 2, "playerId")));
    const int32_t team = rt::CLng(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select min(teamId) from Teams")));
    const QString insert = QStringLiteral("insert into FBRosters (playerId, teamId, draftOrder, position, cost, "
                                          "draftRound) values (?, ?, ?, 'QB', ?, 1)");
    GenericDb::ExecuteSql(gLeagueDb, insert, {first, team, 1, 12.5});
    GenericDb::ExecuteSql(gLeagueDb, insert, {second, team, 2, 25});
    // A roster row for a player who is in no list. His price of 7 must be skipped and not land on
    // the first record.
    GenericDb::ExecuteSql(gLeagueDb, insert, {987654, team, 3, 7});
    // -1 drops the roster count kept from before the rows were inserted.
    gRosterListCount = -1;
    window->ReadAAV();
    // The price is written as a plain number, without a currency sign or padded decimals: 12.5 and
    // 25, not 25.00.
    EXPECT_EQ(cell(0, window->FindPlayerRow(0, first), "AAV$"), QStringLiteral("12.5"));
    EXPECT_EQ(cell(0, window->FindPlayerRow(0, second), "AAV$"), QStringLiteral("25"));
    EXPECT_NE(table(0).TextMatrixRawRow(0, table(0).ColIndex(QStringLiteral("AAV$"))), QStringLiteral("7"));
}

TEST_F(ProjectionsPresenterTest, ThePrintNameEndsWithTheDatabaseDate)
{
    open();
    // Without a version row the name ends in "Not set" where the date would stand.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("delete from DatabaseVersion"));
    EXPECT_TRUE(window->PrintDocumentName(6).endsWith(QStringLiteral("Individual Defense Projections loaded on Not set")))
        << window->PrintDocumentName(6).toStdString();
    EXPECT_TRUE(window->PrintDocumentName(5).contains(QStringLiteral(" Team Def Projections")));
}

TEST_F(ProjectionsPresenterTest, HideDraftedBoxStoresItsChoiceAndRefilters)
{
    open();
    window->chkHideDraftedClick(false);
    // The choice is stored as the text "False" or "True", and under the name QuorvantelBB even
    // though this is the football edition.
    EXPECT_EQ(settings.GetSetting(QStringLiteral("QuorvantelBB"), QStringLiteral("Setting"), QStringLiteral("hideDrafted")),
              QStringLiteral("False"));
    // Only the list on show is sorted at once; the others are marked unsorted and are put in order
    // when they come up.
    EXPECT_TRUE(window->SortState(0).listSorted);
    EXPECT_FALSE(window->SortState(1).listSorted);
    EXPECT_FALSE(window->frozen());
    window->chkHideDraftedClick(true);
    EXPECT_EQ(settings.GetSetting(QStringLiteral("QuorvantelBB"), QStringLiteral("Setting"), QStringLiteral("hideDrafted")),
              QStringLiteral("True"));
}

}  // namespace

namespace {

class ProjectionsMendsTest : public ProjectionsFixture {};

TEST_F(ProjectionsMendsTest, TheMainWindowsRevertActsOnTheSelectedRowWithOverrides)
{
    open();
    const int edited = visibleRows(0)[0], plain = visibleRows(0)[1];
    const QString delivered = cell(0, edited, "Pass YD");
    ASSERT_TRUE(grid(0).EditCell(edited, table(0).ColIndex(QStringLiteral("Pass YD"))));
    grid(0).SetEditText(QStringLiteral("9999"));
    ASSERT_TRUE(grid(0).CommitEdit());
    // A right-click on another player afterwards must not redirect the revert.
    grid(0).SetMouseCell(plain, 2);
    window->MouseDown(0, 2);
    // The player under the mouse has no overrides, so the right-click clears the choice that the
    // plain Revert would act on.
    EXPECT_EQ(window->revertList(), -1);
    // Row -1 stands for all rows, so this clears the selection before one row is chosen.
    grid(0).SetIsSelected(-1, false);
    grid(0).SetIsSelected(edited, true);
    events.names.clear();
    // Works from the selected row and ignores the right-click, which is why the edited player is
    // reverted although revertList is -1.
    window->RevertSelected();
    EXPECT_EQ(cell(0, edited, "Pass YD"), delivered);
    EXPECT_EQ(events.names, QStringList{"ProjectionsEdited"});
    // A selected row without overrides is left alone.
    grid(0).SetIsSelected(-1, false);
    grid(0).SetIsSelected(plain, true);
    events.names.clear();
    window->RevertSelected();
    EXPECT_TRUE(events.names.isEmpty());
}

TEST_F(ProjectionsMendsTest, AFailingSaveKeepsTheEditsUnsavedWithOneMessage)
{
    open();
    // The edit is saved as part of the commit, so the table must be missing before the cell is
    // changed.
    GenericDb::ExecuteSql(gSharedDb, QStringLiteral("drop table UserOverrides"));
    const int row = visibleRows(0).front();
    ASSERT_TRUE(grid(0).EditCell(row, table(0).ColIndex(QStringLiteral("Pass YD"))));
    grid(0).SetEditText(QStringLiteral("4000"));
    // The commit itself succeeds: the new value stays in the grid and is merely not stored yet.
    ASSERT_TRUE(grid(0).CommitEdit());
    EXPECT_TRUE(window->SupportsSave());
    // The save that follows an edit reports its failure as one message, while a Save called
    // directly raises the error to its caller. Both leave the edits marked as unsaved.
    EXPECT_EQ(demo->messages.shown.size(), 1u);
    EXPECT_THROW(window->Save(), rt::Error);
    EXPECT_TRUE(window->SupportsSave());
}

TEST_F(ProjectionsMendsTest, AFailingWidthWriteShowsOneMessageAndKeepsTheWidth)
{
    open();
    // Takes away the table for column widths, so the write fails after the column has already been
    // resized.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("drop table FBGridColumns"));
    const int player = table(0).ColIndex(QStringLiteral("PLAYER"));
    grid(0).SetColWidth(player, 1500);
    window->AfterUserResize(0, player);
    EXPECT_EQ(demo->messages.shown.size(), 1u);
    EXPECT_EQ(grid(0).ColWidth(player), 1500);
}

TEST_F(ProjectionsMendsTest, BattersWithoutNumericAtBatsAreHiddenWithOneMessagePerPass)
{
    open("BB");
    // Fills the global column numbers for this table and period; AB read below is valid for this
    // table only until the next such call.
    InSeasonModule::SetColumnIndexes(table(0), 0);
    const int32_t ab = gColumnIndexes.AB;
    ASSERT_GE(ab, 0);
    for (int r : {1, 2, 3})
        table(0).SetTextMatrixRawRow(table(0).GetRealRow(r - 1), ab, QStringLiteral("n/a"));
    window->ShowList(14);
    // Bringing up the list runs the same pass and may report already, so the messages are cleared
    // before the pass that is counted.
    demo->messages.shown.clear();
    window->FilterChangedEvent();
    for (int r : {1, 2, 3})
        EXPECT_TRUE(grid(0).RowHidden(r)) << r;
    // Three bad rows give one message, because the pass reports once at its end and not for each
    // row.
    EXPECT_EQ(demo->messages.prompts(),
              QStringList{"There was an error generated by missing players in the BBPlayers table"});
    EXPECT_TRUE(demo->messages.shown[0].later) << "the pass also runs while the window is shown";
}

TEST_F(ProjectionsMendsTest, RecalcWhileLoadingRaisesNothingButStamps)
{
    open();
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update UpdateStatus set lastProcessedTime='2000-01-01'"));
    events.names.clear();
    window->SetLoading(true);
    window->Recalc();
    window->SetLoading(false);
    // Loading holds back the event but not the stamp: the four rows counted below are those that
    // keep the old date.
    EXPECT_TRUE(events.names.isEmpty());
    EXPECT_EQ(rt::CLng(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select count(*) from UpdateStatus where "
                                                                       "lastProcessedTime='2000-01-01'"))),
              4);
}

}  // namespace

namespace {

// The engine's calls into the projections window, as the shell routes them.
class ProjectionsRoute : public DraftWindows {
public:
    // Registers itself as the route while it lives. It holds a reference, so no call may come
    // through it once the window is gone.
    explicit ProjectionsRoute(ProjectionsPresenter& window) : window_(window) { SetDraftWindows(this); }
    ~ProjectionsRoute() override { SetDraftWindows(nullptr); }
    bool ProjectionsFrozen() const override { return window_.frozen(); }
    void RecalcProjections() override { window_.Recalc(); }

private:
    ProjectionsPresenter& window_;
};

class ProjectionsCommandsTest : public ProjectionsFixture {};

TEST_F(ProjectionsCommandsTest, RecalcAllRecalculatesOnceUnderOneFreeze)
{
    open();
    ProjectionsRoute route(*window);
    events.names.clear();
    window->RecalcAll();
    // The command reaches the window's Recalc through the route, and its work must still end in a
    // single event, with the freeze lifted.
    EXPECT_EQ(events.names, QStringList{"RecalcCompleted"});
    EXPECT_FALSE(window->frozen());
    EXPECT_EQ(grid(0).Redraw(), grid::RedrawMode::On);
}

// The Recalc command recomputes the values: the list on show comes in its sort order again, with
// a player from the middle where his raised projection puts him.
TEST_F(ProjectionsCommandsTest, AfterARecalcTheListOnShowIsSortedAgain)
{
    for (const auto& [sport, stat] : {std::pair{"FB", "Pass TD"}, std::pair{"BB", "HR"}}) {
        SCOPED_TRACE(sport);
        open(sport);
        ProjectionsRoute route(*window);
        const int list = 0;
        const std::vector<int> rows = visibleRows(list);
        ASSERT_GE(rows.size(), 3u);
        // A player from the middle has room to move up, and his move shows that the list was
        // really sorted again.
        const int middle = rows[rows.size() / 2];
        // Writes the statistic past the edit handlers, so nothing is recomputed or moved until the
        // recalculation runs.
        table(list).SetTextMatrixRawRow(table(list).GetRealRow(middle - 1), table(list).ColIndex(QLatin1String(stat)),
                                        QStringLiteral("90"));
        window->RecalcAll();
        const std::vector<int> sorted = visibleRows(list);
        // Counts how far the list is in order. Ending at its size means all of it is, and the
        // message names the first row that is not.
        size_t ordered = 1;
        while (ordered < sorted.size() && rt::Val(cell(list, sorted[ordered - 1], "VAM")) >= rt::Val(cell(list, sorted[ordered], "VAM")))
            ++ordered;
        EXPECT_EQ(ordered, sorted.size()) << "out of VAM order at row " << sorted[std::min(ordered, sorted.size() - 1)];
        // The window is released before the league it reads, and both before the next round opens
        // a new pair.
        window.reset();
        demo.reset();
    }
}

// The status bar's inflation label as the main window shows it.
class InflationLabel : public ShellStatusBar {
public:
    // Becomes the program's status bar while it lives, so the labels set during a recalculation
    // arrive here.
    InflationLabel() { SetStatusBar(this); }
    ~InflationLabel() override { SetStatusBar(nullptr); }
    InflationModule::Rgb ForeColor(Label) const override { return {}; }
    void SetLabel(Label label, const InflationModule::LabelText& text) override
    {
        // Keeps the text of the overall label and drops the others, which may be set in the same
        // pass.
        if (label == Label::lblAllInf)
            shown = text.text;
    }
    void SetPaneText(int, const QString&) override {}
    QString shown;
};

TEST_F(ProjectionsCommandsTest, EveryFullRecalculationShowsTheInflationItComputed)
{
    open();
    ProjectionsRoute route(*window);
    InflationLabel bar;
    for (const bool all : {false, true}) {
        // A figure left from before; no pick on the board, so the recalculation finds 0.
        Inflation().overall = 33;
        bar.shown.clear();
        // Recalc and RecalcAll are tried in turn, each from a stale figure, since both have to
        // show what they computed.
        all ? window->RecalcAll() : window->Recalc();
        EXPECT_EQ(Inflation().overall, 0) << all;
        EXPECT_EQ(bar.shown, QStringLiteral("INF: 0%")) << all;
    }
    // The inflation figures are global, so they are cleared for the tests that follow.
    Inflation() = {};
}

}  // namespace

namespace {

// The detail control as the window drives it.
class RecordedPanes : public DetailPanes {
public:
    void Setup(int16_t playerType) override { calls << QStringLiteral("Setup %1").arg(playerType); }
    void ChangeTab(const QString& name) override { calls << QStringLiteral("ChangeTab ") + name; }
    void Resize() override { calls << QStringLiteral("Resize"); }
    void PlayerDraftedEvent(AppEventClass& record) override { calls << QStringLiteral("Drafted %1").arg(record.playerId); }
    QStringList calls;
};

class RecordedDetails : public PlayerDetails {
public:
    void ShowPlayerDetails(int16_t list, int row, int col) override
    {
        shown << QStringLiteral("%1 %2 %3").arg(list).arg(row).arg(col);
    }
    QStringList shown;
};

class ProjectionsListsTest : public ProjectionsFixture {};

TEST_F(ProjectionsListsTest, SwitchingListsSortsOnlyWhatIsUnsorted)
{
    open();
    RecordedPanes panes;
    window->SetDetailPanes(&panes);
    // Two buttons over the same table, 6, which makes it possible to switch buttons without
    // switching lists.
    const int db = buttonIndex(QStringLiteral("DB")), dl = buttonIndex(QStringLiteral("DL"));
    window->ShowList(db);
    EXPECT_TRUE(window->SortState(6).listSorted);
    EXPECT_EQ(panes.calls, QStringList{"Setup 6"});
    // Another button of the same list filters again without sorting.
    const int name = table(6).ColIndex(QStringLiteral("PLAYER"));
    // Sorts the table behind the window's back. The window still takes the list for sorted, so a
    // needless sort on the next switch would show as a different first player.
    table(6).SortBy(name, true);
    const QString first = cell(6, 1, "PLAYER");
    window->ShowList(dl);
    EXPECT_EQ(cell(6, 1, "PLAYER"), first);
    for (int r : visibleRows(6))
        ASSERT_EQ(cell(6, r, "POS"), QStringLiteral("DL"));
    // A change of filter starts again at the top, with row 1 both current and first in view.
    EXPECT_EQ(grid(6).Row(), 1);
    EXPECT_EQ(grid(6).TopRow(), 1);
    // The button on show again: only the pressed states.
    panes.calls.clear();
    window->ShowList(dl);
    EXPECT_TRUE(panes.calls.isEmpty());
    // The recorder is a local, so the window must let go of it before it ends.
    window->SetDetailPanes(nullptr);
}

TEST_F(ProjectionsListsTest, SortAndResizeGridsKeepsTheCurrentRowNumber)
{
    open();
    grid(0).SetRow(5);
    const QString before = cell(0, 5, "playerId");
    // Sets PLAYER as the sort key without sorting; the box clicked next is what puts the list in
    // the new order.
    window->PlayerGrid_BeforeSort(0, table(0).ColIndex(QStringLiteral("PLAYER")), 2);
    window->chkHideDraftedClick(true);
    // It is the row number that is kept, not the player: row 5 stays current while another player
    // now stands there.
    EXPECT_EQ(grid(0).Row(), 5);
    EXPECT_NE(cell(0, 5, "playerId"), before);
}

TEST_F(ProjectionsListsTest, RightClicksChooseTheRevertListAndDetailsFollowTheRow)
{
    open();
    RecordedDetails details;
    window->SetPlayerDetails(&details);
    const int row = visibleRows(0)[2];
    // Marks the row as overridden by its cell alone, which is what the right-click looks at.
    grid(0).SetTextMatrix(row, table(0).ColIndex(QStringLiteral("UserOverrides")), QStringLiteral("1"));
    grid(0).SetMouseCell(row, 3);
    window->MouseDown(0, 2);
    EXPECT_EQ(window->menuRow(), row);
    EXPECT_EQ(window->revertList(), 0);
    grid(0).SetMouseCell(0, 3);  // the heading row keeps the choice
    window->MouseDown(0, 2);
    EXPECT_EQ(window->revertList(), 0);
    grid(0).SetMouseCell(row + 1, 3);
    window->MouseDown(0, 2);
    // The next row has no overrides, so the earlier choice is dropped, yet the details still
    // follow to that row.
    EXPECT_EQ(window->revertList(), -1);
    EXPECT_TRUE(details.shown.last().startsWith(QStringLiteral("0 %1 ").arg(row + 1)));
    window->SetPlayerDetails(nullptr);
}

// The history pane reads the projection row from the player's list row when it is given him.
class ProjectionReadingPanes : public DetailPanes {
public:
    explicit ProjectionReadingPanes(std::function<QString(int16_t, int)> read) : read_(std::move(read)) {}
    void ChangePlayer(int16_t list, int row) override
    {
        // Row 0 is the heading and means that there is no player to show.
        if (row > 0)
            shown << read_(list, row);
    }
    QStringList shown;

private:
    std::function<QString(int16_t, int)> read_;
};

// An edit in the list shows in the detail area at once, as the grid's own cells do.
TEST_F(ProjectionsListsTest, TheDetailAreaShowsAnEditedProjectionAtOnce)
{
    const struct {
        const char* sport;
        const char* key;
    } edits[] = {{"FB", "Pass YD"}, {"FB", "Att"}, {"BB", "HR"}};
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.key);
        // Opens a new league for each case, so that an earlier edit cannot affect the next; the
        // window is released first.
        window.reset();
        demo.reset();
        open(edit.sport);
        ProjectionReadingPanes panes([&](int16_t list, int r) { return cell(list, r, edit.key); });
        window->SetDetailPanes(&panes);
        const int row = visibleRows(0).front();
        const int col = table(0).ColIndex(QLatin1String(edit.key));
        grid(0).Select(row, col);
        ASSERT_FALSE(panes.shown.isEmpty());
        const QString typed = QString::number(rt::Val(cell(0, row, edit.key)) + 16);
        ASSERT_TRUE(grid(0).EditCell(row, col));
        grid(0).SetEditText(typed);
        ASSERT_TRUE(grid(0).CommitEdit());
        // The panes must be told again after the commit has stored the value. Told earlier, they
        // would have read the old number.
        EXPECT_EQ(rt::Val(panes.shown.last()), rt::Val(typed));
        window->SetDetailPanes(nullptr);
    }
}

TEST_F(ProjectionsListsTest, ViewsHideSystemColumnsAndSettingsChangesWaitForTheLoad)
{
    open();
    RecordedPanes panes;
    window->SetDetailPanes(&panes);
    const int id = table(0).ColIndex(QStringLiteral("playerId"));
    // Even with its flag set to visible, the id column stays hidden: being a system column counts
    // for more than the view.
    table(0).colInfo(id).setVisibleInView(true);
    window->RedrawViews(0);
    EXPECT_TRUE(grid(0).ColHidden(id));
    window->SetLoading(true);
    // During a load the event is dropped and not kept for later, so a second one is needed once
    // loading has ended.
    window->SettingsChangedEvent();
    EXPECT_TRUE(panes.calls.isEmpty());
    window->SetLoading(false);
    window->SettingsChangedEvent();
    EXPECT_EQ(panes.calls, QStringList{"Resize"});
    window->SetDetailPanes(nullptr);
}

TEST_F(ProjectionsListsTest, ShowingTheWindowAgainKeepsTheListAndRowTheUserLeft)
{
    open("BB");
    window->Activate();
    EXPECT_EQ(window->GetCurrentTabSel(), QStringLiteral("All Batters"));
    // The user narrows the batters to the catchers, never moving the row by a click or a key.
    window->ListButtonClick(buttonIndex(QStringLiteral("C")));
    const int row = grid(0).Row();
    ASSERT_GT(row, 0);
    // The first Activate picks the starting list; a later one must not do so again, or the user's
    // choice of catchers would be lost.
    window->Activate();
    EXPECT_EQ(window->GetCurrentTabSel(), QStringLiteral("C"));
    EXPECT_EQ(grid(0).Row(), row);
    for (int r : visibleRows(0))
        ASSERT_EQ(cell(0, r, "POS"), QStringLiteral("C")) << r;
}

TEST_F(ProjectionsListsTest, SettingUpAgainEmptiesTheNameLineFirst)
{
    open();
    window->Activate();
    window->ListButtonClick(buttonIndex(QStringLiteral("RB")));
    ASSERT_FALSE(window->detailArea().display().playerName.isEmpty());
    // As after a league switch: the last list shown has no current row to show again.
    grid(1).SetRow(0);
    window->FormInitialize(false);
    EXPECT_EQ(window->detailArea().display().playerName, QString());
}

TEST_F(ProjectionsListsTest, ColumnsTheUserDidNotRemoveStayAfterTheChooserAndASettingsSave)
{
    open();
    // A column counts as shown if the table has it and the grid does not hide it; a missing key
    // gives a negative column.
    const auto shown = [&](int16_t list, const char* key) {
        const int col = table(list).ColIndex(QString::fromLatin1(key));
        return col >= 0 && !grid(list).ColHidden(col);
    };
    for (int16_t list : {0, 1}) {
        ASSERT_TRUE(shown(list, "LG")) << list;
        ASSERT_TRUE(shown(list, "TM")) << list;
    }
    // The chooser adds Birthday to the quarterbacks.
    ChooseColumnsPresenter chooser(*window);
    chooser.Init(0, grid(0));
    // The row of Birthday is searched for by its caption, because its place in the chooser depends
    // on the other columns.
    int birthday = -1;
    for (int row = 0; row < chooser.fgAvail().Rows(); ++row)
        if (chooser.fgAvail().TextMatrix(row, 0) == QLatin1String("Birthday"))
            birthday = row;
    ASSERT_GE(birthday, 0);
    chooser.fgAvail().Select(birthday, 0);
    // Adding one column must not rewrite the visibility of the rest, so LG and TM are looked at
    // right after it.
    chooser.cmdAdd_Click();
    EXPECT_TRUE(shown(0, "Birthday"));
    EXPECT_TRUE(shown(0, "LG"));
    EXPECT_TRUE(shown(0, "TM"));
    // A settings save redraws every list's views.
    window->SettingsChangedEvent();
    for (int16_t list : {0, 1}) {
        EXPECT_TRUE(shown(list, "LG")) << list;
        EXPECT_TRUE(shown(list, "TM")) << list;
    }
    // The chooser lists LG as shown.
    chooser.Init(0, grid(0));
    for (int row = 0; row < chooser.fgAvail().Rows(); ++row) {
        if (chooser.fgAvail().TextMatrix(row, 0) == QLatin1String("LG")) {
            EXPECT_TRUE(chooser.fgAvail().RowHidden(row));
        }
    }
}

TEST_F(ProjectionsListsTest, SelectedPlayerAndImpactTab)
{
    open();
    RecordedPanes panes;
    window->SetDetailPanes(&panes);
    const int row = visibleRows(0).front();
    grid(0).SetIsSelected(row, true);
    EXPECT_EQ(window->PlayerSelected(), cell(0, row, "PLAYER"));
    // Any team in Drafted makes the player count as drafted, and a drafted player is not reported
    // as selected.
    table(0).SetTextMatrixRawRow(table(0).GetRealRow(row - 1), table(0).ColIndex(QStringLiteral("Drafted")),
                                 QStringLiteral("2"));
    EXPECT_EQ(window->PlayerSelected(), QString());

    // Closes the details first, so that locating the player has to open them before it can bring
    // up the Impact tab.
    window->ShowDetails(false);
    window->LocatePlayerSelectImpact(cell(1, 1, "playerId"));
    EXPECT_TRUE(window->DetailsVisible());
    EXPECT_EQ(panes.calls.last(), QStringLiteral("ChangeTab Impact"));
    // Opening the details in this way is stored as well, just as if the user had done it.
    EXPECT_EQ(settings.GetSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"), QStringLiteral("showhide")),
              QStringLiteral("True"));
    window->SetDetailPanes(nullptr);
}

// Records the menus it is asked to show and chooses nothing.
class RecordingMenuPopup : public PlayerMenuPopup {
public:
    // Returning nullptr means that nothing was chosen, so the presenter takes no action after the
    // menu closes.
    const PlayerMenuEntry* ShowAtPointer(const PlayerMenu& menu) override
    {
        menus.push_back(menu);
        return nullptr;
    }
    std::vector<PlayerMenu> menus;
};

class MenuView : public ProjectionsView {
public:
    bool IsShown() const override { return shown; }
    PlayerMenuPopup* MenuPopup() override { return &popup; }
    bool shown = true;
    RecordingMenuPopup popup;
};

// Searches the submenus too, since the entry that carries the player's id may lie at any depth.
bool menuNames(const PlayerMenu& menu, const QString& playerId)
{
    for (const PlayerMenuEntry& entry : menu)
        if (entry.parameter == playerId || menuNames(entry.entries, playerId))
            return true;
    return false;
}

// The draft key opens the player menu of the selected row, only for an undrafted player in a
// window on show.
TEST_F(ProjectionsListsTest, DraftSelectedPlayerOffersTheMenuOfTheSelectedUndraftedPlayer)
{
    openLeague("FB");
    MenuView view;
    // The view has to be given at construction, which is why the league is opened without open
    // building a window.
    window = std::make_unique<ProjectionsPresenter>(&view, QStringLiteral(TOLVERN_BIN_DIR));
    window->Form_Load();
    window->DraftSelectedPlayer();
    EXPECT_TRUE(view.popup.menus.empty()) << "no row selected";

    const int row = visibleRows(0).front();
    grid(0).SetIsSelected(row, true);
    window->DraftSelectedPlayer();
    ASSERT_EQ(view.popup.menus.size(), 1u);
    EXPECT_TRUE(menuNames(view.popup.menus[0], cell(0, row, "playerId")));

    // First the window is hidden with an undrafted player selected, then it is shown with a
    // drafted one; each condition alone must stop the menu.
    view.shown = false;
    window->DraftSelectedPlayer();
    view.shown = true;
    table(0).SetTextMatrixRawRow(table(0).GetRealRow(row - 1), table(0).ColIndex(QStringLiteral("Drafted")),
                                 QStringLiteral("2"));
    window->DraftSelectedPlayer();
    EXPECT_EQ(view.popup.menus.size(), 1u) << "a hidden window or a drafted player opens no menu";
    // The presenter points to the local view, so it is released here and not left for TearDown,
    // which runs after the view is gone.
    window.reset();
}

// The clear's recalculation and a whole mock draft change the values: the list on show comes in
// its sort order again, not with the players where they stood before.
TEST_F(ProjectionsListsTest, AfterTheRostersAreClearedOrAMockDraftTheListIsSortedAgain)
{
    open();
    const int vam = table(0).ColIndex(QStringLiteral("VAM"));
    ASSERT_GE(vam, 0);
    // The cases run on the same window, the second starting from the order the first has left.
    const struct {
        const char* after;
        std::function<void()> change;
    } cases[] = {
        {"a clear", [&] {
             window->RosterClearedEvent();
             window->redraw();
         }},
        {"a mock draft", [&] { window->SortLists(); }},
    };
    for (const auto& c : cases) {
        const std::vector<int> rows = visibleRows(0);
        ASSERT_GE(rows.size(), 3u);
        const QString last = cell(0, rows.back(), "playerId");
        const double top = rt::Val(cell(0, rows.front(), "VAM"));
        // Gives the last player on show a VAM 1000 above the best one. He has to end up first, but
        // only after a sort.
        table(0).SetTextMatrixRawRow(table(0).GetRealRow(rows.back() - 1), vam, QString::number(top + 1000));
        window->redraw();
        EXPECT_EQ(cell(0, visibleRows(0).back(), "playerId"), last) << c.after << ": a redraw alone keeps the order";
        c.change();
        EXPECT_EQ(cell(0, visibleRows(0).front(), "playerId"), last) << c.after;
    }
}

TEST_F(ProjectionsListsTest, TheBirthdayColumnShowsWholeDates)
{
    open();
    const int col = grid(0).ColIndex(QStringLiteral("Birthday"));
    ASSERT_GE(col, 0);
    int dates = 0;
    for (int row = 1; row < grid(0).Rows(); ++row) {
        const QString date = grid(0).DisplayText(row, col);
        // Counts the texts of ten characters, the length of a full date; players without a
        // birthday may show less.
        dates += date.size() == 10;
        // Measures the text as it is displayed, so a date that would be cut off in its column
        // fails here.
        ASSERT_LE(grid(0).TextWidth(date, false), grid(0).ColWidth(col)) << date.toStdString();
    }
    EXPECT_GT(dates, 0);
}

// A double click in the advisor panes locates the player: his row is selected and the detail
// area shows him, not the player shown before.
TEST_F(ProjectionsListsTest, ALocatedPlayersDetailsAreShown)
{
    open("BB");
    RecordedPanes panes;
    RecordedDetails details;
    window->SetDetailPanes(&panes);
    window->SetPlayerDetails(&details);
    const std::vector<int> rows = visibleRows(0);
    ASSERT_GE(rows.size(), 3u);
    // Puts another player's details on show first, so that details left unchanged cannot pass for
    // the located player's.
    window->RowChanged(0, rows[0], 1);
    ASSERT_EQ(details.shown.size(), 1);
    const QString second = cell(0, rows[2], "playerId"), third = cell(0, rows[1], "playerId");
    // The last id comes twice: locating the player who is already current does not move the row,
    // and his details must be shown all the same.
    for (const QString& id : {second, third, third}) {
        details.shown.clear();
        window->LocatePlayerSelectImpact(id);
        const int row = grid(0).Row();
        EXPECT_EQ(cell(0, row, "playerId"), id);
        ASSERT_FALSE(details.shown.isEmpty()) << id.toStdString();
        EXPECT_EQ(details.shown.last(), QStringLiteral("0 %1 1").arg(row));
        EXPECT_EQ(panes.calls.last(), QStringLiteral("ChangeTab Impact"));
    }
    window->SetPlayerDetails(nullptr);
    window->SetDetailPanes(nullptr);
}

}  // namespace

namespace {

// The window's members that the other windows and its own parts use around a valuation.
class ProjectionsStructureTest : public ProjectionsFixture {};

TEST_F(ProjectionsStructureTest, TheTabStripHoldsATabPerListButtonAndShowsItsList)
{
    for (const char* sport : {"FB", "BB"}) {
        open(sport);
        const auto& tabs = window->TabStrip1();
        const auto& buttons = window->ListButtonStates();
        ASSERT_EQ(tabs.size(), buttons.size()) << sport;
        // Tab and button at the same position must agree in key and caption, because a click on a
        // tab passes on its position.
        for (size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_EQ(tabs[i].key, buttons[i].button.key) << sport << " " << i;
            EXPECT_EQ(tabs[i].caption, buttons[i].button.caption) << sport << " " << i;
            EXPECT_TRUE(buttons[i].visible) << sport << " " << i;
        }
        const int last = int(tabs.size()) - 1;
        window->TabStripClick(last);
        EXPECT_EQ(window->GetCurrentTabSel(), tabs[size_t(last)].caption) << sport;
        window.reset();
        demo.reset();
    }
    open();
    // Key and caption are different texts for the team defence, so neither can stand in for the
    // other.
    EXPECT_EQ(window->TabStrip1()[5].key, QStringLiteral("TDEF"));
    EXPECT_EQ(window->TabStrip1()[5].caption, QStringLiteral("Team Def"));
}

TEST_F(ProjectionsStructureTest, AValuationClearsTheSizedListsAndItsSummaryAndSetsTheAdvancedColumns)
{
    for (const char* sport : {"FB", "BB"}) {
        open(sport);
        // After the load just the list on show has had its columns sized; others wait until they
        // are needed.
        EXPECT_TRUE(window->listSized(0)) << sport;
        EXPECT_FALSE(window->listSized(1)) << sport;
        // A summary left over from an earlier count, which the valuation has to clear.
        Calculations::gTopCountText = QStringLiteral("12 replacements");
        window->Recalc();
        EXPECT_EQ(Calculations::gTopCountText, QString()) << sport;
        // New values may need other widths, so the valuation marks every list as not sized, the
        // one on show included.
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            EXPECT_FALSE(window->listSized(t)) << sport << " " << t;
        // The columns of the advanced grid depend on the sport: 8 in baseball and 12 in football.
        EXPECT_EQ(window->detailArea().fgAdvanced().Cols(), Edition::IsBaseball() ? 8 : 12) << sport;
        window->SortAndResizeGrids();
        EXPECT_TRUE(window->listSized(0)) << sport;
        EXPECT_FALSE(window->listSized(1)) << sport;
        // The valuation alone shows the inflation it computed as well.
        InflationLabel bar;
        // Calc is called alone here, without Recalc around it, and must still update the label.
        window->Calc();
        EXPECT_EQ(bar.shown, QStringLiteral("INF: 0%")) << sport;
        window.reset();
        demo.reset();
    }
}

TEST_F(ProjectionsStructureTest, TheMiddleInfieldPassAndBoldRows)
{
    open("BB");
    window->Activate();
    window->FilterMiddleInfield();
    // The games needed at a position are a league setting, so the test reads it instead of
    // assuming a number.
    const double eligibility = rt::Val(rt::CStr(League().val(QStringLiteral("positionEligibility"))));
    int shown = 0, hidden = 0;
    for (int r = 1; r < grid(0).Rows(); ++r) {
        const QString position = cell(0, r, "POS");
        // A player of another position also passes if last year's games at second base or
        // shortstop reach the setting, the limit itself included.
        const bool middle = position == QLatin1String("2B") || position == QLatin1String("SS") ||
                            rt::Val(cell(0, r, "lastYear2B")) >= eligibility ||
                            rt::Val(cell(0, r, "lastYearSS")) >= eligibility;
        EXPECT_EQ(grid(0).RowHidden(r), !middle) << r << " " << position.toStdString();
        (grid(0).RowHidden(r) ? hidden : shown) += 1;
    }
    // Both counts must be above zero, or a pass that hides all or nothing could go unnoticed.
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);
    const int row = visibleRows(0).front();
    ProjectionsPresenter::SetRowBold(grid(0), row, true);
    // Reads the whole row, fixed columns too, and once more after switching it off, as bold must
    // not remain on a single cell.
    for (int c = 0; c < grid(0).Cols(); ++c)
        ASSERT_TRUE(rt::CBool(grid(0).Cell(grid::CellSetting::FontBold, row, c))) << c;
    ProjectionsPresenter::SetRowBold(grid(0), row, false);
    for (int c = 0; c < grid(0).Cols(); ++c)
        ASSERT_FALSE(rt::CBool(grid(0).Cell(grid::CellSetting::FontBold, row, c))) << c;
}

class ProjectionsPeriodTest : public ProjectionsFixture {};

TEST_F(ProjectionsPeriodTest, AnInSeasonPeriodSortsTheListOnShowByItsVam)
{
    open();
    window->NewCalcType();  // preseason: nothing changes
    EXPECT_EQ(window->Caption(), QStringLiteral("Projections"));

    // Puts the league in season; the reload brings the new day into League(), without which the
    // period would not count.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update InSeason set dayNo = 1"));
    demo->reload();
    ASSERT_GT(League().InSeason(), 0);
    gStatPeriod = 1;
    // The tables are read after the period is set, since it decides which columns they get, and
    // before the window is set up on them.
    readTables();
    window->FormInitialize(false);
    EXPECT_EQ(window->Caption(), QStringLiteral("7 Day"));
    EXPECT_TRUE(window->SortState(0).listSorted);
    EXPECT_FALSE(window->SortState(1).listSorted);
    // The second argument is the period: with 1 the VAM number points to the "VAM 7" column.
    InSeasonModule::SetColumnIndexes(table(0), 1);
    const int vam7 = gColumnIndexes.VAM;
    ASSERT_GE(vam7, 0);
    EXPECT_EQ(table(0).colInfo(vam7).fieldName(), QStringLiteral("VAM 7"));
    // The whole list must fall by the period's VAM; row 1 is its first player, so the comparison
    // starts at row 2.
    for (int r = 2; r < grid(0).Rows(); ++r)
        ASSERT_GE(rt::Val(table(0).TextMatrix(r - 1, vam7)), rt::Val(table(0).TextMatrix(r, vam7)));
    EXPECT_EQ(grid(0).Row(), 1);
    EXPECT_TRUE(demo->messages.shown.empty()) << demo->messages.prompts().join(u'\n').toStdString();
    // The period is global and goes back to preseason for the next test.
    gStatPeriod = 0;
}

}  // namespace

namespace {

class ProjectionsBadInputTest : public ProjectionsFixture {};

TEST_F(ProjectionsBadInputTest, StrangeOverridesAndSettingsGiveTheDefaults)
{
    openLeague("FB");
    const QString insert =
        QStringLiteral("insert into UserOverrides (playerId, overrideName, overrideValue) values (?, ?, '7')");
    // An override for a player who is in no list, followed by one for a column that does not
    // exist. Both have to be passed over without a message.
    GenericDb::ExecuteSql(gSharedDb, insert, {987654, QStringLiteral("Pass YD")});
    const int32_t someone = table(0).GetPlayerId(0);
    GenericDb::ExecuteSql(gSharedDb, insert, {someone, QStringLiteral("No Such Column")});
    // Neither "True" nor "False": a text that cannot be read as a choice leaves the details open,
    // the default.
    settings.SaveSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"), QStringLiteral("showhide"),
                         QStringLiteral("perhaps"));
    window = std::make_unique<ProjectionsPresenter>(nullptr, QStringLiteral(TOLVERN_BIN_DIR));
    window->Form_Load();
    EXPECT_TRUE(demo->messages.shown.empty()) << demo->messages.prompts().join(u'\n').toStdString();
    EXPECT_TRUE(window->DetailsVisible());
    EXPECT_GT(visibleRows(0).size(), 10u);

    settings.SaveSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"), QStringLiteral("showhide"),
                         QStringLiteral("False"));
    // Replaces the window so that the changed setting is read by a new load; the details now stay
    // closed.
    window = std::make_unique<ProjectionsPresenter>(nullptr, QStringLiteral(TOLVERN_BIN_DIR));
    window->Form_Load();
    EXPECT_FALSE(window->DetailsVisible());
}

}  // namespace

namespace {

class ProjectionsMenuTest : public ProjectionsFixture {};

TEST_F(ProjectionsMenuTest, TheMenusRevertActsOnItsOwnPlayer)
{
    open();
    const int edited = visibleRows(0)[0], other = visibleRows(0)[3];
    const QString delivered = cell(0, edited, "Pass YD");
    ASSERT_TRUE(grid(0).EditCell(edited, table(0).ColIndex(QStringLiteral("Pass YD"))));
    grid(0).SetEditText(QStringLiteral("9999"));
    ASSERT_TRUE(grid(0).CommitEdit());
    // A right-click on a different player, whose row must not decide what the call below reverts.
    grid(0).SetMouseCell(other, 2);
    window->MouseDown(0, 2);
    PlayerMenuOwner& owner = *window;
    // The menu passes the id of its own player, so this form of Revert finds him by id and needs
    // neither the mouse nor the selection.
    owner.Revert(int32_t(rt::Val(cell(0, edited, "playerId"))));
    EXPECT_EQ(cell(0, edited, "Pass YD"), delivered);
    EXPECT_EQ(cell(0, edited, "UserOverrides"), QStringLiteral("0"));
}

}  // namespace
