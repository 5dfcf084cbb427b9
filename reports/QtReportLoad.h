#pragma once

#include <functional>

// A report window's load: a failure is logged and shown, and the window is not to open, so that
// the next command loads anew.
namespace QtReportLoad {
bool Load(const std::function<void()>& load);
}
