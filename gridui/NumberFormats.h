#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

namespace GuiHelper {

// A negative value as "(" + its amount formatted + ")" + suffix; any other as formatted + suffix.
QString FormatNegativeInParens(const rt::Variant& value, const QString& format, const QString& suffix = {});
// The same with "%" after the number: "(12.5%)".
QString FormatPercentNegativeInParens(const rt::Variant& value, const QString& format, const QString& suffix = {});
// "0.#" without a trailing ".": 12.04 gives "12", 12.36 "12.4".
QString FormatOneDecimal(const rt::Variant& value);

}  // namespace GuiHelper
