/*
 * Walks a dictionary's entries one at a time and yields either values or keys, as chosen at
 * creation. The enumerator shares ownership of the dictionary and keeps a cursor into it, which
 * Next reads and then advances and Reset sends back.
 */
#include "collections/kv_Dic/IEnumVariantMod.h"

#include "collections/Ref.h"
#include "collections/kv_Dic/FastDicObject.h"
#include "collections/kv_Dic/Server.h"

namespace kv::IEnumVariantMod {
namespace {

class Enumerator final : public IEnumVARIANT {
public:
    Enumerator(FastDicObject& dictionary, Mode mode)
        : dictionary_(Ref<FastDicObject>::Share(&dictionary)), cursor_(dictionary.Dictionary()), mode_(mode)
    {
        Server::ObjectCreated();
    }
    Enumerator(const Enumerator&) = delete;
    Enumerator& operator=(const Enumerator&) = delete;

    HRESULT QueryInterface(const Guid& iid, void** object) override
    {
        return Server::Answer(static_cast<IEnumVARIANT*>(this), iid, {IID_IUnknown, IID_IEnumVARIANT}, object);
    }

    uint32_t AddRef() override { return ++references_; }

    uint32_t Release() override
    {
        // Deleting the enumerator also drops its hold on the dictionary, which may be the last
        // one.
        const uint32_t left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // At most one element per call, whatever the count asked.
    HRESULT Next(uint32_t celt, rt::Variant* rgVar, uint32_t* pCeltFetched) override
    {
        // Zeroed first, so the end of the walk and the error returns report no elements.
        if (pCeltFetched)
            *pCeltFetched = 0;
        const FastDic::Entry* entry = cursor_.Current();
        // The end is tested before the other arguments, so a finished walk answers S_FALSE even
        // for a count of zero or a null buffer.
        if (!entry)
            return S_FALSE;
        if (celt == 0)
            return S_OK;
        if (!rgVar)
            return E_POINTER;
        return Server::Guarded([&] {
            // With three entries and a count of 10, three calls return S_OK with one element each
            // and the fourth returns S_FALSE with none. Callers must go by the fetched count.
            rgVar[0] = mode_ == Values ? entry->value : FastDic::KeyOf(*entry);
            // Advancing after the copy means that a copy that throws leaves the cursor on the same
            // entry and the fetched count at zero.
            cursor_.Advance();
            if (pCeltFetched)
                *pCeltFetched = 1;
            return S_OK;
        });
    }

    HRESULT Skip(uint32_t) override { return E_NOTIMPL; }

    HRESULT Reset() override
    {
        cursor_.Reset();
        return S_OK;
    }

    HRESULT Clone(IEnumVARIANT** ppEnum) override
    {
        if (ppEnum)
            *ppEnum = nullptr;
        return E_NOTIMPL;
    }

private:
    ~Enumerator() { Server::ObjectDestroyed(); }

    uint32_t references_ = 1;
    Ref<FastDicObject> dictionary_;  // outlives the cursor, which is destroyed first
    FastDic::Cursor cursor_;
    Mode mode_;
};

}  // namespace

IEnumVARIANT* NewEnumerator(FastDicObject& dictionary, Mode mode)
{
    return new Enumerator(dictionary, mode);
}

}  // namespace kv::IEnumVariantMod
