#pragma once

// The one pace at which a long operation on the user interface's thread lets the windows paint and
// its Cancel answer: about twenty times a second, whichever of its steps asks. Painting every window
// after each quick step (a mock draft's pick, a progress bar's step) costs more than the steps.
namespace PumpPace {

// True when a pump is due: the first time, and once a pace's time has passed since the last pump
// it allowed. A true answer counts as that pump.
bool Due();
// A new long operation: its first ask is due, so that its first step shows and pumps at once.
void Restart();

}  // namespace PumpPace
