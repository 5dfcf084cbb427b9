/*
 * Keeps one process-wide hook, empty until set, and calls it with each step's name.
 */
#include "platform/runtime/StepHook.h"

namespace rt {

namespace {

StepHook& installed()
{
    static StepHook hook;
    return hook;
}

}  // namespace

void SetStepHook(StepHook hook)
{
    installed() = std::move(hook);
}

void ReachedStep(const char* step)
{
    if (installed())
        installed()(step);
}

}  // namespace rt
