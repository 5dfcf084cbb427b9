/*
 * Parses the list once into entries, then translates between stored values and shown texts by
 * linear search. One entry with an id switches the whole list to comparing and storing ids.
 */
#include "platform/grid/ComboList.h"

namespace grid {

ComboList::ComboList(const QString& list)
{
    // Splitting an empty string would yield one empty entry, and IsEmpty would then be false.
    if (list.isEmpty())
        return;
    for (const QString& part : list.split(QLatin1Char('|'))) {
        Entry entry;
        const qsizetype semicolon = part.indexOf(QLatin1Char(';'));
        if (part.startsWith(QLatin1Char('#')) && semicolon > 0) {
            // For "#10;Red" the semicolon is at 3, so the id is the 2 characters "10".
            entry.id = part.mid(1, semicolon - 1);
            entry.text = part.mid(semicolon + 1);
            hasIds_ = true;
        } else {
            entry.text = part;
        }
        entries_.push_back(std::move(entry));
    }
}

QString ComboList::DisplayOf(const QString& stored) const
{
    if (!hasIds_)
        return stored;
    const int i = IndexOf(stored);
    return i < 0 ? stored : entries_[i].text;
}

QString ComboList::StoredOf(int index) const
{
    if (index < 0 || index >= int(entries_.size()))
        return {};
    const Entry& entry = entries_[index];
    return hasIds_ ? entry.id : entry.text;
}

int ComboList::IndexOf(const QString& stored) const
{
    for (int i = 0; i < int(entries_.size()); ++i) {
        if ((hasIds_ ? entries_[i].id : entries_[i].text) == stored)
            return i;
    }
    return -1;
}

}  // namespace grid
