#pragma once

class ProcessingProjections;
class ProcessingSetupForm;

// The long-operation guard. Begin and end are not counted: the first end closes the busy state
// however many begins came before. Prefer ProcessingScope to calling the pair by hand.
namespace ProcessingModule {

// True between BeginProcessing and EndProcessing.
extern bool gBusy;

// Disables the setup form's Save, freezes the projections window and marks the program busy.
// When a step fails the steps before it are undone and the failure goes to the caller.
void BeginProcessing();
// Enables Save, unfreezes the projections window and clears the busy mark. It never fails: a
// window that fails to follow is reported through the message seam and the guard still ends.
void EndProcessing();
// Busy, or the projections window frozen by its own work.
bool IsProcessing();

// The windows the guard switches, registered by the shell (not owned; nullptr for none). The setup
// form is registered once it has been shown, as its Save button is left alone before that.
void SetProjections(ProcessingProjections* projections);
void SetSetupForm(ProcessingSetupForm* setupForm);

}  // namespace ProcessingModule
