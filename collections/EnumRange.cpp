/*
 * Walks a component enumerator one element at a time. begin() rewinds it and fetches the first
 * element, and each step fetches the next until none is left.
 */
#include "collections/EnumRange.h"

#include "collections/ComponentRef.h"
#include "collections/Dispatch.h"

namespace kv {
namespace {
const QString source = QStringLiteral("kv_Dic.IEnumVARIANT");
}

EnumRange EnumRange::Of(IDispatch* collection)
{
    if (!collection)
        Dispatch::Check(E_POINTER, source);
    rt::Variant enumerator;
    Dispatch::Check(collection->Invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &enumerator),
                    source);
    // Empty both when the result holds no component object and when that object lacks the
    // interface.
    Ref<IEnumVARIANT> walk = ComponentRef::Query<IEnumVARIANT>(enumerator, IID_IEnumVARIANT);
    if (!walk)
        Dispatch::Check(E_NOINTERFACE, source);
    return EnumRange(std::move(walk));
}

EnumRange::iterator EnumRange::begin() const
{
    // Iterators share the one enumerator, so a second begin() also moves a loop still running.
    Dispatch::Check(enumerator_->Reset(), source);
    return iterator(enumerator_);
}

EnumRange::iterator::iterator(Ref<IEnumVARIANT> enumerator) : enumerator_(std::move(enumerator))
{
    ++*this;
}

EnumRange::iterator& EnumRange::iterator::operator++()
{
    uint32_t fetched = 0;
    const HRESULT hr = enumerator_->Next(1, &current_, &fetched);
    Dispatch::Check(hr, source);
    // S_FALSE passes Check as a success code. Dropping the enumerator makes the iterator equal to
    // end(), after which it must not be advanced.
    if (hr == S_FALSE || fetched == 0) {
        enumerator_ = Ref<IEnumVARIANT>();
        current_ = rt::Variant();
    }
    return *this;
}

}  // namespace kv
