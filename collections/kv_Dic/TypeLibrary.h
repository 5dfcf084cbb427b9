#pragma once

#include "collections/kv_Dictionary.h"

#include <span>

namespace kv::TypeLibrary {

// Dispatch ids of the members of _FastDic.
constexpr DispId DISPID_Add = 0x60030001;
constexpr DispId DISPID_Item = DISPID_VALUE;
constexpr DispId DISPID_ItemByIndex = 0x60030003;
constexpr DispId DISPID_Count = 0x60030004;
constexpr DispId DISPID_Exists = 0x60030005;
constexpr DispId DISPID_CompareMode = 0x68030000;
constexpr DispId DISPID_NewEnum = DISPID_NEWENUM;
constexpr DispId DISPID_Remove = 0x60030008;
constexpr DispId DISPID_RemoveByIndex = 0x60030009;
constexpr DispId DISPID_RemoveAll = 0x6003000B;
constexpr DispId DISPID_Keys = 0x6003000E;

// The component's type library: identities and the members of _FastDic in slot order.
const TypeLibraryInfo& Info();
std::span<const MemberInfo> Members();

// The dispatch id of a member named so, compared without case.
HRESULT IdOfName(const QString& name, DispId* id);

}  // namespace kv::TypeLibrary
