#include "platform/runtime/Strings.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

#include <array>

namespace rt {

namespace {

// The characters that Windows-1252 puts at 0x80..0x9F; 0 where the code is unassigned.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of a character in Windows-1252, or -1.
int ansiByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (cp1252High[size_t(i)] == c || (cp1252High[size_t(i)] == 0 && c == 0x80 + i))
            return 0x80 + i;
    return -1;
}

// Case mapping one code unit at a time; a letter of the code page only changes into a letter of
// the code page (so ß and µ stay as they are, as in the original).
template <char16_t (*Map)(char16_t)>
QString convertCase(const QString& s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    for (; i < n; ++i)
        if (Map(s[i].unicode()) != s[i].unicode())
            break;
    if (i == n)
        return s;
    QString result = s;
    QChar* data = result.data();
    for (; i < n; ++i)
        data[i] = QChar(Map(data[i].unicode()));
    return result;
}

char16_t upper(char16_t c)
{
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    const char16_t m = QChar::toUpper(c);
    return ansiByte(c) >= 0 && ansiByte(m) < 0 ? c : m;
}

char16_t lower(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    const char16_t m = QChar::toLower(c);
    return ansiByte(c) >= 0 && ansiByte(m) < 0 ? c : m;
}

bool isBlank(QChar c)
{
    return c == u' ';
}

void requireNonNegative(int n)
{
    if (n < 0)
        Raise(errInvalidCall);
}

// Index in s of find from the 0-based position, the runtime's text rule when asked.
qsizetype indexOf(const QString& s, const QString& find, qsizetype from, Compare compare)
{
    if (compare == Compare::Text)
        return UCase(s).indexOf(UCase(find), from);
    return s.indexOf(find, from);
}

// Whether the pattern element at p[at] (not "*") matches c; its length in code units goes to
// length.
bool elementMatches(QStringView p, qsizetype at, QChar c, qsizetype& length)
{
    const QChar pc = p[at];
    length = 1;
    if (pc == u'?')
        return true;
    if (pc == u'#')
        return c >= u'0' && c <= u'9';
    if (pc != u'[')
        return c == pc;
    const qsizetype close = p.indexOf(u']', at + 1);
    if (close < 0)
        Raise(errInvalidPattern);
    length = close + 1 - at;
    QStringView set = p.mid(at + 1, close - at - 1);
    const bool negate = set.startsWith(u'!');
    if (negate)
        set = set.mid(1);
    bool in = false;
    for (qsizetype i = 0; i < set.size(); ++i) {
        if (i + 2 < set.size() && set[i + 1] == u'-') {
            if (set[i + 2] < set[i])
                Raise(errInvalidPattern);
            in = in || (c >= set[i] && c <= set[i + 2]);
            i += 2;
        } else {
            in = in || c == set[i];
        }
    }
    return in != negate;
}

// Like's matcher over code units. Every element but "*" takes one code unit, so on a mismatch
// only the last "*" needs to take one more: time grows with the lengths' product, never
// exponentially with the stars.
bool likeMatch(QStringView s, QStringView p)
{
    qsizetype si = 0, pi = 0;
    qsizetype afterStar = -1;  // the pattern position after the last "*" met
    qsizetype starTook = 0;    // where the text stood when that "*" was met, plus what it took
    while (si < s.size()) {
        if (pi < p.size() && p[pi] == u'*') {
            afterStar = ++pi;
            starTook = si;
            continue;
        }
        qsizetype length = 0;
        if (pi < p.size() && elementMatches(p, pi, s[si], length)) {
            pi += length;
            ++si;
            continue;
        }
        if (afterStar < 0)
            return false;
        pi = afterStar;
        si = ++starTook;
    }
    while (pi < p.size() && p[pi] == u'*')
        ++pi;
    return pi == p.size();
}

}  // namespace

QString Mid(const QString& s, int start, int length)
{
    if (start < 1 || length < -1)
        Raise(errInvalidCall);
    if (start > s.size())
        return QString();
    return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}

QString Left(const QString& s, int n)
{
    requireNonNegative(n);
    return s.left(n);
}

QString Right(const QString& s, int n)
{
    requireNonNegative(n);
    return s.right(n);
}

int InStr(const QString& s, const QString& find, int start, Compare compare)
{
    if (start < 1)
        Raise(errInvalidCall);
    if (s.isEmpty())
        return 0;
    if (find.isEmpty())
        return start <= s.size() ? start : 0;
    if (start > s.size())
        return 0;
    return int(indexOf(s, find, start - 1, compare) + 1);
}

// As the original: the result begins at `start`, the text before it is dropped.
QString Replace(const QString& s, const QString& find, const QString& with, int start, int count,
                Compare compare)
{
    if (start < 1 || count < -1)
        Raise(errInvalidCall);
    if (start > s.size())
        return QString();
    const QString rest = s.mid(start - 1);
    if (find.isEmpty() || count == 0)
        return rest;
    QString result;
    qsizetype from = 0;
    for (int done = 0; count < 0 || done < count; ++done) {
        const qsizetype at = indexOf(rest, find, from, compare);
        if (at < 0)
            break;
        result += QStringView(rest).mid(from, at - from);
        result += with;
        from = at + find.size();
    }
    result += QStringView(rest).mid(from);
    return result;
}

bool IsOneOf(const QString& text, std::initializer_list<const char*> choices)
{
    for (const char* choice : choices)
        if (text == QLatin1String(choice))
            return true;
    return false;
}

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return i == 0 ? s : s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return n == s.size() ? s : s.left(n);
}

QString Trim(const QString& s)
{
    return LTrim(RTrim(s));
}

QString UCase(const QString& s)
{
    return convertCase<upper>(s);
}

QString LCase(const QString& s)
{
    return convertCase<lower>(s);
}

QChar UCaseChar(QChar c)
{
    return QChar(upper(c.unicode()));
}

QStringList Split(const QString& s, const QString& delimiter)
{
    if (s.isEmpty())
        return {};
    if (delimiter.isEmpty())
        return {s};
    return s.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

int StrComp(const QString& a, const QString& b, Compare compare)
{
    const int c = compare == Compare::Text ? QString::compare(UCase(a), UCase(b), Qt::CaseSensitive)
                                           : QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool Like(const QString& s, const QString& pattern)
{
    return likeMatch(s, pattern);
}

QString Hex(int64_t value)
{
    // Negative values in the 32-bit range show as their 32-bit two's complement (-1 -> FFFFFFFF).
    const uint64_t bits = value < 0 && value >= INT32_MIN ? uint64_t(uint32_t(int32_t(value))) : uint64_t(value);
    return QString::number(bits, 16).toUpper();
}

int CompareNumbersElseText(const QString& a, const QString& b)
{
    const std::optional<double> x = ParseNumber(a);
    const std::optional<double> y = ParseNumber(b);
    if (x && y)
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    if (x)
        return -1;
    if (y)
        return 1;
    return StrComp(a, b);
}

QByteArray ToAnsi(QStringView s)
{
    QByteArray bytes;
    AppendAnsi(bytes, s);
    return bytes;
}

void AppendAnsi(QByteArray& bytes, QStringView s)
{
    // One byte per code unit at most; written in place, as scripts of megabytes pass through here.
    const qsizetype start = bytes.size();
    bytes.resize(start + s.size());
    char* out = bytes.data() + start;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        const int b = ansiByte(c);
        *out++ = b >= 0 ? char(b) : '?';
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode()))
            ++i;  // one character, one '?'
    }
    bytes.truncate(out - bytes.data());
}

QString FromAnsi(const QByteArray& bytes)
{
    QString s(bytes.size(), Qt::Uninitialized);
    QChar* data = s.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uint8_t b = uint8_t(bytes[i]);
        const char16_t mapped = b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : 0;
        data[i] = QChar(mapped ? mapped : char16_t(b));
    }
    return s;
}

int Asc(const QString& s)
{
    if (s.isEmpty())
        Raise(errInvalidCall);
    return uint8_t(ToAnsi(QStringView(s).left(1))[0]);
}

QString Chr(int ansiCode)
{
    if (ansiCode < 0 || ansiCode > 255)
        Raise(errInvalidCall);
    return FromAnsi(QByteArray(1, char(ansiCode)));
}

}  // namespace rt
