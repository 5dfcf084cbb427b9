#pragma once

#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace rt::detail {

// The date half of Format in the en-US profile, compiled once per pattern: d dd ddd dddd ddddd
// dddddd w ww m mm mmm mmmm q y yy yyyy h hh n nn s ss c, AMPM AM/PM am/pm A/P a/p, "/" and ":".
// "m" right after an hour is the minute.
class DatePattern {
public:
    explicit DatePattern(QStringView pattern);
    // True when the pattern holds a date or time placeholder outside quotes.
    bool isDatePattern() const { return isDatePattern_; }
    QString format(Date d) const;

    enum class Kind {
        Day, Day2, DayName3, DayName, ShortDate, LongDate, Weekday, WeekOfYear,
        Month, Month2, MonthName3, MonthName, Quarter, DayOfYear, Year2, Year4,
        Hour, Hour2, Minute, Minute2, Second, Second2, AmPm, General, Literal
    };
    struct Token {
        Kind kind;
        QString text;  // Literal: the text; AmPm: the pattern's designator form
    };

private:
    std::vector<Token> tokens_;
    bool isDatePattern_ = false;
    bool twelveHour_ = false;
};

}  // namespace rt::detail
