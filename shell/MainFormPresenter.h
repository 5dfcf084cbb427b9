#pragma once

#include "platform/grid/GridModel.h"
#include "shell/AppEventBroadcast.h"
#include "shell/CommandControl.h"
#include "shell/CommandStates.h"
#include "shell/DraftCountdown.h"
#include "shell/ShellDraftWindows.h"
#include "shell/ShellServiceCommands.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

class MainFormView;
class ShellDialogs;
class PaneWindow;
class ShellWindowFactory;
class WebUpdateWindow;

// The logic of the main window frmMain: its load, activation, closing and unload, the delayed end,
// the command dispatch and states, the docking panes' windows, the stat period and the
// application-event broadcast it installs while it exists.
class MainFormPresenter {
public:
    // How a closing was asked for: the user (close box, Exit) or the program ask about unsaved
    // setup changes, a logout or shutdown does not.
    enum class CloseReason { User, Program, System };

    MainFormPresenter(MainFormView& view, CountdownTimer& countdownTimer, SoundSink& sounds,
                      ShellWindowFactory* windows = nullptr, ShellProgram program = {});
    ~MainFormPresenter();
    MainFormPresenter(const MainFormPresenter&) = delete;
    MainFormPresenter& operator=(const MainFormPresenter&) = delete;

    void Load();
    void Activate();
    // False cancels the closing.
    bool QueryClose(CloseReason reason);
    // The closing check of an end the program asks for, run now, while the league is still open:
    // false when it is refused. The delayed end then closes without asking again.
    bool PrepareEnd();
    void Unload();
    // Ends the program from a 1 ms timer tick, outside the caller's call stack.
    void InvokeDelayedEnd();
    void DelayedEndTick();

    QStringList GetRosterTeamNames() const;
    void UpdateTop100();
    void CheckInSeasonStatus();
    void SetStatPeriod(int32_t code);
    void ChangeStatPeriod(int32_t code);
    // The window the docking pane shows from its first attach on (slot = pane id - 1).
    void PaneAttached(int paneId, PaneWindow* window);

    // The commands: one control state per id, shared by the menu item and the toolbar buttons.
    const std::map<int, CommandControl>& controls() const { return controls_; }
    CommandControl& Control(int id);
    void OnCommandExecute(int id);
    void OnCommandUpdate(int id);
    // Every control, as the toolbar's idle refresh and a menu's opening do.
    void RefreshCommandStates();
    void ExecuteMenuItem(int16_t id, bool clearCheckFirst);

    // The main window's dialogs, for other windows' commands (the restore's folder chooser).
    ShellDialogs& dialogs();
    DraftCountdown& countdown() { return countdown_; }
    AppEventBroadcast& broadcast() { return broadcast_; }
    // Carries the dragged player row: one column per field of a roster-board block.
    grid::GridModel& floatingLbl() { return floatingLbl_; }
    bool loaded() const { return loaded_; }

private:
    void registerOwnCommands();
    // What the command states depend on now; a reading that fails leaves the rest as read so far.
    CommandSnapshot snapshot() const;
    void buildCommandBars();
    void addStoredControls(const std::vector<StoredReports::MenuItem>& items);
    void toggleProjections(CommandControl& control);
    void toggleSearch(CommandControl& control);
    void toggleTop100(CommandControl& control);
    void saveActiveForm();
    void printActiveForm();
    bool refusedWhileLinkRuns(int id) const;

    MainFormView& view_;
    ShellWindowFactory* windows_;
    DraftCountdown countdown_;
    AppEventBroadcast broadcast_;
    ShellDraftWindows draftWindows_;
    grid::GridModel floatingLbl_;
    std::map<int, CommandControl> controls_;
    std::unique_ptr<ShellServiceCommands> services_;
    std::array<PaneWindow*, 4> paneForms_{};
    bool loaded_ = false;
    bool activated_ = false;
    bool delayedEndArmed_ = false;
    bool closeQuestionOpen_ = false;
    bool endPrepared_ = false;
    bool unloaded_ = false;
};

// The base database's version from "dbversion.txt", read when the main window loads; 0 without
// the base database.
extern int32_t gDbVersion;
// The main window, from its creation to its end; null before and after.
extern MainFormPresenter* gMainForm;
