#pragma once

class QMdiArea;
class QRect;
class QWidget;

// The window operations of a window in the main window's tabbed workspace, for the windows'
// ShellWindow implementations: they act on the workspace's sub-window when the widget has one,
// else on the widget itself.
namespace QtWorkspace {

// A tabbed workspace shows its active window maximised, as the page of its tab, whichever window
// comes to the front, also after the window in front went with its tab: Qt maximises only the
// window that takes over from a maximised one.
void KeepActiveMaximized(QMdiArea* workspace);
// Puts the window into the main window's tabbed workspace when there is one (once); without a
// workspace it stays a window of its own.
void Place(QWidget* window);
// The main window (the top-level window holding the workspace), or nullptr.
QWidget* MainWindow();
// The workspace's sub-window holding the window, or the window itself.
QWidget* Frame(QWidget* window);

void Show(QWidget* window);
// Hides the window; when it was the active one, the window shown most recently before it comes to
// the front (Qt leaves the hidden window active and the others as they were). Its tab leaves the
// bar once the program next waits for the user with no question open, so that a question asked
// right after the hide finds the bar as it was. Show and Maximize bring the tab back.
void Hide(QWidget* window);
// Closes the window with its workspace tab, so that no empty tab stays behind.
void Close(QWidget* window);
bool IsVisible(const QWidget* window);
bool IsMaximized(const QWidget* window);
void Maximize(QWidget* window);
// Gives the window the place and size it takes when it is not maximised (or minimised). A
// maximised window keeps filling the workspace's page: moved as it stands, Qt would leave it a
// small frame still marked maximised, which no later maximising or click on its tab makes whole.
void SetNormalGeometry(QWidget* window, const QRect& geometry);
void BringToFront(QWidget* window);
// A new window's opening: placed, maximised and in front.
void OpenMaximized(QWidget* window);

}  // namespace QtWorkspace
