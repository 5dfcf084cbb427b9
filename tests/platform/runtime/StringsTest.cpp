/*
 * These tests check text functions whose positions count from 1 and whose comparisons go by
 * character code unless Compare::Text is given. Each test calls the functions directly with short
 * texts and compares results, including the edge cases of empty text and positions past the end.
 * Arguments that are refused raise a numbered error, which RaisedNumber turns into a value to
 * compare. Case changes and the byte conversions both follow the Windows-1252 code page.
 */
#include "platform/runtime/Error.h"
#include "platform/runtime/RaisedNumber.h"
#include "platform/runtime/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rt {
namespace {

TEST(StringsTest, PositionsAreOneBased)
{
    EXPECT_EQ(Mid("Dummy Player", 1, 5), "Dummy");
    EXPECT_EQ(Mid("abcdef", 3), "cdef");
    // A start just past the end is allowed and gives empty text; only a start below 1 is an error.
    EXPECT_EQ(Mid("abc", 4), "");
    EXPECT_EQ(Mid("abc", 2, 10), "bc");
    EXPECT_EQ(Left("AVG.", 3), "AVG");
    EXPECT_EQ(Left("ab", 5), "ab");
    EXPECT_EQ(Right("league-f.mdb", 6), "-f.mdb");
    EXPECT_EQ(RaisedNumber([] { Mid("abc", 0); }), errInvalidCall);
    EXPECT_EQ(RaisedNumber([] { Left("abc", -1); }), errInvalidCall);

    EXPECT_EQ(InStr("UF,UF2,RF", "UF2"), 4);
    EXPECT_EQ(InStr("abcabc", "c", 4), 6);
    EXPECT_EQ(InStr("abc", "d"), 0);
    // An empty search text is found at once, at the start position itself. A start beyond the end
    // finds nothing and raises no error.
    EXPECT_EQ(InStr("abc", "", 2), 2);
    EXPECT_EQ(InStr("", "a"), 0);
    EXPECT_EQ(InStr("abc", "a", 5), 0);
    EXPECT_EQ(InStr("Auction", "auction"), 0);
    EXPECT_EQ(InStr("Auction", "auction", 1, Compare::Text), 1);
}

TEST(StringsTest, ReplaceStartsTheResultAtStart)
{
    EXPECT_EQ(Replace("a b c", " ", "_"), "a_b_c");
    EXPECT_EQ(Replace("a b c", " ", "\r\n", 1, 1), "a\r\nb c");
    // The result begins at the start position, so the first four characters, "one ", are lost and
    // not copied. The count of 1 then leaves any later blank alone.
    EXPECT_EQ(Replace("one two three", " ", "|", 5, 1), "two|three");
    // A count of -1 replaces every match, and a count of 0 replaces none.
    EXPECT_EQ(Replace("aXbxc", "x", "-", 1, -1, Compare::Text), "a-b-c");
    EXPECT_EQ(Replace("abc", "", "-"), "abc");
    EXPECT_EQ(Replace("abc", "b", "", 1, 0), "abc");
    EXPECT_EQ(Replace("abc", "b", "x", 4), "");
}

TEST(StringsTest, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(Trim("  debug  "), "debug");
    // A tab is not a blank here, so it stays.
    EXPECT_EQ(Trim("\tx\t"), "\tx\t");
    EXPECT_EQ(LTrim("  x "), "x ");
    EXPECT_EQ(RTrim("  x "), "  x");
    EXPECT_EQ(Trim("   "), "");
}

TEST(StringsTest, CaseFollowsTheCodePage)
{
    EXPECT_EQ(UCase("nyy"), "NYY");
    EXPECT_EQ(LCase("CustomFDB.mdb"), "customfdb.mdb");
    // The capital of ÿ lies outside Latin-1 but within Windows-1252, so it has a partner here.
    EXPECT_EQ(UCase(u8"éàçñÿšœž"), u8"ÉÀÇÑŸŠŒŽ");
    EXPECT_EQ(LCase(u8"ÉÀÇÑŸŠŒŽ"), u8"éàçñÿšœž");
    EXPECT_EQ(UCase(u8"ß µ"), u8"ß µ");  // no partner in the code page
    EXPECT_EQ(UCase("{a}"), "{A}");
}

TEST(StringsTest, SplitKeepsEmptyPieces)
{
    EXPECT_EQ(Split("FB  2016 1.2", " "), QStringList({"FB", "", "2016", "1.2"}));
    EXPECT_EQ(Split("QB|RB", "|"), QStringList({"QB", "RB"}));
    // Empty text gives no pieces at all, not one empty piece. Otherwise there is one piece more
    // than there are separators, so "a|" ends with an empty one.
    EXPECT_EQ(Split("", "|"), QStringList());
    EXPECT_EQ(Split("a|", "|"), QStringList({"a", ""}));
    EXPECT_EQ(Split("abc", ""), QStringList({"abc"}));
}

TEST(StringsTest, ComparisonsAreByCodeUnlessTextIsAsked)
{
    // A capital S has code 83 and a small s 115, so the capital sorts first.
    EXPECT_EQ(StrComp("Smith", "smith"), -1);
    EXPECT_EQ(StrComp("b", "a"), 1);
    EXPECT_EQ(StrComp("Debug", "debug", Compare::Text), 0);
    EXPECT_EQ(StrComp("QB", "QB"), 0);
}

TEST(StringsTest, Like)
{
    // A star matches any run, even an empty one, a question mark one character and # one digit.
    // Brackets match one character from a set, an exclamation mark inverts the set, and [*]
    // matches a real star.
    const struct {
        const char* s;
        const char* pattern;
        bool expected;
    } cases[] = {
        {"a", "[A-Za-z0-9]", true},  {"7", "[A-Za-z0-9]", true}, {"-", "[A-Za-z0-9]", false},
        {"AnyQB", "Any*", true},     {"anyQB", "Any*", false},   {"abc", "a?c", true},
        {"ac", "a?c", false},        {"a1", "a#", true},         {"ax", "a#", false},
        {"x", "[!a-c]", true},       {"b", "[!a-c]", false},     {"", "*", true},
        {"abc", "*c", true},         {"abc", "*b", false},       {"a*", "a[*]", true},
        {"abcbc", "*bc", true},      {"aXb", "a*b*", true},      {"ab", "a**b", true},
        {"a1b2", "*#b#", true},      {"ba", "*[!a]", false},     {"mississippi", "m*iss*ppi", true},
        {"mississippi", "m*iss*x", false},                       {"abXbcY", "*b?Y", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Like(c.s, c.pattern), c.expected) << c.s << " like " << c.pattern;
    EXPECT_EQ(RaisedNumber([] { Like("a", "[a"); }), errInvalidPattern);
    // Many stars over a long text that almost matches: each star is not tried against every
    // split of the text left by the stars before it.
    EXPECT_FALSE(Like(QString(60, u'a') + u'b', QStringLiteral("*a").repeated(20) + u'c'));
    // The same long text with a matching end must still succeed, so the quick refusal above cannot
    // come from giving up early.
    EXPECT_TRUE(Like(QString(60, u'a') + u'c', QStringLiteral("*a").repeated(20) + u'c'));
}

TEST(StringsTest, Hex)
{
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(45), "2D");
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    // Negative numbers of 32 bits show their two's complement: 4294967296 - 2147483637 is
    // 2147483659, or 8000000B.
    EXPECT_EQ(Hex(-2147483637), "8000000B");
    EXPECT_EQ(Hex(0x123456789LL), "123456789");
}

TEST(StringsTest, NumbersSortBeforeTextsAndAmongThemselvesByValue)
{
    QStringList cells = {"10", "smith", "9", "", "Smith", " 2.5", "abc"};
    std::stable_sort(cells.begin(), cells.end(),
                     [](const QString& a, const QString& b) { return CompareNumbersElseText(a, b) < 0; });
    // The number 9 comes before 10 by value, and the leading blank of " 2.5" does not make it
    // text. Empty text counts as text and follows the numbers.
    EXPECT_EQ(cells, QStringList({" 2.5", "9", "10", "", "Smith", "abc", "smith"}));
    EXPECT_EQ(CompareNumbersElseText("1.10", "1.1"), 0);
}

TEST(StringsTest, AnsiIsWindows1252)
{
    const QString text = QString::fromUtf8(u8"Café € … ™");
    const QByteArray bytes = ToAnsi(text);
    EXPECT_EQ(bytes, QByteArray("Caf\xE9 \x80 \x85 \x99"));
    EXPECT_EQ(FromAnsi(bytes), text);
    // Characters outside the code page become a question mark, and the emoji gives just one
    // although it takes two UTF-16 units. The literal is split because the d would otherwise be
    // read as another hex digit.
    EXPECT_EQ(ToAnsi(QString::fromUtf8(u8"Łódź 😀")), QByteArray("?\xF3" "d? ?"));
    // Windows-1252 assigns no character to these two bytes. They map to the control characters of
    // the same number, so that bytes survive a round trip.
    EXPECT_EQ(FromAnsi(QByteArray("\x81\x9D")), QString::fromUtf8(u8"\u0081\u009D"));
    EXPECT_EQ(ToAnsi(FromAnsi(QByteArray("\x81\x9D"))), QByteArray("\x81\x9D"));
    EXPECT_EQ(Asc(QString::fromUtf8(u8"€uro")), 0x80);
    EXPECT_EQ(Asc(":"), 58);
    EXPECT_EQ(Chr(0x85), QString::fromUtf8(u8"…"));
    EXPECT_EQ(RaisedNumber([] { Asc(""); }), errInvalidCall);
    EXPECT_EQ(RaisedNumber([] { Chr(256); }), errInvalidCall);
}

}  // namespace
}  // namespace rt
