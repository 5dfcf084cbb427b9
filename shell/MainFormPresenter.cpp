/*
 * Drives the main window: it starts and closes the program, carries out commands, keeps their
 * control records and switches the stat period, while the view does the drawing. The constructor
 * fills the records, registers handlers and publishes the object through globals; Load then needs
 * all of that, and the destructor withdraws it. A command passes through OnCommandExecute, which
 * may refuse it, to its handler in the registry. Separately, a snapshot of the program's state
 * decides how each control is shown. The current period lives in the global gStatPeriod, which
 * must agree with the name stored in the league database.
 */
#include "shell/MainFormPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/DatabaseSettings.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/EditionSite.h"
#include "common/ErrorLog.h"
#include "common/FileSystemWrapper.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProcessingModule.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramOptions.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "draft/DraftPicks.h"
#include "draft/DraftReset.h"
#include "draft/GuiHelper.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardWindow.h"
#include "draft/TeamBudgets.h"
#include "gridui/BalloonTooltips.h"
#include "gridui/QuickDraft.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "players/InSeasonCalcs.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "shell/CommandRegistry.h"
#include "shell/CommandStates.h"
#include "shell/CommandTable.h"
#include "shell/HeldWork.h"
#include "shell/HourglassScope.h"
#include "shell/LinkRefusal.h"
#include "shell/LoggedCall.h"
#include "shell/MainFormView.h"
#include "shell/MainModule.h"
#include "shell/MdiChild.h"
#include "shell/PaneWindow.h"
#include "shell/ProjectionsWindow.h"
#include "shell/SetupForm.h"
#include "shell/ShellRecalculation.h"
#include "shell/ShellStatusBar.h"
#include "shell/ShellWindowFactory.h"
#include "shell/WebUpdateWindow.h"
#include "valuation/Calculations.h"
#include "valuation/InflationModule.h"

MainFormPresenter* gMainForm = nullptr;
int32_t gDbVersion = 0;

namespace {

// A trace box of the main window's load that the command-line word "debug2" shows.
void debug2Box(const char* text)
{
    DataCheck::DebugMessage(QStringLiteral("debug2"), QLatin1String(text));
}

// Pane ids start at 1, while paneForms_ starts at 0, so each lookup subtracts one.
constexpr int searchPane = 1;
constexpr int listsPane = 2;
constexpr int filterPane = 3;
constexpr int top100Pane = 4;

// The commands whose routines refuse while the Yahoo link runs, with their texts.
const std::map<int, QString>& linkRefusals()
{
    static const std::map<int, QString> refusals = {
        {148, QStringLiteral("Please exit the Yahoo Link before switching leagues")},
        {163, QStringLiteral("Please exit the Yahoo Link before running Web Update")},
        {235, QStringLiteral("Please exit the Yahoo Link before running Copy League")},
        {236, QStringLiteral("Please exit the Yahoo Link before running Import")},
        {237, QStringLiteral("Please exit the Yahoo Link before running Adding Players")},
        {243, QStringLiteral("Please exit the Yahoo Link before running Backup")},
        {244, QStringLiteral("Please exit the Yahoo Link before running Restore")},
        {248, QStringLiteral("Please exit the Yahoo Link before running RTS")},
    };
    return refusals;
}

// The ids the shell itself carries out.
constexpr int ownCommands[] = {103, 104, 113, 162, 172, 173, 219, 220, 221, 222, 229, 5011};

// Reads a yes/no setting stored per sport. The words are tried first, then a number, where zero
// means false: "False" and "0" give false, "True" and "-1" give true. Empty or unreadable text
// gives true, the same as a missing setting.
bool hideDraftedSetting(const QString& key)
{
    const QString text =
        Settings().GetSetting(Shared::ProgramTitle, QStringLiteral("frmMain"), Edition::SportCode() + key, QStringLiteral("True"));
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    return rt::IsNumeric(rt::Variant(text)) && !text.isEmpty() ? rt::CDbl(rt::Variant(text)) != 0 : true;
}

void debugLog(const QString& text)
{
    if (gDebugBoxes)
        Calculations::WriteErrorLog(text);
}

}  // namespace

MainFormPresenter::MainFormPresenter(MainFormView& view, CountdownTimer& countdownTimer, SoundSink& sounds,
                                     ShellWindowFactory* windows, ShellProgram program)
    : view_(view),
      windows_(windows),
      countdown_(countdownTimer, sounds),
      broadcast_(&countdown_, [this](int16_t playerType, int32_t playerId) {
          // The pane is looked up at the time of the pick, not now, because it attaches only later
          // through PaneAttached; until then the pointer passed on is null.
          ShellRecalculation::RefreshAfterPick(playerType, playerId, paneForms_[top100Pane - 1]);
      })
{
    // Every command gets a record first, even one that is on no menu; the menu pass below only
    // adds caption and visibility.
    for (int id : CommandTable::CommandIds(Edition::IsBaseball(), Edition::Season())) {
        CommandControl control;
        control.id = id;
        controls_[id] = control;
    }
    for (const MenuEntry& menu : CommandTable::Menus(Edition::IsBaseball(), Edition::Season()))
        for (const CommandEntry& item : menu.items) {
            controls_[item.id].caption = item.caption;
            controls_[item.id].visible = !item.hidden;
        }
    registerOwnCommands();
    services_ = std::make_unique<ShellServiceCommands>(view_, std::move(program));
    // From here on other code can reach this object through globals, so these lines come after the
    // records, handlers and services are in place.
    gMainForm = this;
    SetAppEventRaiser(&broadcast_);
    SetDraftWindows(&draftWindows_);
    SetStatusBar(&view_);
    MainModule::SetCaptionTarget(&view_);
}

// Takes back what the constructor published. The handlers capture this object, so one left in the
// registry would run on a destroyed presenter; an id added to registerOwnCommands must therefore
// be added to ownCommands as well.
MainFormPresenter::~MainFormPresenter()
{
    MainModule::SetCaptionTarget(nullptr);
    SetStatusBar(nullptr);
    SetDraftWindows(nullptr);
    SetAppEventRaiser(nullptr);
    for (int id : ownCommands)
        CommandRegistry::Unregister(id);
    CommandRegistry::Unregister(CommandTable::ProjectionsId);
    services_.reset();
    gMainForm = nullptr;
}

void MainFormPresenter::registerOwnCommands()
{
    CommandRegistry::Register(103, [this](CommandControl&) { saveActiveForm(); });
    CommandRegistry::Register(104, [this](CommandControl&) { view_.RequestClose(); });
    CommandRegistry::Register(113, [this](CommandControl&) { printActiveForm(); });
    CommandRegistry::Register(172, [this](CommandControl& control) { toggleSearch(control); });
    CommandRegistry::Register(173, [this](CommandControl& control) { toggleTop100(control); });
    // Four consecutive ids stand for period codes 0 to 3. The code is captured by value because
    // the loop variable is gone when the command runs.
    for (int code = 0; code < 4; ++code)
        CommandRegistry::Register(CommandTable::FirstStatPeriodId + code, [this, code](CommandControl&) { ChangeStatPeriod(code); });
    // Registered only if the projections window exists by now, so it has to be created before the
    // presenter.
    if (gProjections)
        CommandRegistry::Register(CommandTable::ProjectionsId, [this](CommandControl& control) { toggleProjections(control); });
    CommandRegistry::Register(162, [](CommandControl&) { DraftModule::ClearRostersCommand(true); });
    CommandRegistry::Register(229, [](CommandControl&) {
        const int16_t answer = Shared::ShowMessage(
            QStringLiteral("Warning: About to reset your Rosters, only do this if you believe your Rosters do not reflect "
                           "your Draft, Proceed?"),
            4);
        // Any answer other than 6 leaves the rosters untouched.
        if (answer == 6)
            DraftModule::RebuildRosterGrid();
    });
    CommandRegistry::Register(5011, [this](CommandControl& control) {
        HourglassScope hourglass;
        DraftModule::UndraftPlayer(this, control.parameter.toInt());
    });
}

// Runs once the presenter is built and brings the program up in a fixed order: settings, command
// bars, projections, status bar, roster board, budgets, inflation. The later steps read what the
// earlier ones set up, so moving one needs care.
void MainFormPresenter::Load()
{
    countdown_.LoadSavedSeconds();
    DataCheck::DebugMessage(QStringLiteral("c1"));
    GuiHelper::InitTooltipStyle();
    // The panes store their hide-drafted choices in this section.
    gSearchHideDrafted = hideDraftedSetting(QStringLiteral("SearchHideDrafted"));
    gListHideDrafted = hideDraftedSetting(QStringLiteral("ListHideDrafted"));
    debugLog(QStringLiteral("Loading MDI"));
    DataCheck::DebugBox(QStringLiteral("Loading MDI"));
    debugLog(QStringLiteral("Before using scripting object"));
    // Without the base database the version is 0, whatever the version file says; text that is not
    // a number also gives 0.
    gDbVersion = gFileSystem.FileExists(gBaseDbPath)
                     ? rt::CLng(rt::Variant(MainModule::ReadVersion(gDataFolder + QStringLiteral("/dbversion.txt")).toDouble()))
                     : 0;
    debugLog(QStringLiteral("After scripting object"));
    MainModule::PumpEvents2();
    debugLog(QStringLiteral("InitDraftModule"));
    DataCheck::DebugBox(QStringLiteral("Before ReloadRosters"));
    DataCheck::DebugBox(QStringLiteral("After ReloadRosters"));

    buildCommandBars();
    DataCheck::DebugMessage(QStringLiteral("c2"));
    DataCheck::DebugBox(QStringLiteral("After CJ_Load"));
    debugLog(QStringLiteral("FileExists"));
    DataCheck::DebugBox(QStringLiteral("m11"));
    // With no base database there is nothing to project, so the web update is started instead of
    // showing the projections. The rest of the loading goes on in both cases.
    if (!gFileSystem.FileExists(gBaseDbPath)) {
        DataCheck::DebugBox(QStringLiteral("m12"));
        if (WebUpdateWindow* update = windows_ ? windows_->CreateWebUpdate() : nullptr)
            update->start();
        DataCheck::DebugBox(QStringLiteral("m16"));
    } else {
        DataCheck::DebugMessage(QStringLiteral("6"));
        DataCheck::DebugBox(QStringLiteral("m13"));
        if (gProjections) {
            view_.PlaceProjections();
            gProjections->Show();
            DataCheck::DebugBox(QStringLiteral("m14"));
            gProjections->Refresh();
        }
        MainModule::SetMainCaption(AppDefaults().leagueName());
        DataCheck::DebugBox(QStringLiteral("m15"));
        DataCheck::DebugBox(QStringLiteral("m16"));
    }
    DataCheck::DebugMessage(QStringLiteral("62"));
    view_.BuildStatusBar(QStringLiteral("Database Date: ") + gDatabaseSettings.GetDatbaseDate());
    DataCheck::DebugMessage(QStringLiteral("c3"));
    // A league without a roster file starts from cleared rosters, and this happens before the
    // board is created and keepers are filled in.
    if (!gFileSystem.FileExists(DraftModule::GetRosterFileName(AppDefaults().leagueName())))
        DraftModule::ClearRosters();
    DataCheck::DebugBox(QStringLiteral("m17"));
    debug2Box("m17");
    Calculations::WriteErrorLog(QStringLiteral("System startup"));
    debug2Box("m18");
    debug2Box("m19");
    Calculations::WriteErrorLog(QStringLiteral("Before Config"));
    Calculations::SetEditionConstants(Edition::SportCode());
    debug2Box("m20");
    Calculations::WriteErrorLog(QStringLiteral("Before using scripting object"));
    floatingLbl_.SetCols(14);
    debug2Box("m21");
    // The board must exist before the keepers are completed and before the inflation is
    // calculated, which reads its grid. It is updated after the keepers so that it includes them.
    RosterBoardWindow& board = RosterBoard::CreateHidden();
    DraftModule::CompleteKeepers();
    board.Update();
    debug2Box("m22");
    // The teams' money, which the windows of the draft show, follows the board from the start.
    DraftModule::UpdateAllTeamBudgets();
    InflationModule::CalcInflation(RosterBoard::Grid());
    debug2Box("m23");
    InflationModule::ShowInflation(view_);
    debug2Box("m24");
    DataCheck::DebugMessage(QStringLiteral("c4"));
    board.Update();
    DataCheck::DebugMessage(QStringLiteral("c5"));
    Calculations::WriteErrorLog(QStringLiteral("Start completed"));
    debug2Box("m25");
    DataCheck::DebugMessage(QStringLiteral("c6"));
    // Set only at the end, after which the command states are worked out for the first time with
    // the board and league in place.
    loaded_ = true;
    RefreshCommandStates();
}

void MainFormPresenter::buildCommandBars()
{
    DataCheck::DebugBox(QStringLiteral("Start CJ_load"));
    if (gDebugBoxes)
        Calculations::WriteErrorLog(QStringLiteral("Start CJ_load"));
    DataCheck::DebugMessage(QStringLiteral("2"));
    const bool inSeason = League().InSeason() >= 1;
    const QString periodName = MainModule::StoredStatPeriodName();
    // The global period is set from the stored name before the bars are built, so the menus and
    // the period shown agree with it.
    gStatPeriod = InSeasonModule::GetPeriodCode(periodName);
    DataCheck::DebugBox(QStringLiteral("CJ_load 1"));
    FormPlacement::RestoreMainPlacement(view_);
    DataCheck::DebugBox(QStringLiteral("CJ_load 2"));
    const bool points = rt::CStr(League().val(QStringLiteral("fantasySystem"))) == QLatin1String("fantasy");
    const std::vector<StoredReports::MenuItem> reports = StoredReports::ReportItems(gLeagueDb);
    const std::vector<StoredReports::MenuItem> videos = StoredReports::VideoItems(gLeagueDb);
    // The records of stored reports and videos get their captions and parameters before the
    // handlers are registered and the view builds its menus.
    addStoredControls(reports);
    addStoredControls(videos);
    services_->RegisterStoredItems(reports, videos);
    view_.BuildCommandBars(periodName, CommandTable::Top100Title(Edition::IsBaseball(), inSeason, periodName), points,
                           reports, videos);
    view_.ShowStatPeriod(periodName);
    view_.ShowStatPeriodButton(inSeason);
    view_.SelectPane(top100Pane);
}

void MainFormPresenter::addStoredControls(const std::vector<StoredReports::MenuItem>& items)
{
    for (const StoredReports::MenuItem& item : items) {
        CommandControl& control = Control(item.id);
        control.caption = item.caption;
        control.parameter = item.parameter;
    }
}

// Hiding the column chooser happens on each activation; reading the options below happens on the
// first one only.
void MainFormPresenter::Activate()
{
    if (gProjections)
        RunLogged(QStringLiteral("Activate"), [] { gProjections->HideChooseColumns(); });
    if (activated_)
        return;
    // Set before the options are read, so an activation that arrives during the reading does not
    // start it again.
    activated_ = true;
    gPopupCost = ProgramOptions::ReadFlag(ProgramOption::PopupCost);
    ProgramOptions::ReadWindowOptions();
    GuiUtility::LoadQuickDraftSetting();
}

// Decides whether the program may close. A running operation refuses even a system shutdown. After
// that, a system shutdown, a closing already agreed through PrepareEnd, or a setup window that is
// absent or unchanged passes without a question.
bool MainFormPresenter::QueryClose(CloseReason reason)
{
    if (ProcessingModule::IsProcessing())
        return false;
    if (endPrepared_ || reason == CloseReason::System || !gSetupForm || !gSetupForm->Dirty())
        return true;
    // The message box lets timer ticks through, and DelayedEndTick reads this flag to keep from
    // asking a second time.
    closeQuestionOpen_ = true;
    const int16_t answer =
        Shared::ShowMessage(QStringLiteral("Would you like to save changes to Setup?"), 3, Shared::ProgramTitle, {}, 0, 32);
    closeQuestionOpen_ = false;
    // Answers 2 and 0 keep the program running. Answer 6 saves first, and any other answer closes
    // without saving.
    if (answer == 2 || answer == 0)
        return false;
    // A save that refused, was declined or failed keeps the program running, with the setup
    // window showing the edits.
    if (answer == 6 && !gSetupForm->SaveChanges()) {
        gSetupForm->Show();
        return false;
    }
    return true;
}

// Asks the closing question ahead of the actual close and remembers a yes, so that QueryClose does
// not ask again when the window closes. A running operation can still refuse then.
bool MainFormPresenter::PrepareEnd()
{
    endPrepared_ = QueryClose(CloseReason::Program);
    return endPrepared_;
}

void MainFormPresenter::Unload()
{
    // A second call does nothing, so edits are not stored twice and the shutdown is logged once.
    if (unloaded_)
        return;
    unloaded_ = true;
    // The windows unload with the main window: the projections' pending edits, an added
    // player's name among them, are stored first.
    if (gProjections)
        RunLogged(QStringLiteral("Unload"), [] {
            // The value is not looked at afterwards: at this point the closing can no longer be
            // called off.
            bool cancel = false;
            gProjections->CheckSaveChanges(cancel);
        });
    FormPlacement::SaveMainPlacement(view_);
    view_.StopDelayedEndTimer();
    gSetupForm = nullptr;
    Calculations::WriteErrorLog(QStringLiteral("System shutdown"));
}

// Only arms the end and starts the timer; the closing itself is requested by DelayedEndTick, so
// the caller finishes its work first.
void MainFormPresenter::InvokeDelayedEnd()
{
    delayedEndArmed_ = true;
    view_.StartDelayedEndTimer();
}

void MainFormPresenter::DelayedEndTick()
{
    // The closing question of an earlier tick is still open: never a second one over it. A
    // refused closing stays armed for the next tick.
    if (!delayedEndArmed_ || closeQuestionOpen_ || unloaded_)
        return;
    view_.RequestClose();
}

QStringList MainFormPresenter::GetRosterTeamNames() const
{
    QStringList names;
    const grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return names;
    // Each team takes 14 columns of the board, with its name in row 0 of the second one: team 0 is
    // at column 1, team 1 at 15 and team 2 at 29.
    for (int32_t team = 0; team < League().GetNumberFantasyTeams(); ++team)
        names << board->TextMatrix(0, 14 * team + 1);
    return names;
}

void MainFormPresenter::UpdateTop100()
{
    if (PaneWindow* top100 = paneForms_[top100Pane - 1])
        top100->Update();
}

// Takes the period from the open league. In season, the stored name is turned into a code and
// passed to SetStatPeriod, which also writes it back and tells the other windows; out of season
// only the period button is hidden.
void MainFormPresenter::CheckInSeasonStatus()
{
    const bool inSeason = League().InSeason() > 0;
    if (inSeason)
        SetStatPeriod(InSeasonModule::GetPeriodCode(rt::CStr(
            GenericDb::QueryValueOrEmpty(gLeagueDb, QStringLiteral("select lastAccessed From LastAccessed")))));
    view_.ShowStatPeriodButton(inSeason);
}

// Makes the code current, shows it, stores it by name and then announces it. The broadcast comes
// last so that listeners find both the global and the database already changed. Nothing is
// recalculated here; ChangeStatPeriod does that before calling.
void MainFormPresenter::SetStatPeriod(int32_t code)
{
    gStatPeriod = code;
    const QString name = InSeasonModule::GetPeriodName(code);
    view_.ShowStatPeriod(name);
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update LastAccessed set lastAccessed = ?"), {name});
    AppEventClass record;
    MainModule::BroadcastAppEvent(this, QStringLiteral("InSeasonChanged"), record);
}

// Switches the period on the user's command: brings the old and the new period's values up to
// date, refreshes the projections and finally has SetStatPeriod store and announce the change.
// Choosing the current period does nothing.
void MainFormPresenter::ChangeStatPeriod(int32_t code)
{
    HourglassScope hourglass;
    if (code == gStatPeriod)
        return;
    MainModule::PumpEvents2();
    // Returns whether it recalculated, which the second call below uses. The results are saved for
    // every player type at once, since a full recalculation covers them all.
    const auto recalcIfStale = [](int32_t period) {
        if (!InSeasonModule::NeedsRecalc(period))
            return false;
        ShellRecalculation::FullRecalc();
        for (int16_t type = 0; type < gPlayerTypeCount; ++type)
            InSeasonCalcs::SaveCalcChanges(PlayerModule::PlayerTable(type));
        return true;
    };
    // FullRecalc takes no period, so the old one must be recalculated while gStatPeriod still
    // names it. Swapping this with the assignment below would recalculate under the wrong period.
    recalcIfStale(gStatPeriod);
    gStatPeriod = code;
    if (!recalcIfStale(gStatPeriod)) {
        // Every period keeps its EAV$, but INF$ is one column: the last period valued wrote it.
        for (int16_t type = 0; type < gPlayerTypeCount; ++type) {
            PlayerS& table = PlayerModule::PlayerTable(type);
            // The column indexes have to point at the new period before the values are inflated,
            // otherwise the old period's columns would be used.
            InSeasonModule::SetColumnIndexes(table, gStatPeriod);
            Calculations::InflateValues(table);
        }
        InflationModule::ShowInflation(StatusBar());
    }
    if (gProjections) {
        gProjections->ResetSortColPositions();
        gProjections->NewCalcType();
    }
    SetStatPeriod(gStatPeriod);
}

// The first window to attach to a pane keeps it; later ones and ids outside 1 to the number of
// panes are ignored.
void MainFormPresenter::PaneAttached(int paneId, PaneWindow* window)
{
    if (paneId >= 1 && paneId <= int(paneForms_.size()) && !paneForms_[size_t(paneId - 1)])
        paneForms_[size_t(paneId - 1)] = window;
}

ShellDialogs& MainFormPresenter::dialogs()
{
    return view_;
}

// An id not seen before gets a fresh record, so callers need no check and stored reports can add
// themselves. The id is set each time because a new record does not know it.
CommandControl& MainFormPresenter::Control(int id)
{
    CommandControl& control = controls_[id];
    control.id = id;
    return control;
}

bool MainFormPresenter::refusedWhileLinkRuns(int id) const
{
    const auto refusal = linkRefusals().find(id);
    // The lookup comes first, so a command without a refusal text never shows the message and runs
    // beside the link.
    return refusal != linkRefusals().end() && LinkRefusal::Refused(refusal->second);
}

// The one way in for a command: it checks for a running operation, then for the link, and only
// then runs the registered handler. Failures are logged with the command's id and not passed to
// the caller.
void MainFormPresenter::OnCommandExecute(int id)
{
    CommandControl& control = Control(id);
    RunLogged(QStringLiteral("OnCommandExecute ") + QString::number(id), [&] {
        // An operation's own event pump can deliver a click while it works; the command is
        // dropped, not queued, and its control is switched off.
        if (ProcessingModule::IsProcessing()) {
            control.enabled = false;
            return;
        }
        if (refusedWhileLinkRuns(id))
            return;
        CommandRegistry::Run(control);
    });
    // The returns above leave only the lambda, so the view is brought up to date after a refusal
    // or a failure as well.
    view_.ShowCommandStates();
}

// Gathers in one place what the command states depend on. If a reading throws, the failure is
// logged and the snapshot goes back with the fields filled so far, the rest keeping their
// defaults.
CommandSnapshot MainFormPresenter::snapshot() const
{
    CommandSnapshot snapshot;
    RunLogged(QStringLiteral("OnCommandUpdate"), [&] {
        // During a long operation every command is off, and nothing else is read: the league
        // may be half loaded or its database closed.
        snapshot.busy = HeldWork::Held();
        if (snapshot.busy)
            return;
        snapshot.projectionsExists = gProjections != nullptr;
        snapshot.projectionsFrozen = gProjections && gProjections->frozen();
        snapshot.projectionsVisible = gProjections && gProjections->IsVisible();
        snapshot.rosterBoardExists = RosterBoard::Exists();
        snapshot.hasActiveChild = view_.HasActiveChild();
        if (MdiChild* child = view_.ActiveChild()) {
            snapshot.activeChildCaption = child->Caption();
            snapshot.activeChildSupportsSave = child->SupportsSave();
        }
        snapshot.searchPaneShown = view_.IsPaneShown(searchPane);
        snapshot.top100PaneShown = view_.IsPaneShown(top100Pane);
        snapshot.baseball = Edition::IsBaseball();
        snapshot.hasAction = [](int commandId) { return CommandRegistry::IsRegistered(commandId); };
        snapshot.inSeason = League().InSeason() > 0;
        QString proTeam;
        // The last pick comes from the league database, so it is left at its default while that is
        // closed.
        if (gLeagueDb)
            GuiHelper::GetLastPick(snapshot.lastPickId, snapshot.lastPickName, proTeam);
    });
    return snapshot;
}

void MainFormPresenter::OnCommandUpdate(int id)
{
    CommandStates::Apply(Control(id), CommandStates::StateOf(id, snapshot()));
}

// Use this after a change that may affect several commands; OnCommandUpdate takes a whole snapshot
// for a single control.
void MainFormPresenter::RefreshCommandStates()
{
    // One reading of the situation for every control.
    const CommandSnapshot current = snapshot();
    for (auto& [id, control] : controls_)
        CommandStates::Apply(control, CommandStates::StateOf(id, current));
    view_.ShowCommandStates();
}

// Runs a command from code. Clearing the check first makes a toggle switch on: the handler flips
// false to true and opens its window, whereas a control already checked would have closed it.
void MainFormPresenter::ExecuteMenuItem(int16_t id, bool clearCheckFirst)
{
    if (clearCheckFirst)
        Control(id).checked = false;
    OnCommandExecute(id);
}

void MainFormPresenter::toggleProjections(CommandControl& control)
{
    // The check is flipped before anything else and then decides the direction, so it counts as
    // the wanted state whether or not the window is really visible.
    control.checked = !control.checked;
    if (!gProjections)
        return;
    if (control.checked) {
        gProjections->Show();
        if (!gProjections->IsMaximized())
            gProjections->Maximize();
        gProjections->UnFreeze();
        gProjections->BringToFront();
    } else {
        gProjections->Hide();
    }
}

void MainFormPresenter::toggleSearch(CommandControl& control)
{
    HourglassScope hourglass;
    control.checked = !control.checked;
    if (control.checked) {
        // The search pane comes with the lists and filter panes. It is selected last so that it is
        // the one chosen at the end, and all three close together.
        view_.OpenPane(listsPane);
        view_.OpenPane(filterPane);
        view_.SelectPane(searchPane);
    } else {
        view_.ClosePane(searchPane);
        view_.ClosePane(filterPane);
        view_.ClosePane(listsPane);
    }
}

void MainFormPresenter::toggleTop100(CommandControl& control)
{
    control.checked = !control.checked;
    if (control.checked)
        view_.SelectPane(top100Pane);
    else
        view_.ClosePane(top100Pane);
}

void MainFormPresenter::saveActiveForm()
{
    if (MdiChild* child = view_.ActiveChild())
        child->Save();
}

void MainFormPresenter::printActiveForm()
{
    if (!view_.HasActiveChild())
        return;
    // The view can report an active window and still give no MdiChild here; that case ends in the
    // "can't be printed" message, while no window at all ends silently above.
    MdiChild* child = view_.ActiveChild();
    bool printed = false;
    // Caught here rather than left to OnCommandExecute, which would only log it, so that the user
    // also learns the reason.
    try {
        printed = child && child->PrintIt(true);
    } catch (const rt::Error& error) {
        // The window prints, the printing failed: the message gives the reason.
        Calculations::WriteErrorLog(QStringLiteral("Print"), error);
        Shared::ShowMessage(QStringLiteral("The window could not be printed: ") + error.description());
        return;
    }
    if (!printed)
        Shared::ShowMessage(QStringLiteral("This window can't be printed"));
}
