/*
 * Formats a Variant by a pattern, choosing between date and number formatting. The pattern
 * decides: a date pattern takes numbers as date serials, while a number pattern formats a date by
 * its serial. Both readings of a pattern are compiled together and kept in a per-thread cache, so
 * no lock is needed. FormatPercent bypasses that cache and builds its own number pattern.
 */
#include "platform/runtime/Format.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/DateFormat.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/NumberFormat.h"

#include <QHashFunctions>

#include <memory>
#include <unordered_map>

namespace rt {

namespace {

struct CompiledPattern {
    explicit CompiledPattern(QStringView pattern) : dates(pattern), numbers(pattern) {}
    detail::DatePattern dates;
    detail::NumberPattern numbers;
};

// Together with PatternEqual this lets the cache be searched by QStringView, so a hit allocates no
// QString. Stored keys are hashed as views too, so both agree.
struct PatternHash {
    using is_transparent = void;
    size_t operator()(QStringView s) const { return qHash(s); }
};

struct PatternEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
};

// Grids format every cell with a few patterns, so each is compiled once per thread.
const CompiledPattern& compiled(QStringView pattern)
{
    thread_local std::unordered_map<QString, std::unique_ptr<const CompiledPattern>, PatternHash, PatternEqual> cache;
    const auto it = cache.find(pattern);
    if (it != cache.end())
        return *it->second;
    // Clearing destroys the patterns handed out earlier, so a reference from compiled() must not
    // be kept across another call.
    if (cache.size() >= 1024)  // patterns also come from data; keep the cache bounded
        cache.clear();
    return *cache.emplace(pattern.toString(), std::make_unique<const CompiledPattern>(pattern)).first->second;
}

}  // namespace

QString Format(const Variant& value, QStringView pattern)
{
    if (value.isNull())
        return QString();
    if (pattern.isEmpty())
        return CStr(value);
    const CompiledPattern& p = compiled(pattern);
    const bool datePattern = p.dates.isDatePattern();
    auto asNumber = [&](double x) { return datePattern ? p.dates.format(Date{x}) : p.numbers.format(x); };
    switch (value.type()) {
    case VarType::Date:
        return datePattern ? p.dates.format(value.dateValue()) : p.numbers.format(value.dateValue().serial);
    case VarType::String: {
        const QString& text = value.stringValue();
        // The date reading comes first; text that is no date may still be a number, which the date
        // pattern then takes as a serial.
        if (datePattern)
            if (const std::optional<Date> d = ParseDate(text))
                return p.dates.format(*d);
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
    static const detail::NumberPattern wholePercent(u"#,##0%");
    if (places <= 0)
        return wholePercent.format(fraction);
    // Two places give "#,##0.00%", which shows 0.1234 as 12.34%.
    return detail::NumberPattern(QStringLiteral("#,##0.") + QString(places, u'0') + u'%').format(fraction);
}

}  // namespace rt
