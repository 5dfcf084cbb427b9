#pragma once

// The binary interface of the dictionary component libkv_Dic.so, shared by the component and the
// program that loads it: identities, interfaces in slot order, dispatch ids and entry points.
// Every method answers a result code; nothing throws across the library boundary.

#include "platform/runtime/Variant.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace kv {

using HRESULT = int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001);
constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002);
constexpr HRESULT E_POINTER = HRESULT(0x80004003);
constexpr HRESULT E_FAIL = HRESULT(0x80004005);
constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000E);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = HRESULT(0x80020003);
constexpr HRESULT DISP_E_TYPEMISMATCH = HRESULT(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = HRESULT(0x80020006);
constexpr HRESULT DISP_E_BADPARAMCOUNT = HRESULT(0x8002000E);
// A runtime error number n travels as 0x800A0000 + n.
constexpr HRESULT RuntimeErrorBase = HRESULT(0x800A0000);

inline bool Failed(HRESULT hr) { return hr < 0; }

struct Guid {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
    friend bool operator==(const Guid&, const Guid&) = default;
};

constexpr Guid IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr Guid IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr Guid IID_IEnumVARIANT{0x00020404, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

constexpr Guid LIBID_kv_Dictionary{0x56F86275, 0x0B1F, 0x4418, {0x9C, 0xC8, 0xD9, 0xC6, 0x8C, 0x3A, 0xEF, 0x1E}};
constexpr Guid CLSID_FastDic{0xAB31AD20, 0x6FCF, 0x475A, {0x80, 0x6D, 0x3B, 0x40, 0x81, 0x1A, 0x0E, 0x43}};
constexpr Guid IID__FastDic{0xAA5315F2, 0xE21A, 0x4A64, {0x85, 0x3F, 0x8F, 0xE0, 0xA3, 0xBD, 0x2C, 0x54}};
constexpr Guid GUID_CompMode{0x02E1F8F2, 0x14DF, 0x454F, {0x81, 0xA3, 0x17, 0x84, 0xFD, 0x51, 0xE5, 0x7E}};

enum CompMode : int32_t { BinaryCompare = 0, TextCompare = 1 };

using DispId = int32_t;
constexpr DispId DISPID_VALUE = 0;
constexpr DispId DISPID_NEWENUM = -4;

enum DispatchFlags : uint16_t {
    DISPATCH_METHOD = 1,
    DISPATCH_PROPERTYGET = 2,
    DISPATCH_PROPERTYPUT = 4,
    DISPATCH_PROPERTYPUTREF = 8,
};

class IUnknown {
public:
    virtual HRESULT QueryInterface(const Guid& iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

// Late binding: a member is found by name (compared without case) and called by its dispatch id.
// Arguments are given in the order of the member's parameters; a property put's value comes last.
class IDispatch : public IUnknown {
public:
    virtual HRESULT GetIDsOfNames(const QString& name, DispId* id) = 0;
    virtual HRESULT Invoke(DispId id, uint16_t flags, std::span<const rt::Variant> args,
                           rt::Variant* result) = 0;

protected:
    ~IDispatch() = default;
};

class IEnumVARIANT : public IUnknown {
public:
    virtual HRESULT Next(uint32_t celt, rt::Variant* rgVar, uint32_t* pCeltFetched) = 0;
    virtual HRESULT Skip(uint32_t celt) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumVARIANT** ppEnum) = 0;

protected:
    ~IEnumVARIANT() = default;
};

class _FastDic : public IDispatch {
public:
    virtual HRESULT Add(const rt::Variant& Key, const rt::Variant& NewItem) = 0;
    virtual HRESULT put_Item(const rt::Variant& Key, const rt::Variant& NewItem) = 0;
    virtual HRESULT putref_Item(const rt::Variant& Key, const rt::Variant& NewItem) = 0;
    virtual HRESULT get_Item(const rt::Variant& Key, rt::Variant* result) = 0;
    virtual HRESULT ItemByIndex(int32_t IdxZeroBased, rt::Variant* result) = 0;
    virtual HRESULT Count(int32_t* result) = 0;
    virtual HRESULT Exists(const rt::Variant& Key, bool* result) = 0;
    virtual HRESULT get_CompareMode(CompMode* result) = 0;
    virtual HRESULT put_CompareMode(const CompMode& NewMode) = 0;
    virtual HRESULT NewEnum(IUnknown** result) = 0;
    virtual HRESULT Remove(const rt::Variant& Key) = 0;
    virtual HRESULT RemoveByIndex(int32_t IdxZeroBased) = 0;
    virtual HRESULT RemoveAll() = 0;
    virtual HRESULT Keys(IDispatch** result) = 0;

protected:
    ~_FastDic() = default;
};

// One slot of the dispatch interface as the type library describes it.
struct MemberInfo {
    const char* name;
    DispId id;
    DispatchFlags kind;
    int parameterCount;
};

struct TypeLibraryInfo {
    const char* name;
    Guid libraryId;
    uint16_t majorVersion;
    uint16_t minorVersion;
    uint32_t locale;
    const char* className;
    Guid classId;
    const char* interfaceName;
    Guid interfaceId;
    const char* enumName;
    Guid enumId;
    const MemberInfo* members;  // in slot order
    size_t memberCount;
};

// Entry points of the component library (C linkage, looked up by name).
using CreateInstanceFunction = HRESULT (*)(const Guid* classId, const Guid* interfaceId, void** object);
using CanUnloadNowFunction = HRESULT (*)();
using GetTypeLibraryFunction = const TypeLibraryInfo* (*)();
constexpr const char* CreateInstanceEntry = "DllCreateInstance";
constexpr const char* CanUnloadNowEntry = "DllCanUnloadNow";
constexpr const char* GetTypeLibraryEntry = "DllGetTypeLibrary";

}  // namespace kv
