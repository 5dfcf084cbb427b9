#pragma once

class QWidget;

// Where the draft room's windows go: the main window's tabbed workspace when there is one, else
// a window of their own.
namespace QtDraftRoomWindows {

void PlaceInWorkspace(QWidget* window);
// The main window (the top-level window holding the workspace), or nullptr.
QWidget* MainWindow();

}  // namespace QtDraftRoomWindows
