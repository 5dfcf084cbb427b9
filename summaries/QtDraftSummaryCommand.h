#pragma once

// The main window's "Draft Summary" command (161) and the factory of the edition's summary window.
namespace QtDraftSummaryCommand {

// Registers both for the running edition.
void Register();
// The command: creates the window when there is none (with the hidden roster board) in the main
// window's workspace, builds it and counts its rank points; then shows it in front.
void Run();

}  // namespace QtDraftSummaryCommand
