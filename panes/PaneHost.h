#pragma once

#include <QString>

// What the advisor panes ask of the windows around them: the projections window's locating of a
// player and the setup window's goals page. The program installs its windows; until then, and in
// tests, every request does nothing, as when the window is not there.
class PaneHost {
public:
    virtual ~PaneHost() = default;

    virtual void LocatePlayer(const QString& playerId) { (void)playerId; }
    // Locates the player and opens his "Impact" detail.
    virtual void LocatePlayerSelectImpact(const QString& playerId) { (void)playerId; }
    // The league setup window at its scoring goals.
    virtual void ShowSetupGoals() {}
};

PaneHost& PaneHosts();
// Installs the host (not owned); nullptr restores the default.
void SetPaneHost(PaneHost* host);
