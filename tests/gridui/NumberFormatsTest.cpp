/*
 * Checks number formatting by exact text: tables of values go through the one-decimal format and
 * the two that bracket negatives.
 */
#include "gridui/NumberFormats.h"

#include <gtest/gtest.h>

namespace {

using rt::Variant;

TEST(NumberFormatsTest, OneDecimalDropsATrailingPoint)
{
    // 12.04 rounds to 12.0 and loses the point and zero, while the half in the text "7.25" rounds
    // up to 7.3.
    const std::pair<Variant, const char*> cases[] = {
        {Variant(12.0), "12"}, {Variant(12.04), "12"}, {Variant(12.36), "12.4"},
        {Variant(-0.5), "-0.5"}, {Variant(3.0), "3"}, {Variant("7.25"), "7.3"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(GuiHelper::FormatOneDecimal(value), expected) << expected;
}

TEST(NumberFormatsTest, NegativesInParentheses)
{
    // The suffix comes last, after the bracket: -3 with "x" gives (3.0)x and (3.0%)x.
    struct Case {
        double value;
        const char* suffix;
        const char* plain;
        const char* percent;
    } cases[] = {
        {-12.5, "", "(12.5)", "(12.5%)"},
        {12.5, "", "12.5", "12.5%"},
        {0, " pts", "0.0 pts", "0.0% pts"},
        {-3, "x", "(3.0)x", "(3.0%)x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GuiHelper::FormatNegativeInParens(Variant(c.value), "0.0", c.suffix), c.plain);
        EXPECT_EQ(GuiHelper::FormatPercentNegativeInParens(Variant(c.value), "0.0", c.suffix), c.percent);
    }
}

}  // namespace
