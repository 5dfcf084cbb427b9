#pragma once

#include <functional>

namespace rt {

// The points where a write has just become lasting (a transaction committed, a file put in
// place), between which a crash may stop the program. A test installs a hook that stops it at
// a chosen point, to see what the disk holds then; the program itself installs none.
using StepHook = std::function<void(const char* step)>;

void SetStepHook(StepHook hook);
void ReachedStep(const char* step);

}  // namespace rt
