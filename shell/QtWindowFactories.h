#pragma once

#include "shell/PaneKind.h"

#include <functional>

class QWidget;
class DraftSummaryWindow;
class PaneWindow;
class ProjectionsWindow;
class SetupForm;
class WebUpdateWindow;

// A window another subsystem made for the shell: its widget, which the shell places in the main
// window's workspace (or a docking pane) and which owns the window, and the window's interface.
template <class Window>
struct CreatedWindow {
    QWidget* widget = nullptr;
    Window* window = nullptr;
};

// The factories of the windows the shell opens, registered by the subsystems that build them
// before the main window is created. A kind without a factory is skipped.
namespace QtWindowFactories {

using ProjectionsFactory = std::function<CreatedWindow<ProjectionsWindow>()>;
using SetupFormFactory = std::function<CreatedWindow<SetupForm>()>;
using DraftSummaryFactory = std::function<CreatedWindow<DraftSummaryWindow>()>;
using WebUpdateFactory = std::function<CreatedWindow<WebUpdateWindow>()>;
using PaneFactory = std::function<CreatedWindow<PaneWindow>()>;

void SetProjections(ProjectionsFactory factory);
void SetSetupForm(SetupFormFactory factory);
void SetDraftSummary(DraftSummaryFactory factory);
void SetWebUpdate(WebUpdateFactory factory);
// The pane windows of the advisor panes; the generic and detail panes are the shell's own.
void SetPane(PaneKind kind, PaneFactory factory);

const ProjectionsFactory& Projections();
const SetupFormFactory& Setup();
const DraftSummaryFactory& DraftSummary();
const WebUpdateFactory& WebUpdate();
const PaneFactory& Pane(PaneKind kind);

}  // namespace QtWindowFactories
