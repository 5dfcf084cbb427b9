#pragma once

#include "collections/kv_Dictionary.h"

#include "platform/runtime/Variant.h"

#include <QString>

#include <span>

namespace kv {

// Late-bound calls on component objects, and their failures as runtime errors.
namespace Dispatch {

enum CallType { VbMethod = 1, VbGet = 2, VbLet = 4, VbSet = 8 };

// Calls the member named so (compared without case) with the arguments in parameter order; a let
// or set passes the value last. Returns the member's result, Empty when it has none.
rt::Variant CallByName(IDispatch* object, const QString& member, CallType callType,
                       std::span<const rt::Variant> args = {});

// Raises the runtime error that a failed result code stands for.
[[noreturn]] void Raise(HRESULT hr, const QString& source);
inline void Check(HRESULT hr, const QString& source)
{
    if (Failed(hr))
        Raise(hr, source);
}

}  // namespace Dispatch
}  // namespace kv
