/*
 * Exports small SQLite tables to script files and compares the resulting text with the exact
 * INSERT statements expected. A table built from SQL passes through RowScript::CreateInserts into
 * a ScriptFile, and the committed file is read back as Windows-1252 text. The cases cover the
 * literal written for a value, the layout of whole rows, tables that give no output, and what
 * stays on disk when a script is never committed. Files live in the fixture's temporary folder, so
 * names need to differ only within one test.
 */
#include "tools/export/RowScript.h"

#include "tools/export/ScriptFile.h"

#include "ExportFixture.h"

namespace {

class RowScriptTest : public ExportTest {
protected:
    // Leaves the script on disk as the table name plus .sql, so a test can inspect its raw bytes
    // afterwards; a second call for the same table replaces that file.
    QString insertsOf(db::Database& database, const QString& table)
    {
        const QString file = path(table + ".sql");
        ScriptFile script(file);
        RowScript::CreateInserts(database, table, script);
        // Must come before the read: until the commit, the target path still holds its previous
        // content or nothing.
        script.Commit();
        return readScript(file);
    }
};

// One column per case: the statement shows the column line of one name and the value's literal.
TEST_F(RowScriptTest, EachTypeWritesItsValueForm)
{
    // NULL becomes an empty string for text and dates but 0 for numbers and booleans. REAL keeps
    // 15 significant digits, so 0.1 + 0.2 gives 0.3, while SINGLE keeps 7, so 3.14159274101257
    // gives 3.141593. A date at midnight loses its time, and a time on 1899-12-30 loses its date.
    const struct {
        const char* type;
        // Pasted unquoted into the INSERT, so SQLite evaluates expressions such as char(8230), the
        // ellipsis that is expected back as three dots.
        const char* stored;  // an SQL literal
        const char* expected;
    } cases[] = {
        {"TEXT", "'O''Brien'", "'O''Brien'"},
        {"TEXT", "NULL", "''"},
        {"MEMO", "NULL", "''"},
        {"DATETIME", "NULL", "''"},
        {"BOOLEAN", "NULL", "0"},
        {"BOOLEAN", "-1", "1"},
        {"BOOLEAN", "0", "0"},
        {"INTEGER", "NULL", "0"},
        {"REAL", "NULL", "0"},
        {"TEXT", "'Wait' || char(8230) || ' C:\\temp'", "'Wait... C:\\temp'"},
        {"MEMO", "'two' || char(13, 10) || 'lines'", "'two\r\nlines'"},
        {"DATETIME", "'2016-08-01'", "'8/1/2016'"},
        {"DATETIME", "'2016-08-01 15:04:05'", "'8/1/2016 3:04:05 PM'"},
        {"DATE", "'2016-08-01 00:30:00'", "'8/1/2016 12:30:00 AM'"},
        {"DATETIME", "'1899-12-30 09:30:00'", "'9:30:00 AM'"},
        {"INTEGER", "-42", "-42"},
        {"LONG", "3000000000", "3000000000"},
        {"REAL", "0.1 + 0.2", "0.3"},
        {"REAL", "25.0", "25"},
        {"REAL", "-2.5", "-2.5"},
        {"REAL", "1234567.125", "1234567.125"},
        {"REAL", "123456789.123456789", "123456789.123457"},
        {"SINGLE", "0.100000001490116", "0.1"},
        {"SINGLE", "3.14159274101257", "3.141593"},
        {"SINGLE", "1234567.0", "1234567"},
        {"BLOB", "x'00ff10'", "X'00FF10'"},
        // Text that a number column holds, but no number, is quoted so that it cannot break the line.
        {"REAL", "'n/a'", "'n/a'"},
        {"REAL", "'12.50'", "12.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.stored);
        // The case's index in the array gives each database its own file name.
        const QString name = QStringLiteral("V%1").arg(&c - cases);
        db::DatabaseRef database = createDatabase(name + ".sqlite", QStringLiteral("CREATE TABLE V (v %1); INSERT INTO V "
                                                                                  "VALUES (%2)")
                                                                       .arg(c.type, c.stored));
        EXPECT_EQ(insertsOf(*database, "V").toStdString(),
                  std::string("INSERT INTO V (\r\n[v]\r\n) VALUES ( \r\n") + c.expected + ");\r\n\r\n");
    }
}

TEST_F(RowScriptTest, EveryRowIsOneStatementFollowedByAnEmptyLine)
{
    db::DatabaseRef database = createDatabase("rows.sqlite",
                                              "CREATE TABLE P (playerId INTEGER, name TEXT, FP REAL);"
                                              "INSERT INTO P VALUES (1, 'Zoë Smith', 12.5), (2, 'Al Jones', NULL);"
                                              "CREATE TABLE Empty (a INTEGER);"
                                              "CREATE TABLE PdfFiles (name TEXT, pdffile BLOB);"
                                              "INSERT INTO PdfFiles VALUES ('guide', x'25504446');"
                                              "CREATE TABLE PdfFilesExample (name TEXT);"
                                              "INSERT INTO PdfFilesExample VALUES ('guide');");
    const QString expected = QStringLiteral("INSERT INTO P (\r\n[playerId],[name],[FP]\r\n) VALUES ( \r\n1,'Zoë Smith',12.5);\r\n\r\n"
                                            "INSERT INTO P (\r\n[playerId],[name],[FP]\r\n) VALUES ( \r\n2,'Al Jones',0);\r\n\r\n");
    // The row order and the NULL FP written as 0 are part of the comparison.
    EXPECT_EQ(insertsOf(*database, "P"), expected);
    // Windows-1252 without a byte-order mark.
    QFile written(path("P.sql"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("INSERT INTO P"));
    // In Windows-1252 ë is the single byte EB; UTF-8 would give two bytes, C3 AB.
    EXPECT_TRUE(bytes.contains("'Zo\xEB Smith'"));

    // Empty has no rows, but the other two hold one each and must still export nothing.
    for (const char* table : {"Empty", "PdfFiles", "PdfFilesExample"})
        EXPECT_EQ(insertsOf(*database, table), "") << table;
}

TEST_F(RowScriptTest, AnUncommittedScriptLeavesThePreviousFile)
{
    const QString file = path("kept.sql");
    writeFile(file, "previous\r\n");
    {
        // The inner scope destroys the script without a commit before the folder is checked.
        ScriptFile script(file);
        script.Write(u"replacement");
    }
    EXPECT_EQ(readScript(file), "previous\r\n");
    // No temporary file may remain beside the kept one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.sql"});
    // A missing folder is reported at construction, before anything is written.
    EXPECT_THROW({ ScriptFile missingFolder(path("no such folder/out.sql")); }, rt::Error);
}

}  // namespace
