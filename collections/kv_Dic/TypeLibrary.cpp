/*
 * Describes the component's identities and dispatch members in constant tables and looks up ids by
 * name. The same member table serves name lookup, the dispatcher's choice of a row and the
 * exported description, so a change to a row affects all three.
 */
#include "collections/kv_Dic/TypeLibrary.h"

#include <iterator>

namespace kv::TypeLibrary {
namespace {

// Parameter counts include the assigned value but not the result: putting an Item takes 2 (key and
// value), getting it takes 1. Dispatch compares these counts with the arguments given, so they
// must match what its cases read.
constexpr MemberInfo members[] = {
    {"Add", DISPID_Add, DISPATCH_METHOD, 2},
    {"Item", DISPID_Item, DISPATCH_PROPERTYPUT, 2},
    {"Item", DISPID_Item, DISPATCH_PROPERTYPUTREF, 2},
    {"Item", DISPID_Item, DISPATCH_PROPERTYGET, 1},
    {"ItemByIndex", DISPID_ItemByIndex, DISPATCH_METHOD, 1},
    {"Count", DISPID_Count, DISPATCH_METHOD, 0},
    {"Exists", DISPID_Exists, DISPATCH_METHOD, 1},
    {"CompareMode", DISPID_CompareMode, DISPATCH_PROPERTYGET, 0},
    {"CompareMode", DISPID_CompareMode, DISPATCH_PROPERTYPUT, 1},
    {"NewEnum", DISPID_NewEnum, DISPATCH_METHOD, 0},
    {"Remove", DISPID_Remove, DISPATCH_METHOD, 1},
    {"RemoveByIndex", DISPID_RemoveByIndex, DISPATCH_METHOD, 1},
    {"RemoveAll", DISPID_RemoveAll, DISPATCH_METHOD, 0},
    {"Keys", DISPID_Keys, DISPATCH_METHOD, 0},
};

// The row count comes from the array itself, so added rows are included without another edit.
constexpr TypeLibraryInfo info{
    "kv_Dictionary", LIBID_kv_Dictionary, 6, 0, 1033,
    "FastDic", CLSID_FastDic,
    "_FastDic", IID__FastDic,
    "CompMode", GUID_CompMode,
    members, std::size(members),
};

}  // namespace

const TypeLibraryInfo& Info()
{
    return info;
}

std::span<const MemberInfo> Members()
{
    return members;
}

HRESULT IdOfName(const QString& name, DispId* id)
{
    if (!id)
        return E_POINTER;
    for (const MemberInfo& member : members) {
        // Rows that share a name also share an id, so the first match is enough: "item" stops at
        // the put row and yields the id that serves the get as well. An unknown name leaves the
        // output untouched.
        if (name.compare(QLatin1StringView(member.name), Qt::CaseInsensitive) == 0) {
            *id = member.id;
            return S_OK;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

}  // namespace kv::TypeLibrary
