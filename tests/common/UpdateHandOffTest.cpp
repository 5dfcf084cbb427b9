/*
 * Checks the start-up decision to hand over to the updater: a waiting build with a readable
 * version starts it, while a missing build, an empty version or a failed start returns false. The
 * recording starter keeps the program, arguments and working folder of a start for the checks and
 * can be told to fail.
 */
#include "common/UpdateHandOff.h"

#include "common/ErrorLog.h"
#include "common/VersionFile.h"
#include "CommonFixture.h"
#include "support/RecordingProcessStarter.h"
#include "support/TestFiles.h"

namespace {

class UpdateHandOffTest : public CommonFixture {
protected:
    RecordingProcessStarter starter;
};

TEST_F(UpdateHandOffTest, WaitingBuildStartsTheUpdaterWithTheUpperCaseSportCode)
{
    WriteTestFile(path("fb.exe"), "build");
    // The version passed on is the part after the colon, 1.8.24.
    WriteTestFile(path("swver.txt"), "\"Version:1.8.24\"\r\n");
    EXPECT_TRUE(UpdateHandOff::AtStartup(dir.path(), "/opt/prog", starter));
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, "/opt/prog/QuorvantelUpdater");
    EXPECT_EQ(starter.starts[0].arguments, (QStringList{"FB", "2016", "1.8.24"}));
    EXPECT_EQ(starter.starts[0].workingFolder, "/opt/prog");
}

TEST_F(UpdateHandOffTest, NoHandOffWithoutVersionOrWhenTheUpdaterWillNotStart)
{
    WriteTestFile(path("fb.exe"), "build");
    WriteTestFile(path("swver.txt"), "\"\"\r\n");
    EXPECT_FALSE(UpdateHandOff::AtStartup(dir.path(), "/opt/prog", starter));
    EXPECT_TRUE(starter.starts.empty());
    // Now the version is there, so only the starter's refusal can stop the hand-off.
    WriteTestFile(path("swver.txt"), "\"1.9\"\r\n");
    starter.succeeds = false;
    EXPECT_FALSE(UpdateHandOff::AtStartup(dir.path(), "/opt/prog", starter));
    EXPECT_TRUE(ReadTestFile(path("err.txt")).contains("Update hand-off failed: cannot start /opt/prog/QuorvantelUpdater"));
}

TEST_F(UpdateHandOffTest, StaleVersionIsReplacedByTheRunningOne)
{
    // No build waits here, so 9.9 describes nothing to install and is overwritten with the running
    // version.
    WriteTestFile(path("swver.txt"), "\"9.9\"\r\n");
    EXPECT_FALSE(UpdateHandOff::AtStartup(dir.path(), "/opt/prog", starter));
    EXPECT_EQ(VersionFile::ReadVersion(path("swver.txt")), Calculations::VersionText());
    EXPECT_TRUE(starter.starts.empty());
}

TEST(UpdateHandOffNames, LowerCaseWhateverTheCommandLine)
{
    EXPECT_EQ(UpdateHandOff::WaitingBuildName("FB"), "fb.exe");
    EXPECT_EQ(UpdateHandOff::WaitingJarName("bb"), "bb.jar");
}

}  // namespace
