/*
 * Keeps items in order and finds them by a position counted from 1 or by a key compared without
 * regard to case. entries_ holds the items and positions_ maps each key to an index counted from
 * 0, so Add and Remove have to keep the two in step. A bad position or key raises an error.
 */
#include "platform/runtime/Collection.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace rt {

size_t Collection::KeyHash::operator()(QStringView key) const
{
    // Hashes the upper-case form, because keys that KeyEqual calls equal, such as ab and AB, must
    // hash alike.
    size_t h = 14695981039346656037ull;
    for (QChar c : key)
        h = (h ^ UCaseChar(c).unicode()) * 1099511628211ull;
    return h;
}

bool Collection::KeyEqual::operator()(QStringView a, QStringView b) const
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && UCaseChar(a[i]) != UCaseChar(b[i]))
            return false;
    return true;
}

void Collection::Add(Variant item, std::optional<QString> key)
{
    // The key goes in first, so a duplicate raises before entries_ changes.
    if (key && !positions_.emplace(*key, int(entries_.size())).second)
        Raise(errDuplicateKey);
    entries_.push_back({std::move(key), std::move(item)});
}

const Variant& Collection::Item(int index) const
{
    if (index < 1 || index > Count())
        Raise(errSubscript);
    return entries_[size_t(index - 1)].item;
}

const Variant& Collection::Item(const QString& key) const
{
    const int i = indexOf(key);
    if (i < 0)
        Raise(errInvalidCall);
    return entries_[size_t(i)].item;
}

void Collection::Remove(int index)
{
    if (index < 1 || index > Count())
        Raise(errSubscript);
    const size_t at = size_t(index - 1);
    if (entries_[at].key)
        positions_.erase(positions_.find(QStringView(*entries_[at].key)));
    entries_.erase(entries_.begin() + ptrdiff_t(at));
    // After item 2 is removed, the former item 3 moves from index 2 to index 1, and its key has to
    // follow.
    for (size_t i = at; i < entries_.size(); ++i)
        if (entries_[i].key)
            positions_.find(QStringView(*entries_[i].key))->second = int(i);
}

void Collection::Remove(const QString& key)
{
    const int i = indexOf(key);
    if (i < 0)
        Raise(errInvalidCall);
    Remove(i + 1);
}

bool Collection::Contains(const QString& key) const
{
    return indexOf(key) >= 0;
}

int Collection::indexOf(const QString& key) const
{
    const auto it = positions_.find(QStringView(key));
    return it == positions_.end() ? -1 : it->second;
}

}  // namespace rt
