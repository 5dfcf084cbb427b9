#pragma once

class DraftSummaryWindow;
class ProjectionsWindow;
class SetupForm;
class WebUpdateWindow;

// Creates the windows of other subsystems that the shell opens. The main window implements it
// over the factories those subsystems register (QtWindowFactories); tests give fakes. Each
// answers null while no subsystem has registered the window; the shell then skips its steps.
// The windows belong to the main window's workspace, not to the caller.
class ShellWindowFactory {
public:
    virtual ~ShellWindowFactory() = default;

    // Created hidden.
    virtual ProjectionsWindow* CreateProjections() = 0;
    virtual SetupForm* CreateSetupForm() = 0;
    virtual DraftSummaryWindow* CreateDraftSummary() = 0;
    virtual WebUpdateWindow* CreateWebUpdate() = 0;
};
