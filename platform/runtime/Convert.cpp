/*
 * Converts Variants and text to numbers, truth values, dates and strings, and writes numbers back
 * as text. CDbl is the hub: CInt, CLng and CByte take integers directly and send the rest through
 * it, then through RoundHalfEven and checkedRange, and Mod and IntDivide build on CLng.
 * ParseNumber holds the strict text grammar, which TextNumber widens with the flag words, while
 * Val scans leniently by itself. writeNumberText makes the digits for NumberText, AppendNumberText
 * and, through them, CStr. No state is kept between calls; impossible conversions leave through
 * Raise, and the parsers that return an optional leave it empty instead.
 */
#include "platform/runtime/Convert.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/DecimalForm.h"
#include "platform/runtime/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace rt {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// ASCII digits alone count, because the parsers cast them to char for from_chars; QChar::isDigit
// would let in digits of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The truth words that flag cells hold after a write; numeric conversions read them as -1 and 0.
std::optional<bool> truthWord(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

double textToDouble(const QString& text)
{
    if (auto n = TextNumber(text))
        return *n;
    Raise(errTypeMismatch);
}

// Expects a value that is already rounded, so the limits apply after rounding: CInt accepts
// 32767.4 as 32767, but 32767.5 becomes 32768 and overflows.
template <class Int>
Int checkedRange(double rounded)
{
    // The test is negated so that NaN, for which both comparisons are false, raises too; casting
    // it to an integer would be undefined.
    if (!(rounded >= double(std::numeric_limits<Int>::min()) && rounded <= double(std::numeric_limits<Int>::max())))
        Raise(errOverflow);
    return Int(rounded);
}

}  // namespace

// Works from the floor, so negatives need no case of their own: -4.5 has floor -5 and diff 0.5,
// and as -5 is odd the result is -4. NaN and the infinities come out as they went in, for
// checkedRange to refuse.
double RoundHalfEven(double x)
{
    const double floor = std::floor(x);
    const double diff = x - floor;
    if (diff > 0.5)
        return floor + 1;
    if (diff < 0.5)
        return floor;
    // The remainder of an odd negative floor is -1, not 1, hence the comparison with 0.
    return std::fmod(floor, 2) == 0 ? floor : floor + 1;
}

double Round(double x, int digits)
{
    if (digits < 0)
        Raise(errInvalidCall);
    if (!std::isfinite(x))
        return x;
    // On the 15-digit decimal form, so that a typed 2.675 is a half like 2.625.
    detail::DecimalForm d = detail::DecimalForm::of(x);
    d.roundTo(digits, detail::Halves::ToEven);
    return d.toDouble();
}

int16_t CInt(double x)
{
    return checkedRange<int16_t>(RoundHalfEven(x));
}

int32_t CLng(double x)
{
    return checkedRange<int32_t>(RoundHalfEven(x));
}

int16_t CInt(const Variant& v)
{
    // Integers need no rounding but still the range check: a Long of 40000 does not fit 16 bits.
    if (v.isInteger())
        return checkedRange<int16_t>(v.integerValue());
    return CInt(CDbl(v));
}

int32_t CLng(const Variant& v)
{
    if (v.isInteger())
        return v.integerValue();
    return CLng(CDbl(v));
}

uint8_t CByte(const Variant& v)
{
    // Rounding comes before the check here as well: -0.5 becomes 0 and passes, 255.5 becomes 256
    // and overflows.
    return checkedRange<uint8_t>(v.isInteger() ? double(v.integerValue()) : RoundHalfEven(CDbl(v)));
}

double CDbl(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty: return 0;
    case VarType::Null: Raise(errInvalidUseOfNull);
    case VarType::Boolean: return v.boolValue() ? -1 : 0;
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long: return v.integerValue();
    case VarType::Double: return v.doubleValue();
    case VarType::Date: return v.dateValue().serial;
    case VarType::String: return textToDouble(v.stringValue());
    default: Raise(errTypeMismatch);
    }
}

// Text is tried as a flag word, then as a number: "0" is false, "-2" is true, and empty text is a
// type mismatch. The remaining types go through CDbl, which also raises the error for Null.
bool CBool(const Variant& v)
{
    if (v.isBoolean())
        return v.boolValue();
    if (v.isString()) {
        if (auto b = truthWord(v.stringValue()))
            return *b;
        if (auto n = ParseNumber(v.stringValue()))
            return *n != 0;
        Raise(errTypeMismatch);
    }
    return CDbl(v) != 0;
}

QString CStr(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty: return QString();
    case VarType::Null: Raise(errInvalidUseOfNull);
    case VarType::Boolean: return v.boolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long: return QString::number(v.integerValue());
    case VarType::Double: return NumberText(v.doubleValue());
    case VarType::Date: return GeneralDate(v.dateValue());
    case VarType::String: return v.stringValue();
    default: Raise(errTypeMismatch);
    }
}

// Date text is tried before number text. "2020" is no date to ParseDate, so it becomes serial
// 2020, which is 12 July 1905 and not the year. The texts "True" and "False" are refused here,
// while a Boolean goes through CDbl as -1 or 0.
Date CDate(const Variant& v)
{
    if (v.isDate())
        return v.dateValue();
    double serial = 0;
    if (v.isString()) {
        if (auto d = ParseDate(v.stringValue()))
            return *d;
        const std::optional<double> n = ParseNumber(v.stringValue());
        if (!n)
            Raise(errTypeMismatch);
        serial = *n;
    } else {
        serial = CDbl(v);
    }
    if (!InDateRange(serial))
        Raise(errOverflow);
    return Date{serial};
}

double Int(double x)
{
    return std::floor(x);
}

double Fix(double x)
{
    return std::trunc(x);
}

int32_t Mod(const Variant& a, const Variant& b)
{
    const int32_t dividend = CLng(a);
    const int32_t divisor = CLng(b);
    // Tested after rounding, so a divisor of 0.5 has become 0 and raises as well.
    if (divisor == 0)
        Raise(errDivisionByZero);
    // The remainder by -1 is 0 for any dividend, and the smallest int32 % -1 is undefined in C++.
    if (divisor == -1)
        return 0;
    return dividend % divisor;
}

int32_t IntDivide(const Variant& a, const Variant& b)
{
    const int32_t dividend = CLng(a);
    const int32_t divisor = CLng(b);
    if (divisor == 0)
        Raise(errDivisionByZero);
    // The quotient would be 2147483648, one more than int32 holds, and the division itself would
    // be undefined.
    if (divisor == -1 && dividend == std::numeric_limits<int32_t>::min())
        Raise(errOverflow);
    return dividend / divisor;
}

// blanks* [sign] ["$"] digit+ ("," digit+)* ["." digit*] [e [sign] digit+] blanks*
// or a mantissa that starts at "." with at least one digit; "$" may also precede the sign.
std::optional<double> ParseNumber(QStringView text)
{
    // The grammar is checked here while the accepted characters are copied to a plain buffer,
    // since from_chars knows neither "$" nor grouping: "$1,234.50" reaches it as "1234.50".
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    qsizetype end = n;
    while (end > i && isBlank(text[end - 1]))
        --end;

    char small[64];
    std::string large;
    char* buf = small;
    // Each character written below consumes at least one of the input, so the trimmed length is
    // enough; texts of up to 63 characters stay on the stack.
    if (end - i + 1 > qsizetype(sizeof small)) {
        large.resize(size_t(end - i + 1));
        buf = large.data();
    }
    char* out = buf;

    auto accept = [&](char16_t c) {
        if (i < end && text[i] == c) {
            ++i;
            return true;
        }
        return false;
    };
    const bool dollarFirst = accept(u'$');
    // Only the minus is copied, as from_chars takes no leading plus.
    if (accept(u'-'))
        *out++ = '-';
    else
        accept(u'+');
    if (!dollarFirst)
        accept(u'$');

    int mantissaDigits = 0;
    while (i < end && isDigit(text[i])) {
        *out++ = char(text[i++].unicode());
        ++mantissaDigits;
        // A comma is skipped only between two digits, whatever the group size: "1,23" reads as
        // 123, while "12," and "1,,2" stop here and fail the end test.
        if (i + 1 < end && text[i] == u',' && isDigit(text[i + 1]))
            ++i;
    }
    if (accept(u'.')) {
        *out++ = '.';
        while (i < end && isDigit(text[i])) {
            *out++ = char(text[i++].unicode());
            ++mantissaDigits;
        }
    }
    // Digits on either side of the point will do, so "5." and ".5" pass and "." does not.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        *out++ = 'e';
        if (accept(u'-'))
            *out++ = '-';
        else
            accept(u'+');
        int exponentDigits = 0;
        while (i < end && isDigit(text[i])) {
            *out++ = char(text[i++].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;

    double value = 0;
    const auto res = std::from_chars(buf, out, value);
    // A number outside the range of a double, such as "1e400", counts as no number.
    if (res.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Stricter than CDbl: the text "True" is not numeric here although CDbl reads it as -1, and a Date
// is not numeric although it has a serial.
bool IsNumeric(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double: return true;
    case VarType::String: return ParseNumber(v.stringValue()).has_value();
    default: return false;
    }
}

// Collects the longest numeric start into s and skips blanks and line breaks even between digits:
// "1 2.5 kg" gives 12.5. "$" and "," end the number, so "1,234" gives 1.
double Val(QStringView text)
{
    std::string s;
    auto isIgnored = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && isIgnored(text[i]))
            ++i;
    };
    skip();
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            s += '-';
        ++i;
    }
    bool point = false;
    bool digits = false;
    for (skip(); i < n; ++i, skip()) {
        const QChar c = text[i];
        if (isDigit(c)) {
            s += char(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            s += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        // The exponent is gathered apart and joined only once it has a digit, so "12e" still gives
        // 12. Its plus sign may stay, as from_chars accepts one there.
        std::string exponent = "e";
        ++i;
        skip();
        if (i < n && (text[i] == u'-' || text[i] == u'+')) {
            exponent += char(text[i].unicode());
            ++i;
        }
        bool expDigits = false;
        for (skip(); i < n && isDigit(text[i]); ++i, skip()) {
            exponent += char(text[i].unicode());
            expDigits = true;
        }
        if (expDigits)
            s += exponent;
    }
    double value = 0;
    // On a result out of range from_chars leaves value untouched, so the answer is 0.
    std::from_chars(s.data(), s.data() + s.size(), value);
    return std::isfinite(value) ? value : 0;
}

std::optional<double> TextNumber(QStringView text)
{
    if (auto n = ParseNumber(text))
        return n;
    if (auto b = truthWord(text))
        return *b ? -1 : 0;
    return std::nullopt;
}

// For example 0.1 + 0.2, held as 0.30000000000000004, comes back as 0.3, the number its text
// stands for.
std::optional<double> NumberTextValue(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    // Zero of either sign writes "0"; whole numbers below 1e15 write all their digits.
    if (x == 0)
        return 0.0;
    if (std::fabs(x) < 1e15 && x == std::trunc(x))
        return x;
    // Subnormals hold fewer than 15 digits: read their text back.
    if (std::fabs(x) < std::numeric_limits<double>::min())
        return ParseNumber(NumberText(x));
    // The 15 digits NumberText writes, read back: both conversions round correctly.
    char buf[40];
    const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    double value = 0;
    std::from_chars(buf, written.ptr, value);
    return value;
}

namespace {

// writeNumberText bounds its to_chars calls by this size, so a caller's buffer must be at least
// this long.
constexpr int kNumberTextSize = 48;

// NumberText into a buffer of 48 characters; returns the end of the text.
char* writeNumberText(double x, char* buf)
{
    // Where the shortest text that reads back as x has at most 15 significant digits it is the
    // 15-digit form itself (two 15-digit decimals lie further apart than a step of a double), so
    // the plain range takes it directly; scripts and files of many numbers pass through here.
    const double magnitude = std::fabs(x);
    if (magnitude < 1e15 && x == std::trunc(x))
        return std::to_chars(buf, buf + kNumberTextSize, int64_t(x)).ptr;  // whole: no point, no sign of -0
    if (magnitude >= 1e-4 && magnitude < 1e15) {
        const auto shortest = std::to_chars(buf, buf + kNumberTextSize, x, std::chars_format::fixed);
        // Leading zeros do not count: 0.00012 has two significant digits. The sum 0.1 + 0.2 needs
        // 17 and goes on to the decimal form below.
        int significant = 0;
        for (const char* p = buf; p < shortest.ptr; ++p)
            if (*p >= '0' && *p <= '9' && (significant > 0 || *p != '0'))
                ++significant;
        if (significant <= 15)
            return shortest.ptr;
    }
    auto literal = [buf](std::string_view text) { return std::copy(text.begin(), text.end(), buf); };
    // NaN and the infinities fail the magnitude tests above and must be caught before the decimal
    // form is made.
    if (std::isnan(x))
        return literal("NaN");
    if (std::isinf(x))
        return literal(x < 0 ? "-Infinity" : "Infinity");
    const detail::DecimalForm d = detail::DecimalForm::of(x);
    if (d.count == 0)
        return literal("0");

    char* p = buf;
    if (d.negative)
        *p++ = '-';
    // Outside 1e-4 .. 1e15 the runtime switches to its exponent form, e.g. 1E-05 or 1.5E+15.
    if (d.exponent < -3 || d.exponent > 15) {
        *p++ = d.digits[0];
        if (d.count > 1) {
            *p++ = '.';
            for (int i = 1; i < d.count; ++i)
                *p++ = d.digits[i];
        }
        // The digits stand for 0.ddd times ten to the exponent, so with one digit before the point
        // the written exponent is one less: 1.5E+15 has digits 15 and exponent 16.
        const int e = d.exponent - 1;
        *p++ = 'E';
        *p++ = e < 0 ? '-' : '+';
        const int a = std::abs(e);
        if (a < 10)
            *p++ = '0';
        p = std::to_chars(p, buf + kNumberTextSize, a).ptr;
    } else if (d.exponent <= 0) {
        *p++ = '0';
        *p++ = '.';
        // One zero for each place below the point: digits 5 with exponent -1 give 0.05.
        for (int i = d.exponent; i < 0; ++i)
            *p++ = '0';
        for (int i = 0; i < d.count; ++i)
            *p++ = d.digits[i];
    } else {
        // Runs to the longer of the two counts, so missing whole places fill with zeros and a
        // point appears only if digits remain after it: digits 125 with exponent 2 give 12.5.
        for (int i = 0; i < std::max(d.count, d.exponent); ++i) {
            if (i == d.exponent)
                *p++ = '.';
            *p++ = i < d.count ? d.digits[i] : '0';
        }
    }
    // The text has no terminating zero; callers take its length from this pointer.
    return p;
}

}  // namespace

QString NumberText(double x)
{
    char buf[kNumberTextSize];
    // The length argument fills buf before fromLatin1 reads it.
    return QString::fromLatin1(buf, writeNumberText(x, buf) - buf);
}

void AppendNumberText(QString& text, double x)
{
    char buf[kNumberTextSize];
    text += QLatin1StringView(buf, writeNumberText(x, buf) - buf);
}

}  // namespace rt
