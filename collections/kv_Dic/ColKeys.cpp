/*
 * Answers late-bound calls on a dictionary's keys: the name NewEnum, in any letter case, maps to
 * DISPID_NEWENUM, and Invoke with that id returns a new key enumerator over the dictionary,
 * wrapped in a variant.
 */
#include "collections/kv_Dic/ColKeys.h"

#include "collections/ComponentRef.h"
#include "collections/kv_Dic/FastDicObject.h"
#include "collections/kv_Dic/IEnumVariantMod.h"
#include "collections/kv_Dic/Server.h"

namespace kv {

HRESULT ColKeys::QueryInterface(const Guid& iid, void** object)
{
    return Server::Answer(static_cast<IDispatch*>(this), iid, {IID_IUnknown, IID_IDispatch}, object);
}

uint32_t ColKeys::AddRef()
{
    return dictionary_.AddRef();
}

uint32_t ColKeys::Release()
{
    return dictionary_.Release();
}

HRESULT ColKeys::GetIDsOfNames(const QString& name, DispId* id)
{
    if (!id)
        return E_POINTER;
    if (name.compare(QLatin1StringView("NewEnum"), Qt::CaseInsensitive) != 0)
        return DISP_E_UNKNOWNNAME;
    *id = DISPID_NEWENUM;
    return S_OK;
}

HRESULT ColKeys::Invoke(DispId id, uint16_t flags, std::span<const rt::Variant> args, rt::Variant* result)
{
    // Asking for the enumerator as a method or as a property get is equally good; one of the two
    // flags is enough.
    if (id != DISPID_NEWENUM || !(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)))
        return DISP_E_MEMBERNOTFOUND;
    if (!args.empty())
        return DISP_E_BADPARAMCOUNT;
    return Server::Guarded([&] {
        // The enumerator is made before result is looked at, so with a null result it is simply
        // dropped.
        rt::Variant enumerator =
            ComponentRef::Wrap(IEnumVariantMod::NewEnumerator(dictionary_, IEnumVariantMod::Keys));
        if (result)
            *result = std::move(enumerator);
        return S_OK;
    });
}

}  // namespace kv
