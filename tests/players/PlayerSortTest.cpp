/*
 * Checks the sorting and selecting of a player table by building small tables in memory and
 * comparing the results with lists of record numbers. A result names records by their place in the
 * rows given to table(), counted from 0, so {2, 0} means the third row, then the first. SortBy
 * changes the display order held by the table, while SortByField returns an order. The display
 * order and the cached orders that earlier calls leave behind affect later calls in the same test.
 */
#include "PlayerTableFixture.h"

#include <gtest/gtest.h>

namespace {

using rt::Variant;

IndexVector records(std::initializer_list<int32_t> list)
{
    return IndexVector(list);
}

// Column 0 "playerId", 1 "VAL" numeric ("#.#"), 2 "TXT" plain text, 3 "POS", 4 "TIE" numeric with
// equal values.
std::unique_ptr<PlayerS> table(std::initializer_list<std::initializer_list<Variant>> rows)
{
    return MakePlayerTable("2", {{"playerId"}, {"VAL", "VAL", "#.#"}, {"TXT"}, {"POS"}, {"TIE", "TIE", "0"}}, rows);
}

TEST(PlayerSort, NumericAndTextColumnsSortByTheirFormat)
{
    auto t = table({{int32_t(1), "9", "9", "QB", 1.0},
                    {int32_t(2), "10", "10", "QB", 1.0},
                    {int32_t(3), "", "Smith", "QB", 1.0},
                    {int32_t(4), 2.5, "smith", "QB", 1.0}});
    struct Case {
        const char* name;
        int32_t column;
        bool ascending;
        IndexVector order;
    } cases[] = {
        // "", 2.5, 9, 10: an empty cell reads 0.
        {"numeric ascending", 1, true, records({2, 3, 0, 1})},
        {"numeric descending", 1, false, records({1, 0, 3, 2})},
        // By character codes: "10" < "9", upper case first.
        {"text ascending", 2, true, records({1, 0, 2, 3})},
        {"text descending", 2, false, records({3, 2, 0, 1})},
        {"equal values keep their order ascending", 4, true, records({0, 1, 2, 3})},
        {"equal values keep their order descending", 4, false, records({0, 1, 2, 3})},
    };
    // The format decides the kind of sort: "9" and "10" are given as text in columns 1 and 2
    // alike, yet 9 comes before 10 only in column 1, which has a numeric format.
    for (const Case& c : cases) {
        EXPECT_EQ(t->NumericCol(c.column), c.column == 1 || c.column == 4) << c.name;
        EXPECT_EQ(t->SortByField(c.column, c.ascending), c.order) << c.name;
    }
}

TEST(PlayerSort, ColumnSortsAreCachedUnderTheirKeys)
{
    auto t = table({{int32_t(1), 3.0, "", "QB", 5.0}, {int32_t(2), 1.0, "", "QB", 5.0}, {int32_t(3), 2.0, "", "QB", 5.0}});
    EXPECT_EQ(t->SortByField(1, true), records({1, 2, 0}));
    EXPECT_EQ(t->SortByField(1, false), records({0, 2, 1}));
    EXPECT_EQ(t->SortByField(1, true), records({1, 2, 0}));
    EXPECT_TRUE(t->sortCache().Exists(QStringLiteral("2 col:1 asc:True")));
    EXPECT_TRUE(t->sortCache().Exists(QStringLiteral("2 col:1 asc:False")));

    // Equal values keep the order the sort starts from: the first time the display order, later the
    // cached order of the same key; an extra key keeps an order of its own.
    t->SortBy(1, false);  // display order 0, 2, 1
    // All TIE values are 5, so the result shows the starting order itself, here the display order.
    EXPECT_EQ(t->SortByField(4, true), records({0, 2, 1}));
    t->SortBy(1, true);  // display order 1, 2, 0
    EXPECT_EQ(t->SortByField(4, true), records({0, 2, 1}));
    // The suffix makes a key with no cached order yet, so the ties start from the current display
    // order 1, 2, 0 and not from the 0, 2, 1 cached for the plain key.
    EXPECT_EQ(t->SortByField(4, true, QStringLiteral("-draftintel")), records({1, 2, 0}));
    EXPECT_TRUE(t->sortCache().Exists(QStringLiteral("2 col:4 asc:True-draftintel")));

    // A changed value moves the player at the next sort of the same key.
    t->SetTextMatrixRawRow(1, 1, QStringLiteral("9"));
    // Record 1 rises from 1 to 9, so the values 2, 3, 9 belong to records 2, 0, 1. The cached
    // order may be the start of the sort but not its result.
    EXPECT_EQ(t->SortByField(1, true), records({2, 0, 1}));
}

TEST(PlayerSort, GroupSortsTakeOnePositionsPlayers)
{
    auto t = table({{int32_t(1), 3.0, "", "QB", 0.0},
                    {int32_t(2), 1.0, "", "TE", 0.0},
                    {int32_t(3), 2.0, "", "QB", 0.0},
                    {int32_t(4), 5.0, "", "qb", 0.0}});
    // Record 3 has the highest value, 5, but its position is "qb": a match that ignored case would
    // put it first.
    EXPECT_EQ(t->SortByFieldByGroup(1, 3, QStringLiteral("QB"), false), records({0, 2}));
    EXPECT_TRUE(t->sortCache().Exists(QStringLiteral("2 col:1 group:3 groupValue:QB asc:False")));
    EXPECT_EQ(t->SortByFieldByGroup(1, 3, QStringLiteral("TE"), true), records({1}));
    // No match gives no records rather than record 0.
    EXPECT_TRUE(t->SortByFieldByGroup(1, 3, QStringLiteral("K"), true).empty());
}

TEST(PlayerSort, SelectionMatchesWholeValuesExactly)
{
    auto t = table({{int32_t(1), 0.0, "", "QB", 0.0},
                    {int32_t(2), 0.0, "", "Q", 0.0},
                    {int32_t(3), 0.0, "", "TE", 0.0},
                    {int32_t(4), 0.0, "", "qb", 0.0},
                    {int32_t(5), 0.0, "", "QB", 0.0}});
    // The text is a list split at commas, and the matches come in record order. "Q" below finds
    // record 1 alone, although it is also a part of "QB".
    EXPECT_EQ(t->SelectByField(3, QStringLiteral("QB,TE")), records({0, 2, 4}));
    EXPECT_EQ(t->SelectByField(3, QStringLiteral("Q")), records({1}));
    EXPECT_TRUE(t->SelectByField(3, QStringLiteral("K,DL")).empty());
}

TEST(PlayerSort, DisplaySortAndVectorSorts)
{
    auto t = table({{int32_t(1), 3.0, "b", "QB", 0.0}, {int32_t(2), 1.0, "a", "QB", 0.0}, {int32_t(3), 2.0, "c", "QB", 0.0}});
    t->SortBy(-1, true);
    EXPECT_EQ(t->GetRealRow(0), 0);
    t->SortBy(2, false);
    EXPECT_EQ((IndexVector{t->GetRealRow(0), t->GetRealRow(1), t->GetRealRow(2)}), records({2, 0, 1}));

    IndexVector some = records({0, 1});
    // The vector is both the set of records to sort and the result. Record 2 is not in it and must
    // not be added.
    t->SortByFieldUsingVector(1, some, true);
    EXPECT_EQ(some, records({1, 0}));
    IndexVector none;
    t->SortByFieldUsingVectorString(2, none, true);
    EXPECT_TRUE(none.empty());
}

TEST(PlayerSort, AnEmptyTableSortsToNoRecords)
{
    auto t = table({});
    EXPECT_TRUE(t->SortByField(1, true).empty());
    EXPECT_TRUE(t->SelectByField(3, QStringLiteral("QB")).empty());
}

}  // namespace
