/*
 * Checks when work handed to HeldWork runs: at once, or from the event loop after whatever holds
 * it has ended. The tests hold it with a processing scope, a closed league database or a frozen
 * projections window, then let go and wait until the work has run. Work waits by owner, and an
 * owner is just an address. The list of names in the fixture shows what ran and in which order.
 */
#include "shell/HeldWork.h"

#include "common/AppDefaultsClass.h"
#include "common/ProcessingModule.h"
#include "common/ProcessingProjections.h"
#include "common/ProcessingScope.h"
#include "support/CoreApplication.h"
#include "support/WaitFor.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The projections window freezing itself, which holds work as a long operation does.
struct SelfFreezingProjections : ProcessingProjections {
    // Freeze and UnFreeze do nothing because the test sets the flag itself; the thaw thus comes
    // without a call that could announce it.
    void Freeze() override {}
    void UnFreeze() override {}
    bool frozen() const override { return isFrozen; }
    bool isFrozen = false;
};

class HeldWorkTest : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }
    // Waiting work captures the fixture and the waiting list outlives it, so both owners are
    // forgotten here. The projections pointer and the busy flag are global too, and left set they
    // could hold up the next test.
    void TearDown() override
    {
        HeldWork::Forget(&owner);
        HeldWork::Forget(&other);
        ProcessingModule::SetProjections(nullptr);
        ProcessingModule::gBusy = false;
    }

    // Work of the owner that notes its name when it runs.
    std::function<void()> noting(const QString& name)
    {
        return [this, name] { ran << name; };
    }
    bool nothingWaits() const { return !HeldWork::Waits(&owner) && !HeldWork::Waits(&other); }

    // Only the addresses of these two serve, as keys; their values are not read.
    int owner = 0;
    int other = 0;
    QStringList ran;
};

TEST_F(HeldWorkTest, WorkRunsAtOnceWhileNoOperationIsUnderway)
{
    EXPECT_FALSE(HeldWork::Held());
    HeldWork::Run(&owner, noting("tick"));
    EXPECT_EQ(ran, QStringList{"tick"});
    EXPECT_FALSE(HeldWork::Waits(&owner));
}

TEST_F(HeldWorkTest, WorkOfAnOperationsPumpWaitsAndRunsFromTheEventLoopAfterItsEnd)
{
    const struct {
        HeldWork::Waiting waiting;
        QStringList runs;
    } cases[] = {
        {HeldWork::Waiting::Once, {"1"}},  // one tick stands for those that came after it
        {HeldWork::Waiting::Each, {"1", "2", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runs.join(u',').toStdString());
        ran.clear();
        {
            // The operation lasts as long as this object, so the closing brace of the block ends
            // it.
            ProcessingScope operation;
            EXPECT_TRUE(HeldWork::Held());
            for (const char* name : {"1", "2", "3"})
                HeldWork::Run(&owner, noting(QString::fromLatin1(name)), c.waiting);
            // The operation's own pump runs none of it.
            QCoreApplication::processEvents();
            EXPECT_TRUE(ran.isEmpty());
        }
        // Not from the end of the operation either: from the event loop.
        EXPECT_TRUE(ran.isEmpty());
        // The next case uses the same owners, so nothing may be left waiting from this one.
        ASSERT_TRUE(WaitFor([&] { return nothingWaits(); }));
        EXPECT_EQ(ran, c.runs);
    }
}

TEST_F(HeldWorkTest, LaterWorkOfAnOwnerThatWaitsQueuesBehindItEvenOnceTheOperationHasEnded)
{
    {
        ProcessingScope operation;
        HeldWork::Run(&owner, noting("held"), HeldWork::Waiting::Each);
    }
    // The operation is over, but no event has been processed and "held" still waits. Running this
    // at once would put it ahead of older work.
    HeldWork::Run(&owner, noting("after"), HeldWork::Waiting::Each);
    // This owner has nothing waiting, so its work runs on the spot, before the two older entries
    // of the first owner.
    HeldWork::Run(&other, noting("other"));
    EXPECT_EQ(ran, QStringList{"other"});
    ASSERT_TRUE(WaitFor([&] { return nothingWaits(); }));
    EXPECT_EQ(ran, QStringList({"other", "held", "after"}));
}

TEST_F(HeldWorkTest, ForgottenWorkNeverRunsAndTheOthersStillDo)
{
    {
        ProcessingScope operation;
        HeldWork::Run(&owner, noting("forgotten"));
        HeldWork::Run(&other, noting("kept"));
        // Forgets while the operation still holds both entries, so the one of the other owner has
        // to survive the removal.
        HeldWork::Forget(&owner);
    }
    ASSERT_TRUE(WaitFor([&] { return nothingWaits(); }));
    EXPECT_EQ(ran, QStringList{"kept"});
}

TEST_F(HeldWorkTest, WorkThatNeedsTheLeagueWaitsWhileItsDatabaseIsClosed)
{
    QTemporaryDir dir;
    const db::DatabaseRef league = db::Database::Create(dir.filePath("league.mdb"));
    gLeagueDb = nullptr;
    // Held by the missing database alone, as no operation is underway; the work below does not
    // need the league and runs at once.
    HeldWork::Run(&owner, noting("poll"), HeldWork::Waiting::Once, HeldWork::Needs::League);
    HeldWork::Run(&other, noting("tick"));
    EXPECT_EQ(ran, QStringList{"tick"});
    // A turn of the event loop with the database still closed must not release the work.
    QCoreApplication::processEvents();
    EXPECT_TRUE(HeldWork::Waits(&owner));
    // Assigning the global is enough: HeldWork gets no call that tells it the league is open
    // again.
    gLeagueDb = league;
    ASSERT_TRUE(WaitFor([&] { return nothingWaits(); }));
    // The global outlives the test, and the next one must find no league open.
    gLeagueDb = nullptr;
    EXPECT_EQ(ran, QStringList({"tick", "poll"}));
}

TEST_F(HeldWorkTest, TheProjectionsWindowFrozenOnItsOwnHoldsWorkUntilItThaws)
{
    SelfFreezingProjections projections;
    ProcessingModule::SetProjections(&projections);
    projections.isFrozen = true;
    HeldWork::Run(&owner, noting("tick"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(HeldWork::Waits(&owner));
    // Thawed without an end of an operation: the work still runs.
    projections.isFrozen = false;
    // Waits for the work itself, as letting go of the flag runs nothing directly.
    ASSERT_TRUE(WaitFor([&] { return !ran.isEmpty(); }));
    EXPECT_EQ(ran, QStringList{"tick"});
}

}  // namespace
