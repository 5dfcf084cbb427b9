/*
 * Checks the rules that turn a player's totals into fantasy points, first in memory and then
 * against tables in a temporary league database. Rules are filed by position and parameter name;
 * lookup finds one or creates it, and addRange gives it the value ranges that earn points. For
 * yards, calculateWeightedPoints splits the total over weeks by the player's weights and rounds
 * each week for itself, which shows in the expected sums. The database tests load one fantasy
 * system's rules and compare the whole stored table after Save.
 */
#include "players/advScoringParameterList.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/ScoringDatabase.h"

#include <gtest/gtest.h>

namespace {

// resetList chooses the position and starts over, and nextInList returns null after the last rule.
// The place reached is kept in the list, so two walks over one list cannot be mixed.
QStringList names(advScoringParameterList& list, const QString& position)
{
    QStringList all;
    list.resetList(position);
    while (advScoringParameter* rule = list.nextInList())
        all << rule->parameter();
    return all;
}

TEST(advScoringParameterListTest, LookupFillsRowsOfFiveAndIterationStaysInTheFirst)
{
    AdvScoringWeights weights;
    advScoringParameterList list(weights);
    // The first call creates the rule, without ranges, and the second must return the same object,
    // so a caller can go on filling it through the reference.
    advScoringParameter& yards = list.lookup("SpecialTeams", "Punt Return Yards");
    EXPECT_EQ(&list.lookup("SpecialTeams", "Punt Return Yards"), &yards);
    EXPECT_EQ(yards.position(), "SpecialTeams");
    EXPECT_EQ(yards.rangeCount(), 0);
    // Punt Return Yards and B to E fill the first row of five; F is the sixth and lands in another
    // row, which iteration does not reach.
    for (const char* stat : {"B", "C", "D", "E", "F"})
        list.lookup("SpecialTeams", stat);
    list.lookup("Passing_QB", "Passing Yards");
    list.lookup("specialteams", "G");  // positions compare exactly

    EXPECT_EQ(names(list, "SpecialTeams"), (QStringList{"Punt Return Yards", "B", "C", "D", "E"}));
    EXPECT_EQ(names(list, "Passing_QB"), QStringList{"Passing Yards"});
    EXPECT_EQ(names(list, "Rushing_RB"), QStringList{});
    // The sixth rule opened a second row that lookup finds.
    EXPECT_EQ(&list.lookup("SpecialTeams", "F"), &list.lookup("SpecialTeams", "F"));

    list.clearParameterList();
    EXPECT_EQ(names(list, "SpecialTeams"), QStringList{});
}

TEST(advScoringParameterListTest, ThirteenPositionRowsAtMost)
{
    AdvScoringWeights weights;
    advScoringParameterList list(weights);
    // G0 to G12 take one row each, so G13 finds no row left and lookup throws a subscript error.
    for (int i = 0; i < 13; ++i)
        list.lookup(QStringLiteral("G%1").arg(i), "X");
    try {
        list.lookup("G13", "X");
        FAIL() << "fourteenth row accepted";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::errSubscript);
    }
}

TEST(advScoringParameterListTest, WeightedPointsScoreEachWeek)
{
    AdvScoringWeights weights;
    advScoringParameterList list(weights);
    list.lookup("SpecialTeams", "Punt Return Yards").addRange(0, 9999, 0, 10, 1);
    list.lookup("SpecialTeams", "Fumbles").addRange(0, 9999, 0, 10, 1);

    // 16 weeks of 62.5 yards, 6.25 units each rounded to 6.
    EXPECT_DOUBLE_EQ(list.calculateWeightedPoints("SpecialTeams", "Punt Return Yards", 12345, 1000), 96);
    // 1000 / 10 = 100: Fumbles lose nothing to weekly rounding, while the same range on yards
    // gives 16 * 6 = 96.
    EXPECT_DOUBLE_EQ(list.calculateWeightedPoints("SpecialTeams", "Fumbles", 12345, 1000), 100);
    // A rule without ranges scores 0, yet asking for it creates it, as the names below show.
    EXPECT_DOUBLE_EQ(list.calculateWeightedPoints("SpecialTeams", "Kickoff Return Yards", 12345, 1000), 0);
    EXPECT_DOUBLE_EQ(list.calculateWeightedPoints("Combinations", "Passing & Rushing Yards", 12345, 1000), 0);
    EXPECT_EQ(names(list, "SpecialTeams"), (QStringList{"Punt Return Yards", "Fumbles", "Kickoff Return Yards"}));
    EXPECT_EQ(names(list, "Combinations"), QStringList{"Passing & Rushing Yards"});
}

TEST(advScoringParameterListTest, WeightedPointsFollowThePlayersWeights)
{
    ScoringDatabase fixture;
    fixture.createWeightsTable();
    db::Params row(18, rt::Variant(0.0));
    row[0] = int32_t(7);
    row[1] = row[2] = 0.5;
    fixture.exec(QStringLiteral("insert into FBAdvScoringWeights values (?%1)").arg(QString(", ?").repeated(17)), row);
    // Weights that change from week to week, and back.
    row[0] = int32_t(9);
    // The row is reused, so the 0.5 left in weeks 1 and 2 must be overwritten; weeks 4 to 17 are
    // still zero.
    row[1] = row[3] = 0.4;
    row[2] = 0.2;
    fixture.exec(QStringLiteral("insert into FBAdvScoringWeights values (?%1)").arg(QString(", ?").repeated(17)), row);
    AdvScoringWeights weights;
    weights.load();
    advScoringParameterList list(weights);
    // The sums below need both 4.5 and 3.6 to become 4, so a half goes down here although
    // fractions are not simply cut off. Player 8 has no row and gets the default weights.
    list.lookup("SpecialTeams", "Punt Return Yards").addRange(0, 9999, 0, 10, 1);
    // Two weeks of 45 yards: 4.5 units round to 4 each.
    EXPECT_DOUBLE_EQ(list.calculateWeightedPoints("SpecialTeams", "Punt Return Yards", 7, 90), 8);
    // The default set: 16 weeks of 5.625 yards, one unit each.
    EXPECT_DOUBLE_EQ(list.calculateWeightedPoints("SpecialTeams", "Punt Return Yards", 8, 90), 16);
    // 36, 18 and 36 yards: 3.6, 1.8 and 3.6 units round to 4, 2 and 4.
    EXPECT_DOUBLE_EQ(list.calculateWeightedPoints("SpecialTeams", "Punt Return Yards", 9, 90), 10);
}

class advScoringParameterListDbTest : public ::testing::Test {
protected:
    advScoringParameterListDbTest()
    {
        // The range from 100 has a lower id than the range from 0, Interceptions Thrown has no
        // sort order, and roto holds a rule under a name that fantasy uses too. The check on
        // fromValue gives a save something to fail on.
        fixture.exec("create table FBAdvScoringParameters (advScoringParameterId integer primary key, "
                     "fantasySystem text collate nocase not null, position text collate nocase not null, "
                     "parameterName text collate nocase not null, fromValue real not null check (fromValue > -1000), "
                     "toValue real not null, basePoints real not null, additionalUnit real not null, "
                     "pointThereAfter real not null);"
                     "create table FBAdvScoringParametersSortOrder (parameterName text collate nocase primary key, "
                     "sortOrder real not null);"
                     "insert into FBAdvScoringParametersSortOrder values ('Punt Return Yards', 2), "
                     "('Punt Return Attempts', 1), ('Passing Yards', 3);"
                     "insert into FBAdvScoringParameters values "
                     "(10, 'fantasy', 'SpecialTeams', 'Punt Return Yards', 100, 9999, 3, 10, 1),"
                     "(11, 'fantasy', 'SpecialTeams', 'Punt Return Yards', 0, 99, 0, 10, 1),"
                     "(12, 'fantasy', 'SpecialTeams', 'Punt Return Attempts', 0, 9999, 0, 5, 1),"
                     "(13, 'fantasy', 'Passing_QB', 'Passing Yards', 0, 9999, 0, 25, 1),"
                     "(14, 'fantasy', 'Passing_QB', 'Interceptions Thrown', 0, 9999, 0, 1, -2),"
                     "(15, 'roto', 'SpecialTeams', 'Punt Return Yards', 0, 9999, 0, 20, 1);");
    }
    // Returns the whole table as text, ids included, so a comparison notices a changed, lost or
    // renumbered row.
    QStringList stored()
    {
        QStringList rows;
        db::Recordset rs = fixture.db().OpenRecordset(
            "select advScoringParameterId, fantasySystem, position, parameterName, fromValue, toValue, basePoints, "
            "additionalUnit, pointThereAfter from FBAdvScoringParameters order by advScoringParameterId");
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.FieldCount(); ++i)
                fields << rt::CStr(rs[i]);
            rows << fields.join(',');
        }
        return rows;
    }

    ScoringDatabase fixture;
    AdvScoringWeights weights;
    advScoringParameterList list{weights};
};

TEST_F(advScoringParameterListDbTest, LoadTakesTheSystemsRulesInSortOrder)
{
    list.load("fantasy");
    EXPECT_EQ(list.fantasySystem(), "fantasy");
    EXPECT_EQ(names(list, "SpecialTeams"), (QStringList{"Punt Return Attempts", "Punt Return Yards"}));
    EXPECT_EQ(names(list, "Passing_QB"), QStringList{"Passing Yards"});  // no sort order: not loaded

    const advScoringParameter& yards = list.lookup("SpecialTeams", "Punt Return Yards");
    // The rule carries the id of its lowest range, row 11, because ranges are ordered by their
    // from value and not by id.
    EXPECT_EQ(yards.advScoringParameterId(), 11);
    ASSERT_EQ(yards.rangeCount(), 2);
    EXPECT_EQ(yards.fromValue(0), 0);
    EXPECT_EQ(yards.fromValue(1), 100);
    // The range 0 to 99 is passed in full and gives 10; the 50 above 100 give 5, and the second
    // range adds its base of 3, so 18.
    EXPECT_DOUBLE_EQ(yards.calculatePoints(150), 10 + 5 + 3);

    // Loading replaces the rules held before, so fantasy's passing rule is gone.
    list.load("roto");
    EXPECT_EQ(names(list, "Passing_QB"), QStringList{});
    EXPECT_EQ(list.lookup("SpecialTeams", "Punt Return Yards").additionalUnit(0), 20);

    list.load("nobody's");  // a value, not SQL
    EXPECT_EQ(names(list, "SpecialTeams"), QStringList{});
}

TEST_F(advScoringParameterListDbTest, SaveReplacesTheSystemsRowsOnly)
{
    list.load("fantasy");
    list.lookup("Rushing_RB", "Rushing Yards").addRange(0, 9999, 0, 10, 1);
    list.Save();
    // Rules are written in list order with ids from 1, and the new position comes last. Row 14 was
    // not loaded, so it is not written back; the roto row keeps its id 15.
    EXPECT_EQ(stored(), (QStringList{
                            "1,fantasy,Passing_QB,Passing Yards,0,9999,0,25,1",
                            "2,fantasy,SpecialTeams,Punt Return Attempts,0,9999,0,5,1",
                            "3,fantasy,SpecialTeams,Punt Return Yards,0,99,0,10,1",
                            "4,fantasy,SpecialTeams,Punt Return Yards,100,9999,3,10,1",
                            "5,fantasy,Rushing_RB,Rushing Yards,0,9999,0,10,1",
                            "15,roto,SpecialTeams,Punt Return Yards,0,9999,0,20,1",
                        }));
}

TEST_F(advScoringParameterListDbTest, FailedSaveKeepsTheStoredRules)
{
    const QStringList before = stored();
    list.load("fantasy");
    // -5000 breaks the table's check that fromValue is above -1000. The other rules are
    // acceptable, yet nothing of the save may remain.
    list.lookup("Rushing_RB", "Rushing Yards").addRange(-5000, 9999, 0, 10, 1);  // refused by the table
    EXPECT_THROW(list.Save(), rt::Error);
    EXPECT_EQ(stored(), before);
}

}  // namespace
