#include "players/PlayerArray.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

namespace {

const QString source = QStringLiteral("PlayerArray");

}  // namespace

void PlayerArray::check(int32_t record, int32_t column)
{
    if (record < 0 || record >= recordSlots || column < 0 || column >= columnSlots)
        rt::Raise(rt::errSubscript, {}, source);
}

const PlayerArray::Cell* PlayerArray::find(int32_t record, int32_t column) const
{
    check(record, column);
    if (size_t(record) >= records_.size())
        return nullptr;
    const std::vector<Cell>& cells = records_[record];
    return size_t(column) < cells.size() ? &cells[column] : nullptr;
}

const rt::Variant& PlayerArray::Value(int32_t record, int32_t column) const
{
    static const rt::Variant empty;
    const Cell* cell = find(record, column);
    return cell ? cell->value : empty;
}

QString PlayerArray::Text(int32_t record, int32_t column) const
{
    const Cell* cell = find(record, column);
    return cell ? rt::CStr(cell->value) : QString();
}

void PlayerArray::read(const Cell& cell)
{
    if (cell.reading != Reading::Unknown)
        return;
    const rt::Variant& v = cell.value;
    if (v.isString()) {
        if (std::optional<double> n = rt::ParseNumber(v.stringValue())) {
            cell.number = *n;
            cell.reading = Reading::Number;
            return;
        }
    }
    if (v.isString() || v.isNull() || v.isObject() || v.isArray()) {
        // Flag cells written as text ("True", "False") still read as the runtime reads them.
        try {
            cell.number = rt::CDbl(v);
            cell.reading = Reading::Number;
        } catch (const rt::Error&) {
            cell.number = 0;
            cell.reading = Reading::NotNumber;
        }
        return;
    }
    cell.number = rt::CDbl(v);
    cell.reading = Reading::Number;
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
    return cell->reading == Reading::Number;
}

void PlayerArray::Set(int32_t record, int32_t column, rt::Variant value)
{
    check(record, column);
    if (size_t(record) >= records_.size())
        records_.resize(record + 1);
    std::vector<Cell>& cells = records_[record];
    if (size_t(column) >= cells.size())
        cells.resize(column + 1);
    cells[column] = Cell{std::move(value)};
}
