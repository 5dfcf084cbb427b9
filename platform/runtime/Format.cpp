#include "platform/runtime/Format.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/DateFormat.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/NumberFormat.h"

namespace rt {

QString Format(const Variant& value, QStringView pattern)
{
    if (value.isNull())
        return QString();
    if (pattern.isEmpty())
        return CStr(value);
    const bool datePattern = detail::IsDatePattern(pattern);
    auto asNumber = [&](double x) {
        return datePattern ? detail::FormatDate(Date{x}, pattern) : detail::FormatNumber(x, pattern);
    };
    switch (value.type()) {
    case VarType::Date:
        return datePattern ? detail::FormatDate(value.dateValue(), pattern)
                           : detail::FormatNumber(value.dateValue().serial, pattern);
    case VarType::String: {
        const QString& text = value.stringValue();
        if (datePattern)
            if (const std::optional<Date> d = ParseDate(text))
                return detail::FormatDate(*d, pattern);
        if (const std::optional<double> n = ParseNumber(text))
            return asNumber(*n);
        return text;
    }
    case VarType::Object:
    case VarType::Array: Raise(errTypeMismatch);
    default: return asNumber(CDbl(value));
    }
}

QString FormatPercent(double fraction, int places)
{
    QString pattern = QStringLiteral("#,##0");
    if (places > 0)
        pattern += u'.' + QString(places, u'0');
    pattern += u'%';
    return detail::FormatNumber(fraction, pattern);
}

}  // namespace rt
