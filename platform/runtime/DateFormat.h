#pragma once

#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringView>

namespace rt::detail {

// True when the pattern holds a date or time placeholder outside quotes (d m y h n s w q c, AM/PM).
bool IsDatePattern(QStringView pattern);

// The date half of Format, in the en-US profile.
QString FormatDate(Date d, QStringView pattern);

}  // namespace rt::detail
