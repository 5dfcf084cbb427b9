/*
 * Checks that the shared message helper passes prompt, style, title and icon to the installed
 * message service and hands back its answer, and that the minimum and maximum helpers order
 * negative and fractional values.
 */
#include "common/Shared.h"

#include "support/ScriptedMessageService.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedTest, ShowMessageGoesThroughTheInstalledServiceAndReturnsItsAnswer)
{
    ScriptedMessageService messages;
    messages.answer(7);
    EXPECT_EQ(Shared::ShowMessage("Delete?", 36, "Leagues", "help.chm", 12, 32, true), 7);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "Delete?");
    EXPECT_EQ(messages.shown[0].style, 36);
    EXPECT_EQ(messages.shown[0].title, "Leagues");
    EXPECT_EQ(messages.shown[0].icon, 32);
    // Stays false although the call's last argument is true.
    EXPECT_FALSE(messages.shown[0].system);
}

TEST(SharedTest, ComparisonHelpers)
{
    EXPECT_EQ(Shared::MaxInt(-3, 2), 2);
    EXPECT_EQ(Shared::MinInt(-3, 2), -3);
    EXPECT_EQ(Shared::MinDouble(1.5, 1.25), 1.25);
    EXPECT_EQ(Shared::MinDouble(-0.5, 1.0), -0.5);
}

}  // namespace
