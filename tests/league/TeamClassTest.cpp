/*
 * Checks how TeamClass turns fractional counts into whole numbers, and its values before anything
 * is set.
 */
#include "league/TeamClass.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

namespace {

TEST(TeamClassTest, WholeNumbersRoundHalvesToEven)
{
    TeamClass team;
    team.setOpenStarters(2.5);
    EXPECT_EQ(team.OpenStarters(), 2);
    team.setOpenStarters(3.5);
    EXPECT_EQ(team.OpenStarters(), 4);
    team.setReserves(-1.5);
    EXPECT_EQ(team.reserves(), -2);
    // 40000 is above 32767, the 16-bit maximum.
    EXPECT_THROW(team.setTotalStarters(40000), rt::Error);
    EXPECT_EQ(team.name(), "");
    EXPECT_FALSE(team.myTeam());
}

}  // namespace
