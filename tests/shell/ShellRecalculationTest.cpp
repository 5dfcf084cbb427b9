#include "StartupFixture.h"

#include "shell/ShellRecalculation.h"
#include "support/DispatchedAppEvents.h"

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

}  // namespace
