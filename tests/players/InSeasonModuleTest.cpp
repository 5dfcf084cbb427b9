/*
 * Checks how the in-season day, the stat period and the league's ranking parameter choose the
 * table column a value is read from. SetColumnIndexes fills the global gColumnIndexes for one
 * table and one period, and GetColumnIndex answers fixed names from that cache, so a fill for the
 * right table has to come before the look-ups. The fixture writes the in-season day into the
 * league database and reloads the league before each fill that depends on it. Two further tests
 * cover the names and suffixes of the periods and the comparison of time stamps that tells whether
 * a period needs a recalculation.
 */
#include "PlayerTableFixture.h"

#include "league/LeagueFixture.h"
#include "league/LeagueInfo.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/ValueColumnIndex.h"

#include <gtest/gtest.h>

namespace {

TEST(InSeasonModule, PeriodCodesNamesAndSuffixes)
{
    struct Case {
        int32_t code;
        const char* name;
        const char* suffix;
    } cases[] = {{0, "Preseason", ""}, {1, "7 Day", "7"}, {2, "30 Day", "30"}, {3, "YTD", "YTD"}};
    for (const Case& c : cases) {
        EXPECT_EQ(InSeasonModule::GetPeriodName(c.code), QString::fromLatin1(c.name));
        EXPECT_EQ(InSeasonModule::GetPeriodSuffix(c.code), QString::fromLatin1(c.suffix));
        EXPECT_EQ(InSeasonModule::GetPeriodCode(QString::fromLatin1(c.name)), c.code);
    }
    // isNull is asked because an empty text is already the valid suffix of code 0, and QString's
    // comparison treats null and empty as equal.
    EXPECT_TRUE(InSeasonModule::GetPeriodName(4).isNull());
    EXPECT_TRUE(InSeasonModule::GetPeriodSuffix(-1).isNull());
    // Names match by exact case, so "ytd" is not "YTD". The answer for no match is -1, since 0 is
    // the code of Preseason.
    EXPECT_EQ(InSeasonModule::GetPeriodCode(QStringLiteral("ytd")), -1);
    EXPECT_EQ(InSeasonModule::GetPeriodCode(QStringLiteral("Any1")), -1);
}

TEST(ColumnIndexesTest, NoEntryPointsAtAColumnBeforeTheFirstFill)
{
    // A local object is examined because another test may already have filled the global one. The
    // unset mark has to be -1, as 0 is a real column.
    const ColumnIndexes fresh;
    for (const ColumnIndexes::Entry& entry : ColumnIndexes::Entries())
        EXPECT_EQ(fresh.*entry.index, -1) << entry.name;
}

// A league of one edition, reloaded with the in-season day given, and a table that holds the
// preseason and period columns of the names the tests look at.
class ColumnCache : public ::testing::Test {
protected:
    // Stores the day, then reloads the global league so that it takes in the changed row. Day 0
    // stands for out of season in these tests. The positions are given on the first call only,
    // since a test may load twice.
    void load(int inSeasonDay)
    {
        if (!positioned_) {
            league_.positions({{"QB", 1, "QB", 0}, {"RB", 2, "RB", 1}, {"RF", 6, "RF", 0}});
            positioned_ = true;
        }
        league_.db().Execute(QStringLiteral("update InSeason set dayNo=?"), {int32_t(inSeasonDay)});
        League().reload();
    }

    // The period columns come in several forms, such as "FP 30", "$_30" and "HR 30 X A", and a
    // fill has to find each of them. Some are left out, such as "TB-HR 30" and "Notes 30", so that
    // a failed look-up can be tested.
    std::unique_ptr<PlayerS> table_ = MakePlayerTable(
        "0",
        {{"playerId"}, {"PLAYER"}, {"$"}, {"eff$"}, {"FP"}, {"effFP"}, {"VAM"}, {"effVAM"}, {"TB-HR"},
         {"HR"}, {"FP 30"}, {"$_30"}, {"HR 30 X A"}, {"VAM 30"}, {"AVG 30"}, {"$ YTD"}, {"VAM 7"}, {"Simple"},
         {"IP"}, {"Notes 7"}, {"EAV$"}, {"ADP"}, {"Simple 30"}, {"TB-HR 7"}},
        {});
    int32_t col(const char* name) const { return table_->ColIndex(QString::fromUtf8(name)); }

    LeagueFixture league_{"FB"};
    bool positioned_ = false;
    // Keeps the messages shown, so that a test can check for silence as well as for the one
    // message of a failed look-up.
    ScriptedMessageService messages_;
};

TEST_F(ColumnCache, OutOfSeasonEveryPeriodUsesThePreseasonValueColumns)
{
    load(0);
    // Period 2 is asked for while the day is 0: the value entries must pass over "$_30", "FP 30"
    // and "VAM 30", although the table has them.
    InSeasonModule::SetColumnIndexes(*table_, 2);
    EXPECT_EQ(gColumnIndexes.Dollar, col("$"));
    EXPECT_EQ(gColumnIndexes.effDollar, col("eff$"));
    EXPECT_EQ(gColumnIndexes.effVAM, col("effVAM"));
    EXPECT_EQ(gColumnIndexes.FP, col("FP"));
    EXPECT_EQ(gColumnIndexes.TBMinusHR, col("TB-HR"));
    // Statistics follow the period in either state.
    EXPECT_EQ(gColumnIndexes.HR, col("HR 30 X A"));
    EXPECT_EQ(gColumnIndexes.AVG, col("AVG 30"));
    EXPECT_EQ(gColumnIndexes.playerId, col("playerId"));
    EXPECT_EQ(gColumnIndexes.WHIP, -1);
}

TEST_F(ColumnCache, InSeasonThePeriodsColumnsAreUsed)
{
    load(0);
    // This first fill gives TBMinusHR a real column. Without it, the -1 expected after the fill
    // for the other table would not show that the entry was reset.
    InSeasonModule::SetColumnIndexes(*table_, 0);
    ASSERT_EQ(gColumnIndexes.TBMinusHR, col("TB-HR"));

    load(12);
    // Every entry is set for every table and period: one that a table lacks never keeps the
    // column of another table or period.
    InSeasonModule::SetColumnIndexes(*(MakePlayerTable("0", {{"Other"}}, {})), 0);
    EXPECT_EQ(gColumnIndexes.TBMinusHR, -1);

    InSeasonModule::SetColumnIndexes(*table_, 2);
    // In season the plain and the effective entry share the period's column: FP and effFP both
    // point at "FP 30", and the plain "effFP" column is not used.
    struct Case {
        const char* entry;
        int32_t ColumnIndexes::*index;
        const char* column;
    } period2[] = {
        {"FP", &ColumnIndexes::FP, "FP 30"},       {"effFP", &ColumnIndexes::effFP, "FP 30"},
        {"$", &ColumnIndexes::Dollar, "$_30"},     {"eff$", &ColumnIndexes::effDollar, "$_30"},
        {"VAM", &ColumnIndexes::VAM, "VAM 30"},    {"effVAM", &ColumnIndexes::effVAM, "VAM 30"},
        {"HR", &ColumnIndexes::HR, "HR 30 X A"},   {"playerId", &ColumnIndexes::playerId, "playerId"},
        {"Simple", &ColumnIndexes::Simple, "Simple 30"},
    };
    for (const Case& c : period2)
        EXPECT_EQ(gColumnIndexes.*c.index, col(c.column)) << c.entry;
    // The table has no "TB-HR 30" column: the preseason one is not the period's.
    EXPECT_EQ(gColumnIndexes.TBMinusHR, -1);

    // The same table is filled again for each period: code 3 looks for the suffix YTD and code 1
    // for the suffix 7.
    InSeasonModule::SetColumnIndexes(*table_, 3);
    EXPECT_EQ(gColumnIndexes.Dollar, col("$ YTD"));
    InSeasonModule::SetColumnIndexes(*table_, 1);
    EXPECT_EQ(gColumnIndexes.TBMinusHR, col("TB-HR 7"));

    // Period 0 in season: the effective entries point at the plain columns.
    InSeasonModule::SetColumnIndexes(*table_, 0);
    EXPECT_EQ(gColumnIndexes.TBMinusHR, col("TB-HR"));
    // Out of season effDollar pointed at "eff$". With day 12 loaded it points at "$", although the
    // table still has both columns.
    EXPECT_EQ(gColumnIndexes.effDollar, col("$"));
    EXPECT_EQ(gColumnIndexes.effVAM, col("VAM"));
    EXPECT_EQ(gColumnIndexes.effFP, col("FP"));
}

TEST_F(ColumnCache, GetColumnIndexUsesTheCacheForFixedNames)
{
    load(0);
    // Drops whatever the set-up may have shown, so that the check for no messages concerns the
    // look-ups alone.
    messages_.shown.clear();
    InSeasonModule::SetColumnIndexes(*table_, 1);
    // The cache holds period 1, and "FP 30" is still answered with its FP entry: the start of the
    // name decides, not the period written in it. "INN" is answered with the IP entry, although
    // the two names share only their first letter.
    struct Case {
        const char* name;
        int32_t expected;
    } cases[] = {
        {"VAM 7", gColumnIndexes.VAM},  // by how the name begins, no look-up
        {"FP 30", gColumnIndexes.FP},
        {"$_7", gColumnIndexes.Dollar},
        {"EAV$ YTD", gColumnIndexes.EAVDollar},
        {"ADPInput", gColumnIndexes.ADP},
        {"INN", gColumnIndexes.IP},
        {"eff$", gColumnIndexes.effDollar},
        {"HR", gColumnIndexes.HR},
        {"Notes", col("Notes 7")},  // not a fixed name: the name with the period suffix
    };
    for (const Case& c : cases)
        EXPECT_EQ(InSeasonModule::GetColumnIndex(*table_, QString::fromUtf8(c.name), 1), c.expected) << c.name;
    EXPECT_TRUE(messages_.shown.empty());

    // The table has no "Notes 30", so the look-up gives -1 and shows one message. That message
    // names the column as it was asked for, without the suffix.
    EXPECT_EQ(InSeasonModule::GetColumnIndex(*table_, QStringLiteral("Notes"), 2), -1);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].prompt, QStringLiteral("Cant find column: 'Notes'"));
    EXPECT_TRUE(messages_.shown[0].system);
}

TEST_F(ColumnCache, ValueColumnIndexFollowsTheRankingParameter)
{
    load(0);
    InSeasonModule::SetColumnIndexes(*table_, 0);
    // The first four texts each lead to a column of their own; the last shows that an unknown text
    // falls back to ADP.
    struct Case {
        const char* value;
        int32_t expected;
    } cases[] = {
        {"Expected Auction Value", col("EAV$")}, {"Adjusted Inflation Value", col("$")},
        {"Fantasy Points", col("FP")},           {"Roto Scoring Value", col("Simple")},
        {"Something else", col("ADP")},
    };
    for (const Case& c : cases) {
        league_.db().Execute(QStringLiteral("update FBLeagueParameters set rankDisplayOption=?"),
                             {QString::fromUtf8(c.value)});
        // The reload has to follow the update, so that the league object takes in the new option
        // before the look-up.
        League().reload();
        EXPECT_EQ(Converters::ValueColumnIndex(QStringLiteral("rankDisplayOption"), *table_), c.expected) << c.value;
    }
}

TEST(InSeasonModule, NeedsRecalcComparesTheUpdateWithThePeriodsStamp)
{
    LeagueFixture league("FB");
    league.db().Execute(QStringLiteral("create table UpdateStatus (action text, lastProcessedTime datetime)"));
    // The update's stamp is the row 'dbupdate' and the period's is the row named "30 Day", the
    // name of code 2. A recalculation is needed if the update is strictly later than the period's
    // stamp or the period has none. Without an update stamp nothing is due.
    struct Case {
        const char* name;
        const char* update;  // nullptr: no row
        const char* period;
        bool needed;
    } cases[] = {
        {"updated after the recalculation", "2016-09-10 08:00:00", "2016-09-09 23:00:00", true},
        {"same stamps", "2016-09-10 08:00:00", "2016-09-10 08:00:00", false},
        {"recalculated after the update", "2016-09-10 08:00:00", "2016-09-11 08:00:00", false},
        {"no period stamp", "2016-09-10 08:00:00", nullptr, true},
        {"no update stamp", nullptr, "2016-09-10 08:00:00", false},
    };
    for (const Case& c : cases) {
        // Removes the rows of the case before, so that a null stamp really means that there is no
        // row.
        league.db().Execute(QStringLiteral("delete from UpdateStatus"));
        if (c.update)
            league.db().Execute(QStringLiteral("insert into UpdateStatus values ('dbupdate', ?)"), {QString::fromLatin1(c.update)});
        if (c.period)
            league.db().Execute(QStringLiteral("insert into UpdateStatus values ('30 Day', ?)"), {QString::fromLatin1(c.period)});
        EXPECT_EQ(InSeasonModule::NeedsRecalc(2), c.needed) << c.name;
    }
}

}  // namespace
