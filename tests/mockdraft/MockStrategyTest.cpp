/*
 * Checks how the strategy boxes of the mock draft are turned into numbers, and how those numbers,
 * the sport and the picks already made decide the strategy and the skip. Validation works on the
 * boxes in place, so each case compares both the returned values and the texts left behind. The
 * second test sets the global edition and roster count as its input and puts them back at the end.
 */
#include "mockdraft/MockStrategy.h"

#include "common/Edition.h"
#include "league/DraftRoster.h"

#include <gtest/gtest.h>

namespace {

TEST(MockStrategyTest, BoxesFallBackToTheirDefaultsAndAreWrittenBack)
{
    struct Case {
        const char* picks;
        const char* midTierPicks;
        const char* midTier;
        int picksValue, midTierPicksValue, rank;
        const char* picksAfter;
        const char* midTierPicksAfter;
        const char* midTierAfter;
    };
    // Text that is no number, or is below the range, gives the default: 100 for both pick counts
    // and 35 for the rank. Zero is a valid mid-tier pick count but not a valid rank. Halves go to
    // even, so 2.5 becomes 2 and 3.5 becomes 4, and those boxes are rewritten, while the picks box
    // keeps "12.5" although its value is 12.
    const Case cases[] = {
        {"90", "81", "35", 90, 81, 35, "90", "81", "35"},
        {"abc", "-1", "0", 100, 100, 35, "100", "100", "35"},
        {"", "x", "abc", 100, 100, 35, "100", "100", "35"},
        {"12.5", "2.5", "3.5", 12, 2, 4, "12.5", "2", "4"},
        {"7", "0", "1", 7, 0, 1, "7", "0", "1"},
    };
    for (const Case& c : cases) {
        StrategyBoxes boxes{c.picks, c.midTierPicks, c.midTier};
        const StrategyValues values = MockStrategy::Validate(boxes);
        EXPECT_EQ(values.picks, c.picksValue) << c.picks;
        EXPECT_EQ(values.midTierPicks, c.midTierPicksValue) << c.midTierPicks;
        EXPECT_EQ(values.midTierRank, c.rank) << c.midTier;
        EXPECT_EQ(boxes.picks, c.picksAfter);
        EXPECT_EQ(boxes.midTierPicks, c.midTierPicksAfter);
        EXPECT_EQ(boxes.midTier, c.midTierAfter);
    }
}

TEST(MockStrategyTest, MyStrategyAndSkipFollowThePicksMade)
{
    struct Case {
        const char* sport;
        const char* caption;
        bool vamSwitch;
        int picksMade;
        const char* strategy;
        int skip;
    };
    // With both pick boxes at 100, the budget caption skips 34, one less than the rank of 35,
    // until 100 picks are made. The change to EAV needs baseball, the switch and 100 picks
    // together: 99 picks, the switch off or football each leave VAM.
    const Case cases[] = {
        {"FB", "VAM Budget", false, 20, "VAM", 34},
        {"FB", "VAM Budget", false, 100, "VAM", 0},
        {"BB", "VAM", true, 100, "EAV", 0},
        {"BB", "VAM", true, 99, "VAM", 0},
        {"BB", "VAM", false, 150, "VAM", 0},
        {"FB", "VAM", true, 150, "VAM", 0},
        {"FB", "ADP", true, 150, "ADP", 0},
    };
    for (const Case& c : cases) {
        Edition::Set(QString::fromLatin1(c.sport), 2016);
        // A count above 1 is taken as it stands, without reading the rosters table.
        gRosterListCount = c.picksMade;
        StrategyBoxes boxes{QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("35")};
        QString strategy;
        // Starts at a value no case expects, so a 0 afterwards was written by the call.
        int32_t skip = -1;
        MockStrategy::GetMyStrategyAndSkip(QString::fromLatin1(c.caption), c.vamSwitch, boxes, strategy, skip);
        EXPECT_EQ(strategy, c.strategy) << c.sport << " " << c.caption << " " << c.picksMade;
        EXPECT_EQ(skip, c.skip) << c.sport << " " << c.caption << " " << c.picksMade;
    }
    // Both are globals that later tests in the same process would otherwise inherit.
    gRosterListCount = -1;
    Edition::Set(QStringLiteral("FB"), 2016);
}

}  // namespace
