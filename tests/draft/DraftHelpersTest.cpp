/*
 * Tests the functions that read the draft board: the search for an open slot, slot and position
 * counts, team budgets, player look-ups and the current pick. Most tests write cells straight into
 * the grid, without drafting, so the board can hold states that have no matching record in the
 * rosters table. Results come back as return values, through reference parameters, or on the
 * league's team objects after UpdateTeamBudget. The league copy is new for each test, but
 * gIncludeReserves and Inflation() are program-wide, so tests set them before use or put them
 * back.
 */
#include "draft/CurrentPick.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftLookups.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterList.h"
#include "draft/SlotFinder.h"
#include "draft/TeamBudgets.h"
#include "draft/TeamSlots.h"
#include "league/InflationClass.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace DraftModule;

// The demo football league (1 QB, 2 RB, 3 WR, TE, K, Team D, Flex 1 for RB / WR / TE, 6
// reserves, 12 teams) with a board on which slots are filled by hand.
class DraftHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(league.present());
        board = &RosterBoard::CreateHidden().fg();
    }

    // Gives the nth row (from 0) with this label. The label is compared first, so nth counts down
    // on matches alone; -1 means there are too few.
    int row(const char* label, int nth = 0)
    {
        for (int r = kFirstSlotRow; r < board->Rows(); ++r)
            if (board->TextMatrix(r, 0) == QLatin1String(label) && nth-- == 0)
                return r;
        return -1;
    }
    // Writes the cells of one slot without touching the database. The slot's row and the position
    // text are independent, so a test can place a defender in a reserve row or a WR in every row.
    void fill(int team, int r, const char* pos, const char* id = "1", const char* cost = "", const char* eav = "")
    {
        board->SetTextMatrix(r, GetRosterCol(team, fieldPlayer), QStringLiteral("Someone"));
        board->SetTextMatrix(r, GetRosterCol(team, fieldPos), QString::fromLatin1(pos));
        board->SetTextMatrix(r, GetRosterCol(team, fieldId), QString::fromLatin1(id));
        board->SetTextMatrix(r, GetRosterCol(team, fieldCost), QString::fromLatin1(cost));
        board->SetTextMatrix(r, GetRosterCol(team, fieldEAV), QString::fromLatin1(eav));
        board->SetTextMatrix(r, GetRosterCol(team, fieldType), QStringLiteral("0"));
    }
    // Fills each row whose label is not in the list; an empty list therefore fills the whole
    // block, reserves included.
    void fillAllBut(int team, std::initializer_list<const char*> open)
    {
        for (int r = kFirstSlotRow; r < board->Rows(); ++r) {
            bool keep = false;
            for (const char* label : open)
                keep = keep || board->TextMatrix(r, 0) == QLatin1String(label);
            if (!keep)
                fill(team, r, "QB");
        }
    }
    // Searches for player id 1 and drops lastOpenRow, which the test of a full block checks by
    // calling FindOpenRosterRow directly.
    int16_t find(int team, const char* position, QString& slot, bool favourStarters = false, bool* flex = nullptr)
    {
        int32_t lastOpen = 0;
        bool usedFlex = false;
        const int16_t found = FindOpenRosterRow(1, team, QString::fromLatin1(position), slot, favourStarters, lastOpen, usedFlex);
        if (flex)
            *flex = usedFlex;
        return found;
    }

    DemoDraftLeague league;
    grid::GridModel* board = nullptr;
};

TEST_F(DraftHelpersTest, OpenRowsByTheRules)
{
    QString slot;
    bool flex = false;
    EXPECT_EQ(find(1, "QB", slot, false, &flex), row("QB"));
    EXPECT_EQ(slot, "QB");
    EXPECT_FALSE(flex);
    // The slot handed back is a code that may differ from the row's label: D for the row Team D,
    // and RF for the row Reserve below.
    EXPECT_EQ(find(1, "D", slot), row("Team D"));
    EXPECT_EQ(slot, "D");

    // With all three WR rows taken, the search moves on to the flex slot and reports that through
    // the flag.
    fill(1, row("WR", 0), "WR");
    fill(1, row("WR", 1), "WR");
    fill(1, row("WR", 2), "WR");
    EXPECT_EQ(find(1, "WR", slot, false, &flex), row("Flex 1"));
    EXPECT_EQ(slot, "Flex 1");
    EXPECT_TRUE(flex);
    // A kicker has no flex slot: the first reserve, coded RF.
    fill(1, row("K"), "K");
    EXPECT_EQ(find(1, "K", slot), row("Reserve"));
    EXPECT_EQ(slot, "RF");
    // Favouring starters, an open starter row above the reserves refuses them.
    fill(1, row("QB"), "QB");
    // Team 1 still has open starter rows such as RB and TE, so the reserve is held back: the
    // result is -1 and the slot text is cleared. Without the preference the same search finds the
    // first reserve.
    EXPECT_EQ(find(1, "QB", slot, true), -1);
    EXPECT_EQ(slot, "");
    EXPECT_EQ(find(1, "QB", slot, false), row("Reserve"));

    // A full block: -1 and lastOpenRow left alone.
    fillAllBut(2, {});
    int32_t lastOpen = 77;
    bool usedFlex = false;
    EXPECT_EQ(FindOpenRosterRow(1, 2, "QB", slot, false, lastOpen, usedFlex), -1);
    EXPECT_EQ(lastOpen, 77);

    // A defensive player beyond twice his slots stays off the reserves.
    for (int i = 0; i < 2; ++i)
        fill(3, row("Reserve", i), "D");
    fill(3, row("Team D"), "D");
    EXPECT_EQ(find(3, "D", slot), -1);
    EXPECT_TRUE(IsFlexEligible("TE"));
    EXPECT_FALSE(IsFlexEligible("K"));
    EXPECT_FALSE(FitsFlexSlot("WR", "Flex 2")) << "no Flex 2 slots";
}

TEST_F(DraftHelpersTest, SlotCountsBudgetsAndPositionCounts)
{
    // 16 slots, 6 of them reserves: 9 starters and 1 reserve filled.
    int filled = 0;
    // Nine starters at cost 10 and EAV 12 give 90 and 108. The reserve added next costs 5, and its
    // EAV of 3 stays out of the starters' sum.
    for (int r = kFirstSlotRow; r < board->Rows() && filled < 9; ++r)
        if (!IsReserveSlot(board->TextMatrix(r, 0))) {
            fill(1, r, "WR", "1", "10", "12");
            ++filled;
        }
    fill(1, row("Reserve"), "RB", "2", "5", "3");
    // A player field of blanks counts as empty, so just one reserve is filled.
    board->SetTextMatrix(row("Reserve", 1), GetRosterCol(1, fieldPlayer), QStringLiteral("   "));
    TeamSlotCounts counts;
    EXPECT_EQ(CountTeamSlots(*board, 1, counts), 10);
    EXPECT_EQ(counts.filledStarters, 9);
    EXPECT_EQ(counts.filledReserves, 1);
    EXPECT_EQ(counts.starterSlots, 10);
    EXPECT_EQ(counts.reserveSlots, 6);
    EXPECT_EQ(SumTeamStarterField(*board, 1, fieldEAV), 108);
    EXPECT_FALSE(IsTeamFull(1));

    // Spent 95 of 200: open starters 1, open reserves 5.
    gIncludeReserves = false;
    UpdateTeamBudget(1);
    const TeamRef team = League().TeamFromTeamNumber(1);
    EXPECT_EQ(team->BudgetRemaining(), 110);
    EXPECT_EQ(team->MaxBid(), 110) << "the cap: no starter left to keep a bid for";
    EXPECT_EQ(team->OpenStarters(), 1);
    EXPECT_EQ(team->eav(), 108);
    gIncludeReserves = true;
    UpdateTeamBudget(1);
    EXPECT_EQ(team->BudgetRemaining(), 105);
    // One open slot is the one being bid for, so the minimum bid of 1 is kept for 1 + 5 - 1 = 5
    // others: 105 - 5 = 100.
    EXPECT_EQ(team->MaxBid(), 105 - 1 * (1 + 5 - 1));
    EXPECT_EQ(team->OpenReserves(), 5);

    // Position texts are turned into codes before counting: Team D is counted under D, while Flex
    // 1 becomes UF, which has no key and is reported once.
    fill(2, row("Team D"), "Team D");
    fill(2, row("Flex 1"), "Flex 1");
    fill(2, row("WR"), "WR");
    const kv::FastDicPtr positions = GetPositionCounts();
    EXPECT_EQ(GetDictIntValue(positions, "D", 2), 1);
    EXPECT_EQ(GetDictIntValue(positions, "WR", 2), 1);
    EXPECT_EQ(GetDictIntValue(positions, "WR", 1), 9);
    // Counting may already have shown messages, so the number is taken first and the unknown key
    // has to add exactly one. Team 13 does not exist in a league of twelve, and its count is 0.
    const size_t shown = league.messages.shown.size();
    EXPECT_EQ(GetDictIntValue(positions, "QB", 13), 0);
    ASSERT_EQ(league.messages.shown.size(), shown + 1);
    EXPECT_EQ(league.messages.shown.back().prompt, "Unknown key: QB.13 in GetDictIntValue");
    EXPECT_EQ(std::count_if(league.messages.shown.begin(), league.messages.shown.end(),
                            [](const auto& m) { return m.prompt == "Unknown key: UF.2 in GetPositionCounts"; }),
              1);
}

TEST_F(DraftHelpersTest, BudgetExampleOfTenStarters)
{
    // Budget 200, spent 150, 7 of 10 starters: 48 without reserves; with 1 of 4 reserves 45.
    league.db().Execute("update FBPositionParameters set maxAllowed = case positionName when 'QB' then 1 when 'RB' then 2 "
                        "when 'WR' then 3 when 'TE' then 1 when 'K' then 1 when 'D' then 1 when 'UF' then 1 when 'RF' then 4 "
                        "else 0 end");
    // The changed slot numbers reach the board only when the league is reloaded and the board
    // rebuilt, and the rebuilt board has a new grid to point to.
    League().reload();
    RosterBoard::Unload();
    board = &RosterBoard::CreateHidden().fg();
    for (int i = 0; i < 7; ++i)
        fill(1, kFirstSlotRow + i, "WR", "1", i == 0 ? "150" : "");
    gIncludeReserves = false;
    UpdateTeamBudget(1);
    const TeamRef team = League().TeamFromTeamNumber(1);
    // 50 is left and 3 starters are open; one is being bid for, so 50 - 2 = 48.
    EXPECT_EQ(team->MaxBid(), 48);
    EXPECT_EQ(team->BudgetRemaining(), 50);
    EXPECT_EQ(team->OpenStarters(), 3);
    gIncludeReserves = true;
    fill(1, row("Reserve"), "RB");
    UpdateTeamBudget(1);
    // The reserve filled without a price leaves 3 starters and 3 reserves open: 50 - (3 + 3 - 1) =
    // 45.
    EXPECT_EQ(team->MaxBid(), 45);
}

// The most a team can pay for the player in a row: where the slot counts in the budget, the money
// left with the row's price back, less the minimum bid for each other open slot; a reserve outside
// the budget took nothing from the money left, so adding his price back would let the team pass its
// budget, and no budget bounds it.
TEST_F(DraftHelpersTest, TheMostATeamCanPayAddsBackOnlyAPriceTheBudgetCounts)
{
    // Budget 200, minimum bid 1: every starter filled for 198, the first of six reserves at 14.
    for (int r = kFirstSlotRow; r < board->Rows(); ++r)
        if (!IsReserveSlot(board->TextMatrix(r, 0)))
            fill(1, r, "WR", "1", r == row("QB") ? "198" : "");
    fill(1, row("Reserve"), "RB", "2", "14");
    // The prices add up to 212, so with reserves the money left is -12. The results are then 200,
    // 198 - 12 - 5 = 181 and 14 - 12 - 5 = -3, which shows that the amount is not held at zero.
    const struct {
        const char* slot;
        bool includeReserves;
        double most;
    } cases[] = {
        {"QB", false, 198 + 2},
        {"QB", true, 198 + (200 - 212) - 5},
        {"Reserve", true, 14 + (200 - 212) - 5},
        {"Reserve", false, std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        gIncludeReserves = c.includeReserves;
        EXPECT_EQ(MostTeamCanPay(1, row(c.slot)), c.most) << c.slot << " " << c.includeReserves;
    }
    // The flag outlives the fixture, so it is set to true again for the tests that follow.
    gIncludeReserves = true;
}

TEST_F(DraftHelpersTest, LookUpsAndTexts)
{
    fill(3, row("RB"), "RB", "4711");
    QString slot;
    EXPECT_EQ(FindPlayerOnRoster("4711", slot), 3);
    EXPECT_EQ(slot, "RB");
    EXPECT_EQ(GetRosterTeamName("4711"), "Team 3");
    EXPECT_EQ(FindPlayerOnRoster("4712", slot), -1);
    EXPECT_EQ(GetRosterTeamName("4712"), "Unknown Team");
    // The digits are read from the table when LoadFormatting runs, so the update alone would not
    // change the texts below.
    league.db().Execute("update Formatting set formatDigits=2 where fieldName='projectionsDollarPlaces'");
    League().LoadFormatting();
    EXPECT_EQ(FormatDollars(-3, "projectionsDollarPlaces"), "($3.00)");
    EXPECT_EQ(FormatDollars(0, "projectionsDollarPlaces"), "$0.00");
    EXPECT_EQ(FormatDollars(12.5, "projectionsDollarPlaces"), "$12.50");
    EXPECT_EQ(FormatPlaces(rt::Variant(QStringLiteral("n/a")), 2, "-", "0"), "-");
    EXPECT_EQ(AppendParenthesized("a", "b"), "a (b)");
    EXPECT_TRUE(IsLowerBetter("Fumb", 0));
    // Category names are compared with their case: Fumb is known as a lower-is-better category and
    // fumb is not.
    EXPECT_FALSE(IsLowerBetter("fumb", 0));
    EXPECT_TRUE(IsRatioCategory("SB%"));

    // A keeper whose Drafted cell is empty belongs to his keeper pick's team.
    const int32_t keeper = PlayerModule::PlayerTable(0).GetPlayerId(0);
    // Pick 5 of the first round belongs to team 5, which is the team expected for the keeper.
    league.db().Execute("update DraftOrder set keeperId=? where draftOrder=5", {keeper});
    League().reload();
    EXPECT_EQ(GetDraftedTeamNumber(QString::number(keeper), QString()), 5);
    // 4711 was put on the board for team 3 above, yet the answer is -1: a board entry alone does
    // not make a player drafted for this look-up.
    EXPECT_EQ(GetDraftedTeamNumber("4711", QString()), -1);

    grid::GridModel striped;
    striped.SetRows(3);
    // 29 columns are one label column and two blocks of 14. Column 14 ends the first block and
    // takes the colour, column 15 starts the second and is white, and column 0 keeps no style.
    striped.SetCols(29);
    StripeTeamColumns(striped, 14, 1, 1, 0x00FF00);
    EXPECT_EQ(striped.Style(2, 14).back, std::optional<grid::OleColor>(0x00FF00));
    EXPECT_EQ(striped.Style(2, 15).back, std::optional<grid::OleColor>(0xFFFFFF));
    EXPECT_EQ(striped.Style(2, 0).back, std::nullopt);
}

TEST_F(DraftHelpersTest, CurrentPickReaders)
{
    const int32_t picks = League().GetNumberDraftOrder();
    // Twelve teams with 16 slots each make 192 picks.
    ASSERT_EQ(picks, 192);
    // Past the end, at 195, the pick number is reported as it stands, while the round stays at 16
    // and the pick object is the last one, 192.
    League().SetValue("draftPosition", picks + 3);
    EXPECT_EQ(GetCurrentPickNumber(), picks + 3);
    EXPECT_EQ(GetCurrentRound(), 16);
    EXPECT_EQ(GetCurrentPick()->draftOrder, picks);
    League().SetValue("draftPosition", 7);
    // With -1 for the team the position moves on from 7 to 8, in memory and in the parameters
    // table alike.
    SetDraftPosition(-1, -1);
    EXPECT_EQ(rt::CLng(League().val("draftPosition")), 8);
    EXPECT_EQ(league.count("select draftPosition from FBLeagueParameters"), 8);
    // A purchase by a team that is not up leaves the position where it is.
    SetDraftPosition(3, -1);  // pick 8 is team 8's
    EXPECT_EQ(rt::CLng(League().val("draftPosition")), 8);
    EXPECT_EQ(GetCurrentTeamNumber(), 8);
    // Position 0 has no pick: the reader returns null, so callers must test it, and the other
    // readers give 0.
    League().SetValue("draftPosition", 0);
    EXPECT_EQ(GetCurrentPick(), nullptr);
    EXPECT_EQ(GetCurrentPickNumber(), 0);
    EXPECT_EQ(GetCurrentRound(), 0);
    EXPECT_EQ(GetCurrentKeeperId(), 0);
}

TEST_F(DraftHelpersTest, AReceiverInAReserveSlotKeepsHisType)
{
    const PlayerS& receivers = PlayerModule::PlayerTable(2);
    league.db().Execute("insert into FBRosters values (?, 1, 1, 5, 'RF', 1)", {receivers.GetPlayerId(0)});
    // A count of -1 marks the cached list as stale, so GetRosterList reads the row just inserted.
    // The type 2 comes from the player and not from the slot code RF.
    gRosterListCount = -1;
    GetRosterList();
    ASSERT_EQ(gRosterListCount, 1);
    EXPECT_EQ(gRosterList[0].playerType, 2);
}

}  // namespace

namespace {

TEST_F(DraftHelpersTest, ABoardWithoutATeamsBlockLeavesBudgetsAndInflationAlone)
{
    // Room for eleven blocks leaves team 12 without columns. The values 77 and 5 are set
    // beforehand so that any recalculation would show.
    board->SetCols(1 + kFieldsPerTeam * 11);
    const TeamRef last = League().TeamFromTeamNumber(12);
    last->setMaxBid(77);
    UpdateTeamBudget(12);
    EXPECT_EQ(last->MaxBid(), 77);
    Inflation().overall = 5;
    CalcDraftInflation();
    EXPECT_EQ(Inflation().overall, 5);
    EXPECT_TRUE(league.messages.shown.empty());
    // The inflation figures are shared by the whole program, so they go back to their defaults for
    // later tests.
    Inflation() = {};
}

}  // namespace
