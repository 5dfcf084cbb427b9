/*
 * Keeps the component's count of live objects and provides the library's exported entry points.
 * Object constructors and destructors adjust the count, and DllCanUnloadNow reads it to tell the
 * loader whether code is still in use.
 */
#include "collections/kv_Dic/Server.h"

#include "collections/kv_Dic/FastDicObject.h"
#include "collections/kv_Dic/TypeLibrary.h"

#include <atomic>

namespace kv::Server {
namespace {
// Atomic, so objects created and destroyed on different threads do not lose updates.
std::atomic<long> liveObjects{0};
}

void ObjectCreated()
{
    ++liveObjects;
}

void ObjectDestroyed()
{
    --liveObjects;
}

long LiveObjects()
{
    return liveObjects;
}

}  // namespace kv::Server

#define KV_EXPORT extern "C" __attribute__((visibility("default")))

// Creates an object of the class classId and answers its interface interfaceId.
KV_EXPORT kv::HRESULT DllCreateInstance(const kv::Guid* classId, const kv::Guid* interfaceId, void** object)
{
    if (!object)
        return kv::E_POINTER;
    *object = nullptr;
    // The output is already null here, so this refusal and the next leave no stale pointer.
    if (!classId || !interfaceId)
        return kv::E_POINTER;
    if (*classId != kv::CLSID_FastDic)
        return kv::CLASS_E_CLASSNOTAVAILABLE;
    return kv::Server::Guarded([&] {
        auto* dictionary = new kv::FastDicObject;
        const kv::HRESULT hr = dictionary->QueryInterface(*interfaceId, object);
        // Gives up the creator's reference. On success the count goes 1, 2, 1 and the caller owns
        // the object; for an unsupported interface it goes 1, 0 and the object is destroyed.
        dictionary->Release();
        return hr;
    });
}

KV_EXPORT kv::HRESULT DllCanUnloadNow()
{
    return kv::Server::LiveObjects() == 0 ? kv::S_OK : kv::S_FALSE;
}

KV_EXPORT const kv::TypeLibraryInfo* DllGetTypeLibrary()
{
    return &kv::TypeLibrary::Info();
}
