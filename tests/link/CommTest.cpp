/*
 * Checks what Comm reports about the link: whether it runs, judged by a marker file in the data
 * folder, and the draft state and last pick, read from two global variables. Each test gets a
 * temporary data folder of its own.
 */
#include "link/Comm.h"

#include "common/AppDefaultsClass.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CommTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        AppDefaults().SetDataPath(folder.path(), folder.path());
    }
    void TearDown() override
    {
        // The globals outlive the fixture, so without this reset one test's link state would reach
        // the next.
        gLinkDraftActive = false;
        gLastSyncedPick = 0;
    }

    void writeMarker()
    {
        // The file stays empty, as its existence alone counts.
        QFile marker(folder.filePath("commlock.txt"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    QTemporaryDir folder;
};

TEST_F(CommTest, TheLinkRunsExactlyWhileTheMarkerFileExists)
{
    EXPECT_FALSE(Comm::IsLinkRunning());
    writeMarker();
    EXPECT_TRUE(Comm::IsLinkRunning());
    ASSERT_TRUE(QFile::remove(folder.filePath("commlock.txt")));
    EXPECT_FALSE(Comm::IsLinkRunning());
}

TEST_F(CommTest, AFolderNamedLikeTheMarkerIsNoRunningLink)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("commlock.txt"));
    EXPECT_FALSE(Comm::IsLinkRunning());
}

TEST_F(CommTest, TheQueriesAnswerTheLinkState)
{
    EXPECT_FALSE(Comm::IsDraftInProgress());
    EXPECT_EQ(Comm::GetLastSyncedPick(), 0);
    gLinkDraftActive = true;
    gLastSyncedPick = 37;
    EXPECT_TRUE(Comm::IsDraftInProgress());
    // The argument has no effect on the answer, even when negative or beyond the pick.
    for (int32_t argument : {0, 1, -5, 1000})
        EXPECT_EQ(Comm::GetLastSyncedPick(argument), 37) << argument;
}

TEST_F(CommTest, NowTextIsTheLocalTimeInTheStoredDateForm)
{
    // The text has no milliseconds, so a time read at 10:00:00.700 parses as 10:00:00.000; the
    // second of slack keeps that from looking too early.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString text = Comm::GetNowText();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    const QDateTime parsed = QDateTime::fromString(text, "yyyy-MM-dd hh:mm:ss");
    ASSERT_TRUE(parsed.isValid()) << text.toStdString();
    EXPECT_GE(parsed, before);
    EXPECT_LE(parsed, after);
}

}  // namespace
