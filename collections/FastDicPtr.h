#pragma once

#include "collections/Dispatch.h"
#include "collections/EnumRange.h"
#include "collections/Ref.h"

#include "platform/runtime/Variant.h"

#include <initializer_list>

namespace kv {

// The program's handle on one dictionary of the component: copies share the dictionary, which
// lives as long as its last holder. Failures of the component are raised as rt::Error.
class FastDicPtr {
public:
    FastDicPtr() = default;  // no dictionary; calls raise "Object variable not set"
    // A new, empty dictionary in text mode, created by class id from the component library.
    static FastDicPtr Create();
    // The dictionary that a variant holds as its object, or none.
    static FastDicPtr FromVariant(const rt::Variant& value);
    // The dictionary as an object value, to be stored in a variant.
    rt::Variant ToVariant() const;

    explicit operator bool() const { return bool(dictionary_); }
    _FastDic* get() const { return dictionary_.get(); }

    void Add(const rt::Variant& Key, const rt::Variant& NewItem) const;
    rt::Variant Item(const rt::Variant& Key) const;  // Empty when missing
    void SetItem(const rt::Variant& Key, const rt::Variant& NewItem) const;
    rt::Variant ItemByIndex(int32_t IdxZeroBased) const;
    int32_t Count() const;
    bool Exists(const rt::Variant& Key) const;
    CompMode CompareMode() const;
    void SetCompareMode(CompMode NewMode) const;
    void Remove(const rt::Variant& Key) const;
    void RemoveByIndex(int32_t IdxZeroBased) const;
    void RemoveAll() const;

    // For-each over the keys (integers as Long, text as stored) and over the values.
    EnumRange Keys() const;
    EnumRange Values() const;
    EnumRange::iterator begin() const { return Values().begin(); }
    std::default_sentinel_t end() const { return {}; }

    // A late-bound call by member name, the way a caller without the interface reaches it.
    rt::Variant CallByName(const QString& member, Dispatch::CallType callType,
                           std::initializer_list<rt::Variant> args = {}) const;

private:
    explicit FastDicPtr(Ref<_FastDic> dictionary) : dictionary_(std::move(dictionary)) {}
    _FastDic* Object() const
    {
        if (!dictionary_)
            NotSet();
        return dictionary_.get();
    }
    [[noreturn]] static void NotSet();

    Ref<_FastDic> dictionary_;
};

}  // namespace kv
