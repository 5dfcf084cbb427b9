#pragma once

#include <QString>
#include <QStringView>

namespace rt::detail {

// The number half of Format: sections, digit placeholders, grouping, scaling, percent, exponent.
QString FormatNumber(double value, QStringView pattern);

}  // namespace rt::detail
