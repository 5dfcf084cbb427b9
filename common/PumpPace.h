#pragma once

#include <QtGlobal>

#include <functional>

// The one pace at which a long operation on the user interface's thread lets the windows paint and
// its Cancel answer: about twenty times a second, whichever of its steps asks. Painting every window
// after each quick step (a mock draft's pick, a progress bar's step) costs more than the steps.
// While a run of such steps holds a Deferring scope, a window may also leave the refresh it makes
// after each step to that pace: the refresh runs once when the next pump is due, before it paints.
namespace PumpPace {

// Pumps when a pump is due: the first time, and once a pace's time has passed since the last pump
// ended. The refreshes left to the pace run first. True when it pumped.
bool PumpIfDue(const std::function<void()>& pump);
// A new long operation: its first ask is due, so that its first step shows and pumps at once.
void Restart();
// The pace in milliseconds (50). A test sets its own to place the pumps: 0 pumps at every ask, a
// long one only at an operation's first.
qint64 Pace();
void SetPace(qint64 milliseconds);

// While one lives, Refresh leaves its refreshes to the pace; at its end the ones left run.
class Deferring {
public:
    Deferring();
    ~Deferring();
    Deferring(const Deferring&) = delete;
    Deferring& operator=(const Deferring&) = delete;
};

// Runs the owner's refresh now, or, while a Deferring scope lives, once at the next due pump (a
// later refresh of the same owner takes the place of the one waiting).
void Refresh(const void* owner, std::function<void()> refresh);
// Runs the refreshes left to the pace now: before a question to the user, say.
void RunDeferred();
// The owner goes: its waiting refresh with it.
void Forget(const void* owner);

}  // namespace PumpPace
