/*
 * Drives the database wrapper against real SQLite files and pins down the Jet behaviour laid over
 * them: error numbers, booleans, dates, functions and column names. A test builds its file with
 * create, runs SQL through Execute, and reads back through a Recordset or the count helper. Later
 * tests turn to state shared between connections, such as open transactions, read snapshots and
 * the write-ahead log, and to statement texts run more than once. In those the order of calls and
 * the scope of each object are part of the test, since transactions, snapshots and recordsets end
 * with their blocks.
 */
#include "platform/database/Database.h"
#include "platform/database/ReadSnapshot.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using db::Database;
using db::DatabaseRef;
using rt::Variant;

namespace {

// GoogleTest constructs a new fixture for each test, so each has its own directory and the name
// a.mdb can be used again and again without rows carrying over.
class DatabaseTest : public ::testing::Test {
protected:
    // Puts the new file in the test's own directory and runs the whole script, which may hold
    // several statements, in one Execute. The database comes back open; a test that wants to open
    // the file in another mode closes it first.
    DatabaseRef create(const QString& name, const QString& script)
    {
        DatabaseRef database = Database::Create(dir.filePath(name));
        database->Execute(script);
        return database;
    }

    // Gives the first column of the first row as an integer, whatever the query is, so it also
    // serves for queries such as "select id from T". The query must yield a row, because reading a
    // field past the end throws. The recordset goes with the return.
    int32_t count(Database& database, const QString& sql, const db::Params& params = {})
    {
        db::Recordset rs = database.OpenRecordset(sql, params);
        return rs[0].integerValue();
    }

    // Removes the files when the fixture is destroyed. References held by a test body are gone by
    // then, because the body's locals end before the fixture's members.
    QTemporaryDir dir;
};

TEST_F(DatabaseTest, RecordsetWalksRowsWithNullDistinctFromEmptyText)
{
    DatabaseRef database = create("a.mdb",
                                  "create table T (id integer, name text collate nocase, note text);"
                                  "insert into T values (1, 'QB', ''); insert into T values (2, 'rb', null);");
    db::Recordset rs = database->OpenRecordset("select * from T order by id");
    ASSERT_EQ(rs.FieldCount(), 3);
    EXPECT_EQ(rs.Fields(1).Name(), "name");
    // The column was created as id and is asked for as ID, so lookup by name must ignore case.
    EXPECT_TRUE(rs.Fields("ID").Value().identical(Variant(int32_t(1))));
    EXPECT_TRUE(rs["note"].identical(Variant(QString())));
    rs.MoveNext();
    EXPECT_TRUE(rs["note"].isNull());
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    // Two rows were walked with two moves, so the recordset now stands past the end. Both a read
    // and a further move throw there, rather than giving null or staying put.
    EXPECT_THROW(rs["id"], rt::Error);
    EXPECT_THROW(rs.MoveNext(), rt::Error);
}

TEST_F(DatabaseTest, AFieldReadIntoAValueOfAnyKindGivesWhatTheFieldGives)
{
    // Column v has no declared type, so it keeps each value in the kind it was written in: null,
    // integer, real, text, blob and an integer too large for 32 bits. The other columns add
    // declared types whose values do not always fit, such as 'someday' in a datetime.
    DatabaseRef database = create("a.mdb", "create table V (v, r real, flag boolean, day datetime);"
                                           "insert into V values (null, 2.5, true, '2016-08-01');"
                                           "insert into V values (7, 3, false, 42583.5);"
                                           "insert into V values (2.5, -0.0, null, 'someday');"
                                           "insert into V values ('QB', null, 0, null);"
                                           "insert into V values ('', 1e300, 1, 9000000000);"
                                           "insert into V values (x'4142', 0.1, -1, '');"
                                           "insert into V values (9000000000, 7, 0.5, 1.5);");
    // The kinds of value the target may hold beforehand. Each field is read over each of them, so
    // anything left from the old value or its type would show as a difference.
    const Variant before[] = {Variant(), Variant::null(), Variant(3.5), Variant("old"), Variant(true), Variant(rt::Date{1})};
    db::Recordset rs = database->OpenRecordset("select * from V");
    for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
        for (int k = 0; k < rs.FieldCount(); ++k) {
            const Variant expected = rs[k];
            for (const Variant& value : before) {
                // A fresh copy for each read, because ReadInto overwrites its target and the next
                // pass needs the original starting value.
                Variant into = value;
                rs.ReadInto(k, into);
                EXPECT_TRUE(into.identical(expected)) << row << "," << k << ": " << value.debugText().toStdString()
                                                      << " gave " << into.debugText().toStdString();
                // 0.0 and -0.0 compare equal, so the sign is compared on its own. A value that is
                // not a double counts as 0.0, which makes both sides false.
                EXPECT_EQ(std::signbit(into.type() == rt::VarType::Double ? into.doubleValue() : 0.0),
                          std::signbit(expected.type() == rt::VarType::Double ? expected.doubleValue() : 0.0));
            }
        }
    }
    Variant into;
    // The loop ended at Eof, so ReadInto has no row to read and must throw as the index operator
    // does.
    EXPECT_THROW(rs.ReadInto(0, into), rt::Error);
}

TEST_F(DatabaseTest, TextComparesWithoutCaseOnNocaseColumns)
{
    DatabaseRef database = create("a.mdb",
                                  "create table Teams (teamId integer primary key, name text collate nocase);"
                                  "insert into Teams (name) values ('Bowl');");
    EXPECT_EQ(count(*database, "select count(*) from Teams where name = 'BOWL'"), 1);
    // SQLite's like ignores case for ASCII letters by default, whatever the column's collation,
    // while the equality tests around it depend on collate nocase.
    EXPECT_EQ(count(*database, "select count(*) from Teams where name like 'b%'"), 1);
    // A bound value has no collation of its own, so the comparison takes the column's, just as
    // with the literal.
    EXPECT_EQ(count(*database, "select count(*) from Teams where name = ?", {Variant("bowl")}), 1);
}

TEST_F(DatabaseTest, BooleansAreMinusOneAndZeroAndJetTrueMatchesThem)
{
    DatabaseRef database = create("a.mdb", "create table G (colKey text, visible boolean, frozen yesno);");
    // One row comes from bound booleans and the next from the literals true and false. Both must
    // be stored as -1 and 0, or the count of 2 below would lose one of them.
    database->Execute("insert into G values (?, ?, ?)", {Variant("a"), Variant(true), Variant(false)});
    database->Execute("insert into G values ('b', true, false)");
    EXPECT_EQ(count(*database, "select count(*) from G where visible = -1 and frozen = 0"), 2);
    // The bare True has to become -1 while the quoted 'true' stays text. The keys are a and b, so
    // both rows pass the second condition.
    EXPECT_EQ(count(*database, "select count(*) from G where visible = True and colKey <> 'true'"), 2);
    db::Recordset rs = database->OpenRecordset("select visible, frozen from G");
    // The stored numbers come back as booleans for a column declared boolean and for one declared
    // yesno.
    EXPECT_TRUE(rs["visible"].identical(Variant(true)));
    EXPECT_TRUE(rs["frozen"].identical(Variant(false)));
}

TEST_F(DatabaseTest, DatesGoInAsIsoTextAndComeBackAsDates)
{
    DatabaseRef database = create("a.mdb", "create table U (action text collate nocase, lastProcessedTime datetime);");
    rt::Date date = rt::DateSerial(1990, 1, 1);
    database->Execute("insert into U values ('YTD', ?)", {Variant(date)});
    // The literal between hash signs is read month first: 8/1/2016 is stored as 2016-08-01.
    database->Execute("insert into U values ('7 Day', #8/1/2016#)");
    // A cast expression has no declared column type, so the stored text comes out as it is,
    // without being turned into a date.
    db::Recordset raw = database->OpenRecordset("select cast(lastProcessedTime as text) from U");
    EXPECT_EQ(raw[0].stringValue(), "1990-01-01");
    raw.MoveNext();
    EXPECT_EQ(raw[0].stringValue(), "2016-08-01");
    db::Recordset rs = database->OpenRecordset("select lastProcessedTime from U where action = 'ytd'");
    ASSERT_TRUE(rs[0].isDate());
    EXPECT_EQ(rs[0].dateValue(), date);

    // A number no date can hold stays a number.
    database->Execute("insert into U values ('far', 1e300), ('whole', 9000000000)");
    // Order by 1 sorts the two numbers by size, so 9000000000 is read first and 1e300 after the
    // move.
    db::Recordset far = database->OpenRecordset("select lastProcessedTime from U where action in ('far', 'whole') order by 1");
    EXPECT_TRUE(far[0].identical(Variant(9000000000.0))) << far[0].debugText().toStdString();
    far.MoveNext();
    EXPECT_TRUE(far[0].identical(Variant(1e300))) << far[0].debugText().toStdString();
}

TEST_F(DatabaseTest, JetFunctionsHaveJetMeaning)
{
    DatabaseRef database = create("a.mdb",
                                  "create table DatabaseVersion (asOfDate datetime);"
                                  "insert into DatabaseVersion values ('2016-08-01');");
    // Each expected value fixes the type as well as the content: val gives a double where cint
    // gives an integer. Halves go to the even neighbour, so cint(2.5) is 2. With one argument nz
    // turns null into empty text, whereas ucase passes null through.
    struct Case {
        const char* sql;
        Variant expected;
    } cases[] = {
        {"select format(asOfDate, 'mm/dd/yyyy') from DatabaseVersion", Variant("08/01/2016")},
        {"select format(1234.5, '#,##0.00')", Variant("1,234.50")},
        {"select nz(null, 0)", Variant(int32_t(0))},
        {"select nz(null)", Variant(QString())},
        {"select val('12abc')", Variant(12.0)},
        {"select cint(2.5)", Variant(int32_t(2))},
        {"select ucase('abc') || lcase('DEF')", Variant("ABCdef")},
        {"select len('abcd')", Variant(int32_t(4))},
        {"select mid('abcdef', 2, 3)", Variant("bcd")},
        {"select ucase(null)", Variant::null()},
    };
    for (const Case& c : cases) {
        db::Recordset rs = database->OpenRecordset(c.sql);
        EXPECT_TRUE(rs[0].identical(c.expected)) << c.sql << " gave " << rs[0].debugText().toStdString();
    }
    // A number no date can hold fails the statement, as the function fails in Jet.
    for (const char* sql : {"select format(1e300, 'mmmm d, yyyy')", "select format(-1e300, 'dddd')"})
        EXPECT_THROW(database->OpenRecordset(sql), rt::Error) << sql;
}

TEST_F(DatabaseTest, DuplicateColumnsOfAJoinAreNamedByAlias)
{
    DatabaseRef database = create("a.mdb",
                                  "create table FBRosters (teamId integer, playerId integer, draftOrder integer);"
                                  "create table Teams (teamId integer, teamName text);"
                                  "insert into Teams values (3, 'Bowl'); insert into FBRosters values (3, 77, 1);");
    db::Recordset rs = database->OpenRecordset(
        "select * from FBRosters a, Teams b where a.teamId=b.teamId order by draftOrder");
    // Both tables have a teamId, so each copy is named with the alias of its table. Fields(3) is
    // the first column of Teams, after the three of FBRosters.
    EXPECT_EQ(rs.Fields(0).Name(), "a.teamId");
    EXPECT_EQ(rs.Fields(3).Name(), "b.teamId");
    // A name found in just one of the tables keeps its plain form.
    EXPECT_EQ(rs["playerId"].integerValue(), 77);
    EXPECT_EQ(rs["b.teamId"].integerValue(), 3);
    // The plain name would fit two columns, so it throws instead of picking one.
    EXPECT_THROW(rs["teamId"], rt::Error);

    db::Recordset joined = database->OpenRecordset(
        "select * from FBRosters inner join Teams as t on FBRosters.teamId = t.teamId");
    // A table joined without an alias lends its own name as the prefix, while Teams, joined as t,
    // lends the alias.
    EXPECT_EQ(joined.Fields(0).Name(), "FBRosters.teamId");
    EXPECT_EQ(joined.Fields(3).Name(), "t.teamId");
}

TEST_F(DatabaseTest, EmptySelectGivesFieldNamesInTableOrder)
{
    DatabaseRef database = create("a.mdb", "create table QBPerfHist (playerId integer, \"Yards/G\" real, TD real);");
    // The condition is never true, so there is no row, yet the columns must still be described.
    // The slash in the second name is why the table's definition quotes it.
    db::Recordset rs = database->OpenRecordset("select * from QBPerfHist where 1=0");
    EXPECT_TRUE(rs.Eof());
    ASSERT_EQ(rs.FieldCount(), 3);
    EXPECT_EQ(rs.Fields(1).Name(), "Yards/G");
}

TEST_F(DatabaseTest, ErrorsCarryMessageNumberAndStatement)
{
    // The row with id 1 is there so that the second insert of 1 breaks the unique rule.
    DatabaseRef database = create("a.mdb", "create table T (id integer unique);insert into T values (1);");
    struct Case {
        const char* sql;
        // The number a caller can branch on: 3078 for a table that does not exist, 3022 for a
        // duplicate in a unique column, 3061 for an unknown column name and 3075 for a syntax
        // error.
        int number;
    } cases[] = {
        {"select * from Missing", 3078},
        {"insert into T values (1)", 3022},
        {"select nosuch from T", 3061},
        {"selec * from T", 3075},
    };
    for (const Case& c : cases) {
        try {
            database->Execute(c.sql);
            // Reached when Execute did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.sql;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.sql;
            EXPECT_FALSE(e.description().isEmpty());
            EXPECT_EQ(e.source(), c.sql);
        }
    }
}

TEST_F(DatabaseTest, OpenFailsOnMissingFilesAndFilesThatAreNoDatabase)
{
    // Open must fail on a path with no file rather than create one, which is left to Create.
    EXPECT_THROW(Database::Open(dir.filePath("none.mdb")), rt::Error);
    QFile junk(dir.filePath("junk.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    // Closing flushes the bytes to disk, so that Open meets the full 4096 and not an empty file.
    junk.close();
    try {
        Database::Open(junk.fileName(), false, false, ";pwd=secret");
        ADD_FAILURE();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 3343);
        // The description may reach a user or a log, so the password from the connect string must
        // not appear in it.
        EXPECT_FALSE(e.description().contains("secret"));
    }

    // An empty file is no database either, and the refused open leaves it empty.
    QFile empty(dir.filePath("empty-f.mdb"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // SQLite itself takes an empty file for a new, empty database, so the refusal has to come from
    // the wrapper, in both modes. The size and the absent -wal file show that nothing was written
    // on the way.
    for (const bool readOnly : {false, true}) {
        try {
            Database::Open(empty.fileName(), false, readOnly);
            ADD_FAILURE() << readOnly;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), 3343);
            EXPECT_TRUE(e.description().contains(empty.fileName())) << e.description().toStdString();
        }
        EXPECT_EQ(QFileInfo(empty.fileName()).size(), 0);
        EXPECT_FALSE(QFile::exists(empty.fileName() + "-wal"));
    }
}

TEST_F(DatabaseTest, ReadOnlyAndClosedDatabasesRefuseWork)
{
    // The table must exist before the file is opened read-only, since that connection cannot
    // create it.
    create("a.mdb", "create table T (id integer);")->Close();
    DatabaseRef readOnly = Database::Open(dir.filePath("a.mdb"), false, true);
    EXPECT_THROW(readOnly->Execute("insert into T values (1)"), rt::Error);
    readOnly->Close();
    EXPECT_FALSE(readOnly->IsOpen());
    EXPECT_THROW(readOnly->Execute("select 1"), rt::Error);
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted)
{
    DatabaseRef database = create("a.mdb", "create table T (id integer);");
    {
        // The block ends without Commit, so the destructor undoes the insert.
        db::Transaction t(*database);
        database->Execute("insert into T values (1)");
    }
    EXPECT_EQ(count(*database, "select count(*) from T"), 0);
    {
        db::Transaction outer(*database);
        database->Execute("insert into T values (2)");
        {
            // The inner transaction is dropped without Commit, which must undo row 3 alone and
            // leave the outer one able to commit row 2.
            db::Transaction inner(*database);
            database->Execute("insert into T values (3)");
        }
        outer.Commit();
    }
    EXPECT_EQ(count(*database, "select count(*) from T"), 1);
    // The helper reads the id itself here: the row that survived is 2, so it was the inner insert
    // that was undone.
    EXPECT_EQ(count(*database, "select id from T"), 2);
}

TEST_F(DatabaseTest, AReaderIsNotBlockedByAnotherConnectionsOpenWrite)
{
    create("comm.mdb", "create table CommDraft (pick integer); insert into CommDraft values (1);")->Close();
    DatabaseRef writer = Database::Open(dir.filePath("comm.mdb"));
    DatabaseRef reader = Database::Open(dir.filePath("comm.mdb"));
    // Stays open across the reader's first count. The reader sees the last committed state, one
    // row, without waiting, and sees the second row once Commit has run.
    db::Transaction pending(*writer);
    writer->Execute("insert into CommDraft values (2)");
    EXPECT_EQ(count(*reader, "select count(*) from CommDraft"), 1);
    pending.Commit();
    EXPECT_EQ(count(*reader, "select count(*) from CommDraft"), 2);
}

TEST_F(DatabaseTest, AReadSnapshotSeesOneStateKeepsWritesAndLeavesAnOpenTransactionAlone)
{
    create("league.mdb", "create table T (id integer); insert into T values (1);")->Close();
    DatabaseRef reader = Database::Open(dir.filePath("league.mdb"));
    DatabaseRef writer = Database::Open(dir.filePath("league.mdb"));
    {
        // While the snapshot lives, the writer can still commit, but the reader keeps counting one
        // row. The second row shows as soon as the block ends.
        db::ReadSnapshot snapshot(*reader);
        EXPECT_EQ(count(*reader, "select count(*) from T"), 1);
        writer->Execute("insert into T values (2)");
        EXPECT_EQ(count(*reader, "select count(*) from T"), 1);
    }
    EXPECT_EQ(count(*reader, "select count(*) from T"), 2);
    {
        db::ReadSnapshot snapshot(*reader);
        // A write made by the snapshot's own connection must be kept when the snapshot ends, so
        // the writer then counts rows 1, 2 and 3.
        reader->Execute("insert into T values (3)");
    }
    EXPECT_EQ(count(*writer, "select count(*) from T"), 3);
    {
        // The snapshot opened inside this transaction must not commit it when it ends. The outer
        // rollback then still removes row 4, and the count stays at 3.
        db::Transaction outer(*reader);
        reader->Execute("insert into T values (4)");
        { db::ReadSnapshot inner(*reader); }
    }
    EXPECT_EQ(count(*writer, "select count(*) from T"), 3);
}

TEST_F(DatabaseTest, AStatementRunAgainTakesNewParametersRowsAndColumns)
{
    DatabaseRef database = create("a.mdb", "create table T (id integer unique);");
    for (int32_t id = 1; id <= 5; ++id)
        database->Execute("insert into T values (?)", {Variant(id)});
    const char* above = "select id from T where id > ? order by id";
    // The ids run from 1 to 5, so the first row above 3, 0 and 4 is 4, 1 and 5. Going from 3 back
    // to 0 shows that the new parameter is used and the old position is not.
    for (int32_t floor : {3, 0, 4}) {
        // Left after its first row: given back, it must start afresh.
        db::Recordset rs = database->OpenRecordset(above, {Variant(floor)});
        EXPECT_EQ(rs[0].integerValue(), floor + 1);
    }
    EXPECT_EQ(count(*database, "select count(*) from T"), 5);
    database->Execute("insert into T values (6)");
    // The same count text as two lines before must see the row inserted in between.
    EXPECT_EQ(count(*database, "select count(*) from T"), 6);

    // A kept "select *" meets a changed table with the table's new columns.
    database->OpenRecordset("select * from T").Close();
    database->Execute("alter table T add column name text");
    db::Recordset all = database->OpenRecordset("select * from T");
    ASSERT_EQ(all.FieldCount(), 2);
    EXPECT_EQ(all.Fields(1).Name(), "name");

    // A recordset closed part-way holds no read open: another connection can checkpoint the whole
    // write-ahead log.
    database->OpenRecordset(above, {Variant(0)}).Close();
    // This recordset is still on its first row, and a read left open would keep the checkpoint
    // from finishing.
    all.Close();
    DatabaseRef other = Database::Open(dir.filePath("a.mdb"));
    db::Recordset checkpoint = other->OpenRecordset("PRAGMA wal_checkpoint(TRUNCATE)");
    EXPECT_EQ(checkpoint[0].integerValue(), 0) << "busy";
    // Closed so that no read from the second connection is open while the table is dropped and
    // made again.
    checkpoint.Close();

    // A table made again with as many columns, under other names and declared types.
    database->OpenRecordset("select * from T").Close();
    database->Execute("drop table T; create table T (key integer, flag boolean); insert into T values (1, -1)");
    db::Recordset remade = database->OpenRecordset("select * from T");
    ASSERT_EQ(remade.FieldCount(), 2);
    EXPECT_EQ(remade.Fields(0).Name(), "key");
    // The same query text as before now has to follow the new declared type, which turns the
    // stored -1 into true.
    EXPECT_TRUE(remade["flag"].identical(Variant(true)));
}

TEST_F(DatabaseTest, RecordsetsOfTheSameTextOpenAtOnceReadApart)
{
    DatabaseRef database = create("a.mdb", "create table T (id integer); insert into T values (1), (2), (3);");
    const char* sql = "select id from T order by id";
    QStringList pairs;
    // The second round runs the text after the recordsets of the first have been closed, so one
    // that was used before must start from the first row again.
    for (int round = 0; round < 2; ++round) {
        for (db::Recordset outer = database->OpenRecordset(sql); !outer.Eof(); outer.MoveNext()) {
            for (db::Recordset inner = database->OpenRecordset(sql); !inner.Eof(); inner.MoveNext())
                pairs << QStringLiteral("%1%2").arg(outer[0].integerValue()).arg(inner[0].integerValue());
        }
    }
    // Outer id followed by inner id. If the two recordsets shared a position, the inner loop would
    // carry the outer one to its end and most of the pairs would be missing.
    const QStringList once = {"11", "12", "13", "21", "22", "23", "31", "32", "33"};
    EXPECT_EQ(pairs, once + once);
}

TEST_F(DatabaseTest, CloseClosesTheFileThoughStatementsWereKept)
{
    const QString file = dir.filePath("a.mdb");
    DatabaseRef database = create("a.mdb", "create table T (id integer);");
    database->Execute("insert into T values (?)", {Variant(int32_t(1))});
    EXPECT_EQ(count(*database, "select count(*) from T"), 1);
    // Left open on purpose across Close, to show that the row it stands on can still be read.
    db::Recordset open = database->OpenRecordset("select id from T");
    database->Close();
    // A recordset still open keeps the file until it closes.
    EXPECT_EQ(open[0].integerValue(), 1);
    // SQLite deletes this file when the last connection closes cleanly, so its presence shows that
    // the connection is still there.
    EXPECT_TRUE(QFile::exists(file + "-wal"));
    open.Close();
    // The last connection to close removes the write-ahead log: nothing holds the file.
    EXPECT_FALSE(QFile::exists(file + "-wal"));
    // The second argument asks for the file exclusively, which needs every earlier hold on it to
    // be gone.
    DatabaseRef exclusive = Database::Open(file, true);
    exclusive->Execute("insert into T values (2)");
    EXPECT_EQ(count(*exclusive, "select count(*) from T"), 2);
}

TEST_F(DatabaseTest, AStatementThatFailedLeavesTheNextRunOfItsTextSound)
{
    DatabaseRef database = create("a.mdb", "create table T (id integer unique, x real);");
    const char* insert = "insert into T (id) values (?)";
    // Runs the one insert text and gives the error number, or 0 when nothing was thrown.
    const auto failure = [&](const db::Params& params) {
        try {
            database->Execute(insert, params);
        } catch (const rt::Error& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(failure({Variant(int32_t(1))}), 0);
    EXPECT_EQ(failure({Variant(int32_t(1))}), 3022);
    // Two values for a single placeholder give 3061. The next run must give the plain duplicate
    // error again, so neither the failure nor the extra value has stayed with the statement.
    EXPECT_EQ(failure({Variant(int32_t(1)), Variant(int32_t(2))}), 3061);
    EXPECT_EQ(failure({Variant(int32_t(1))}), 3022);
    EXPECT_EQ(failure({Variant(int32_t(2))}), 0);
    // Only the first and the last of the five runs succeeded, with ids 1 and 2.
    EXPECT_EQ(count(*database, "select count(*) from T"), 2);

    // A query that fails on a row: once the row is mended, the same text reads it.
    const char* days = "select format(x, 'dddd') from T where id = ?";
    database->Execute("update T set x = 1e300 where id = 2");
    // Row 1 has null in x, so this run succeeds, and the failing run below meets a text that has
    // already worked once.
    database->OpenRecordset(days, {Variant(int32_t(1))}).Close();
    EXPECT_THROW(database->OpenRecordset(days, {Variant(int32_t(2))}), rt::Error);
    // Day 0 of the date count is 30 December 1899, so 2 is 1 January 1900, a Monday.
    database->Execute("update T set x = 2 where id = 2");
    db::Recordset rs = database->OpenRecordset(days, {Variant(int32_t(2))});
    EXPECT_EQ(rs[0].stringValue(), "Monday");
}

TEST_F(DatabaseTest, CopyTableFromAnotherFileReplacesRowsByColumnName)
{
    // The apostrophe in the file name would end a quoted SQL string early if it were not doubled.
    DatabaseRef base = create("it's base.mdb",
                              "create table FBPlayers (playerId integer, name text collate nocase);"
                              "create index ix on FBPlayers (playerId);"
                              "insert into FBPlayers values (1, 'Alpha'), (2, 'Beta');");
    base->Close();
    // The same two columns in the opposite order, with a row that the copy has to replace.
    DatabaseRef league = create("league.mdb",
                                "create table FBPlayers (name text collate nocase, playerId integer);"
                                "insert into FBPlayers values ('Old', 9);");
    league->CopyTableFrom(dir.filePath("it's base.mdb"), "fbplayers");
    EXPECT_EQ(count(*league, "select count(*) from FBPlayers"), 2);
    // Beta must arrive with playerId 2. Copying by position would have put the ids into the name
    // column.
    EXPECT_EQ(count(*league, "select playerId from FBPlayers where name = 'BETA'"), 2);

    // In this mode the table takes the source's shape too: playerId comes first and the index
    // comes along.
    league->CopyTableFrom(dir.filePath("it's base.mdb"), "FBPlayers", Database::CopyMode::Recreate);
    EXPECT_EQ(league->Fields("FBPlayers").front().name, "playerId");
    EXPECT_EQ(league->Indexes("FBPlayers").size(), 1u);
    EXPECT_EQ(count(*league, "select count(*) from FBPlayers where name = 'alpha'"), 1);

    EXPECT_THROW(league->CopyTableFrom(dir.filePath("it's base.mdb"), "Missing"), rt::Error);
    EXPECT_THROW(league->CopyTableFrom(dir.filePath("none.mdb"), "FBPlayers"), rt::Error);
    // Neither a missing table nor a missing file may cost the target its rows, so the two from the
    // last good copy are still there.
    EXPECT_EQ(count(*league, "select count(*) from FBPlayers"), 2);
}

TEST_F(DatabaseTest, SchemaInspectionListsTablesFieldsAndIndexes)
{
    DatabaseRef database = create("a.mdb",
                                  "create table Teams (teamId integer primary key autoincrement, name varchar(50));"
                                  "create unique index TeamsName on Teams (name);"
                                  "create table Other (x real);");
    // Tables are listed in order of creation. Autoincrement makes SQLite add a sqlite_sequence
    // table of its own, which must stay out of the list.
    EXPECT_EQ(database->TableNames(), QStringList({"Teams", "Other"}));
    // Gives the name as the table was created, whatever the case of the request.
    EXPECT_EQ(database->TableName("TEAMS"), "Teams");
    EXPECT_EQ(database->TableName("Nope"), "");
    std::vector<Database::FieldInfo> fields = database->Fields("Teams");
    ASSERT_EQ(fields.size(), 2u);
    // The declared type comes back in capitals, though written in small letters, and the size is
    // taken from its parentheses.
    EXPECT_EQ(fields[1].type, "VARCHAR(50)");
    EXPECT_EQ(fields[1].size, 50);
    std::vector<Database::IndexInfo> indexes = database->Indexes("Teams");
    // SQLite keeps no separate index for an integer primary key, since it is the row id itself.
    // The key is listed all the same, ahead of the created index.
    ASSERT_EQ(indexes.size(), 2u);
    EXPECT_TRUE(indexes[0].primary);
    EXPECT_EQ(indexes[0].fields, QStringList({"teamId"}));
    EXPECT_TRUE(indexes[1].unique);
    EXPECT_FALSE(indexes[1].primary);
    database->Execute("insert into Teams (name) values ('x')");
    EXPECT_EQ(database->LastInsertId(), 1);
}

}  // namespace
