#include "common/PumpPace.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace {

// Outside a run of quick steps a window's refresh runs at once; inside one it waits, once per
// window with its latest refresh, for the pace, and what is still waiting runs when the run ends.
TEST(PumpPaceTest, RefreshesWaitForThePaceOnlyWhileARunDefersThem)
{
    QStringList ran;
    const int board = 1, top100 = 2, summary = 3;
    PumpPace::Refresh(&board, [&] { ran << "board now"; });
    EXPECT_EQ(ran, QStringList{"board now"});

    ran.clear();
    {
        PumpPace::Deferring run;
        PumpPace::Refresh(&top100, [&] { ran << "top100 after pick 1"; });
        PumpPace::Refresh(&board, [&] { ran << "board after pick 1"; });
        PumpPace::Refresh(&top100, [&] { ran << "top100 after pick 2"; });
        EXPECT_TRUE(ran.isEmpty());
        PumpPace::RunDeferred();
        EXPECT_EQ(ran, (QStringList{"top100 after pick 2", "board after pick 1"}));

        ran.clear();
        PumpPace::Refresh(&summary, [&] { ran << "summary after pick 3"; });
        PumpPace::Refresh(&top100, [&] {
            ran << "top100 after pick 3";
            // Left while the waiting ones run: it waits for the next pump.
            PumpPace::Refresh(&board, [&] { ran << "board from the top100"; });
        });
        PumpPace::Forget(&summary);
        PumpPace::RunDeferred();
        EXPECT_EQ(ran, QStringList{"top100 after pick 3"});
    }
    EXPECT_EQ(ran, (QStringList{"top100 after pick 3", "board from the top100"}));

    ran.clear();
    PumpPace::RunDeferred();
    EXPECT_TRUE(ran.isEmpty());
}

// A new long operation pumps at its first step, with the window refreshes left to the pace brought
// up to date before the windows paint.
TEST(PumpPaceTest, TheFirstStepOfAnOperationPumpsAfterTheWaitingRefreshes)
{
    QStringList ran;
    const int top100 = 1;
    PumpPace::Deferring run;
    PumpPace::Refresh(&top100, [&] { ran << "top100"; });
    PumpPace::Restart();
    EXPECT_TRUE(PumpPace::PumpIfDue([&] { ran << "pump"; }));
    EXPECT_EQ(ran, (QStringList{"top100", "pump"}));
}

// A window that goes while the refreshes run is not called after it went.
TEST(PumpPaceTest, AWindowTakenAwayByAnEarlierRefreshIsNotRefreshed)
{
    QStringList ran;
    const int closer = 1, closed = 2;
    {
        PumpPace::Deferring run;
        PumpPace::Refresh(&closer, [&] {
            ran << "closer";
            PumpPace::Forget(&closed);
        });
        PumpPace::Refresh(&closed, [&] { ran << "closed"; });
    }
    EXPECT_EQ(ran, QStringList{"closer"});
}

}  // namespace
