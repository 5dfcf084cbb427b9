/*
 * Checks the updater from its command line to the exchange of the program and jar.
 * ParseCommandLine supplies sport, season and version; Timer1_Timer then takes fb.exe and fb.jar
 * from the data folder, compares them with their lines in swver.txt, puts them into the program
 * folder with backups and starts the new program. Process starts are only recorded, and a rename
 * function can be passed in to make a chosen step fail. The failure tests share one set of checks
 * for the state that must remain.
 */
#include "tools/maintenance/UpdaterPresenter.h"

#include "common/VersionFile.h"
#include "support/CoreApplication.h"
#include "support/RecordingProcessStarter.h"
#include "support/ScriptedMessageService.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

TEST(UpdaterPresenterTest, CommandLineNeedsExactlyThreeWords)
{
    struct Case {
        QStringList arguments;
        bool accepted;
        const char* sport;
        const char* text;
    };
    // The three words may also arrive as a single argument, which is trimmed and split at blanks.
    // In "fb 2016  1.9" the double blank yields an empty fourth word, so it is refused. Sport and
    // version are put in upper case, which turns 1.9b into 1.9B.
    const Case cases[] = {
        {{"fb", "2016", "1.9b"}, true, "FB", "Updating to version 1.9B ..."},
        {{"FB", "2016", "1.9"}, true, "FB", "Updating to version 1.9 ..."},
        {{" bb 2016 1.9 "}, true, "BB", "Updating to version 1.9 ..."},
        {{"fb 2016  1.9"}, false, "", ""},
        {{}, false, "", ""},
        {{"fb", "2016", "1.9", "x"}, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u'|').toStdString());
        // A new message service for each case, so a refusal must account for exactly one message
        // of its own.
        ScriptedMessageService messages;
        RecordingProcessStarter starter;
        UpdaterPresenter presenter(QStringLiteral("/prog"), QStringLiteral("/docs"), starter);
        EXPECT_EQ(presenter.ParseCommandLine(c.arguments), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(presenter.sportCode(), c.sport);
            EXPECT_EQ(presenter.season(), "2016");
            EXPECT_EQ(presenter.UpdatingText(), c.text);
            EXPECT_TRUE(messages.shown.empty());
        } else {
            EXPECT_EQ(messages.prompts(), QStringList{"Incorrect arguments"});
        }
    }
}

TEST(UpdaterPresenterTest, DataFolderFollowsSportAndSeason)
{
    RecordingProcessStarter starter;
    UpdaterPresenter presenter(QStringLiteral("/prog"), QStringLiteral("/home/u/Documents"), starter);
    ASSERT_TRUE(presenter.ParseCommandLine({"bb", "2016", "1.9"}));
    // The folder is built from the parsed sport and season, so parsing has to come first; "bb"
    // gives TolvernBaseball.
    presenter.SetPaths();
    EXPECT_EQ(presenter.dataFolder(), "/home/u/Documents/Quorvantel/TolvernBaseball 2016");
}

class UpdaterInstallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureCoreApplication();
        programFolder = root.filePath(QStringLiteral("prog"));
        // Must match the path the presenter derives from "fb", "2016" and the docs folder, or it
        // would find nothing waiting.
        dataFolder = root.filePath(QStringLiteral("docs/Quorvantel/TolvernFootball 2016"));
        QDir().mkpath(programFolder);
        QDir().mkpath(dataFolder);
    }

    void oldProgram()
    {
        WriteTestFile(program(), "old program");
        WriteTestFile(jar(), "old jar");
    }

    // The waiting files with their lines in "swver.txt".
    void waiting(bool withJar, bool withProgram, const QByteArray& listedProgram = "new program")
    {
        // With a flag off, the file is neither written nor listed, but one that is already there
        // is not removed either. Repeated calls in one test therefore rely on the previous install
        // having cleared the folder.
        std::vector<VersionFile::Entry> entries;
        if (withProgram) {
            WriteTestFile(dataFolder + "/fb.exe", "new program");
            // The line for fb.exe is measured from this separate file and then given the name
            // fb.exe. Passing another content makes the line disagree with the waiting program;
            // with the default they match.
            WriteTestFile(root.filePath("listed"), listedProgram);
            entries.push_back(*VersionFile::Measure(root.filePath("listed"), "fb.exe"));
        }
        if (withJar) {
            WriteTestFile(dataFolder + "/fb.jar", "new jar");
            entries.push_back(*VersionFile::Measure(dataFolder + "/fb.jar", "fb.jar"));
        }
        ASSERT_TRUE(VersionFile::Write(dataFolder + "/swver.txt", "1.9", entries));
    }

    void install(ProgramInstall programInstall = {}, QString folder = {})
    {
        // Each call uses a new presenter, as each run of the updater would. An empty folder
        // argument means the usual program folder.
        UpdaterPresenter presenter(folder.isEmpty() ? programFolder : folder, root.filePath("docs"), starter, 200,
                                   std::move(programInstall));
        ASSERT_TRUE(presenter.ParseCommandLine({"fb", "2016", "1.9"}));
        // The timer handler is called directly, so no event loop is needed and the install is
        // finished when it returns.
        presenter.Timer1_Timer();
    }

    // Installed files have other names than waiting ones: fb.exe becomes TolvernFootball and
    // fb.jar becomes MorvessaFB.jar.
    QString program() const { return programFolder + "/TolvernFootball"; }
    QString jar() const { return programFolder + "/MorvessaFB.jar"; }
    bool nothingWaits() const
    {
        return !QFile::exists(dataFolder + "/fb.exe") && !QFile::exists(dataFolder + "/fb.jar");
    }
    QStringList started() const
    {
        QStringList programs;
        for (const auto& start : starter.starts)
            programs << start.program;
        return programs;
    }

    QTemporaryDir root;
    QString programFolder;
    QString dataFolder;
    ScriptedMessageService messages;
    RecordingProcessStarter starter;
};

TEST_F(UpdaterInstallTest, InstallsWhatWaitsKeepingBackupsAndStartsTheNewProgram)
{
    // One row describes the files before and after an install. "<missing>" is the text
    // ReadTestFile gives for a file that does not exist. Only a file that gets replaced leaves a
    // backup, so "jar only" has none for the program, and it starts nothing.
    struct Case {
        const char* name;
        bool oldFiles;
        bool jar;
        bool program;
        const char* programAfter;
        const char* jarAfter;
        const char* programBackup;
        const char* jarBackup;
        bool startsProgram;
    };
    const Case cases[] = {
        {"both", true, true, true, "new program", "new jar", "old program", "old jar", true},
        {"jar only", true, true, false, "old program", "new jar", "<missing>", "old jar", false},
        {"program only", true, false, true, "new program", "old jar", "old program", "<missing>", true},
        {"first install", false, true, true, "new program", "new jar", "<missing>", "<missing>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The program folder is emptied for each case, otherwise a backup from the previous one
        // could satisfy or spoil the checks.
        QDir(programFolder).removeRecursively();
        QDir().mkpath(programFolder);
        starter.starts.clear();
        if (c.oldFiles)
            oldProgram();
        waiting(c.jar, c.program);
        install();
        EXPECT_TRUE(messages.shown.empty()) << messages.prompts().join(u'\n').toStdString();
        EXPECT_EQ(ReadTestFile(program()), c.programAfter);
        EXPECT_EQ(ReadTestFile(jar()), c.jarAfter);
        EXPECT_EQ(ReadTestFile(program() + ".backup"), c.programBackup);
        EXPECT_EQ(ReadTestFile(jar() + ".backup"), c.jarBackup);
        EXPECT_EQ(started(), c.startsProgram ? QStringList{program()} : QStringList{});
        EXPECT_TRUE(nothingWaits());
        if (c.program) {
            EXPECT_TRUE(QFileInfo(program()).isExecutable());
        }
        // New files pass through a name ending in ".new" before they take their final one; none
        // may remain after a successful install.
        EXPECT_EQ(QDir(programFolder).entryList(QDir::Files | QDir::Hidden).filter(".new").size(), 0);
    }
    // The recorded start is that of the last case, "first install", since the list is cleared at
    // the top of each round.
    ASSERT_FALSE(starter.starts.empty());
    EXPECT_TRUE(starter.starts[0].arguments.isEmpty());
    EXPECT_EQ(starter.starts[0].workingFolder, programFolder);
}

TEST_F(UpdaterInstallTest, AnOlderBackupIsReplaced)
{
    oldProgram();
    // QFile::rename does not overwrite an existing file, so a backup left by an earlier update is
    // an obstacle that the install has to deal with. Only the latest replaced program is kept.
    WriteTestFile(program() + ".backup", "older program");
    waiting(true, true);
    install();
    EXPECT_EQ(ReadTestFile(program() + ".backup"), "old program");
}

// Every failure: one message naming the cause, the old program and jar in place, nothing left
// waiting, the old program started.
class UpdaterFailureTest : public UpdaterInstallTest {
protected:
    void expectFailure(const QString& cause, const QString& folder = {})
    {
        // Stops here unless there is exactly one message, because the next lines read the first
        // entry.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].prompt.startsWith("The update to version 1.9 could not be installed: ")) << messages.shown[0].prompt.toStdString();
        EXPECT_TRUE(messages.shown[0].prompt.contains(cause)) << messages.shown[0].prompt.toStdString();
        EXPECT_TRUE(nothingWaits());
        // With another folder the install never aimed at programFolder, so its contents would
        // prove nothing; only the message and the cleared data folder are checked.
        if (folder.isEmpty()) {
            EXPECT_EQ(ReadTestFile(program()), "old program");
            EXPECT_EQ(ReadTestFile(jar()), "old jar");
            EXPECT_EQ(started(), QStringList{program()});
            // The list is sorted by name and must match exactly, which also rules out leftover
            // ".backup" and ".new" files.
            EXPECT_EQ(QDir(programFolder).entryList(QDir::Files | QDir::Hidden), (QStringList{"MorvessaFB.jar", "TolvernFootball"}));
        }
    }
};

TEST_F(UpdaterFailureTest, BuildThatFailsItsCheck)
{
    oldProgram();
    // The waiting fb.exe holds "new program" while its line was measured from "other program". The
    // jar agrees with its own line, yet the old jar must stay too: the update is installed as a
    // whole or not at all.
    waiting(true, true, "other program");
    install();
    expectFailure("fb.exe is damaged");
}

TEST_F(UpdaterFailureTest, BuildWithoutItsLine)
{
    oldProgram();
    waiting(true, false);
    // Written after swver.txt, which lists only the jar, so the program waits without a line to
    // check it against.
    WriteTestFile(dataFolder + "/fb.exe", "new program");
    install();
    expectFailure("no checksum for fb.exe");
}

TEST_F(UpdaterFailureTest, MainProgramStillRunningAfterTheWait)
{
    oldProgram();
    waiting(true, true);
    // No lic.dat exists in this fixture, hence O_CREAT. The shared lock is held until install has
    // returned, so waiting does not help the updater.
    const int lock = ::open((dataFolder + "/lic.dat").toLocal8Bit().constData(), O_RDONLY | O_CREAT, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_SH), 0);
    install();
    ::close(lock);
    expectFailure("the program is still running");
}

TEST_F(UpdaterFailureTest, SecondRenameFailingPutsTheOldProgramBack)
{
    oldProgram();
    waiting(true, true);
    const QString target = program();
    // Refuses only the step from ".new" to the final program name and passes other renames on.
    // Moving the old program to its backup and back again therefore works, which is what lets the
    // old state return.
    install(ProgramInstall([target](const QString& from, const QString& to) {
        return !(from == target + ".new" && to == target) && QFile::rename(from, to);
    }));
    expectFailure("cannot rename");
}

TEST_F(UpdaterFailureTest, ProgramFolderThatCannotBeWritten)
{
    // Permissions do not hold back the super-user; a kernel folder does.
    const QString folder = ::geteuid() == 0 ? QStringLiteral("/sys/kernel") : programFolder;
    oldProgram();
    waiting(true, true);
    // Without write permission on the folder, no file in it can be created, renamed or removed,
    // even though the files themselves are unchanged.
    QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner);
    install({}, folder);
    // Write permission is given back before the checks, so that the temporary folder can be
    // deleted at the end even if one of them fails.
    QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    expectFailure("cannot be written", folder == programFolder ? QString() : folder);
}

}  // namespace
