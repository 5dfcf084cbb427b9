/*
 * Converts between date serials, calendar parts, Qt's date types and text. Reading a serial goes
 * through split, which checks the range and rounds to the second, so the accessors, ToIso and
 * GeneralDate agree on the same moment. Building one from a calendar date goes through fromParts,
 * which checks the year and puts the sign on the time. ParseDate moves a Cursor over the text and
 * reports failure with an empty result, while the other functions raise overflow for a date out of
 * range.
 */
#include "platform/runtime/DateTime.h"

#include "platform/runtime/Error.h"

#include <QDate>
#include <QTime>

#include <charconv>
#include <cmath>

namespace rt {

namespace {

constexpr qint64 julianDayOfSerialZero = 2415019;  // 30 Dec 1899
constexpr int secondsPerDay = 86400;
// The runtime's dates run from 1 Jan 100 to the last second of 31 Dec 9999.
constexpr int firstYear = 100;
constexpr int lastYear = 9999;
// Both limits are exclusive. The time of a negative serial runs away from zero, so -657434.75 is
// still 1 January 100, at 18:00.
constexpr double dayBeforeFirstSerial = -657435.0;
constexpr double dayAfterLastSerial = 2958466.0;

// A serial split as the runtime reads it: whole days toward zero, the time as the fraction's
// absolute value (so -1.25 is 29 Dec 1899, 6:00), rounded to the second.
struct Parts {
    qint64 days;
    // From 0 to 86399, counted forward from midnight even when days is negative.
    int seconds;
};

Parts split(Date d)
{
    if (!InDateRange(d.serial))
        Raise(errOverflow);
    double whole = std::trunc(d.serial);
    qint64 seconds = std::llround(std::fabs(d.serial - whole) * secondsPerDay);
    // Rounding can reach a full day: 1.999999 leaves 86399.9 seconds, which round to 86400 and
    // become day 2 at midnight.
    if (seconds >= secondsPerDay) {
        seconds -= secondsPerDay;
        whole += d.serial < 0 ? -1 : 1;
    }
    return {qint64(whole), int(seconds)};
}

QDate dateOf(Date d)
{
    return QDate::fromJulianDay(split(d).days + julianDayOfSerialZero);
}

// The counterpart of split: on negative days the time is subtracted, so day -1 at 6:00 becomes
// -1.25 and its fraction still reads as 6:00.
Date fromParts(const QDate& date, int secondsOfDay)
{
    if (!date.isValid() || date.year() < firstYear || date.year() > lastYear)
        Raise(errOverflow);
    const double days = double(date.toJulianDay() - julianDayOfSerialZero);
    const double time = double(secondsOfDay) / secondsPerDay;
    return Date{days < 0 ? days - time : days + time};
}

// Two-digit years as the runtime windows them.
int fullYear(int year, int digits)
{
    // The number of digits typed decides, not the value: "29" is 2029 and "30" is 1930, but "0029"
    // stays 29.
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// A reading position in a text. accept moves only on a match, so callers can try alternatives in
// turn; number stops at its limit and leaves further digits for the next step to refuse.
struct Cursor {
    QStringView text;
    qsizetype i = 0;

    bool atEnd() const { return i >= text.size(); }
    void skipBlanks()
    {
        while (!atEnd() && text[i] == u' ')
            ++i;
    }
    bool accept(char16_t c)
    {
        if (!atEnd() && text[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // Up to maxDigits digits; -1 when there is none.
    int number(int maxDigits, int* count = nullptr)
    {
        // Callers ask for nine digits at most, which an int holds.
        int value = 0;
        int n = 0;
        while (!atEnd() && n < maxDigits && text[i] >= u'0' && text[i] <= u'9') {
            value = value * 10 + (text[i].unicode() - u'0');
            ++i;
            ++n;
        }
        if (count)
            *count = n;
        return n == 0 ? -1 : value;
    }
};

// h:mm[:ss[.fff]] [AM|PM]; the seconds of the day, or -1.
int parseTime(Cursor& c, bool iso)
{
    const int hour = c.number(2);
    if (hour < 0 || !c.accept(u':'))
        return -1;
    const int minute = c.number(2);
    if (minute < 0 || minute > 59)
        return -1;
    int second = 0;
    if (c.accept(u':')) {
        second = c.number(2);
        if (second < 0 || second > 59)
            return -1;
        // The fraction is read past and dropped, not rounded.
        if (iso && c.accept(u'.'))
            c.number(9);
    }
    int h = hour;
    if (!iso) {
        c.skipBlanks();
        const QStringView rest = c.text.mid(c.i);
        const bool am = rest.startsWith(u"AM", Qt::CaseInsensitive);
        const bool pm = rest.startsWith(u"PM", Qt::CaseInsensitive);
        if (am || pm) {
            if (hour < 1 || hour > 12)
                return -1;
            // The remainder makes 12 AM hour 0 and 12 PM hour 12.
            h = hour % 12 + (pm ? 12 : 0);
            c.i += 2;
        }
    }
    if (h > 23)
        return -1;
    return h * 3600 + minute * 60 + second;
}

}  // namespace

bool InDateRange(double serial)
{
    // Written so that NaN is out of range too.
    return serial > dayBeforeFirstSerial && serial < dayAfterLastSerial;
}

Date Now()
{
    return FromQDateTime(QDateTime::currentDateTime());
}

Date Today()
{
    return fromParts(QDate::currentDate(), 0);
}

Date DateSerial(int year, int month, int day)
{
    // The window applies to the year as given, before months carry into it.
    if (year >= 0 && year < 100)
        year = fullYear(year, 2);
    // Wide arithmetic: months and days carry into years from any int.
    const qint64 m0 = qint64(month) - 1;
    // Division rounded down, as plain division would round toward zero: month 0 gives m0 = -1 and
    // a shift of -1, which is December of the year before.
    const qint64 yearShift = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    const qint64 shiftedYear = qint64(year) + yearShift;
    // Only keeps the year within what the cast and QDate can take. The real limits are tested in
    // fromParts after the days are added, so year 10000, month 1, day 0 is still 31 December 9999.
    if (shiftedYear < -1000000 || shiftedYear > 1000000)
        Raise(errOverflow);
    const QDate first(int(shiftedYear), int(m0 - yearShift * 12 + 1), 1);
    // Day 0 is the last day of the month before: 2024, 3, 0 gives 29 February 2024.
    return fromParts(first.addDays(qint64(day) - 1), 0);
}

Date TimeSerial(int hour, int minute, int second)
{
    // Computed in double so that large arguments cannot overflow an int. Parts may exceed their
    // usual range: 90 minutes give 5400 / 86400 = 0.0625, which is 1:30.
    const double serial = (double(hour) * 3600 + double(minute) * 60 + double(second)) / secondsPerDay;
    if (!InDateRange(serial))
        Raise(errOverflow);
    return Date{serial};
}

int Year(Date d)
{
    return dateOf(d).year();
}

int Month(Date d)
{
    return dateOf(d).month();
}

int Day(Date d)
{
    return dateOf(d).day();
}

int Hour(Date d)
{
    return split(d).seconds / 3600;
}

int Minute(Date d)
{
    return split(d).seconds / 60 % 60;
}

int Second(Date d)
{
    return split(d).seconds % 60;
}

// Counts calendar days and ignores the times; negative when to lies on an earlier day than from.
int32_t DaysBetween(Date from, Date to)
{
    return int32_t(split(to).days - split(from).days);
}

QDateTime ToQDateTime(Date d)
{
    const Parts p = split(d);
    // addSecs wraps at midnight, which cannot happen here as split keeps the seconds below a full
    // day.
    return QDateTime(QDate::fromJulianDay(p.days + julianDayOfSerialZero), QTime(0, 0).addSecs(p.seconds));
}

// Milliseconds are dropped, not rounded, and an invalid date raises overflow in fromParts.
Date FromQDateTime(const QDateTime& dt)
{
    const QTime t = dt.time();
    return fromParts(dt.date(), t.hour() * 3600 + t.minute() * 60 + t.second());
}

// The count of leading digits and the character after them choose the form: year-month-day,
// month/day/year, or a time alone. The whole text must be used up, or there is no date.
std::optional<Date> ParseDate(QStringView text)
{
    Cursor c{text.trimmed()};
    if (c.text.isEmpty())
        return std::nullopt;
    int firstDigits = 0;
    const int first = c.number(4, &firstDigits);
    if (first < 0)
        return std::nullopt;

    int year = 0, month = 0, day = 0;
    bool iso = false;
    if (firstDigits == 4 && c.accept(u'-')) {
        iso = true;
        year = first;
        month = c.number(2);
        if (!c.accept(u'-'))
            return std::nullopt;
        day = c.number(2);
    } else if (firstDigits <= 2 && c.accept(u'/')) {
        month = first;
        day = c.number(2);
        if (!c.accept(u'/'))
            return std::nullopt;
        int yearDigits = 0;
        year = c.number(4, &yearDigits);
        // One, two or four year digits are accepted, three are not.
        if (year < 0 || yearDigits == 3)
            return std::nullopt;
        year = fullYear(year, yearDigits);
    } else {
        // A time alone is a time on day 0.
        c.i = 0;
        // Starts over from the first character, as the digits read above are the hour: "18:00"
        // gives serial 0.75.
        const int seconds = parseTime(c, false);
        c.skipBlanks();
        if (seconds < 0 || !c.atEnd())
            return std::nullopt;
        return fromParts(QDate::fromJulianDay(julianDayOfSerialZero), seconds);
    }
    const QDate date(year, month, day);
    // Also catches a missing month or day, which number returned as -1, and days such as 30
    // February. Years below 100 are turned away here so that fromParts does not raise.
    if (month < 1 || day < 1 || !date.isValid() || year < firstYear)
        return std::nullopt;

    int seconds = 0;
    if (!c.atEnd()) {
        // "T" may join the time only to a year-first date; otherwise a blank must separate them.
        if (!(iso && c.accept(u'T')) && !c.accept(u' '))
            return std::nullopt;
        c.skipBlanks();
        seconds = parseTime(c, iso);
        if (seconds < 0)
            return std::nullopt;
        // The "Z" is accepted without shifting the time to another zone.
        if (iso)
            c.accept(u'Z');
        c.skipBlanks();
        if (!c.atEnd())
            return std::nullopt;
    }
    return fromParts(date, seconds);
}

// Number text is not a date here, although CDate would take "45000" as a serial.
bool IsDate(const Variant& v)
{
    return v.isDate() || (v.isString() && ParseDate(v.stringValue()).has_value());
}

// The date is written even on day 0, and the time only when it is not midnight. ParseDate reads
// both forms back.
QString ToIso(Date d)
{
    const Parts p = split(d);
    const QDate date = QDate::fromJulianDay(p.days + julianDayOfSerialZero);
    QString text = QStringLiteral("%1-%2-%3")
                       .arg(date.year(), 4, 10, QLatin1Char('0'))
                       .arg(date.month(), 2, 10, QLatin1Char('0'))
                       .arg(date.day(), 2, 10, QLatin1Char('0'));
    if (p.seconds != 0)
        text += QStringLiteral(" %1:%2:%3")
                    .arg(p.seconds / 3600, 2, 10, QLatin1Char('0'))
                    .arg(p.seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(p.seconds % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString GeneralDate(Date d)
{
    // Written digit by digit: exports write one of these per date cell.
    const Parts p = split(d);
    char buf[48];
    char* out = buf;
    char* const end = buf + sizeof buf;
    // Bounded writes: the parts of a date never fill the buffer, and the compiler is told so.
    auto put = [&out, end](char c) {
        if (out < end)
            *out++ = c;
    };
    auto number = [&out, end, &put](int value, bool twoDigits) {
        if (twoDigits && value < 10)
            put('0');
        // If the space ran out, to_chars would return end, so out cannot pass the buffer.
        out = std::to_chars(out, end, value).ptr;
    };
    if (p.days != 0) {
        const QDate date = QDate::fromJulianDay(p.days + julianDayOfSerialZero);
        number(date.month(), false);
        put('/');
        number(date.day(), false);
        put('/');
        number(date.year(), false);
    }
    // Day 0 shows the time alone and midnight on other days the date alone: 0.5 gives "12:00:00
    // PM" and 0 gives "12:00:00 AM".
    if (p.days == 0 || p.seconds != 0) {
        if (p.days != 0)
            put(' ');
        const int hour = p.seconds / 3600;
        number(hour % 12 == 0 ? 12 : hour % 12, false);
        put(':');
        number(p.seconds / 60 % 60, true);
        put(':');
        number(p.seconds % 60, true);
        put(' ');
        put(hour < 12 ? 'A' : 'P');
        put('M');
    }
    return QString::fromLatin1(buf, out - buf);
}

}  // namespace rt
