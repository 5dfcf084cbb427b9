/*
 * Checks how DraftModule sorts roster slots, names files, reads the roster list, formats and sums
 * money, finds the next open pick and counts filled slots. The tests put their data where the
 * functions look for it: in a fixture's database, in a board grid, in the settings store or in
 * globals such as gRosterListCount and gIncludeReserves. After a change to the league's tables a
 * test calls League().reload() before it asks again, because the answers come from the league as
 * last loaded. The roster list goes by its own count instead.
 */
#include "draft/RosterList.h"
#include "draft/TeamSlots.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"

#include "common/SettingsStore.h"
#include "draft/RosterBoardFixture.h"
#include "league/LeagueFixture.h"
#include "league/LeagueInfo.h"
#include "support/ScriptedMessageService.h"

#include <gtest/gtest.h>

namespace {

// Slot names are matched by case: "RF" is a reserve in FB, but "rf" is not and so counts as a
// starter there. In BB the two kinds leave a gap, as "MI", "U" and "RF" are neither, so a slot
// that is no reserve must not be taken for a starter.
TEST(DraftModuleTest, SlotKindsByEdition)
{
    struct Case {
        const char* sport;
        const char* slot;
        bool reserve;
        bool starter;
    };
    const Case cases[] = {
        {"FB", "RF", true, false},  {"FB", "Reserve", true, false}, {"FB", "RZ", false, true},
        {"FB", "rf", false, true},  {"FB", "UF", false, true},      {"BB", "RF", false, false},
        {"BB", "Reserve", false, false}, {"BB", "RZ", true, false}, {"BB", "RB", true, false},
        {"BB", "MI", false, false}, {"BB", "CN", false, false},     {"BB", "U", false, false},
        {"BB", "UP", false, false}, {"BB", "P", false, true},       {"BB", "1B", false, true},
    };
    for (const Case& c : cases) {
        EditionScope edition(c.sport);
        EXPECT_EQ(DraftModule::IsReserveSlot(c.slot), c.reserve) << c.sport << " " << c.slot;
        EXPECT_EQ(DraftModule::IsStarterSlot(c.slot), c.starter) << c.sport << " " << c.slot;
    }
}

TEST(DraftModuleTest, LeagueAndBoardFileNames)
{
    // These two file names give a fixed league name. Otherwise the ending "-f.mdb" is cut off, but
    // by exact case, so "-F.mdb" leaves the whole file name as the league's name.
    EXPECT_EQ(DraftModule::LeagueNameFromDbName("CustomFDB.mdb"), "Quorvantel");
    EXPECT_EQ(DraftModule::LeagueNameFromDbName("custombdb.mdb"), "Quorvantel");
    EXPECT_EQ(DraftModule::LeagueNameFromDbName("Office League-f.mdb"), "Office League");
    EXPECT_EQ(DraftModule::LeagueNameFromDbName("Office League-F.mdb"), "Office League-F.mdb");

    // The path is put together from this global folder, the league name, a hyphen, the sport in
    // force and "dr.fg".
    gLeaguesFolder = QStringLiteral("/data");
    EXPECT_EQ(DraftModule::GetRosterFileName("Quorvantel"), "/data/Quorvantel-FBdr.fg");
    EditionScope baseball("BB");
    EXPECT_EQ(DraftModule::GetRosterFileName("Office"), "/data/Office-BBdr.fg");
}

TEST(DraftModuleTest, RosterCacheIsReadWhileItHoldsOnePickOrNone)
{
    LeagueFixture fixture("FB");
    fixture.teams({200, 200}, 1);
    // A count of -1 makes the first call read the table. The list is one entry longer than the
    // count, closed by an entry with player id 0: size 1 for no picks, 3 for two.
    gRosterListCount = -1;
    DraftModule::GetRosterList();
    EXPECT_EQ(gRosterListCount, 0);
    ASSERT_EQ(gRosterList.size(), 1u);

    // The count is 0 here and 1 at the next insert. Both are below 2, so the following call reads
    // the table again and finds the new row without a reset.
    fixture.db().Execute(QStringLiteral("insert into FBRosters values (11, 2, 4, 7.5, 'UF', 2)"));
    DraftModule::GetRosterList();
    ASSERT_EQ(gRosterListCount, 1);
    // Inserted second but listed first: its team number and draft order are 1 and 1 against 2 and
    // 4, so the list does not keep the order of insertion.
    fixture.db().Execute(QStringLiteral("insert into FBRosters values (12, 1, 1, 3, 'WR', 1)"));
    DraftModule::GetRosterList();
    ASSERT_EQ(gRosterListCount, 2);
    ASSERT_EQ(gRosterList.size(), 3u);
    const RosterListEntry& first = gRosterList[0];
    EXPECT_EQ(first.playerId, 12);
    EXPECT_EQ(first.teamNumber, 1);
    EXPECT_EQ(first.teamName, "Team 1");
    EXPECT_EQ(first.playerType, 2);
    const RosterListEntry& second = gRosterList[1];
    EXPECT_EQ(second.playerId, 11);
    EXPECT_EQ(second.teamId, 2);
    EXPECT_EQ(second.draftOrder, 4);
    EXPECT_EQ(second.position, "UF");
    EXPECT_EQ(second.cost, 7.5);
    EXPECT_EQ(second.draftRound, 2);
    EXPECT_EQ(gRosterList[2].playerId, 0);

    // Two picks: the cache is current and is not read again.
    fixture.db().Execute(QStringLiteral("delete from FBRosters"));
    DraftModule::GetRosterList();
    EXPECT_EQ(gRosterListCount, 2);
}

TEST(DraftModuleTest, DollarFormatFromTheLeaguesDecimalPlaces)
{
    LeagueFixture fixture("FB");
    fixture.positions({{"QB", 1, "QB", 0}});
    fixture.db().Execute(QStringLiteral("insert into Formatting values ('reportsDollarPlaces', 0)"));
    League().reload();
    // The first argument is the pattern for whole dollars, the second the setting that gives the
    // decimals. Without a stored row the default depends on the setting: two places for
    // projections, none for the cheat sheet.
    EXPECT_EQ(DraftModule::GetDollarFormat("0", "projectionsDollarPlaces"), "$0.00");
    EXPECT_EQ(DraftModule::GetDollarFormat("#", "reportsDollarPlaces"), "$#");
    EXPECT_EQ(DraftModule::GetDollarFormat("0", "cheatsheetDollarPlaces"), "$0");
}

TEST(DraftModuleTest, HideDraftedIsOnUnlessSavedOff)
{
    // This needs a store without the entry, since a missing value reads as true. Later values are
    // kept as the texts "True" and "False".
    EXPECT_TRUE(DraftModule::GetHideDrafted());
    DraftModule::SetHideDrafted(false);
    EXPECT_FALSE(DraftModule::GetHideDrafted());
    EXPECT_EQ(Settings().GetSetting("QuorvantelBB", "Setting", "hideDrafted"), "False");
    DraftModule::SetHideDrafted(true);
    EXPECT_EQ(Settings().GetSetting("QuorvantelBB", "Setting", "hideDrafted"), "True");
}


TEST(DraftModuleTest, AuctionOnlyForTheExactDraftType)
{
    LeagueFixture fixture("FB");
    fixture.positions({{"QB", 1, "QB", 0}});
    const struct {
        const char* draftType;
        bool auction;
    } cases[] = {{"Auction", true}, {"auction", false}, {"Serpentine", false}, {"Straight", false}};
    for (const auto& c : cases) {
        fixture.set(QStringLiteral("draftType = '%1'").arg(QLatin1String(c.draftType)));
        // Without the reload a case would still see the draft type loaded before it.
        League().reload();
        EXPECT_EQ(DraftModule::IsAuctionDraft(), c.auction) << c.draftType;
    }
}

TEST(DraftModuleTest, MoneySumsOverOneTeamsBlock)
{
    // Slots start at grid row 3, so "Flex 1" is row 5 and the reserves are rows 8 and 9. fill
    // takes the team, the row, the Type, the amount of field 4 and the amount of field 12.
    RosterBoardFixture fixture(2, {"QB", "RB", "Flex 1", "Team D", "LB", "Reserve", "Reserve"});
    fixture.fill(2, 3, "0", "12", "10");
    fixture.fill(2, 4, "1", "5", "");      // no cost
    fixture.fill(2, 5, "2", "6", "7");     // a flex slot counts as type 0 whoever fills it
    fixture.fill(2, 6, "5", "2", "3");
    fixture.fill(2, 7, "6", "4", "4");
    fixture.fill(2, 8, "1", "9", "12");    // a reserve counts by its Type field
    fixture.fill(1, 3, "0", "40", "50");
    fixture.fill(1, 4, "1", "x", "n/a");   // not numeric
    fixture.fill(1, 5, "2", "1", "-2");    // negative amounts add like any other
    const grid::GridModel& board = fixture.board;

    const int16_t eav = 4;
    const int16_t cost = 12;
    // Type -1 takes all types. Team 2 costs 10 + 7 + 3 + 4 + 12 = 36, and 24 without the reserve's
    // 12. Type 0 gives 10 + 7 = 17, the 7 from the flex slot. Text that is no number adds nothing,
    // so team 1 costs 50 - 2 = 48.
    const struct {
        int32_t team;
        int16_t type;
        int16_t field;
        bool reserves;
        double sum;
    } cases[] = {
        {2, -1, cost, true, 36}, {2, -1, cost, false, 24}, {2, 0, cost, true, 17}, {2, 1, cost, true, 12},
        {2, 1, cost, false, 0},  {2, 6, eav, true, 4},     {2, -1, eav, true, 38}, {2, 3, cost, true, 0},
        {1, -1, cost, true, 48}, {1, -1, eav, true, 41},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DraftModule::RosterSpentByCol(board, c.team, c.type, c.field, c.reserves), c.sum)
            << "team " << c.team << " type " << c.type << " field " << c.field << " reserves " << c.reserves;

    // These two functions take no reserves argument and follow this global, so it has to be set
    // before the calls.
    gIncludeReserves = false;
    EXPECT_EQ(DraftModule::GetTeamSpent(board, 2, -1), 24);
    EXPECT_EQ(DraftModule::GetTeamEAV(board, 2, -1), 29);
    gIncludeReserves = true;
    EXPECT_EQ(DraftModule::GetTeamSpent(board, 2, -1), 36);
    EXPECT_EQ(DraftModule::GetTeamEAV(board, 2, 1), 14);
}

TEST(DraftModuleTest, MoneySumOfATeamBeyondTheBoardIsShownAndZero)
{
    // This must exist before the call below, so that it catches the message. The caller gets a
    // plain 0, which by itself looks like a team that spent nothing.
    ScriptedMessageService messages;
    RosterBoardFixture fixture(2, {"QB"});
    fixture.fill(2, 3, "0", "12", "10");
    EXPECT_EQ(DraftModule::GetTeamSpent(fixture.board, 3, -1), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.startsWith("Error RosterSpentByCol:")) << messages.shown[0].prompt.toStdString();
    EXPECT_EQ(messages.shown[0].title, "Quorvantel");
    EXPECT_EQ(messages.shown[0].icon, 32);
}

TEST(DraftModuleTest, NextOpenPickPassesKeepersAndOnRequestMyPicks)
{
    LeagueFixture fixture("FB");
    fixture.positions({{"QB", 1, "QB", 0}});
    fixture.teams({200, 200, 200}, 3);
    // Two straight rounds of three teams; team 3 is mine; keepers hold picks 1, 2 and 5.
    fixture.db().Execute(QStringLiteral("insert into DraftOrder values (1, 1, 1, 1, 101, 5), (2, 1, 2, 2, 102, 5), "
                                        "(3, 1, 3, 3, 0, 0), (4, 2, 1, 1, 0, 0), (5, 2, 2, 2, 105, 5), "
                                        "(6, 2, 3, 3, 0, 0)"));
    League().reload();
    // Indexes count from 0, so pick 3 is index 2. The start itself is looked at first: from 4
    // without skipping, index 4 is pick 5, a keeper's, and the answer is 5. A start below 0 begins
    // at the first pick, one past the end gives the last index.
    const struct {
        int16_t start;
        bool skipMine;
        int16_t index;
    } cases[] = {
        {0, false, 2}, {0, true, 3}, {2, false, 2}, {3, true, 3}, {4, false, 5},
        {4, true, 5},    // every pick left is a keeper's or mine: the last index
        {6, false, 5}, {20, true, 5}, {-3, false, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DraftModule::GetNextOpenPick(c.start, c.skipMine), c.index) << c.start << " " << c.skipMine;

    fixture.db().Execute(QStringLiteral("update Teams set myTeam = 0"));
    League().reload();
    EXPECT_EQ(DraftModule::GetNextOpenPick(0, true), 2) << "no team of mine to skip";

    // With no picks there is no last index to fall back on. A caller has to test for -1 before it
    // uses the result as an index.
    fixture.db().Execute(QStringLiteral("delete from DraftOrder"));
    League().reload();
    EXPECT_EQ(DraftModule::GetNextOpenPick(0, false), -1);
}

}  // namespace

namespace {

TEST(DraftModuleTest, SlotCountsOfABlock)
{
    RosterBoardFixture fixture(1, {"QB", "RB", "RB", "WR", "WR", "WR", "TE", "K", "Team D", "DB", "DL", "LB", "Flex 1",
                                   "Reserve", "Reserve"});
    // Rows 3 to 11 fill nine of the thirteen starter slots, and row 16 fills the first reserve.
    // Row 17 gets nothing but blanks, which count as empty, so the total is 9 + 1 = 10.
    for (int row = 3; row < 12; ++row)
        fixture.fill(1, row, "0", "1", "1");
    fixture.fill(1, 16, "1", "1", "1");
    fixture.board.SetTextMatrix(17, RosterBoardFixture::col(1, 1), QStringLiteral("  "));
    DraftModule::TeamSlotCounts counts;
    EXPECT_EQ(DraftModule::CountTeamSlots(fixture.board, 1, counts), 10);
    EXPECT_EQ(counts.filledStarters, 9);
    EXPECT_EQ(counts.filledReserves, 1);
    EXPECT_EQ(counts.starterSlots, 13);
    EXPECT_EQ(counts.reserveSlots, 2);
}

}  // namespace
