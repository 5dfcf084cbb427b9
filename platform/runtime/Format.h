#pragma once

#include "platform/runtime/Variant.h"

#include <QStringView>

namespace rt {

// The runtime's Format with one fixed en-US profile, whatever the machine's locale: "." decimal
// point, "," grouping, "/" and ":" separators, AM/PM designators.
//
// Number patterns: 0 # . , % E+ E- \x "literal" and up to three ";" sections; digits round halves
// away from zero on the value's 15-digit decimal form. A pattern with no integer "0" gives no
// leading zero ("##.######" of 0.95 -> ".95"); "#" of 0 is ""; a trailing "." stays ("0.#" of 3 ->
// "3."); with one section a negative value gets "-" in front of the whole result ("(0)" of -3 ->
// "-(3)"), but a value that shows as zero gets no sign (-0.4 with "0" -> "0"). Date patterns: d dd
// ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss AMPM AM/PM am/pm A/P; a pattern with any of them is
// a date pattern, and numbers given to it are date serials. Text is formatted as the number it
// reads as, or, with a date pattern, as the date it reads as (ISO "2016-08-01" or US "8/1/2016");
// other text is returned unchanged. Empty formats as 0, True as -1, Null as "". An empty pattern
// gives the general form (CStr).
QString Format(const Variant& value, QStringView pattern = {});

// The regional percent form in the en-US profile: fraction x 100, rounded to the places, "%" sign.
QString FormatPercent(double fraction, int places = 0);

}  // namespace rt
