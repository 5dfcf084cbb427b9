#pragma once

class QMdiArea;

// The main window's "Draft Summary" command (161) and the factory of the edition's summary window.
namespace QtDraftSummaryCommand {

// Registers both; the window opens in the workspace when one is given, else on its own.
void Register(QMdiArea* workspace);
// The command: creates the window when there is none (with the hidden roster board), builds
// it and counts its rank points; then shows it in front.
void Run(QMdiArea* workspace);

}  // namespace QtDraftSummaryCommand
