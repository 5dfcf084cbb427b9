/*
 * Checks the SQL text that SchemaScript builds for tables, indexes and primary key flags, using
 * small SQLite databases made from literal DDL. The expected strings are exact, down to CRLF line
 * ends, tabs and stray blanks, so a change of layout shows up as well as a change of meaning. One
 * test goes the whole way round: it exports tables through ExportCommands into a ScriptFile, adds
 * the indexes, commits, loads the script with sqlite3 and reads the rows back from the new
 * database.
 */
#include "tools/export/SchemaScript.h"

#include "tools/export/ExportCommands.h"
#include "tools/export/ScriptFile.h"

#include "ExportFixture.h"

#include "platform/runtime/Convert.h"

namespace {

using SchemaScriptTest = ExportTest;

TEST_F(SchemaScriptTest, CreateTableDeclaresEachColumnByItsType)
{
    // The expected strings fix the type mapping. A declared length is kept, so CHAR(3) becomes
    // varchar(3), while TEXT without a length gets 255 and MEMO or LONGTEXT gets 500. INT and
    // SMALLINT become INTEGER, but BIGINT becomes LONG. The two MSys cases expect an empty script,
    // and their different spelling shows that the system prefix is matched without regard to case.
    const struct {
        const char* definition;
        const char* table;
        const char* expected;
    } cases[] = {
        {"CREATE TABLE T (a LONG, b VARCHAR(50))", "T",
         "DROP TABLE IF EXISTS T;\r\nCREATE TABLE IF NOT EXISTS T (\r\n\t[a] LONG,\r\n\t[b] varchar(50));\r\n"},
        {"CREATE TABLE Notes (m MEMO, l LONGTEXT, t TEXT(255), plain TEXT, c CHAR(3))", "Notes",
         "DROP TABLE IF EXISTS Notes;\r\nCREATE TABLE IF NOT EXISTS Notes (\r\n\t[m] varchar(500),\r\n"
         "\t[l] varchar(500),\r\n\t[t] varchar(255),\r\n\t[plain] varchar(255),\r\n\t[c] varchar(3));\r\n"},
        {"CREATE TABLE Kinds (f BOOLEAN, y YESNO, i INT, s SMALLINT, b BIGINT, r REAL, x FLOAT, n NUMERIC,"
         " d DATE, h TIME, w DATETIME)",
         "Kinds",
         "DROP TABLE IF EXISTS Kinds;\r\nCREATE TABLE IF NOT EXISTS Kinds (\r\n\t[f] BOOLEAN,\r\n\t[y] BOOLEAN,\r\n"
         "\t[i] INTEGER,\r\n\t[s] INTEGER,\r\n\t[b] LONG,\r\n\t[r] DOUBLE,\r\n\t[x] DOUBLE,\r\n\t[n] DOUBLE,\r\n"
         "\t[d] DATETIME,\r\n\t[h] DATETIME,\r\n\t[w] DATETIME);\r\n"},
        // Types without an entry keep their own declaration, never the column before's.
        {"CREATE TABLE Odd (a INTEGER, pdf BLOB, cost CURRENCY, s SINGLE, untyped)", "Odd",
         "DROP TABLE IF EXISTS Odd;\r\nCREATE TABLE IF NOT EXISTS Odd (\r\n\t[a] INTEGER,\r\n\t[pdf] BLOB,\r\n"
         "\t[cost] CURRENCY,\r\n\t[s] SINGLE,\r\n\t[untyped] );\r\n"},
        {"CREATE TABLE One (\"first name\" TEXT(20))", "One",
         "DROP TABLE IF EXISTS One;\r\nCREATE TABLE IF NOT EXISTS One (\r\n\t[first name] varchar(20));\r\n"},
        {"CREATE TABLE MSysObjects (a INTEGER)", "MSysObjects", ""},
        {"CREATE TABLE msysQueries (a INTEGER)", "msysQueries", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // The table name also names the file, and the names in the list all differ, so no case
        // meets a table left by another one.
        db::DatabaseRef database = createDatabase(QString::fromUtf8(c.table) + ".sqlite", c.definition);
        // The whole text is compared, including the blank that a column without a type leaves
        // before the closing parenthesis.
        EXPECT_EQ(SchemaScript::CreateTable(*database, c.table).toStdString(), c.expected);
    }
}

TEST_F(SchemaScriptTest, CreateTableOfAMissingTableRaises)
{
    // The database is made outside EXPECT_THROW, so an rt::Error raised during setup cannot pass
    // for the expected one.
    db::DatabaseRef database = createDatabase("empty.sqlite", "CREATE TABLE T (a INTEGER)");
    EXPECT_THROW(SchemaScript::CreateTable(*database, "Missing"), rt::Error);
}

// Indexes are numbered by position per table, the primary index first, system tables passed over.
TEST_F(SchemaScriptTest, CreateIndexesNumbersEveryIndexOfEveryTable)
{
    // SQLite keeps no separate index for an INTEGER PRIMARY KEY, yet the script must give T one on
    // id as T_Idx0, which moves T_years to T_Idx1. The count starts again at 0 for each table, so
    // U_code becomes U_Idx0. Bare has no index and adds no lines.
    db::DatabaseRef database = createDatabase("indexes.sqlite",
                                              "CREATE TABLE T (id INTEGER PRIMARY KEY, year INTEGER, playerId INTEGER);"
                                              "CREATE INDEX T_years ON T (year, playerId);"
                                              "CREATE TABLE MSysIndexed (a INTEGER);"
                                              "CREATE INDEX MSysIndexed_a ON MSysIndexed (a);"
                                              "CREATE TABLE U (code TEXT, \"first name\" TEXT);"
                                              "CREATE UNIQUE INDEX U_code ON U (code);"
                                              "CREATE TABLE Bare (a INTEGER);"
                                              "CREATE TABLE W (\"first name\" TEXT);"
                                              "CREATE INDEX W_name ON W (\"first name\");");
    // The original index names are not carried over; the script uses the table name, "_Idx" and
    // the position. Only the column with a blank in its name is quoted, plain ones stay bare.
    EXPECT_EQ(SchemaScript::CreateIndexes(*database).toStdString(),
              "DROP INDEX IF EXISTS T_Idx0; \r\n"
              "CREATE UNIQUE INDEX IF NOT EXISTS T_Idx0 ON T( id);\r\n"
              "DROP INDEX IF EXISTS T_Idx1; \r\n"
              "CREATE INDEX IF NOT EXISTS T_Idx1 ON T( year, playerId);\r\n"
              "DROP INDEX IF EXISTS U_Idx0; \r\n"
              "CREATE UNIQUE INDEX IF NOT EXISTS U_Idx0 ON U( code);\r\n"
              "DROP INDEX IF EXISTS W_Idx0; \r\n"
              "CREATE INDEX IF NOT EXISTS W_Idx0 ON W( \"first name\");\r\n");

    // Tables with neither a primary key nor an index must give an empty string, not blank lines.
    db::DatabaseRef bare = createDatabase("bare.sqlite", "CREATE TABLE A (x TEXT); CREATE TABLE B (y INTEGER)");
    EXPECT_EQ(SchemaScript::CreateIndexes(*bare), "");
}

// A name that is no plain identifier (a keyword, a blank, a quote, a bracket) cannot change what a
// statement does: it is quoted, and the tables come back whole in the other edition's database.
TEST_F(SchemaScriptTest, NamesThatCannotStandBareAreQuotedAndTheScriptLoads)
{
    // Each name breaks a different form of quoting. Order and Group are keywords, "a]b" would end
    // a bracketed name at its second character, and the doubled quotes in say "hi" stand for one
    // quote each. The name with semicolons, if written bare, would run a DROP of the table Safe.
    db::DatabaseRef database = createDatabase(
        "names.sqlite",
        "CREATE TABLE \"Order\" (id INTEGER, \"Group\" TEXT(10));"
        "CREATE UNIQUE INDEX o_id ON \"Order\" (id);"
        "CREATE TABLE \"Player Notes\" (\"note text\" TEXT(40), \"a]b\" LONG, \"say \"\"hi\"\"\" TEXT(5));"
        "CREATE INDEX n_note ON \"Player Notes\" (\"note text\", \"a]b\");"
        "CREATE TABLE \"T; DROP TABLE Safe; --\" (x INTEGER);"
        "CREATE TABLE Safe (x INTEGER);"
        "INSERT INTO \"Order\" VALUES (1, 'G''s');"
        "INSERT INTO \"Player Notes\" VALUES ('late', 2, 'yo');"
        "INSERT INTO \"T; DROP TABLE Safe; --\" VALUES (3);"
        "INSERT INTO Safe VALUES (4)");
    const QString script = path("names.sql");
    {
        ScriptFile file(script);
        for (const char* table : {"Order", "Player Notes", "T; DROP TABLE Safe; --", "Safe"})
            ExportCommands::ExportTable(*database, table, file);
        // The indexes follow the tables because CREATE INDEX needs its table to exist when the
        // script is run from top to bottom.
        file.Write(SchemaScript::CreateIndexes(*database));
        // Commit is the last call on the file, and the end of the block destroys the ScriptFile
        // before the script is read below.
        file.Commit();
    }
    // Plain names keep their form.
    const QString text = readScript(script);
    EXPECT_TRUE(text.contains("CREATE TABLE IF NOT EXISTS Safe (\r\n\t[x] INTEGER);")) << text.toStdString();
    EXPECT_TRUE(text.contains("INSERT INTO Safe (\r\n[x]\r\n")) << text.toStdString();

    // The script is loaded into other.bin and not into names.sqlite, so the rows checked below
    // come from the INSERT statements in the script.
    const Sqlite3Run run = readWithSqlite3(path("other.bin"), script);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join('\n').toStdString();
    db::DatabaseRef other = db::Database::Open(path("other.bin"), false, true);
    // Gives the first row of a query with its fields joined by a bar, for example "1|G's". The end
    // test comes before the field loop, so a query without rows gives an empty string and the
    // comparison fails instead of reading past the end.
    auto row = [&](const char* sql) {
        db::Recordset rs = other->OpenRecordset(QString::fromUtf8(sql));
        QStringList values;
        for (int i = 0; !rs.Eof() && i < rs.FieldCount(); ++i)
            values << rt::CStr(rs[i]);
        return values.join('|');
    };
    EXPECT_EQ(row("SELECT id, \"Group\" FROM \"Order\""), "1|G's");
    EXPECT_EQ(row("SELECT \"note text\", \"a]b\", \"say \"\"hi\"\"\" FROM \"Player Notes\""), "late|2|yo");
    EXPECT_EQ(row("SELECT x FROM \"T; DROP TABLE Safe; --\""), "3");
    EXPECT_EQ(row("SELECT x FROM Safe"), "4");
    // Index names are made from the table name, so the one for Player Notes contains a blank and
    // has to be quoted too. A count of 2 means that both were created.
    EXPECT_EQ(row("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN ('Order_Idx0', 'Player Notes_Idx0')"),
              "2");
}

TEST_F(SchemaScriptTest, IsPrimaryKeyAnswersForBareNamesOfTheTable)
{
    // T has a key of two columns, and either one must answer True by itself. The index on note
    // shows that being indexed does not make a column part of the key.
    db::DatabaseRef database = createDatabase("keys.sqlite",
                                              "CREATE TABLE T (year INTEGER, playerId INTEGER, note TEXT,"
                                              " PRIMARY KEY (year, playerId));"
                                              "CREATE INDEX T_note ON T (note);"
                                              "CREATE TABLE MSysKeys (id INTEGER PRIMARY KEY)");
    // The answer is the text "True" or "False", not a bool. Names are compared exactly: "[year]",
    // "Year" and the table "t" all give "False", though SQLite itself ignores case in names. A
    // system table gives "False" even for its real key.
    const struct {
        const char* table;
        const char* column;
        const char* expected;
    } cases[] = {
        {"T", "year", "True"},   {"T", "playerId", "True"}, {"T", "note", "False"},
        {"T", "[year]", "False"}, {"T", "Year", "False"},   {"t", "year", "False"},
        {"MSysKeys", "id", "False"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SchemaScript::IsPrimaryKey(*database, c.table, c.column), c.expected) << c.table << "." << c.column;
}

}  // namespace
