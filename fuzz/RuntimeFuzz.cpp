// libFuzzer target over the runtime's conversions and formats: the input is split into a value
// text, a pattern and a few numbers, and every conversion and format is run on them. A raised
// rt::Error is an answer; anything the sanitizers see, or another exception, is a finding.
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"

#include <QString>

#include <cstdint>
#include <cstring>
#include <functional>

namespace {

// Runs one call and drops an rt::Error it raises, so a refusal ends that call alone and the later
// ones still see the same input. Keep one call under test per tolerate: whatever follows a raising
// call in the same lambda is skipped.
void tolerate(const std::function<void()>& f)
{
    try {
        f();
    } catch (const rt::Error&) {
    }
}

// Takes a T off the front of the input, moving data and size past it. Input that runs short leaves
// the missing bytes zero: with 10 bytes, number gets 8, a gets the last 2, and b and c are 0. T
// must be trivially copyable, as its bytes are overwritten; memcpy also copes with unaligned data.
template <typename T>
T take(const uint8_t*& data, size_t& size)
{
    T value{};
    const size_t n = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The order of these four calls is the input layout: number in bytes 0 to 7, a, b and c in 8
    // to 19, text from 20 on. Reordering them changes what a saved input means. The number may be
    // any bit pattern, NaN and infinities included.
    const double number = take<double>(data, size);
    const int32_t a = take<int32_t>(data, size);
    const int32_t b = take<int32_t>(data, size);
    const int32_t c = take<int32_t>(data, size);
    // The rest: the value text, a NUL, the pattern.
    const char* text = reinterpret_cast<const char*>(data);
    // The input has no terminating NUL, so the search is bounded by size. For the 5 bytes "12",
    // NUL, "#0" split is 2 and the pattern is the 5 - 2 - 1 = 2 bytes after the NUL; without a NUL
    // split equals size and the pattern stays empty.
    const size_t split = size ? strnlen(text, size) : 0;
    const QString value = QString::fromUtf8(text, qsizetype(split));
    const QString pattern = split < size ? QString::fromUtf8(text + split + 1, qsizetype(size - split - 1)) : QString();

    // The order counts: entries 2 and 3 serve as divisors in the loop. The cast keeps the low 16
    // bits of b, so 65536 gives a zero divisor.
    const rt::Variant variants[] = {rt::Variant(value), rt::Variant(number), rt::Variant(a), rt::Variant(int16_t(b)),
                                    rt::Variant(bool(c & 1))};
    for (const rt::Variant& v : variants) {
        tolerate([&] { rt::CDbl(v); });
        tolerate([&] { rt::CLng(v); });
        tolerate([&] { rt::CInt(v); });
        tolerate([&] { rt::CByte(v); });
        tolerate([&] { rt::CBool(v); });
        tolerate([&] { rt::CStr(v); });
        tolerate([&] { rt::CDate(v); });
        tolerate([&] { rt::IsNumeric(v); });
        tolerate([&] { rt::IsDate(v); });
        tolerate([&] { rt::Format(v, pattern); });
        tolerate([&] { rt::Format(v, value); });
        tolerate([&] { rt::Mod(v, variants[2]); });
        tolerate([&] { rt::IntDivide(v, variants[3]); });
    }
    tolerate([&] { rt::Format(rt::Variant(rt::Date{number}), pattern); });
    tolerate([&] { rt::Format(rt::Variant(rt::CDate(rt::Variant(number))), pattern); });
    // The remainder keeps the sign of a, so the second argument runs from -39 to 39.
    tolerate([&] { rt::FormatPercent(number, a % 40); });
    tolerate([&] { rt::ParseNumber(value); });
    tolerate([&] { rt::TextNumber(value); });
    tolerate([&] { rt::Val(value); });
    tolerate([&] { rt::NumberText(number); });
    tolerate([&] { rt::NumberTextValue(number); });
    tolerate([&] { rt::Round(number, a); });
    tolerate([&] { rt::RoundHalfEven(number); });
    tolerate([&] { rt::ParseDate(value); });
    tolerate([&] { rt::DateSerial(a, b, c); });
    tolerate([&] { rt::TimeSerial(a, b, c); });
    tolerate([&] { rt::GeneralDate(rt::Date{number}); });
    tolerate([&] { rt::ToIso(rt::Date{number}); });
    tolerate([&] { rt::DaysBetween(rt::Date{number}, rt::Date{double(a)}); });
    tolerate([&] { rt::Year(rt::Date{number}); });
    tolerate([&] { rt::Mid(value, a, b); });
    tolerate([&] { rt::Left(value, a); });
    tolerate([&] { rt::Right(value, a); });
    tolerate([&] { rt::InStr(value, pattern, a, rt::Compare(c & 1)); });
    tolerate([&] { rt::Replace(value, pattern, value, a, b, rt::Compare(c & 1)); });
    tolerate([&] { rt::Split(value, pattern); });
    tolerate([&] { rt::StrComp(value, pattern, rt::Compare(c & 1)); });
    tolerate([&] { rt::Like(value, pattern); });
    tolerate([&] { rt::UCase(value); });
    tolerate([&] { rt::Trim(value); });
    tolerate([&] { rt::CompareNumbersElseText(value, pattern); });
    tolerate([&] { rt::FromAnsi(rt::ToAnsi(value)); });
    tolerate([&] { rt::Asc(value); });
    tolerate([&] { rt::Chr(a); });
    // Widening a first makes this a 64-bit product; in 32 bits it could overflow and be reported
    // against the target itself.
    tolerate([&] { rt::Hex(int64_t(a) * b); });
    return 0;
}
