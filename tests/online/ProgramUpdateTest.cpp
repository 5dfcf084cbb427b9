/*
 * Drives the program update end to end against a local fake site: the version check, the
 * downloads, the question whether to install, and the hand-off to the updater. The fixture serves
 * version 1.9 over an installed 1.8.23, and each test then changes the offer, sets a fault or
 * scripts an answer before calling ProgramUpdate or the presenter. Results are read from the
 * message prompts, the recorded process starts and the files left in the data folder. Settings and
 * the data folder are reached through globals, so SetUp installs them before anything runs and
 * TearDown withdraws them.
 */
#include "online/ProgramUpdate.h"
#include "common/Shared.h"

#include "common/Edition.h"
#include "common/MemorySettingsStore.h"
#include "common/ProgramGlobals.h"
#include "common/UpdateHandOff.h"
#include "common/VersionFile.h"
#include "online/HttpFilePresenter.h"
#include "online/HttpFileWindow.h"
#include "RecordingWindow.h"
#include "platform/database/Database.h"
#include "platform/net/HttpFileTransfer.h"
#include "support/CoreApplication.h"
#include "support/FakeSite.h"
#include "support/RecordingProcessStarter.h"
#include "support/ScriptedMessageService.h"
#include "support/TestFiles.h"
#include "tools/maintenance/UpdaterPresenter.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The year has to agree with the edition set in SetUp, as the program builds its request paths
// from its own edition and season.
const QString kSeason = QStringLiteral("/datafiles/2016/");
// Big enough to arrive in pieces, so that a stalled body has reported progress.
const QByteArray padding(100000, '.');

// One version file entry: name, size in bytes and SHA-256 in hex, separated by commas and ended by
// CRLF. A body of 5 bytes named a.jar gives "a.jar,5,<64 hex digits>".
QByteArray line(const QString& name, const QByteArray& body)
{
    return name.toLatin1() + ',' + QByteArray::number(body.size()) + ',' +
           QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "\r\n";
}

class ProgramUpdateTest : public ::testing::Test {
protected:
    // Before the members: the network manager needs the application object.
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    // Builds the state the tests start from. The site must be running before its url can be saved
    // as a setting, and the folders must exist before files are written into them.
    void SetUp() override
    {
        SetSettingsStore(&settings);
        Edition::Set(QStringLiteral("FB"), 2016);
        QDir().mkpath(dataFolder);
        QDir().mkpath(programFolder);
        gDataFolder = dataFolder;
        ASSERT_TRUE(site.start());
        settings.SaveSetting("Quorvantel", "Program", "DataFileHostFootball", site.url());
        // The database step before the program step finds nothing new.
        settings.SaveSetting("Quorvantel", "Program", "SiteAddress", site.url());
        site.serve("/account/fbcheck.php", "Up to date");
        presenter.boxes().userName = "user";
        presenter.boxes().password = "pass";

        // A real database file is needed as the comm body, because the program refuses a download
        // that is not one. Its bytes are read back into the last entry of files.
        db::Database::Create(root.filePath("comm.mdb"))->Execute("CREATE TABLE CommLeague (leagueId TEXT)");
        // The comm database stays last: tests fetch its body with files.back(). The plain and alt
        // bodies differ, so a test can tell which one was saved.
        files = {
            {"TolvernFootball.exe", "new build" + padding},
            {"alt/TolvernFootball.exe", "alternative build" + padding},
            {"MorvessaFB.jar", "new jar" + padding},
            {"alt/MorvessaFB.jar", "alternative jar" + padding},
            {"commfdb.mdb", ReadTestFile(root.filePath("comm.mdb"))},
        };
        for (const auto& [name, body] : files)
            site.serve(kSeason + name, body);
        // Newer than the 1.8.23 written next, so a check downloads unless a test offers something
        // else.
        offer("1.9");
        WriteTestFile(dataFolder + "/swver.txt", "\"1.8.23\"\r\n");
        WriteTestFile(dataFolder + "/commfdb.mdb", "old comm");
    }

    // The settings store is a member of this fixture, so the global pointer would dangle once the
    // test object is destroyed.
    void TearDown() override
    {
        SetSettingsStore(nullptr);
        gDataFolder.clear();
    }

    // The host's version file: the version and a line for each file, unless left out.
    void offer(const QByteArray& version, const QString& without = {})
    {
        // The quoted version comes first, in the same form as the local swver.txt. Sizes and
        // checksums are taken from files and not from what the site currently serves, which lets a
        // test serve a body that does not match its entry.
        QByteArray text = '"' + version + "\"\r\n";
        for (const auto& [name, body] : files)
            if (name != without)
                text += line(name, body);
        site.serve(kSeason + "swver.txt", text);
    }

    QStringList dataFiles() const { return QDir(dataFolder).entryList(QDir::Files); }
    // Compares the whole listing, so a leftover temporary fails it just as a waiting fb.exe or
    // fb.jar does. It looks at names only; contents need their own checks.
    bool nothingWaits() const { return dataFiles() == QStringList({"commfdb.mdb", "swver.txt"}); }

    // Members are initialised in this order: the folders are derived from root, and presenter
    // comes last because it is built from the transfer, starter, window and folders above it.
    QTemporaryDir root;
    // The data folder where the updater looks for it.
    QString dataFolder = root.filePath(QStringLiteral("docs/Quorvantel/TolvernFootball 2016"));
    QString programFolder = root.filePath(QStringLiteral("prog"));
    MemorySettingsStore settings;
    FakeSite site;
    std::vector<std::pair<QString, QByteArray>> files;
    ScriptedMessageService messages;
    RecordingProcessStarter starter;
    RecordingWindow window;
    HttpFileTransfer transfer;
    HttpFilePresenter presenter{transfer, starter, window, dataFolder, programFolder};
};

TEST_F(ProgramUpdateTest, UpToDateDownloadsNothing)
{
    // Versions compare part by part as numbers. 1.8.23 is newer than 1.8.9 because 23 exceeds 9,
    // although as text "2" sorts before "9"; likewise 1.10 is newer than 1.1. An older offer is
    // left alone just like an equal one.
    const struct {
        const char* local;
        const char* remote;
    } cases[] = {{"1.8.23", "1.8.23"}, {"1.8.23", "1.8.9"}, {"1.10", "1.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        WriteTestFile(dataFolder + "/swver.txt", '"' + QByteArray(c.local) + "\"\r\n");
        offer(c.remote);
        EXPECT_FALSE(ProgramUpdate(presenter).CheckProgramUpdate(false, false));
        EXPECT_EQ(presenter.status(), "Up to date");
        EXPECT_TRUE(presenter.checkEnabled());
        EXPECT_TRUE(nothingWaits()) << dataFiles().join(u' ').toStdString();
    }
    // The site keeps its requests across the loop: one version file per case and no build, jar or
    // comm database.
    EXPECT_EQ(site.requestedPaths(), QStringList(3, kSeason + "swver.txt"));
    EXPECT_TRUE(messages.shown.empty());
}

// Answering No still counts as a finished download: the build and jar stay in the data folder
// under short names, and the version file already says 1.9.
TEST_F(ProgramUpdateTest, InstallLaterLeavesBuildAndJarWaitingWithTheirChecksums)
{
    messages.answer(Shared::vbNo);
    EXPECT_FALSE(ProgramUpdate(presenter).CheckProgramUpdate(false, false));
    EXPECT_EQ(messages.prompts(), (QStringList{"A new version was downloaded, would you like to install it now?",
                                               "The new version will be installed next time you restart"}));
    EXPECT_EQ(ReadTestFile(dataFolder + "/fb.exe"), "new build" + padding);
    EXPECT_EQ(ReadTestFile(dataFolder + "/fb.jar"), "new jar" + padding);
    // The comm database is not part of the waiting install; it has replaced the old one by now.
    EXPECT_EQ(ReadTestFile(dataFolder + "/commfdb.mdb"), files.back().second);
    EXPECT_EQ(dataFiles().join(u' ').toStdString(), "commfdb.mdb fb.exe fb.jar swver.txt");
    EXPECT_EQ(VersionFile::ReadVersion(dataFolder + "/swver.txt"), "1.9");
    for (const char* name : {"fb.exe", "fb.jar"}) {
        // The entries are found under the waiting names, although the host lists
        // TolvernFootball.exe and MorvessaFB.jar, so the saved version file is not a plain copy of
        // the host's.
        auto entry = VersionFile::FindEntry(dataFolder + "/swver.txt", name);
        ASSERT_TRUE(entry) << name;
        EXPECT_TRUE(VersionFile::Matches(dataFolder + u'/' + QLatin1String(name), *entry));
    }
    // The update window closes once, and no process starts until the next run of the program.
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(ProgramUpdateTest, InstallNowStartsTheUpdaterAndEndsTheProgram)
{
    int ends = 0;
    // Captures a local by reference, so it must not be called after this test body returns.
    presenter.InvokeDelayedEnd = [&] { ++ends; };
    messages.answer(Shared::vbYes);
    presenter.cmdReadURL_Click(false, false);
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, programFolder + "/QuorvantelUpdater");
    // Edition in lower case, season and new version, in the order the updater parses them.
    EXPECT_EQ(starter.starts[0].arguments.join(u' '), "fb 2016 1.9");
    EXPECT_EQ(starter.starts[0].workingFolder, programFolder);
    EXPECT_EQ(ends, 1);
    // The program itself is ending, so the window is not closed separately.
    EXPECT_EQ(window.closes, 0);
}

// From the download to the installed program, the updater run with the arguments it was given,
// now (Yes) or at the next start (No).
TEST_F(ProgramUpdateTest, DownloadedBuildIsInstalledNowOrAtTheNextStart)
{
    // Both answers must lead to the same installed files. The second pass needs the old version
    // and old files written again, since the first pass left 1.9 in place and a check would then
    // download nothing.
    for (int16_t answer : {Shared::vbYes, Shared::vbNo}) {
        SCOPED_TRACE(answer == Shared::vbYes ? "now" : "next start");
        starter.starts.clear();
        WriteTestFile(dataFolder + "/swver.txt", "\"1.8.23\"\r\n");
        WriteTestFile(programFolder + "/TolvernFootball", "old build");
        WriteTestFile(programFolder + "/MorvessaFB.jar", "old jar");
        messages.answer(answer);
        // True means the updater was started and the program should end; No gives false.
        EXPECT_EQ(ProgramUpdate(presenter).CheckProgramUpdate(false, false), answer == Shared::vbYes);
        if (answer == Shared::vbNo) {
            EXPECT_TRUE(starter.starts.empty());
            // Stands in for the next start of the program: it finds the waiting build and starts
            // the updater through the same starter.
            EXPECT_TRUE(UpdateHandOff::AtStartup(dataFolder, programFolder, starter));
        }
        ASSERT_EQ(starter.starts.size(), 1u);
        EXPECT_EQ(starter.starts[0].program, programFolder + "/QuorvantelUpdater");

        // The updater gets the folder above the data folder and has to reach the rest of the path
        // from its arguments. It shares starter, so starts[0] remains the hand-off and later
        // entries are its own.
        UpdaterPresenter updater(programFolder, root.filePath("docs"), starter, 200);
        // Must succeed before the timer step, which does the installing.
        ASSERT_TRUE(updater.ParseCommandLine(starter.starts[0].arguments));
        updater.Timer1_Timer();
        // The waiting fb.exe is installed under the program's name on this platform, without the
        // extension, and the replaced files are kept with .backup added.
        EXPECT_EQ(ReadTestFile(programFolder + "/TolvernFootball"), "new build" + padding);
        EXPECT_EQ(ReadTestFile(programFolder + "/MorvessaFB.jar"), "new jar" + padding);
        EXPECT_EQ(ReadTestFile(programFolder + "/TolvernFootball.backup"), "old build");
        EXPECT_EQ(ReadTestFile(programFolder + "/MorvessaFB.jar.backup"), "old jar");
        // Having installed the files, the updater starts the new program as its last act.
        EXPECT_EQ(starter.starts.back().program, programFolder + "/TolvernFootball");
        // Installing also takes fb.exe and fb.jar out of the data folder, so a later start has
        // nothing to install again.
        EXPECT_TRUE(nothingWaits()) << dataFiles().join(u' ').toStdString();
    }
}

// A failed start ends like the answer No: the result is false, the window closes, and the build is
// kept so that it can still be installed at a later start.
TEST_F(ProgramUpdateTest, UpdaterThatWillNotStartLeavesTheBuildWaiting)
{
    starter.succeeds = false;
    messages.answer(Shared::vbYes);
    EXPECT_FALSE(ProgramUpdate(presenter).CheckProgramUpdate(false, false));
    EXPECT_TRUE(messages.prompts().last().contains("could not be started"));
    EXPECT_TRUE(QFile::exists(dataFolder + "/fb.exe"));
    EXPECT_EQ(window.closes, 1);
}

// Equal versions normally download nothing, as the first case of UpToDateDownloadsNothing shows;
// here both flags are set and the downloads go ahead.
TEST_F(ProgramUpdateTest, ForcedAndAlternativeDownloadsWithEqualVersions)
{
    offer("1.8.23");
    messages.answer(Shared::vbNo);
    EXPECT_FALSE(ProgramUpdate(presenter).CheckProgramUpdate(true, true));
    // Fixes the order as well as the paths: version file, build, jar, comm database. The last has
    // no alt form and is fetched from the season folder.
    EXPECT_EQ(site.requestedPaths(), (QStringList{kSeason + "swver.txt", kSeason + "alt/TolvernFootball.exe",
                                                  kSeason + "alt/MorvessaFB.jar", kSeason + "commfdb.mdb"}));
    EXPECT_EQ(ReadTestFile(dataFolder + "/fb.exe"), "alternative build" + padding);
    EXPECT_EQ(ReadTestFile(dataFolder + "/fb.jar"), "alternative jar" + padding);
    // The host lists a checksum for both builds. The saved fb.exe entry must come from the alt
    // one, or this match would fail.
    auto entry = VersionFile::FindEntry(dataFolder + "/swver.txt", "fb.exe");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(VersionFile::Matches(dataFolder + "/fb.exe", *entry));
}

// Every failed download: its message, nothing waiting, no temporary left, the old comm database
// and the old version file in place.
TEST_F(ProgramUpdateTest, FailedDownloadLeavesNothingWaiting)
{
    // An empty path means no fault is set, and without names the file whose entry is left out of
    // the version file. The message is only the start of the prompt, as some prompts go on with
    // transfer details.
    struct Case {
        const char* name;
        QString path;
        FakeSite::Fault fault;
        QString without;
        const char* message;
    };
    // The later the file, the more there is to undo: a jar failure must also remove the finished
    // build, and a comm failure both. A build or jar without an entry is refused for that reason,
    // whereas the comm database without one is judged by whether it opens as a database.
    const Case cases[] = {
        {"build error status", "TolvernFootball.exe", FakeSite::Fault::Status, {}, "Error with Catalyst File Transfer (Exe - GetFile): "},
        {"build cut short", "TolvernFootball.exe", FakeSite::Fault::CutShort, {}, "Error with Catalyst File Transfer (Exe - GetFile): "},
        {"build tampered", "TolvernFootball.exe", FakeSite::Fault::WrongBytes, {}, "Error with Catalyst File Transfer (Exe - GetFile): The downloaded file is damaged"},
        {"build without line", {}, FakeSite::Fault::None, "TolvernFootball.exe", "Error with Catalyst File Transfer (Exe - GetFile): no checksum in swver.txt"},
        {"jar cut short", "MorvessaFB.jar", FakeSite::Fault::CutShort, {}, "Error with Catalyst File Transfer (jar - GetFile): "},
        {"jar without line", {}, FakeSite::Fault::None, "MorvessaFB.jar", "Error with Catalyst File Transfer (jar - GetFile): no checksum in swver.txt"},
        {"comm tampered", "commfdb.mdb", FakeSite::Fault::WrongBytes, {}, "Error with Catalyst File Transfer (commdb - GetFile): The downloaded file is damaged"},
        {"comm not a database", {}, FakeSite::Fault::None, "commfdb.mdb", "Error with Catalyst File Transfer (commdb - GetFile): the downloaded comm database is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case, including the comm body that the last case replaces.
        messages.shown.clear();
        site.clearFaults();
        site.serve(kSeason + "commfdb.mdb", files.back().second);
        if (!c.path.isEmpty())
            site.setFault(kSeason + c.path, c.fault);
        if (c.without == "commfdb.mdb")
            site.serve(kSeason + "commfdb.mdb", "not a database");
        offer("1.9", c.without);
        EXPECT_FALSE(ProgramUpdate(presenter).CheckProgramUpdate(false, false));
        // Exactly one message also shows that the question about installing was never asked.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].prompt.startsWith(c.message)) << messages.shown[0].prompt.toStdString();
        EXPECT_TRUE(nothingWaits()) << dataFiles().join(u' ').toStdString();
        EXPECT_EQ(ReadTestFile(dataFolder + "/commfdb.mdb"), "old comm");
        // Keeping the old version lets the next check see 1.9 as new again, which the next case in
        // this loop relies on.
        EXPECT_EQ(VersionFile::ReadVersion(dataFolder + "/swver.txt"), "1.8.23");
        EXPECT_TRUE(presenter.checkEnabled());
    }
}

// A stalled body gives the test time to press Cancel in the middle of a transfer, once for the
// build and once for the jar that follows it.
TEST_F(ProgramUpdateTest, CancelDuringTheBuildOrTheJar)
{
    for (const char* name : {"TolvernFootball.exe", "MorvessaFB.jar"}) {
        SCOPED_TRACE(name);
        messages.shown.clear();
        site.clearFaults();
        site.setFault(kSeason + name, FakeSite::Fault::Stall);
        // Reports are passed on to the presenter, so that its own state, such as cancelEnabled,
        // keeps up. The name is copied because the callback stays in transfer after this pass of
        // the loop.
        transfer.OnProgress = [&, name](const QString& file, int64_t size, int64_t bytes, int percent) {
            presenter.OnProgress(size, bytes, percent);
            // As in the window, Cancel can be pressed only while its button is enabled: progress that
            // arrives before the abort takes effect must not ask a second time.
            if (bytes > 0 && QString(name).endsWith(file) && presenter.cancelEnabled())
                presenter.cmdCancel_Click();
        };
        // Answers the question about cancelling, not the one about installing, which is never
        // reached.
        messages.answer(Shared::vbYes);
        EXPECT_FALSE(ProgramUpdate(presenter).CheckProgramUpdate(false, false));
        EXPECT_EQ(messages.prompts().first(), "Are you sure you want to cancel downloading?");
        // Cancelling the build ends quietly with a status, so the question is the only message.
        // Cancelling the jar is reported as a failed transfer as well.
        if (QString(name).endsWith(".exe")) {
            EXPECT_EQ(presenter.status(), "Download cancelled");
            EXPECT_EQ(messages.shown.size(), 1u);
        } else {
            EXPECT_EQ(messages.prompts().last(), "Error with Catalyst File Transfer (jar - GetFile): The transfer was cancelled");
        }
        // In the jar pass the build had already arrived in full, and it must go too.
        EXPECT_TRUE(nothingWaits()) << dataFiles().join(u' ').toStdString();
    }
}

TEST_F(ProgramUpdateTest, CheckFailuresBeforeTheDownloads)
{
    // A version that is not a number is reported in the same way as a failed connection.
    offer("beta");
    presenter.cmdReadURL_Click(false, false);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.startsWith("There was an error connecting to quorvantel: "));
    EXPECT_TRUE(messages.shown[0].prompt.endsWith("to allow TolvernFootball for internet access."))
        << "the program's name on this platform: " << messages.shown[0].prompt.toStdString();
    EXPECT_TRUE(messages.shown[0].prompt.contains("if you are running a firewall you may")) << "no break mid-sentence";
    EXPECT_EQ(presenter.status(), "Error connecting - check internet connection, check firewall settings");
    EXPECT_TRUE(nothingWaits());

    // An error status for the version file has its own message and leaves another status text.
    // value(0) yields an empty string if nothing was shown, so the check fails without reading
    // past the end.
    messages.shown.clear();
    site.setFault(kSeason + "swver.txt", FakeSite::Fault::Status, 404);
    EXPECT_FALSE(ProgramUpdate(presenter).CheckProgramUpdate(false, false));
    EXPECT_TRUE(messages.prompts().value(0).startsWith("Error with Catalyst File Transfer (GetResource): "));
    EXPECT_EQ(presenter.status(), "Got response");

    messages.shown.clear();
    // The 404 is still set, yet only the missing local file is reported: it is looked for before
    // the host's answer matters.
    QFile::remove(dataFolder + "/swver.txt");
    EXPECT_FALSE(ProgramUpdate(presenter).CheckProgramUpdate(false, false));
    EXPECT_EQ(messages.prompts(), QStringList{"Missing program version file: " + dataFolder + "/swver.txt"});
    EXPECT_TRUE(presenter.checkEnabled());
}

// 70000 lies above 65535, so the check stops at the message and the site sees no request at all.
TEST_F(ProgramUpdateTest, ProxyPortOutsideItsRangeStopsTheCheck)
{
    presenter.chkUseProxy_Click(true);
    presenter.boxes().proxyServer = "127.0.0.1";
    presenter.boxes().proxyPort = "70000";
    EXPECT_FALSE(ProgramUpdate(presenter).CheckProgramUpdate(false, false));
    EXPECT_EQ(messages.prompts(), QStringList{"The proxy port must be a number from 1 to 65535"});
    EXPECT_TRUE(site.requests().empty());
}

}  // namespace
