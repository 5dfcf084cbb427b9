#pragma once

#include "platform/database/Recordset.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct sqlite3;

namespace db {

using Params = std::vector<rt::Variant>;

// One open database file, in the shape the program's code expects of a DAO database, over SQLite.
//
// Rules kept here once for the whole program:
// - Values go in as bound parameters ("?"): Boolean is stored -1/0, a date as ISO-8601 text, Empty
//   and Null as NULL.
// - Reading: columns declared BOOLEAN (also YESNO, BIT) give Boolean; columns declared DATE,
//   DATETIME or TIME give dates (ISO-8601 or US text is read); INTEGER gives Long when it fits.
// - SQL text in the Jet dialect: the words True and False mean -1 and 0, "#date#" literals become
//   ISO text, and format(value, pattern) is the program's Format; see JetFunctions.h for the rest.
// - Text compares without regard to case where the schema declares the column COLLATE NOCASE;
//   tables that the program creates at run time get that from CopyTableFrom (Recreate), which
//   copies the source's declaration. SQLite's own LIKE is case-insensitive already.
// - A result with duplicate column names (select * over a join) names each duplicate
//   "alias.column" as Jet did ("a.teamId"); the bare name is then not found.
// - A query or a change of rows run again (same SQL text) reuses its prepared statement: the
//   statements not in use are kept (StatementCache) until Close, which finalizes them so that the
//   file is closed and can be copied or replaced.
// Failures throw rt::Error: the engine's message, a Jet-style number and, as source, the SQL text.
class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens an existing file. The connect string may carry ";pwd=": SQLite files carry no password,
    // so it is accepted and dropped. Exclusive keeps other connections out while this one is open.
    static std::shared_ptr<Database> Open(const QString& path, bool exclusive = false, bool readOnly = false,
                                          const QString& connect = {});
    // Creates a new, empty database file; fails when the file exists.
    static std::shared_ptr<Database> Create(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Closes the file once the last open recordset is closed too.
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }
    const QString& Name() const { return path_; }

    // Runs every statement of the text (parameters only with a single statement); returns the
    // number of rows the last statement changed.
    int Execute(const QString& sql, const Params& params = {});
    Recordset OpenRecordset(const QString& sql, const Params& params = {});
    int64_t LastInsertId() const;

    // Schema inspection.
    struct FieldInfo {
        QString name;
        QString type;  // as declared, upper case ("TEXT", "INTEGER", "BOOLEAN", "VARCHAR(50)")
        int size = 0;  // the declared length, 0 when none
        bool notNull = false;
        bool primaryKey = false;
    };
    struct IndexInfo {
        QString name;
        QStringList fields;
        bool unique = false;
        bool primary = false;
    };
    QStringList TableNames();  // user tables in creation order
    // The table's name as the schema spells it, or an empty string: the check for names from data.
    QString TableName(const QString& name);
    std::vector<FieldInfo> Fields(const QString& table);
    std::vector<IndexInfo> Indexes(const QString& table);
    QString TableDefinition(const QString& table);  // the CREATE TABLE text

    // Copies a table from another database file in one transaction. ReplaceRows empties the
    // existing table and fills it from the source, matching columns by name; Recreate drops the
    // table when present and re-creates it with the source's declaration and indexes.
    enum class CopyMode { ReplaceRows, Recreate };
    void CopyTableFrom(const QString& sourceFile, const QString& table, CopyMode mode = CopyMode::ReplaceRows);

    sqlite3* handle() const;  // for the layer's own classes

private:
    Database(QString path, std::shared_ptr<sqlite3> handle);
    std::shared_ptr<sqlite3> handle_;
    std::shared_ptr<StatementCache> statements_ = std::make_shared<StatementCache>();
    QString path_;
    int attachCount_ = 0;
    friend class Attachment;
};

using DatabaseRef = std::shared_ptr<Database>;

// An identifier quoted for SQL text ("a""b").
QString QuoteName(const QString& name);
// True when the name can stand unquoted in SQL text: a letter or underscore, then letters, digits
// and underscores, and no keyword of the SQL dialect.
bool IsPlainName(const QString& name);

// Another database file attached to a connection for the life of the scope, under a schema name
// of the layer's choosing. Cannot be made inside a transaction (SQLite's rule).
class Attachment {
public:
    Attachment(Database& database, const QString& file);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const QString& schema() const { return schema_; }
    // The table's name as the attached file spells it, or an empty string.
    QString TableName(const QString& name);

private:
    Database& database_;
    QString schema_;
};

// Copies the rows of a table from an attached file into the same table of the main database,
// columns matched by name, after emptying it. Runs inside the caller's transaction.
void ReplaceTableRows(Database& database, Attachment& source, const QString& table);

}  // namespace db
