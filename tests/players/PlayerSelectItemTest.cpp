/*
 * Checks PlayerSelectItem, which takes one item of a select list as text and either rebuilds it in
 * a fixed form or refuses it. Names are checked against a catalog of tables and their columns that
 * the caller passes in. The rebuilt text is then the input of two further questions: whether the
 * item is a literal, and whether it reads a given table.
 */
#include "players/PlayerSelectItem.h"

#include <gtest/gtest.h>

namespace {

// Tables and columns are listed in lower case, while the items below use mixed case. Names are
// matched without regard to case, and the rebuilt item keeps the spelling it was given.
const PlayerSelectItem::Catalog kTables = {
    {"fbplayers", {"playerid", "playername", "position", "notes"}},
    {"fbprojections", {"playerid", "recyd", "receptions"}},
    {"fbteams", {"league", "byeweek"}},
};

TEST(PlayerSelectItemTest, TheStoredFormsComeBackWithEveryNameQuoted)
{
    // literal: the rebuilt item's value is the same in every row.
    const struct {
        const char* item;
        const char* rebuilt;
        // An alias does not change the answer, so "2.5 as half" is a literal. An expression of
        // constants is not one: "1 < 2" and even "-1", which becomes a minus sign and a 1, give
        // false.
        bool literal;
    } cases[] = {
        {"FBPlayers.playerId AS playerId", "[FBPlayers].[playerId] AS [playerId]", false},
        {"FBPlayers.playerName", "[FBPlayers].[playerName]", false},
        {"position", "[position]", false},
        {"[FBPlayers].[position]", "[FBPlayers].[position]", false},
        {"NULL AS Frozen", "NULL AS [Frozen]", true},
        {"NULL", "NULL", true},
        {"[Null]", "NULL", true},
        {"''", "''", true},
        {"'0'", "'0'", true},
        {"'O''Neil'", "'O''Neil'", true},
        {"2.5 as half", "2.5 AS [half]", true},
        {"-1", "- 1", false},
        {"ROUND(1.0 * FBProjections.recYd / NULLIF(FBProjections.receptions, 0), 1)",
         "ROUND( 1.0 * [FBProjections].[recYd] / NULLIF( [FBProjections].[receptions] , 0 ) , 1 )", false},
        {"(FBProjections.recYd + 2 * FBProjections.receptions) - 1e3",
         "( [FBProjections].[recYd] + 2 * [FBProjections].[receptions] ) - 1e3", false},
        {"round(FBTeams.byeWeek / 16.0, 1) as bye", "ROUND( [FBTeams].[byeWeek] / 16.0 , 1 ) AS [bye]", false},
        {"'x' AS FBTeams", "'x' AS [FBTeams]", true},
        {"IIf(FBProjections.receptions > 0, FBProjections.recYd / FBProjections.receptions, 0) AS ypr",
         "IIF( [FBProjections].[receptions] > 0 , [FBProjections].[recYd] / [FBProjections].[receptions] , 0 ) AS [ypr]", false},
        {"IIF(position='QB',1,0)", "IIF( [position] = 'QB' , 1 , 0 )", false},
        {"FBProjections.recYd<=-1", "[FBProjections].[recYd] <= - 1", false},
        {"recYd >= 100", "[recYd] >= 100", false},
        {"recYd<>receptions", "[recYd] <> [receptions]", false},
        {"1 < 2", "1 < 2", false},
    };
    for (const auto& c : cases) {
        const std::optional<QString> rebuilt = PlayerSelectItem::Rebuilt(QString::fromLatin1(c.item), kTables);
        // The assertion ends the test here when an item is refused, so the value is not read from
        // an empty optional below.
        ASSERT_TRUE(rebuilt) << c.item;
        EXPECT_EQ(*rebuilt, QString::fromLatin1(c.rebuilt)) << c.item;
        EXPECT_EQ(PlayerSelectItem::IsLiteral(*rebuilt), c.literal) << c.item;
    }
}

TEST(PlayerSelectItemTest, AnItemReadsATableThroughItsOwnOrAnUnqualifiedColumn)
{
    // The column "position" is in both tables, while "positioncategoryid" is in one, so the
    // unqualified cases use the latter to point at a single table.
    const PlayerSelectItem::Catalog tables = {
        {"fbplayers", {"playerid", "position"}},
        {"fbpositions", {"position", "positioncategoryid"}},
    };
    const struct {
        // A table counts as read when the item names it before a column, or uses an unqualified
        // column the table has. A column of another table does not count, nor does an alias or a
        // quoted text that merely looks like such a name.
        const char* rebuilt;
        bool readsPositions;
    } cases[] = {
        {"[FBPositions].[positionCategoryId]", true},
        {"[fbpositions].[position] AS [pos]", true},
        {"[positionCategoryId]", true},
        {"ROUND( 1.0 * [positionCategoryId] , 1 )", true},
        {"[FBPlayers].[position]", false},
        {"[FBPlayers].[playerId] AS [positionCategoryId]", false},
        {"'FBPositions'", false},
        {"NULL AS [Frozen]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerSelectItem::ReadsTable(QString::fromLatin1(c.rebuilt), QStringLiteral("fbpositions"), tables),
                  c.readsPositions)
            << c.rebuilt;
}

TEST(PlayerSelectItemTest, AnythingElseIsRefused)
{
    // A refusal is an empty optional. The items fail for different reasons: a name that is not in
    // the catalog, a function that is not accepted, a comment or second statement, an operator
    // outside the known set such as "==" or "=<", unbalanced brackets or quotes, an alias that is
    // missing, repeated or misplaced, a malformed number, or no content at all. One such part is
    // enough to refuse the whole item, even when the rest is valid.
    for (const char* item : {
             "(select group_concat(name) from sqlite_master)",
             "FBPlayers.playerId; drop table FBPlayers",
             "load_extension('evil')",
             "randomblob(1000000000)",
             "FBPlayers.salary",                  // no such column
             "Teams.name",                        // not a player table
             "salary",
             "FBPlayers.playerId -- comment",
             "FBPlayers.playerId /* comment */",
             "FBPlayers.notes || 'x'",
             "FBPlayers.playerId == 1",
             "FBPlayers.playerId != 1",
             "FBPlayers.playerId < > 1",
             "FBPlayers.playerId =< 1",
             "FBPlayers.playerId >",
             "= FBPlayers.playerId",
             "\"playerId\"",
             "'unterminated",
             "ROUND(FBPlayers.playerId",
             "FBPlayers.playerId)",
             "FBPlayers.playerId AS",
             "FBPlayers.playerId AS a AS b",
             "ROUND(FBPlayers.playerId AS a)",
             "AS playerId",
             "FBPlayers.",
             ".5.5",
             "1x",
             "[FBPlayers].[player Id]",
             "[unclosed",
             "",
             "   ",
         })
        EXPECT_FALSE(PlayerSelectItem::Rebuilt(QString::fromLatin1(item), kTables)) << item;
}

}  // namespace
