/*
 * Drives the draft order grid over a league in a database: it reads the order, changes it as a
 * user would, saves it, and looks at the cells, the flags and the table rows. InitDraftOrder reads
 * the stored order and clears the flags, PopulateGrid and UpdateTeamOrder give the grid another
 * shape, and UpdateDraftOrder writes it. Edits outlive a change of shape, so going back to the
 * stored shape brings them back too. A save leaves the flags standing, so a test reads the order
 * again before it expects no change.
 */
#include "draft/DraftOrderPresenter.h"

#include "draft/DemoDraftLeague.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace {

// The presenter asks its host for the draft type. The field is public so that a test can set
// another type before the order is read.
class HostOf : public DraftOrderHost {
public:
    QString DraftTypeCaption() const override { return draftType; }
    QString draftType = QStringLiteral("Serpentine");
};

// The league has twelve teams with sixteen slots each, so the picks run from 1 to 192. Row 0 of
// the grid is the heading, which makes the row number and the pick number the same.
class DraftOrderPresenterTest : public ::testing::Test {
protected:
    using TeamList = DraftOrderPresenter::TeamList;

    void SetUp() override
    {
        ASSERT_TRUE(league.present());
        teams = League().GetFantasyTeams();
        control.InitDraftOrder();
    }

    TeamList firstTeams(int n) { return {teams.begin(), teams.begin() + n}; }
    // The league's teams and one the user added, not saved yet.
    TeamList thirteenTeams(int16_t provisionalId = -1)
    {
        // The list is copied, so adding a team leaves the twelve in teams alone. The copy points
        // to the same team objects.
        TeamList thirteen = teams;
        thirteen.push_back(std::make_shared<TeamClass>());
        thirteen.back()->setId(provisionalId);
        thirteen.back()->setName(QStringLiteral("Team 13"));
        return thirteen;
    }
    TeamList reversed(const TeamList& list) { return {list.rbegin(), list.rend()}; }
    QString cell(int row, int col) { return control.fgDraftOrder().TextMatrix(row, col); }
    int32_t keeperId(int row)
    {
        // A keeper cell carries the player's id as its data beside the text it shows. A pick
        // without keeper may have no data at all, which is read here as 0.
        const rt::Variant data = control.fgDraftOrder().CellData(row, DraftOrderPresenter::colKeeper);
        return data.isEmpty() ? 0 : rt::CLng(data);
    }
    // Every row as shown: the six texts and the keeper's id.
    std::vector<QStringList> gridRows()
    {
        std::vector<QStringList> rows;
        for (int row = 1; row < control.fgDraftOrder().Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < 6; ++col)
                cells << cell(row, col);
            cells << QString::number(keeperId(row));
            rows.push_back(cells);
        }
        return rows;
    }
    // Entry index of the list a cell's edit offers chosen; false when the edit is refused.
    bool choose(int row, int col, int index)
    {
        grid::GridModel& grid = control.fgDraftOrder();
        if (!grid.EditCell(row, col))
            return false;
        grid.SetComboIndex(index);
        return grid.CommitEdit();
    }
    // The team of a number chosen (0 the blank entry), found in the list as the control gives it.
    bool trade(int row, int teamNumber)
    {
        // Team 9 is teams[8], and the list is searched by the team's id, not by its number. The
        // blank entry has the key 0.
        const QString id = teamNumber == 0 ? QStringLiteral("0") : QString::number(teams[size_t(teamNumber - 1)]->id());
        const grid::ComboList list(control.fgDraftOrder().ColComboList(DraftOrderPresenter::colTeam));
        return choose(row, DraftOrderPresenter::colTeam, list.IndexOf(id));
    }
    // KeeperIds runs parallel to the list the cell offers, so an index into one serves for the
    // other. Index 0 is the blank entry and clears the keeper.
    bool chooseKeeper(int row, int index) { return choose(row, DraftOrderPresenter::colKeeper, index); }
    bool choosePlayer(int row, int32_t playerId)
    {
        const std::vector<int32_t>& ids = control.KeeperIds();
        const auto found = std::find(ids.begin(), ids.end(), playerId);
        // A player the current filter leaves out is not found, and the result is false without an
        // edit being opened.
        return found != ids.end() && chooseKeeper(row, int(found - ids.begin()));
    }
    bool typeCost(int row, const char* text)
    {
        // True means that the edit was opened and committed, not that the text was accepted:
        // "five" commits as well, and the cell keeps its old cost. A test has to look at the cell.
        grid::GridModel& grid = control.fgDraftOrder();
        if (!grid.EditCell(row, DraftOrderPresenter::colCost))
            return false;
        grid.SetEditText(QString::fromLatin1(text));
        return grid.CommitEdit();
    }
    // The EAV$ of a listed player set to a value, so the cost he gets is known.
    void setEav(int32_t playerId, const char* eav)
    {
        int32_t type = -1, record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(playerId, type, position, record);
        // ASSERT_GE leaves this helper alone, not the test that called it. It stops a record of -1
        // from being used as a row below.
        ASSERT_GE(record, 0);
        PlayerS& table = PlayerModule::PlayerTable(type);
        // The column number is taken from a global that has to be set for this player's table
        // first. Read before this call, it could belong to another table.
        InSeasonModule::SetColumnIndexes(table, 0);
        table.SetTextMatrixRawRow(record, gColumnIndexes.EAVDollar, eav);
    }
    // The order the cases below start from: pick 2 traded to team 9, a keeper on pick 5 with
    // price 17 and one on pick 190 with price 4, read as stored.
    void storeTradeAndKeepers()
    {
        // Entry 0 is blank, so the players are taken from entry 1 on. Pick 190 lies in round 16:
        // 189 / 12 is 15, remainder 9, and in a turned round that is team 3. It is the stored
        // keeper who drops out with 15 slots, since 15 * 12 = 180 picks remain, while pick 5
        // stays.
        keeper = control.KeeperIds()[1];
        lateKeeper = control.KeeperIds()[2];
        other = control.KeeperIds()[3];
        league.db().Execute("update DraftOrder set fantasyTeamId = ? where draftOrder = 2", {int32_t(teams[8]->id())});
        league.db().Execute("update DraftOrder set keeperId = ?, keeperCost = 17 where draftOrder = 5", {keeper});
        league.db().Execute("update DraftOrder set keeperId = ?, keeperCost = 4 where draftOrder = 190", {lateKeeper});
        // The rows were written past the control, which knows nothing of them until it reads the
        // order again. The snapshot has to come after that read, or it would hold the order
        // without the trade and the keepers.
        control.InitDraftOrder();
        stored = gridRows();
    }
    void expectAsStored()
    {
        EXPECT_TRUE(gridRows() == stored);
        // The flags are checked beside the rows because a grid can show the stored order and still
        // count as changed.
        EXPECT_FALSE(control.OrderPending());
        EXPECT_FALSE(control.Dirty());
        EXPECT_FALSE(control.KeepersLost());
    }

    DemoDraftLeague league;
    HostOf host;
    // The control is built from host, so host must be declared above it: members are made in the
    // order of their declaration and destroyed in reverse.
    DraftOrderPresenter control{host};
    TeamList teams;
    std::vector<QStringList> stored;
    int32_t keeper = 0;
    int32_t lateKeeper = 0;
    int32_t other = 0;
};

TEST_F(DraftOrderPresenterTest, NumberingAndTeamsByDraftType)
{
    // The even rounds turn for the exact text "Serpentine" and not for the other three texts,
    // "serpentine" among them. With three teams, row 4 is round 3 / 3 + 1 = 2 and pick 3 % 3 + 1 =
    // 1: team 3 when turned, team 1 when straight.
    const struct {
        const char* type;
        std::vector<int> order;
    } cases[] = {{"Serpentine", {1, 2, 3, 3, 2, 1}}, {"Straight", {1, 2, 3, 1, 2, 3}}, {"serpentine", {1, 2, 3, 1, 2, 3}},
                 {"Auction", {1, 2, 3, 1, 2, 3}}};
    for (const auto& c : cases) {
        control.PopulateGrid(firstTeams(3), 2, c.type);
        ASSERT_EQ(control.fgDraftOrder().Rows(), 7) << c.type;
        for (int row = 1; row <= 6; ++row) {
            EXPECT_EQ(cell(row, 0), QString::number(row));
            EXPECT_EQ(cell(row, 1), QString::number((row - 1) / 3 + 1));
            EXPECT_EQ(cell(row, 2), QString::number((row - 1) % 3 + 1));
            EXPECT_EQ(cell(row, 3), QString::number(teams[size_t(c.order[size_t(row - 1)] - 1)]->id())) << c.type << row;
        }
    }
    EXPECT_TRUE(control.Dirty());
    EXPECT_TRUE(control.DirtyRequiresReset());
    // No slots means no picks, and the heading row is all that remains.
    control.PopulateGrid(firstTeams(3), 0, "Serpentine");
    EXPECT_EQ(control.fgDraftOrder().Rows(), 1);
}

TEST_F(DraftOrderPresenterTest, LoadShowsTheSavedOrderAndATeamEditMarksItChanged)
{
    ASSERT_EQ(control.fgDraftOrder().Rows(), 193);
    EXPECT_EQ(cell(13, 3), QString::number(teams[11]->id())) << "serpentine: round 2 starts with team 12";
    EXPECT_FALSE(control.Dirty());
    grid::GridModel& grid = control.fgDraftOrder();
    // The pick number is not open to edits. The team cell in the same row is.
    EXPECT_FALSE(grid.EditCell(1, 0));
    ASSERT_TRUE(trade(1, 3));
    EXPECT_EQ(cell(1, 3), QString::number(teams[2]->id()));
    // The cell's text is the team's id and the name is what the grid displays for it, so code that
    // compares teams reads the text.
    EXPECT_EQ(grid.DisplayText(1, 3), "Team 3");
    EXPECT_TRUE(control.Dirty());
    control.UpdateDraftOrder(teams, "Serpentine", {});
    EXPECT_EQ(league.count("select fantasyTeamId from DraftOrder where draftOrder=1"), teams[2]->id());
    EXPECT_EQ(league.count("select count(*) from DraftOrder"), 192);
    control.InitDraftOrder();
    EXPECT_FALSE(control.Dirty());
    EXPECT_EQ(cell(1, 3), QString::number(teams[2]->id()));
}

// A team not saved yet has no id of its own (0) or a provisional one; the save stores the id the
// teams' save gave it, and a pick without team goes to its slot's team.
TEST_F(DraftOrderPresenterTest, ATeamNotSavedYetIsStoredByTheIdItGot)
{
    const int32_t saved = teams[3]->id();
    for (int16_t provisional : {0, -1}) {
        SCOPED_TRACE(provisional);
        control.InitDraftOrder();
        // Four teams in a turned second round put the unsaved team on picks 4 and 5, the end of
        // round 1 and the start of round 2. These are the two rows counted after the save.
        TeamList four = firstTeams(4);
        four[3] = std::make_shared<TeamClass>();
        four[3]->setId(provisional);
        four[3]->setName(QStringLiteral("Team 4"));
        control.PopulateGrid(four, 2, "Serpentine");
        control.UpdateTeamNames(four);
        EXPECT_EQ(cell(5, 3), QString::number(provisional)) << "pick 1 of round 2";
        // The name is checked for -1 alone, because 0 is also the key of the blank entry.
        if (provisional != 0) {
            EXPECT_EQ(control.fgDraftOrder().DisplayText(5, 3), "Team 4");
        }
        EXPECT_EQ(control.MissingIds(), provisional == 0);
        // With id 0 the save gets a list whose fourth team has its real id, and picks 4 and 5 find
        // it by their slot. With -1 the list still holds the provisional team, and the map passed
        // to the save turns -1 into the real id.
        const TeamList afterSave = provisional == 0 ? firstTeams(4) : four;
        control.UpdateDraftOrder(afterSave, "Serpentine", {{-1, saved}});
        EXPECT_EQ(league.count("select count(*) from DraftOrder where draftOrder in (4, 5) and fantasyTeamId = " +
                               QString::number(saved)),
                  2);
        EXPECT_EQ(league.count("select count(*) from DraftOrder where fantasyTeamId <= 0"), 0);
        // A pick without keeper is stored with values in both columns, not with nulls.
        EXPECT_EQ(league.count("select count(*) from DraftOrder where keeperId is null or keeperCost is null"), 0);
    }
}

TEST_F(DraftOrderPresenterTest, KeeperChoiceCostRulesAndClear)
{
    // Clear Keepers on a grid without keepers changes nothing.
    control.btnClearKeepers_Click();
    EXPECT_FALSE(control.Dirty());
    ASSERT_GT(control.KeeperIds().size(), 2u);
    const int32_t first = control.KeeperIds()[1];
    // The value has two decimals so that the rounding shows: the cost taken from it is 12.3.
    setEav(first, "12.34");
    ASSERT_TRUE(chooseKeeper(2, 1));
    EXPECT_EQ(keeperId(2), first);
    EXPECT_EQ(cell(2, DraftOrderPresenter::colCost), "12.3");
    EXPECT_TRUE(control.HasSelectedKeepers());

    // The same player on another pick is refused and the earlier keeper comes back.
    ASSERT_TRUE(chooseKeeper(3, 2));
    const QString second = cell(3, DraftOrderPresenter::colKeeper);
    // The commit succeeds although the choice is refused. The refusal shows in the message and in
    // the cell, which goes back to the keeper it had.
    ASSERT_TRUE(chooseKeeper(3, 1));
    EXPECT_EQ(cell(3, DraftOrderPresenter::colKeeper), second);
    ASSERT_EQ(league.messages.shown.size(), 1u);
    EXPECT_TRUE(league.messages.shown[0].prompt.endsWith(" is already on a team"));

    // The cases run on one cell, so each starts from the cost the one before it left. Costs from 0
    // to 1000000000 are taken, both ends included. A number outside that range is dropped without
    // a word, while text that is no number, "$5" included, is dropped with a message.
    const struct {
        const char* text;
        const char* kept;
        bool message;
    } costs[] = {{"0", "0", false},       {"1000000000", "1000000000", false}, {"-1", "1000000000", false},
                 {"1000000001", "1000000000", false}, {"$5", "1000000000", true}, {"five", "1000000000", true}};
    size_t messages = league.messages.shown.size();
    for (const auto& c : costs) {
        ASSERT_TRUE(typeCost(2, c.text));
        EXPECT_EQ(cell(2, DraftOrderPresenter::colCost), c.kept) << c.text;
        if (c.message) {
            EXPECT_EQ(league.messages.shown.back().prompt, "This value must be a number");
        }
        messages += c.message ? 1 : 0;
        EXPECT_EQ(league.messages.shown.size(), messages) << c.text;
    }
    // No cost on a pick without keeper.
    EXPECT_FALSE(control.fgDraftOrder().EditCell(4, DraftOrderPresenter::colCost));

    control.UpdateDraftOrder(teams, "Serpentine", {});
    EXPECT_EQ(league.count(QStringLiteral("select keeperCost from DraftOrder where keeperId=%1").arg(first)), 1000000000);
    // Reading the order again clears the flag, so the change reported at the end comes from Clear
    // Keepers alone.
    control.InitDraftOrder();
    control.btnClearKeepers_Click();
    EXPECT_FALSE(control.HasSelectedKeepers());
    EXPECT_TRUE(control.Dirty());
}

// The keeper the table holds for a pick keeps his stored price whenever he is chosen for it
// again; the keeper the cell shows keeps the cost shown; any other gets his EAV$.
TEST_F(DraftOrderPresenterTest, AKeeperChosenAgainKeepsHisPriceAndAnotherGetsHisEav)
{
    storeTradeAndKeepers();
    // His EAV$ of 30 differs from his stored price of 17, so a cost of 17 cannot have come from
    // the EAV$.
    setEav(keeper, "30");
    setEav(other, "12.34");
    const struct {
        const char* what;
        // ASSERT_TRUE needs a function that returns nothing, and a failure inside the steps leaves
        // the steps, not the loop that runs them.
        std::function<void()> steps;
        const char* cost;
        bool dirty;
    } cases[] = {
        {"chosen again", [&] { ASSERT_TRUE(choosePlayer(5, keeper)); }, "17", false},
        {"cleared and chosen again", [&] {
             ASSERT_TRUE(chooseKeeper(5, 0));
             EXPECT_EQ(cell(5, DraftOrderPresenter::colCost), "");
             ASSERT_TRUE(choosePlayer(5, keeper));
         }, "17", false},
        {"another, then he again", [&] {
             ASSERT_TRUE(choosePlayer(5, other));
             ASSERT_TRUE(choosePlayer(5, keeper));
         }, "17", false},
        {"a price typed, then chosen again", [&] {
             // The cell still shows him when he is chosen again, so the typed 20 stays. In the
             // cases above he had left the cell first, and the stored 17 came back.
             ASSERT_TRUE(typeCost(5, "20"));
             ASSERT_TRUE(choosePlayer(5, keeper));
         }, "20", true},
        {"the price typed back", [&] {
             ASSERT_TRUE(typeCost(5, "20"));
             // Costs are compared by value: "17.0" is shown as "17" and equals the stored price,
             // so the order no longer counts as changed.
             ASSERT_TRUE(typeCost(5, "17.0"));
         }, "17", false},
        {"cleared, then another", [&] {
             ASSERT_TRUE(chooseKeeper(5, 0));
             ASSERT_TRUE(choosePlayer(5, other));
         }, "12.3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // None of the cases saves, so this read takes back what the one before did.
        control.InitDraftOrder();
        c.steps();
        EXPECT_EQ(cell(5, DraftOrderPresenter::colCost), c.cost);
        EXPECT_EQ(control.Dirty(), c.dirty);
    }
}

// A pick traded and traded back, the keeper of a pick chosen again: no change.
TEST_F(DraftOrderPresenterTest, ATradeUndoneAndTheKeeperChosenAgainAreNoChange)
{
    ASSERT_TRUE(chooseKeeper(5, 1));
    ASSERT_TRUE(typeCost(5, "17"));
    control.UpdateDraftOrder(teams, "Serpentine", {});
    // The changed flag compares against what was last read. Without this read the keeper and his
    // price of 17 would still be a change, and the trade below could not show its own effect.
    control.InitDraftOrder();
    ASSERT_FALSE(control.Dirty());
    const QString team = cell(2, DraftOrderPresenter::colTeam);
    // Pick 2 goes to team 9 and then back to team 2, whose pick it was. After the first step the
    // order is changed, after the second it is not.
    for (int index : {9, 2}) {
        ASSERT_TRUE(trade(2, index));
        EXPECT_EQ(control.Dirty(), index != 2);
    }
    EXPECT_EQ(cell(2, DraftOrderPresenter::colTeam), team);
    ASSERT_TRUE(chooseKeeper(5, 1));
    EXPECT_EQ(cell(5, DraftOrderPresenter::colCost), "17");
    EXPECT_FALSE(control.DirtyRequiresReset());
    ASSERT_TRUE(typeCost(5, "18"));
    EXPECT_TRUE(control.DirtyRequiresReset());
}

// Reversed teams: a keeper goes with his team to the pick it holds in his round; the order is
// pending, its picks take no edit, and the keepers are lost on a save.
TEST_F(DraftOrderPresenterTest, ReorderKeepsKeepersWithTheirTeamAndRoundAndRefusesEditsUntilSaved)
{
    ASSERT_TRUE(chooseKeeper(1, 1));   // team 1, round 1
    // Round 2 is turned, so team 1 has its last pick: 12 + 12 = 24.
    ASSERT_TRUE(chooseKeeper(24, 2));  // team 1, round 2
    const int32_t k1 = keeperId(1);
    const int32_t k2 = keeperId(24);
    ASSERT_NE(k1, 0);
    control.UpdateTeamOrder(reversed(teams));
    EXPECT_TRUE(control.OrderPending());
    EXPECT_EQ(keeperId(12), k1) << "team 1 now picks last in round 1";
    EXPECT_EQ(keeperId(13), k2) << "and first in round 2";
    EXPECT_EQ(keeperId(1), 0);
    EXPECT_EQ(keeperId(24), 0);
    // This looks ahead to the save. KeepersLost asks whether a stored keeper is already gone from
    // the grid, which reversing the teams need not cause.
    EXPECT_TRUE(control.KeepersWillBeLostOnSave());
    EXPECT_FALSE(control.fgDraftOrder().EditCell(2, DraftOrderPresenter::colKeeper));
    EXPECT_EQ(league.messages.shown.back().prompt, "Please save current changes before adding keepers");
    EXPECT_FALSE(control.fgDraftOrder().EditCell(2, DraftOrderPresenter::colTeam));
    EXPECT_EQ(league.messages.shown.back().prompt, "Please save current changes before changing draft order");
    // The first team order ends the pending state without a save, and the keepers travel back to
    // the picks they came from.
    control.UpdateTeamOrder(teams);
    EXPECT_FALSE(control.OrderPending());
    EXPECT_EQ(keeperId(1), k1);
    EXPECT_EQ(keeperId(24), k2);
}

// Of two keepers a team holds in one round (one on a pick it traded for), the later goes with
// it to its pick in another team order; the earlier is lost.
TEST_F(DraftOrderPresenterTest, OfTwoKeepersOfATeamInARoundTheLaterStaysOnReorder)
{
    league.db().Execute("update DraftOrder set fantasyTeamId = ? where draftOrder = 2", {int32_t(teams[0]->id())});
    const int32_t a = control.KeeperIds()[1];
    const int32_t b = control.KeeperIds()[2];
    league.db().Execute("update DraftOrder set keeperId = ?, keeperCost = 5 where draftOrder = 1", {a});
    league.db().Execute("update DraftOrder set keeperId = ?, keeperCost = 6 where draftOrder = 2", {b});
    control.InitDraftOrder();
    // Team 1 holds picks 1 and 2 in the stored order but has a single pick in round 1 of the
    // reversed one, pick 12. Both keepers are due there. The one from pick 2 stands in the end,
    // with his own price of 6, and the other, a stored keeper gone from the grid, sets
    // KeepersLost.
    control.UpdateTeamOrder(reversed(teams));
    EXPECT_EQ(keeperId(12), b);
    EXPECT_EQ(cell(12, DraftOrderPresenter::colCost), "6");
    EXPECT_EQ(control.SelectedKeeperCount(), 1);
    EXPECT_TRUE(control.KeepersLost());
}

TEST_F(DraftOrderPresenterTest, AKeeperNoListHoldsShowsAsHisIdAndIsSavedBack)
{
    league.db().Execute("update DraftOrder set keeperId=424242, keeperCost=7 where draftOrder=2");
    control.InitDraftOrder();
    // Pick 1 has no keeper and serves as the comparison: an unknown id must stay apart from no
    // keeper, in the grid and after the save.
    EXPECT_EQ(keeperId(1), 0);
    EXPECT_EQ(cell(1, DraftOrderPresenter::colCost), "");
    EXPECT_EQ(cell(2, DraftOrderPresenter::colKeeper), "424242");
    control.UpdateDraftOrder(teams, "Serpentine", {});
    EXPECT_EQ(league.count("select keeperId from DraftOrder where draftOrder=2"), 424242);
    EXPECT_EQ(league.count("select keeperId from DraftOrder where draftOrder=1"), 0);
}

TEST_F(DraftOrderPresenterTest, AKeeperEditLeftWithoutAChoiceKeepsAKeeperTheFilterHides)
{
    // A stored keeper the "QB" filter does not list.
    int32_t hidden = 0;
    for (int32_t id : control.KeeperIds()) {
        int32_t type = -1, record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(id, type, position, record);
        // Id 0 is the blank entry and not a player. A player whose position is anything but "QB"
        // will be missing from the list once the filter is on.
        if (id != 0 && position != QLatin1String("QB")) {
            hidden = id;
            break;
        }
    }
    ASSERT_NE(hidden, 0);
    league.db().Execute("update DraftOrder set keeperId = ?, keeperCost = 9 where draftOrder = 5", {hidden});
    control.InitDraftOrder();
    const QString shown = cell(5, DraftOrderPresenter::colKeeper);
    const auto& entries = control.KeeperFilterEntries();
    const auto qb = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.text == "QB"; });
    ASSERT_NE(qb, entries.end());
    control.cmbKeeperFilter_Click(int(qb - entries.begin()));
    grid::GridModel& grid = control.fgDraftOrder();
    ASSERT_TRUE(grid.EditCell(5, DraftOrderPresenter::colKeeper));
    // -1 says that the list has no entry for the cell's keeper. Committing it must not be treated
    // like entry 0, which would clear him and his price of 9.
    EXPECT_EQ(grid.ComboIndex(), -1);
    ASSERT_TRUE(grid.CommitEdit());
    EXPECT_EQ(keeperId(5), hidden);
    EXPECT_EQ(cell(5, DraftOrderPresenter::colKeeper), shown);
    EXPECT_EQ(cell(5, DraftOrderPresenter::colCost), "9");
    EXPECT_FALSE(control.Dirty());
}

TEST_F(DraftOrderPresenterTest, KeeperFilterListsThePositionsAsADistinctReadDoes)
{
    // Case variants and an empty position: each comes once, in index order, spelt as its first player.
    league.db().Execute("insert into FBPlayers (playerId, playerName, longPlayerName, position, teamName) values "
                        "(69990, 'a', 'a', 'qb', 'SFO'), (69991, 'b', 'b', '', 'SFO'), "
                        "(69992, 'c', 'c', 'Zz', 'SFO'), (69993, 'd', 'd', 'zZ', 'SFO')");
    control.InitDraftOrder();
    QStringList read;
    // The database's own answer is the expected value, so order and spelling are compared with
    // what it really returns and not with a rule written out here.
    for (db::Recordset rs = league.db().OpenRecordset("select distinct(position) from FBPlayers"); !rs.Eof(); rs.MoveNext())
        read << rt::CStr(rs[0]);
    QStringList listed;
    // Kind 2 marks the entries made from positions. The fixed entries such as "No Filter" have to
    // stay out of the comparison.
    for (const DraftOrderPresenter::FilterEntry& entry : control.KeeperFilterEntries())
        if (entry.kind == 2)
            listed << entry.text;
    EXPECT_EQ(listed, read);
    EXPECT_EQ(listed.count("Zz"), 1);
    EXPECT_EQ(listed.first(), "");
}

TEST_F(DraftOrderPresenterTest, KeeperFilterEntries)
{
    const auto& entries = control.KeeperFilterEntries();
    ASSERT_GT(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "No Filter");
    EXPECT_EQ(entries[1].text, "Added Players");
    int separator = -1, position = -1;
    for (int i = 0; i < int(entries.size()); ++i) {
        if (entries[size_t(i)].text == "---------")
            separator = i;
        if (entries[size_t(i)].text == "QB")
            position = i;
    }
    ASSERT_GT(separator, 0);
    const size_t all = control.KeeperIds().size();
    control.cmbKeeperFilter_Click(position);
    EXPECT_LT(control.KeeperIds().size(), all);
    // The separator can be clicked but filters nothing: the full list returns and the selection
    // moves to entry 0.
    control.cmbKeeperFilter_Click(separator);
    EXPECT_EQ(control.KeeperIds().size(), all);
    EXPECT_EQ(control.KeeperFilterIndex(), 0);
    control.cmbKeeperFilter_Click(1);
    EXPECT_EQ(control.KeeperIds().size(), 1u) << "no added players: the blank entry alone";
}

// Other teams, another draft type, the teams in another order or fewer picks, alone or two of
// them, and back: the stored order comes back with its trade and both keepers.
TEST_F(DraftOrderPresenterTest, AShapeAwayAndBackGivesTheStoredOrderBack)
{
    storeTradeAndKeepers();
    const TeamList thirteen = thirteenTeams();
    const struct {
        const char* what;
        // A step passes the complete shape and not just what changes. The second of two steps
        // therefore repeats the first one's setting, or it would undo it.
        std::vector<std::function<void()>> away;
        // Dropping a slot cuts off the last round and leaves the other picks with their numbers
        // and teams, so nothing is pending. The other shapes change which team picks when.
        bool pending;
    } cases[] = {
        {"13 teams", {[&] { control.PopulateGrid(thirteen, 16, "Serpentine"); }}, true},
        {"a straight draft", {[&] { control.PopulateGrid(teams, 16, "Straight"); }}, true},
        {"the teams reversed", {[&] { control.UpdateTeamOrder(reversed(teams)); }}, true},
        {"15 slots", {[&] { control.PopulateGrid(teams, 15, "Serpentine"); }}, false},
        {"15 slots and a straight draft",
         {[&] { control.PopulateGrid(teams, 15, "Serpentine"); }, [&] { control.PopulateGrid(teams, 15, "Straight"); }},
         true},
        {"a straight draft and the teams reversed",
         {[&] { control.PopulateGrid(teams, 16, "Straight"); }, [&] { control.UpdateTeamOrder(reversed(teams)); }},
         true},
        {"13 teams and 15 slots",
         {[&] { control.PopulateGrid(thirteen, 16, "Serpentine"); }, [&] { control.PopulateGrid(thirteen, 15, "Serpentine"); }},
         true},
        {"the teams reversed and 15 slots",
         {[&] { control.UpdateTeamOrder(reversed(teams)); }, [&] { control.PopulateGrid(reversed(teams), 15, "Serpentine"); }},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The order is not read again between the cases. Each starts from the state the last one
        // came back to, so anything left behind would show up in a later case.
        for (const auto& step : c.away)
            step();
        EXPECT_TRUE(control.Dirty());
        EXPECT_EQ(control.OrderPending(), c.pending);
        // One call goes back from any of the shapes, also from those reached in two steps.
        control.PopulateGrid(teams, 16, "Serpentine");
        expectAsStored();
    }
}

// A Start change keeps every trade and keeper of the picks that still exist, the visit's own
// too, and deals the added picks to their slots' teams; a change of the teams deals every pick
// afresh without keepers.
TEST_F(DraftOrderPresenterTest, AStartChangeKeepsThePicksThatStayAndTeamsDealThemAfresh)
{
    storeTradeAndKeepers();
    ASSERT_TRUE(trade(3, 5));
    // These two edits are not saved. They show that a new number of slots keeps them as it keeps
    // the stored trade and keepers.
    ASSERT_TRUE(choosePlayer(7, other));
    const std::vector<QStringList> edited = gridRows();
    // The numbers of slots follow one another without a reset. 15 slots hide pick 190 and its
    // keeper, and 18 must bring both back as they were. With one slot picks 1 to 12 remain, which
    // still hold the keepers of picks 5 and 7.
    const struct {
        int rosterSlots;
        bool keepersLost;
    } starts[] = {{17, false}, {15, true}, {18, false}, {1, true}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.rosterSlots);
        control.PopulateGrid(teams, s.rosterSlots, "Serpentine");
        const std::vector<QStringList> rows = gridRows();
        ASSERT_EQ(rows.size(), size_t(12 * s.rosterSlots));
        for (size_t row = 0; row < rows.size(); ++row) {
            if (row < edited.size()) {
                EXPECT_EQ(rows[row], edited[row]) << "pick " << row + 1;
                continue;
            }
            // The expected team of an added pick comes from the serpentine rule. Pick 193 opens
            // round 17, an odd one, and goes to team 1. Pick 205 opens round 18, which is turned,
            // and goes to team 12.
            const int32_t pick = int32_t(row + 1);
            const int round = (pick - 1) / 12 + 1;
            const int inRound = (pick - 1) % 12;
            const TeamRef& team = teams[size_t(round % 2 == 0 ? 11 - inRound : inRound)];
            EXPECT_EQ(rows[row][DraftOrderPresenter::colTeam], QString::number(team->id())) << "pick " << pick;
            EXPECT_EQ(rows[row][DraftOrderPresenter::colKeeper], "") << "pick " << pick;
        }
        EXPECT_FALSE(control.OrderPending());
        EXPECT_TRUE(control.Dirty());
        EXPECT_EQ(control.KeepersLost(), s.keepersLost);
    }
    control.PopulateGrid(thirteenTeams(), 16, "Serpentine");
    ASSERT_EQ(control.fgDraftOrder().Rows(), 13 * 16 + 1);
    // Picks 2 and 3 had been traded to teams 9 and 5. Dealt for thirteen teams they are back with
    // teams 2 and 3.
    EXPECT_EQ(cell(2, DraftOrderPresenter::colTeam), QString::number(teams[1]->id()));
    EXPECT_EQ(cell(3, DraftOrderPresenter::colTeam), QString::number(teams[2]->id()));
    EXPECT_EQ(cell(14, DraftOrderPresenter::colTeam), "-1") << "round 2 starts with the new team";
    EXPECT_EQ(control.SelectedKeeperCount(), 0);
    EXPECT_TRUE(control.KeepersLost());
    // No keeper is shown any more, so a save has none left to lose, although KeepersLost is true.
    EXPECT_FALSE(control.KeepersWillBeLostOnSave());
    control.PopulateGrid(teams, 16, "Serpentine");
    // The comparison is with the edited rows, not the stored ones: the unsaved trade and keeper
    // return together with the old shape.
    EXPECT_TRUE(gridRows() == edited);
}

// The save writes the order and leaves the control as it was, also when it fails: the visit's
// trades and keepers stay to be saved again.
TEST_F(DraftOrderPresenterTest, UpdateDraftOrderLeavesTheControlAsItWas)
{
    storeTradeAndKeepers();
    ASSERT_TRUE(trade(3, 5));
    ASSERT_TRUE(chooseKeeper(5, 0));
    const std::vector<QStringList> edited = gridRows();
    // The trigger makes the save fail at one pick in the middle of the order. Pick 5, cleared in
    // the grid, still has its keeper in the table afterwards, which shows that the failed save
    // left no part of itself behind.
    league.db().Execute("create trigger refuse before insert on DraftOrder when new.draftOrder = 100 "
                        "begin select raise(abort, 'refused'); end");
    EXPECT_ANY_THROW(control.UpdateDraftOrder(teams, "Serpentine", {}));
    EXPECT_EQ(league.count("select keeperId from DraftOrder where draftOrder = 5"), keeper) << "rolled back";
    EXPECT_TRUE(control.Dirty());
    EXPECT_TRUE(gridRows() == edited);
    league.db().Execute("drop trigger refuse");
    control.UpdateDraftOrder(teams, "Serpentine", {});
    EXPECT_EQ(league.count("select fantasyTeamId from DraftOrder where draftOrder = 3"), teams[4]->id());
    EXPECT_EQ(league.count("select keeperId from DraftOrder where draftOrder = 5"), 0);
    EXPECT_EQ(league.count("select keeperCost from DraftOrder where draftOrder = 190"), 4);
    EXPECT_TRUE(control.Dirty()) << "until the host reads the order again";
    EXPECT_TRUE(gridRows() == edited);
    control.InitDraftOrder();
    EXPECT_FALSE(control.Dirty());
    EXPECT_TRUE(gridRows() == edited);
}

// What decides the reset question's keeper wording: a stored keeper gone from the grid, unless
// the user took him off his pick; and the keepers shown, which the warning follows.
TEST_F(DraftOrderPresenterTest, KeepersLostAndTheKeepersShown)
{
    storeTradeAndKeepers();
    const struct {
        const char* what;
        std::function<void()> steps;
        // The two values answer different questions and do not follow from each other. Clear
        // Keepers gives false with 0 shown, as the user wanted that. 15 slots gives true with 1
        // shown, because the keeper of pick 190 went with his round.
        bool lost;
        int32_t shown;
    } cases[] = {
        {"nothing", [] {}, false, 2},
        {"a keeper cleared", [&] { ASSERT_TRUE(chooseKeeper(5, 0)); }, false, 1},
        {"a keeper replaced", [&] { ASSERT_TRUE(choosePlayer(5, other)); }, false, 2},
        {"a keeper moved to another pick", [&] {
             // Pick 5 must be cleared first, since a player who is still the keeper of another
             // shown pick is refused.
             ASSERT_TRUE(chooseKeeper(5, 0));
             ASSERT_TRUE(choosePlayer(6, keeper));
         }, false, 2},
        {"the late keeper cleared, the other moved to another pick, 13 teams", [&] {
             ASSERT_TRUE(chooseKeeper(190, 0));
             ASSERT_TRUE(chooseKeeper(5, 0));
             ASSERT_TRUE(choosePlayer(6, keeper));
             control.PopulateGrid(thirteenTeams(), 16, "Serpentine");
         }, true, 0},
        {"the late keeper cleared, the other replaced, 13 teams", [&] {
             // The user himself emptied or changed both stored picks, yet the answer is true,
             // because a keeper still stood on pick 5 when the thirteenth team dealt the picks
             // afresh. In the next case both picks are empty by then, and the answer is false.
             ASSERT_TRUE(chooseKeeper(190, 0));
             ASSERT_TRUE(choosePlayer(5, other));
             control.PopulateGrid(thirteenTeams(), 16, "Serpentine");
         }, true, 0},
        {"a keeper cleared, 13 teams", [&] {
             ASSERT_TRUE(chooseKeeper(5, 0));
             ASSERT_TRUE(chooseKeeper(190, 0));
             control.PopulateGrid(thirteenTeams(), 16, "Serpentine");
         }, false, 0},
        {"Clear Keepers", [&] { control.btnClearKeepers_Click(); }, false, 0},
        {"15 slots", [&] { control.PopulateGrid(teams, 15, "Serpentine"); }, true, 1},
        {"15 slots after the keeper was cleared", [&] {
             // With pick 190 already empty the cut round takes no keeper along, so this is false
             // where 15 slots alone give true.
             ASSERT_TRUE(chooseKeeper(190, 0));
             control.PopulateGrid(teams, 15, "Serpentine");
         }, false, 1},
        {"the teams reversed", [&] { control.UpdateTeamOrder(reversed(teams)); }, false, 2},
        {"a straight draft", [&] { control.PopulateGrid(teams, 16, "Straight"); }, true, 0},
        {"13 teams, Clear Keepers", [&] {
             control.PopulateGrid(thirteenTeams(), 16, "Serpentine");
             control.btnClearKeepers_Click();
         }, false, 0},
        {"13 teams, Clear Keepers, and 12 again", [&] {
             control.PopulateGrid(thirteenTeams(), 16, "Serpentine");
             // The grid has no keepers at this point, but the click still counts for those of the
             // stored shape: going back to twelve teams does not bring them back.
             control.btnClearKeepers_Click();
             control.PopulateGrid(teams, 16, "Serpentine");
         }, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        control.InitDraftOrder();
        c.steps();
        EXPECT_EQ(control.KeepersLost(), c.lost);
        EXPECT_EQ(control.SelectedKeeperCount(), c.shown);
    }
}

// A player keeps one pick, also while fewer slots keep his pick out of the grid: chosen for a pick
// shown he leaves the one out of sight, and Clear Keepers clears that one too.
TEST_F(DraftOrderPresenterTest, APlayerIsTheKeeperOfOnePickAlsoOfOneOutOfTheGrid)
{
    storeTradeAndKeepers();
    const struct {
        const char* what;
        std::function<void()> whileFewer;
        int32_t onPick9;
        int32_t onPick190;
    } cases[] = {
        {"nothing", [] {}, 0, lateKeeper},
        {"the late keeper chosen for pick 9", [&] { ASSERT_TRUE(choosePlayer(9, lateKeeper)); }, lateKeeper, 0},
        {"Clear Keepers", [&] { control.btnClearKeepers_Click(); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        control.InitDraftOrder();
        control.PopulateGrid(teams, 15, "Serpentine");
        // Messages of earlier cases are dropped, so the check below speaks for this case alone.
        // Choosing the late keeper for pick 9 must raise no objection, as the pick he leaves is
        // not shown.
        league.messages.shown.clear();
        c.whileFewer();
        EXPECT_TRUE(league.messages.shown.empty());
        // With the last round back in the grid it shows whether pick 190 gave up its keeper while
        // it was out of sight.
        control.PopulateGrid(teams, 16, "Serpentine");
        EXPECT_EQ(keeperId(9), c.onPick9);
        EXPECT_EQ(keeperId(190), c.onPick190);
        EXPECT_FALSE(control.KeepersLost());
    }
}

// A straight draft deals every pick by the straight rule, also from an auction's order stored with
// turned rounds; each keeper stays with his team in his round, and the auction again gives the
// stored order back.
TEST_F(DraftOrderPresenterTest, AStraightDraftDealsAnAuctionsOrderStraight)
{
    // The type must be set before the order is read. The stored rows keep their turned rounds,
    // which a fresh deal for an auction would not produce.
    host.draftType = QStringLiteral("Auction");
    storeTradeAndKeepers();
    control.PopulateGrid(teams, 16, "Straight");
    EXPECT_TRUE(control.OrderPending());
    // Pick 2 is among these, so the straight deal also drops its trade to team 9.
    for (int pick = 1; pick <= 192; ++pick)
        ASSERT_EQ(cell(pick, DraftOrderPresenter::colTeam), QString::number(teams[size_t((pick - 1) % 12)]->id())) << pick;
    EXPECT_EQ(keeperId(5), keeper);
    // 182 / 12 is 15, remainder 2, so pick 183 is the third of round 16. In the turned round team
    // 3 had pick 190, and the keeper brings his price of 4 along.
    EXPECT_EQ(keeperId(183), lateKeeper) << "team 3's pick of round 16";
    EXPECT_EQ(cell(183, DraftOrderPresenter::colCost), "4");
    EXPECT_FALSE(control.KeepersLost());
    control.PopulateGrid(teams, 16, "Auction");
    expectAsStored();
}

// Gestures that each come back where they started, interleaved at random: the control shows
// the stored order and counts as unchanged. An edit the pending order refuses is made once the
// order is back.
TEST_F(DraftOrderPresenterTest, CancellingPairsInAnyOrderLeaveTheStoredOrder)
{
    storeTradeAndKeepers();
    // The shape the steps set, given as the host gives it.
    struct Shape {
        bool thirteen = false;
        bool reversed = false;
        bool straight = false;
        bool fewerSlots = false;
    } shape;
    const TeamList thirteen = thirteenTeams();
    const auto teamsOf = [&] {
        const TeamList& list = shape.thirteen ? thirteen : teams;
        // Both flags can be set at once, and then the added team comes first.
        return shape.reversed ? reversed(list) : list;
    };
    const auto populate = [&] {
        // The call passes all the flags, so changing one does not undo another that is still set.
        control.PopulateGrid(teamsOf(), shape.fewerSlots ? 15 : 16, shape.straight ? "Straight" : "Serpentine");
    };
    struct Step {
        std::string what;
        std::function<bool()> run;  // false when the pending order refused the edit
    };
    struct Pair {
        Step away;
        Step back;
    };
    const auto shapePair = [&](const char* what, bool Shape::*field, bool byTeamOrder) {
        // field, byTeamOrder and value are captured by copy because the steps are run long after
        // these calls have returned. shape and control live as long as the test and are used by
        // reference.
        const auto set = [&, field, byTeamOrder](bool value) {
            return [&, field, byTeamOrder, value] {
                shape.*field = value;
                if (byTeamOrder)
                    control.UpdateTeamOrder(teamsOf());
                else
                    populate();
                return true;
            };
        };
        return Pair{{std::string(what), set(true)}, {std::string(what) + " back", set(false)}};
    };
    // By the serpentine rule this is team 9, as 39 / 12 is 3, remainder 3, in a turned round. It
    // is looked up in the grid all the same, so that the way back restores what is stored.
    const int team40 = int(std::find_if(teams.begin(), teams.end(), [&](const TeamRef& team) {
                               return QString::number(team->id()) == cell(40, DraftOrderPresenter::colTeam);
                           }) - teams.begin()) + 1;
    // The way back leads to the stored order, not to a fresh deal: pick 2 returns to team 9, which
    // it was traded to, and the price of pick 5 returns to 17.
    const std::vector<Pair> catalogue = {
        shapePair("13 teams", &Shape::thirteen, false),
        shapePair("the teams reversed", &Shape::reversed, true),
        shapePair("Straight", &Shape::straight, false),
        shapePair("15 slots", &Shape::fewerSlots, false),
        {{"pick 2 traded", [&] { return trade(2, 5); }}, {"pick 2 traded back", [&] { return trade(2, 9); }}},
        {{"pick 40 traded", [&] { return trade(40, 0); }}, {"pick 40 traded back", [&] { return trade(40, team40); }}},
        {{"keeper of pick 5 cleared", [&] { return chooseKeeper(5, 0); }},
         {"keeper of pick 5 chosen again", [&] { return choosePlayer(5, keeper); }}},
        {{"price of pick 5 typed", [&] { return typeCost(5, "21"); }},
         {"price of pick 5 typed back", [&] { return typeCost(5, "17"); }}},
        {{"a keeper chosen for pick 9", [&] { return choosePlayer(9, other); }},
         {"pick 9's keeper cleared", [&] { return chooseKeeper(9, 0); }}},
    };
    // The seeds are fixed, so a failing one can be run again. The numbers drawn from a seed may
    // differ between standard libraries, since the distributions are not laid down exactly.
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        // Two to five pairs, each away before its back.
        std::vector<std::pair<size_t, bool>> order;
        const int pairs = std::uniform_int_distribution<int>(2, 5)(random);
        for (int p = 0; p < pairs; ++p) {
            const size_t pair = std::uniform_int_distribution<size_t>(0, catalogue.size() - 1)(random);
            const size_t away = std::uniform_int_distribution<size_t>(0, order.size())(random);
            order.insert(order.begin() + std::ptrdiff_t(away), {pair, false});
            // The away step has just been inserted, so any place from away + 1 on comes after it.
            // With two steps in the list and away = 1, the back step goes to 2 or 3. A pair may be
            // drawn twice, and the last of its steps is still a back.
            const size_t back = std::uniform_int_distribution<size_t>(away + 1, order.size())(random);
            order.insert(order.begin() + std::ptrdiff_t(back), {pair, true});
        }
        std::string steps;
        std::vector<const Step*> waiting;
        const auto runWaiting = [&] {
            // Refused steps are made up for in the order in which they came, and only while no
            // order is pending, as they would be refused again otherwise.
            while (!waiting.empty() && !control.OrderPending()) {
                steps += " (" + waiting.front()->what + ")";
                waiting.front()->run();
                waiting.erase(waiting.begin());
            }
        };
        for (const auto& [pair, back] : order) {
            const Step& step = back ? catalogue[pair].back : catalogue[pair].away;
            steps += (steps.empty() ? " " : "; ") + step.what;
            // The step must run first, whatever its kind. A refused away step is dropped, since
            // the cell then keeps what it has. A back step waits only if the pending order refused
            // it: a price refused because pick 5 has no keeper comes back with him when he is
            // chosen again.
            if (!step.run() && back && control.OrderPending())
                waiting.push_back(&step);
            runWaiting();
        }
        runWaiting();
        // The shape flags are all false again by now, so the order should no longer be pending and
        // nothing should be left waiting.
        ASSERT_TRUE(waiting.empty()) << "seed " << seed << ":" << steps;
        // The first failing seed ends the test, because the next would start from the state this
        // one leaves. The steps taken are printed with it, those made up for in brackets.
        ASSERT_TRUE(gridRows() == stored && !control.Dirty() && !control.OrderPending() && !control.KeepersLost())
            << "seed " << seed << ":" << steps;
    }
}

}  // namespace
