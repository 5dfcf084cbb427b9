/*
 * Calls one program-wide switch function with true on construction and false on destruction; while
 * none is installed, both do nothing.
 */
#include "shell/HourglassScope.h"

namespace {

std::function<void(bool)>& pointerSwitch()
{
    static std::function<void(bool)> installed;
    return installed;
}

}  // namespace

HourglassScope::HourglassScope()
{
    if (pointerSwitch())
        pointerSwitch()(true);
}

HourglassScope::~HourglassScope()
{
    if (pointerSwitch())
        pointerSwitch()(false);
}

void HourglassScope::SetPointerSwitch(std::function<void(bool busy)> newSwitch)
{
    pointerSwitch() = std::move(newSwitch);
}
