#pragma once

#include "platform/runtime/Error.h"

#include <functional>

namespace rt {

// The number of the runtime error that f raises; 0 when it raises none.
inline int RaisedNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace rt
