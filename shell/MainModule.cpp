#include "shell/MainModule.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/DataCheck.h"
#include "common/DBModule.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/FileSystemWrapper.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/MyDocuments.h"
#include "common/ProcessingModule.h"
#include "common/ProcessingScope.h"
#include "common/ProgramEnd.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramOptions.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "common/StagedFiles.h"
#include "common/UpdateHandOff.h"
#include "common/VersionFile.h"
#include "draft/DraftReset.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardWindow.h"
#include "draft/TeamBudgets.h"
#include "league/DraftRoster.h"
#include "league/LeagueFileCheck.h"
#include "league/LeagueInfo.h"
#include "league/LeagueModule.h"
#include "link/Comm.h"
#include "platform/database/Database.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/advScoringParameterList.h"
#include "players/AdvScoringWeights.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/PlayerTableLoader.h"
#include "players/ScoringParamterList.h"
#include "shell/DraftSummaryWindow.h"
#include "shell/HeldWork.h"
#include "shell/MainFormPresenter.h"
#include "shell/ProjectionsWindow.h"
#include "shell/SetupForm.h"
#include "shell/ShellRecalculation.h"
#include "shell/ShellStatusBar.h"
#include "shell/ShellWindowFactory.h"
#include "valuation/InflationModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

QString gLastYearFolder;
QString gImportFlagKey;
int32_t gUserPlayerIdBase = 50000;
bool gSetupActive = false;
QString gLeagueName;
QString gBaseDbPath;
bool gSwitchingLeague = false;

namespace MainModule {

namespace {

// A trace box of the data-area set-up, shown when the command line is the word "setup".
void setupTrace(const QString& text)
{
    DataCheck::DebugMessage(QStringLiteral("setup"), text);
}

void debugTrace(const QString& text)
{
    if (gDebugBoxes)
        Messages().SystemMessage(text, Shared::ProgramTitle);
}

QString editionFolder(const QString& productFolder, int season)
{
    const QString edition = Edition::IsBaseball() ? QStringLiteral("/TolvernBaseball ") : QStringLiteral("/TolvernFootball ");
    return productFolder + edition + QString::number(season);
}

// The runtime's "Path/File access error".
constexpr int32_t pathFileAccess = 75;

// What a start writes into the data folder before its windows show, with room to spare: the
// databases' shared-memory files, the league's journal, the log and the board file.
constexpr off_t roomForAStart = off_t(1) << 20;

// Every file of the program is written into the data folder: one that cannot take a small file,
// or has no room for a start, is named with its cause before anything else is written or opened.
// A disk with a few KB free would fail the start half-way, with a cause no user reads as a full
// disk. The test file goes again.
void probeDataFolder(const QString& folder)
{
    const QString probe = folder + QStringLiteral("/test.txt");
    const QByteArray path = QFile::encodeName(probe);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (::write(fd, "test\r\n", 6) != 6 || ::fsync(fd) != 0)
            error = errno;
        // The room is taken, not looked up, so that a quota counts too; a file system that cannot
        // set room aside has passed the write.
        else if (const int reserved = ::posix_fallocate(fd, 0, roomForAStart); reserved == ENOSPC || reserved == EDQUOT)
            error = reserved;
        ::close(fd);
        ::unlink(path.constData());
    }
    if (error == ENOSPC)
        rt::Raise(pathFileAccess, QStringLiteral("The disk is full: nothing can be written to the data folder ") + folder +
                                             u'.',
                  QStringLiteral("InitDataArea"));
    if (error != 0)
        rt::Raise(pathFileAccess, QStringLiteral("The data folder ") + folder + QStringLiteral(" cannot be written to (") +
                                             QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(")."),
                  QStringLiteral("InitDataArea"));
}

void setUpDataArea(const QString& programFolder)
{
    const QString documents = MyDocuments::GetMyDocumentsFolder();
    if (documents.isEmpty())
        rt::Raise(rt::errFileNotFound, QStringLiteral("neither the documents folder nor the home folder can be used"),
                  QStringLiteral("InitDataArea"));
    const QString productFolder = documents + QStringLiteral("/Quorvantel");
    gDataFolder = editionFolder(productFolder, Edition::Season());
    gLeaguesFolder = gDataFolder;
    // Both editions keep last season under the user's own folder: there is no all-users data
    // folder that a user may write.
    gLastYearFolder = editionFolder(productFolder, Edition::Season() - 1);

    setupTrace(QStringLiteral("InitVistaSetup"));
    setupTrace(QStringLiteral("Vista/Win7"));
    debugTrace(QStringLiteral("Datapath is: ") + gDataFolder);
    debugTrace(QStringLiteral("Apppath is: ") + programFolder);

    gNewDataFolder = !gFileSystem.FolderExists(gDataFolder);
    gFileSystem.CreateSubDir(productFolder);
    gFileSystem.CreateSubDir(gDataFolder);
    const int createError = errno;
    if (!QDir(gDataFolder).exists()) {
        const QString cause = QString::fromLocal8Bit(std::strerror(createError));
        setupTrace(QStringLiteral("Could not create ") + gDataFolder + u'\n' + cause);
        rt::Raise(pathFileAccess, QStringLiteral("The data folder ") + gDataFolder + QStringLiteral(" cannot be created (") +
                                             cause + QStringLiteral(")."),
                  QStringLiteral("InitDataArea"));
    }
    setupTrace(QStringLiteral("Created ") + gDataFolder);
    probeDataFolder(gDataFolder);

    AppDefaultsClass& defaults = AppDefaults();
    defaults.SetDataPath(gDataFolder, gLeaguesFolder);

    const QString shipped[] = {
        defaults.baseDbName(),
        defaults.baseCustomDbName(),
        QStringLiteral("dbversion.txt"),
        defaults.BaseSharedDBFileName(),
        QStringLiteral("swver.txt"),
        FileSystemWrapper::GetFileName(defaults.commDbName()),
    };
    for (const QString& name : shipped) {
        const QString target = gDataFolder + u'/' + name;
        const QString source = programFolder + u'/' + name;
        if (gFileSystem.FileExists(target))
            continue;
        // A shipped file missing from the program folder is reported later, by the opening of the
        // databases; a copy that fails while the file is there is a failure of the set-up.
        if (gFileSystem.FileExists(source) && gFileSystem.CopyFile(source, target) == 0)
            rt::Raise(rt::errFileNotFound, QStringLiteral("cannot copy ") + source + QStringLiteral(" to ") + target,
                      QStringLiteral("InitDataArea"));
    }

    Calculations::WriteErrorLog(QStringLiteral("Previous years data path is: ") + gLastYearFolder);
}

}  // namespace

bool InitDataArea()
{
    return InitDataArea(QCoreApplication::applicationDirPath());
}

bool InitDataArea(const QString& programFolder)
{
    try {
        setUpDataArea(programFolder);
        return true;
    } catch (const rt::Error& error) {
        Shared::ShowMessage(QStringLiteral("Error setting up data area: ") + error.description());
        ProgramEnd::EndProgram();
        return false;
    }
}

namespace {

MainFormCaption* captionTarget = nullptr;

// A message box with the word itself when the command line is exactly that word.
void wordBox(const char* word)
{
    DataCheck::DebugMessage(QLatin1String(word));
}

QString settingText(const QString& section, const QString& key, const QString& defaultValue)
{
    return Settings().GetSetting(Shared::ProgramTitle, section, key, defaultValue);
}

// One program at a time works on a data folder: two on one league would each keep their own board
// and pick counter and mix their picks in its tables. The lock is taken before any file of the
// folder is touched, so a second start opens nothing and ends as a start the user ended (status
// 0). False when the start ends here.
bool takeInstanceLock()
{
    try {
        if (AppDefaults().lockfile())
            return true;
        Shared::ShowMessage(QStringLiteral("Quorvantel is already running for this data folder. Close it before starting it "
                                           "again."),
                            0, Shared::ProgramTitle, {}, 0, 64);
    } catch (const rt::Error& error) {
        Shared::ShowMessage(QStringLiteral("Error setting up data area: ") + error.description());
        ProgramEnd::EndProgram();
    }
    return false;
}

// Offers the import of last season's leagues once per user and season, and again after an import
// that a stop left unfinished; true when the program restarts for it. The question counts as
// asked once it is answered.
bool offerImport(const StartupServices& services, const QString& lastYearLeague, bool importInterrupted)
{
    const bool imported = ProgramOptions::ReadOtherFlag(gImportFlagKey, gImportFlagKey, false);
    const QString askedKey = QStringLiteral("asked") + gImportFlagKey;
    const bool asked = ProgramOptions::ReadOtherFlag(askedKey, askedKey, false);
    // An import that never became whole is offered again, a repeated one too.
    const bool ask = gFileSystem.FileExists(lastYearLeague) && (importInterrupted || (!imported && !asked));
    const int16_t answer = ask ? Shared::ShowMessage(QStringLiteral("Quorvantel has detected you have last years version "
                                                                    "installed, would you like to import those settings?  "),
                                                     4, Shared::ProgramTitle, {}, 0, 32)
                               : int16_t(0);
    Settings().SaveSetting(Shared::ProgramTitle, askedKey, askedKey, QStringLiteral("True"));
    if (answer != 6 || !LeagueModule::ImportLastYearsLeagues())
        return false;
    RestartAfterEnd(services.processes, services.programFile);
    return true;
}

void resetRosterFormat()
{
    const QString key = Edition::SportCode() + QStringLiteral("LeagueVersion");
    const QString stored = settingText(QStringLiteral("LeagueVersion"), key, QStringLiteral("3"));
    if (stored == QLatin1String("3"))
        return;
    Settings().SaveSetting(Shared::ProgramTitle, QStringLiteral("LeagueVersion"), key, QStringLiteral("3"));
    Shared::ShowMessage(QStringLiteral("The Roster files have been upgraded, resetting all your rosters... "), 0,
                        Shared::ProgramTitle, {}, 0, 64);
    gFileSystem.DeleteRosterFiles(gLeaguesFolder);
}

// A league without its roster board file starts a fresh draft: the stored picks go.
void clearPicksWithoutBoard()
{
    if (gFileSystem.FileExists(DraftModule::GetRosterFileName(AppDefaults().leagueName())))
        return;
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("delete from ") + Edition::SportCode() + QStringLiteral("Rosters "));
    gRosterListCount = -1;
}

// Runs a step of the opening of a league; its failure says what of the league could not be read.
template <class Step>
void readStep(const char* what, Step&& step)
{
    try {
        step();
    } catch (const rt::Error& error) {
        throw rt::Error(error.number(), QLatin1String(what) + QStringLiteral(" cannot be read (") + error.description() + u')',
                        error.source(), error.lastSystemError());
    }
}

void loadLeagueLists()
{
    DataCheck::DebugBox(QStringLiteral("m6"));
    DBModule::UpgradeLeagueTables();
    DataCheck::DebugBox(QStringLiteral("m6.5"));
    readStep("its league settings", [] { League().reload(); });
    DataCheck::DebugBox(QStringLiteral("m7"));
    DataCheck::DebugBox(QStringLiteral("m8"));
    readStep("its scoring categories", [] { ScoringList().reload(); });
    DataCheck::DebugBox(QStringLiteral("m9"));
    if (!Edition::IsBaseball()) {
        readStep("its scoring ranges", [] { AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem")))); });
        readStep("its weekly weights", [] { ScoringWeights().load(); });
    }
}

// False, with the message that names the file and its fault, when the league file is not one the
// program can open whole: it does not open, or it lacks what the opening reads. A missing file is
// a fault only where asked; elsewhere the opening of the databases reports it.
bool leagueFileSound(const QString& path, bool missingIsFault)
{
    QString fault;
    if (!gFileSystem.FileExists(path)) {
        if (!missingIsFault)
            return true;
        fault = QStringLiteral("the file does not exist");
    } else if (::access(QFile::encodeName(path).constData(), W_OK) != 0) {
        // Every pick and setting is written into it.
        fault = QStringLiteral("the file is read-only");
    } else {
        try {
            db::DatabaseRef league = db::Database::Open(path, false, true);
            QStringList oddities;
            fault = LeagueFileCheck::Fault(*league, oddities);
            league->Close();
            for (const QString& odd : oddities)
                Calculations::WriteErrorLog(QStringLiteral("The league file ") + path + QStringLiteral(" opens, but ") + odd);
        } catch (const rt::Error& error) {
            // A file that is no database, in the open's own words.
            fault = error.description();
            if (fault.endsWith(u'.'))
                fault.chop(1);
        }
    }
    if (fault.isEmpty())
        return true;
    const QString text = LeagueFileCheck::RefusalText(path, fault);
    Calculations::WriteErrorLog(text);
    Messages().SystemMessage(text, Shared::ProgramTitle);
    return false;
}

QString descriptionOf(const std::exception& error)
{
    if (const auto* raised = dynamic_cast<const rt::Error*>(&error))
        return raised->description();
    return QString::fromLocal8Bit(error.what());
}

// A league that failed while it was opened and loaded: one message naming the file and the
// fault, in the error log too; what of it was opened is closed again. Called from the handler of
// that fault.
void reportLeagueFailure(const QString& path, const std::exception& error, const QString& outcome)
{
    QString text = QStringLiteral("The league file ") + path + QStringLiteral(" could not be opened: ") + descriptionOf(error);
    if (!text.endsWith(u'.'))
        text += u'.';
    text += outcome;
    // The log records the fault being handled.
    Calculations::WriteErrorLog(text);
    Messages().SystemMessage(text, Shared::ProgramTitle);
    AppDefaults().CloseDB();
}

// The databases named in AppDefaultsClass and the league read from them; false when a database
// could not be opened (the program then ends).
bool openDatabases()
{
    AppDefaults().OpenDB();
    if (!gLeagueDb || !gSharedDb)
        return false;
    // The football build of 2014 gave the positions their screen labels at every start.
    if (!Edition::IsBaseball() && Edition::Season() == 2014)
        LeagueModule::SetPositionScreenLabels(*gLeagueDb);
    loadLeagueLists();
    gBaseDbPath = AppDefaults().dbname();
    return true;
}

// The league of this start: the chosen one (the chooser shows when there are leagues besides the
// default one), or, after one that failed, the next choice. False when the program ends here (a
// restart after the import of last season's leagues included). The chooser's close box is the
// user's own end, an error only when a league failed before it.
bool openStartingLeague(const StartupServices& services, const QString& lastYearLeague, bool importInterrupted,
                        bool failedBefore)
{
    AppDefaultsClass& defaults = AppDefaults();
    for (bool failed = failedBefore;; failed = true) {
        const bool choosing = CountLeagueFiles() > 0;
        if (failed && !(choosing && services.chooseLeague)) {
            ProgramEnd::EndProgram();
            return false;
        }
        if (choosing) {
            DataCheck::DebugBox(QStringLiteral("m3.10"));
            if (failed) {
                // The chooser's first entry keeps the default league.
                defaults.setCustomDbName(defaults.QuorvantelDatabaseFile());
                defaults.setLeagueName(Shared::ProgramTitle);
            }
            if (services.chooseLeague && !services.chooseLeague()) {
                if (failed)
                    ProgramEnd::EndProgram();
                return false;
            }
        }
        const QString league = defaults.CustomDbName();
        if (!leagueFileSound(league, false))
            continue;
        try {
            if (!openDatabases())
                return false;
            if (offerImport(services, lastYearLeague, importInterrupted))
                return false;
            resetRosterFormat();
            readStep("its rosters", clearPicksWithoutBoard);
            gStatPeriod = StoredStatPeriod();
            wordBox("5");
            readStep("its player tables", LoadPlayers);
            return true;
        } catch (const std::exception& error) {
            reportLeagueFailure(league, error, {});
        }
    }
}

// The main window whose load failed goes, with the board it made (whose window sits in the main
// window's workspace) and the setup and projections windows made for it; nothing names them after.
void discardMainWindow(const StartupServices& services)
{
    RosterBoard::Unload();
    if (services.discardMainForm)
        services.discardMainForm();
    gProjections = nullptr;
    gSetupForm = nullptr;
    gSetupActive = false;
    ProcessingModule::SetProjections(nullptr);
}

// Builds and shows the main window, whose load reads the league too (its menus, the setup and
// projections windows, the roster board). False when that failed: the half-built windows are gone
// before the message, so that no event its box runs meets them, and the league is closed.
bool showMainWindow(const StartupServices& services)
{
    try {
        readStep("its windows", [&] {
            if (services.createMainForm)
                services.createMainForm();
            if (gSetupForm && ProgramOptions::ReadOtherFlag(QStringLiteral("Setup"), QStringLiteral("ActivateSetup"), true)) {
                gSetupForm->Show();
                gSetupActive = true;
                if (!gSetupForm->IsMaximized())
                    gSetupForm->Maximize();
            }
            if (services.showMainForm)
                services.showMainForm();
        });
        return true;
    } catch (const std::exception& error) {
        discardMainWindow(services);
        reportLeagueFailure(AppDefaults().CustomDbName(), error, {});
        return false;
    }
}

// Clears the switching flag however the switch ends.
class SwitchingScope {
public:
    SwitchingScope() { gSwitchingLeague = true; }
    ~SwitchingScope() { gSwitchingLeague = false; }
    SwitchingScope(const SwitchingScope&) = delete;
    SwitchingScope& operator=(const SwitchingScope&) = delete;
};

// The restart asked for, carried out once the program has ended.
struct Restart {
    ProcessStarter* processes = nullptr;
    QString programFile;
    bool asked = false;
};

Restart& pendingRestart()
{
    static Restart restart;
    return restart;
}

}  // namespace

bool ReadyToEnd()
{
    return !gMainForm || gMainForm->PrepareEnd();
}

void RestartAfterEnd(ProcessStarter* processes, const QString& programFile)
{
    pendingRestart() = {processes, programFile, true};
    if (gMainForm)
        gMainForm->InvokeDelayedEnd();
}

void RunEnded()
{
    AppDefaultsClass& defaults = AppDefaults();
    defaults.CloseDB();
    defaults.UnlockFile();
    const Restart restart = std::exchange(pendingRestart(), {});
    if (!restart.asked)
        return;
    if (!restart.processes ||
        !restart.processes->StartDetached(restart.programFile, {}, QFileInfo(restart.programFile).absolutePath()))
        Calculations::WriteErrorLog(QStringLiteral("Restart failed: cannot start ") + restart.programFile);
}

bool Main(const StartupServices& services)
{
    gDebugWord = services.commandLine.trimmed();
    wordBox("1");
    gDebugBoxes = gDebugWord == QLatin1String("debug");
    gRecalcMock = ProgramOptions::ReadFlag(ProgramOption::RecalcMock);
    gImportFlagKey = QStringLiteral("alreadyImported1 ") + Edition::SportCode() + u' ' + Edition::SeasonText();
    gColorProjections = ProgramOptions::ReadFlag(ProgramOption::ColorProjections);
    gIncludeReserves = ProgramOptions::ReadFlag(ProgramOption::IncludeReserves);

    if (!InitDataArea(services.programFolder))
        return false;
    if (!takeInstanceLock())
        return false;
    // A restore or an import stopped on its way is finished (or, never whole, dropped) before a
    // file is opened.
    StagedFiles::Finish(gDataFolder);
    const bool importInterrupted = LeagueModule::FinishInterruptedImport();
    if (Comm::IsLinkRunning()) {
        Shared::ShowMessage(QStringLiteral("The YAHOO Link is running. Please exit it through its tray icon before "
                                           "restarting Quorvantel.\n\nIf no YAHOO Link runs, delete the file ") +
                                gDataFolder + QStringLiteral("/commlock.txt and start Quorvantel again."),
                            0, QStringLiteral("YAHOO Link Error"), {}, 0, 16);
        ProgramEnd::EndProgram();
        return false;
    }
    gUserPlayerIdBase = Edition::IsBaseball() ? 30000 : 50000;
    const QString lastYearLeague = gLastYearFolder + u'/' + AppDefaults().baseCustomDbName();
    if (services.processes && UpdateHandOff::AtStartup(gDataFolder, services.programFolder, *services.processes)) {
        // The updater waits for the lock before it replaces the program.
        AppDefaults().UnlockFile();
        return false;
    }

    gMinIPP = ProgramOptions::ReadNumber(ProgramOption::MinIPP);
    gMinIPRP = ProgramOptions::ReadNumber(ProgramOption::MinIPRP);
    gMinAB = ProgramOptions::ReadNumber(ProgramOption::MinAB);
    CreateMainForms(services.windows);
    wordBox("3");
    wordBox("4");
    // A league that fails in the main window's load is one that failed to open: the next choice
    // gets new windows.
    for (bool failed = false;; failed = true) {
        if (!openStartingLeague(services, lastYearLeague, importInterrupted, failed))
            return false;
        if (failed)
            CreateMainForms(services.windows);
        wordBox("30");
        if (showMainWindow(services))
            break;
    }
    Calculations::WriteErrorLog(QStringLiteral("Main completed"));
    return true;
}

void CreateMainForms(ShellWindowFactory* windows)
{
    wordBox("2");
    gPlayerTypeCount = Edition::IsBaseball() ? 2 : 7;
    gSetupActive = false;
    if (gProjections || !windows)
        return;
    DataCheck::DebugBox(QStringLiteral("m1"));
    const bool baseball = Edition::IsBaseball();
    DataCheck::DebugBox(baseball ? QStringLiteral("m2.11") : QStringLiteral("m2.10"));
    gSetupForm = windows->CreateSetupForm();
    DataCheck::DebugBox(baseball ? QStringLiteral("m2.12") : QStringLiteral("m2.20"));
    DataCheck::DebugBox(QStringLiteral("m3"));
    gProjections = windows->CreateProjections();
    ProcessingModule::SetProjections(gProjections);
    DataCheck::DebugBox(QStringLiteral("m4"));
    DataCheck::DebugBox(QStringLiteral("m5"));
}

QString ReadVersion(const QString& path)
{
    return VersionFile::ReadVersion(path);
}

int32_t CountLeagueFiles()
{
    return int32_t(QDir(gLeaguesFolder).entryList({QStringLiteral("*-f.mdb")}, QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

bool OpenLeagueDatabase()
{
    const QString league = AppDefaults().CustomDbName();
    if (!leagueFileSound(league, false)) {
        ProgramEnd::EndProgram();
        return false;
    }
    return openDatabases();
}

namespace {

// The switch's opening of a league, from the closing of the one open to the announcement. A
// database that cannot be opened ends the program there.
void openSwitchedLeague(const QString& databaseFile, const QString& leagueName)
{
    AppDefaultsClass& defaults = AppDefaults();
    defaults.CloseDB();
    defaults.setCustomDbName(databaseFile);
    defaults.setLeagueName(leagueName);
    defaults.OpenDB();
    if (!gLeagueDb || !gSharedDb)
        return;
    // The list of picks read from the old league is not this one's.
    gRosterListCount = -1;
    if (!gFileSystem.FileExists(DraftModule::GetRosterFileName(leagueName)))
        readStep("its rosters", [] { DraftModule::ClearRosters(); });
    loadLeagueLists();
    gBaseDbPath = defaults.dbname();
    SetMainCaption(leagueName);
    if (gSetupActive && gSetupForm)
        gSetupForm->ReloadFromObjects();
    readStep("its player tables", LoadPlayers);
    readStep("its player values", [] {
        if (gProjections) {
            gProjections->ResetSortColPositions();
            gProjections->FormInitialize(true);
        } else {
            ShellRecalculation::FullRecalc();
        }
    });
    readStep("its roster board", [] {
        RosterBoardWindow& board = RosterBoard::CreateHidden();
        DraftModule::CompleteKeepers();
        if (gProjections && !gProjections->IsMaximized())
            gProjections->Maximize();
        board.SetVisible(false);
        board.Update();
        // The league's teams were read anew: their money is the board's.
        DraftModule::UpdateAllTeamBudgets();
        // The recalculation ran before the new board existed, without its picks: the inflation
        // is the board's, as at start-up.
        InflationModule::CalcInflation(RosterBoard::Grid());
        InflationModule::ShowInflation(StatusBar());
    });
    if (gProjections)
        gProjections->DisplayLastPlayer();
    AppEventClass record;
    BroadcastAppEvent(nullptr, QStringLiteral("LeagueChanged"), record);
}

}  // namespace

void SwitchLeague(const QString& databaseFile, const QString& leagueName, bool force)
{
    if (gProjections) {
        bool cancel = false;
        gProjections->CheckSaveChanges(cancel);
        if (cancel)
            return;
    }
    AppDefaultsClass& defaults = AppDefaults();
    if (databaseFile == defaults.CustomDbName() && !force) {
        Shared::ShowMessage(QStringLiteral("Already logged into ") + leagueName, 0, Shared::ProgramTitle, {}, 0, 64);
        return;
    }
    // Checked before the open league closes, so that a damaged file leaves it open.
    if (!leagueFileSound(databaseFile, true))
        return;
    SwitchingScope switching;
    DraftModule::gKeepersRepaired = false;
    if (RosterBoard::Exists()) {
        RosterBoard::Unload();
        if (gProjections)
            gProjections->redraw();
    }
    if (gDraftSummary) {
        gDraftSummary->Unload();
        gDraftSummary = nullptr;
        if (gProjections)
            gProjections->redraw();
    }
    // From the closing of the old league to the loaded new one, nothing else reads the league.
    ProcessingScope busy;
    const QString openFile = defaults.CustomDbName();
    const QString openName = defaults.leagueName();
    try {
        openSwitchedLeague(databaseFile, leagueName);
        return;
    } catch (const std::exception& error) {
        reportLeagueFailure(databaseFile, error, QStringLiteral(" The league ") + openName + QStringLiteral(" stays open."));
    }
    // The league that was open comes back, read afresh: the windows follow its "LeagueChanged".
    try {
        openSwitchedLeague(openFile, openName);
    } catch (const std::exception& error) {
        reportLeagueFailure(openFile, error, QStringLiteral(" The program ends."));
        ProgramEnd::EndProgram();
    }
}

QString MainCaption(const QString& leagueName)
{
    return (Edition::IsBaseball() ? QStringLiteral("Tolvernbaseball: ") : QStringLiteral("Tolvernfootball: ")) + leagueName;
}

void SetMainCaption(const QString& leagueName)
{
    gLeagueName = leagueName;
    if (captionTarget)
        captionTarget->SetCaption(MainCaption(leagueName));
}

void SetCaptionTarget(MainFormCaption* target)
{
    captionTarget = target;
}

void LoadPlayers()
{
    {
        db::Database& league = GenericDb::Opened(gLeagueDb);
        db::Transaction transaction(league);
        league.Execute(QStringLiteral("insert into InSeasonCalcs (playerId) select playerId from ") + Edition::SportCode() +
                       QStringLiteral("players where playerId not in (select playerId from InSeasonCalcs)"));
        transaction.Commit();
    }
    PlayerModule::CreatePlayerTypeMap();
    // Each table is loaded afresh in place: it keeps the room of its cells for the new ones.
    std::vector<PlayerS*> tables;
    for (int16_t type = 0; type < gPlayerTypeCount; ++type)
        tables.push_back(&PlayerModule::PlayerTable(type));
    PlayerTableLoader::ReadTables(tables);
}

QString StoredStatPeriodName()
{
    if (League().InSeason() < 1)
        return QStringLiteral("Preseason");
    try {
        return rt::CStr(GenericDb::QueryValueOrEmpty(gLeagueDb, QStringLiteral("select lastAccessed from LastAccessed")));
    } catch (const rt::Error& error) {
        // A league without the table is in no period; its tables still load.
        Calculations::WriteErrorLog(QStringLiteral("No stored stat period"), error);
        return {};
    }
}

int32_t StoredStatPeriod()
{
    return InSeasonModule::GetPeriodCode(StoredStatPeriodName());
}

void BroadcastAppEvent(const void* sender, const QString& eventName, AppEventClass& record)
{
    AppEvents().BroadcastAppEvent(sender, eventName, record);
}

namespace {

// During a long operation the user's clicks and keys wait for the event loop; only the progress
// window, which is modal, takes them from its own pump (Cancel).
void pumpEvents()
{
    QCoreApplication::processEvents(HeldWork::Held() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

}  // namespace

void PumpEvents()
{
    if (gDebugWord != QLatin1String("nodoevents"))
        pumpEvents();
}

void PumpEvents2()
{
    if (gDebugWord != QLatin1String("nodoevents2"))
        pumpEvents();
}

}  // namespace MainModule
