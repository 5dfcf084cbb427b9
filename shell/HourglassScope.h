#pragma once

#include <functional>

// The hourglass pointer for the lifetime of the object, so that a failing command still puts the
// normal pointer back. The main window installs how the pointer is switched; headless, nothing is.
class HourglassScope {
public:
    HourglassScope();
    ~HourglassScope();
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;

    // Called with true to show the hourglass and false to restore the pointer; empty for none.
    static void SetPointerSwitch(std::function<void(bool busy)> pointerSwitch);
};
