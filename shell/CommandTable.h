#pragma once

#include <QString>

#include <vector>

// The main window's command surface as data: the menus with their items, the "Standard" toolbar,
// the stat-period items, the icons by command id, the status-bar panes and the docking panes.
// The main window builds its bars from it; the dispatch and the state rules go by the ids.
struct CommandEntry {
    int id = 0;
    QString caption;  // "&" marks the mnemonic
    bool groupStart = false;
    QString tooltip;
    bool iconAndCaption = false;  // the toolbar style of icon above caption
    bool hidden = false;          // created hidden
};

struct MenuEntry {
    QString caption;
    std::vector<CommandEntry> items;
};

struct StatusPaneEntry {
    int id = 0;
    int width = 0;
    bool stretch = false;
};

struct DockPaneEntry {
    int id = 0;
    QString title;
    int width = 0;
    int height = 0;
    bool left = true;
    bool startOpen = false;
};

namespace CommandTable {

// The id of the toolbar's stat-period split button and of the plain Projections button.
constexpr int ProjectionsId = 149;
constexpr int FirstStatPeriodId = 219;  // 219 to 222: Preseason, 7 Day, 30 Day, YTD
// A command on no bar: the mock draft opened on its "Draft Settings" tab, for the baseball setup's
// "Draft Intel" link.
constexpr int DraftIntelId = 5020;

// Eight menus, seven in baseball (no Schedule).
std::vector<MenuEntry> Menus(bool baseball, int season);
// Left to right; the two entries with the projections id are the split button first, then the
// plain button (the split button's caption is the stored period name, set when it is built).
std::vector<CommandEntry> Toolbar(bool baseball);
std::vector<CommandEntry> StatPeriodItems();
// The key of the icon a command shows ("search" for 172); empty for none.
QString IconKey(int id);
// Every command id of the menus and the toolbar, once each.
std::vector<int> CommandIds(bool baseball, int season);

std::vector<StatusPaneEntry> StatusPanes();
// The four docking panes; the Top 100 pane's title and width depend on the league.
std::vector<DockPaneEntry> DockPanes(const QString& top100Title, bool pointsLeague);
// "Top 100 VAM (Vam is Recommended Sort)" (baseball "Top 100") in preseason, else
// "Top 100 VAM (" + the period name + ")".
QString Top100Title(bool baseball, bool inSeason, const QString& periodName);

}  // namespace CommandTable
