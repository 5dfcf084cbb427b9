/*
 * Checks the baseball row calculation, first on one hand-filled row and then on whole demo tables.
 * The fixture fills row 1 of a grid, CalcRow rewrites it in place, and the assertions read the
 * cells back by key. CalcRow finds its value columns through the global gColumnIndexes, so some
 * cases bend those indexes to act out another table layout. The demo test at the end loads real
 * tables for both scoring systems and recalculates them twice to show that the result does not
 * drift.
 */
#include "valuation/BBCalculations.h"

#include "platform/runtime/DateTime.h"
#include "valuation/BBCalculationsFixture.h"
#include "valuation/RecalcScope.h"

namespace {

// Each entry is the effective partner of the base column at the same position in kBase.
const QStringList kEffective = {"eff$", "effSimple", "effTPX", "effFP", "effVAM"};
const QStringList kBase = {"$", "Simple", "TPX", "FP", "VAM"};

// A hitter row of a points league whose routine has nothing to score.
class BBCalculationsTest : public BBCalculationsFixture {
protected:
    // Every base column starts at 7 and the stat cells are left without figures, so a 7 found
    // later was copied or left alone, and any other number was written by the calculation.
    void SetUp() override
    {
        useSystem(QStringLiteral("fantasy"));
        QStringList keys = {"Frozen", "Drafted", "Birthday", "Age", "ADPInput", "ADP", "AB", "H", "2B", "3B", "HR",
                            "R", "RBI", "BB", "SO", "SB", "CS", "TB", "SAC", "HBP", "IBB", "ERR", "AVG", "K/AB",
                            "Slug", "OBP", "OPS", "EYE"};
        makeRow(keys + kBase + kEffective);
        setText(QStringLiteral("Frozen"), QStringLiteral("False"));
        setText(QStringLiteral("Drafted"), QString());
        setText(QStringLiteral("Birthday"), QString());
        for (const QString& key : kBase)
            set(key, 7);
    }
    void calc() { BBCalculations::CalcRow(grid, 0, 1); }
};

TEST_F(BBCalculationsTest, AvailablePlayerCopiesBaseIntoEffectiveColumns)
{
    set(QStringLiteral("RBI"), 3);
    // RBI 3 at weight 1 gives 3 points. effFP therefore ends at 3 and not at the seeded 7, which
    // shows that the copy into the effective columns happens after the points routine has run. The
    // weight goes back to 0 straight after the calculation.
    weigh(QStringLiteral("RBI"), QStringLiteral("0"), 1);
    calc();
    weigh(QStringLiteral("RBI"), QStringLiteral("0"), 0);
    for (const char* key : {"eff$", "effSimple", "effTPX", "effVAM"})
        EXPECT_EQ(text(QString::fromUtf8(key)), QStringLiteral("7")) << key;
    EXPECT_EQ(text(QStringLiteral("effFP")), QStringLiteral("3"));  // the routine's points
}

TEST_F(BBCalculationsTest, DraftedOrFrozenPlayersLoseOnlyTheirEffectiveValues)
{
    // Three ways to be unavailable: drafted only, frozen only, and both. Either flag alone is
    // enough to zero the effective values.
    const std::pair<const char*, const char*> cases[] = {{"False", "3"}, {"True", ""}, {"True", "5"}};
    for (const auto& [frozen, drafted] : cases) {
        setText(QStringLiteral("Frozen"), QString::fromUtf8(frozen));
        setText(QStringLiteral("Drafted"), QString::fromUtf8(drafted));
        // Seeded again for each case, because the previous calculation has rewritten part of the
        // row.
        for (const QString& key : kBase)
            set(key, 7);
        calc();
        // The cells must hold the text 0; an empty cell would fail here.
        for (const QString& key : kEffective)
            EXPECT_EQ(text(key), QStringLiteral("0")) << frozen << drafted << key.toStdString();
        // FP is left out because the points routine writes that column itself, so its 7 does not
        // survive.
        for (const char* key : {"$", "Simple", "TPX", "VAM"})
            EXPECT_EQ(num(QString::fromUtf8(key)), 7) << key;
    }
}

TEST_F(BBCalculationsTest, InSeasonTheDraftedPlayersPeriodColumnsAreCleared)
{
    // The cache maps both roles to the period's column, TPX alone stays on the preseason one.
    gColumnIndexes.effDollar = gColumnIndexes.Dollar;
    // With both indexes on one column, the 0 written for the effective value wipes the base value
    // too. TPX keeps a separate effective column, so effTPX drops to 0 while TPX still holds its
    // 7.
    gColumnIndexes.effSimple = gColumnIndexes.Simple;
    gColumnIndexes.effFP = gColumnIndexes.FP;
    gColumnIndexes.effVAM = gColumnIndexes.VAM;
    setText(QStringLiteral("Drafted"), QStringLiteral("2"));
    calc();
    for (const char* key : {"$", "Simple", "FP", "VAM", "effTPX"})
        EXPECT_EQ(num(QString::fromUtf8(key)), 0) << key;
    EXPECT_EQ(num(QStringLiteral("TPX")), 7);
}

TEST_F(BBCalculationsTest, MissingEffectiveColumnsAreSkipped)
{
    // An index of -1 means that the table lacks the column. The grid still has one keyed effTPX,
    // so the 9 that survives shows that the calculation writes through the cached index and not by
    // key, and that it goes on to zero the columns that do exist.
    gColumnIndexes.effTPX = -1;
    setText(QStringLiteral("Frozen"), QStringLiteral("True"));
    set(QStringLiteral("effTPX"), 9);
    calc();
    EXPECT_EQ(num(QStringLiteral("effTPX")), 9);
    EXPECT_EQ(num(QStringLiteral("effSimple")), 0);
}

TEST_F(BBCalculationsTest, AdpTextByRoundAndPick)
{
    // With 12 teams, 13 is the first pick of round 2, and 30 is two full rounds (24) plus 6, hence
    // 3.06. A fraction counts as the next pick: 12.5 gives 2.01 like 13, not 1.12 like 12. Empty,
    // zero, negative and non-numeric input all give 99.99.
    const std::pair<const char*, const char*> cases[] = {{"1", "1.01"},   {"12", "1.12"}, {"13", "2.01"},
                                                         {"30", "3.06"},  {"12.5", "2.01"}, {"0.6", "1.01"},
                                                         {"", "99.99"},   {"0", "99.99"}, {"-3", "99.99"},
                                                         {"abc", "99.99"}};
    for (const auto& [input, expected] : cases) {
        setText(QStringLiteral("ADPInput"), QString::fromUtf8(input));
        calc();
        EXPECT_EQ(text(QStringLiteral("ADP")), QString::fromUtf8(expected)) << input;
    }
    // With 10 teams the round turns after pick 10, so 11 is already 2.01. This shows that the
    // round length comes from the league and is not fixed at 12.
    useSystem(QStringLiteral("fantasy"), 10);
    setText(QStringLiteral("ADPInput"), QStringLiteral("10"));
    calc();
    EXPECT_EQ(text(QStringLiteral("ADP")), QStringLiteral("1.10"));
    setText(QStringLiteral("ADPInput"), QStringLiteral("11"));
    calc();
    EXPECT_EQ(text(QStringLiteral("ADP")), QStringLiteral("2.01"));
}

TEST_F(BBCalculationsTest, AgeOnlyFromADate)
{
    set(QStringLiteral("Age"), 99);
    // With an empty birthday the age already in the cell has to stay.
    calc();
    EXPECT_EQ(num(QStringLiteral("Age")), 99);
    const rt::Date today = rt::Today();
    // Birthdays are counted back from today, so the expected ages do not depend on the day the
    // test runs. 10000 days are about 27.4 years and give 27.
    setText(QStringLiteral("Birthday"), rt::ToIso(rt::Date{today.serial - 10000}));
    calc();
    EXPECT_EQ(num(QStringLiteral("Age")), 27);
    // Exactly 31 x 365 days still gives 30. That fits days / 365 - 0.5 rounded half to even: 30.5
    // becomes 30.
    setText(QStringLiteral("Birthday"), rt::ToIso(rt::Date{today.serial - 31 * 365}));
    calc();
    EXPECT_EQ(num(QStringLiteral("Age")), 30);
}

TEST_F(BBCalculationsTest, AnUnknownScoringSystemIsReportedOncePerRecalculation)
{
    useSystem(QStringLiteral("other"));
    set(QStringLiteral("AVG"), 0.5);
    {
        // Two rows hit the same problem inside one scope, yet a single message is expected. It is
        // read after the scope has closed.
        RecalcScope scope;
        calc();
        calc();
    }
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("CalcRow: unknown playerType or fantasySystem")});
    // No routine ran, so AVG keeps its 0.5 and FP its 7, but the copy into the effective columns
    // still takes place and effFP becomes 7.
    EXPECT_EQ(num(QStringLiteral("AVG")), 0.5);
    EXPECT_EQ(text(QStringLiteral("effFP")), QStringLiteral("7"));
}

TEST_F(BBCalculationsTest, ThePointsRoutineRunsForHitters)
{
    set(QStringLiteral("AB"), 4);
    set(QStringLiteral("H"), 1);
    // One hit in four at-bats: the points routine fills in rate columns such as AVG as well as the
    // points.
    calc();
    EXPECT_EQ(num(QStringLiteral("AVG")), 0.25);
}

}  // namespace

#include "players/DemoLeagueTables.h"
#include "players/InSeasonModule.h"

#include <cmath>

namespace {

// Every demo player, in both scoring systems: finite values, and a second recalculation changes
// no cell.
TEST(BBCalculationsDemoLeague, RecalculatingTwiceGivesTheSameValues)
{
    DemoLeagueTables demo("BB", "custombdb.mdb");
    ASSERT_TRUE(demo.present());
    // The scoring parameters are reached through a global accessor, so they are read again once
    // the demo league is open and before any row is scored.
    ScoringList().reload();
    // The test does not read these grids itself; they are the targets that the two lookups load
    // into.
    grid::GridModel batterLookup, pitcherLookup;
    BatterRotoLookup().load(batterLookup, QStringLiteral("batters"), QStringLiteral(TOLVERN_BIN_DIR));
    PitcherRotoLookup().load(pitcherLookup, QStringLiteral("pitchers"), QStringLiteral(TOLVERN_BIN_DIR));
    for (const char* system : {"roto", "fantasy"}) {
        League().SetValue(QStringLiteral("fantasySystem"), QString::fromUtf8(system));
        // Type 0 is the hitters' table and type 1 the pitchers'.
        for (int16_t type = 0; type <= 1; ++type) {
            std::unique_ptr<PlayerS> table = demo.load(type);
            grid::GridModel fg;
            table->FormatGrid(fg);
            fg.SetFlexDataSource(&table->FlexDataSource());
            // Without enough rows the loops below would pass without checking anything, so a
            // nearly empty table stops the test.
            ASSERT_GT(fg.Rows(), 10);
            // The cached indexes belong to one table at a time. They have to be set before the
            // value column is picked on the next line and before the first CalcRow.
            InSeasonModule::SetColumnIndexes(*table, 0);
            const int value = std::string(system) == "roto" ? gColumnIndexes.Simple : gColumnIndexes.FP;
            QString first;
            for (int pass = 0; pass < 2; ++pass) {
                // Each pass is a recalculation of its own, with a fresh scope and a
                // NewRecalculation call before its first row.
                RecalcScope scope;
                BBCalculations::NewRecalculation();
                // Row 0 is the header.
                for (int16_t row = 1; row < fg.Rows(); ++row)
                    BBCalculations::CalcRow(fg, type, row);
                // All cells below the header are taken as one string, so a routine that adds to a
                // cell instead of replacing it shows up as a difference in the second pass.
                const QString all = fg.Clip({1, 0, fg.Rows() - 1, fg.Cols() - 1});
                if (pass == 0)
                    first = all;
                else
                    EXPECT_EQ(all, first) << system << type;
            }
            // A division by zero in a player's row would leave an infinity or NaN in the value
            // column of the system being tested.
            for (int16_t row = 1; row < fg.Rows(); ++row)
                EXPECT_TRUE(std::isfinite(BBCalculations::CellNumber(fg, row, value))) << system << type << row;
        }
    }
    // Neither system may raise a message, for instance about an unknown scoring system.
    EXPECT_EQ(demo.messages.prompts(), QStringList());
}

}  // namespace
