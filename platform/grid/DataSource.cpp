/*
 * Fallbacks that route writes and copies through the text methods, so a source holding only text
 * need not override them; the typed getters then answer none.
 */
#include "platform/grid/DataSource.h"

#include "platform/runtime/Convert.h"

namespace grid {

std::optional<double> DataSource::GetNumber(int, int) const
{
    return std::nullopt;
}

void DataSource::SetNumber(int field, int record, double value)
{
    SetData(field, record, rt::NumberText(value));
}

std::optional<rt::Date> DataSource::GetDate(int, int) const
{
    return std::nullopt;
}

void DataSource::CopyData(int fromField, int toField, int record)
{
    SetData(toField, record, GetData(fromField, record));
}

}  // namespace grid
