#include "draft/DraftModule.h"

#include "common/SettingsStore.h"
#include "league/LeagueFixture.h"
#include "league/LeagueInfo.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(DraftModule::LeagueNameFromDbName("CustomFDB.mdb"), "Quorvantel");
    EXPECT_EQ(DraftModule::LeagueNameFromDbName("custombdb.mdb"), "Quorvantel");
    EXPECT_EQ(DraftModule::LeagueNameFromDbName("Office League-f.mdb"), "Office League");
    EXPECT_EQ(DraftModule::LeagueNameFromDbName("Office League-F.mdb"), "Office League-F.mdb");

    gLeaguesFolder = QStringLiteral("/data");
    EXPECT_EQ(DraftModule::GetRosterFileName("Quorvantel"), "/data/Quorvantel-FBdr.fg");
    EditionScope baseball("BB");
    EXPECT_EQ(DraftModule::GetRosterFileName("Office"), "/data/Office-BBdr.fg");
}

TEST(DraftModuleTest, RosterCacheIsReadWhileItHoldsOnePickOrNone)
{
    LeagueFixture fixture("FB");
    fixture.teams({200, 200}, 1);
    gRosterListCount = -1;
    DraftModule::GetRosterList();
    EXPECT_EQ(gRosterListCount, 0);
    ASSERT_EQ(gRosterList.size(), 1u);

    fixture.db().Execute(QStringLiteral("insert into FBRosters values (11, 2, 4, 7.5, 'UF', 2)"));
    DraftModule::GetRosterList();
    ASSERT_EQ(gRosterListCount, 1);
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
    EXPECT_EQ(DraftModule::GetDollarFormat("0", "projectionsDollarPlaces"), "$0.00");
    EXPECT_EQ(DraftModule::GetDollarFormat("#", "reportsDollarPlaces"), "$#");
    EXPECT_EQ(DraftModule::GetDollarFormat("0", "cheatsheetDollarPlaces"), "$0");
}

TEST(DraftModuleTest, HideDraftedIsOnUnlessSavedOff)
{
    EXPECT_TRUE(DraftModule::GetHideDrafted());
    DraftModule::SetHideDrafted(false);
    EXPECT_FALSE(DraftModule::GetHideDrafted());
    EXPECT_EQ(Settings().GetSetting("QuorvantelBB", "Setting", "hideDrafted"), "False");
    DraftModule::SetHideDrafted(true);
    EXPECT_EQ(Settings().GetSetting("QuorvantelBB", "Setting", "hideDrafted"), "True");
}

}  // namespace
