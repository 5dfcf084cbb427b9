#pragma once

#include <QString>

#include <functional>

// The main window's Web Update command, which the setup windows also call.
namespace WebUpdateCommand {

// Refuses while the Yahoo link or another instance of the program runs; lets the projections
// window save its overrides and, unless that was cancelled, hides the setup window and runs the
// web update window. The database version then goes to the status bar's database pane in every
// case.
void mnuWebUpdate_Click(const std::function<void()>& runWindow);
// "Database version: " with the version and the database date.
QString StatusText();

}  // namespace WebUpdateCommand
