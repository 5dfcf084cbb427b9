#pragma once

#include "shell/FormPlacement.h"
#include "shell/MainModule.h"
#include "shell/ShellDialogs.h"
#include "shell/ShellStatusBar.h"
#include "shell/StoredReports.h"

#include <QString>

#include <vector>

class MdiChild;

// The main window as its presenter drives it: the Qt frmMain implements it, tests a fake. The
// window builds its bars from CommandTable and shows the presenter's command states.
class MainFormView : public ShellStatusBar, public MainFormCaption, public PlacedWindow, public ShellDialogs {
public:
    // The menus, the "Standard" toolbar and the four docking panes; the split button's caption
    // is the stored stat period's name; pane 4 carries the Top 100 title and width. The stored
    // reports follow the Reporting menu's own items, the videos form a submenu after "&Contents"
    // (none when there are none).
    virtual void BuildCommandBars(const QString& statPeriodName, const QString& top100Title, bool pointsLeague,
                                  const std::vector<StoredReports::MenuItem>& reports,
                                  const std::vector<StoredReports::MenuItem>& videos) = 0;
    // The six status-bar panes; the first shows the database date text.
    virtual void BuildStatusBar(const QString& databaseDateText) = 0;
    // In season the stat-period split button shows, in preseason the plain Projections button.
    virtual void ShowStatPeriodButton(bool inSeason) = 0;
    // The period items checked by caption, the split button's caption and tooltip.
    virtual void ShowStatPeriod(const QString& periodName) = 0;
    // The states of the presenter's controls onto the menus and the toolbar.
    virtual void ShowCommandStates() = 0;

    // Docking panes by id (1 Search, 2 Lists, 3 Projections Filter, 4 Top 100).
    virtual bool IsPaneShown(int paneId) const = 0;
    virtual void OpenPane(int paneId) = 0;
    virtual void ClosePane(int paneId) = 0;
    // Unhides, shows and brings the pane to the front of its tab group.
    virtual void SelectPane(int paneId) = 0;

    // The active child window of the workspace, when it has the child contract.
    virtual bool HasActiveChild() const = 0;
    virtual MdiChild* ActiveChild() const = 0;
    // The projections window into the workspace, once.
    virtual void PlaceProjections() = 0;

    // Asks the window to close, which runs the closing check; the window may refuse.
    virtual void RequestClose() = 0;
    virtual void StartDelayedEndTimer() = 0;
    virtual void StopDelayedEndTimer() = 0;
};
