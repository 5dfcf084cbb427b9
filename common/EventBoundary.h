#pragma once

#include <functional>

// The boundary of every event the program handles: a handler that fails with the platform's
// error (a league file that is locked, read-only or full, say) is reported and logged there, and the
// program goes on with the next event instead of unwinding through the event loop.
namespace EventBoundary {

// Runs the delivery of one event; false when it failed and was reported.
bool Deliver(const std::function<bool()>& delivery);

}  // namespace EventBoundary
