/*
 * Supplies the fixed content of the main window's bars and panes as plain data, built afresh on
 * each call apart from the icon map. The command id ties the parts together: a menu item and a
 * toolbar button with the same id are one command, though each has its own caption, such as
 * "&Player Search" and "Sea&rch" for 172. Edition, season and league type vary a few entries.
 * CommandIds gathers the ids from the menus, the toolbar and the stat-period items, so a command
 * added to one of those lists is picked up there without further work.
 */
#include "shell/CommandTable.h"

#include <map>
#include <set>

namespace CommandTable {

namespace {

// The third argument is groupStart here but iconAndCaption in button(), so a bare true means
// different things in the two calls.
CommandEntry item(int id, const QString& caption, bool groupStart = false)
{
    CommandEntry entry;
    entry.id = id;
    entry.caption = caption;
    entry.groupStart = groupStart;
    return entry;
}

// Builds on item() without passing a group start, so toolbar entries keep groupStart false.
// Without a tooltip argument the tooltip stays empty, as for Save and Print.
CommandEntry button(int id, const QString& caption, bool iconAndCaption, const QString& tooltip = {})
{
    CommandEntry entry = item(id, caption);
    entry.iconAndCaption = iconAndCaption;
    entry.tooltip = tooltip;
    return entry;
}

}  // namespace

// The season changes one caption: 2025 gives "&Import 2024 Leagues". Baseball leaves out the
// Schedule menu (232 to 234) and the RTSports upload (248). The captions of 5004 and 5011 are
// starting texts that the state rules replace, 5011 once there is a pick to undo.
std::vector<MenuEntry> Menus(bool baseball, int season)
{
    std::vector<MenuEntry> menus;
    menus.push_back({QStringLiteral("&File"),
                     {item(103, QStringLiteral("&Save")),
                      item(187, QStringLiteral("&Recalc...")),
                      item(113, QStringLiteral("&Print"), true),
                      item(145, QStringLiteral("Export to &Excel")),
                      item(204, QStringLiteral("Export &Cheatsheet to Excel")),
                      item(143, QStringLiteral("Export &Batter Projections")),
                      item(144, QStringLiteral("Export &Pitcher Projections")),
                      item(104, QStringLiteral("&Exit"), true)}});
    menus.push_back({QStringLiteral("&League"),
                     {item(235, QStringLiteral("&Create/Copy League")),
                      item(186, QStringLiteral("&League Setup")),
                      item(148, QStringLiteral("&Switch Leagues")),
                      item(236, QStringLiteral("&Import %1 Leagues").arg(season - 1)),
                      item(243, QStringLiteral("&Backup/Export Leagues")),
                      item(244, QStringLiteral("&Restore Leagues"))}});
    menus.push_back({QStringLiteral("&Player"),
                     {item(237, QStringLiteral("&Add Player")),
                      item(149, QStringLiteral("&Projections")),
                      item(172, QStringLiteral("&Player Search")),
                      item(173, QStringLiteral("&Top 100 VAM"))}});
    menus.push_back({QStringLiteral("&Draft"),
                     {item(5004, QStringLiteral("Draft Player")),
                      item(5011, QStringLiteral("Undo last pick ")),
                      item(160, QStringLiteral("&Rosters"), true),
                      item(161, QStringLiteral("&Draft Summary")),
                      item(203, QStringLiteral("Draft &Advisor")),
                      item(162, QStringLiteral("Draft &Clear")),
                      item(218, QStringLiteral("&Mock Draft"))}});
    // Pushed at this point to sit between Draft and Reporting. Later menus therefore shift by one
    // between editions: Reporting has index 5 with Schedule and 4 in baseball, so a menu can't be
    // found by a fixed position.
    if (!baseball)
        menus.push_back({QStringLiteral("&Schedule"),
                         {item(232, QStringLiteral("&Strength of Schedule")),
                          item(233, QStringLiteral("&Individual Weekly Points")),
                          item(234, QStringLiteral("&Fantasy Team Weekly Points"))}});
    menus.push_back({QStringLiteral("&Reporting"),
                     {item(150, QStringLiteral("&Expanded Cheatsheet")),
                      item(241, QStringLiteral("C&ondensed Cheatsheet")),
                      item(206, QStringLiteral("Rosters - &Fantasy Teams")),
                      item(205, QStringLiteral("Rosters - &Drafting Report")),
                      item(249, QStringLiteral("&Rosters - Draft Order by Round"))}});
    // Held in a local so the item that baseball lacks can still be appended. push_back stores a
    // copy, so changes to the local after that call would not reach the result.
    MenuEntry online{QStringLiteral("&Online"),
                     {item(163, QStringLiteral("&Web Update")),
                      item(240, QStringLiteral("&Upload My Team")),
                      item(250, QStringLiteral("Latest &Projection Updates")),
                      item(301, QStringLiteral("Start &YAHOO! Link"))}};
    if (!baseball)
        online.items.push_back(item(248, QStringLiteral("Upload League to RTSports")));
    menus.push_back(online);
    // item() has no argument for hidden, so this entry is made apart and then placed second in
    // Help. Being hidden doesn't remove it from CommandIds.
    CommandEntry repair = item(229, QStringLiteral("&Repair Rosters"));
    repair.hidden = true;
    menus.push_back({QStringLiteral("&Help"),
                     {item(164, QStringLiteral("&Contents")),
                      repair,
                      item(228, QStringLiteral("&Tip Of The Day"), true),
                      item(165, QStringLiteral("&FAQ")),
                      item(167, QStringLiteral("&About Quorvantel"))}});
    return menus;
}

// The edition affects a single tooltip, so the ids and their order are the same for both. Every id
// here also occurs in a menu.
std::vector<CommandEntry> Toolbar(bool baseball)
{
    const QString projectionsTip =
        baseball ? QStringLiteral("View, edit, calculate custom fantasy values and rankings on over 1,200 MLB players.")
                 : QStringLiteral("View, edit, calculate custom fantasy values and rankings on over 700 NFL players.");
    // The two ProjectionsId entries must stay in this order, since nothing but position and the
    // empty caption tells the split button from the plain one. Code that looks up a button by id
    // has to allow for this pair.
    return {
        button(103, QStringLiteral("&Save"), true),
        button(113, QStringLiteral("&Print"), true),
        button(172, QStringLiteral("Sea&rch"), true,
               QStringLiteral("Perform a player search (especially useful during a fast paced draft), filter the "
                              "projections, & create player lists.")),
        button(186, QStringLiteral("Se&tup"), true,
               QStringLiteral("Define your league and scoring parameters in order to produce customized fantasy "
                              "values/rankings")),
        button(187, QStringLiteral("&Recalc"), true,
               QStringLiteral("The default setting of the program will recalculate player values during a live "
                              "draft. If however you change a player projection, the recalc button will "
                              "recalculate player values.")),
        button(ProjectionsId, QString(), false),
        button(ProjectionsId, QStringLiteral("&Projections"), false, projectionsTip),
        button(173, QStringLiteral("Top 100 &VAM"), false,
               QStringLiteral("Value above Mean is our successful draft strategy that considers position scarcity "
                              "and positional probability in its valuation of players.")),
        button(203, QStringLiteral("Draft &Advisor"), true,
               QStringLiteral("Quantifies the difference among the best remaining players at each position, "
                              "allowing you to make informed decisions.")),
        button(218, QStringLiteral("D&rafting"), true,
               QStringLiteral("Practice your drafting skills using our VAM draft strategy against a ADP (Average "
                              "Draft Position) computer model.")),
        button(160, QStringLiteral("Ro&sters"), true,
               QStringLiteral("Select players to your team by using your right mouse button, the rosters page keeps "
                              "an accounting of your draft as it takes place.")),
        button(161, QStringLiteral("&Draft Summary"), true,
               QStringLiteral("Shows detailed draft totals showing the accumulated stat totals for each of your "
                              "league's scoring categories.")),
        button(150, QStringLiteral("&Cheatsheet"), true,
               QStringLiteral("Ranking/Valuations based on your league setup, bring it to your draft!")),
        button(163, QStringLiteral("&Web update"), true,
               QStringLiteral("Download the latest player projections! We update our projections almost every day "
                              "during the preseason.")),
        button(164, QStringLiteral("&Help"), true, QStringLiteral("Table of Contents")),
    };
}

// The ids run without a gap from FirstStatPeriodId, so 219 + 2 is "30 Day". Reordering or
// inserting a period would break that arithmetic and the range given beside the constant.
std::vector<CommandEntry> StatPeriodItems()
{
    return {item(219, QStringLiteral("Preseason")),
            item(220, QStringLiteral("7 Day")),
            item(221, QStringLiteral("30 Day")),
            item(222, QStringLiteral("YTD"))};
}

// Each toolbar id has a key here, and 165 is the one keyed id found only in a menu. The key goes
// with the command, so both projections buttons get "projections".
QString IconKey(int id)
{
    // Static, so the map is built on the first call and then reused; callers get a QString of
    // their own rather than a reference into it.
    static const std::map<int, QString> keys = {
        {172, QStringLiteral("search")},   {113, QStringLiteral("print")},     {203, QStringLiteral("advisor")},
        {165, QStringLiteral("help")},     {163, QStringLiteral("webupdate")}, {186, QStringLiteral("setup")},
        {103, QStringLiteral("save")},     {173, QStringLiteral("top100vam")}, {149, QStringLiteral("projections")},
        {150, QStringLiteral("cheatsheets")}, {161, QStringLiteral("draft")},  {160, QStringLiteral("rosters")},
        {187, QStringLiteral("recalc")},   {164, QStringLiteral("contents")},  {218, QStringLiteral("mockdraft")},
    };
    const auto found = keys.find(id);
    return found == keys.end() ? QString() : found->second;
}

// The arguments matter because the menus differ by edition: baseball yields no 232, 233, 234 or
// 248. DraftIntelId is on no bar and so is not returned; code that handles every command must add
// it itself.
std::vector<int> CommandIds(bool baseball, int season)
{
    // A set because ids repeat: 103 is in the File menu and on the toolbar, and 149 is on the
    // toolbar twice. It also makes the result ascending rather than in bar order.
    std::set<int> ids;
    for (const MenuEntry& menu : Menus(baseball, season))
        for (const CommandEntry& item : menu.items)
            ids.insert(item.id);
    for (const CommandEntry& button : Toolbar(baseball))
        ids.insert(button.id);
    for (const CommandEntry& item : StatPeriodItems())
        ids.insert(item.id);
    return {ids.begin(), ids.end()};
}

std::vector<StatusPaneEntry> StatusPanes()
{
    // Each entry is id, width, stretch. Pane 247 is the one marked to stretch; the others leave
    // the flag at false.
    return {{223, 180}, {246, 190}, {247, 200, true}, {239, 250}, {224, 50}, {225, 30}};
}

std::vector<DockPaneEntry> DockPanes(const QString& top100Title, bool pointsLeague)
{
    // The last two flags are left and startOpen: panes 1 to 3 belong on the left and start closed,
    // while the Top 100 pane is not on the left and starts open. A points league widens that pane
    // from 285 to 300.
    return {
        {1, QStringLiteral("Search"), 240, 120, true, false},
        {2, QStringLiteral("Lists"), 240, 120, true, false},
        {3, QStringLiteral("Projections Filter"), 240, 120, true, false},
        {4, top100Title, pointsLeague ? 300 : 285, 120, false, true},
    };
}

QString Top100Title(bool baseball, bool inSeason, const QString& periodName)
{
    // Tested before the edition, so baseball also gets the long form in season: the period "7 Day"
    // gives "Top 100 VAM (7 Day)". The period name is ignored in preseason.
    if (inSeason)
        return QStringLiteral("Top 100 VAM (") + periodName + u')';
    return baseball ? QStringLiteral("Top 100") : QStringLiteral("Top 100 VAM (Vam is Recommended Sort)");
}

}  // namespace CommandTable
