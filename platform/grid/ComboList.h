#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace grid {

// A drop-down list in the grid's notation: entries joined by "|"; an entry "#id;text" makes the
// cell store the id and show the text. A list without ids stores the chosen entry's text.
class ComboList {
public:
    struct Entry {
        QString id;
        QString text;
    };

    ComboList() = default;
    explicit ComboList(const QString& list);

    bool IsEmpty() const { return entries_.empty(); }
    bool HasIds() const { return hasIds_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    // What a cell that stores `stored` shows: the text of the entry with that id, else the text.
    QString DisplayOf(const QString& stored) const;
    // What a cell stores when entry i is chosen.
    QString StoredOf(int index) const;
    // The entry a stored text stands for; -1 when none.
    int IndexOf(const QString& stored) const;

private:
    std::vector<Entry> entries_;
    bool hasIds_ = false;
};

}  // namespace grid
