/*
 * Drives a Top100Presenter directly over a demo league and checks what its lists hold after
 * loading, sorting, picks, undone picks, cleared rosters, recalculations and mouse clicks. The
 * league must exist before the presenter is made, and Load comes before Activate; without the demo
 * league a test skips. Picks change the shared draft board, not the pane, so most tests then hand
 * the pane the matching event themselves. Two tests instead install an AppEventBroadcast as the
 * global raiser, so that a pick sets off a recalculation or refresh on its own, and they take it
 * out again before it goes out of scope.
 */
#include "panes/Top100Presenter.h"

#include "common/ProgramOptions.h"
#include "draft/DraftLookups.h"
#include "draft/DraftPicks.h"
#include "draft/SlotFinder.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardGrid.h"
#include "panes/PaneLeague.h"
#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "playermenu/PlayerMenuPopup.h"
#include "projections/PlayerFlags.h"
#include "shell/AppEventBroadcast.h"
#include "shell/PaneWindow.h"
#include "shell/ShellRecalculation.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <gtest/gtest.h>

namespace {

// Text that is no number, an empty cell for instance, counts as 0 and does not fail the test by
// itself.
double num(const QString& text) { return text.toDouble(); }

class Top100Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp leaves SetUp at once and keeps the test body from running, so no test
        // sees a pane that was not loaded.
        if (!league.present())
            GTEST_SKIP() << "the demo league is not built";
        pane.Load();
        pane.Activate();
    }

    // Columns are looked up by key at each use, so the tests do not depend on the column order.
    int col(const char* key) { return pane.grid().ColIndex(QLatin1String(key)); }
    std::vector<int> visibleRows()
    {
        std::vector<int> rows;
        // Row 0 holds the headings, so the players start at row 1.
        for (int row = 1; row < pane.grid().Rows(); ++row)
            if (!pane.grid().RowHidden(row))
                rows.push_back(row);
        return rows;
    }

    // Declared before the pane: members are built in this order and destroyed in reverse, so the
    // league is there for the pane's whole life.
    PaneLeague league;
    Top100Presenter pane;
};

TEST_F(Top100Test, ShowsTheFirstHundredRowsRankedByVam)
{
    const std::vector<int> rows = visibleRows();
    ASSERT_EQ(rows.size(), 100u);
    // Before any pick the shown rows are exactly 1 to 100 without a gap, and each rank equals its
    // row number.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(rows[i], i + 1);
        EXPECT_EQ(pane.grid().TextMatrix(rows[i], col("RK")), QString::number(i + 1));
    }
    // The list goes on past the hundred: row 101 is filled and ranked but hidden, ready to move up
    // when a player above it is taken.
    EXPECT_EQ(pane.grid().TextMatrix(101, col("RK")), QStringLiteral("101"));
    EXPECT_TRUE(pane.grid().RowHidden(101));
    EXPECT_GE(num((pane.grid().TextMatrix(1, col("VAM")))),
              num((pane.grid().TextMatrix(2, col("VAM")))));
}

// A name is never cut: the column holds the longest shown one and the flag in front of it.
TEST_F(Top100Test, TheNameColumnHoldsEveryNameAndItsFlag)
{
    const grid::GridModel& g = pane.grid();
    const int player = col("PLAYER");
    int flagged = 0;
    for (int row : visibleRows()) {
        const grid::CellStyle& style = g.Style(row, player);
        // A style without a picture has no flag, so the name alone must fit; with one, the flag's
        // room is added to the text width.
        const grid::Twips flag = style.picture.isEmpty() ? 0 : PlayerFlags::pictureRoom;
        flagged += flag > 0;
        EXPECT_GE(g.ColWidth(player), g.TextWidth(g.DisplayText(row, player), style.bold) + flag)
            << g.TextMatrix(row, player).toStdString();
    }
    // Without a flagged player among the rows the loop would pass without ever testing the added
    // room.
    EXPECT_GT(flagged, 0) << "the demo league flags some of the hundred";
}

TEST_F(Top100Test, HeadingClicksOrderAndRank)
{
    pane.grid().UserHeaderClick(col("ADP"));
    EXPECT_EQ(pane.sortColumn(), col("ADP"));
    const double first = num((pane.grid().TextMatrix(1, col("ADP"))));
    EXPECT_LE(first, num((pane.grid().TextMatrix(2, col("ADP")))));
    // A second click on the same heading does not turn the order round: the lowest ADP stays on
    // top.
    pane.grid().UserHeaderClick(col("ADP"));
    EXPECT_EQ(num((pane.grid().TextMatrix(1, col("ADP")))), first);

    pane.grid().UserHeaderClick(col("PLAYER"));
    // Names are ordered without regard to case, so the comparison ignores it too.
    EXPECT_LE(pane.grid().TextMatrix(1, col("PLAYER")).compare(pane.grid().TextMatrix(2, col("PLAYER")),
                                                               Qt::CaseInsensitive), 0);
}

TEST_F(Top100Test, FreezeChangesTheCountAndRosterClearShowsEveryRow)
{
    const int32_t count = pane.rosteredCount();
    AppEventClass record;
    // The id is all the freeze events get here; the pane finds the row from it.
    record.playerId = rt::CLng(rt::Variant(pane.grid().TextMatrix(1, col("playerId"))));
    pane.PlayerFrozenEvent(record);
    EXPECT_TRUE(pane.grid().RowHidden(1));
    // Freezing takes one off rosteredCount while it hides the row, and unfreezing adds it back;
    // the two must stay symmetrical or the count drifts.
    EXPECT_EQ(pane.rosteredCount(), count - 1);
    pane.PlayerUnFrozenEvent(record);
    EXPECT_FALSE(pane.grid().RowHidden(1));
    EXPECT_EQ(pane.rosteredCount(), count);

    pane.RosterClearedEvent();
    EXPECT_EQ(pane.rosteredCount(), 0);
    // A cleared roster lifts the cut at a hundred: every row but the heading shows.
    EXPECT_EQ(visibleRows().size(), size_t(pane.grid().Rows() - 1));
    // In the "drafted" column -1 stands for a player no team has. The last row is checked because
    // it lies furthest beyond the first hundred.
    EXPECT_EQ(pane.grid().TextMatrix(pane.grid().Rows() - 1, col("drafted")), QStringLiteral("-1"));
}

TEST_F(Top100Test, InSeasonTitleNamesThePeriod)
{
    gStatPeriod = 2;
    AppEventClass record;
    pane.InSeasonChangedEvent(record);
    // The period is global and would leak into later tests, so it goes back to 0 before the check.
    // The title must therefore have been made during the event.
    gStatPeriod = 0;
    EXPECT_EQ(pane.title(), QStringLiteral("Top 100 VAM (Vam is Recommended Sort) (30 Day)"));
}

TEST_F(Top100Test, APickHidesThePlayerAndItsUndoShowsHimAgain)
{
    const int32_t count = pane.rosteredCount();
    const int32_t id = rt::CLng(rt::Variant(pane.grid().TextMatrix(1, col("playerId"))));
    // This changes only the board. The fixture installs no event raiser, so the pane learns of the
    // pick from the call to PlayerDraftedEvent below.
    ASSERT_TRUE(league.Draft(id, pane.grid().TextMatrix(1, col("POS"))));
    AppEventClass record;
    record.playerId = id;
    pane.PlayerDraftedEvent(record);
    EXPECT_TRUE(pane.grid().RowHidden(1));
    EXPECT_NE(pane.grid().TextMatrix(1, col("drafted")), QStringLiteral("-1"));
    // The event only hides the row; Update then fills the view up to a hundred again. With row 1
    // hidden, one more row has to show at the far end.
    pane.Update();
    // Hidden rows keep their numbers, so the visible ranks skip the drafted player's.
    EXPECT_EQ(pane.grid().TextMatrix(visibleRows().front(), col("RK")), QStringLiteral("2"));
    EXPECT_EQ(visibleRows().size(), 100u);

    DraftModule::UndraftPlayer(nullptr, id);
    pane.PlayerUnDraftedEvent(record);
    EXPECT_EQ(pane.rosteredCount(), count);
    EXPECT_FALSE(pane.grid().RowHidden(1));
    // The player's return pushes one other row out of view, so the count stays at 100 and does not
    // become 101.
    EXPECT_EQ(visibleRows().size(), 100u);
}

// A row that shows again after a refill, as after an undone pick or a cleared roster, shows its
// name formatted like the rows shown at the refill.
TEST_F(Top100Test, RowsShownAfterTheRefillCarryTheNameFormatting)
{
    grid::GridModel& g = pane.grid();
    // A set text colour is taken as the sign that a name was formatted.
    const auto formatted = [&](int row) { return g.Style(row, col("PLAYER")).fore.has_value(); };
    const int32_t id = rt::CLng(rt::Variant(g.TextMatrix(1, col("playerId"))));
    ASSERT_TRUE(league.Draft(id, g.TextMatrix(1, col("POS"))));
    AppEventClass record;
    record.playerId = id;
    pane.PlayerDraftedEvent(record);
    pane.Update();
    // The refill may move rows, so the player is found again by his id and not assumed to be in
    // row 1.
    const int row = g.FindRow(QString::number(id), 1, col("playerId"));
    ASSERT_GT(row, 0);
    // The row has to be hidden at the refill, or the test would not reach the case it is about.
    ASSERT_TRUE(g.RowHidden(row));

    DraftModule::UndraftPlayer(nullptr, id);
    pane.PlayerUnDraftedEvent(record);
    ASSERT_FALSE(g.RowHidden(row));
    EXPECT_TRUE(formatted(row));

    pane.RosterClearedEvent();
    // The loop takes in the rows beyond the hundred, which were hidden at the refill and show only
    // since the clearing.
    for (int r = 1; r < g.Rows(); ++r)
        EXPECT_TRUE(formatted(r)) << g.TextMatrix(r, col("PLAYER")).toStdString();
}

TEST_F(Top100Test, BestRemainingLoadsOnceAndFollowsAPick)
{
    pane.ShowViewForTab(Top100Presenter::tabBestRemaining);
    ASSERT_TRUE(pane.best().loaded());
    // The chosen position serves as a marker: loading the view again would lose it.
    pane.best().ChoosePosition(QStringLiteral("RB"));
    pane.ShowViewForTab(Top100Presenter::tabVAM);
    pane.ShowViewForTab(Top100Presenter::tabBestRemaining);
    // A second selection redraws without loading again: the chosen position stays.
    EXPECT_EQ(pane.best().position(), QStringLiteral("RB"));
    grid::GridModel& best = pane.best().fgBest();
    const int32_t id = rt::CLng(rt::Variant(best.TextMatrix(1, best.ColIndex(QStringLiteral("playerId")))));
    ASSERT_TRUE(league.Draft(id, QStringLiteral("RB")));
    AppEventClass record;
    record.playerId = id;
    // The event goes to the pane, which must pass it on to the Best Remaining list.
    pane.PlayerDraftedEvent(record);
    EXPECT_TRUE(best.RowHidden(1));
}

TEST_F(Top100Test, DragCarriesTheRowsPlayerInBoardFieldOrder)
{
    grid::GridModel drag;
    drag.SetRows(1);
    drag.SetCols(DraftModule::kFieldsPerTeam);
    // A cost is put in beforehand so that the last check proves LoadDragRow empties the field, and
    // not just that it leaves it alone.
    drag.SetTextMatrix(0, DraftModule::fieldCost, QStringLiteral("12"));
    pane.LoadDragRow(drag, 1);
    const int32_t id = rt::CLng(rt::Variant(pane.grid().TextMatrix(1, col("playerId"))));
    EXPECT_EQ(drag.TextMatrix(0, DraftModule::fieldId), QString::number(id));
    EXPECT_EQ(drag.TextMatrix(0, DraftModule::fieldPlayer), pane.grid().TextMatrix(1, col("PLAYER")));
    EXPECT_EQ(drag.TextMatrix(0, DraftModule::fieldPos), pane.grid().TextMatrix(1, col("POS")));
    EXPECT_EQ(drag.TextMatrix(0, DraftModule::fieldVAM), pane.grid().TextMatrix(1, col("VAM")));
    const int16_t type = int16_t(pane.grid().TextMatrix(1, col("playerType")).toInt());
    EXPECT_EQ(drag.TextMatrix(0, DraftModule::fieldType), QString::number(type));
    // The row that travels is the player's place in the data of his type, worked out from type and
    // id; it is not his row in this list.
    EXPECT_EQ(drag.TextMatrix(0, DraftModule::fieldRow), QString::number(DraftModule::PlayerDataRowFromId(type, id)));
    // No cost travels from the pane: the board's drop prices him.
    EXPECT_TRUE(drag.TextMatrix(0, DraftModule::fieldCost).isEmpty());
}

// The first cell in which two grids differ in what they show or keep, or nothing.
QString firstDifference(const grid::GridModel& a, const grid::GridModel& b)
{
    // The sizes come first because the loops below use the bounds of the first grid to read both.
    if (a.Rows() != b.Rows() || a.Cols() != b.Cols())
        return QStringLiteral("%1 x %2 against %3 x %4").arg(a.Rows()).arg(a.Cols()).arg(b.Rows()).arg(b.Cols());
    for (int row = 0; row < a.Rows(); ++row) {
        // Selection and the data kept with a row count as well as what shows, so state left over
        // from before a refill is found too.
        if (a.RowHidden(row) != b.RowHidden(row) || a.RowHeight(row) != b.RowHeight(row) ||
            a.IsSelected(row) != b.IsSelected(row) || !a.RowData(row).identical(b.RowData(row)))
            return QStringLiteral("row %1").arg(row);
        for (int col = 0; col < a.Cols(); ++col)
            if (a.TextMatrix(row, col) != b.TextMatrix(row, col) || !(a.Style(row, col) == b.Style(row, col)) ||
                !a.CellData(row, col).identical(b.CellData(row, col)))
                return QStringLiteral("row %1 column %2: %3 against %4")
                    .arg(row).arg(a.ColKey(col), a.TextMatrix(row, col), b.TextMatrix(row, col));
    }
    // A null string means the grids are equal; the caller compares with QString(), so a failure
    // prints the place of the difference.
    return {};
}

// The list is filled again in its own rows after each recalculation; it shows what a list filled
// afresh shows, whatever the picks, undone picks and cleared rosters before.
class Top100Refill : public ::testing::TestWithParam<const char*> {};

TEST_P(Top100Refill, ARefillShowsWhatAFreshFillShows)
{
    PaneLeague league(GetParam());
    if (!league.present())
        GTEST_SKIP() << "the demo league is not built";
    // The recalculation needs the broadcast, and the broadcast's callback needs the recalculation.
    // The empty pointer breaks the circle: the callback captures it by reference and runs only
    // after it has been filled.
    std::unique_ptr<FullRecalculation> recalculation;
    const auto recalculate = [&] { recalculation->Recalc(InflationModule::SumDraftedAmounts(RosterBoard::Grid())); };
    AppEventBroadcast broadcast(nullptr, [&](int16_t, int32_t) { recalculate(); });
    recalculation = std::make_unique<FullRecalculation>(broadcast, QStringLiteral(TOLVERN_BIN_DIR));
    SetAppEventRaiser(&broadcast);
    Top100Presenter pane;
    pane.Load();
    pane.Activate();
    grid::GridModel& grid = pane.grid();
    const auto text = [&](int row, const char* key) { return grid.TextMatrix(row, grid.ColIndex(QLatin1String(key))); };
    // The fresh pane is filled from the same league at that moment, so any difference comes from
    // what the older pane went through.
    const auto expectAsFresh = [&](const char* after) {
        Top100Presenter fresh;
        fresh.Load();
        fresh.Activate();
        EXPECT_EQ(firstDifference(grid, fresh.grid()), QString()) << after;
    };

    // The first rows drafted for next to nothing, so that the money left and the values move.
    std::vector<std::pair<int32_t, QString>> drafted;
    for (int pick = 0; pick < 3; ++pick) {
        // Each pick hides its row, so the search from row 1 gives another player on every pass.
        const int row = grid.NextShownRow(1);
        // Id and position are copied before the pick, since the pick refills the grid they are
        // read from.
        drafted.emplace_back(int32_t(rt::Val(text(row, "playerId"))), text(row, "POS"));
        ASSERT_TRUE(league.Draft(drafted.back().first, drafted.back().second, 1));
    }
    expectAsFresh("picks");
    DraftModule::UndraftPlayer(nullptr, drafted[1].first);
    // The callback recalculates after a pick; after the undone pick and the cleared rosters the
    // test asks for it itself.
    recalculate();
    expectAsFresh("an undone pick");
    // Drafted again so that the clearing starts from three picks, this one without the cost of 1
    // used before.
    ASSERT_TRUE(league.Draft(drafted[1].first, drafted[1].second));
    DraftModule::ClearRostersCommand(false);
    recalculate();
    expectAsFresh("a cleared roster");
    // The raiser points to a local object, so it is taken out before that object is destroyed.
    SetAppEventRaiser(nullptr);
}

// The edition becomes the end of the test's name, as in ARefillShowsWhatAFreshFillShows/FB.
INSTANTIATE_TEST_SUITE_P(Editions, Top100Refill, ::testing::Values("FB", "BB"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Records the player whose menu was shown (the parameter of its locate entry); chooses nothing.
class RecordingPopup : public PlayerMenuPopup {
public:
    const PlayerMenuEntry* ShowAtPointer(const PlayerMenu& menu) override
    {
        for (const PlayerMenuEntry& entry : menu)
            if (entry.kind == PlayerMenuEntry::Kind::Locate)
                shownFor.push_back(entry.parameter.toInt());
        return nullptr;
    }
    // Stays empty until a menu with a locate entry is shown, so an empty list means that no
    // player's menu opened.
    std::vector<int32_t> shownFor;
};

// A right-button release on the pane's background opens the menu for the mouse row of the list
// that shows: the Top 100 list, or the needs grid while Scoring Needs shows.
TEST(Top100Baseball, ABackgroundRightClickOpensTheMenuOfTheVisibleListsMouseRow)
{
    PaneLeague league("BB");
    if (!league.present())
        GTEST_SKIP() << "the demo league is not built";
    Top100Presenter pane;
    pane.Load();
    pane.Activate();
    const struct {
        int tab;
        grid::GridModel& grid;
        PanePlayerGrid& mouse;
    } views[] = {{Top100Presenter::tabVAM, pane.grid(), pane.mouse()},
                 {Top100Presenter::tabScoringNeeds, pane.needs().fgNeeded(), pane.needs().mouse()}};
    for (const auto& view : views) {
        pane.ShowViewForTab(view.tab);
        // The mouse is put on row 2 below, so the grid needs the heading and at least two players.
        ASSERT_GT(view.grid.Rows(), 2) << view.tab;
        RecordingPopup shown, other;
        // Both lists get a recorder, so a menu opened for the hidden list is noticed. On the
        // second pass the Top 100 list has already had its mouse row set, and it must still stay
        // silent.
        view.mouse.SetMenuPopup(&shown);
        (&view.mouse == &pane.mouse() ? pane.needs().mouse() : pane.mouse()).SetMenuPopup(&other);
        view.grid.SetMouseCell(2, 2);
        // Button 1 is the left and 2 the right; only the second may open a menu.
        pane.Form_MouseUp(1);
        EXPECT_TRUE(shown.shownFor.empty()) << view.tab << ": the left button";
        pane.Form_MouseUp(2);
        EXPECT_EQ(shown.shownFor, std::vector<int32_t>{view.grid.TextMatrix(2, view.grid.ColIndex("playerId")).toInt()})
            << view.tab;
        EXPECT_TRUE(other.shownFor.empty()) << view.tab;
        // Both recorders end with this pass of the loop, so neither list may keep a pointer to
        // one.
        pane.mouse().SetMenuPopup(nullptr);
        pane.needs().mouse().SetMenuPopup(nullptr);
    }
}

TEST(Top100Baseball, CutsTheListAHundredRowsBeyondTheRostered)
{
    PaneLeague league("BB");
    if (!league.present())
        GTEST_SKIP() << "the demo league is not built";
    Top100Presenter pane;
    pane.Load();
    pane.Activate();
    // The 101 is the heading and a hundred players; with 30 rostered, for example, the grid has
    // 131 rows.
    EXPECT_EQ(pane.grid().Rows(), 101 + pane.rosteredCount());
    EXPECT_EQ(pane.title(), QStringLiteral("Top 100"));
    // Small budgets need cents: a limit of 100 gives "#.##", one of 260 gives "#".
    EXPECT_EQ(pane.grid().ColFormat(pane.grid().ColIndex(QStringLiteral("$"))),
              rt::CDbl(League().val(QStringLiteral("DollarsAllowed"))) <= 100 ? QStringLiteral("#.##") : QStringLiteral("#"));
}

// The Scoring Needs button shows how much of the goal the user's team still needs: it follows the
// picks made while another tab showed, and a recalculation (as after a cleared draft) while it
// shows; the view is told each time.
TEST(Top100Baseball, TheScoringNeedsCaptionFollowsThePicksAndTheViewIsTold)
{
    PaneLeague league("BB");
    if (!league.present())
        GTEST_SKIP() << "the demo league is not built";
    const std::optional<int16_t> mine = League().GetMyTeamNumber();
    ASSERT_TRUE(mine.has_value());
    Top100Presenter pane;
    pane.Load();
    pane.Activate();
    QStringList told;
    // The caption is noted at the moment of the call, so the checks show that it was already up to
    // date when the view was told.
    pane.SetButtonsChanged([&] { told << pane.needs().categoryCaption(); });
    pane.ShowViewForTab(Top100Presenter::tabScoringNeeds);
    const QString before = pane.needs().categoryCaption();
    ASSERT_TRUE(before.endsWith(" Needed)")) << before.toStdString();
    // With no call at all the index is -1, for which value() gives an empty string: the check then
    // fails without reading past the list.
    EXPECT_EQ(told.value(told.size() - 1), before);

    // The needs view is hidden before the picks, so their effect on the caption has to be picked
    // up when it is selected again.
    pane.ShowViewForTab(Top100Presenter::tabVAM);
    grid::GridModel& needs = pane.needs().fgNeeded();
    std::vector<int32_t> drafted;
    for (int row = 1; row < needs.Rows() && drafted.size() < 4; ++row) {
        const int32_t id = needs.TextMatrix(row, needs.ColIndex("playerId")).toInt();
        const QString position = needs.TextMatrix(row, needs.ColIndex("POS"));
        QString slot;
        int32_t lastOpen = 0;
        bool usedFlex = false;
        // Finds a row and a slot for the player on the user's team; both go on to DraftPlayer. A
        // negative row means no place is open, and the loop moves on to the next player until four
        // are drafted. Both calls take the team number plus one.
        const int16_t boardRow = DraftModule::FindOpenRosterRow(id, *mine + 1, position, slot, false, lastOpen, usedFlex);
        if (boardRow >= 0 && DraftModule::DraftPlayer(nullptr, boardRow, *mine + 1, slot, id, -1, -1, false, QString()))
            drafted.push_back(id);
    }
    ASSERT_FALSE(drafted.empty());
    pane.ShowViewForTab(Top100Presenter::tabScoringNeeds);
    const QString after = pane.needs().categoryCaption();
    EXPECT_NE(after, before) << "the needs of before the picks";
    EXPECT_EQ(told.value(told.size() - 1), after);

    // Undoing each pick brings the needs back to where they started, which is why the caption must
    // equal the first one again.
    for (const int32_t id : drafted)
        DraftModule::UndraftPlayer(nullptr, id);
    // Emptied so that the last check can only be met by a call that the recalculation event
    // causes.
    told.clear();
    AppEventClass completed;
    pane.RecalcCompletedEvent(completed);
    EXPECT_EQ(pane.needs().categoryCaption(), before);
    EXPECT_EQ(told.value(told.size() - 1), before);
}

// Without the full recalculation after each pick only the refresh of the values follows a pick;
// the baseball pane shows what it leaves, as the main window hands it on.
TEST(Top100Baseball, ShowsTheRefreshedValuesAfterAPickWithoutTheFullRecalculation)
{
    PaneLeague league("BB");
    if (!league.present())
        GTEST_SKIP() << "the demo league is not built";
    gRecalcMock = false;
    Top100Presenter pane;
    pane.Load();
    pane.Activate();
    // Takes the main window's part: the refresh reports through UpdateBB, and this hands the call
    // on to the pane.
    struct Shown : PaneWindow {
        explicit Shown(Top100Presenter& p) : pane(p) {}
        void UpdateBB(int16_t playerType, int32_t row) override { pane.UpdateBB(playerType, row); }
        Top100Presenter& pane;
    } shown(pane);
    // A pick raises the event with the player's type and id, and only the refresh runs, not a
    // FullRecalculation.
    AppEventBroadcast broadcast(nullptr, [&](int16_t type, int32_t id) { ShellRecalculation::RefreshAfterPick(type, id, &shown); });
    SetAppEventRaiser(&broadcast);
    grid::GridModel& grid = pane.grid();
    const auto text = [&](int row, const char* key) { return grid.TextMatrix(row, grid.ColIndex(QLatin1String(key))); };
    const int32_t drafted = int32_t(rt::Val(text(1, "playerId")));
    // The second player is the one watched: he is not drafted himself, so a change in his INF$
    // comes from the money the pick leaves.
    const int32_t other = int32_t(rt::Val(text(2, "playerId")));
    const QString before = text(2, "INF$");
    // A recalculation before the pick leaves the pick's own refresh to show it.
    AppEventClass completed;
    pane.RecalcCompletedEvent(completed);

    // Far below his value: the money left rises and with it every INF$.
    ASSERT_TRUE(league.Draft(drafted, text(1, "POS"), 1));

    // Changed values may reorder the list, so he is looked up by id; -1 means he is no longer in
    // it.
    const int row = [&] {
        for (int r = 1; r < grid.Rows(); ++r)
            if (int32_t(rt::Val(text(r, "playerId"))) == other)
                return r;
        return -1;
    }();
    ASSERT_GT(row, 0);
    int32_t type = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(other, type, position, record);
    PlayerS& table = PlayerModule::PlayerTable(int16_t(type));
    // Must run before gColumnIndexes is read below, as the columns depend on the table and the
    // stat period.
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    EXPECT_NE(text(row, "INF$"), before);
    // The change alone could be a wrong number, so the shown text is also held against the player
    // table, the source of the value.
    EXPECT_EQ(text(row, "INF$"), table.TextMatrixRawRow(record, gColumnIndexes.INFDollar));
    EXPECT_EQ(text(row, "EAV$"), table.TextMatrixRawRow(record, gColumnIndexes.EAVDollar));
    SetAppEventRaiser(nullptr);
}

}  // namespace
