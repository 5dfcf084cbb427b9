#pragma once

#include "shell/QtFormBackColor.h"

#include <functional>

// A report window's load: a failure is logged and shown, and the window is not to open, so that
// the next command loads anew.
namespace QtReportLoad {

bool Load(const std::function<void()>& load);

// The window of the instance when it is open, else a new one that loads and then shows its
// data on the program's form colour; nullptr when the load failed. The window comes to the front.
template <class Window, class Instance, class Show>
Window* OpenOnce(Instance& instance, Show show)
{
    if (!instance || instance->IsClosing()) {
        auto* window = new Window;
        if (!Load([window] { window->presenter().Load(); })) {
            delete window;
            return nullptr;
        }
        show(window);
        MainModule::ApplyFormBackColor(window);
        instance = window;
    }
    instance->Place();
    return instance;
}

}  // namespace QtReportLoad
