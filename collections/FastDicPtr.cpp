/*
 * Gives the dictionary component's interface a typed C++ form. Calls go to the object behind the
 * pointer, their result codes are checked, and failures are raised as runtime errors under one
 * source name. Dictionaries come from the component library or out of a variant, and can be put
 * back into a variant that shares the same object.
 */
#include "collections/FastDicPtr.h"

#include "collections/ComponentRef.h"
#include "collections/DicComponent.h"

namespace kv {
namespace {
const QString source = QStringLiteral("kv_Dic.FastDic");
}

FastDicPtr FastDicPtr::Create()
{
    // The new object arrives with a reference the caller owns, so it is adopted without adding
    // another. The cast relies on the interface id asked for being that of _FastDic.
    return FastDicPtr(Ref<_FastDic>::Adopt(
        static_cast<_FastDic*>(DicComponent::CreateInstance(CLSID_FastDic, IID__FastDic))));
}

FastDicPtr FastDicPtr::FromVariant(const rt::Variant& value)
{
    // A variant without such a dictionary gives an empty pointer and raises nothing here.
    return FastDicPtr(ComponentRef::Query<_FastDic>(value, IID__FastDic));
}

rt::Variant FastDicPtr::ToVariant() const
{
    // Wrap takes over a reference, so a copy is made and released to it; this pointer keeps its
    // own.
    return ComponentRef::Wrap(Ref<_FastDic>(dictionary_).release());
}

void FastDicPtr::NotSet()
{
    Dispatch::Raise(E_POINTER, source);
}

// Const like the other changing calls, since they alter the shared dictionary and not this
// pointer.
void FastDicPtr::Add(const rt::Variant& Key, const rt::Variant& NewItem) const
{
    Dispatch::Check(Object()->Add(Key, NewItem), source);
}

rt::Variant FastDicPtr::Item(const rt::Variant& Key) const
{
    rt::Variant result;
    Dispatch::Check(Object()->get_Item(Key, &result), source);
    return result;
}

void FastDicPtr::SetItem(const rt::Variant& Key, const rt::Variant& NewItem) const
{
    // Objects are assigned by reference and plain values by value, which the interface keeps as
    // separate calls.
    Dispatch::Check(NewItem.isObject() ? Object()->putref_Item(Key, NewItem) : Object()->put_Item(Key, NewItem),
                    source);
}

rt::Variant FastDicPtr::ItemByIndex(int32_t IdxZeroBased) const
{
    rt::Variant result;
    Dispatch::Check(Object()->ItemByIndex(IdxZeroBased, &result), source);
    return result;
}

int32_t FastDicPtr::Count() const
{
    int32_t result = 0;
    Dispatch::Check(Object()->Count(&result), source);
    return result;
}

bool FastDicPtr::Exists(const rt::Variant& Key) const
{
    bool result = false;
    Dispatch::Check(Object()->Exists(Key, &result), source);
    return result;
}

CompMode FastDicPtr::CompareMode() const
{
    CompMode result = TextCompare;
    Dispatch::Check(Object()->get_CompareMode(&result), source);
    return result;
}

void FastDicPtr::SetCompareMode(CompMode NewMode) const
{
    Dispatch::Check(Object()->put_CompareMode(NewMode), source);
}

void FastDicPtr::Remove(const rt::Variant& Key) const
{
    Dispatch::Check(Object()->Remove(Key), source);
}

void FastDicPtr::RemoveByIndex(int32_t IdxZeroBased) const
{
    Dispatch::Check(Object()->RemoveByIndex(IdxZeroBased), source);
}

void FastDicPtr::RemoveAll() const
{
    Dispatch::Check(Object()->RemoveAll(), source);
}

EnumRange FastDicPtr::Keys() const
{
    Ref<IDispatch> keys;
    Dispatch::Check(Object()->Keys(keys.put()), source);
    // Keys come as a collection object that must still be asked for its enumerator, whereas
    // Values() gets one directly.
    return EnumRange::Of(keys.get());
}

EnumRange FastDicPtr::Values() const
{
    Ref<IUnknown> enumerator;
    Dispatch::Check(Object()->NewEnum(enumerator.put()), source);
    Ref<IEnumVARIANT> walk = enumerator.query<IEnumVARIANT>(IID_IEnumVARIANT);
    if (!walk)
        Dispatch::Check(E_NOINTERFACE, source);
    return EnumRange(std::move(walk));
}

rt::Variant FastDicPtr::CallByName(const QString& member, Dispatch::CallType callType,
                                   std::initializer_list<rt::Variant> args) const
{
    // The span only views the list's arguments, which live until the call returns.
    return Dispatch::CallByName(Object(), member, callType, std::span<const rt::Variant>(args.begin(), args.size()));
}

}  // namespace kv
