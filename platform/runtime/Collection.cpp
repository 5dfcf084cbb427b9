#include "platform/runtime/Collection.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace rt {

namespace {

QString fold(const QString& key)
{
    return UCase(key);
}

}  // namespace

void Collection::Add(Variant item, std::optional<QString> key)
{
    if (key) {
        QString folded = fold(*key);
        if (positions_.contains(folded))
            Raise(errDuplicateKey);
        positions_.insert(std::move(folded), int(entries_.size()));
    }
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
        positions_.remove(fold(*entries_[at].key));
    entries_.erase(entries_.begin() + ptrdiff_t(at));
    for (size_t i = at; i < entries_.size(); ++i)
        if (entries_[i].key)
            positions_[fold(*entries_[i].key)] = int(i);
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
    return positions_.value(fold(key), -1);
}

}  // namespace rt
