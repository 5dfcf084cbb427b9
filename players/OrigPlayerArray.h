#pragma once

#include "players/PlayerArray.h"

#include <bitset>
#include <vector>

// A player table's cells as they were read (or last saved), beside its current cells. A column
// shares the current cells until they change otherwise than by reading: KeepColumn, called before
// such a change, gives the column a copy of its cells as they were. Most columns only ever hold
// what was read, so a load writes their cells once, not twice. The slots are those of a bounded
// PlayerArray: an index outside them raises rt::Error 9.
class OrigPlayerArray {
public:
    explicit OrigPlayerArray(const PlayerArray& current);
    OrigPlayerArray(const OrigPlayerArray&) = delete;
    OrigPlayerArray& operator=(const OrigPlayerArray&) = delete;

    const rt::Variant& Value(int32_t record, int32_t column) const { return cells(record, column).Value(record, column); }
    QString Text(int32_t record, int32_t column) const { return cells(record, column).Text(record, column); }
    double Number(int32_t record, int32_t column) const { return cells(record, column).Number(record, column); }

    // Every column shares the current cells again; the current cells are emptied with it.
    void Clear();
    // Before the current cells of the column change otherwise than by reading.
    void KeepColumn(int32_t column)
    {
        if (column >= 0 && column < PlayerArray::columnSlots && !kept_[size_t(column)])
            keep(column);
    }
    // A value read, written into the current cells too: the kept columns take it here.
    void StoreRead(int32_t record, int32_t column, const rt::Variant& value);
    // The current cells of a row from the first column on were just read: the kept columns
    // among them take them too.
    void StoreReadRow(int32_t record, int32_t firstColumn, size_t count);
    // A value of these cells alone (the column is kept first).
    void Set(int32_t record, int32_t column, const rt::Variant& value);

private:
    const PlayerArray& cells(int32_t record, int32_t column) const;
    void keep(int32_t column);

    const PlayerArray& current_;
    PlayerArray own_;
    std::bitset<PlayerArray::columnSlots> kept_;
    // The kept columns, in the order they were kept.
    std::vector<int32_t> keptColumns_;
};
