/*
 * Calls members of component objects by name and turns failed result codes into runtime errors.
 * CallByName looks up the member's id, then invokes it, and passes each result code through Check,
 * which hands failures to Raise.
 */
#include "collections/Dispatch.h"

#include "platform/runtime/Error.h"

namespace kv::Dispatch {
namespace {

struct Failure {
    HRESULT hr;
    int32_t number;
    const char* description;
};

// Searched by code; different codes may share an error number, as the two for an unknown member
// do.
const Failure failures[] = {
    {DISP_E_UNKNOWNNAME, 438, "Object doesn't support this property or method"},
    {DISP_E_MEMBERNOTFOUND, 438, "Object doesn't support this property or method"},
    {DISP_E_BADPARAMCOUNT, 450, "Wrong number of arguments or invalid property assignment"},
    {DISP_E_TYPEMISMATCH, rt::errTypeMismatch, "Type mismatch"},
    {E_NOTIMPL, 445, "Object doesn't support this action"},
    {E_NOINTERFACE, 430, "Class does not support Automation or does not support expected interface"},
    {E_OUTOFMEMORY, 7, "Out of memory"},
    {E_POINTER, 91, "Object variable not set"},
    {CLASS_E_CLASSNOTAVAILABLE, 429, "Can't create object"},
};

uint16_t DispatchFlagsOf(CallType callType)
{
    switch (callType) {
    case VbLet: return DISPATCH_PROPERTYPUT;
    case VbSet: return DISPATCH_PROPERTYPUTREF;
    // A method call and a property read are sent with both flags, so the object accepts whichever
    // the member is.
    default: return DISPATCH_METHOD | DISPATCH_PROPERTYGET;
    }
}

}  // namespace

void Raise(HRESULT hr, const QString& source)
{
    // Such a code carries the error number in its low 16 bits: 0x01C9 there raises error 457.
    if ((uint32_t(hr) & 0xFFFF0000u) == uint32_t(RuntimeErrorBase))
        rt::Raise(hr & 0xFFFF, {}, source);
    for (const Failure& failure : failures) {
        if (failure.hr == hr)
            rt::Raise(failure.number, QString::fromLatin1(failure.description), source);
    }
    // A code without an entry keeps its full value as the error number.
    rt::Raise(hr, QStringLiteral("Automation error"), source);
}

rt::Variant CallByName(IDispatch* object, const QString& member, CallType callType,
                       std::span<const rt::Variant> args)
{
    // Ends in error 91 through the table, before the pointer is used.
    if (!object)
        Check(E_POINTER, member);
    DispId id = 0;
    Check(object->GetIDsOfNames(member, &id), member);
    rt::Variant result;
    Check(object->Invoke(id, DispatchFlagsOf(callType), args, &result), member);
    return result;
}

}  // namespace kv::Dispatch
