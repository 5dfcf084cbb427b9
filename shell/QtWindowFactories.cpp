/*
 * Keeps the registered window factories in file-wide variables, which the setters replace and the
 * getters expose by reference. A slot not yet set holds an empty std::function, so callers test it
 * before calling, as calling it would throw std::bad_function_call.
 */
#include "shell/QtWindowFactories.h"

#include <map>

namespace QtWindowFactories {

namespace {

ProjectionsFactory projections;
SetupFormFactory setupForm;
DraftSummaryFactory draftSummary;
WebUpdateFactory webUpdate;
std::map<PaneKind, PaneFactory> panes;

}  // namespace

void SetProjections(ProjectionsFactory factory)
{
    projections = std::move(factory);
}

void SetSetupForm(SetupFormFactory factory)
{
    setupForm = std::move(factory);
}

void SetDraftSummary(DraftSummaryFactory factory)
{
    draftSummary = std::move(factory);
}

void SetWebUpdate(WebUpdateFactory factory)
{
    webUpdate = std::move(factory);
}

void SetPane(PaneKind kind, PaneFactory factory)
{
    panes[kind] = std::move(factory);
}

const ProjectionsFactory& Projections()
{
    return projections;
}

const SetupFormFactory& Setup()
{
    return setupForm;
}

const DraftSummaryFactory& DraftSummary()
{
    return draftSummary;
}

const WebUpdateFactory& WebUpdate()
{
    return webUpdate;
}

const PaneFactory& Pane(PaneKind kind)
{
    // For an unregistered kind the lookup inserts an empty factory, so there is something to refer
    // to.
    return panes[kind];
}

}  // namespace QtWindowFactories
