#include "draft/PickAfterRosterChange.h"

#include "draft/DemoDraftLeague.h"
#include "draft/RosterBoardWindow.h"

#include <gtest/gtest.h>

namespace {

// A window that recomputed for the board's "RosterChange" leaves the pick announced right after
// it alone; a pick that no board announced, or the next one, recomputes.
TEST(PickAfterRosterChangeTest, OnlyThePickRightAfterTheBoardsRosterChangeNeedsNoRecomputation)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    PickAfterRosterChange follower;
    EXPECT_TRUE(follower.PickNeedsRecompute()) << "no board";
    RosterBoard::CreateHidden();
    EXPECT_TRUE(follower.PickNeedsRecompute()) << "no roster change";
    follower.RosterChangeShown();
    EXPECT_FALSE(follower.PickNeedsRecompute());
    EXPECT_TRUE(follower.PickNeedsRecompute()) << "one pick only";
    follower.RosterChangeShown();
    RosterBoard::Unload();
    EXPECT_TRUE(follower.PickNeedsRecompute()) << "the board gone";
}

}  // namespace
