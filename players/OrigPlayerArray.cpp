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
}

void OrigPlayerArray::keep(int32_t column)
{
    own_.CopyColumn(current_, column);
    kept_.set(size_t(column));
}

void OrigPlayerArray::StoreRead(int32_t record, int32_t column, const rt::Variant& value)
{
    PlayerArray::CheckSlots(record, column);
    if (kept_[size_t(column)])
        own_.Set(record, column, value);
}

void OrigPlayerArray::StoreReadRow(int32_t record, int32_t firstColumn, const std::vector<rt::Variant>& values)
{
    if (values.empty())
        return;
    PlayerArray::CheckSlots(record, firstColumn);
    PlayerArray::CheckSlots(record, firstColumn + int32_t(values.size()) - 1);
    if (kept_.none())
        return;
    for (size_t k = 0; k < values.size(); ++k) {
        if (kept_[size_t(firstColumn) + k])
            own_.Set(record, firstColumn + int32_t(k), values[k]);
    }
}

void OrigPlayerArray::Set(int32_t record, int32_t column, const rt::Variant& value)
{
    PlayerArray::CheckSlots(record, column);
    KeepColumn(column);
    own_.Set(record, column, value);
}
