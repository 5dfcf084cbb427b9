#pragma once

#include "collections/Ref.h"

#include "platform/runtime/Variant.h"

#include <memory>

namespace kv {

// A component object held in a variant: copies of the variant share the one reference, which is
// given back when the last copy goes.
class ComponentRef final : public rt::Object {
public:
    explicit ComponentRef(Ref<IUnknown> object) : object_(std::move(object)) {}

    IUnknown* get() const { return object_.get(); }

    // Takes over the caller's reference.
    static rt::Variant Wrap(IUnknown* object)
    {
        return rt::Variant(rt::ObjectRef(std::make_shared<ComponentRef>(Ref<IUnknown>::Adopt(object))));
    }

    // The interface iid of the component object that a variant holds, or nothing.
    template <class T>
    static Ref<T> Query(const rt::Variant& value, const Guid& iid)
    {
        const auto held = value.objectAs<ComponentRef>();
        return held ? Ref<IUnknown>::Share(held->get()).template query<T>(iid) : Ref<T>();
    }

private:
    Ref<IUnknown> object_;
};

}  // namespace kv
