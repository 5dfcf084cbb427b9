/*
 * Runs the search pane and the player lists pane on the demo league and checks which rows they
 * show, and how, after typing, picks, undos and clears. The tests change the league or a player
 * table first and then hand the pane the matching event themselves, so a handler can be tested
 * alone. A row is found again by player id after an event, because its number may have changed.
 * The hide-drafted setting of the projections is global and separate from each pane's own box.
 */
#include "panes/ListsPresenter.h"
#include "panes/SearchPresenter.h"

#include "draft/DraftPicks.h"
#include "draft/GuiHelper.h"
#include "panes/PaneLeague.h"
#include "playermenu/PlayerMenuPopup.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Row 0 is the header and is left out, so an empty result means that no player is shown.
std::vector<int> shownRows(const grid::GridModel& grid)
{
    std::vector<int> rows;
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.RowHidden(row))
            rows.push_back(row);
    return rows;
}

// The comparison is exact: a leading blank or another spelling of the number one does not make a
// member.
TEST(ListMembership, OnlyTheTextOneMakesAMember)
{
    EXPECT_TRUE(ListsPresenter::IsMember("1"));
    for (const char* other : {"0", "", "2", " 1", "1.0"})
        EXPECT_FALSE(ListsPresenter::IsMember(QLatin1String(other))) << other;
}

class PlayerListPanesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!league.present())
            GTEST_SKIP() << "the demo league is not built";
    }
    // Sets a flag cell of the first record of a table.
    int32_t flag(int16_t type, int32_t record, const char* column, const char* text)
    {
        PlayerS& table = PlayerModule::PlayerTable(type);
        table.SetTextMatrixRawRow(record, table.ColIndex(QLatin1String(column)), QLatin1String(text));
        return table.GetPlayerId(record);
    }

    PaneLeague league;
};

TEST_F(PlayerListPanesTest, SearchMatchesNameOrPositionInAnyCaseAndTheBlankCounts)
{
    SearchPresenter search;
    search.Load();
    const grid::GridModel& grid = search.fgsearch();
    const int pos = grid.ColIndex("POS"), name = grid.ColIndex("PLAYER");
    search.SetSearchText("qb");
    ASSERT_FALSE(shownRows(grid).empty());
    // The typed text is in small letters, so a match on "QB" shows that case is ignored. A row may
    // match by its name alone, hence the two conditions.
    for (int row : shownRows(grid))
        EXPECT_TRUE(grid.TextMatrix(row, pos).contains("QB") || grid.TextMatrix(row, name).toUpper().contains("QB"));
    const size_t quarterbacks = shownRows(grid).size();
    search.SetSearchText("QB ");
    // The blank at the end is part of the search, so players who matched only by a position of
    // "QB" drop out.
    EXPECT_LT(shownRows(grid).size(), quarterbacks);
    search.SetSearchText("");
    // An empty text shows each player again, which is the row count less the header.
    EXPECT_EQ(shownRows(grid).size(), size_t(grid.Rows() - 1));
    EXPECT_EQ(grid.TextMatrix(1, grid.ColIndex("RK")), "1");
}

// Every bold name fits its column beside its flag picture.
TEST_F(PlayerListPanesTest, SearchShowsEveryNameWhole)
{
    SearchPresenter search;
    search.Load();
    const grid::GridModel& grid = search.fgsearch();
    const int name = grid.ColIndex("PLAYER");
    // An empty grid would pass the loop below without measuring anything.
    ASSERT_GT(grid.Rows(), 1);
    for (int row = 1; row < grid.Rows(); ++row)
        ASSERT_LE(grid.TextWidth(grid.TextMatrix(row, name), true) + 300, grid.ColWidth(name))
            << grid.TextMatrix(row, name).toStdString();
}

TEST_F(PlayerListPanesTest, SearchShowsTheDraftingTeamAndHidesHimWhileTheBoxIsTicked)
{
    SearchPresenter search;
    search.Load();
    // Turned off first, since the row must stay visible for its team to be checked after the pick.
    search.SetHideDrafted(false);
    const grid::GridModel& grid = search.fgsearch();
    const int row = 1;
    const int32_t id = grid.TextMatrix(row, grid.ColIndex("playerId")).toInt();
    ASSERT_TRUE(league.Draft(id, grid.TextMatrix(row, grid.ColIndex("POS"))));
    // The pick makes the league raise an event; its record is copied here and passed to the pane
    // by hand.
    AppEventClass record = league.league.events.records.back();
    search.PlayerDraftedEvent(record);
    const int found = GuiHelper::FindPlayerRow(grid, id);
    // The cell shows the team number counted from one: team 0 reads as "1".
    EXPECT_EQ(grid.TextMatrix(found, 11), QString::number(record.teamNo.toInt() + 1));
    EXPECT_FALSE(grid.TextMatrix(found, grid.ColIndex("TM")).isEmpty());
    EXPECT_FALSE(grid.RowHidden(found));
    search.SetHideDrafted(true);
    EXPECT_TRUE(grid.RowHidden(GuiHelper::FindPlayerRow(grid, id)));

    // No pick is undone in the league here, so the emptied team and the plain name come from the
    // handler alone.
    search.RosterClearedEvent();
    const int cleared = GuiHelper::FindPlayerRow(grid, id);
    EXPECT_TRUE(grid.TextMatrix(cleared, grid.ColIndex("TM")).isEmpty());
    EXPECT_FALSE(grid.Style(cleared, grid.ColIndex("PLAYER")).strikethru);
}

TEST_F(PlayerListPanesTest, WishListShowsItsMembersAndFollowsAToggle)
{
    const int32_t member = flag(0, 0, "wishList", "1");
    // The second record carries a blank before the 1 and must stay out of the list.
    const int32_t spaced = flag(0, 1, "wishList", " 1");
    ListsPresenter lists;
    lists.Load();
    const grid::GridModel& grid = lists.fgList();
    std::vector<int32_t> shown;
    for (int row : shownRows(grid))
        shown.push_back(grid.TextMatrix(row, grid.ColIndex("playerId")).toInt());
    EXPECT_NE(std::find(shown.begin(), shown.end(), member), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), spaced), shown.end());

    // The table is changed before the event, because the handler decides from the flag whether the
    // player's row stays visible. The row is hidden and can still be found.
    flag(0, 0, "wishList", "0");
    AppEventClass record;
    record.playerId = member;
    lists.PlayerListUpdatedEvent(record);
    EXPECT_TRUE(grid.RowHidden(GuiHelper::FindPlayerRow(grid, member)));
    flag(0, 1, "avoid", "1");
    // Choosing a list fills the pane again, so the flag set just before it counts without an
    // event.
    lists.ChooseList("Avoid");
    EXPECT_FALSE(grid.RowHidden(GuiHelper::FindPlayerRow(grid, spaced)));
}

// A pick, an undo, a projection edit or a clear only shows or hides the player's row: a member of a
// list other than the wish list keeps the bold name the fill gave him.
TEST_F(PlayerListPanesTest, AnEventAfterTheFillKeepsAMembersBoldName)
{
    const int32_t avoided = flag(0, 2, "avoid", "1");
    // Takes him off the wish list, so that his bold name can only come from the avoid list.
    flag(0, 2, "wishList", "0");
    ListsPresenter lists;
    lists.Load();
    lists.ChooseList("Avoid");
    const grid::GridModel& grid = lists.fgList();
    const int row = GuiHelper::FindPlayerRow(grid, avoided);
    const int playerCol = grid.ColIndex("PLAYER");
    ASSERT_FALSE(grid.RowHidden(row));
    ASSERT_TRUE(grid.Style(row, playerCol).bold);
    // The handlers run one after another on the same filled pane, so a bold name lost in one of
    // them would also show in those that follow. No pick is really made, which is why the player
    // must stay visible after each event.
    const struct {
        const char* event;
        std::function<void(AppEventClass&)> raise;
    } events[] = {
        {"PlayerDrafted", [&](AppEventClass& r) { lists.PlayerDraftedEvent(r); }},
        {"PlayerUnDrafted", [&](AppEventClass& r) { lists.PlayerUnDraftedEvent(r); }},
        {"ProjectionsEdited", [&](AppEventClass& r) { lists.ProjectionsEditedEvent(r); }},
        {"RosterCleared", [&](AppEventClass&) { lists.RosterClearedEvent(); }},
    };
    for (const auto& e : events) {
        AppEventClass record;
        record.playerId = avoided;
        e.raise(record);
        const int now = GuiHelper::FindPlayerRow(grid, avoided);
        EXPECT_FALSE(grid.RowHidden(now)) << e.event;
        EXPECT_TRUE(grid.Style(now, playerCol).bold) << e.event;
    }
}

// With its own Hide Drafted box unticked a pane keeps a drafted player listed: struck through, or
// plain where the projections' hide-drafted setting has the row formatting hide him instead. Once
// undrafted he is never struck through, also when that setting changed between the pick and the undo.
TEST_F(PlayerListPanesTest, ADraftedPlayerIsStruckOnlyWithoutTheProjectionsSettingAndNeverOnceUndrafted)
{
    const int32_t id = flag(0, 0, "wishList", "1");
    // The four pairs cover the setting unchanged in either state and switched in either direction
    // between the pick and the undo.
    const struct {
        bool hideAtPick, hideAtUndo;
    } cases[] = {{false, false}, {true, true}, {false, true}, {true, false}};
    for (const auto& c : cases) {
        DraftModule::SetHideDrafted(c.hideAtPick);
        SearchPresenter search;
        search.Load();
        // This is the pane's own box. It is unticked in both panes so that a drafted player stays
        // listed whatever the projections' setting says.
        search.SetHideDrafted(false);
        ListsPresenter lists;
        lists.Load();
        lists.SetHideDrafted(false);
        // Holds references to the grids and handlers that capture the panes, so it is built anew
        // in each pass beside the panes it refers to.
        const struct {
            const char* pane;
            const grid::GridModel& grid;
            std::function<void(AppEventClass&)> drafted, undrafted;
        } panes[] = {
            {"Search", search.fgsearch(), [&](AppEventClass& r) { search.PlayerDraftedEvent(r); },
             [&](AppEventClass& r) { search.PlayerUnDraftedEvent(r); }},
            {"Lists", lists.fgList(), [&](AppEventClass& r) { lists.PlayerDraftedEvent(r); },
             [&](AppEventClass& r) { lists.PlayerUnDraftedEvent(r); }},
        };
        // Gives the pair shown and struck. After a pick with the setting off it is true and true,
        // with the setting on true and false; after the undo it is true and false in each case.
        const auto shownAndStruck = [&](const grid::GridModel& grid) {
            const int row = GuiHelper::FindPlayerRow(grid, id);
            return std::make_pair(!grid.RowHidden(row), grid.Style(row, grid.ColIndex("PLAYER")).strikethru);
        };
        const QString at = QStringLiteral(" (hide-drafted at the pick %1, at the undo %2)")
                               .arg(c.hideAtPick)
                               .arg(c.hideAtUndo);

        // Draft takes a position as well as an id, so it is read from the player's row in the
        // search grid.
        const QString position = search.fgsearch().TextMatrix(GuiHelper::FindPlayerRow(search.fgsearch(), id),
                                                               search.fgsearch().ColIndex("POS"));
        ASSERT_TRUE(league.Draft(id, position));
        AppEventClass picked = league.league.events.records.back();
        for (const auto& pane : panes) {
            pane.drafted(picked);
            EXPECT_EQ(shownAndStruck(pane.grid), std::make_pair(true, !c.hideAtPick)) << pane.pane << at.toStdString();
        }
        // The setting changes after the pick was drawn and before the undo. With false and then
        // true the name is already struck and the undo has to remove the line.
        DraftModule::SetHideDrafted(c.hideAtUndo);
        // The undo also frees the player, whom the next case drafts again.
        DraftModule::UndraftPlayer(nullptr, id);
        AppEventClass undone = league.league.events.records.back();
        for (const auto& pane : panes) {
            pane.undrafted(undone);
            EXPECT_EQ(shownAndStruck(pane.grid), std::make_pair(true, false)) << pane.pane << at.toStdString();
        }
    }
    // The setting outlasts the test, so it is left on whichever case ran last.
    DraftModule::SetHideDrafted(true);
}

// Records the player whose menu was shown (the parameter of its locate entry); chooses nothing.
class RecordingPopup : public PlayerMenuPopup {
public:
    const PlayerMenuEntry* ShowAtPointer(const PlayerMenu& menu) override
    {
        // Each menu shown adds one id for its locate entry, so the length of the list also tells
        // how many menus were opened.
        for (const PlayerMenuEntry& entry : menu)
            if (entry.kind == PlayerMenuEntry::Kind::Locate)
                shownFor.push_back(entry.parameter.toInt());
        return nullptr;
    }
    std::vector<int32_t> shownFor;
};

TEST_F(PlayerListPanesTest, ARightClickAroundTheGridOpensTheMenuOfThePlayerLastPointedAt)
{
    // Makes sure that the lists pane has a member to show; taking the first of no shown rows below
    // would be undefined.
    flag(0, 0, "wishList", "1");
    SearchPresenter search;
    search.Load();
    ListsPresenter lists;
    lists.Load();
    const struct {
        const char* pane;
        grid::GridModel& grid;
        PanePlayerGrid& mouse;
    } panes[] = {{"Search", search.fgsearch(), search.mouse()}, {"Lists", lists.fgList(), lists.mouse()}};
    for (const auto& pane : panes) {
        RecordingPopup popup;
        pane.mouse.SetMenuPopup(&popup);
        const int row = shownRows(pane.grid).front();
        const int32_t id = pane.grid.TextMatrix(row, pane.grid.ColIndex("playerId")).toInt();
        // Places the pointer on a player's cell. The click around the grid that follows carries no
        // cell of its own, so the pane has to use this last one.
        pane.grid.SetMouseCell(row, 2);
        pane.mouse.BackgroundMouseUp(1);
        EXPECT_TRUE(popup.shownFor.empty()) << pane.pane << ": the left button";
        pane.mouse.BackgroundMouseUp(2);
        EXPECT_EQ(popup.shownFor, std::vector<int32_t>{id}) << pane.pane;
        // With the pointer last on the header the right click must open nothing, so the count
        // stays at the one menu from before.
        pane.grid.SetMouseCell(0, 2);
        pane.mouse.BackgroundMouseUp(2);
        EXPECT_EQ(popup.shownFor.size(), 1u) << pane.pane << ": the header row is no player";
        // The popup lives only for this pass while the pane lives on, so the pane's pointer to it
        // is taken back first.
        pane.mouse.SetMenuPopup(nullptr);
    }
}

}  // namespace
