#pragma once

#include "collections/kv_Dictionary.h"

#include "platform/runtime/Error.h"

#include <new>

namespace kv::Server {

// Live objects of the component; the library may be unloaded when there are none.
void ObjectCreated();
void ObjectDestroyed();
long LiveObjects();

// Runs one interface call, turning what it throws into the result code the caller sees.
template <class Call>
HRESULT Guarded(Call&& call) noexcept
{
    try {
        return call();
    } catch (const rt::Error& error) {
        return RuntimeErrorBase + (error.number() & 0xFFFF);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

}  // namespace kv::Server
