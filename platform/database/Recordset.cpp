/*
 * Walks the rows of one prepared SQLite statement and turns its columns into named, typed values.
 * The constructor takes the first step and then settles the column names, which later lookups by
 * name or position share. Each read goes to the statement's current row, so it needs a row to be
 * there; MoveNext replaces that row. Close hands the statement and its column names back to the
 * cache, while a statement that fails in a step is finalized instead.
 */
#include "platform/database/Recordset.h"

#include "platform/database/JetSql.h"
#include "platform/database/SqlError.h"
#include "platform/database/SqlValues.h"

#include <sqlite3.h>

#include <utility>

namespace db {

const QString& Field::Name() const
{
    return recordset_->columns_->names[index_];
}

// Reads at the time of the call: after MoveNext the same Field gives the new row's value. It
// points to its recordset, which must stay in place and alive.
rt::Variant Field::Value() const
{
    return recordset_->value(index_);
}

Recordset::Recordset(std::shared_ptr<sqlite3> connection, std::shared_ptr<StatementCache> cache, QString key,
                     StatementCache::Prepared prepared)
    : connection_(std::move(connection)),
      cache_(std::move(cache)),
      key_(std::move(key)),
      statement_(prepared.statement),
      sql_(std::move(prepared.text))
{
    // Named after the first step: a kept statement that SQLite prepared again there for a changed
    // schema may have other columns now.
    step();
    nameColumns(std::move(prepared.columns));
}

Recordset::~Recordset()
{
    Close();
}

// The source keeps its columns, so its names and FieldCount still answer, but without a statement
// and at EOF it can read no row and gives nothing back twice.
Recordset::Recordset(Recordset&& other) noexcept
    : connection_(std::move(other.connection_)),
      cache_(std::move(other.cache_)),
      key_(std::move(other.key_)),
      statement_(std::exchange(other.statement_, nullptr)),
      sql_(std::move(other.sql_)),
      columns_(other.columns_),
      byAskedName_(std::move(other.byAskedName_)),
      eof_(std::exchange(other.eof_, true))
{
}

Recordset& Recordset::operator=(Recordset&& other) noexcept
{
    if (this != &other) {
        // The statement held so far goes back to its own cache before the members that lead there
        // are overwritten.
        Close();
        connection_ = std::move(other.connection_);
        cache_ = std::move(other.cache_);
        key_ = std::move(other.key_);
        statement_ = std::exchange(other.statement_, nullptr);
        sql_ = std::move(other.sql_);
        columns_ = other.columns_;
        byAskedName_ = std::move(other.byAskedName_);
        eof_ = std::exchange(other.eof_, true);
    }
    return *this;
}

void Recordset::nameColumns(std::shared_ptr<const StatementCache::Columns> kept)
{
    // SQLite counts here how often it prepared the statement again by itself; the 0 leaves the
    // count as it is. The kept names carry the count they were made at, so an equal count means
    // the same columns.
    const int preparedAgain = sqlite3_stmt_status(statement_, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (kept && kept->preparedAgain == preparedAgain) {
        columns_ = std::move(kept);
        return;
    }
    auto columns = std::make_shared<StatementCache::Columns>();
    columns->preparedAgain = preparedAgain;
    QStringList& names = columns->names;
    const int count = sqlite3_column_count(statement_);
    QHash<QString, int> seen;
    for (int i = 0; i < count; ++i) {
        names << QString::fromUtf8(sqlite3_column_name(statement_, i));
        columns->kinds.push_back(char(KindOfDeclaredType(sqlite3_column_decltype(statement_, i))));
        ++seen[names.back().toLower()];
    }
    // Jet names a column that appears more than once "alias.column".
    QHash<QString, QString> aliases;
    bool aliasesRead = false;
    for (int i = 0; i < count; ++i) {
        if (seen.value(names[i].toLower()) < 2)
            continue;
        // An expression has no table or origin column, so a repeated name there stays as it is.
        const char* table = sqlite3_column_table_name(statement_, i);
        const char* origin = sqlite3_column_origin_name(statement_, i);
        if (!table || !origin)
            continue;
        // The SQL is only parsed for aliases once a repeated name needs them.
        if (!aliasesRead) {
            aliases = JetSql::TableAliases(sql_);
            aliasesRead = true;
        }
        QString tableName = QString::fromUtf8(table);
        // For "select o.id, i.id from Orders o join Items i" both columns come as "id" and become
        // "o.id" and "i.id". A table missing from the aliases goes by its own name.
        names[i] = aliases.value(tableName.toLower(), tableName) + u'.' + QString::fromUtf8(origin);
    }
    // Inserted from the last to the first, so that of equal names the leftmost column is found.
    for (int i = count - 1; i >= 0; --i)
        columns->byName.insert(names[i].toLower(), i);
    columns_ = std::move(columns);
}

void Recordset::step()
{
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        eof_ = false;
        return;
    }
    eof_ = true;
    if (rc != SQLITE_DONE) {
        sqlite3* handle = connection_.get();
        // Keep the message before the statement goes.
        QString sql = sql_;
        int extended = sqlite3_extended_errcode(handle);
        try {
            ThrowSqlite(handle, extended, sql);
        } catch (...) {
            // Needed here because a throw from the constructor's first step means that the
            // destructor will not run. It also releases the connection, so the error must be built
            // before it.
            discard();
            throw;
        }
    }
}

void Recordset::MoveNext()
{
    // Stepping a finished statement once more would make SQLite run it again from the start.
    if (eof_)
        ThrowDb(jetNoCurrentRecord, QStringLiteral("No current record."), sql_);
    step();
}

void Recordset::discard()
{
    // Emptied before Close, which then finds no statement to give back and only releases the rest.
    sqlite3_finalize(std::exchange(statement_, nullptr));
    Close();
}

// May be called again: the second time there is no statement left. The columns stay, so names
// still answer after closing, but reading a value raises "No current record".
void Recordset::Close()
{
    if (statement_) {
        if (cache_)
            cache_->GiveBack(key_, {std::exchange(statement_, nullptr), sql_, columns_});
        else
            sqlite3_finalize(std::exchange(statement_, nullptr));
    }
    cache_.reset();
    eof_ = true;
    connection_.reset();
}

int Recordset::FieldIndex(const QString& name) const
{
    // Callers ask the same names row after row: each spelling is lowered once.
    auto asked = byAskedName_.constFind(name);
    // A name that is not found is remembered too, as -1.
    if (asked == byAskedName_.constEnd())
        asked = byAskedName_.insert(name, columns_->byName.value(name.toLower(), -1));
    return *asked;
}

void Recordset::checkIndex(int index) const
{
    if (index < 0 || index >= FieldCount())
        ThrowDb(jetItemNotFound, QStringLiteral("Item not found in this collection."), QString::number(index));
}

Field Recordset::Fields(int index) const
{
    checkIndex(index);
    return Field(*this, index);
}

rt::Variant Recordset::operator[](int index) const
{
    checkIndex(index);
    return value(index);
}

Field Recordset::Fields(const QString& name) const
{
    int index = FieldIndex(name);
    if (index < 0)
        ThrowDb(jetItemNotFound, QStringLiteral("Item not found in this collection."), name);
    return Field(*this, index);
}

rt::Variant Recordset::value(int index) const
{
    // Also protects a closed recordset, whose statement is null. The index is not checked here;
    // callers have done so.
    if (eof_)
        ThrowDb(jetNoCurrentRecord, QStringLiteral("No current record."), sql_);
    return ColumnValue(statement_, index, ColumnKind(columns_->kinds[index]));
}

void Recordset::ReadInto(int index, rt::Variant& into) const
{
    checkIndex(index);
    if (eof_)
        ThrowDb(jetNoCurrentRecord, QStringLiteral("No current record."), sql_);
    ReadColumnValue(statement_, index, ColumnKind(columns_->kinds[index]), into);
}

}  // namespace db
