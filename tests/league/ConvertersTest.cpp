/*
 * Checks the conversions between position codes, slot labels, player types, long names and letter
 * grades, along with the notes column test and the text wrapping. Many results depend on the
 * current edition, which is global state, so those tests open an EditionScope before they call a
 * converter. Most cases sit in tables, and the values next to a limit or differing only in case
 * show how exact the matching is.
 */
#include "league/Converters.h"

#include "league/EditionFixture.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

namespace {

// Matching is case sensitive, and a label that is not recognised comes back unchanged: "flex 2"
// stays "flex 2" while "Flex 2" becomes "UF2". Both editions give the same codes.
TEST(ConvertersTest, SlotLabelsBecomeCodesExactly)
{
    for (const char* sport : {"FB", "BB"}) {
        EditionScope edition(sport);
        EXPECT_EQ(Converters::PositionCodeFromLabel("Team D"), "D");
        EXPECT_EQ(Converters::PositionCodeFromLabel("Flex 1"), "UF");
        EXPECT_EQ(Converters::PositionCodeFromLabel("Flex 2"), "UF2");
        EXPECT_EQ(Converters::PositionCodeFromLabel("Flex 3"), "UF3");
        EXPECT_EQ(Converters::PositionCodeFromLabel("flex 2"), "flex 2");
        EXPECT_EQ(Converters::PositionCodeFromLabel("RB"), "RB");
    }
}

// Type 0 is also the answer for unknown, empty or wrongly cased input such as "lb" or "pitcher",
// so a 0 alone does not prove that the position was recognised.
TEST(ConvertersTest, PlayerTypeFromPosition)
{
    struct Case {
        const char* sport;
        const char* position;
        int16_t type;
    };
    const Case cases[] = {
        {"FB", "QB", 0},          {"FB", "QuaterBack", 0}, {"FB", "UF", 0},
        {"FB", "", 0},            {"FB", "RunningBack", 1}, {"FB", "WR", 2},
        {"FB", "Tight End", 3},   {"FB", "K", 4},           {"FB", "Team Defense", 5},
        {"FB", "Team D", 5},      {"FB", "Individual D", 6}, {"FB", "IDP", 6},
        {"FB", "lb", 0},          {"BB", "RP", 1},          {"BB", "Starting Pitcher", 1},
        {"BB", "All Pitchers", 1}, {"BB", "pitcher", 0},     {"BB", "SS", 0},
        {"BB", "RZ", 0},
    };
    for (const Case& c : cases) {
        // The scope lives for one pass of the loop, so each row runs under its own edition
        // whatever the row before it used.
        EditionScope edition(c.sport);
        EXPECT_EQ(Converters::PlayerTypeFromPosition(c.position), c.type) << c.sport << " " << c.position;
    }
}

// The same input can differ by edition: "SS" stays "SS" in football and becomes "Shortstop" in
// baseball. Unknown input is not treated alike either: PositionLongName hands "XX" back, while
// PlayerTypeLabel gives an empty text for "UF" in football.
TEST(ConvertersTest, LabelsAndNamesByEdition)
{
    struct Case {
        const char* sport;
        // A pointer to the converter under test, which lets one table cover three functions of the
        // same signature.
        QString (*function)(const QString&);
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"FB", Converters::PositionLabel, "QB", "QB"},
        {"FB", Converters::PositionLabel, "D", "Team Def"},
        {"FB", Converters::PositionLabel, "Team", "Team Def"},
        {"FB", Converters::PositionLabel, "IDP", ""},
        {"BB", Converters::PositionLabel, "IDP", "IDP"},
        {"FB", Converters::PlayerTypeLabel, "IDEF", "Individual Defense"},
        {"FB", Converters::PlayerTypeLabel, "TDEF", "Team Def"},
        {"FB", Converters::PlayerTypeLabel, "UF", ""},
        {"BB", Converters::PlayerTypeLabel, "UP", "Pitcher"},
        {"BB", Converters::PlayerTypeLabel, "OF", "Batter"},
        {"FB", Converters::PositionLongName, "SS", "SS"},
        {"BB", Converters::PositionLongName, "SS", "Shortstop"},
        {"BB", Converters::PositionLongName, "RB", "Reserve Batter"},
        {"BB", Converters::PositionLongName, "XX", "XX"},
    };
    for (const Case& c : cases) {
        EditionScope edition(c.sport);
        EXPECT_EQ(c.function(c.input), QString(c.expected)) << c.sport << " " << c.input;
    }
}

TEST(ConvertersTest, PositionFromPlayerType)
{
    EditionScope football("FB");
    EXPECT_EQ(Converters::PositionFromPlayerType(5), "D");
    EXPECT_EQ(Converters::PositionFromPlayerType(6), "IDP");
    EXPECT_EQ(Converters::PositionFromPlayerType(7), "");
    // This replaces the football edition while the first scope is still alive. Both scopes end
    // with the test and each sets football again, so the nesting leaves no trace.
    EditionScope baseball("BB");
    EXPECT_EQ(Converters::PositionFromPlayerType(1), "Pitcher");
    // Type 7 falls through to "Batter" in baseball, where football answers with an empty text.
    EXPECT_EQ(Converters::PositionFromPlayerType(7), "Batter");
}

// The two predicates are opposites for each name listed. Names must match in case, so "team d"
// counts as non-defensive, and so does an empty position.
TEST(ConvertersTest, DefensivePositions)
{
    for (const char* position : {"DB", "DL", "LB", "D", "Team D", "Individual D", "IDP"}) {
        EXPECT_TRUE(Converters::IsDefensivePosition(position)) << position;
        EXPECT_FALSE(Converters::IsNonDefensivePosition(position)) << position;
    }
    for (const char* position : {"K", "QB", "team d", ""}) {
        EXPECT_FALSE(Converters::IsDefensivePosition(position)) << position;
        EXPECT_TRUE(Converters::IsNonDefensivePosition(position)) << position;
    }
}

// The position picks the ladder and each limit belongs to the better grade. For "P" 1.85 is an A+
// and 1.849 an A, while "SS" reaches A+ at 0.85 already. "RP" has no ladder, so its grade is empty
// for any ratio tried here.
TEST(ConvertersTest, LetterGradeLadders)
{
    struct Case {
        const char* position;
        double ratio;
        const char* grade;
    };
    const Case cases[] = {
        {"P", 1.85, "A+"}, {"P", 1.849, "A"}, {"P", 1.0, "D"},    {"P", 0.6, "F+"},
        {"P", 0.5999, "F"}, {"SS", 0.85, "A+"}, {"SS", 0.545, "D+"}, {"SS", 0.45, "F+"},
        {"SS", 0.4499, "F"}, {"C", 1.2, "A+"},  {"RP", 2, ""},      {"RP", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Converters::LetterGrade(c.position, c.ratio), c.grade) << c.position << " " << c.ratio;
}

// Only exact names count: "Notes 2" is a notes column, but "Notes 3" and the lower case "notes"
// are not.
TEST(ConvertersTest, NotesColumns)
{
    for (const char* name : {"My Notes", "Observations", "Notes 2", "Notes 1", "Notes"})
        EXPECT_TRUE(Converters::IsNotesColumn(name)) << name;
    EXPECT_FALSE(Converters::IsNotesColumn("notes"));
    EXPECT_FALSE(Converters::IsNotesColumn("Notes 3"));
}

// Round n looks for a blank from index n x width - 1 in the text as already changed. With "a a  "
// and width 2, round 1 starts at 1 and breaks there, and round 2 starts at 3 and breaks at the
// blank now at 4.
TEST(ConvertersTest, WrapTextBreaksAtTheFirstBlankFromEachMultipleOfTheWidth)
{
    // 150 characters: 150 / 70 rounds to 2 rounds.
    QString words;
    while (words.length() < 150)
        words += QStringLiteral("abcd ");
    words.truncate(150);
    QString wrapped = Converters::WrapText(words, 70);
    QString expected = words;
    int first = expected.indexOf(' ', 69);
    expected.replace(first, 1, QStringLiteral("\r\n"));
    // The first break put two characters in place of one, so the blank once at 139 is now at 140.
    // The search still starts at 139 and finds it there.
    int second = expected.indexOf(' ', 139);
    expected.replace(second, 1, QStringLiteral("\r\n"));
    EXPECT_EQ(wrapped, expected);

    QString shortText(69, QChar('x'));
    // The text is one character shorter than the width, so it stays whole although it has a blank
    // at index 10.
    shortText[10] = ' ';
    EXPECT_EQ(Converters::WrapText(shortText, 70), shortText);

    // 5 / 2 gives two rounds (halves to even), so the last blank stays.
    EXPECT_EQ(Converters::WrapText(QStringLiteral("a a  "), 2), QStringLiteral("a\r\na\r\n "));

    try {
        Converters::WrapText(QStringLiteral("text"), 0);
        FAIL() << "width 0 must fail";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::errDivisionByZero);
    }
}

}  // namespace
