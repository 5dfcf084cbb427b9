#include "StartupFixture.h"

#include "FakeProjectionsWindow.h"
#include "common/ProgramOptions.h"
#include "panes/PaneLeague.h"
#include "shell/ShellRecalculation.h"
#include "support/DispatchedAppEvents.h"

#include <gtest/gtest.h>

namespace {

class ShellRecalculationTest : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        ASSERT_TRUE(start());
    }
};

// The recalculation without the projections window lasts the run; the raiser it announces
// through is the one installed now, as after a main window made anew.
TEST_F(ShellRecalculationTest, TheHeadlessRecalculationAnnouncesThroughTheRaiserInstalledNow)
{
    DispatchedAppEvents before;
    ShellRecalculation::FullRecalc();
    DispatchedAppEvents now;
    ShellRecalculation::FullRecalc();
    EXPECT_EQ(before.names.count("RecalcCompleted"), 1);
    EXPECT_EQ(now.names.count("RecalcCompleted"), 1);
}

// With the recalculation during the draft on, the refresh after a pick is the projections
// window's own recalculation (its guard, one redraw of its lists, the inflation it shows), not a
// recalculation behind its back that redraws its lists cell by cell; off, the window is left alone.
TEST(PickRefreshTest, APicksFullRecalculationIsTheProjectionsWindowsOwn)
{
    PaneLeague league("FB");
    if (!league.present())
        GTEST_SKIP() << "the demo league is not built";
    const bool saved = gRecalcMock;
    FakeProjectionsWindow projections;
    gProjections = &projections;
    for (bool recalc : {true, false}) {
        gRecalcMock = recalc;
        projections.calls.clear();
        ShellRecalculation::RefreshAfterPick(0, 0, nullptr);
        EXPECT_EQ(projections.calls, recalc ? QStringList{"Recalc"} : QStringList{}) << recalc;
    }
    gProjections = nullptr;
    gRecalcMock = saved;
}

}  // namespace
