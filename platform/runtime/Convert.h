#pragma once

#include "platform/runtime/Variant.h"

#include <QStringView>

#include <optional>

namespace rt {

// Conversions with the original runtime's rules. Every conversion that cannot be made throws
// rt::Error with the runtime's number: 13 type mismatch, 6 overflow, 94 invalid use of Null.
//
// Two rounding rules live side by side on purpose: conversions to whole numbers and Round() go
// halves to even (2.5 -> 2, 3.5 -> 4); display formats (Format.h) go halves away from zero.

double RoundHalfEven(double x);                // 2.5 -> 2, 3.5 -> 4, -4.5 -> -4
double Round(double x, int digits = 0);        // halves to even at the place, on the 15-digit decimal form
                                               // (2.675 -> 2.68 like 2.665 -> 2.66); digits < 0 -> 5
int16_t CInt(double x);                        // half to even, then 16-bit range check (6)
int32_t CLng(double x);                        // half to even, then 32-bit range check (6)
int16_t CInt(const Variant& v);
int32_t CLng(const Variant& v);
uint8_t CByte(const Variant& v);
double CDbl(const Variant& v);                 // Empty -> 0, True -> -1, "" or other text -> 13, Null -> 94;
                                               // the texts "True"/"False" of flag cells read as -1/0
bool CBool(const Variant& v);                  // "True"/"False" (any case) and numbers (non-zero true)
QString CStr(const Variant& v);                // numbers: up to 15 significant digits, "."; True -> "True"
Date CDate(const Variant& v);                  // dates, serial numbers and date text (see DateTime.h)
double Int(double x);                          // floor
double Fix(double x);                          // toward zero
int32_t Mod(const Variant& a, const Variant& b);     // operands rounded half to even; sign of a; b = 0 -> 11
int32_t IntDivide(const Variant& a, const Variant& b);  // the "\" operator

// The number text grammar, written down once: surrounding blanks, an optional sign, digits with ","
// grouping, one ".", an optional exponent; "$" after the sign is accepted as the original did.
std::optional<double> ParseNumber(QStringView text);
// The text as CDbl reads it: a number, or a flag word as -1/0; none where CDbl raises.
std::optional<double> TextNumber(QStringView text);
bool IsNumeric(const Variant& v);              // Empty -> true (the original rule), "" -> false
// The leading decimal number of a text, blanks ignored, "." only; 0 when there is none. Never throws.
double Val(QStringView text);

// A double as the runtime writes it: at most 15 significant digits, no exponent in the ranges the
// program meets, "." as decimal point, no grouping (12.5 -> "12.5", 25.0 -> "25"). Below 1e-4 and
// from 1e15 on it takes the runtime's exponent form ("1E-05", "1.5E+15"), which ParseNumber reads.
QString NumberText(double x);
// The number that NumberText(x) reads back as (x to 15 significant digits), without making the
// text; none for NaN and the infinities, whose texts are no numbers.
std::optional<double> NumberTextValue(double x);
void AppendNumberText(QString& text, double x);  // NumberText, appended

}  // namespace rt
