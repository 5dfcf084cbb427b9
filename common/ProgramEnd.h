#pragma once

#include <functional>

// Ending the program after a fatal message ("the program ends"). The program's exit status
// becomes 1; the default then leaves the process at once, the application installs its own way
// out (its event loop ends), tests install one that records the call. The caller returns right
// after the call, so a handler that returns leaves the program running until then.
namespace ProgramEnd {

void EndProgram();
// The status the program exits with: 1 once EndProgram was called, else 0.
int ExitStatus();
// Installs a handler; an empty one restores the default. Either starts again from status 0.
void SetHandler(std::function<void()> handler);

}  // namespace ProgramEnd
