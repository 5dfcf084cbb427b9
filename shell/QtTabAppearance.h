#pragma once

#include <QColor>
#include <QSize>

class QMainWindow;
class QMdiArea;
class QTabBar;

// The look of the main window's tab bars: each tab in a colour of its own on a light ground (the
// "OneNote" look), with 16 x 16 icons on the workspace's tabs of child windows and 32 x 32 icons
// on the tabs of the docked panes. Tab bars that the docks create later get the same look.
namespace QtTabAppearance {

constexpr QSize WorkspaceIconSize{16, 16};
constexpr QSize PaneIconSize{32, 32};

void Apply(QMainWindow& mainWindow, QMdiArea& workspace);
// The colour of the tab at the index.
QColor TabColour(int index);
// Whether the tab bar paints its tabs in their colours.
bool HasTabColours(const QTabBar& tabBar);

}  // namespace QtTabAppearance
