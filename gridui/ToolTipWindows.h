#pragma once

#include <cstdint>

class ToolTip;

// The platform's tip windows: one per tooltip, watching its control for the pointer to rest on
// it. Handles are positive and never reused while a window lives.
class ToolTipWindows {
public:
    virtual ~ToolTipWindows() = default;

    virtual int32_t CreateToolTipWindow(ToolTip& tip) = 0;
    virtual void DestroyToolTipWindow(int32_t handle) = 0;
};
