#pragma once

#include "online/TeamPageOnline.h"

#include <QString>

#include <functional>

// What the setup window reaches beyond the league: the main window's commands and windows, the
// player tables and the recalculation. The shell fills these in as its pieces exist; an empty one
// is a window that is not there, and its step is skipped.
struct SetupServices {
    // Runs a main-window member by name ("mnuSos_Click", "SwitchLeaguesMenu", ...).
    std::function<void(const QString& member)> mainWindowMember;
    // Reloads the player tables for the current league.
    std::function<void()> loadPlayers;
    // Sets up the player grids and runs the full recalculation.
    std::function<void()> recalculate;
    // Unloads the two weekly-points windows when they exist.
    std::function<void()> unloadWeeklyWindows;
    std::function<void()> pumpEvents;
    // The web update window's team upload that "View Online" runs.
    TeamPageOnline::TeamUploader uploadTeam;
    // An input box (prompt, title) for a line of text; an empty answer cancels.
    std::function<QString(const QString& prompt, const QString& title)> inputBox;
    // The file chooser of the Alt+double-click grid save; an empty answer cancels.
    std::function<QString(const QString& suggestedName)> chooseSaveFile;
    // The folder of the shipped saved-grid files; the program's own folder when empty.
    QString programFolder;
};
