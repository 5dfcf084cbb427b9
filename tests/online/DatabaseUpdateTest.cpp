/*
 * Runs the player-database update end to end against a local fake site: query the offered version,
 * download the new base, check it, swap it in and record its version. Each test sets the site's
 * reply or fault, starts the check through the presenter, and then looks at the files, messages,
 * statuses and requests left behind. The old and new bases differ in a marker row, which tells
 * which file is in place. The databases, folders and settings store are process-wide, so
 * prepareFiles must restore them between the cases of one test.
 */
#include "online/DatabaseUpdate.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/MemorySettingsStore.h"
#include "common/UserSettingsStore.h"
#include "common/ProgramGlobals.h"
#include "common/Shared.h"
#include "common/VersionFile.h"
#include "online/HttpFilePresenter.h"
#include "online/WebUpdateCommand.h"
#include "platform/net/HttpFileTransfer.h"
#include "platform/runtime/Convert.h"
#include "RecordingWindow.h"
#include "shell/MainFormPresenter.h"
#include "support/CoreApplication.h"
#include "common/StagedFiles.h"
#include "support/FakeSite.h"
#include "support/KillSweep.h"
#include "support/RecordingProcessStarter.h"
#include "support/ScriptedMessageService.h"
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kVersionPage = QStringLiteral("/account/fbcheck.php");
const QString kBasePath = QStringLiteral("/datafiles/2016/fdb.mdb");
const QString kOldStamp = QStringLiteral("2000-01-01 00:00:00");

// A base database with the tables the program reads from one, that says which one it is; the
// statements given after it damage it.
void createBase(const QString& path, const QString& marker, const QStringList& damage = {})
{
    db::DatabaseRef base = db::Database::Create(path);
    base->Execute("CREATE TABLE DatabaseVersion (asOfDate datetime)");
    base->Execute("INSERT INTO DatabaseVersion VALUES ('2016-08-01')");
    base->Execute("CREATE TABLE UpgradeTables (tableName TEXT, version INTEGER)");
    // The update compares the upgrade list with the tables, so an undamaged base must have both in
    // step. The Marker table stays off the list, which is no obstacle to accepting the file.
    for (const char* table : {"FBPlayers", "FBProjections", "FBPositions", "FBTeams", "FBGridColumns"}) {
        base->Execute(QStringLiteral("CREATE TABLE %1 (playerId INTEGER)").arg(QLatin1String(table)));
        base->Execute("INSERT INTO UpgradeTables VALUES (?, 1)", {rt::Variant(QString::fromLatin1(table))});
    }
    base->Execute("INSERT INTO UpgradeTables VALUES ('DatabaseVersion', 1)");
    base->Execute("CREATE TABLE Marker (name TEXT)");
    base->Execute("INSERT INTO Marker VALUES (?)", {rt::Variant(marker)});
    // Runs last, so a statement can remove or contradict what was just written.
    for (const QString& statement : damage)
        base->Execute(statement);
    base->Close();
}

// Opens the file by its path on a connection of its own, so it works for the base in use, the
// backup or any other copy.
QString markerOf(const QString& path)
{
    db::DatabaseRef base = db::Database::Open(path);
    const QString marker = rt::CStr(GenericDb::QueryValue(base, "select name from Marker"));
    base->Close();
    return marker;
}

// Keeps one site, one presenter and one set of recorders for a test, while the data folder can be
// rebuilt as often as a test has cases.
class DatabaseUpdateTest : public ::testing::Test {
protected:
    // The application object has to exist before the fixture's members, such as the site and the
    // transfer, are built.
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        SetSettingsStore(&settings);
        Edition::Set(QStringLiteral("FB"), 2016);
        createBase(root.filePath("new.mdb"), "new");
        // Read once here, before prepareFiles, which serves these bytes as the download for each
        // case.
        newBase = ReadTestFile(root.filePath("new.mdb"));
        ASSERT_TRUE(site.start());
        // Both addresses lead to the same fake site, so its one request list shows the account
        // query and the data files in the order they were asked for.
        settings.SaveSetting("Quorvantel", "Program", "SiteAddress", site.url());
        settings.SaveSetting("Quorvantel", "Program", "DataFileHostFootball", site.url());
        site.serve("/datafiles/2016/swver.txt", "\"1.8.23\"\r\n");
        window.presenter = &presenter;
        // The blanks are deliberate: one test expects them gone from the request, another expects
        // them kept in the saved setting.
        presenter.boxes().userName = " user ";
        presenter.boxes().password = "pass";
        // Stands in for the program's own reopening after a swap and reports whether a league
        // database is open again. The rebuild that follows is merely counted.
        presenter.ReopenDatabases = [] {
            AppDefaults().OpenDB();
            return gLeagueDb != nullptr;
        };
        presenter.RebuildProgramData = [this] { ++rebuilds; };
        prepareFiles();
    }

    void TearDown() override
    {
        // The databases are closed before the temporary folder that holds them is removed, and the
        // store pointer is cleared before the store is destroyed.
        AppDefaults().CloseDB();
        SetSettingsStore(nullptr);
        gDataFolder.clear();
        gLeaguesFolder.clear();
    }

    // A data folder with the old base database open, and nothing recorded yet.
    void prepareFiles()
    {
        // The databases of the previous case must be closed before their folder is deleted and
        // built anew.
        AppDefaults().CloseDB();
        QDir(dataFolder).removeRecursively();
        QDir().mkpath(dataFolder);
        gDataFolder = gLeaguesFolder = dataFolder;
        AppDefaults().SetDataPath(dataFolder, dataFolder);
        // The base, league and shared files are all made before OpenDB. The league file carries
        // the old stamp, so a test can see whether an update was recorded there.
        createBase(AppDefaults().dbname(), "old");
        db::DatabaseRef league = db::Database::Create(AppDefaults().CustomDbName());
        league->Execute("CREATE TABLE DatabaseVersion (asOfDate datetime)");
        league->Execute("INSERT INTO DatabaseVersion VALUES ('2016-08-01')");
        league->Execute("CREATE TABLE UpdateStatus (action TEXT, lastProcessedTime datetime)");
        league->Execute("INSERT INTO UpdateStatus VALUES ('dbupdate', ?)", {rt::Variant(kOldStamp)});
        league->Close();
        db::Database::Create(AppDefaults().SharedDBFileName())->Close();
        AppDefaults().OpenDB();
        // With 12 installed, a reply of 13 offers something newer and a reply of 12 does not.
        VersionFile::Write(file("dbversion.txt"), "12");
        // The program step that follows finds the program up to date.
        VersionFile::Write(file("swver.txt"), "1.8.23");
        // Faults and bodies set by the previous case are undone here, so a case must set its own
        // after this call, not before.
        site.clearFaults();
        site.serve(kBasePath, newBase);
        settings.DeleteSetting("QuorvantelFB2016");
        messages.shown.clear();
        window.statuses.clear();
        window.hides = 0;
        rebuilds = 0;
        // The site keeps its requests across cases; this index marks where those of the present
        // case begin.
        requestsBefore = site.requests().size();
    }

    void reply(const QByteArray& body) { site.serve(kVersionPage, body); }
    QString stamp() const
    {
        // The cast gives the stored time as plain text, which can be compared with kOldStamp as it
        // was written.
        return rt::CStr(GenericDb::QueryValue(gLeagueDb, "select cast(lastProcessedTime as text) from UpdateStatus"));
    }
    QString connectedOnce() { return settings.GetSetting("QuorvantelFB2016", "Settings", "connectedOnce"); }
    // The program step shows itself by asking for its version file, so a request for that path
    // since the last preparation proves it ran.
    bool programChecked() const
    {
        for (size_t i = requestsBefore; i < site.requests().size(); ++i)
            if (site.requests()[i].path == "/datafiles/2016/swver.txt")
                return true;
        return false;
    }
    QString file(const char* name) const { return dataFolder + u'/' + QLatin1String(name); }

    // The old base is in place and open, its version recorded, nothing else left behind.
    void expectNothingChanged()
    {
        EXPECT_EQ(markerOf(AppDefaults().dbname()), "old");
        EXPECT_EQ(VersionFile::ReadVersion(file("dbversion.txt")), "12");
        EXPECT_FALSE(QFile::exists(file("db-backup.mdb")));
        EXPECT_FALSE(QFile::exists(file("new.mdb")));
        // Having the right file on disk is not enough: after a failure the program must also have
        // its databases open again.
        EXPECT_TRUE(gLeagueDb && gBaseDb);
        EXPECT_EQ(stamp(), kOldStamp);
        EXPECT_EQ(rebuilds, 0);
        EXPECT_TRUE(presenter.checkEnabled());
    }

    // Members are built in the order they are declared. The data folder takes its path from root,
    // and the presenter is given the transfer, starter, window and folder, so those must stay
    // above it.
    QTemporaryDir root;
    QString dataFolder = root.filePath(QStringLiteral("data"));
    MemorySettingsStore settings;
    FakeSite site;
    QByteArray newBase;
    ScriptedMessageService messages;
    RecordingProcessStarter starter;
    RecordingWindow window;
    HttpFileTransfer transfer;
    HttpFilePresenter presenter{transfer, starter, window, dataFolder, root.filePath("prog")};
    int rebuilds = 0;
    size_t requestsBefore = 0;
};

TEST_F(DatabaseUpdateTest, RepliesOfTheVersionQuery)
{
    const struct {
        const char* body;
        const char* status;  // the database step's last status
        bool downloads;
        bool programStep;
        // The remembered "connectedOnce" setting; empty means it was not written.
        const char* connected;
    } cases[] = {
        {"12", "Up to date", false, true, "True"},
        {" 13 ", "Downloading new version", true, true, "True"},
        {"version: 13", "Downloading new version", true, true, "True"},
        {"It is Up To Date", "Up to date", false, true, "True"},
        {"INVALID USER", "Your userid or password is invalid", false, false, ""},
        {"Maintenance tonight", "Error: Maintenance tonight", false, true, "True"},
        {"", "Error: ", false, true, "True"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        prepareFiles();
        reply(c.body);
        presenter.cmdReadURL_Click(false, false);
        // The status right after this one belongs to the database step. Later ones may come from
        // the program step, so the last status would not do.
        const qsizetype gotResponse = window.statuses.indexOf("Got response");
        ASSERT_GE(gotResponse, 0) << window.statuses.join(" | ").toStdString();
        EXPECT_EQ(window.statuses.value(gotResponse + 1), c.status) << window.statuses.join(" | ").toStdString();
        EXPECT_EQ(markerOf(AppDefaults().dbname()), c.downloads ? "new" : "old");
        EXPECT_EQ(programChecked(), c.programStep);
        EXPECT_EQ(connectedOnce(), c.connected);
        // The presenter lives on across the cases: only a reached site sets it.
        if (QString(c.connected) == "True") {
            EXPECT_TRUE(presenter.Success());
        }
        EXPECT_FALSE(QFile::exists(file("tmp.txt")));
        EXPECT_TRUE(presenter.checkEnabled());
        // An empty reply also brings up a message that the temporary reply file is missing.
        if (QByteArray(c.body).isEmpty()) {
            EXPECT_EQ(messages.prompts(), QStringList{"Missing file: " + file("tmp.txt")});
        }
    }
}

TEST_F(DatabaseUpdateTest, ANewerDatabaseReplacesTheBaseAndKeepsTheOldOneAsBackup)
{
    reply("13");
    presenter.cmdReadURL_Click(false, false);
    EXPECT_EQ(markerOf(AppDefaults().dbname()), "new");
    EXPECT_EQ(markerOf(file("db-backup.mdb")), "old");
    EXPECT_FALSE(QFile::exists(file("new.mdb")));
    EXPECT_EQ(VersionFile::ReadVersion(file("dbversion.txt")), "13");
    EXPECT_EQ(gDbVersion, 13);
    // The new stamp depends on the time of the run, so it is only compared with the old one.
    EXPECT_NE(stamp(), kOldStamp);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(window.hides, 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.prompts().join(" | ").toStdString();
    // The account goes to the maker's site trimmed, never to the data-file host.
    const auto& requests = site.requests();
    // The two requests are indexed below, so the test stops here if they were not made.
    ASSERT_GE(requests.size(), requestsBefore + 2);
    EXPECT_EQ(requests[requestsBefore].path, kVersionPage);
    EXPECT_EQ(requests[requestsBefore].headers.value("authorization"), "Basic " + QByteArray("user:pass").toBase64());
    EXPECT_EQ(requests[requestsBefore + 1].path, kBasePath);
    EXPECT_FALSE(requests[requestsBefore + 1].headers.contains("authorization"));
    // The date comes from the asOfDate of 2016-08-01 in the database, not from the day of the
    // update.
    EXPECT_EQ(WebUpdateCommand::StatusText(), "Database version: 13   Updated on 08/01/2016");
    // The next check finds it up to date.
    presenter.cmdReadURL_Click(false, false);
    // The site still replies 13, and now 13 is installed too, so the count of rebuilds stays at 1.
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(DatabaseUpdateTest, ASiteThatCannotBeReachedIsToldInWholeSentences)
{
    prepareFiles();
    // Nothing is expected to listen on this local port, so the connection fails at once without a
    // real network.
    settings.SaveSetting("Quorvantel", "Program", "SiteAddress", "http://127.0.0.1:1");
    presenter.cmdReadURL_Click(false, false);
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString& said = messages.shown[0].prompt;
    EXPECT_TRUE(said.startsWith("Error ")) << said.toStdString();
    EXPECT_TRUE(said.contains("Make sure you are connected to the internet or if you are running a firewall you may have "
                              "to configure it"))
        << said.toStdString();
    EXPECT_FALSE(said.contains(u'\n')) << said.toStdString();
    EXPECT_EQ(markerOf(AppDefaults().dbname()), "old");
}

TEST_F(DatabaseUpdateTest, AFailedOrRefusedDownloadChangesNothing)
{
    // The longer form of the reply: the quoted version, the size in bytes and the SHA-256 hash in
    // hex, separated by commas.
    const QByteArray offered = "\"13\"," + QByteArray::number(newBase.size()) + ',' +
                               QCryptographicHash::hash(newBase, QCryptographicHash::Sha256).toHex();
    const struct {
        const char* name;
        QByteArray reply;
        FakeSite::Fault fault;
        QByteArray body;
        const char* message;
    } cases[] = {
        {"cut short", "13", FakeSite::Fault::CutShort, {}, "Error with Catalyst File Transfer (GetFile): "},
        {"error status", "13", FakeSite::Fault::Status, {}, "Error with Catalyst File Transfer (GetFile): "},
        {"damaged", offered, FakeSite::Fault::WrongBytes, {}, "Error with Catalyst File Transfer (GetFile): "},
        {"not a player database", "13", FakeSite::Fault::None, "not a database at all", "The new player database could not be put in place: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepareFiles();
        reply(c.reply);
        // Must follow prepareFiles, which serves the good database again and clears the faults.
        if (!c.body.isEmpty())
            site.serve(kBasePath, c.body);
        if (c.fault != FakeSite::Fault::None)
            site.setFault(kBasePath, c.fault);
        presenter.cmdReadURL_Click(false, false);
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_TRUE(messages.shown.front().prompt.startsWith(c.message)) << messages.shown.front().prompt.toStdString();
        expectNothingChanged();
        // A failed database step also keeps the program step from running.
        EXPECT_FALSE(programChecked());
    }
}

TEST_F(DatabaseUpdateTest, AWholeFileThatIsNoPlayerDatabaseReplacesNothing)
{
    const struct {
        QStringList damage;
        const char* fault;
    } cases[] = {
        {{"DROP TABLE FBPlayers", "DELETE FROM UpgradeTables WHERE tableName='FBPlayers'"}, "it has no table FBPlayers"},
        {{"DROP TABLE UpgradeTables"}, "it has no table UpgradeTables"},
        {{"DELETE FROM UpgradeTables WHERE tableName='FBPlayers'"}, "its upgrade list does not name the table FBPlayers"},
        {{"INSERT INTO UpgradeTables VALUES ('FBInjuries', 1)"},
         "its upgrade list names the table \"FBInjuries\", which it does not hold"},
        {{"UPDATE UpgradeTables SET version='new' WHERE tableName='FBTeams'"}, "its upgrade list gives the table FBTeams no whole version"},
        {{"DELETE FROM DatabaseVersion"}, "its DatabaseVersion table does not hold one date"},
        {{"UPDATE DatabaseVersion SET asOfDate='soon'"}, "its DatabaseVersion table does not hold one date"},
        {{"INSERT INTO DatabaseVersion VALUES ('2016-08-02')"}, "its DatabaseVersion table does not hold one date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        QFile::remove(root.filePath("damaged.mdb"));
        createBase(root.filePath("damaged.mdb"), "new", c.damage);
        const QByteArray damaged = ReadTestFile(root.filePath("damaged.mdb"));
        // Without a size and hash, and with the right ones: neither makes the file fit.
        for (const QByteArray& offered : {QByteArray("13"), "\"13\"," + QByteArray::number(damaged.size()) + ',' +
                                                              QCryptographicHash::hash(damaged, QCryptographicHash::Sha256).toHex()}) {
            prepareFiles();
            reply(offered);
            site.serve(kBasePath, damaged);
            presenter.cmdReadURL_Click(false, false);
            // Comparing the whole list also proves that this was the one message shown.
            EXPECT_EQ(messages.prompts(), QStringList{"The new player database could not be put in place: the downloaded file "
                                                      "is no player database: " +
                                                      QString::fromLatin1(c.fault) + "\r\nThe current database stays in use."})
                << offered.constData();
            expectNothingChanged();
        }
    }
}

TEST_F(DatabaseUpdateTest, AJournalLeftBesideTheBaseStopsTheSwap)
{
    reply("13");
    // SQLite keeps a rollback journal under this name beside a database. An empty file is enough
    // here, since its presence alone stops the swap.
    WriteTestFile(AppDefaults().dbname() + "-journal", "");
    presenter.cmdReadURL_Click(false, false);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.contains("is still in use"));
    // The test's own file goes first, because expectNothingChanged opens the base and expects it
    // as it was.
    QFile::remove(AppDefaults().dbname() + "-journal");
    expectNothingChanged();
}

TEST_F(DatabaseUpdateTest, ALogLeftBesideAnEarlierDownloadIsNotReadIntoTheNextOne)
{
    // The check of an earlier download, stopped while it had the file open, left its log.
    {
        const QString stale = root.filePath("stale.mdb");
        createBase(stale, "stale");
        db::DatabaseRef open = db::Database::Open(stale);
        // Keeps the update in the write-ahead log instead of letting SQLite move it into the
        // database file.
        open->Execute("PRAGMA wal_autocheckpoint=0");
        open->Execute("UPDATE Marker SET name='stale log'");
        // Copied while the database is open, because SQLite normally folds the log into the file
        // and deletes it when the last connection closes.
        ASSERT_TRUE(QFile::copy(stale + "-wal", file("new.mdb-wal")));
        open->Close();
    }
    reply("13");
    presenter.cmdReadURL_Click(false, false);
    // Had the old log been applied to the new download, the marker could read "stale log" instead.
    EXPECT_EQ(markerOf(AppDefaults().dbname()), "new");
    EXPECT_EQ(VersionFile::ReadVersion(file("dbversion.txt")), "13");
    EXPECT_FALSE(QFile::exists(file("new.mdb-wal")));
}

// A stop at any moment of the swap leaves the base database and "dbversion.txt" naming one
// version, as the next start finds them once it has finished what was staged.
TEST_F(DatabaseUpdateTest, AStopAtAnyMomentOfTheSwapLeavesTheBaseAndItsVersionAPair)
{
    KillSweep sweep;
    // Each round starts from version 12 with the new file already downloaded and the databases
    // closed, so that the swap alone is under test.
    sweep.prepare = [&] {
        prepareFiles();
        AppDefaults().CloseDB();
        WriteTestFile(file("new.mdb"), newBase);
    };
    sweep.step = [&] { DatabaseUpdate(presenter).SwapDatabase("13"); };
    sweep.check = [&](const QString& killedAt) {
        // Does what the next start would do: it completes a swap that was stopped halfway, before
        // the files are judged.
        StagedFiles::Finish(dataFolder);
        const QString marker = markerOf(AppDefaults().dbname());
        // Either outcome is allowed after a stop, as long as they match: the new base with 13 or
        // the old base with 12.
        EXPECT_EQ(VersionFile::ReadVersion(file("dbversion.txt")), marker == "new" ? "13" : "12");
        // An empty name means the round ran to its end without a stop, and then the new base must
        // be in place.
        if (killedAt.isEmpty()) {
            EXPECT_EQ(marker, "new");
            EXPECT_FALSE(QFile::exists(file("new.mdb")));
        }
        EXPECT_EQ(QDir(dataFolder).entryList({"*staged*"}, QDir::Files), QStringList());
    };
    // The lower bound keeps the test from passing when the sweep hardly stopped the swap anywhere.
    EXPECT_GE(sweep.Run(), 4);
}

TEST_F(DatabaseUpdateTest, ACancelledDownloadChangesNothing)
{
    reply("13");
    // The download stalls partway, which leaves it unfinished when the cancel arrives.
    site.setFault(kBasePath, FakeSite::Fault::Stall);
    // Passes the progress on to the presenter itself, then presses Cancel once some bytes have
    // come in, so the cancel falls in the middle of the transfer.
    transfer.OnProgress = [this](const QString&, int64_t size, int64_t bytes, int percent) {
        presenter.OnProgress(size, bytes, percent);
        if (bytes > 0)
            presenter.cmdCancel_Click();
    };
    // The answer is queued beforehand, because the question comes up inside the call that follows.
    messages.answer(Shared::vbYes);
    presenter.cmdReadURL_Click(false, false);
    EXPECT_EQ(presenter.status(), "Download cancelled");
    EXPECT_EQ(messages.prompts(), QStringList{"Are you sure you want to cancel downloading?"});
    expectNothingChanged();
}

TEST_F(DatabaseUpdateTest, NoAccountNoRequest)
{
    // A password of blanks counts as none. The user name is saved all the same, with its blanks,
    // though no request goes out.
    presenter.boxes().password = "  ";
    presenter.cmdReadURL_Click(false, false);
    EXPECT_EQ(messages.prompts(), QStringList{"Please enter a valid userid and password"});
    EXPECT_EQ(presenter.status(), "Invalid userid and password");
    EXPECT_TRUE(site.requests().empty());
    EXPECT_EQ(settings.GetSetting("Quorvantel", "Settings", "username"), " user ");
}

TEST_F(DatabaseUpdateTest, AnUnreadableVersionFileCountsAsNoDatabase)
{
    const struct {
        // The first file has text but no number; the null entry leaves the file missing. Both give
        // -1.
        const char* content;
    } cases[] = {{"\"beta\"\r\n"}, {nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "missing");
        QFile::remove(file("dbversion.txt"));
        if (c.content)
            WriteTestFile(file("dbversion.txt"), c.content);
        EXPECT_EQ(DatabaseUpdate::InstalledVersion(file("dbversion.txt")), -1);
    }
}

TEST_F(DatabaseUpdateTest, AnotherInstanceOnTheDataFolderRefusesTheWebUpdateInThePlainBox)
{
    // A second object on the same folder takes the lock, as another running copy of the program
    // would.
    AppDefaultsClass other;
    other.SetDataPath(dataFolder, dataFolder);
    ASSERT_TRUE(other.lockfile());
    bool ran = false;
    WebUpdateCommand::mnuWebUpdate_Click([&] { ran = true; });
    EXPECT_FALSE(ran);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "Please exit all other instances of Quorvantel software before doing web update");
    EXPECT_TRUE(messages.shown[0].system);
    EXPECT_EQ(messages.shown[0].title, "Quorvantel");

    other.UnlockFile();
    messages.shown.clear();
    WebUpdateCommand::mnuWebUpdate_Click([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(messages.shown.empty());
    // The successful call left the lock with the shared object, so it is released here for later
    // tests.
    AppDefaults().UnlockFile();
}

TEST_F(DatabaseUpdateTest, ThePasswordsReachNeitherTheSettingsFileNorTheLogNorAMessage)
{
    QStandardPaths::setTestModeEnabled(true);
    // The in-memory store writes no file, so the real one has to take its place for this test.
    UserSettingsStore store;
    store.DeleteSetting("Quorvantel");
    SetSettingsStore(&store);
    store.SaveSetting("Quorvantel", "Program", "SiteAddress", site.url());
    store.SaveSetting("Quorvantel", "Program", "DataFileHostFootball", site.url());
    presenter.boxes().password = "s3cret-pw";
    presenter.boxes().useProxy = true;
    presenter.boxes().proxyPassword = "proxy-pw";
    reply("12");
    presenter.cmdReadURL_Click(false, false);
    // The second run is refused by the site, so the error path, with its log and messages, is
    // covered as well as the successful one.
    site.setFault(kVersionPage, FakeSite::Fault::Status, 401);
    presenter.cmdReadURL_Click(false, false);

    const QByteArray stored = ReadTestFile(QSettings("Quorvantel", "Quorvantel").fileName());
    // Shows that this is the file the settings went to; otherwise the two checks that follow would
    // pass on an unrelated or empty file.
    EXPECT_TRUE(stored.contains("username"));
    EXPECT_FALSE(stored.contains("s3cret-pw"));
    EXPECT_FALSE(stored.contains("proxy-pw"));
    // Read back through the key store.
    EXPECT_EQ(store.GetSetting("Quorvantel", "Settings", "password"), "s3cret-pw");
    EXPECT_EQ(store.GetSetting("Quorvantel", "Settings", "proxyPassword"), "proxy-pw");
    EXPECT_FALSE(ReadTestFile(file("err.txt")).contains("s3cret-pw"));
    ASSERT_FALSE(messages.shown.empty());
    for (const auto& shown : messages.shown)
        EXPECT_FALSE(shown.prompt.contains("s3cret-pw")) << shown.prompt.toStdString();
    // The real store is emptied while still at hand, then the fixture's store is put back, since
    // this one is destroyed when the test returns.
    store.DeleteSetting("Quorvantel");
    SetSettingsStore(&settings);
}

}  // namespace
