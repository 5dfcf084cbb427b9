#include "players/PlayerSelectItem.h"

#include <gtest/gtest.h>

namespace {

const PlayerSelectItem::Catalog kTables = {
    {"fbplayers", {"playerid", "playername", "position", "notes"}},
    {"fbprojections", {"playerid", "recyd", "receptions"}},
    {"fbteams", {"league", "byeweek"}},
};

TEST(PlayerSelectItemTest, TheStoredFormsComeBackWithEveryNameQuoted)
{
    const struct {
        const char* item;
        const char* rebuilt;
    } cases[] = {
        {"FBPlayers.playerId AS playerId", "[FBPlayers].[playerId] AS [playerId]"},
        {"FBPlayers.playerName", "[FBPlayers].[playerName]"},
        {"position", "[position]"},
        {"[FBPlayers].[position]", "[FBPlayers].[position]"},
        {"NULL AS Frozen", "NULL AS [Frozen]"},
        {"NULL", "NULL"},
        {"''", "''"},
        {"'0'", "'0'"},
        {"'O''Neil'", "'O''Neil'"},
        {"ROUND(1.0 * FBProjections.recYd / NULLIF(FBProjections.receptions, 0), 1)",
         "ROUND( 1.0 * [FBProjections].[recYd] / NULLIF( [FBProjections].[receptions] , 0 ) , 1 )"},
        {"(FBProjections.recYd + 2 * FBProjections.receptions) - 1e3",
         "( [FBProjections].[recYd] + 2 * [FBProjections].[receptions] ) - 1e3"},
        {"round(FBTeams.byeWeek / 16.0, 1) as bye", "ROUND( [FBTeams].[byeWeek] / 16.0 , 1 ) AS [bye]"},
    };
    for (const auto& c : cases) {
        const std::optional<QString> rebuilt = PlayerSelectItem::Rebuilt(QString::fromLatin1(c.item), kTables);
        ASSERT_TRUE(rebuilt) << c.item;
        EXPECT_EQ(*rebuilt, QString::fromLatin1(c.rebuilt)) << c.item;
    }
}

TEST(PlayerSelectItemTest, AnythingElseIsRefused)
{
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
             "FBPlayers.playerId = 1",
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
