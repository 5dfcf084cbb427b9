/*
 * Checks the small helpers for number entry, arrays, timing and tagged values. Two local functions
 * turn integer lists into variant arrays and back, so that expectations read as plain lists, and
 * the fixture's message record shows which prompts a helper raised.
 */
#include "CommonFixture.h"
#include "common/CpuTime.h"
#include "common/DataCheck.h"
#include "common/TagValue.h"
#include "common/VectorUtility.h"
#include "platform/runtime/Convert.h"

using rt::Variant;
using rt::VariantArray;

namespace {

class SmallUtilitiesTest : public CommonFixture {};

Variant vector(std::initializer_list<int32_t> values)
{
    VariantArray elements;
    for (int32_t v : values)
        elements.push_back(Variant(v));
    return Variant(std::move(elements));
}

// Converts each element with CLng, so an expected list checks the values and not the element type.
std::vector<int32_t> numbers(const Variant& v)
{
    std::vector<int32_t> out;
    for (const Variant& e : v.arrayValue())
        out.push_back(rt::CLng(e));
    return out;
}

TEST_F(SmallUtilitiesTest, IsInvalidNumberChecksTheTextAndTheRange)
{
    // Text that is no number is invalid and prompts, while 10.5 lies above the limit of 10 and is
    // refused silently.
    struct Case {
        const char* entry;
        bool invalid;
        bool message;
    } cases[] = {{"$5", true, true}, {"5", false, false}, {"10", false, false},
                 {"10.5", true, false}, {"abc", true, true}, {"", true, true}};
    for (const Case& c : cases) {
        messages.shown.clear();
        EXPECT_EQ(DataCheck::IsInvalidNumber(c.entry, 1, 10), c.invalid) << c.entry;
        EXPECT_EQ(messages.prompts(), c.message ? QStringList{"This value must be a number"} : QStringList{}) << c.entry;
    }
}

TEST_F(SmallUtilitiesTest, EmptyArraysAndDebugMessages)
{
    EXPECT_FALSE(DataCheck::IsEmptyArray(vector({0})));
    EXPECT_TRUE(DataCheck::IsEmptyArray(Variant(VariantArray{})));
    EXPECT_TRUE(DataCheck::IsEmptyArray(Variant()));

    gDebugWord = "5";
    DataCheck::DebugMessage("5");
    DataCheck::DebugMessage("6");
    // The word is a global, so it is emptied before another test can see it.
    gDebugWord.clear();
    EXPECT_EQ(messages.prompts(), QStringList{"5"});
}

TEST_F(SmallUtilitiesTest, SplitVectorClampsTheEndAndWritesItBack)
{
    Variant ten = vector({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // An end of -1 stands for the last element: it comes back as 9, just as 20 is cut to 9.
    int32_t to = -1;
    EXPECT_EQ(numbers(VectorUtility::SplitVector(ten, 3, to)), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(to, 9);
    to = 20;
    EXPECT_EQ(numbers(VectorUtility::SplitVector(ten, 8, to)), (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(to, 9);
    // A start beyond the last index, like one beyond the end position, gives the Integer 0 instead
    // of an array; the two calls together raise a single prompt.
    to = 5;
    EXPECT_TRUE(VectorUtility::SplitVector(ten, 12, to).identical(Variant(int16_t(0))));
    to = 2;
    EXPECT_TRUE(VectorUtility::SplitVector(ten, 4, to).identical(Variant(int16_t(0))));
    EXPECT_EQ(messages.prompts(), QStringList{"In SplitVector():  fromPos is greater than toPos"});
}

TEST_F(SmallUtilitiesTest, MergeVectorsSkipsOneElementVectors)
{
    EXPECT_EQ(numbers(VectorUtility::MergeVectors(vector({1, 2, 3}), vector({4, 5}))),
              (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // A one-element vector adds nothing, and two of them give a lone 0 in an array, whereas two
    // default variants give a plain Integer 0.
    EXPECT_EQ(numbers(VectorUtility::MergeVectors(vector({7}), vector({4, 5}))), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(numbers(VectorUtility::MergeVectors(vector({1, 2}), Variant())), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(numbers(VectorUtility::MergeVectors(vector({7}), vector({8}))), (std::vector<int32_t>{0}));
    EXPECT_TRUE(VectorUtility::MergeVectors(Variant(), Variant()).identical(Variant(int16_t(0))));
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    VariantArray halves{Variant(2.5), Variant(3.5)};
    EXPECT_EQ(numbers(VectorUtility::MergeVectors(Variant(halves), Variant())), (std::vector<int32_t>{2, 4}));
}

TEST_F(SmallUtilitiesTest, StopwatchMeasuresOnlyWhenOn)
{
    CpuTime watch;
    watch.StartTime();
    EXPECT_EQ(watch.GetTime(), "");
    watch.TurnOn(true);
    watch.clear();
    EXPECT_GE(rt::CDbl(Variant(watch.GetTime())), 0.0);
    watch.EndTime("label");
    // Read after EndTime; switching the watch off must leave this text as it is.
    QString last = watch.GetTime();
    watch.TurnOn(false);
    EXPECT_EQ(watch.GetTime(), last);

    TagValue pair;
    pair.setTag("QB");
    pair.setValue(Variant(3.5));
    EXPECT_EQ(pair.tag(), "QB");
    EXPECT_TRUE(pair.Value().identical(Variant(3.5)));
}

}  // namespace
