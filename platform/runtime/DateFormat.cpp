/*
 * Compiles a date pattern into tokens once and then writes any number of dates from them. The
 * constructor runs tokenize and scans the result for two facts that hold for the whole pattern:
 * whether it has a placeholder at all, and whether a designator puts its hours on the 12-hour
 * clock. format walks the tokens in order and takes the calendar parts from QDate and the time
 * parts from Hour, Minute and Second. It changes no member, so one pattern can serve many dates.
 */
#include "platform/runtime/DateFormat.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/PatternLiterals.h"

#include <QDate>

#include <array>
#include <vector>

namespace rt::detail {

namespace {

constexpr std::array<const char*, 12> monthNames = {"January", "February", "March",     "April",
                                                    "May",     "June",     "July",      "August",
                                                    "September", "October", "November", "December"};
// Sunday comes first to match the weekday index in format.
constexpr std::array<const char*, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};

using Kind = DatePattern::Kind;
using Token = DatePattern::Token;

// Must name the same letters as the switch in tokenize; one without a case there would yield an
// empty literal and vanish from the output.
bool isDateLetter(QChar c)
{
    switch (c.toLower().unicode()) {
    case u'd': case u'm': case u'y': case u'h': case u'n': case u's': case u'w': case u'q': case u'c':
        return true;
    default:
        return false;
    }
}

// The designator forms, longest first.
constexpr std::array<const char16_t*, 5> designators = {u"AM/PM", u"am/pm", u"AMPM", u"A/P", u"a/p"};

// At each position escaped text is tried first, then the designators, then runs of one date letter
// in either case; what is left is literal. Designators must precede the letters, or the "m" of
// "AM/PM" would become a month.
std::vector<Token> tokenize(QStringView pattern)
{
    std::vector<Token> tokens;
    // Literals and designators leave this flag alone, so in "h:mm" the colon does not hide the
    // hour. Any other placeholder clears it: in "h:mm m" the last "m" is a month again.
    bool lastWasHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        QStringView escaped;
        if (const qsizetype taken = EscapedLiteral(pattern, i, &escaped)) {
            AppendLiteral(tokens, escaped);
            i += taken;
            continue;
        }
        bool designator = false;
        for (const char16_t* form : designators) {
            const QStringView f(form);
            // Only "AMPM" matches in any case; the slash forms match exactly because their own
            // letters are what format writes.
            if (pattern.mid(i).startsWith(f, f == u"AMPM" ? Qt::CaseInsensitive : Qt::CaseSensitive)) {
                tokens.push_back({Kind::AmPm, f.toString()});
                i += f.size();
                designator = true;
                break;
            }
        }
        if (designator)
            continue;
        if (!isDateLetter(c)) {
            AppendLiteral(tokens, pattern.mid(i, 1));
            ++i;
            continue;
        }
        const QChar letter = c.toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == letter)
            ++run;
        i += run;
        Kind kind = Kind::Literal;
        switch (letter.unicode()) {
        case u'd': {
            static constexpr Kind byRun[] = {Kind::Day, Kind::Day2, Kind::DayName3, Kind::DayName,
                                             Kind::ShortDate, Kind::LongDate};
            // Runs longer than six count as six, which also keeps the index inside the table.
            kind = byRun[std::min<qsizetype>(run, 6) - 1];
            break;
        }
        case u'm':
            // Three or more letters name a month even after an hour.
            if (lastWasHour && run <= 2)
                kind = run == 1 ? Kind::Minute : Kind::Minute2;
            else
                kind = run == 1 ? Kind::Month : run == 2 ? Kind::Month2 : run == 3 ? Kind::MonthName3 : Kind::MonthName;
            break;
        case u'y': kind = run == 1 ? Kind::DayOfYear : run < 4 ? Kind::Year2 : Kind::Year4; break;
        case u'h': kind = run == 1 ? Kind::Hour : Kind::Hour2; break;
        case u'n': kind = run == 1 ? Kind::Minute : Kind::Minute2; break;
        case u's': kind = run == 1 ? Kind::Second : Kind::Second2; break;
        case u'w': kind = run == 1 ? Kind::Weekday : Kind::WeekOfYear; break;
        case u'q': kind = Kind::Quarter; break;
        case u'c': kind = Kind::General; break;
        }
        lastWasHour = kind == Kind::Hour || kind == Kind::Hour2;
        tokens.push_back({kind, {}});
    }
    return tokens;
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

}  // namespace

DatePattern::DatePattern(QStringView pattern) : tokens_(tokenize(pattern))
{
    for (const Token& t : tokens_) {
        isDatePattern_ = isDatePattern_ || t.kind != Kind::Literal;
        // A designator anywhere counts, also for hours that stand before it, which is why this
        // waits until all tokens are known.
        twelveHour_ = twelveHour_ || t.kind == Kind::AmPm;
    }
}

QString DatePattern::format(Date d) const
{
    // Neither pattern holds ddddd, dddddd or c, so the nested format calls below go one level deep
    // and end.
    static const DatePattern shortDate(u"m/d/yyyy");
    static const DatePattern longDate(u"dddd, mmmm d, yyyy");
    const QDate date = ToQDateTime(d).date();
    const int hour = Hour(d);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int shownHour = twelveHour_ ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
    // Qt counts Monday as 1 to Sunday as 7; the remainder moves Sunday to 0.
    const int weekday = date.dayOfWeek() % 7;  // 0 = Sunday
    QString out;
    for (const Token& t : tokens_) {
        switch (t.kind) {
        case Kind::Day: out += QString::number(date.day()); break;
        case Kind::Day2: out += twoDigits(date.day()); break;
        case Kind::DayName3: out += QString::fromLatin1(dayNames[size_t(weekday)], 3); break;
        case Kind::DayName: out += QString::fromLatin1(dayNames[size_t(weekday)]); break;
        case Kind::ShortDate: out += shortDate.format(d); break;
        case Kind::LongDate: out += longDate.format(d); break;
        case Kind::Weekday: out += QString::number(weekday + 1); break;
        // Weeks begin on Sunday and week 1 holds 1 January. In 2022 that day was a Saturday (6): 1
        // January gives (1 + 6 - 1) / 7 + 1 = 1, and 2 January gives 7 / 7 + 1 = 2.
        case Kind::WeekOfYear: out += QString::number((date.dayOfYear() + QDate(date.year(), 1, 1).dayOfWeek() % 7 - 1) / 7 + 1); break;
        case Kind::Month: out += QString::number(date.month()); break;
        case Kind::Month2: out += twoDigits(date.month()); break;
        case Kind::MonthName3: out += QString::fromLatin1(monthNames[size_t(date.month() - 1)], 3); break;
        case Kind::MonthName: out += QString::fromLatin1(monthNames[size_t(date.month() - 1)]); break;
        // March gives 5 / 3 = 1 and April 6 / 3 = 2.
        case Kind::Quarter: out += QString::number((date.month() + 2) / 3); break;
        case Kind::DayOfYear: out += QString::number(date.dayOfYear()); break;
        case Kind::Year2: out += twoDigits(date.year() % 100); break;
        case Kind::Year4: out += QString::number(date.year()); break;
        case Kind::Hour: out += QString::number(shownHour); break;
        case Kind::Hour2: out += twoDigits(shownHour); break;
        case Kind::Minute: out += QString::number(Minute(d)); break;
        case Kind::Minute2: out += twoDigits(Minute(d)); break;
        case Kind::Second: out += QString::number(Second(d)); break;
        case Kind::Second2: out += twoDigits(Second(d)); break;
        case Kind::AmPm: {
            // Only "AMPM" has no slash. The other forms supply their own halves, so "a/p" writes
            // "a" before noon and "p" from noon on.
            const int slash = int(t.text.indexOf(u'/'));
            if (slash < 0)
                out += hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            else
                out += hour < 12 ? t.text.left(slash) : t.text.mid(slash + 1);
            break;
        }
        case Kind::General: out += GeneralDate(d); break;
        case Kind::Literal: out += t.text; break;
        }
    }
    return out;
}

}  // namespace rt::detail
