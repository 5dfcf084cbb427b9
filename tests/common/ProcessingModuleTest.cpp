/*
 * Exercises the guard around long operations: beginning one disables Save, freezes the projections
 * and marks the program busy, and ending it reverses all three. The guard's state is global, so
 * each test holds a GuardedWindows that registers the fakes and resets the guard afterwards.
 */
#include "common/ProcessingModule.h"
#include "common/ProcessingScope.h"

#include "ProcessingFakes.h"
#include "support/ScriptedMessageService.h"

#include <gtest/gtest.h>

namespace {

using namespace ProcessingModule;

TEST(ProcessingModuleTest, BeginAndEndSwitchSaveFreezeAndTheBusyMark)
{
    GuardedWindows windows;
    BeginProcessing();
    EXPECT_TRUE(IsProcessing());
    EXPECT_FALSE(windows.setupForm.saveEnabled);
    EXPECT_TRUE(windows.projections.isFrozen);
    EndProcessing();
    EXPECT_FALSE(IsProcessing());
    EXPECT_TRUE(windows.setupForm.saveEnabled);
    EXPECT_FALSE(windows.projections.isFrozen);
}

TEST(ProcessingModuleTest, BeginsAreNotCounted)
{
    GuardedWindows windows;
    BeginProcessing();
    BeginProcessing();
    // A single end finishes both begins, so an inner operation that ends also ends the outer one's
    // guard.
    EndProcessing();
    EXPECT_FALSE(IsProcessing());
}

TEST(ProcessingModuleTest, FrozenProjectionsReadAsBusyAndAnUnshownSetupFormIsLeftAlone)
{
    GuardedWindows windows;
    windows.projections.isFrozen = true;
    EXPECT_TRUE(IsProcessing());
    windows.projections.isFrozen = false;

    SetSetupForm(nullptr);
    // Set to false by hand so that an EndProcessing that still reached the form would show up as
    // true.
    windows.setupForm.saveEnabled = false;
    BeginProcessing();
    EndProcessing();
    EXPECT_FALSE(windows.setupForm.saveEnabled);
}

TEST(ProcessingModuleTest, FailedFreezeUndoesTheBeginAndReachesTheCaller)
{
    GuardedWindows windows;
    windows.projections.failFreeze = true;
    EXPECT_THROW(BeginProcessing(), std::runtime_error);
    EXPECT_FALSE(IsProcessing());
    EXPECT_TRUE(windows.setupForm.saveEnabled);
}

TEST(ProcessingModuleTest, FailedUnFreezeIsReportedAndTheGuardStillEnds)
{
    ScriptedMessageService messages;
    GuardedWindows windows;
    BeginProcessing();
    windows.projections.failUnFreeze = true;
    EndProcessing();
    // Reads the mark itself because the fake stays frozen after its failed UnFreeze, and
    // IsProcessing would still answer true.
    EXPECT_FALSE(gBusy);
    EXPECT_TRUE(windows.setupForm.saveEnabled);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "redraw failed");
    EXPECT_TRUE(messages.shown[0].system);
}

TEST(ProcessingModuleTest, ScopeEndsTheGuardWhenTheOperationFails)
{
    GuardedWindows windows;
    try {
        // Its destructor runs while the exception unwinds, before the handler is entered.
        ProcessingScope busy;
        EXPECT_TRUE(IsProcessing());
        throw std::runtime_error("recalculation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(IsProcessing());
    EXPECT_TRUE(windows.setupForm.saveEnabled);
}

}  // namespace
