/*
 * Exposes a keyed dictionary through reference-counted interfaces, both by direct calls and by
 * late-bound dispatch. A late-bound caller turns a name into an id with GetIDsOfNames, then Invoke
 * picks the matching row of the type library's table and forwards to the same methods that direct
 * callers use. Those methods work on one shared dictionary_ and report through result codes, with
 * Server::Guarded turning exceptions into codes where it wraps the work. Enumerators and the key
 * collection hand out further views of this same object, so later changes to it concern them too.
 */
#include "collections/kv_Dic/FastDicObject.h"

#include "collections/ComponentRef.h"
#include "collections/kv_Dic/IEnumVariantMod.h"
#include "collections/kv_Dic/Server.h"
#include "collections/kv_Dic/TypeLibrary.h"

namespace kv {
namespace {

// A late-bound call reads (a method or a property get, which callers do not tell apart) or
// writes (a property let or set).
bool Accepts(DispatchFlags kind, uint16_t flags)
{
    // Either read flag satisfies a reading row: flags 3 (method or get) reach Count, whose row is
    // a method. A writing row needs its own bit, so flags 4 (put) pass over the putref row, whose
    // kind is 8.
    const uint16_t reads = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
    return (kind & reads) ? (flags & reads) != 0 : (flags & kind) != 0;
}

// Positions and modes come by value as 32-bit integers.
HRESULT IntegerArgument(const rt::Variant& value, int32_t* result)
{
    // On a mismatch the output is left as it was, so callers must test the code before using the
    // number.
    if (!value.isInteger())
        return DISP_E_TYPEMISMATCH;
    *result = value.integerValue();
    return S_OK;
}

}  // namespace

FastDicObject::FastDicObject() : keys_(*this)
{
    // Counted in the constructor body, after the members exist, so a member that throws during
    // construction leaves the live count unchanged.
    Server::ObjectCreated();
}

FastDicObject::~FastDicObject()
{
    Server::ObjectDestroyed();
}

HRESULT FastDicObject::QueryInterface(const Guid& iid, void** object)
{
    return Server::Answer(static_cast<_FastDic*>(this), iid, {IID_IUnknown, IID_IDispatch, IID__FastDic}, object);
}

uint32_t FastDicObject::AddRef()
{
    return ++references_;
}

uint32_t FastDicObject::Release()
{
    // The count is kept in a local because the object, and references_ with it, is gone after the
    // delete.
    const uint32_t left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT FastDicObject::GetIDsOfNames(const QString& name, DispId* id)
{
    return TypeLibrary::IdOfName(name, id);
}

// Selects a row by id, call kind and argument count together, then converts arguments and result
// around the typed method. Item has three rows under one id: flags 2 with one argument find the
// get row, while flags 2 with two arguments match its kind but not its count and give
// DISP_E_BADPARAMCOUNT.
HRESULT FastDicObject::Invoke(DispId id, uint16_t flags, std::span<const rt::Variant> args,
                              rt::Variant* result)
{
    const MemberInfo* member = nullptr;
    // Remembers that id and kind matched somewhere, which separates a wrong argument count from an
    // unknown member.
    bool kindFound = false;
    for (const MemberInfo& candidate : TypeLibrary::Members()) {
        if (candidate.id != id || !Accepts(candidate.kind, flags))
            continue;
        kindFound = true;
        // The exact count match is what makes the unchecked args[0] and args[1] below valid; a
        // wrong parameterCount in the table would break that.
        if (size_t(candidate.parameterCount) == args.size()) {
            member = &candidate;
            break;
        }
    }
    if (!member)
        return kindFound ? DISP_E_BADPARAMCOUNT : DISP_E_MEMBERNOTFOUND;

    // A caller may pass no result. The local stands in for it, so the cases below can write to out
    // without testing.
    rt::Variant ignored;
    rt::Variant& out = result ? *result : ignored;
    // Cleared before dispatch, so a call that fails after this point does not leave an old value
    // in the caller's result.
    out = rt::Variant();
    int32_t number = 0;
    HRESULT hr = S_OK;
    switch (id) {
    case TypeLibrary::DISPID_Add:
        return Add(args[0], args[1]);
    case TypeLibrary::DISPID_Item:
        // The flags may carry several bits, so the choice between get, put and putref follows the
        // row found, not the flags.
        if (member->kind == DISPATCH_PROPERTYGET)
            return get_Item(args[0], &out);
        return member->kind == DISPATCH_PROPERTYPUT ? put_Item(args[0], args[1])
                                                    : putref_Item(args[0], args[1]);
    case TypeLibrary::DISPID_ItemByIndex:
        hr = IntegerArgument(args[0], &number);
        return Failed(hr) ? hr : ItemByIndex(number, &out);
    case TypeLibrary::DISPID_Count:
        hr = Count(&number);
        out = rt::Variant(number);
        return hr;
    case TypeLibrary::DISPID_Exists: {
        bool found = false;
        hr = Exists(args[0], &found);
        out = rt::Variant(found);
        return hr;
    }
    case TypeLibrary::DISPID_CompareMode:
        if (member->kind == DISPATCH_PROPERTYGET) {
            out = rt::Variant(int32_t(dictionary_.CompareMode()));
            return S_OK;
        }
        hr = IntegerArgument(args[0], &number);
        return Failed(hr) ? hr : put_CompareMode(CompMode(number));
    case TypeLibrary::DISPID_NewEnum: {
        IUnknown* enumerator = nullptr;
        hr = NewEnum(&enumerator);
        // Wrapped only on success, because after a failure enumerator is still null.
        if (!Failed(hr))
            out = ComponentRef::Wrap(enumerator);
        return hr;
    }
    case TypeLibrary::DISPID_Remove:
        return Remove(args[0]);
    case TypeLibrary::DISPID_RemoveByIndex:
        hr = IntegerArgument(args[0], &number);
        return Failed(hr) ? hr : RemoveByIndex(number);
    case TypeLibrary::DISPID_RemoveAll:
        return RemoveAll();
    case TypeLibrary::DISPID_Keys: {
        IDispatch* keys = nullptr;
        hr = Keys(&keys);
        if (!Failed(hr))
            out = ComponentRef::Wrap(keys);
        return hr;
    }
    // Each id in the present table has a case above; a row added there without one would end here.
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT FastDicObject::Add(const rt::Variant& Key, const rt::Variant& NewItem)
{
    // If the dictionary throws a runtime error numbered 457, the caller sees 0x800A0000 + 0x1C9 =
    // 0x800A01C9.
    return Server::Guarded([&] {
        dictionary_.Add(Key, NewItem);
        return S_OK;
    });
}

HRESULT FastDicObject::put_Item(const rt::Variant& Key, const rt::Variant& NewItem)
{
    // Assignment by value and by reference both go through Add, so they share its treatment of a
    // key that is already present.
    return Add(Key, NewItem);
}

HRESULT FastDicObject::putref_Item(const rt::Variant& Key, const rt::Variant& NewItem)
{
    return Add(Key, NewItem);
}

HRESULT FastDicObject::get_Item(const rt::Variant& Key, rt::Variant* result)
{
    if (!result)
        return E_POINTER;
    return Server::Guarded([&] {
        // A key without an entry is not an error: the result is a default Variant with S_OK.
        // Callers who must tell that from a stored default value need Exists.
        if (const rt::Variant* value = dictionary_.ValueOf(Key))
            *result = *value;
        else
            *result = rt::Variant();
        return S_OK;
    });
}

HRESULT FastDicObject::ItemByIndex(int32_t IdxZeroBased, rt::Variant* result)
{
    if (!result)
        return E_POINTER;
    return Server::Guarded([&] {
        *result = dictionary_.ItemByIndex(IdxZeroBased);
        return S_OK;
    });
}

HRESULT FastDicObject::Count(int32_t* result)
{
    if (!result)
        return E_POINTER;
    *result = dictionary_.Count();
    return S_OK;
}

HRESULT FastDicObject::Exists(const rt::Variant& Key, bool* result)
{
    if (!result)
        return E_POINTER;
    return Server::Guarded([&] {
        *result = dictionary_.Exists(Key);
        return S_OK;
    });
}

HRESULT FastDicObject::get_CompareMode(CompMode* result)
{
    if (!result)
        return E_POINTER;
    *result = CompMode(dictionary_.CompareMode());
    return S_OK;
}

HRESULT FastDicObject::put_CompareMode(const CompMode& NewMode)
{
    dictionary_.SetCompareMode(NewMode);
    return S_OK;
}

HRESULT FastDicObject::NewEnum(IUnknown** result)
{
    if (!result)
        return E_POINTER;
    // The default enumeration walks the values, not the keys. The enumerator arrives with one
    // reference, which the caller must release.
    return Server::Guarded([&] {
        *result = IEnumVariantMod::NewEnumerator(*this, IEnumVariantMod::Values);
        return S_OK;
    });
}

HRESULT FastDicObject::Remove(const rt::Variant& Key)
{
    return Server::Guarded([&] {
        dictionary_.Remove(Key);
        return S_OK;
    });
}

HRESULT FastDicObject::RemoveByIndex(int32_t IdxZeroBased)
{
    dictionary_.RemoveByIndex(IdxZeroBased);
    return S_OK;
}

HRESULT FastDicObject::RemoveAll()
{
    dictionary_.RemoveAll();
    return S_OK;
}

// Returns the address of a member, so repeated calls give the same collection. The AddRef gives
// the caller a reference of its own to release.
HRESULT FastDicObject::Keys(IDispatch** result)
{
    if (!result)
        return E_POINTER;
    *result = &keys_;
    keys_.AddRef();
    return S_OK;
}

}  // namespace kv
