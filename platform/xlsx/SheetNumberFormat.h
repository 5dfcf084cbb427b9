#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace xlsx {

// The spreadsheet's number format code that shows a number as the runtime's Format pattern shows
// it: digit placeholders, point, grouping, percent, exponent and sections as they are, every
// literal quoted ("$#.##" becomes "\"$\"#.##"); a Null section has no place in the code and
// goes. None for a date pattern, which no number cell takes.
std::optional<QString> SheetNumberFormat(QStringView pattern);

}  // namespace xlsx
