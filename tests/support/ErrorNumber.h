#pragma once

#include "platform/runtime/Error.h"

#include <functional>

// The number of the rt::Error the call raises; 0 when it raises none.
inline int ErrorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}
