#pragma once

#include "collections/kv_Dictionary.h"

#include "platform/runtime/Error.h"

#include <initializer_list>
#include <new>

namespace kv::Server {

// Live objects of the component; the library may be unloaded when there are none.
void ObjectCreated();
void ObjectDestroyed();
long LiveObjects();

// Answers a query for one of the interfaces an object offers with the object itself, plus a
// reference; any other interface is refused.
template <class Interface>
HRESULT Answer(Interface* self, const Guid& iid, std::initializer_list<Guid> offered, void** object)
{
    if (!object)
        return E_POINTER;
    for (const Guid& candidate : offered) {
        if (candidate == iid) {
            *object = self;
            self->AddRef();
            return S_OK;
        }
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// Runs one interface call, turning what it throws into the result code the caller sees. Inlined, so
// that a call costs no more than its own work.
template <class Call>
[[gnu::always_inline]] inline HRESULT Guarded(Call&& call) noexcept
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
