/*
 * Runs SQL on a SQLite file, reads its schema and copies tables between files. Execute and
 * OpenRecordset first ask the statement cache, under the caller's own SQL text, and translate and
 * prepare only when it has nothing; a statement fit for reuse goes back there after use. Both
 * reach the connection through handle(), which throws once Close has released it. Table copies
 * attach the source file first and then work inside a transaction. The schema lookups are
 * themselves queries through OpenRecordset, so they follow the same path.
 */
#include "platform/database/Database.h"

#include "platform/database/JetFunctions.h"
#include "platform/database/JetSql.h"
#include "platform/database/RoundFunction.h"
#include "platform/database/SqlError.h"
#include "platform/database/SqlValues.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/StepHook.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cctype>

#include <sqlite3.h>

namespace db {

namespace {

// A call that meets another connection's lock retries for up to five seconds before it fails as
// busy.
constexpr int kBusyTimeoutMs = 5000;

std::shared_ptr<sqlite3> openHandle(const QString& path, int flags)
{
    sqlite3* raw = nullptr;
    // A connection serves one thread at a time, so SQLite need not lock it on every call (each
    // value read from a row took the lock twice).
    int rc = sqlite3_open_v2(QFileInfo(path).absoluteFilePath().toUtf8().constData(), &raw,
                             flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // Wrapped before the result is checked: SQLite usually hands out a handle even when the open
    // fails, and it must be closed. The throw below still reads its message from the open handle.
    // The v2 close waits for statements not yet finalized.
    std::shared_ptr<sqlite3> handle(raw, sqlite3_close_v2);
    if (rc != SQLITE_OK)
        ThrowSqlite(raw, rc, path);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // SQLite keeps added functions per connection, so each new handle needs them before its first
    // query.
    RegisterJetFunctions(raw);
    RegisterRoundFunction(raw);
    return handle;
}

// On failure the statement is finalized here before the exception leaves, so callers must not
// touch it again. A statement taken from the cache is then simply lost to it.
void bindAll(sqlite3_stmt* statement, const Params& params, const QString& sql)
{
    int expected = sqlite3_bind_parameter_count(statement);
    if (expected != int(params.size())) {
        sqlite3_finalize(statement);
        ThrowDb(3061, QStringLiteral("Expected %1 parameters, got %2.").arg(expected).arg(params.size()), sql);
    }
    for (size_t i = 0; i < params.size(); ++i) {
        try {
            // SQLite counts parameters from 1: params[0] goes to the first "?", params[1] to the
            // second.
            BindValue(statement, int(i) + 1, params[i]);
        } catch (...) {
            sqlite3_finalize(statement);
            throw;
        }
    }
}

// No row and a first column that is not text, such as Null, both give an empty string, which
// callers take as not found.
QString firstText(Database& database, const QString& sql, const Params& params)
{
    Recordset rs = database.OpenRecordset(sql, params);
    return rs.Eof() ? QString() : rs[0].isString() ? rs[0].stringValue() : QString();
}

}  // namespace

Database::Database(QString path, std::shared_ptr<sqlite3> handle) : handle_(std::move(handle)), path_(std::move(path))
{
}

namespace {

// Write-ahead log without a sync per commit: a commit survives a killed program (not a power
// loss), and a pick does not wait for the disk.
void setJournal(Database& database)
{
    // The journal mode is stored in the file, but the synchronous setting belongs to the
    // connection and has to be given at each open.
    database.Execute(QStringLiteral("PRAGMA journal_mode=WAL"));
    database.Execute(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

}  // namespace

DatabaseRef Database::Open(const QString& path, bool exclusive, bool readOnly, const QString& connect)
{
    // The connect string's password has no meaning for SQLite files and is not kept.
    Q_UNUSED(connect);
    const QFileInfo file(path);
    if (!file.isFile())
        ThrowDb(jetFileNotFound, QStringLiteral("Could not find file '%1'.").arg(path), path);
    // SQLite would take an empty file for an empty database and write its header into it.
    if (file.size() == 0)
        ThrowDb(jetUnrecognizedFormat, QStringLiteral("Unrecognized database format '%1': the file is empty.").arg(path), path);
    DatabaseRef database(new Database(path, openHandle(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE)));
    // Reading the schema now makes a file that is not a database fail at the open.
    database->Execute(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    // An exclusive connection leaves the journal mode as the file has it, and so does a read-only
    // one, which could not change it.
    if (exclusive)
        database->Execute(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    else if (!readOnly)
        setJournal(*database);
    return database;
}

DatabaseRef Database::Create(const QString& path)
{
    if (QFileInfo::exists(path))
        ThrowDb(3204, QStringLiteral("Database '%1' already exists.").arg(path), path);
    DatabaseRef database(new Database(path, openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)));
    setJournal(*database);
    return database;
}

Database::~Database()
{
    // Recordsets can still share the cache, so it is closed here and not left to its last owner.
    statements_->Close();
}

void Database::Close()
{
    // Kept statements belong to the connection and would hold the file open, so they go before
    // this reference to it. Recordsets share the handle, and the last of them releases it.
    statements_->Close();
    handle_.reset();
}

sqlite3* Database::handle() const
{
    if (!handle_)
        ThrowDb(jetObjectClosed, QStringLiteral("Object invalid or no longer set."), path_);
    return handle_.get();
}

namespace {

// Whether only blanks and semicolons follow a statement: the text holds that one statement alone.
bool onlyStatement(const char* next, const char* end)
{
    // After "SELECT 1;" a rest of " ;" passes, while " DELETE FROM t" does not. A trailing comment
    // also counts as more text. The cast is needed because isspace is undefined for the negative
    // char values that UTF-8 bytes can have.
    for (; next < end; ++next) {
        if (!std::isspace(static_cast<unsigned char>(*next)) && *next != ';')
            return false;
    }
    return true;
}

struct Outcome {
    int changes = 0;
    bool committed = false;  // a write outside a transaction, committed by itself
};

// Binds and runs the statement to its end. A statement that fails is finalized.
Outcome run(sqlite3* h, sqlite3_stmt* statement, const Params& params, const QString& sql)
{
    bindAll(statement, params, sql);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        rc = sqlite3_extended_errcode(h);
        sqlite3_finalize(statement);  // keeps the connection's error message
        ThrowSqlite(h, rc, sql);
    }
    // The count is that of the latest insert, update or delete on the connection; other statements
    // leave it as it was. An INSERT on its own finds autocommit on and counts as committed, while
    // the same INSERT after BEGIN does not.
    return {sqlite3_changes(h), !sqlite3_stmt_readonly(statement) && sqlite3_get_autocommit(h)};
}

}  // namespace

int Database::Execute(const QString& sql, const Params& params)
{
    sqlite3* h = handle();
    // A cached statement needs neither translation nor preparing. If it fails, run has finalized
    // it and the exception skips the return to the cache, so no dead statement is kept.
    if (StatementCache::Prepared kept = statements_->Take(sql); kept.statement) {
        const Outcome outcome = run(h, kept.statement, params, sql);
        statements_->GiveBack(sql, std::move(kept));
        if (outcome.committed)
            rt::ReachedStep("statement committed");
        return outcome.changes;
    }
    const QString text = JetSql::ToSqlite(sql);
    // The pointers below run through this buffer, so it must live until the loop ends.
    const QByteArray utf8 = text.toUtf8();
    const char* tail = utf8.constData();
    const char* end = tail + utf8.size();
    int changes = 0;
    int statements = 0;
    while (tail < end) {
        sqlite3_stmt* statement = nullptr;
        const char* next = nullptr;
        // Each statement is prepared only when its turn comes, so it can use a table that an
        // earlier one in the same text created.
        int rc = sqlite3_prepare_v2(h, tail, int(end - tail), &statement, &next);
        if (rc != SQLITE_OK)
            ThrowSqlite(h, rc, sql);
        // The cache key is the whole text, so keeping one statement out of several would make the
        // next call run that one alone. For "DELETE FROM a; DELETE FROM b" the first fails on the
        // rest that follows, the second on the count already being 1.
        const bool alone = statements == 0 && onlyStatement(next, end);
        // Moved on before the empty case is skipped; otherwise a comment would be prepared again
        // forever.
        tail = next;
        if (!statement)
            continue;  // blanks or a comment
        if (++statements > 1 && !params.empty()) {
            sqlite3_finalize(statement);
            ThrowDb(jetGeneral, QStringLiteral("Parameters need a single statement."), sql);
        }
        const Outcome outcome = run(h, statement, params, sql);
        // Overwritten each time round, so the last statement's count is returned, and 0 when the
        // text held none.
        changes = outcome.changes;
        // The statement has one owner from here: the cache, or nobody once it is finalized.
        if (alone && StatementCache::Keeps(statement))
            statements_->GiveBack(sql, {statement, text, {}});
        else
            sqlite3_finalize(statement);
        if (outcome.committed)
            rt::ReachedStep("statement committed");
    }
    return changes;
}

Recordset Database::OpenRecordset(const QString& sql, const Params& params)
{
    sqlite3* h = handle();
    StatementCache::Prepared prepared = statements_->Take(sql);
    // What comes out of the cache has passed the checks below or those in Execute, so it may go
    // back.
    bool keep = prepared.statement != nullptr;
    if (!keep) {
        prepared.text = JetSql::ToSqlite(sql);
        const QByteArray utf8 = prepared.text.toUtf8();
        const char* next = nullptr;
        int rc = sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()), &prepared.statement, &next);
        if (rc != SQLITE_OK)
            ThrowSqlite(h, rc, sql);
        // SQLite reports success with no statement for a text of blanks or comments.
        if (!prepared.statement)
            ThrowDb(jetGeneral, QStringLiteral("Empty query."), sql);
        // A text of more statements than the one run is not kept: Execute runs all of them.
        keep = onlyStatement(next, utf8.constData() + utf8.size()) && StatementCache::Keeps(prepared.statement);
    }
    bindAll(prepared.statement, params, sql);
    // The recordset shares the connection, so it stays readable after Close. A null cache tells it
    // that the statement is not to be kept.
    return Recordset(handle_, keep ? statements_ : nullptr, sql, std::move(prepared));
}

int64_t Database::LastInsertId() const
{
    // The row id of this connection's latest successful insert, or 0 when there was none.
    return sqlite3_last_insert_rowid(handle());
}

QStringList Database::TableNames()
{
    QStringList names;
    // The escape makes the underscore literal. Without it "_" matches any character, and a user
    // table called "sqlites" would be left out along with sqlite_sequence.
    Recordset rs = OpenRecordset(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    for (; !rs.Eof(); rs.MoveNext())
        names << rs[0].stringValue();
    return names;
}

QString Database::TableName(const QString& name)
{
    // NOCASE folds ASCII letters only: "TEAMS" finds "Teams", and the schema's spelling is
    // returned.
    return firstText(*this, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                     {name});
}

QString Database::TableDefinition(const QString& table)
{
    return firstText(*this, QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                     {table});
}

namespace {

QString checkedTable(Database& database, const QString& table)
{
    QString name = database.TableName(table);
    if (name.isEmpty())
        ThrowDb(3078, QStringLiteral("Cannot find the table '%1'.").arg(table), table);
    return name;
}

}  // namespace

std::vector<Database::FieldInfo> Database::Fields(const QString& table)
{
    static const QRegularExpression size(QStringLiteral("\\(\\s*(\\d+)"));
    std::vector<FieldInfo> fields;
    Recordset rs = OpenRecordset(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(checkedTable(*this, table))));
    for (; !rs.Eof(); rs.MoveNext()) {
        FieldInfo f;
        f.name = rs["name"].stringValue();
        f.type = rs["type"].stringValue().toUpper();
        // The first number after a bracket counts: VARCHAR(50) gives 50, DECIMAL(10,2) gives 10
        // and TEXT gives 0.
        QRegularExpressionMatch m = size.match(f.type);
        f.size = m.hasMatch() ? m.captured(1).toInt() : 0;
        f.notNull = rs["notnull"].integerValue() != 0;
        f.primaryKey = rs["pk"].integerValue() != 0;
        fields.push_back(f);
    }
    return fields;
}

std::vector<Database::IndexInfo> Database::Indexes(const QString& table)
{
    QString name = checkedTable(*this, table);
    std::vector<IndexInfo> indexes;
    bool primaryFound = false;
    {
        // The list is read to its end in its own scope, so this recordset is closed before the
        // queries per index start.
        Recordset rs = OpenRecordset(QStringLiteral("PRAGMA index_list(%1)").arg(QuoteName(name)));
        for (; !rs.Eof(); rs.MoveNext()) {
            IndexInfo index;
            index.name = rs["name"].stringValue();
            index.unique = rs["unique"].integerValue() != 0;
            index.primary = rs["origin"].stringValue() == u"pk";
            primaryFound = primaryFound || index.primary;
            indexes.push_back(index);
        }
    }
    for (IndexInfo& index : indexes) {
        Recordset rs = OpenRecordset(QStringLiteral("PRAGMA index_info(%1)").arg(QuoteName(index.name)));
        for (; !rs.Eof(); rs.MoveNext())
            index.fields << rs["name"].stringValue();
    }
    // An INTEGER PRIMARY KEY is the row id and has no index of its own.
    if (!primaryFound) {
        // A table declared with "id INTEGER PRIMARY KEY" gets a made-up entry named PrimaryKey
        // over id, placed first. A table with no key columns gets none.
        IndexInfo primary{QStringLiteral("PrimaryKey"), {}, true, true};
        for (const FieldInfo& f : Fields(name))
            if (f.primaryKey)
                primary.fields << f.name;
        if (!primary.fields.isEmpty())
            indexes.insert(indexes.begin(), primary);
    }
    return indexes;
}

void Database::CopyTableFrom(const QString& sourceFile, const QString& table, CopyMode mode)
{
    // Declared before the transaction, so the file is attached before it begins and detached after
    // the transaction object is gone.
    Attachment source(*this, sourceFile);
    Transaction transaction(*this);
    if (mode == CopyMode::ReplaceRows) {
        ReplaceTableRows(*this, source, table);
    } else {
        QString sourceName = source.TableName(table);
        if (sourceName.isEmpty())
            ThrowDb(3078, QStringLiteral("Cannot find the table '%1' in '%2'.").arg(table, sourceFile), table);
        // The old table is dropped under its own spelling, which may differ in case from the
        // source's; the new one takes the source's.
        QString existing = TableName(table);
        if (!existing.isEmpty())
            Execute(QStringLiteral("DROP TABLE main.") + QuoteName(existing));
        // The comparison in ORDER BY is 0 for the table and 1 for an index, so the table's
        // declaration comes before its indexes. Indexes that SQLite makes for UNIQUE or PRIMARY
        // KEY have no text and return with the table.
        Recordset rs = OpenRecordset(
            QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE tbl_name=? AND sql IS NOT NULL ORDER BY type='index'")
                .arg(source.schema()),
            {sourceName});
        QStringList definitions;
        for (; !rs.Eof(); rs.MoveNext())
            definitions << rs[0].stringValue();
        rs.Close();
        Execute(definitions.value(0));
        // "*" matches columns by position, which holds because the table was just created from the
        // source's declaration.
        Execute(QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2.%1").arg(QuoteName(sourceName), source.schema()));
        for (int i = 1; i < definitions.size(); ++i)
            Execute(definitions[i]);
    }
    // Reached only when every step before it succeeded; an exception leaves without committing.
    transaction.Commit();
}

QString QuoteName(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool IsPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        return false;
    // The pattern let only ASCII through, so nothing is lost here. "teamId" passes the keyword
    // check, "order" does not.
    const QByteArray latin = name.toLatin1();
    return sqlite3_keyword_check(latin.constData(), int(latin.size())) == 0;
}

Attachment::Attachment(Database& database, const QString& file) : database_(database)
{
    // SQLite would create a missing file; Jet reports it.
    if (!QFileInfo(file).isFile())
        ThrowDb(jetFileNotFound, QStringLiteral("Could not find file '%1'.").arg(file), file);
    // The counter only grows, so attachments open together on one connection get different names:
    // src1, then src2.
    schema_ = QStringLiteral("src%1").arg(++database_.attachCount_);
    database_.Execute(QStringLiteral("ATTACH DATABASE ? AS ") + schema_, {QFileInfo(file).absoluteFilePath()});
    try {
        // Reads the schema so that a file that is not a database fails here. The destructor does
        // not run for an object whose constructor threw, hence the detach in the handler.
        database_.Execute(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(schema_));
    } catch (...) {
        database_.Execute(QStringLiteral("DETACH DATABASE ") + schema_);
        throw;
    }
}

Attachment::~Attachment()
{
    // An exception leaving a destructor would end the program.
    try {
        database_.Execute(QStringLiteral("DETACH DATABASE ") + schema_);
    } catch (...) {
        // The connection was closed first; its attachments went with it.
    }
}

QString Attachment::TableName(const QString& name)
{
    return firstText(database_,
                     QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type='table' AND name=? COLLATE NOCASE")
                         .arg(schema_),
                     {name});
}

void ReplaceTableRows(Database& database, Attachment& source, const QString& table)
{
    // Both tables are looked up before anything is deleted, so a missing one leaves the rows
    // untouched.
    QString target = database.TableName(table);
    QString deleteSql = QStringLiteral("DELETE FROM main.") + QuoteName(target.isEmpty() ? table : target);
    if (target.isEmpty())
        ThrowDb(3078, QStringLiteral("Cannot find the output table '%1'.").arg(table), deleteSql);
    QString from = source.TableName(table);
    if (from.isEmpty())
        ThrowDb(3078, QStringLiteral("Cannot find the input table '%1'.").arg(table),
                QStringLiteral("SELECT * FROM %1.%2").arg(source.schema(), QuoteName(table)));
    // The target's columns are named on both sides of the insert. With a target of (id, name) and
    // a source of (name, id, note), id goes to id, name to name, and note is ignored.
    QStringList columns;
    for (const Database::FieldInfo& f : database.Fields(target))
        columns << QuoteName(f.name);
    QString list = columns.join(u',');
    database.Execute(deleteSql);
    // All four texts go in with one arg call, which fills the places in a single pass; a "%1"
    // inside a column name is not replaced.
    database.Execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%4")
                         .arg(QuoteName(target), list, source.schema(), QuoteName(from)));
}

}  // namespace db
