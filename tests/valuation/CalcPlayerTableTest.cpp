/*
 * Checks how combined roster slots are shared out among positions and how percentiles follow from
 * the size of the player pool. Each case sets the slots per group, builds a small table and runs
 * the calculation, which leaves the extra slots per position in the global League(). The tests
 * read them back from there as a map. Because slots, extra slots and column indexes are all
 * global, each case has to set or reset them before it calculates.
 */
#include "valuation/CalcPlayerTable.h"

#include "platform/runtime/Error.h"
#include "players/PlayerTableFixture.h"
#include "valuation/BBCalculationsFixture.h"

#include <map>
#include <string>

namespace {

using Extras = std::map<std::string, double>;

// Covers hitters and pitchers, so extras() also notices a slot given to a position of the wrong
// table.
const char* const kPositions[] = {"C", "1B", "2B", "SS", "3B", "OF", "DH", "P", "RP"};

// One team; every position has one starter unless a case says otherwise.
class CalcPlayerTableTest : public BBCalculationsFixture {
protected:
    void SetUp() override
    {
        useSystem(QStringLiteral("roto"), 1);
        for (const char* position : kPositions)
            setSlots(position, 1);
        setSlots("DH", 0);
        // Extra slots won in an earlier test would otherwise still be in League() and be read as
        // results of this one.
        League().ResetAdditionalPosAllowed(-1);
    }

    // Replaces the value of a group. The old entry is removed first so that the key holds just one
    // value, and a group that is missing is simply added.
    static void setSlots(const char* group, double perTeam)
    {
        rt::Collection& groups = League().vamGroup();
        const QString key = QLatin1String(group);
        if (groups.Contains(key))
            groups.Remove(key);
        groups.Add(rt::Variant(perTeam), key);
    }

    // Rows of position and effective value.
    static std::unique_ptr<PlayerS> table(const char* type, std::initializer_list<std::initializer_list<rt::Variant>> rows)
    {
        auto t = MakePlayerTable(type, {{"POS"}, {"effSimple", nullptr, "#.0"}}, rows);
        // The position column is found through the global cache, which fits only the table built
        // last. The value column is handed to the calculation as an argument instead.
        gColumnIndexes.POS = t->ColIndex(QStringLiteral("POS"));
        return t;
    }

    // Beyond the starters: 1B 8, 3B 7, 2B 3, OF 2; SS, C and DH have none left over.
    static std::unique_ptr<PlayerS> hitters()
    {
        return table("0", {{"1B", 10}, {"1B", 8}, {"3B", 9}, {"3B", 7}, {"2B", 6}, {"2B", 3}, {"SS", 5}, {"OF", 4},
                           {"OF", 2}, {"C", 1}});
    }

    // Positions without extra slots are left out, so comparing with an expected map also proves
    // that the unnamed positions got nothing.
    static Extras extras()
    {
        Extras e;
        for (const char* position : kPositions) {
            if (const double n = League().AdditionalPosAllowed(QLatin1String(position)))
                e[position] = n;
        }
        return e;
    }
};


TEST_F(CalcPlayerTableTest, HitterSlotsGoToTheBestSurplusPlayers)
{
    struct Case {
        double cn, mi, u;
        Extras expected;
    };
    const Case cases[] = {
        {1, 1, 1, {{"1B", 1}, {"2B", 1}, {"3B", 1}}},  // the corner rest takes the utility slot
        {0, 0, 1, {{"1B", 1}}},                        // no corner or middle slots: all compete for U
        {0, 0, 4, {{"1B", 1}, {"3B", 1}, {"2B", 1}, {"OF", 1}}},
        {1, 1, 0, {{"1B", 1}, {"2B", 1}}},             // no utility: OF and C gain nothing
        {3, 0, 0, {{"1B", 1}, {"3B", 1}}},             // fewer surplus players than slots
        {0, 2, 9, {{"1B", 1}, {"3B", 1}, {"2B", 1}, {"OF", 1}}},
    };
    // Taking the first case: 1B 8 beats 3B 7 for CN, 2B 3 takes MI, and the remaining 3B 7 beats
    // OF 2 for U. In the last case MI has two slots but only one surplus middle player, and U
    // takes the other three, so the unfilled slots add nothing.
    for (const Case& c : cases) {
        setSlots("CN", c.cn);
        setSlots("MI", c.mi);
        setSlots("U", c.u);
        // Has to come before each calculation, or the slots won in the previous case would still
        // be there.
        League().ResetAdditionalPosAllowed(-1);
        auto t = hitters();
        Calculations::CalcScarcity(*t, t->ColIndex(QStringLiteral("effSimple")));
        EXPECT_EQ(extras(), c.expected) << c.cn << " " << c.mi << " " << c.u;
    }
}

TEST_F(CalcPlayerTableTest, OneSurplusPlayerOfAPositionStillCompetes)
{
    setSlots("CN", 0);
    setSlots("MI", 0);
    setSlots("U", 1);
    // The C with 9 is the starter although he is listed second, which leaves the C with 3 as
    // surplus. The only 1B is a starter himself, so his 1 does not compete.
    auto t = table("0", {{"C", 3}, {"C", 9}, {"1B", 1}});
    Calculations::CalcHitterScarcity(*t, t->ColIndex(QStringLiteral("effSimple")));
    EXPECT_EQ(extras(), (Extras{{"C", 1}}));
}

TEST_F(CalcPlayerTableTest, PitcherSlotsGoToTheBestSurplusStarterOrReliever)
{
    // The starters are P 9 and RP 6, which leaves P 4 and RP 5. One slot goes to the reliever, two
    // go to both, and with five slots three stay empty.
    const std::pair<double, Extras> cases[] = {{0, {}}, {1, {{"RP", 1}}}, {2, {{"RP", 1}, {"P", 1}}}, {5, {{"RP", 1}, {"P", 1}}}};
    for (const auto& [up, expected] : cases) {
        setSlots("UP", up);
        League().ResetAdditionalPosAllowed(-1);
        auto t = table("1", {{"P", 9}, {"P", 4}, {"RP", 5}, {"RP", 6}});
        Calculations::CalcScarcity(*t, t->ColIndex(QStringLiteral("effSimple")));
        EXPECT_EQ(extras(), expected) << up;
    }
}

TEST_F(CalcPlayerTableTest, MissingCombinedGroupRaises)
{
    League().vamGroup().Remove(QStringLiteral("MI"));
    auto t = hitters();
    EXPECT_THROW(Calculations::CalcHitterScarcity(*t, t->ColIndex(QStringLiteral("effSimple"))), rt::Error);
    // EXPECT_THROW lets the test continue, so the removed group can be put back in the shared
    // league.
    setSlots("MI", 1);
}

// The pool: one starter each at P and RP plus the extra slots, over the dollar column in roto.
TEST_F(CalcPlayerTableTest, TablePercentilesSpreadOverStartersAndExtraSlots)
{
    struct Case {
        double extraP;
        std::vector<double> expected;  // by dollars, best first
    };
    // The pool is 2 + extraP and the step between ranks is 1 / (pool - 1): a pool of 3 gives 1,
    // 0.5, 0, and players beyond the pool stay at 0. A pool of 11 is larger than the four rows, so
    // the step becomes 1/4 and the last player keeps 0.25.
    const Case cases[] = {{0, {1, 0, 0, 0}}, {1, {1, 0.5, 0, 0}}, {2, {1, 2.0 / 3, 1.0 / 3, 0}}, {9, {1, 0.75, 0.5, 0.25}}};
    for (const Case& c : cases) {
        League().SetValue(QStringLiteral("P"), 1);
        League().SetValue(QStringLiteral("RP"), 1);
        League().ResetAdditionalPosAllowed(-1);
        // Must follow the reset, which would wipe the value again.
        League().setAdditionalPosAllowed(QStringLiteral("P"), c.extraP);
        // FP is 0 in every row, so ranking by points instead of dollars could not produce the
        // expected order by design.
        auto t = MakePlayerTable("1", {{"POS"}, {"$", nullptr, "#.0"}, {"FP", nullptr, "#.0"}, {"Percentile"}},
                                 {{"P", 40, 0, 0}, {"P", 30, 0, 0}, {"P", 20, 0, 0}, {"P", 10, 0, 0}});
        // This table is not built by the helper above, so every column the calculation uses has to
        // be put into the cache here.
        gColumnIndexes.POS = t->ColIndex(QStringLiteral("POS"));
        gColumnIndexes.Dollar = t->ColIndex(QStringLiteral("$"));
        gColumnIndexes.FP = t->ColIndex(QStringLiteral("FP"));
        gColumnIndexes.Percentile = t->ColIndex(QStringLiteral("Percentile"));
        Calculations::CalcTablePercentiles(*t);
        for (int32_t r = 0; r < 4; ++r)
            EXPECT_NEAR(t->NumberRawRow(r, gColumnIndexes.Percentile), c.expected[size_t(r)], 1e-9)
                << c.extraP << " row " << r;
    }
}

}  // namespace
