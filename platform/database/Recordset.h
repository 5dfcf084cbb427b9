#pragma once

#include "platform/database/StatementCache.h"
#include "platform/runtime/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Recordset;

// One field of a recordset's current row.
class Field {
public:
    const QString& Name() const;
    rt::Variant Value() const;  // Null for a missing value, never confused with ""

private:
    friend class Recordset;
    Field(const Recordset& recordset, int index) : recordset_(&recordset), index_(index) {}
    const Recordset* recordset_;
    int index_;
};

// A forward-only recordset over the result of one SQL statement; positioned on the first row when
// opened. Field names are found without regard to case. Closed, it gives its statement back to the
// cache it came with (when any) for the next recordset of the same SQL text.
class Recordset {
public:
    Recordset(std::shared_ptr<sqlite3> connection, std::shared_ptr<StatementCache> cache, QString key,
              StatementCache::Prepared prepared);
    ~Recordset();
    Recordset(Recordset&& other) noexcept;
    Recordset& operator=(Recordset&& other) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool Eof() const { return eof_; }  // the recordset's EOF: past the last row
    void MoveNext();
    void Close();

    Field Fields(int index) const;
    Field Fields(const QString& name) const;
    int FieldCount() const { return int(columns_->names.size()); }  // Fields.Count
    // The field's position, or -1.
    int FieldIndex(const QString& name) const;

    // Shortcuts for Fields(...).Value().
    rt::Variant operator[](int index) const;
    rt::Variant operator[](const QString& name) const { return Fields(name).Value(); }
    // The same as into = (*this)[index], written in place where the value's kind stays (a row
    // read into the cells of the last one).
    void ReadInto(int index, rt::Variant& into) const;

private:
    friend class Field;
    void step();
    // Raises "Item not found" for a position outside the fields.
    void checkIndex(int index) const;
    // The kept statement's names while it was not prepared again, else names found afresh.
    void nameColumns(std::shared_ptr<const StatementCache::Columns> kept);
    // Finalizes a statement that failed, so that it never goes back to the cache.
    void discard();
    rt::Variant value(int index) const;

    std::shared_ptr<sqlite3> connection_;
    std::shared_ptr<StatementCache> cache_;
    QString key_;  // the SQL text as asked, the cache's key
    sqlite3_stmt* statement_ = nullptr;
    QString sql_;
    std::shared_ptr<const StatementCache::Columns> columns_;
    mutable QHash<QString, int> byAskedName_;
    bool eof_ = true;
};

}  // namespace db
