/*
 * Checks how a statistic's key and the current sport select a number format, how values are put
 * into that format, and which keys count as blank projection rows. The sport comes from Edition,
 * which is shared state and not an argument, so each test that depends on it sets it first.
 * Expected formats sit in a parameter table, one generated test per entry.
 */
#include "details/HistoryKeys.h"

#include "common/Edition.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

struct FormatCase {
    const char* sport;
    const char* key;
    const char* format;
};

class HistoryKeysTest : public ::testing::TestWithParam<FormatCase> {
protected:
    // Puts football back after each case, so that a baseball case does not change the sport for
    // tests that run later in the same process.
    void TearDown() override { Edition::Set(QStringLiteral("FB"), 2016); }
};

TEST_P(HistoryKeysTest, StatFormatByKey)
{
    const FormatCase& c = GetParam();
    Edition::Set(QLatin1String(c.sport), 2016);
    EXPECT_EQ(HistoryKeys::GetStatFormat(QLatin1String(c.key)), QLatin1String(c.format)) << c.key;
}

// The same key can differ by sport: AVG has three decimals in baseball but is whole in football,
// and "Comp %" has one decimal in football but is whole in baseball.
INSTANTIATE_TEST_SUITE_P(Keys, HistoryKeysTest,
                         ::testing::Values(FormatCase{"FB", "YPRE", "0.0"}, FormatCase{"FB", "YPRU", "0.0"},
                                           FormatCase{"FB", "Comp %", "0.0"}, FormatCase{"FB", "Red %", "0.0"},
                                           FormatCase{"FB", "Points/G", "0.0"}, FormatCase{"FB", "Yards/Rush", "0.0"},
                                           FormatCase{"FB", "Sack %", "0.00"}, FormatCase{"FB", "Rush", "0"},
                                           FormatCase{"FB", "AVG", "0"}, FormatCase{"BB", "AVG", "0.000"},
                                           FormatCase{"BB", "ERA", "0.00"}, FormatCase{"BB", "WHIP", "0.00"},
                                           FormatCase{"BB", "Comp %", "0"}, FormatCase{"BB", "HR", "0"}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                             // "FB_CompPct": the sport and the key's letters, "%" as "Pct", "/" as "Per".
                             std::string name = std::string(info.param.sport) + '_';
                             // GoogleTest allows only letters, digits and underscores here and
                             // needs unique names, so blanks are dropped: "Yards/Rush" becomes
                             // FB_YardsPerRush. The cast matters because isalnum is undefined for
                             // negative char values.
                             for (const char* c = info.param.key; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                                 else if (*c == '%')
                                     name += "Pct";
                                 else if (*c == '/')
                                     name += "Per";
                             return name;
                         });

TEST(HistoryKeys, BlankProjectionRows)
{
    for (const char* key : {"Target", "YPC", "Yards/Rush", "QS", "G", "Red Zone", "Red %", "Xred Red"})
        EXPECT_TRUE(HistoryKeys::IsBlankProjectionRow(QLatin1String(key))) << key;
    // The match is exact: "red zone" fails on its case and "Targets " on its plural and trailing
    // blank.
    for (const char* key : {"Rush", "YPRU", "red zone", "Sch", "GP", "Targets "})
        EXPECT_FALSE(HistoryKeys::IsBlankProjectionRow(QLatin1String(key))) << key;
}

TEST(HistoryKeys, ValuesFormatOnlyWhenNumeric)
{
    Edition::Set(QStringLiteral("FB"), 2016);
    // 4.25 becomes 4.3, so a half is rounded up here and not to the even digit, which would give
    // 4.2.
    EXPECT_EQ(HistoryKeys::FormatStat(QStringLiteral("YPRU"), QStringLiteral("4.25")), QStringLiteral("4.3"));
    EXPECT_EQ(HistoryKeys::FormatStat(QStringLiteral("Rush"), QStringLiteral("1234.6")), QStringLiteral("1235"));
    // Text that is not a number comes back unchanged, and an empty value stays empty instead of
    // turning into 0.
    EXPECT_EQ(HistoryKeys::FormatStat(QStringLiteral("Rush"), QStringLiteral("n/a")), QStringLiteral("n/a"));
    EXPECT_EQ(HistoryKeys::FormatStat(QStringLiteral("Rush"), QString()), QString());
    EXPECT_EQ(HistoryKeys::Key(0, 10), QStringLiteral("Sch"));
    EXPECT_EQ(HistoryKeys::Key(7, 1), QString());
}

}  // namespace
