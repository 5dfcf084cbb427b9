#pragma once

#include "shell/QtWorkspace.h"

class QWidget;

// A shell window interface implemented over a widget in the tabbed workspace: every window
// operation goes to the widget's sub-window through QtWorkspace. A window that does more on one
// of them overrides it and calls this one.
template <class Window>
class QtWorkspaceWindow : public Window {
public:
    void Show() override { QtWorkspace::Show(widget_); }
    void Hide() override { QtWorkspace::Hide(widget_); }
    bool IsVisible() const override { return QtWorkspace::IsVisible(widget_); }
    bool IsMaximized() const override { return QtWorkspace::IsMaximized(widget_); }
    void Maximize() override { QtWorkspace::Maximize(widget_); }
    void BringToFront() override { QtWorkspace::BringToFront(widget_); }

protected:
    // The widget is the window itself; only its address is kept, so it may still be under
    // construction here.
    explicit QtWorkspaceWindow(QWidget* widget) : widget_(widget) {}

private:
    QWidget* widget_;
};
