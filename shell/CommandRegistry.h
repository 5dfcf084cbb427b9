#pragma once

#include "shell/CommandControl.h"

#include <functional>

// The actions of the main window's commands by id. The subsystem that builds a command's target
// registers its action; until then the command shows disabled. An action gets the chosen control
// and may change its checked state (the toggles) or read its parameter (the undo item).
namespace CommandRegistry {

using Action = std::function<void(CommandControl& control)>;

// Registers or replaces the action of the id; an empty action removes it.
void Register(int id, Action action);
void Unregister(int id);
bool IsRegistered(int id);
// Runs the id's action; false when there is none.
bool Run(CommandControl& control);
// Removes every action (tests, and the end of the main window).
void Clear();

}  // namespace CommandRegistry
