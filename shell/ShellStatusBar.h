#pragma once

#include "valuation/DraftStatusBar.h"

#include <QString>

// The main window's status bar as the rest of the program writes it: the draft labels and the
// text of one of its panes. A no-op bar serves until the main window exists.
class ShellStatusBar : public DraftStatusBar {
public:
    virtual void SetPaneText(int paneId, const QString& text) = 0;
};

ShellStatusBar& StatusBar();
// Installs the main window's bar (not owned); nullptr restores the no-op bar.
void SetStatusBar(ShellStatusBar* bar);
