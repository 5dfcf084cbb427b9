#pragma once

#include "shell/ShellWindowFactory.h"

#include <map>

class QWidget;

// The shell's window factory over the factories the subsystems registered (QtWindowFactories):
// it keeps each created window's widget, so that the main window can place it in its workspace.
class QtShellWindowFactory : public ShellWindowFactory {
public:
    ProjectionsWindow* CreateProjections() override;
    SetupForm* CreateSetupForm() override;
    DraftSummaryWindow* CreateDraftSummary() override;
    WebUpdateWindow* CreateWebUpdate() override;

    // The widget of a window this factory created; null for another.
    QWidget* WidgetOf(const void* window) const;
    // Destroys the windows it created that still exist, in the workspace or on their own: those
    // of a main window whose load failed.
    void DiscardWindows();

private:
    template <class Window, class Factory>
    Window* create(const Factory& factory);

    std::map<const void*, QWidget*> widgets_;
};
