/*
 * Declares the dictionary object, which combines the stored entries, their key collection and one
 * reference count. Callers hold it through _FastDic and let go with Release, while the component's
 * own enumerators reach the entries directly through Dictionary().
 */
#pragma once

#include "collections/kv_Dic/ColKeys.h"
#include "collections/kv_Dic/FastDic.h"
#include "collections/kv_Dictionary.h"

namespace kv {

// The creatable class of the component: a dictionary behind the _FastDic interface. It lives as
// long as its last holder; its key collection and its enumerators count as holders.
class FastDicObject final : public _FastDic {
public:
    // The new object already carries one reference, owned by whoever created it.
    FastDicObject();
    // Copying is barred because keys_ is bound to this very object and the count belongs to its
    // holders.
    FastDicObject(const FastDicObject&) = delete;
    FastDicObject& operator=(const FastDicObject&) = delete;

    // Direct access for code inside the component; calls made this way bypass the result codes, so
    // exceptions reach the caller.
    FastDic& Dictionary() { return dictionary_; }

    HRESULT QueryInterface(const Guid& iid, void** object) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

    HRESULT GetIDsOfNames(const QString& name, DispId* id) override;
    HRESULT Invoke(DispId id, uint16_t flags, std::span<const rt::Variant> args,
                   rt::Variant* result) override;

    HRESULT Add(const rt::Variant& Key, const rt::Variant& NewItem) override;
    HRESULT put_Item(const rt::Variant& Key, const rt::Variant& NewItem) override;
    HRESULT putref_Item(const rt::Variant& Key, const rt::Variant& NewItem) override;
    HRESULT get_Item(const rt::Variant& Key, rt::Variant* result) override;
    HRESULT ItemByIndex(int32_t IdxZeroBased, rt::Variant* result) override;
    HRESULT Count(int32_t* result) override;
    HRESULT Exists(const rt::Variant& Key, bool* result) override;
    HRESULT get_CompareMode(CompMode* result) override;
    HRESULT put_CompareMode(const CompMode& NewMode) override;
    HRESULT NewEnum(IUnknown** result) override;
    HRESULT Remove(const rt::Variant& Key) override;
    HRESULT RemoveByIndex(int32_t IdxZeroBased) override;
    HRESULT RemoveAll() override;
    HRESULT Keys(IDispatch** result) override;

private:
    // Private, so outside code cannot delete the object or place it on the stack; Release destroys
    // it.
    ~FastDicObject();

    uint32_t references_ = 1;
    FastDic dictionary_;
    // Declared after dictionary_, so it is built later and destroyed earlier than the entries.
    ColKeys keys_;
};

}  // namespace kv
