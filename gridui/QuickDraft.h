#pragma once

class QuickDraftSetup;

// Quick Draft mode: the computer picks the opponent team and the positions during a live draft,
// and the player menu offers only the user's team and the next opponent. Stored as "QuickDraft"
// ("1" or "0") under "Quorvantel"\"Settings".
extern bool gQuickDraft;

namespace GuiUtility {

// Flips the mode, stores it, mirrors it in the setup window without changing that window's
// changed state, and confirms the new mode in a message.
void ToggleQuickDraft();
// On when the stored text is the number 1; off when it is absent, 0 or not a number.
void LoadQuickDraftSetting();
// Toggles when F2 is down at the moment of the call.
void CheckQuickDraftKey();

// The setup window the toggle mirrors into (not owned; nullptr while there is none).
void SetQuickDraftSetup(QuickDraftSetup* setup);

}  // namespace GuiUtility
