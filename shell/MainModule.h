#pragma once

#include "common/AppEventClass.h"
#include "common/ProcessStarter.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class ShellWindowFactory;

// Last season's data folder, where the import of last season's leagues looks.
extern QString gLastYearFolder;
// "alreadyImported1 " + sport code + " " + season: section and key of the import flag.
extern QString gImportFlagKey;
// First id of the user-added players: 50000 in football, 30000 in baseball.
extern int32_t gUserPlayerIdBase;
// The setup window was shown at start (or later by League Setup): a league switch reloads it.
extern bool gSetupActive;
// The name of the open league, set with the main window's caption.
extern QString gLeagueName;
// The base database's path, remembered at each opening of the league.
extern QString gBaseDbPath;
// True while a league switch runs.
extern bool gSwitchingLeague;

// What the main window shows of the league switch and the caption; the main window implements it.
class MainFormCaption {
public:
    virtual ~MainFormCaption() = default;
    virtual void SetCaption(const QString& caption) = 0;
};

// The services start-up runs over; the application gives the Qt ones, tests fakes.
struct StartupServices {
    QString commandLine;    // the program's arguments joined by blanks
    QString programFolder;  // holds the shipped files, the updater and the sounds
    QString programFile;    // the running program, started again after the import of last season
    ProcessStarter* processes = nullptr;
    ShellWindowFactory* windows = nullptr;  // null: no windows of other subsystems
    // The start-up league chooser, shown modally; false when the user closed it (the end).
    std::function<bool()> chooseLeague;
    // Creates the main window (not shown) and shows it, which runs its load.
    std::function<void()> createMainForm;
    std::function<void()> showMainForm;
    // Destroys a main window whose load failed, with the setup and projections windows made for
    // it, wherever the load had got to; the start then turns to the next league.
    std::function<void()> discardMainForm;
};

namespace MainModule {

// Sets up the data area of the running edition: the data folder (and the leagues folder, the
// same) under the documents folder, last season's folder, the file names of AppDefaultsClass,
// and first-run copies of the shipped files that the data folder lacks, taken from the program
// folder. A failure shows "Error setting up data area: ..." and ends the program (false).
bool InitDataArea();
// The same with the folder that holds the shipped files given, in place of the program's own.
bool InitDataArea(const QString& programFolder);

// Whether the program may end now, asked before an end that replaces league files: the main
// window's closing check (refused during a long operation; unsaved setup changes are asked about
// and saved into the league still open). True without a main window.
bool ReadyToEnd();
// The program file starts again, detached, once this program has ended (RunEnded); the main
// window, when there is one, ends the program from its delayed end without asking again.
void RestartAfterEnd(ProcessStarter* processes, const QString& programFile);
// The last step of the program, its windows gone: closes the databases, releases the lock and
// starts the restart asked for.
void RunEnded();
// The start of the program up to the shown main window. False when the program must end
// without a main window: a hand-off to the updater, a restart, the start-up chooser closed, or a
// step that ended it. A league that fails to open or load, in the main window's load too, is
// reported by file and fault; the chooser is offered again when there are leagues to choose from
// (a main window half built is destroyed first), else the program ends.
bool Main(const StartupServices& services);
// The setup and projections windows (created hidden, once) and the player-type count.
void CreateMainForms(ShellWindowFactory* windows);
// The text after the first ":" of a version file's first value ("Version:1.8.24" gives
// "1.8.24"); a missing or unreadable file is reported and gives "".
QString ReadVersion(const QString& path);
// The entries of the leagues folder named "*-f.mdb".
int32_t CountLeagueFiles();

// Opens the databases named in AppDefaultsClass and loads the league and its scoring lists; false
// when a database could not be opened (the program then ends).
bool OpenLeagueDatabase();
// Switches the running program to another league (force reopens the open one). A league that
// fails to open or load is reported by file and fault, and the league that was open stays.
void SwitchLeague(const QString& databaseFile, const QString& leagueName, bool force);
// "Tolvernfootball: " (baseball "Tolvernbaseball: ") and the league name; sets gLeagueName.
void SetMainCaption(const QString& leagueName);
QString MainCaption(const QString& leagueName);
// The main window's caption, once it exists (nullptr: none).
void SetCaptionTarget(MainFormCaption* target);
// Completes InSeasonCalcs, rebuilds the player-type map and loads every player table.
void LoadPlayers();
// The stat period code of the open league: Preseason before the season, else the stored name.
int32_t StoredStatPeriod();
// The stored period name: "Preseason" before the season, else the LastAccessed row ("" for none).
QString StoredStatPeriodName();

// Announces an application event to every window (dropped before the main window exists).
void BroadcastAppEvent(const void* sender, const QString& eventName, AppEventClass& record);

// Let pending window events run, unless the command line is "nodoevents" ("nodoevents2").
void PumpEvents();
void PumpEvents2();

}  // namespace MainModule
