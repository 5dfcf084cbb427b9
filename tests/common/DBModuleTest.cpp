/*
 * Checks how a league database is brought to the table versions of the base database. The fixture
 * writes both databases to disk, each with an UpgradeTables list of one version per table, and
 * opens them through AppDefaults, which fills gBaseDb and gLeagueDb. A test then changes one side,
 * calls DBModule::UpgradeLeagueTables and reads the league back with league(). Failures of the
 * upgrade arrive as entries in messages.shown, not as exceptions, so the tests look there as well
 * as at the rows.
 */
#include "common/DBModule.h"

#include "CommonFixture.h"
#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "platform/runtime/Convert.h"

namespace {

// A base and a league database, opened as the program opens them; the data folder has a "." in
// its name, which the copy must not mind.
class DBModuleTest : public CommonFixture {
protected:
    // The versions differ in both directions on purpose: FBPlayers is 7 in the base and 6 in the
    // league, InSeasonBatterYTD is 3 in the base and 5 in the league. The players differ too
    // (Alpha and Beta against Old), so a row count or a name tells whose rows the league holds.
    void SetUp() override
    {
        CommonFixture::SetUp();
        folder = path("j.doe's data");
        QDir().mkpath(folder);
        const char* tables =
            "create table UpgradeTables (tableName text collate nocase, version integer);"
            "create table FBPlayers (playerId integer primary key, name text collate nocase not null);"
            "create table InSeasonBatterYTD (playerId integer, HR real);"
            "create table UpdateStatus (action text collate nocase, lastProcessedTime datetime);";
        db::Database::Create(folder + "/fdb.mdb")->Execute(QString(tables) +
            "insert into UpgradeTables values ('FBPlayers', 7), ('InSeasonBatterYTD', 3);"
            "insert into FBPlayers values (1, 'Alpha'), (2, 'Beta');"
            "insert into InSeasonBatterYTD values (1, 30);");
        db::Database::Create(folder + "/customfdb.mdb")->Execute(QString(tables) +
            "insert into UpgradeTables values ('FBPlayers', 6), ('InSeasonBatterYTD', 5);"
            "insert into FBPlayers values (9, 'Old');"
            "insert into UpdateStatus values ('dbupdate', '2016-08-01'), ('YTD', '2016-08-02'), ('7 Day', '2016-08-03');");
        db::Database::Create(folder + "/shareddb.mdb")->Close();
        // The files exist and hold their rows before the path is set and the databases are opened.
        AppDefaults().SetDataPath(folder, folder);
        AppDefaults().OpenDB();
        // The tests use both globals without a check of their own; a fatal failure here keeps the
        // test body from running.
        ASSERT_TRUE(gBaseDb && gLeagueDb);
    }

    // Undoes SetUp in reverse: the databases are closed before the common fixture ends.
    void TearDown() override
    {
        AppDefaults().CloseDB();
        CommonFixture::TearDown();
    }

    // Gives the first value of the query as text, so numbers are compared as "2" or "7". Both a
    // null and a query without rows come back as "", so an expected "" cannot tell the two apart.
    QString league(const QString& sql) { return rt::CStr(GenericDb::QueryValueOrEmpty(gLeagueDb, sql)); }

    QString folder;
};

TEST_F(DBModuleTest, TablesWithOtherVersionsAreCopiedInEitherDirection)
{
    DBModule::UpgradeLeagueTables();
    EXPECT_TRUE(messages.shown.empty()) << messages.prompts().join("\n").toStdString();
    EXPECT_EQ(league("select count(*) from FBPlayers"), "2");
    // Finds Beta by another case, which works only if the league's name column still compares
    // without case after the copy.
    EXPECT_EQ(league("select playerId from FBPlayers where name = 'BETA'"), "2");
    EXPECT_EQ(league("select version from UpgradeTables where tableName = 'fbplayers'"), "7");
    // The league had the higher number, 5, and still takes the base's 3: versions are compared for
    // being different, not for being newer.
    EXPECT_EQ(league("select version from UpgradeTables where tableName = 'InSeasonBatterYTD'"), "3");
    // The upgrade puts the 'YTD' time back from 2016-08-02 to 1990-01-01. The '7 Day' row keeps
    // its time, as no table for it is listed among the versions.
    EXPECT_EQ(league("select cast(lastProcessedTime as text) from UpdateStatus where action = 'YTD'"), "1990-01-01");
    EXPECT_EQ(league("select cast(lastProcessedTime as text) from UpdateStatus where action = '7 Day'"), "2016-08-03");

    // Equal versions now: nothing is copied again.
    gLeagueDb->Execute("insert into FBPlayers values (3, 'Gamma')");
    DBModule::UpgradeLeagueTables();
    // Gamma exists in the league only. Another copy would have replaced the rows with the base's
    // two, so 3 proves that none took place.
    EXPECT_EQ(league("select count(*) from FBPlayers"), "3");
}

TEST_F(DBModuleTest, AMissingLeagueVersionRowMeansCopyAndAddTheRow)
{
    // Only the version row goes; the table itself stays with its old row. The upgrade must
    // therefore insert a version row, since an update alone would find nothing to change.
    gLeagueDb->Execute("delete from UpgradeTables where tableName = 'FBPlayers'");
    DBModule::UpgradeLeagueTables();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(league("select count(*) from FBPlayers"), "2");
    EXPECT_EQ(league("select version from UpgradeTables where tableName = 'FBPlayers'"), "7");
    EXPECT_EQ(league("select version from UpgradeTables where tableName = 'InSeasonBatterYTD'"), "3");
}

TEST_F(DBModuleTest, ACopyThatFailsHalfWayKeepsTheOldRowsAndVersion)
{
    // The league's table refuses a row of the base's after its own rows are gone.
    gBaseDb->Execute("drop table FBPlayers; create table FBPlayers (playerId integer, name text);"
                     "insert into FBPlayers values (1, 'Alpha'), (1, 'Again')");
    // The base's new table has no primary key and so can hold playerId 1 twice, while the league's
    // table still has its key. Alpha goes in, Again is refused, and by then Old has already been
    // deleted. The checks below hold only if the delete and the inserts are undone together.
    DBModule::UpgradeLeagueTables();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.startsWith("Error in CopyDBTableSafe, sql=[INSERT INTO main.\"FBPlayers\""))
        << messages.shown[0].prompt.toStdString();
    // The prompt ends with the error number, here the one for a duplicate key.
    EXPECT_TRUE(messages.shown[0].prompt.endsWith(" 3022"));
    EXPECT_EQ(league("select name from FBPlayers"), "Old");
    EXPECT_EQ(league("select version from UpgradeTables where tableName = 'FBPlayers'"), "6");
    // The next table still gets its copy.
    EXPECT_EQ(league("select version from UpgradeTables where tableName = 'InSeasonBatterYTD'"), "3");

    // Tried again at the next start, and done once the base is right.
    gBaseDb->Execute("delete from FBPlayers where name = 'Again'");
    // The list grows over the whole test, so the first run's message must go before the second run
    // can be checked for silence.
    messages.shown.clear();
    DBModule::UpgradeLeagueTables();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(league("select version from UpgradeTables where tableName = 'FBPlayers'"), "7");
}

TEST_F(DBModuleTest, ATableMissingInTheLeagueIsReportedAndLeftForTheNextStart)
{
    // The base lists Videos as 2 and the league as 1, which asks for a copy, but the league has no
    // such table to copy into.
    gBaseDb->Execute("create table Videos (title text); insert into UpgradeTables values ('Videos', 2)");
    gLeagueDb->Execute("insert into UpgradeTables values ('Videos', 1)");
    DBModule::UpgradeLeagueTables();
    ASSERT_EQ(messages.shown.size(), 1u);
    // The statement quoted is the DELETE, the first step of the copy, so nothing has been inserted
    // when it fails. The league's version stays 1, still different from the base's 2, and the next
    // run tries again.
    EXPECT_EQ(messages.shown[0].prompt, "Error in CopyDBTableSafe, sql=[DELETE FROM main.\"Videos\"]: "
                                        "Cannot find the output table 'Videos'. 3078");
    EXPECT_EQ(league("select version from UpgradeTables where tableName = 'Videos'"), "1");
}

TEST_F(DBModuleTest, ANameFromDataCannotChangeTheStatements)
{
    // The double quote in the name would end a quoted identifier early if it were pasted in as it
    // stands. Taken whole, it is just the name of a table that the league does not have.
    const char* hostile = "FBPlayers\"; drop table UpgradeTables; --";
    gBaseDb->Execute("insert into UpgradeTables values (?, 1)", {rt::Variant(hostile)});
    DBModule::UpgradeLeagueTables();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.contains("Cannot find the output table"));
    // Two rows mean that UpgradeTables still exists and that the failed copy added no version row
    // for the odd name.
    EXPECT_EQ(league("select count(*) from UpgradeTables"), "2");
}

TEST_F(DBModuleTest, ANullVersionStopsTheLoopWithTheUpgradeMessage)
{
    // A null version is not the same as a missing row: a missing row leads to a copy, a null ends
    // the whole loop.
    gLeagueDb->Execute("update UpgradeTables set version = null where tableName = 'FBPlayers'");
    DBModule::UpgradeLeagueTables();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.startsWith("Error upgrading table='FBPlayers' ver='7', dest was ver=''\r\nMessage: "))
        << messages.shown[0].prompt.toStdString();
    EXPECT_TRUE(messages.shown[0].prompt.endsWith("\r\nPlease report this error to support@quorvantel.com"));
    // InSeasonBatterYTD comes after FBPlayers and still has its old 5, so the loop did not reach
    // it. After a copy that merely fails, the loop does go on to this table.
    EXPECT_EQ(league("select version from UpgradeTables where tableName = 'InSeasonBatterYTD'"), "5");
}

// The baseball season steps run in the build of their season only, after the copies.
TEST_F(DBModuleTest, TheBaseballSeasonStepsRunInTheBuildOfTheirSeason)
{
    const char* columns = "create table UpgradeTables (tableName text collate nocase, version integer);"
                          "create table BBGridColumns (colId integer primary key, colKey text collate nocase, "
                          "databaseName text, system integer, editable integer, positionCategoryId integer);";
    // Joins three columns into one text to compare. The databaseName 'NULL' is a text of four
    // letters; a real null would make the whole joined value null, and league() would return "".
    const char* frozenColumn = "select databaseName || ':' || system || ':' || editable from BBGridColumns where colKey='Frozen'";
    // The inner select sorts the rows before they are joined, so the expected text has a fixed
    // order. colId > 1 leaves out the Frozen row, which has its own query.
    const char* addedColumns = "select group_concat(colKey || '=' || databaseName || '@' || positionCategoryId, ' ') from "
                               "(select * from BBGridColumns where colId > 1 order by colKey, positionCategoryId)";
    // In 2013 the Frozen row is rewritten and nothing is added. In 2014 both PA rows and BB/PA
    // come over from the base, while AVG does not, and the league's own Saves+Holds-BS stays
    // 'kept' instead of becoming 'base'. In 2016 neither step runs and the league stays as it was
    // created.
    const struct {
        int season;
        const char* frozen;
        const char* added;
    } cases[] = {
        {2013, "BBProjections.calc4:0:-1", ""},
        {2014, "NULL:1:0", "BB/PA=BBProjections.bbpa@0 PA=BBProjections.pa@0 PA=BBProjections.ip@1 Saves+Holds-BS=kept@1"},
        {2016, "NULL:1:0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.season);
        // Each pass closes what SetUp or the pass before opened, before the files are removed and
        // written anew. The edition is changed before OpenDB, as this one works on bdb.mdb and
        // custombdb.mdb.
        AppDefaults().CloseDB();
        Edition::Set("BB", c.season);
        for (const char* file : {"/bdb.mdb", "/custombdb.mdb"})
            QFile::remove(folder + file);
        // UpgradeTables stays empty on both sides, so no table is copied and every change seen
        // below comes from the season steps.
        db::Database::Create(folder + "/bdb.mdb")->Execute(QString(columns) +
            "insert into BBGridColumns values (1, 'Frozen', 'NULL', 1, 0, 0), (2, 'PA', 'BBProjections.pa', 0, 0, 0), "
            "(3, 'PA', 'BBProjections.ip', 0, 0, 1), (4, 'BB/PA', 'BBProjections.bbpa', 0, 0, 0), "
            "(5, 'Saves+Holds-BS', 'base', 0, 0, 1), (6, 'AVG', 'BBProjections.avg', 0, 0, 0);");
        db::Database::Create(folder + "/custombdb.mdb")->Execute(QString(columns) +
            "insert into BBGridColumns values (1, 'Frozen', 'NULL', 1, 0, 0), (2, 'Saves+Holds-BS', 'kept', 0, 0, 1);");
        AppDefaults().SetDataPath(folder, folder);
        AppDefaults().OpenDB();
        ASSERT_TRUE(gBaseDb && gLeagueDb);
        DBModule::UpgradeLeagueTables();
        EXPECT_TRUE(messages.shown.empty()) << messages.prompts().join("\n").toStdString();
        EXPECT_EQ(league(frozenColumn), c.frozen);
        // An empty text stands for "nothing added". The query would not return "" then, because
        // the league's own Saves+Holds-BS row is still there, so the two original rows are counted
        // instead.
        if (*c.added)
            EXPECT_EQ(league(addedColumns), c.added);
        else
            EXPECT_EQ(league("select count(*) from BBGridColumns"), "2");
    }
}

}  // namespace
