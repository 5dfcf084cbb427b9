#pragma once

#include <functional>

// What the program starts on its own (timer ticks, the delayed end, an application event raised
// while the league database is closed) waits while a long operation is underway. The nested event
// pumps of a long operation (its progress window and Cancel) would otherwise run it over half-done
// state or a closed database.
namespace HeldWork {

// A long operation is underway.
bool Held();

enum class Waiting {
    Once,  // while work of the owner waits, later work of it is dropped: one tick stands for all
    Each,  // every work waits and runs, in order
};

// What else the work waits for.
enum class Needs {
    Nothing,
    League,  // the league database open (it is closed for a backup, a restore or a restart)
};

// Runs the work now when nothing holds it; else the work waits and runs from the event loop once
// the operation has ended (and the league is open, when it needs it).
void Run(const void* owner, std::function<void()> work, Waiting waiting = Waiting::Once, Needs needs = Needs::Nothing);
// Drops the owner's waiting work (it stopped, or it is going).
void Forget(const void* owner);
bool Waits(const void* owner);

}  // namespace HeldWork
