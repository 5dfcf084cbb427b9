/*
 * Loads player tables from the demo league databases and checks them against SQL run directly on
 * the same league. A typical test opens a demo league, changes its tables with SQL, loads one type
 * with demo.load or several with loadTogether, then compares columns, cells, role columns and
 * messages. The league database, the league settings and the player type map are shared state
 * outside the tables, so the order of change, reload and load matters. Tests skip themselves when
 * the shipped databases are not there. Cells are read from two matrices: the current values and a
 * copy of the values as read.
 */
#include "players/PlayerTableLoader.h"

#include "DemoLeagueTables.h"
#include "common/GenericDb.h"
#include "platform/runtime/Convert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs a query that gives one number and returns it as an int. It serves for counts and also for
// single ids, such as the lowest player id of a type.
int count(const QString& sql, const db::Params& params = {})
{
    return rt::CLng(GenericDb::QueryValue(gLeagueDb, sql, params));
}

// The players the join of the sport's tables gives for a type, and the grid rows of its views.
int expectedPlayers(const QString& s, int type)
{
    // The joins are inner joins, so a player without a projection, a known position or a known
    // team is not counted. The sport's prefix is put into the table names, since names cannot be
    // bound as parameters; the type is bound.
    return count(QStringLiteral("select count(*) from %1Players p join %1Projections j on j.playerId=p.playerId "
                                "join %1Positions o on o.position=p.position join %1Teams t on t.teamName=p.teamName "
                                "where o.positionCategoryId=?")
                     .arg(s),
                 {type});
}

int expectedColumns(const QString& s, int type, const QString& views)
{
    // The views come as a ready SQL list with its parentheses and quotes, such as
    // "('Ids','Any1')". The count depends on the fantasy system of the current league, so the demo
    // league must be open when this is called.
    return count(QStringLiteral("select count(*) from %1GridColumns where positionCategoryId=? and fantasySystem=? "
                                "and viewName in %2")
                     .arg(s, views),
                 {type, rt::CStr(League().val(QStringLiteral("fantasySystem")))});
}

// Two tables hold the same columns (also in the slots past the last one), role columns and cells
// of both matrices (also in the records and columns past the last ones, up to the given bounds).
void expectSameTable(const PlayerS& table, const PlayerS& expected, int columnBound, int recordBound)
{
    // The sizes must agree before cells are compared. A failed ASSERT leaves this helper only; the
    // calling test goes on after it.
    ASSERT_EQ(table.cols(), expected.cols());
    ASSERT_EQ(table.rows(), expected.rows());
    // A bound larger than the table makes the loop go on past the last column, where a table that
    // was larger before could still hold old entries. A bound of 0 compares just the columns in
    // use.
    for (int c = 0; c < std::max(columnBound, expected.cols()); ++c) {
        const ColumnInfo& info = table.colInfo(c);
        const ColumnInfo& want = expected.colInfo(c);
        EXPECT_EQ(info.colKey(), want.colKey()) << c;
        EXPECT_EQ(info.fieldName(), want.fieldName()) << c;
        EXPECT_EQ(info.DatabaseName(), want.DatabaseName()) << c;
        EXPECT_EQ(info.viewName(), want.viewName()) << c;
        EXPECT_EQ(info.Format(), want.Format()) << c;
        EXPECT_EQ(info.Visible(), want.Visible()) << c;
        EXPECT_EQ(info.Editable(), want.Editable()) << c;
    }
    // The role getters are kept as member pointers with a name, so that one loop can call each on
    // both tables and a failure names the role that differs.
    const std::pair<const char*, int32_t (PlayerS::*)() const> roles[] = {
        {"Frozen", &PlayerS::GetFrozenCol},       {"VAM", &PlayerS::GetVAMCol},
        {"effVAM", &PlayerS::GetEffVAMCol},       {"EAV$", &PlayerS::GetEAVCol},
        {"FP", &PlayerS::GetFPCol},               {"ADP", &PlayerS::GetADPCol},
        {"POS", &PlayerS::GetPositionCol},        {"playerId", &PlayerS::GetPlayerIdCol},
        {"PLAYER", &PlayerS::GetPlayerNameCol},   {"Drafted", &PlayerS::GetDraftedCol},
        {"UserOverrides", &PlayerS::GetUserOverridesCol}};
    for (const auto& [name, role] : roles)
        EXPECT_EQ((table.*role)(), (expected.*role)()) << name;
    for (int r = 0; r < std::max(recordBound, expected.rows()); ++r) {
        for (int c = 0; c < std::max(columnBound, expected.cols()); ++c) {
            // Compares the values themselves and not their text, in the current matrix and then in
            // the as-read copy, so a difference that both would show as the same text can still be
            // found.
            EXPECT_TRUE(table.getPlayerArray().Value(r, c).identical(expected.getPlayerArray().Value(r, c))) << r << "," << c;
            EXPECT_TRUE(table.getOrigPlayerArray().Value(r, c).identical(expected.getOrigPlayerArray().Value(r, c)))
                << r << "," << c;
        }
    }
    EXPECT_EQ(table.Dirty(), expected.Dirty());
}

// Every table of the edition loaded at once into new tables.
std::vector<std::unique_ptr<PlayerS>> loadTogether(int types)
{
    // The first vector owns the tables and the second lends them to the loader. Growing the first
    // moves the unique_ptrs but not the tables they own, so the plain pointers stay valid. A
    // table's place in the list is its type, which is how the tests index the result.
    std::vector<std::unique_ptr<PlayerS>> tables;
    std::vector<PlayerS*> loading;
    for (int type = 0; type < types; ++type)
        loading.push_back(tables.emplace_back(std::make_unique<PlayerS>()).get());
    PlayerTableLoader::ReadTables(loading);
    return tables;
}

// One sport's demo league: its prefix in table names, its database file and its number of player
// types. The types run from 0 to types - 1.
struct DemoEdition {
    const char* sport;
    const char* file;
    int types;
};
constexpr DemoEdition demoEditions[] = {{"FB", "customfdb.mdb", 7}, {"BB", "custombdb.mdb", 2}};

TEST(PlayerTableLoaderTest, EveryFootballTableLoadsFromTheDemoLeague)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    // The type map is made before the loads, because the test later looks up the loaded ids in it.
    PlayerModule::CreatePlayerTypeMap();
    for (int type = 0; type < 7; ++type) {
        SCOPED_TRACE(type);
        // Messages gather in the demo object, so they are cleared for each type; otherwise the
        // message of an empty pool would be counted again at the next type.
        demo.messages.shown.clear();
        const auto table = demo.load(type);
        const int players = expectedPlayers(QStringLiteral("FB"), type);
        // These are the views of a league before the season. In season the columns come in two
        // passes with other views, as a later test shows.
        const int columns = expectedColumns(QStringLiteral("FB"), type, QStringLiteral("('Ids','Preseason','Any','Any1','Any2')"));
        ASSERT_EQ(table->cols(), columns);
        if (players == 0) {
            // An empty pool keeps one empty record and says so.
            EXPECT_EQ(table->rows(), 1);
            ASSERT_EQ(demo.messages.shown.size(), 1u);
            EXPECT_TRUE(demo.messages.shown[0].prompt.startsWith(QStringLiteral("Your setup excluded all teams")));
            continue;
        }
        EXPECT_TRUE(demo.messages.shown.empty());
        ASSERT_EQ(table->rows(), players);
        // Looking up each column by its own key must lead back to the same index. Two columns with
        // one key would fail here, because the lookup can give just one of them.
        for (int c = 0; c < table->cols(); ++c)
            EXPECT_EQ(table->ColIndex(table->colInfo(c).colKey()), c);
        const int bye = table->ColIndex(QStringLiteral("Bye"));
        for (int r = 0; r < table->rows(); ++r) {
            const int32_t id = table->GetPlayerId(r);
            EXPECT_EQ(table->PlayerIdToRow(id), r);
            // Records follow the players table's id order, whatever the positions' order.
            if (r > 0) {
                // The comparison is strict, so it rules out a player loaded twice as well as a
                // wrong order.
                EXPECT_LT(table->GetPlayerId(r - 1), id);
            }
            // The as-read copy holds every cell as read.
            for (int c = 0; c < table->cols(); ++c) {
                // The Frozen column is left out because its cell need not match the as-read copy;
                // its value is checked on its own below.
                if (c != table->GetFrozenCol()) {
                    EXPECT_EQ(table->getOrigPlayerArray().Text(r, c), table->TextMatrixRawRow(r, c)) << c;
                }
            }
            EXPECT_EQ(PlayerModule::GetPlayerTypeIndex(id), type);
            EXPECT_FALSE(rt::CBool(rt::Variant(table->TextMatrixRawRow(r, table->GetFrozenCol()))));
            EXPECT_EQ(table->TextMatrixRawRow(r, table->GetDraftedCol()), QString());
            if (bye >= 0) {
                // The bye week is checked only for types that have this column, since ColIndex
                // gives a negative index for a missing key.
                EXPECT_TRUE(table->TextMatrixRawRow(r, bye).startsWith(u'B'));
            }
        }
        EXPECT_TRUE(table->colInfo(table->GetFrozenCol()).Editable());
        EXPECT_FALSE(table->Dirty());
    }
    // An id that belongs to no player gives -1, which cannot be mistaken for type 0.
    EXPECT_EQ(PlayerModule::GetPlayerTypeIndex(-7), -1);
}

TEST(PlayerTableLoaderTest, AReloadThatFindsNoPlayerShowsNoneOfTheLastLoad)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    PlayerModule::CreatePlayerTypeMap();
    const auto table = demo.load(0);
    ASSERT_GT(table->rows(), 1);
    const int name = table->ColIndex(QStringLiteral("PLAYER"));
    ASSERT_GE(name, 0);
    ASSERT_FALSE(table->TextMatrixRawRow(0, name).isEmpty());

    // Without projections the inner join finds no player at all. The same table object is then
    // read again, so the cells of its first load are still at hand to be left behind by mistake.
    demo.league().Execute(QStringLiteral("delete from FBProjections"));
    table->ReadData(QStringLiteral("0"), 0);

    // One record remains even for an empty pool, so a row count alone would not show whether the
    // first player of the last load is still in it. Each of its cells must be empty.
    ASSERT_EQ(table->rows(), 1);
    for (int c = 0; c < table->cols(); ++c)
        EXPECT_EQ(table->TextMatrixRawRow(0, c), QString()) << table->colInfo(c).colKey().toStdString();
}

TEST(PlayerTableLoaderTest, BothBaseballTablesLoadFromTheDemoLeague)
{
    DemoLeagueTables demo("BB", "custombdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    for (int type = 0; type < 2; ++type) {
        SCOPED_TRACE(type);
        const auto table = demo.load(type);
        // An empty pool would still give one record, so the test asks for far more than that to
        // know that real players were loaded.
        EXPECT_GT(table->rows(), 100);
        EXPECT_EQ(table->cols(),
                  expectedColumns(QStringLiteral("BB"), type, QStringLiteral("('Ids','Preseason','Any','Any1','Any2')")));
        EXPECT_GE(table->GetPlayerIdCol(), 0);
    }
    // The messages are not cleared between the two loads, so this covers both types.
    EXPECT_TRUE(demo.messages.shown.empty());
}

TEST(PlayerTableLoaderTest, OneLeagueBaseballPoolKeepsRosteredPlayersOfTheOtherLeague)
{
    DemoLeagueTables demo("BB", "custombdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    // Picks the National League player with the lowest id among the players of type 0, the type
    // loaded below. His position category must match that type, or he would be missing for another
    // reason than his league.
    const int32_t nlPlayer = count(QStringLiteral("select min(p.playerId) from BBPlayers p join BBTeams t on "
                                                  "t.teamName=p.teamName join BBPositions o on o.position=p.position "
                                                  "where t.league='NL' and o.positionCategoryId=0"));
    demo.league().Execute(QStringLiteral("update BBLeagueParameters set leagueType='AL'"));
    demo.league().Execute(QStringLiteral("insert into BBRosters (playerId, teamId) values (?, (select min(teamId) from Teams))"),
                          {nlPlayer});
    // In season, so that the batters' period tables join too.
    demo.league().Execute(QStringLiteral("update InSeason set dayNo=3"));
    // The league settings and the day were changed by SQL behind the program's back, so the demo
    // is reloaded before the table is read. Changes to the grid columns in other tests need no
    // such step.
    demo.reload();
    const auto table = demo.load(0);
    const int32_t lg = table->ColIndex(QStringLiteral("LG"));
    ASSERT_GE(lg, 0);
    int others = 0;
    for (int r = 0; r < table->rows(); ++r)
        others += table->TextMatrixRawRow(r, lg) != QLatin1String("AL");
    // Exactly one record may be outside the American League, and the next check finds the rostered
    // player in the table. Together they show that he is kept and that other players of his league
    // are not.
    EXPECT_EQ(others, 1);
    EXPECT_GE(table->PlayerIdToRow(nlPlayer), 0);
    EXPECT_GT(table->rows(), 100);
}

TEST(PlayerTableLoaderTest, InSeasonSecondPassAppendsItsColumnsOnce)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    demo.league().Execute(QStringLiteral("update InSeason set dayNo=5"));
    // The player must be of type 0, because his recommendation is looked for in the table of that
    // type.
    const int32_t someone = count(QStringLiteral("select min(p.playerId) from FBPlayers p join FBPositions o on "
                                                 "o.position=p.position where o.positionCategoryId=0"));
    demo.league().Execute(QStringLiteral("insert into InSeasonRecs (playerId, recommendation) values (?, 'Start')"),
                          {someone});
    demo.reload();
    const auto table = demo.load(0);
    // In season the columns come in two passes. The first takes the views in this list, the second
    // appends those of the next list, so the expected total is the sum of both counts.
    const int first = expectedColumns(QStringLiteral("FB"), 0, QStringLiteral("('Ids','Preseason','Any1')"));
    const int second = expectedColumns(QStringLiteral("FB"), 0, QStringLiteral("('Any2','AnyInseason','7 Day','30 Day','YTD')"));
    ASSERT_EQ(table->cols(), first + second);
    // Counts the id columns in the finished table. If the second pass brought the "Ids" view
    // again, this count would be above that of the grid rows.
    int idColumns = 0;
    for (int c = 0; c < table->cols(); ++c)
        idColumns += table->colInfo(c).viewName() == QLatin1String("Ids");
    EXPECT_EQ(idColumns, expectedColumns(QStringLiteral("FB"), 0, QStringLiteral("('Ids')")));
    const int recommendation = table->ColIndex(QStringLiteral("Recommendation"));
    // The first pass fills the indexes 0 to first - 1, so an index of first or more shows that the
    // column came with the second pass.
    ASSERT_GE(recommendation, first);
    // The cell is found through the player's id and not at a fixed record, so this also shows that
    // the second pass put its value in the right player's record.
    EXPECT_EQ(table->TextMatrixRawRow(table->PlayerIdToRow(someone), recommendation), QStringLiteral("Start"));
}

TEST(PlayerTableLoaderTest, RosteredPlayersShowTheirTeamNumber)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    // Team numbers differ from team ids, so the mark shows which one was used.
    demo.league().Execute(QStringLiteral("update Teams set teamNumber = 13 - teamNumber"));
    // The subtraction turns number 4 into 9 and 9 into 4, and no whole number stays the same,
    // since 13 is odd. The number is read after the change, so the expected mark is the new one.
    const int32_t teamId = count(QStringLiteral("select min(teamId) from Teams"));
    const int32_t teamNumber = count(QStringLiteral("select teamNumber from Teams where teamId=?"), {teamId});
    const auto before = demo.load(1);
    // The first load serves only to find a player of type 1; any record would do, as long as the
    // table has it. The roster row is added afterwards, and the second load must show it.
    const int32_t rb = before->GetPlayerId(3);
    demo.league().Execute(QStringLiteral("insert into FBRosters (playerId, teamId) values (?, ?)"), {rb, teamId});
    const auto table = demo.load(1);
    const auto other = demo.load(2);
    EXPECT_EQ(table->TextMatrixRawRow(table->PlayerIdToRow(rb), table->GetDraftedCol()), QString::number(teamNumber));
    // The roster holds one player of type 1, so no record of type 2 may carry a mark.
    for (int r = 0; r < other->rows(); ++r)
        EXPECT_EQ(other->TextMatrixRawRow(r, other->GetDraftedCol()), QString());
}

TEST(PlayerTableLoaderTest, FrozenFieldWithoutFrozenColumnWritesNoCell)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    // Changing the column's name takes the Frozen role away, and the role getter then gives a
    // negative index. The column itself stays in the grid.
    demo.league().Execute(QStringLiteral("update FBGridColumns set colName='Frozen flag' where colName='Frozen'"));
    const auto table = demo.load(0);
    EXPECT_LT(table->GetFrozenCol(), 0);
    // Column 0 is where a value would land if the missing role were taken as index 0. It must
    // still equal the as-read copy in each record.
    for (int r = 0; r < table->rows(); ++r)
        EXPECT_EQ(table->TextMatrixRawRow(r, 0), table->getOrigPlayerArray().Text(r, 0));
}

// The grid-column table is part of the league file: what its database names hold is read as
// column names of the player tables, never run as SQL of its own.
TEST(PlayerTableLoaderTest, ADatabaseNameThatIsNoPlayerColumnLoadsEmptyAndIsLogged)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    const auto before = demo.load(0);
    const int notes = before->ColIndex(QStringLiteral("Notes"));
    const int player = before->ColIndex(QStringLiteral("PLAYER"));
    ASSERT_GE(notes, 0);
    // The four texts are a subquery, a joining of strings, a call of a function, and a column of a
    // table that is not a player table. Functions are not refused as such: the tests below load
    // columns that use ROUND and IIf.
    for (const char* hostile : {"(select 'leaked ' || count(*) from sqlite_master)", "FBPlayers.notes || 'x'",
                                "hex(FBPlayers.playerName)", "Teams.name"}) {
        SCOPED_TRACE(hostile);
        demo.league().Execute(QStringLiteral("update FBGridColumns set databaseName=? where colKey='Notes'"),
                              {QString::fromLatin1(hostile)});
        const auto table = demo.load(0);
        // A refused column must not cost the rest of the table: the same records load, the column
        // keeps its index, and the player names stay as they were. Only the cells of Notes are
        // empty.
        ASSERT_EQ(table->rows(), before->rows());
        ASSERT_EQ(table->ColIndex(QStringLiteral("Notes")), notes);
        for (int r = 0; r < table->rows(); ++r) {
            EXPECT_EQ(table->TextMatrixRawRow(r, notes), QString()) << r;
            EXPECT_EQ(table->TextMatrixRawRow(r, player), before->TextMatrixRawRow(r, player)) << r;
        }
    }
    QFile log(gDataFolder + QStringLiteral("/err.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("The player column Notes is left empty")));
}

// A refused column is named to the user once: at the load that first meets it, and not again
// at the next loads of the same league.
TEST(PlayerTableLoaderTest, TheUserIsToldOnceOfEachColumnThatLoadsEmpty)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    // The update names no position category, so it reaches the Notes column of each type that has
    // one. The seven tables loaded together must still lead to one message, not one for each
    // table.
    demo.league().Execute(QStringLiteral("update FBGridColumns set databaseName='hex(FBPlayers.playerName)' where colKey='Notes'"));
    const QString told = QStringLiteral("These player columns stay empty, because what they read is not made of the player "
                                        "tables' columns:\nNotes: \"hex(FBPlayers.playerName)\"");
    demo.messages.shown.clear();
    loadTogether(7);
    EXPECT_EQ(demo.messages.prompts(), QStringList{told});
    demo.messages.shown.clear();
    // Loads once more in both ways, all together and one alone, because neither may repeat the
    // message.
    loadTogether(7);
    demo.load(0);
    EXPECT_EQ(demo.messages.prompts(), QStringList());
}

// Comparisons between the operands of an item load their values, as SQL computes them.
TEST(PlayerTableLoaderTest, AColumnThatComparesLoadsItsValues)
{
    // Each case gives the text as the grid column holds it and the same expression for the query
    // below, with the short table names. For a receiver with 40 receptions and 500 yards the cases
    // give 12.5, "many", 1, NULL, 1 (500 is more than 40 * 10) and 0 (40 is not below 20). An
    // alias such as "AS often" does not change the value.
    const struct {
        const char* databaseName;
        const char* expected;  // of the player p and the projections j
    } cases[] = {
        {"IIf(FBProjections.receptions > 0, ROUND(1.0 * FBProjections.recYd / FBProjections.receptions, 1), 0)",
         "iif(j.receptions > 0, round(1.0 * j.recYd / j.receptions, 1), 0)"},
        {"IIf(FBProjections.receptions >= 40, 'many', 'few') AS often", "iif(j.receptions >= 40, 'many', 'few')"},
        {"IIf(FBPlayers.position = 'WR', 1, 0)", "iif(p.position = 'WR', 1, 0)"},
        {"IIf(FBPlayers.position <> 'WR', FBProjections.recYd, NULL)", "iif(p.position <> 'WR', j.recYd, NULL)"},
        {"IIf(FBProjections.recYd<=FBProjections.receptions*10, -1, 1)", "iif(j.recYd <= j.receptions * 10, -1, 1)"},
        {"FBProjections.receptions < 20", "j.receptions < 20"},
    };
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    const int wideReceivers = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.databaseName);
        demo.league().Execute(QStringLiteral("update FBGridColumns set databaseName=? where colKey='Notes'"),
                              {QString::fromLatin1(c.databaseName)});
        demo.messages.shown.clear();
        const auto table = demo.load(wideReceivers);
        // No message means that the expression was accepted. Without this check, a refused column
        // would show up only as wrong cells.
        EXPECT_EQ(demo.messages.prompts(), QStringList());
        const int notes = table->ColIndex(QStringLiteral("Notes"));
        ASSERT_GE(notes, 0);
        ASSERT_GT(table->rows(), 1);
        for (int r = 0; r < table->rows(); ++r) {
            const rt::Variant expected = GenericDb::QueryValue(
                gLeagueDb,
                QStringLiteral("select %1 from FBPlayers p join FBProjections j on j.playerId=p.playerId where p.playerId=?")
                    .arg(QLatin1String(c.expected)),
                {table->GetPlayerId(r)});
            // NULL must show as an empty text. The case with <> gives NULL for each player whose
            // position is 'WR', so this branch is needed for the wide receivers.
            EXPECT_EQ(table->TextMatrixRawRow(r, notes), expected.isNull() ? QString() : rt::CStr(expected)) << r;
        }
    }
}

// The positions table is joined only for the columns that read it: those show each player's
// position values, and the others the same players either way.
TEST(PlayerTableLoaderTest, AColumnOfThePositionsTableShowsThePlayersPositionValues)
{
    // The cases name the positions table in full, leave the table out, use it inside a
    // calculation, and last read a column of the players table that needs no positions table. For
    // type 2 the calculation is 2 * 1.5 = 3.0.
    const struct {
        const char* databaseName;
        const char* expected;  // of the player p and the position o
    } cases[] = {{"FBPositions.positionId", "o.positionId"},
                 {"positionId", "o.positionId"},
                 {"ROUND(FBPositions.positionCategoryId * 1.5, 1)", "round(o.positionCategoryId * 1.5, 1)"},
                 {"FBPlayers.position", "p.position"}};
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    for (const int type : {0, 2}) {
        const auto before = demo.load(type);
        const int notes = before->ColIndex(QStringLiteral("Notes"));
        ASSERT_GE(notes, 0);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.databaseName);
            demo.league().Execute(QStringLiteral("update FBGridColumns set databaseName=? where colKey='Notes'"),
                                  {QString::fromLatin1(c.databaseName)});
            const auto table = demo.load(type);
            // An extra join could drop players or repeat them, so the number of records and the id
            // in each must be the same as in the load before the change.
            ASSERT_EQ(table->rows(), before->rows());
            for (int r = 0; r < table->rows(); ++r) {
                EXPECT_EQ(table->GetPlayerId(r), before->GetPlayerId(r));
                const rt::Variant expected = GenericDb::QueryValue(
                    gLeagueDb,
                    QStringLiteral("select %1 from FBPlayers p join FBPositions o on o.position=p.position where p.playerId=?")
                        .arg(QLatin1String(c.expected)),
                    {table->GetPlayerId(r)});
                EXPECT_EQ(table->TextMatrixRawRow(r, notes), rt::CStr(expected)) << r;
            }
        }
    }
}

// The player tables' columns are read once per league file and schema: a column added to the file,
// or the columns of another file, are what the next load may name.
TEST(PlayerTableLoaderTest, AColumnAddedToThePlayerTablesLoadsAtTheNextLoad)
{
    struct Case {
        const char* change;
        bool reopen;
    };
    // Both cases make the same change and differ in the connection used for the next load. A list
    // of columns remembered from the first load must not be used in either case.
    const Case cases[] = {{"alter table FBPlayers add column extra TEXT", false},
                          {"alter table FBPlayers add column extra TEXT", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reopen ? "another connection" : "the same connection");
        // The demo league is opened inside the loop, so each case starts without the extra column.
        // SQLite refuses to add a second column of the same name to a table.
        DemoLeagueTables demo("FB", "customfdb.mdb");
        if (!demo.present())
            GTEST_SKIP() << "the shipped databases are not built";
        // The grid names the column before it exists, so the first load must leave it empty. That
        // load also makes the program read the tables' columns once, which the test needs before
        // it adds one.
        demo.league().Execute(QStringLiteral("update FBGridColumns set databaseName='FBPlayers.extra' where colKey='Notes'"));
        const auto before = demo.load(0);
        const int notes = before->ColIndex(QStringLiteral("Notes"));
        ASSERT_GE(notes, 0);
        EXPECT_EQ(before->TextMatrixRawRow(0, notes), QString());

        demo.league().Execute(QString::fromLatin1(c.change));
        demo.league().Execute(QStringLiteral("update FBPlayers set extra='added'"));
        // Replaces the shared connection by a new one to the same file, so the next load meets a
        // different database object.
        if (c.reopen)
            gLeagueDb = db::Database::Open(gLeagueDb->Name());
        const auto after = demo.load(0);
        EXPECT_EQ(after->TextMatrixRawRow(0, notes), QStringLiteral("added"));
    }
}

// The record slots 0 to the limit hold players: one more than the limit loads, the next brings
// the message (in season at both passes, which keep their columns).
TEST(PlayerTableLoaderTest, TooManyPlayersStopsPastTheLimitWithItsMessage)
{
    // Slots 0 to the limit are one more than the limit: with a limit of 10, 11 players fit and the
    // 12th brings the message. The two cases lie on either side of that edge.
    const struct {
        int players;
        bool message;
    } cases[] = {{PlayerTableLoader::maxPlayers + 1, false}, {PlayerTableLoader::maxPlayers + 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        DemoLeagueTables demo("FB", "customfdb.mdb");
        if (!demo.present())
            GTEST_SKIP() << "the shipped databases are not built";
        // Copies of one kicker under new ids, up to the players of the case.
        const QString kickers = QStringLiteral("select p.playerId from FBPlayers p join FBPositions o on o.position=p.position "
                                               "join FBProjections j on j.playerId=p.playerId join FBTeams t on "
                                               "t.teamName=p.teamName where o.positionCategoryId=4");
        const int32_t kicker = count(QStringLiteral("select min(playerId) from (") + kickers + u')');
        // The kickers already there count towards the total: with 30 of them and 100 wanted, 70
        // copies are made. The number must be at least 1, because the query below gives its first
        // id in any case.
        const int32_t copies = c.players - count(QStringLiteral("select count(*) from (") + kickers + u')');
        // A copy needs a row in both tables, because the join finds a player only if his
        // projection exists too. Position and team are copied with the row and so are already
        // known.
        for (const char* table : {"FBPlayers", "FBProjections"}) {
            QStringList fields;
            // Lists the table's own columns in order, with the new id in place of playerId, so the
            // copies differ from the kicker in their id alone and the insert fits whatever columns
            // the table has.
            for (const auto& field : demo.league().Fields(QLatin1String(table)))
                fields << (field.name == QLatin1String("playerId") ? QStringLiteral("n.id") : db::QuoteName(field.name));
            // The recursive query counts up from 61000 and stops at the first bound value: for 3
            // copies the bound is 61002 and the ids are 61000, 61001 and 61002. The second bound
            // value picks the one row to copy.
            demo.league().Execute(QStringLiteral("insert into %1 select %2 from %1, (with recursive ids(id) as (select 61000 "
                                                 "union all select id + 1 from ids where id < ?) select id from ids) n "
                                                 "where playerId=?")
                                      .arg(QLatin1String(table), fields.join(u',')),
                                  {61000 + copies - 1, kicker});
        }
        demo.league().Execute(QStringLiteral("update InSeason set dayNo=5"));
        demo.reload();
        demo.messages.shown.clear();
        const auto table = demo.load(4);
        // Both cases end with the same number of records: the player past the last slot is left
        // out, and those before him stay loaded.
        EXPECT_EQ(table->rows(), PlayerTableLoader::maxPlayers + 1);
        const int first = expectedColumns(QStringLiteral("FB"), 4, QStringLiteral("('Ids','Preseason','Any1')"));
        const int second = expectedColumns(QStringLiteral("FB"), 4, QStringLiteral("('Any2','AnyInseason','7 Day','30 Day','YTD')"));
        EXPECT_EQ(table->cols(), first + second);
        if (c.message) {
            // The message may come at each of the two passes, so the test looks at the first one
            // and does not fix their number.
            ASSERT_FALSE(demo.messages.shown.empty());
            EXPECT_EQ(demo.messages.shown[0].prompt, QStringLiteral("Error in array, too many players: 2500 contact customer support"));
        } else {
            EXPECT_EQ(demo.messages.prompts(), QStringList());
        }
    }
}

TEST(PlayerTableLoaderTest, AllTablesReadAtOnceAreTheTablesReadOneByOne)
{
    for (const DemoEdition& edition : demoEditions) {
        for (const bool inSeason : {false, true}) {
            SCOPED_TRACE(std::string(edition.sport) + (inSeason ? " in season" : " preseason"));
            DemoLeagueTables demo(edition.sport, edition.file);
            if (!demo.present())
                GTEST_SKIP() << "the shipped databases are not built";
            if (inSeason) {
                demo.league().Execute(QStringLiteral("update InSeason set dayNo=5"));
                demo.reload();
            }
            PlayerModule::CreatePlayerTypeMap();
            // The tables are first read one by one and then all together from the same unchanged
            // league, so any difference comes from the way of loading.
            std::vector<std::unique_ptr<PlayerS>> alone;
            for (int type = 0; type < edition.types; ++type)
                alone.push_back(demo.load(type));
            const auto together = loadTogether(edition.types);
            for (int type = 0; type < edition.types; ++type) {
                SCOPED_TRACE(type);
                // Two tables that are both empty would be equal as well, so real records are
                // required first.
                EXPECT_GT(together[size_t(type)]->rows(), 1);
                expectSameTable(*together[size_t(type)], *alone[size_t(type)], 0, 0);
                for (int r = 0; r < together[size_t(type)]->rows(); ++r)
                    EXPECT_EQ(PlayerModule::GetPlayerTypeIndex(together[size_t(type)]->GetPlayerId(r)), type);
            }
        }
    }
}

TEST(PlayerTableLoaderTest, ColumnsOfEqualSortOrderComeInTheOrderAQueryOfTheirTypeGives)
{
    for (const DemoEdition& edition : demoEditions) {
        SCOPED_TRACE(edition.sport);
        DemoLeagueTables demo(edition.sport, edition.file);
        if (!demo.present())
            GTEST_SKIP() << "the shipped databases are not built";
        const QString s = QString::fromLatin1(edition.sport);
        // Leaves only the sort values 0, 1 and 2, so many columns are equal: colId 4 and colId 7
        // both get 1.
        demo.league().Execute(QStringLiteral("update %1GridColumns set sortOrder = colId % 3").arg(s));
        const auto together = loadTogether(edition.types);
        for (int type = 0; type < edition.types; ++type) {
            SCOPED_TRACE(type);
            QStringList expected;
            // SQL does not fix the order of rows with equal sort values, so the expected order
            // cannot be worked out from the data. It is taken from a query for this type alone,
            // and the tables read together must come out in that order.
            db::Recordset rs = demo.league().OpenRecordset(
                QStringLiteral("select * from %1GridColumns where positionCategoryId = ? AND %1GridColumns.fantasySystem=? "
                               "AND viewName in ('Ids', 'Preseason', 'Any', 'Any1', 'Any2' )  order by sortOrder")
                    .arg(s),
                {type, rt::CStr(League().val(QStringLiteral("fantasySystem")))});
            for (; !rs.Eof(); rs.MoveNext())
                expected << rt::CStr(rs[QStringLiteral("colKey")]);
            QStringList keys;
            for (int c = 0; c < together[size_t(type)]->cols(); ++c)
                keys << together[size_t(type)]->colInfo(c).colKey();
            EXPECT_EQ(keys, expected);
        }
    }
}

TEST(PlayerTableLoaderTest, ATableLoadedAgainAsAnotherTypeIsTheTableAFreshLoadGives)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    // The second type has fewer players and columns, and no ADP column to take the role.
    demo.league().Execute(QStringLiteral("delete from FBGridColumns where positionCategoryId=4 and colName='ADP'"));
    PlayerModule::CreatePlayerTypeMap();
    const auto table = demo.load(1);
    const int columns = table->cols();
    const int records = table->rows();
    // Type 1 must have the ADP role, or the test could not show that the role is given up when the
    // table becomes type 4.
    ASSERT_GT(table->GetADPCol(), 0);
    // Marks a record as changed, so that the last check can show that loading clears the mark.
    table->SetRowDirty(0, true);

    table->ReadData(QStringLiteral("4"), 0);
    const auto fresh = demo.load(4);
    // The new type must be smaller in both directions; otherwise no old columns or records would
    // lie past its end, and the comparison below would prove less.
    ASSERT_LT(fresh->cols(), columns);
    ASSERT_LT(fresh->rows(), records);
    // The old sizes are the bounds, so the comparison also covers the slots that the first load
    // filled and the second does not use. They must be as in a table that never held type 1.
    expectSameTable(*table, *fresh, columns, records);
    EXPECT_FALSE(table->Dirty());
}

TEST(PlayerTableLoaderTest, ALiteralColumnEditedInOneRecordLeavesTheOtherRecordsAndTheReadCopy)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    PlayerModule::CreatePlayerTypeMap();
    const auto table = demo.load(2);
    ASSERT_GE(table->rows(), 3);
    // Looks for the first column whose database name is the SQL literal '0' instead of a column
    // name. Such a column has the same value in all records, so it could be kept once and shared.
    int literal = -1;
    for (int c = 0; c < table->cols() && literal < 0; ++c) {
        if (table->colInfo(c).DatabaseName() == QLatin1String("'0'"))
            literal = c;
    }
    ASSERT_GE(literal, 0) << "the demo league has a column of the literal '0'";
    for (int r = 0; r < table->rows(); ++r)
        ASSERT_TRUE(table->getPlayerArray().Value(r, literal).identical(rt::Variant(QStringLiteral("0")))) << r;
    // Changes one record only. If the records shared one stored value, the 5 would appear in the
    // others too, and if the as-read copy shared it, the original value would be lost.
    table->SetTextMatrixRawRow(1, literal, QStringLiteral("5"));
    for (int r = 0; r < table->rows(); ++r) {
        EXPECT_EQ(table->TextMatrixRawRow(r, literal), r == 1 ? QStringLiteral("5") : QStringLiteral("0")) << r;
        EXPECT_EQ(table->getOrigPlayerArray().Text(r, literal), QStringLiteral("0")) << r;
    }
}

}  // namespace
