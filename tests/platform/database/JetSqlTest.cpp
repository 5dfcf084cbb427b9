/*
 * Compares the SQL text produced from Jet statements, and the alias table read out of them, with
 * literal expected results. Both functions work on text alone, so no database is opened.
 */
#include "platform/database/JetSql.h"

#include <gtest/gtest.h>

namespace {

TEST(JetSqlTest, RewritesOnlyConstantsOutsideQuotesAndComments)
{
    struct Case {
        const char* jet;
        // Bare true becomes (-1), a bare false becomes 0, and #8/1/2016# becomes '2016-08-01'.
        // Quoted text, bracketed or qualified names, comments and a hash pair that holds no date
        // stay exactly as written.
        const char* sqlite;
    } cases[] = {
        {"update G set visible = true, editable=-1 where system =  false",
         "update G set visible = (-1), editable=-1 where system =  0"},
        {"select 'true', \"false\", [True], t.true, isTrue from t -- true", "select 'true', \"false\", [True], t.true, isTrue from t -- true"},
        {"select * from U where d > #8/1/2016# and note = 'a#b#'", "select * from U where d > '2016-08-01' and note = 'a#b#'"},
        {"select 'O''Neil true' from t where x = TRUE", "select 'O''Neil true' from t where x = (-1)"},
        {"select * from t where d = #not a date#", "select * from t where d = #not a date#"},
        {"select 1", "select 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::JetSql::ToSqlite(c.jet), c.sqlite) << c.jet;
}

TEST(JetSqlTest, FindsTheAliasOfEveryTableReference)
{
    struct Case {
        const char* sql;
        // Keys are table names in lower case; values keep the case of the alias, or of the table's
        // own name when it has none. Tables inside parentheses and subqueries count too.
        QHash<QString, QString> aliases;
    } cases[] = {
        {"select * from FBRosters a, Teams b where a.teamId=b.teamId", {{"fbrosters", "a"}, {"teams", "b"}}},
        {"select * from (FBPlayers p inner join FBProjections as j on p.playerId = j.playerId) "
         "left outer join InSeasonCalcs on p.playerId = InSeasonCalcs.playerId order by 1",
         {{"fbplayers", "p"}, {"fbprojections", "j"}, {"inseasoncalcs", "InSeasonCalcs"}}},
        {"select * from [League Params] where 1=0", {{"league params", "League Params"}}},
        {"select x from t where y in (select y from u v)", {{"t", "t"}, {"u", "v"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::JetSql::TableAliases(c.sql), c.aliases) << c.sql;
}

}  // namespace
