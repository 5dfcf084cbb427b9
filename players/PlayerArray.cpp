/*
 * Stores a table's cells in rows that grow as they are written, and works out texts and numbers
 * only when asked. Reads go through find, which reports an unused cell as null, and writes go
 * through slot or a range, which put cells in use. The number and the text are filled in by the
 * const readers through mutable members, so even a read can change a cell. Each write resets the
 * reading, or the old number would be returned for the new value.
 */
#include "players/PlayerArray.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

#include <algorithm>
#include <cmath>

namespace {

const QString source = QStringLiteral("PlayerArray");

}  // namespace

// The unbounded flag lifts only the upper limit on records; a negative index or a column past 500
// still raises the error.
void PlayerArray::CheckSlots(int32_t record, int32_t column, bool unbounded)
{
    if (record < 0 || (record >= recordSlots && !unbounded) || column < 0 || column >= columnSlots)
        rt::Raise(rt::errSubscript, {}, source);
}

// Null means an index in range whose cell was not written or was cleared. The row's size decides,
// not its vector, which may hold old cells behind it.
const PlayerArray::Cell* PlayerArray::find(int32_t record, int32_t column) const
{
    check(record, column);
    if (size_t(record) >= records_.size())
        return nullptr;
    const Row& row = records_[record];
    return size_t(column) < row.size ? &row.cells[column] : nullptr;
}

// The number is read while textPending is still set; without the flag, the reader would judge the
// still empty value instead.
void PlayerArray::makeText(const Cell& cell)
{
    if (!cell.textPending)
        return;
    // The text of the number as written or as rounded is the same.
    read(cell);
    cell.value = rt::Variant(rt::NumberText(cell.number));
    cell.textPending = false;
}

const rt::Variant& PlayerArray::Value(int32_t record, int32_t column) const
{
    // The result is a reference, so missing cells need an object that outlives the call.
    static const rt::Variant empty;
    const Cell* cell = find(record, column);
    if (!cell)
        return empty;
    makeText(*cell);
    return cell->value;
}

QString PlayerArray::Text(int32_t record, int32_t column) const
{
    const Cell* cell = find(record, column);
    if (!cell)
        return QString();
    makeText(*cell);
    return rt::CStr(cell->value);
}

void PlayerArray::read(const Cell& cell)
{
    if (cell.reading != Reading::Unknown)
        return;
    // A written number reads as its text will: rounded on the first read, as many are never read.
    if (cell.textPending) {
        // The result is used unchecked because SetNumber lets only finite numbers become pending.
        // A sum of 0.1 and 0.2 is replaced by 0.3 here, so that number and text agree.
        cell.number = *rt::NumberTextValue(cell.number);
        cell.reading = Reading::Number;
        return;
    }
    const rt::Variant& v = cell.value;
    switch (v.type()) {
    case rt::VarType::String:
        // Flag cells written as text ("True", "False") read as the runtime reads them.
        if (std::optional<double> n = rt::TextNumber(v.stringValue())) {
            cell.number = *n;
            cell.reading = Reading::Number;
        } else {
            cell.number = 0;
            cell.reading = Reading::NotNumber;
        }
        return;
    // Number gives 0 for these, and the reading is what tells them from a real 0.
    case rt::VarType::Null:
    case rt::VarType::Object:
    case rt::VarType::Array:
        cell.number = 0;
        cell.reading = Reading::NotNumber;
        return;
    case rt::VarType::Double: {
        cell.number = v.doubleValue();
        const std::optional<double> text = rt::NumberTextValue(cell.number);
        // Minus zero compares equal to zero, so its sign is tested separately and leaves the
        // decision to the text.
        const bool same = text && *text == cell.number && !(cell.number == 0 && std::signbit(cell.number));
        cell.reading = same ? Reading::Number : Reading::TextDiffers;
        return;
    }
    // An empty cell counts as a number, 0, yet TextNumber gives none for it, as its text is "".
    case rt::VarType::Empty:
    case rt::VarType::Date:
        cell.number = rt::CDbl(v);
        cell.reading = Reading::TextDiffers;
        return;
    default:
        // Flags and whole numbers write texts that read back as themselves.
        cell.number = rt::CDbl(v);
        cell.reading = Reading::Number;
        return;
    }
}

double PlayerArray::Number(int32_t record, int32_t column) const
{
    const Cell* cell = find(record, column);
    if (!cell)
        return 0;
    read(*cell);
    return cell->number;
}

bool PlayerArray::IsNumber(int32_t record, int32_t column) const
{
    const Cell* cell = find(record, column);
    if (!cell)
        return true;
    read(*cell);
    return cell->reading != Reading::NotNumber;
}

std::optional<double> PlayerArray::TextNumber(int32_t record, int32_t column) const
{
    const Cell* cell = find(record, column);
    if (!cell)
        return std::nullopt;
    read(*cell);
    if (cell->reading != Reading::Number)
        return std::nullopt;
    return cell->number;
}

std::optional<rt::Date> PlayerArray::TextDate(int32_t record, int32_t column) const
{
    // Such a date writes "M/D/YYYY", which reads back as the same midnight.
    constexpr double lastSerial = 2958465;  // 31 Dec 9999
    const Cell* cell = find(record, column);
    if (!cell || !cell->value.isDate())
        return std::nullopt;
    const rt::Date date = cell->value.dateValue();
    // A fraction is a time of day, so serial 45000 passes and 45000.5 gives none.
    if (date.serial < 1 || date.serial > lastSerial || date.serial != std::floor(date.serial))
        return std::nullopt;
    return date;
}

std::optional<double> PlayerArray::PendingNumber(int32_t record, int32_t column) const
{
    const Cell* cell = find(record, column);
    // Once the text has been made the flag is off, and the same cell gives none.
    if (!cell || !cell->textPending)
        return std::nullopt;
    return cell->number;
}

// Cells behind the size may hold values from before a Clear and are reset before they come into
// use. With size 2, six cells and a count of 4, cells 2 and 3 are reset and nothing grows; with a
// count of 8, cells 2 to 5 are reset and two new ones are added.
void PlayerArray::extend(Row& row, size_t count, size_t widest)
{
    // A record is filled column by column: make room for a row as wide as the widest at once.
    if (row.cells.capacity() == 0)
        row.cells.reserve(widest);
    for (size_t c = row.size; c < std::min(count, row.cells.size()); ++c)
        row.cells[c] = Cell();
    if (row.cells.size() < count)
        row.cells.resize(count);
    row.size = std::max(row.size, count);
}

// Writing column 5 of a new record puts cells 0 to 4 in use as empty ones too. The reference holds
// only until the row grows again.
PlayerArray::Cell& PlayerArray::slot(int32_t record, int32_t column)
{
    check(record, column);
    if (size_t(record) >= records_.size())
        records_.resize(record + 1);
    Row& row = records_[record];
    if (size_t(column) >= row.size) {
        extend(row, size_t(column) + 1, std::max(widest_, size_t(column) + 1));
        widest_ = std::max(widest_, row.size);
    }
    return row.cells[column];
}

void PlayerArray::Set(int32_t record, int32_t column, rt::Variant value)
{
    assign(slot(record, column), std::move(value));
}

// Only the sizes drop to 0, which is enough for find to report each cell as missing.
void PlayerArray::Clear()
{
    for (Row& row : records_)
        row.size = 0;
    widest_ = 0;
}

// Puts in use only the cells before the range; those inside it keep their old values for the
// writer to reuse and count only after endRange. The count must be above 0, or the last column
// would lie before the first.
PlayerArray::Row& PlayerArray::rangeRow(int32_t record, int32_t firstColumn, size_t count)
{
    const int32_t lastColumn = firstColumn + int32_t(count) - 1;
    check(record, firstColumn);
    check(record, lastColumn);
    if (size_t(record) >= records_.size())
        records_.resize(record + 1);
    Row& row = records_[record];
    extend(row, size_t(firstColumn), std::max(widest_, size_t(lastColumn) + 1));
    return row;
}

// The column is one past the last written: four cells from column 3 end at 7. A range inside a
// longer row does not shorten it.
void PlayerArray::endRange(Row& row, size_t column)
{
    row.size = std::max(row.size, column);
    widest_ = std::max(widest_, row.size);
}

void PlayerArray::SetNumber(int32_t record, int32_t column, double value)
{
    // NaN and the infinities write texts that are no numbers.
    if (!std::isfinite(value)) {
        Set(record, column, rt::NumberText(value));
        return;
    }
    Cell& cell = slot(record, column);
    // A pending cell's value must be empty, so an old text is dropped; testing first spares the
    // assignment when numbers are written repeatedly.
    if (!cell.value.isEmpty())
        cell.value = rt::Variant();
    cell.number = value;
    cell.reading = Reading::Unknown;
    cell.textPending = true;
}

void PlayerArray::Copy(int32_t record, int32_t fromColumn, int32_t toColumn)
{
    // Texts and written numbers copy as they are; any other value copies as its text.
    const Cell* from = find(record, fromColumn);
    if (from && (from->textPending || from->value.isString())) {
        // Both cells are read as numbers in turn: round once.
        read(*from);
        // Taken by value, since slot may grow the row and move the cells, leaving the source
        // pointer invalid.
        const Cell copy = *from;
        slot(record, toColumn) = copy;
        return;
    }
    // A missing source cell is written to the target as an empty text.
    Set(record, toColumn, Text(record, fromColumn));
}

// Walks the longer of the two arrays, so that records only this one has are emptied too. The other
// array is asked only for records it holds, as its own bounds could raise an error for higher
// ones. Where it lacks a cell, one already in use here is reset and no new one is made.
void PlayerArray::CopyColumn(const PlayerArray& from, int32_t column)
{
    const size_t records = std::max(records_.size(), from.records_.size());
    for (size_t record = 0; record < records; ++record) {
        const Cell* cell = record < from.records_.size() ? from.find(int32_t(record), column) : nullptr;
        if (cell)
            slot(int32_t(record), column) = *cell;
        else if (find(int32_t(record), column))
            slot(int32_t(record), column) = Cell();
    }
}
