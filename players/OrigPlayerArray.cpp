/*
 * Keeps the as-read cells of a player table by copying a column only when it is about to change.
 * Reads go to the own cells for a kept column and to the current cells for the others. The bit set
 * answers whether a column is kept and the list lets a row be walked quickly, so both must change
 * together.
 */
#include "players/OrigPlayerArray.h"

OrigPlayerArray::OrigPlayerArray(const PlayerArray& current) : current_(current)
{
    // The current cells may be unbounded; these check their own bounds.
    own_.SetUnbounded(true);
}

const PlayerArray& OrigPlayerArray::cells(int32_t record, int32_t column) const
{
    PlayerArray::CheckSlots(record, column);
    return kept_[size_t(column)] ? own_ : current_;
}

void OrigPlayerArray::Clear()
{
    own_.Clear();
    kept_.reset();
    keptColumns_.clear();
}

// Must run once per column, while the current cells still hold what was read; a second run would
// overwrite the as-read values with changed ones.
void OrigPlayerArray::keep(int32_t column)
{
    own_.CopyColumn(current_, column);
    kept_.set(size_t(column));
    keptColumns_.push_back(column);
}

void OrigPlayerArray::StoreRead(int32_t record, int32_t column, const rt::Variant& value)
{
    PlayerArray::CheckSlots(record, column);
    // A column not kept needs no write, as it reads the current cells.
    if (kept_[size_t(column)])
        own_.Set(record, column, value);
}

void OrigPlayerArray::StoreReadRow(int32_t record, int32_t firstColumn, size_t count)
{
    if (count == 0)
        return;
    // The columns are contiguous, so checking both ends covers the whole range.
    PlayerArray::CheckSlots(record, firstColumn);
    PlayerArray::CheckSlots(record, firstColumn + int32_t(count) - 1);
    for (const int32_t column : keptColumns_) {
        if (column >= firstColumn && column < firstColumn + int32_t(count))
            own_.Set(record, column, current_.Value(record, column));
    }
}

void OrigPlayerArray::Set(int32_t record, int32_t column, const rt::Variant& value)
{
    PlayerArray::CheckSlots(record, column);
    KeepColumn(column);
    own_.Set(record, column, value);
}
