/*
 * Switches two registered windows and a busy flag together around a long operation.
 * BeginProcessing turns Save off, freezes the projections and only then sets the flag;
 * EndProcessing reverses this, reporting a window's standard exception so that the next step still
 * runs. The windows are plain pointers, so each must be unregistered before it is destroyed.
 */
#include "common/ProcessingModule.h"

#include "common/MessageService.h"
#include "common/ProcessingProjections.h"
#include "common/ProcessingSetupForm.h"
#include "common/Shared.h"

#include <exception>

namespace ProcessingModule {

bool gBusy = false;

namespace {

ProcessingProjections* projections = nullptr;
ProcessingSetupForm* setupForm = nullptr;

template <class Step>
void reportFailure(Step step)
{
    try {
        step();
    } catch (const std::exception& e) {
        Messages().SystemMessage(QString::fromUtf8(e.what()), Shared::ProgramTitle);
    }
}

}  // namespace

void BeginProcessing()
{
    if (setupForm)
        setupForm->EnableSave(false);
    if (projections) {
        try {
            projections->Freeze();
        } catch (...) {
            // A standard exception from turning Save back on is reported here instead of thrown,
            // so that the caller receives the original failure of Freeze.
            if (setupForm)
                reportFailure([] { setupForm->EnableSave(true); });
            throw;
        }
    }
    gBusy = true;
}

void EndProcessing()
{
    if (setupForm)
        reportFailure([] { setupForm->EnableSave(true); });
    if (projections)
        reportFailure([] { projections->UnFreeze(); });
    gBusy = false;
}

bool IsProcessing()
{
    return (projections && projections->frozen()) || gBusy;
}

void SetProjections(ProcessingProjections* window)
{
    projections = window;
}

void SetSetupForm(ProcessingSetupForm* form)
{
    setupForm = form;
}

}  // namespace ProcessingModule
