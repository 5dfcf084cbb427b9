#pragma once

#include <QString>

#include <array>

namespace rt::detail {

enum class Halves { ToEven, AwayFromZero };

// A double as the runtime sees it for text and rounding: its 15 significant decimal digits.
// value = 0.d1 d2 ... dn x 10^exponent, trailing zeros dropped; count 0 is the value zero.
struct DecimalForm {
    bool negative = false;
    int count = 0;
    int exponent = 0;
    std::array<char, 24> digits{};

    static DecimalForm of(double x);
    // Keeps at most `places` digits after the decimal point (places may exceed the digits held).
    void roundTo(int places, Halves halves);
    // The digit at a position relative to the decimal point: 0 is the units, -1 the tenths.
    char digitAt(int power) const;
    double toDouble() const;
};

}  // namespace rt::detail
