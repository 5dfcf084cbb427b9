#pragma once

#include <functional>

// Ending the program after a fatal message ("the program ends"). The default leaves the process;
// the application may install its own way out, tests install one that records the call. The
// caller returns right after the call, so a handler that returns leaves the program running.
namespace ProgramEnd {

void EndProgram();
// Installs a handler; an empty one restores the default.
void SetHandler(std::function<void()> handler);

}  // namespace ProgramEnd
