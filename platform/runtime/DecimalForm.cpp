#include "platform/runtime/DecimalForm.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rt::detail {

DecimalForm DecimalForm::of(double x)
{
    DecimalForm d;
    if (x == 0 || !std::isfinite(x))
        return d;
    d.negative = x < 0;
    char buf[40];
    // d.dddddddddddddde+XX
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const char* p = buf;
    d.digits[0] = *p++;
    ++p;  // the point
    int n = 1;
    while (*p != 'e')
        d.digits[n++] = *p++;
    ++p;
    int exp10 = 0;
    std::from_chars(*p == '+' ? p + 1 : p, res.ptr, exp10);
    while (n > 0 && d.digits[n - 1] == '0')
        --n;
    d.count = n;
    // 1234.5 prints as 1.2345 with e+03; with the point moved in front of the first digit the
    // exponent becomes 4.
    d.exponent = exp10 + 1;
    return d;
}

void DecimalForm::roundTo(int places, Halves halves)
{
    // Compared before adding, so that any number of places is safe.
    if (places >= count - exponent)
        return;
    const int keep = exponent + places;  // digits that stay
    if (keep < 0) {
        count = 0;
        return;
    }
    // 2.345 to 2 places has keep 3 and a final '5' here: away from zero gives 2.35, to even gives
    // 2.34 because the 4 is even.
    const char next = digits[keep];
    bool up;
    if (next > '5')
        up = true;
    else if (next < '5')
        up = false;
    else if (halves == Halves::AwayFromZero || keep + 1 < count)
        up = true;
    else
        up = keep > 0 && (digits[keep - 1] - '0') % 2 == 1;
    count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9')
            --i;
        // No digit is left to raise: 9.99 to 1 place becomes 10, and 0.5 to 0 places (keep is 0)
        // becomes 1.
        if (i < 0) {
            digits[0] = '1';
            count = 1;
            ++exponent;
        } else {
            ++digits[i];
            count = i + 1;
        }
    }
    while (count > 0 && digits[count - 1] == '0')
        --count;
}

char DecimalForm::digitAt(int power) const
{
    const int index = exponent - 1 - power;
    return index >= 0 && index < count ? digits[index] : '0';
}

double DecimalForm::toDouble() const
{
    if (count == 0)
        return 0;
    char buf[48];
    char* p = buf;
    if (negative)
        *p++ = '-';
    *p++ = '.';
    for (int i = 0; i < count; ++i)
        *p++ = digits[i];
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, exponent).ptr;
    double value = 0;
    std::from_chars(buf, p, value);
    return value;
}

}  // namespace rt::detail
