#pragma once

#include <QString>

// Runs a main-window member a setup window's link names, through the main window's command of
// that member; a member without a command, or no main window, does nothing.
void RunMainWindowMember(const QString& member);
