#pragma once

#include "common/TagValue.h"
#include "platform/runtime/Variant.h"

#include <QString>

#include <optional>
#include <vector>

// The small query through which the valuation reads its data tables (the sport's weightings).
namespace TableLookUpModule {

// "select resultColumn from tableName where" each tag's column equals its value; with a bound
// column, only rows whose bound column is at most boundValue, highest first, and the result holds
// the first row alone (nothing when no row applies); without one, every row in the query's order.
// Table and column names must be plain identifiers (letters, digits, "_"), else error 5; the
// values go in as parameters.
std::optional<std::vector<rt::Variant>> LookUp(const QString& tableName, const std::vector<TagValue>& tags,
                                               const QString& boundColumn, double boundValue,
                                               const QString& resultColumn);

}  // namespace TableLookUpModule
