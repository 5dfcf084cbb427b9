#pragma once

#include "collections/kv_Dictionary.h"

namespace kv {

class FastDicObject;

// The key collection of one dictionary, reached only through Keys. It is part of its dictionary
// and shares its reference count, so holding it holds the dictionary; late-bound it answers one
// member, NewEnum, with a key enumerator.
class ColKeys final : public IDispatch {
public:
    explicit ColKeys(FastDicObject& dictionary) : dictionary_(dictionary) {}
    ColKeys(const ColKeys&) = delete;
    ColKeys& operator=(const ColKeys&) = delete;
    ~ColKeys() = default;

    HRESULT QueryInterface(const Guid& iid, void** object) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

    HRESULT GetIDsOfNames(const QString& name, DispId* id) override;
    HRESULT Invoke(DispId id, uint16_t flags, std::span<const rt::Variant> args,
                   rt::Variant* result) override;

private:
    FastDicObject& dictionary_;
};

}  // namespace kv
