#include "draft/DraftOrderPresenter.h"

#include "draft/DemoDraftLeague.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class HostOf : public DraftOrderHost {
public:
    QString DraftTypeCaption() const override { return draftType; }
    QString draftType = QStringLiteral("Serpentine");
};

class DraftOrderPresenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(league.present());
        teams = League().GetFantasyTeams();
        control.InitDraftOrder();
    }

    DraftOrderPresenter::TeamList firstTeams(int n) { return {teams.begin(), teams.begin() + n}; }
    QString cell(int row, int col) { return control.fgDraftOrder().TextMatrix(row, col); }
    int32_t keeperId(int row)
    {
        const rt::Variant data = control.fgDraftOrder().CellData(row, DraftOrderPresenter::colKeeper);
        return data.isEmpty() ? 0 : rt::CLng(data);
    }
    // Chooses entry index of the keeper list in the row's Keeper cell.
    void chooseKeeper(int row, int index)
    {
        grid::GridModel& grid = control.fgDraftOrder();
        ASSERT_TRUE(grid.EditCell(row, DraftOrderPresenter::colKeeper));
        grid.SetComboIndex(index);
        ASSERT_TRUE(grid.CommitEdit());
    }
    void typeCost(int row, const char* text)
    {
        grid::GridModel& grid = control.fgDraftOrder();
        ASSERT_TRUE(grid.EditCell(row, DraftOrderPresenter::colCost));
        grid.SetEditText(QString::fromLatin1(text));
        ASSERT_TRUE(grid.CommitEdit());
    }

    DemoDraftLeague league;
    HostOf host;
    DraftOrderPresenter control{host};
    DraftOrderPresenter::TeamList teams;
};

TEST_F(DraftOrderPresenterTest, NumberingAndTeamsByDraftType)
{
    const struct {
        const char* type;
        std::vector<int> order;
    } cases[] = {{"Serpentine", {1, 2, 3, 3, 2, 1}}, {"Straight", {1, 2, 3, 1, 2, 3}}, {"serpentine", {1, 2, 3, 1, 2, 3}},
                 {"Auction", {1, 2, 3, 1, 2, 3}}};
    for (const auto& c : cases) {
        control.PopulateGrid(firstTeams(3), 2, c.type, true);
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
    control.PopulateGrid(firstTeams(3), 0, "Serpentine", false);
    EXPECT_EQ(control.fgDraftOrder().Rows(), 1);
}

TEST_F(DraftOrderPresenterTest, LoadShowsTheSavedOrderAndATeamEditMarksItChanged)
{
    ASSERT_EQ(control.fgDraftOrder().Rows(), 193);
    EXPECT_EQ(cell(13, 3), QString::number(teams[11]->id())) << "serpentine: round 2 starts with team 12";
    EXPECT_FALSE(control.Dirty());
    grid::GridModel& grid = control.fgDraftOrder();
    EXPECT_FALSE(grid.EditCell(1, 0));
    ASSERT_TRUE(grid.EditCell(1, DraftOrderPresenter::colTeam));
    grid.SetComboIndex(3);  // the blank entry first, then the teams
    ASSERT_TRUE(grid.CommitEdit());
    EXPECT_EQ(cell(1, 3), QString::number(teams[2]->id()));
    EXPECT_EQ(grid.DisplayText(1, 3), "Team 3");
    EXPECT_TRUE(control.Dirty());
    control.UpdateDraftOrder(teams, "Serpentine");
    EXPECT_FALSE(control.Dirty());
    EXPECT_EQ(league.count("select fantasyTeamId from DraftOrder where draftOrder=1"), teams[2]->id());
    EXPECT_EQ(league.count("select count(*) from DraftOrder"), 192);
}

TEST_F(DraftOrderPresenterTest, ATeamOfZeroIsSavedAsTheTeamOfItsSlot)
{
    control.PopulateGrid(firstTeams(4), 2, "Serpentine", true);
    control.fgDraftOrder().SetTextMatrix(5, 3, "0");  // pick 1 of round 2
    EXPECT_TRUE(control.MissingIds());
    control.UpdateDraftOrder(firstTeams(4), "Serpentine");
    EXPECT_EQ(league.count("select fantasyTeamId from DraftOrder where draftOrder=5"), teams[3]->id());
    EXPECT_EQ(league.count("select count(*) from DraftOrder where keeperId is null or keeperCost is null"), 0);
}

TEST_F(DraftOrderPresenterTest, KeeperChoiceCostRulesAndClear)
{
    ASSERT_GT(control.KeeperIds().size(), 2u);
    const int32_t first = control.KeeperIds()[1];
    int32_t type = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(first, type, position, record);
    PlayerS& table = PlayerModule::PlayerTable(type);
    InSeasonModule::SetColumnIndexes(table, 0);
    table.SetTextMatrixRawRow(record, gColumnIndexes.EAVDollar, "12.34");
    chooseKeeper(2, 1);
    EXPECT_EQ(keeperId(2), first);
    EXPECT_EQ(cell(2, DraftOrderPresenter::colCost), "12.3");
    EXPECT_TRUE(control.HasSelectedKeepers());

    // The same player on another pick is refused and the earlier keeper comes back.
    chooseKeeper(3, 2);
    const QString second = cell(3, DraftOrderPresenter::colKeeper);
    chooseKeeper(3, 1);
    EXPECT_EQ(cell(3, DraftOrderPresenter::colKeeper), second);
    ASSERT_EQ(league.messages.shown.size(), 1u);
    EXPECT_TRUE(league.messages.shown[0].prompt.endsWith(" is already on a team"));

    const struct {
        const char* text;
        const char* kept;
        bool message;
    } costs[] = {{"0", "0", false},       {"1000000000", "1000000000", false}, {"-1", "1000000000", false},
                 {"1000000001", "1000000000", false}, {"$5", "1000000000", true}, {"five", "1000000000", true}};
    size_t messages = league.messages.shown.size();
    for (const auto& c : costs) {
        typeCost(2, c.text);
        EXPECT_EQ(cell(2, DraftOrderPresenter::colCost), c.kept) << c.text;
        if (c.message) {
            EXPECT_EQ(league.messages.shown.back().prompt, "This value must be a number");
        }
        messages += c.message ? 1 : 0;
        EXPECT_EQ(league.messages.shown.size(), messages) << c.text;
    }
    // No cost on a pick without keeper.
    EXPECT_FALSE(control.fgDraftOrder().EditCell(4, DraftOrderPresenter::colCost));

    control.UpdateDraftOrder(teams, "Serpentine");
    EXPECT_EQ(league.count(QStringLiteral("select keeperCost from DraftOrder where keeperId=%1").arg(first)), 1000000000);
    control.btnClearKeepers_Click();
    EXPECT_FALSE(control.HasSelectedKeepers());
    EXPECT_TRUE(control.Dirty());
    control.ResetDirty();
    control.btnClearKeepers_Click();
    EXPECT_FALSE(control.Dirty());
}

TEST_F(DraftOrderPresenterTest, ReorderKeepsKeepersWithTheirTeamAndRoundAndRefusesEditsUntilSaved)
{
    control.PopulateGrid(firstTeams(2), 3, "Straight", true);
    host.draftType = QStringLiteral("Straight");
    EXPECT_TRUE(control.OrderPending());
    control.PopulateGrid(firstTeams(2), 3, "Straight", false);
    EXPECT_FALSE(control.OrderPending());
    chooseKeeper(1, 1);  // team 1, round 1
    chooseKeeper(3, 2);  // team 1, round 2
    const int32_t k1 = keeperId(1);
    const int32_t k2 = keeperId(3);
    ASSERT_NE(k1, 0);
    control.UpdateTeamOrder({teams[1], teams[0]});
    EXPECT_EQ(keeperId(2), k1) << "team 1 now picks second in round 1";
    EXPECT_EQ(keeperId(4), k2);
    EXPECT_EQ(keeperId(1), 0);
    EXPECT_TRUE(control.KeepersWillBeLostOnSave());
    EXPECT_FALSE(control.fgDraftOrder().EditCell(2, DraftOrderPresenter::colKeeper));
    EXPECT_EQ(league.messages.shown.back().prompt, "Please save current changes before adding keepers");
    EXPECT_FALSE(control.fgDraftOrder().EditCell(2, DraftOrderPresenter::colTeam));
    EXPECT_EQ(league.messages.shown.back().prompt, "Please save current changes before changing draft order");
}

TEST_F(DraftOrderPresenterTest, AKeeperNoListHoldsShowsAsHisIdAndIsSavedBack)
{
    league.db().Execute("update DraftOrder set keeperId=424242, keeperCost=7 where draftOrder=2");
    control.InitDraftOrder();
    EXPECT_EQ(keeperId(1), 0);
    EXPECT_EQ(cell(1, DraftOrderPresenter::colCost), "");
    EXPECT_EQ(cell(2, DraftOrderPresenter::colKeeper), "424242");
    control.UpdateDraftOrder(teams, "Serpentine");
    EXPECT_EQ(league.count("select keeperId from DraftOrder where draftOrder=2"), 424242);
    EXPECT_EQ(league.count("select keeperId from DraftOrder where draftOrder=1"), 0);
}

TEST_F(DraftOrderPresenterTest, KeeperFilterListsThePositionsAsADistinctReadDoes)
{
    // Case variants and an empty position: each comes once, in index order, spelt as its first player.
    league.db().Execute("insert into FBPlayers (playerId, playerName, longPlayerName, position, teamName) values "
                        "(69990, 'a', 'a', 'qb', 'SFO'), (69991, 'b', 'b', '', 'SFO'), "
                        "(69992, 'c', 'c', 'Zz', 'SFO'), (69993, 'd', 'd', 'zZ', 'SFO')");
    control.InitDraftOrder();
    QStringList read;
    for (db::Recordset rs = league.db().OpenRecordset("select distinct(position) from FBPlayers"); !rs.Eof(); rs.MoveNext())
        read << rt::CStr(rs[0]);
    QStringList listed;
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
    control.cmbKeeperFilter_Click(separator);
    EXPECT_EQ(control.KeeperIds().size(), all);
    EXPECT_EQ(control.KeeperFilterIndex(), 0);
    control.cmbKeeperFilter_Click(1);
    EXPECT_EQ(control.KeeperIds().size(), 1u) << "no added players: the blank entry alone";
}

}  // namespace

namespace {

TEST_F(DraftOrderPresenterTest, AKeeperEditLeftWithoutAChoiceKeepsAKeeperTheFilterHides)
{
    control.fgDraftOrder().SetTextMatrix(5, DraftOrderPresenter::colKeeper, "Hidden One - NE - QB");
    control.fgDraftOrder().SetCellData(5, DraftOrderPresenter::colKeeper, rt::Variant(int32_t(777)));
    grid::GridModel& grid = control.fgDraftOrder();
    ASSERT_TRUE(grid.EditCell(5, DraftOrderPresenter::colKeeper));
    ASSERT_TRUE(grid.CommitEdit());
    EXPECT_EQ(keeperId(5), 777);
    EXPECT_EQ(cell(5, DraftOrderPresenter::colKeeper), "Hidden One - NE - QB");
}

TEST_F(DraftOrderPresenterTest, ATeamWithTwoPicksInARoundKeepsBothKeepersOnReorder)
{
    control.PopulateGrid(firstTeams(2), 2, "Straight", false);
    // A trade: team 1 makes both picks of round 1.
    control.fgDraftOrder().SetTextMatrix(2, DraftOrderPresenter::colTeam, QString::number(teams[0]->id()));
    chooseKeeper(1, 1);
    chooseKeeper(2, 2);
    const int32_t a = keeperId(1);
    const int32_t b = keeperId(2);
    host.draftType = QStringLiteral("Straight");
    control.UpdateTeamOrder({teams[1], teams[0]});
    // Team 1 now holds one pick of round 1: its first keeper; the second had no pick left.
    EXPECT_EQ(keeperId(2), a);
    EXPECT_EQ(keeperId(1), 0);
    EXPECT_NE(keeperId(2), b);
}

}  // namespace

namespace {

// What compares equal with the table is no change: a pick traded and traded back, the keeper of a
// pick chosen again, who keeps the price typed for him.
TEST_F(DraftOrderPresenterTest, ATradeUndoneAndTheKeeperChosenAgainAreNoChange)
{
    chooseKeeper(5, 1);
    typeCost(5, "17");
    control.UpdateDraftOrder(teams, "Serpentine");
    ASSERT_FALSE(control.Dirty());
    grid::GridModel& grid = control.fgDraftOrder();
    const QString team = cell(2, DraftOrderPresenter::colTeam);
    for (int index : {9, 2}) {
        ASSERT_TRUE(grid.EditCell(2, DraftOrderPresenter::colTeam));
        grid.SetComboIndex(index);
        ASSERT_TRUE(grid.CommitEdit());
        EXPECT_EQ(control.Dirty(), index != 2);
    }
    EXPECT_EQ(cell(2, DraftOrderPresenter::colTeam), team);
    chooseKeeper(5, 1);
    EXPECT_EQ(cell(5, DraftOrderPresenter::colCost), "17");
    EXPECT_FALSE(control.DirtyRequiresReset());
    typeCost(5, "18");
    EXPECT_TRUE(control.DirtyRequiresReset());
}

// An order rebuilt for another number of teams, another draft type or another team order comes
// back with its trades and keepers when they return to what they were; picks dropped for fewer
// roster slots come back when the slots do.
TEST_F(DraftOrderPresenterTest, AnOrderRebuiltComesBackWhenItsShapeDoes)
{
    const DraftOrderPresenter::TeamList twelve = firstTeams(12);
    DraftOrderPresenter::TeamList thirteen = twelve;
    thirteen.push_back(std::make_shared<TeamClass>());
    const DraftOrderPresenter::TeamList reversed(twelve.rbegin(), twelve.rend());
    grid::GridModel& grid = control.fgDraftOrder();
    ASSERT_TRUE(grid.EditCell(2, DraftOrderPresenter::colTeam));
    grid.SetComboIndex(9);
    ASSERT_TRUE(grid.CommitEdit());
    chooseKeeper(192, 1);
    const int32_t kept = keeperId(192);
    const QString traded = cell(2, DraftOrderPresenter::colTeam);
    const struct {
        const char* what;
        std::function<void()> away;
        std::function<void()> back;
    } cases[] = {
        {"thirteen teams", [&] { control.PopulateGrid(thirteen, 16, "Serpentine", true); },
         [&] { control.PopulateGrid(twelve, 16, "Serpentine", true); }},
        {"a straight draft", [&] { control.PopulateGrid(twelve, 16, "Straight", true); },
         [&] { control.PopulateGrid(twelve, 16, "Serpentine", true); }},
        {"the teams reversed", [&] { control.UpdateTeamOrder(reversed); }, [&] { control.UpdateTeamOrder(twelve); }},
        {"fifteen slots", [&] { control.PopulateGrid(twelve, 15, "Serpentine", false); },
         [&] { control.PopulateGrid(twelve, 16, "Serpentine", false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.away();
        EXPECT_TRUE(control.Dirty());
        c.back();
        EXPECT_EQ(cell(2, DraftOrderPresenter::colTeam), traded);
        EXPECT_EQ(keeperId(192), kept);
        EXPECT_FALSE(control.OrderPending());
    }
    control.UpdateDraftOrder(twelve, "Serpentine");
    control.PopulateGrid(twelve, 16, "Serpentine", false);
    EXPECT_FALSE(control.Dirty());
}

}  // namespace
