#pragma once

#include "collections/kv_Dictionary.h"

#include <utility>

namespace kv {

// Holds one counted reference to a component object and gives it back when it goes.
template <class T>
class Ref {
public:
    Ref() = default;
    // Takes over a reference the caller already owns (a result of a create or query call).
    static Ref Adopt(T* object)
    {
        Ref r;
        r.object_ = object;
        return r;
    }
    // Adds a reference of its own.
    static Ref Share(T* object)
    {
        if (object)
            object->AddRef();
        return Adopt(object);
    }

    Ref(const Ref& other) : object_(other.object_)
    {
        if (object_)
            object_->AddRef();
    }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref()
    {
        if (object_)
            object_->Release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // The place for an out parameter; any reference held before is given back first.
    T** put()
    {
        *this = Ref();
        return &object_;
    }
    // Hands the reference over to the caller.
    T* release() { return std::exchange(object_, nullptr); }

    // The object's interface iid, or nothing when it does not offer it.
    template <class U>
    Ref<U> query(const Guid& iid) const
    {
        Ref<U> result;
        if (object_ && Failed(object_->QueryInterface(iid, reinterpret_cast<void**>(result.put()))))
            return Ref<U>();
        return result;
    }

private:
    T* object_ = nullptr;
};

}  // namespace kv
