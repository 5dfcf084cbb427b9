/*
 * Checks how the list of players offered to a drafting team is built: the factor picks a column
 * and a direction, the skip cuts places off both ends of the sorted players, and those that are
 * drafted or fit no open slot are left out. The first tests take the column choice and the range
 * alone, the next ones run the whole of BuildIntelList on a demo league. The last test covers the
 * player table underneath when it holds more records than its fixed slots.
 */
#include "mockdraft/DraftIntell.h"

#include "draft/SlotFinder.h"
#include "MockDraftLeague.h"
#include "mockdraft/MockDraftRun.h"
#include "mockdraft/MockCandidates.h"
#include "players/PlayerS.h"

#include <gtest/gtest.h>

namespace {

TEST(DraftIntellTest, FactorColumnsAndDirections)
{
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    const PlayerS* table = &MockCandidates::Layout();
    struct Case {
        const char* factor;
        int32_t column;
        bool ascending;
    };
    // Only ADP sorts upwards, the lowest first. Factor names must match exactly: "vam" and "EAV$"
    // are not recognised and fall back to the player id column, sorted downwards.
    for (const Case c : {Case{"EAV", table->GetEAVCol(), false}, Case{"ADP", table->GetADPCol(), true},
                         Case{"VAM", table->GetEffVAMCol(), false}, Case{"FP", table->GetFPCol(), false},
                         Case{"vam", table->GetPlayerIdCol(), false}, Case{"EAV$", table->GetPlayerIdCol(), false}}) {
        // Starts as the opposite of the expected value, so the check fails if the call leaves the
        // flag untouched.
        bool ascending = !c.ascending;
        EXPECT_EQ(DraftIntell::GetFactorCol(QString::fromLatin1(c.factor), *table, ascending), c.column) << c.factor;
        EXPECT_EQ(ascending, c.ascending) << c.factor;
    }
}

TEST(DraftIntellTest, TheSkipLeavesOutPlacesAtBothEnds)
{
    struct Case {
        int n, skip, first, limit;
    };
    // The limit is exclusive: 10 players with a skip of 3 leave places 3 to 6. Where n - skip
    // would fall below the first place, the limit is n - 1 instead: 5 players with a skip of 3
    // still leave place 3, and 3 players leave an empty range, since 3 is already past the limit
    // 2.
    for (const Case c : {Case{10, 0, 0, 10}, Case{10, 3, 3, 7}, Case{5, 3, 3, 4}, Case{3, 3, 3, 2},
                         Case{200, 34, 34, 166}}) {
        const auto [first, limit] = DraftIntell::PlacesToExamine(c.n, c.skip);
        EXPECT_EQ(first, c.first) << c.skip << " of " << c.n;
        EXPECT_EQ(limit, c.limit) << c.skip << " of " << c.n;
    }
}

TEST(DraftIntellTest, TheListHoldsUndraftedPlayersInFactorOrderWithTheirPlaces)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    MockCandidates candidates;
    const PlayerS& c = MockCandidates::Layout();
    const std::vector<DraftIntell::IntelPlace> list = DraftIntell::BuildIntelList(1, QStringLiteral("ADP"), 0, true, candidates);
    ASSERT_GT(list.size(), 10u);
    // Neighbours may share an ADP but not a place. A place is the position among the sorted
    // candidates, so players left out make gaps, and the places rise without having to be
    // consecutive.
    for (size_t r = 1; r < list.size(); ++r) {
        const int32_t k = list[r].candidate;
        EXPECT_LE(candidates.Number(list[r - 1].candidate, c.GetADPCol()), candidates.Number(k, c.GetADPCol()));
        EXPECT_LT(list[r - 1].place, list[r].place);
        EXPECT_FALSE(MockCandidates::IsDrafted(candidates.Text(k, c.GetDraftedCol())));
        EXPECT_FALSE(candidates.Text(k, c.GetPlayerNameCol()).contains("Dummy"));
    }

    const std::vector<DraftIntell::IntelPlace> skipped =
        DraftIntell::BuildIntelList(1, QStringLiteral("VAM"), 34, true, candidates);
    ASSERT_FALSE(skipped.empty());
    const int32_t n = candidates.rows();
    EXPECT_GE(skipped.front().place, 34);
    // The exclusive limit is n - 34, which makes n - 35 the last place that can appear.
    EXPECT_LE(skipped.back().place, n - 35);
}

// Part way into a baseball draft each team's list holds exactly the examined players for whom the
// team has an open slot: batters by their own position or where their games qualify them.
TEST(DraftIntellTest, ABaseballListHoldsThePlayersWithAnOpenSlotOnTheTeam)
{
    MockDraftLeague fixture("BB");
    ASSERT_TRUE(fixture.present());
    RunningWindow chooser;
    MockDraftRun picks(nullptr, chooser);
    // Stops the run after 150 progress steps, when rosters are partly filled and open slots differ
    // from team to team.
    fixture.progress.pauseAfter = 150;
    picks.RunMockDraft();
    const PlayerS& c = MockCandidates::Layout();
    int left = 0;
    for (int32_t team = 1; team <= 12; ++team) {
        MockCandidates candidates;
        // With a skip of 0 no candidate is cut off at the ends, so the list can be compared with
        // the slot search for every candidate.
        const std::vector<DraftIntell::IntelPlace> list =
            DraftIntell::BuildIntelList(team, QStringLiteral("VAM"), 0, true, candidates);
        std::vector<bool> listed(size_t(candidates.rows()), false);
        // The candidate index, not the place in the sorted order, links an entry to its row in the
        // candidates.
        for (const DraftIntell::IntelPlace& place : list)
            listed[size_t(place.candidate)] = true;
        for (int32_t k = 0; k < candidates.rows(); ++k) {
            QString slot;
            int32_t lastOpenRow = -1;
            bool usedFlex = false;
            // A row of 0 or more is an open slot and a negative one means that none fits. This
            // search is the yardstick the list is held against.
            const bool fits = DraftModule::FindOpenRosterRow(int32_t(candidates.Number(k, c.GetPlayerIdCol())), team,
                                                             candidates.Text(k, c.GetPositionCol()), slot, true,
                                                             lastOpenRow, usedFlex) >= 0;
            EXPECT_EQ(listed[size_t(k)], fits)
                << "team " << team << " " << candidates.Text(k, c.GetPlayerNameCol()).toStdString();
            // Counts pairs of team and player, so one player can add up to twelve.
            left += fits ? 0 : 1;
        }
    }
    // Some players fit no slot of some teams: the check saw both answers.
    EXPECT_GT(left, 0);
}

}  // namespace

namespace {

TEST(DraftIntellTest, ACompactTableHoldsMoreRecordsThanAPlayerTable)
{
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    auto table = std::make_unique<PlayerS>();
    table->SetupDummyArray();
    // Goes 500 records past the fixed slots, so that the rows checked at the end lie beyond them.
    const int32_t n = PlayerS::recordSlots + 500;
    for (int32_t i = 0; i < n; ++i)
        table->AddPlayerByValue(i + 1, 0, QStringLiteral("P%1").arg(i), QStringLiteral("QB"), i, i, 0, 0, n - i, 0,
                                QString(), i);
    ASSERT_EQ(table->rows(), n);
    const IndexVector byAdp = table->SortByField(table->GetADPCol(), true);
    EXPECT_EQ(byAdp.front(), n - 1);
    EXPECT_EQ(table->getPlayerArray().Text(n - 1, table->GetPlayerNameCol()), QStringLiteral("P%1").arg(n - 1));
    // Rows past the slots must also answer the dirty check, and a row just added by value counts
    // as unchanged.
    EXPECT_FALSE(table->RowDirty(n - 1));
}

}  // namespace
