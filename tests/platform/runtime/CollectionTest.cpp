#include "platform/runtime/Collection.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/RaisedNumber.h"

#include <QStringList>

#include <gtest/gtest.h>


namespace rt {
namespace {

class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        params.Add(12, QStringLiteral("teamCount"));
        params.Add(Variant::null(), QStringLiteral("minBidValue"));
        params.Add("unkeyed");
        params.Add(3.5, QStringLiteral("QB"));
    }

    QStringList keys() const
    {
        QStringList k;
        for (const Collection::Entry& e : params)
            k << e.key.value_or(QStringLiteral("-"));
        return k;
    }

    Collection params;
};

TEST_F(CollectionTest, KeysIgnoreCaseAndIndexesStartAtOne)
{
    EXPECT_EQ(params.Count(), 4);
    EXPECT_TRUE(params.Item("TEAMCOUNT").identical(Variant(12)));
    EXPECT_TRUE(params.Item("qb").identical(Variant(3.5)));
    EXPECT_TRUE(params.Item("minbidvalue").isNull());
    EXPECT_TRUE(params.Item(1).identical(Variant(12)));
    EXPECT_TRUE(params.Item(3).identical(Variant("unkeyed")));
    EXPECT_TRUE(params.Contains("Qb"));
    EXPECT_FALSE(params.Contains("RB"));
    EXPECT_EQ(keys(), QStringList({"teamCount", "minBidValue", "-", "QB"}));
}

TEST_F(CollectionTest, FailuresCarryTheRuntimeNumbers)
{
    EXPECT_EQ(RaisedNumber([&] { params.Add(1, QStringLiteral("TeamCount")); }), errDuplicateKey);
    EXPECT_EQ(RaisedNumber([&] { params.Item("RB"); }), errInvalidCall);
    EXPECT_EQ(RaisedNumber([&] { params.Remove("RB"); }), errInvalidCall);
    EXPECT_EQ(RaisedNumber([&] { params.Item(0); }), errSubscript);
    EXPECT_EQ(RaisedNumber([&] { params.Item(5); }), errSubscript);
    EXPECT_EQ(RaisedNumber([&] { params.Remove(5); }), errSubscript);
    EXPECT_EQ(params.Count(), 4);  // a refused Add leaves the collection as it was
}

TEST_F(CollectionTest, RemoveAndAddMovesAnEntryToTheEnd)
{
    params.Remove("TEAMCOUNT");
    params.Add(10, QStringLiteral("teamCount"));
    EXPECT_EQ(keys(), QStringList({"minBidValue", "-", "QB", "teamCount"}));
    EXPECT_TRUE(params.Item("QB").identical(Variant(3.5)));
    EXPECT_TRUE(params.Item("teamcount").identical(Variant(10)));
    params.Remove(1);
    EXPECT_TRUE(params.Item("QB").identical(params.Item(2)));
    EXPECT_FALSE(params.Contains("minBidValue"));
    params.Add(0, QStringLiteral("minBidValue"));
    EXPECT_EQ(params.Count(), 4);
}

}  // namespace
}  // namespace rt
