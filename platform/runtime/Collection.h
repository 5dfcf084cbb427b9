#pragma once

#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <unordered_map>
#include <vector>

namespace rt {

// The ordered keyed collection: insertion order kept, optional text keys compared without regard
// to case, 1-based indexes. Unlike FastDic it refuses a key that is present (error 457) and fails
// on a missing key (error 5) or index (error 9).
class Collection {
public:
    void Add(Variant item, std::optional<QString> key = {});
    const Variant& Item(int index) const;
    const Variant& Item(const QString& key) const;
    void Remove(int index);
    void Remove(const QString& key);
    int Count() const { return int(entries_.size()); }
    bool Contains(const QString& key) const;

    struct Entry {
        std::optional<QString> key;
        Variant item;
    };
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    // Keys compare as the text rule does, without building a folded copy for each look-up.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(QStringView key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const;
    };

    int indexOf(const QString& key) const;  // 0-based; -1 when missing

    std::vector<Entry> entries_;
    std::unordered_map<QString, int, KeyHash, KeyEqual> positions_;  // key -> position in entries_
};

}  // namespace rt
