/*
 * Tests the progress presenter against a recording window and the real processing guard with fake
 * windows behind it. A start shows the window and begins the guard, Value moves the bar, and
 * StopIt hides the window and ends the run. Cancelling only raises a flag and hides the window;
 * the operation is expected to notice and stop.
 */
#include "common/ProgressPresenter.h"
#include "common/ProgressScope.h"
#include "common/ProgressWindow.h"

#include "ProcessingFakes.h"

#include <gtest/gtest.h>

namespace {

struct FakeProgressWindow : ProgressWindow {
    void Load() override { ++loads; }
    void ShowBar(int value) override { bar = value; }
    void ShowCaptions(const QString& c, const QString& cancel) override
    {
        caption = c;
        cancelCaption = cancel;
    }
    void ShowCancelEnabled(bool enabled) override { cancelEnabled = enabled; }
    void ShowWindow() override { visible = true; }
    void HideWindow() override { visible = false; }
    void Present() override { ++presents; }

    int loads = 0;
    // Outside the bar's range, so a 0 after start proves that the presenter set it.
    int bar = -1;
    QString caption;
    QString cancelCaption;
    bool cancelEnabled = true;
    bool visible = false;
    int presents = 0;
};

class ProgressPresenterTest : public ::testing::Test {
protected:
    // Declared first so that the fakes are registered before the presenter exists and are
    // unregistered only after it is gone.
    GuardedWindows windows;
    FakeProgressWindow window;
    ProgressPresenter progress{&window};
};

TEST_F(ProgressPresenterTest, StartShowsTheWindowWithAnEmptyBarAndBeginsTheGuard)
{
    progress.start("Creating Report...", "Cancel");
    EXPECT_TRUE(window.visible);
    EXPECT_EQ(window.bar, 0);
    EXPECT_EQ(window.caption, "Creating Report...");
    EXPECT_EQ(window.cancelCaption, "Cancel");
    EXPECT_EQ(window.presents, 1);
    EXPECT_TRUE(progress.Running());
    EXPECT_FALSE(windows.setupForm.saveEnabled);

    progress.Value(0.4);
    // Stopping fills the bar to 100 even though the last value was 0.4; the next start has to
    // bring it back to 0.
    progress.StopIt();
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(window.bar, 100);
    EXPECT_FALSE(progress.Running());

    progress.start("Recalculating...", "Stop");
    EXPECT_TRUE(window.visible);
    EXPECT_EQ(window.bar, 0);
    EXPECT_EQ(window.caption, "Recalculating...");
    // Two starts but one load: the window is kept and reused between runs.
    EXPECT_EQ(window.loads, 1);
}

TEST_F(ProgressPresenterTest, ValueIsAFractionOfAWholeNumberBar)
{
    struct Case {
        double fraction;
        int bar;
    };
    // Halves go to the even number: 12.5 becomes 12 and 37.5 becomes 38. Fractions outside 0 to 1
    // are clamped. GetValue answers from the rounded bar, so 0.125 reads back as 0.12.
    for (const Case& c : {Case{0.5, 50}, Case{0.125, 12}, Case{0.375, 38}, Case{1.2, 100}, Case{-0.1, 0}}) {
        progress.Value(c.fraction);
        EXPECT_EQ(window.bar, c.bar) << c.fraction;
        EXPECT_DOUBLE_EQ(progress.GetValue(), c.bar / 100.0);
    }
}

TEST_F(ProgressPresenterTest, CancelHidesAtOnceButTheGuardHoldsUntilTheOperationStops)
{
    progress.start("Downloading...", "Cancel");
    progress.CancelPressed();
    EXPECT_FALSE(window.visible);
    EXPECT_TRUE(progress.Cancelled());
    // The operation is still working at this point, so the projections stay frozen and Save stays
    // off until StopIt.
    EXPECT_TRUE(progress.Running());
    EXPECT_TRUE(windows.projections.isFrozen);

    progress.StopIt();
    EXPECT_FALSE(progress.Cancelled());
    EXPECT_FALSE(progress.Running());

    progress.start("Downloading...", "Cancel");
    progress.CancelPressed();
    // No StopIt comes between, so start itself has to clear the earlier cancel, or the new run
    // would look cancelled from its first step.
    progress.start("Downloading...", "Cancel");
    EXPECT_FALSE(progress.Cancelled());
}

TEST_F(ProgressPresenterTest, CloseRequestCountsAsCancelOnlyWhileCancelIsEnabled)
{
    // Set before start and still in force after it: starting a run does not enable Cancel again.
    progress.EnableCancel(false);
    EXPECT_FALSE(window.cancelEnabled);
    progress.start("Importing...", "Cancel");
    progress.CloseRequested();
    EXPECT_TRUE(window.visible);
    EXPECT_FALSE(progress.Cancelled());

    progress.EnableCancel(true);
    progress.CloseRequested();
    EXPECT_FALSE(window.visible);
    EXPECT_TRUE(progress.Cancelled());
}

TEST_F(ProgressPresenterTest, FirstStartKeepsAGuardBegunBeforeIt)
{
    ProcessingModule::BeginProcessing();
    progress.start("Building...", "Cancel");
    // Looks at the recorded calls as well, since an unfreeze followed by a new freeze would leave
    // the final state looking right.
    EXPECT_FALSE(windows.projections.calls.contains("UnFreeze"));
    EXPECT_TRUE(windows.projections.isFrozen);
}

TEST_F(ProgressPresenterTest, AfterStopItTheProgramIsBusyOnlyWhileProjectionsAreFrozen)
{
    progress.start("Building...", "Cancel");
    progress.StopIt();
    EXPECT_FALSE(ProcessingModule::IsProcessing());
    windows.projections.isFrozen = true;
    EXPECT_TRUE(ProcessingModule::IsProcessing());
}

TEST_F(ProgressPresenterTest, ScopeStopsAndReenablesCancelWhenTheOperationFails)
{
    try {
        // The last argument turns Cancel off for this run. Leaving the scope through the exception
        // must both stop the run and turn Cancel back on.
        ProgressScope run(progress, "Creating Report...", false);
        EXPECT_FALSE(progress.EnableCancel());
        EXPECT_TRUE(window.visible);
        throw std::runtime_error("report failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(window.visible);
    EXPECT_TRUE(progress.EnableCancel());
    EXPECT_FALSE(progress.Running());
}

TEST(ProgressPresenterPlaceTest, CentredOverTheOwnerAtAThirdOfItsHeight)
{
    // Across, the centre of the owner less half the window: 100 + 600 - 133 = 567. Down, a third
    // of the owner's 900 below its top: 360. The window's own height plays no part.
    EXPECT_EQ(ProgressPresenter::LoadPlace(QRect(100, 60, 1200, 900), QSize(266, 63)),
              QPoint(100 + 600 - 133, 60 + 300));
}

TEST(ProgressServiceTest, HeadlessDefaultKeepsTheGuard)
{
    GuardedWindows windows;
    Progress().start("Working...", "Cancel");
    EXPECT_TRUE(Progress().Running());
    // The service is shared by the whole process, so the run is ended here and not left for later
    // tests.
    Progress().StopIt();
    EXPECT_FALSE(Progress().Running());
}

}  // namespace
