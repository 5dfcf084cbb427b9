#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace db {

// The prepared statements of one connection that are not in use, kept by their SQL text so that
// a text run again is neither translated nor prepared again. A statement taken out belongs to its
// user until given back, so one in use is never handed out twice: a second user of the same text
// gets a statement of its own. A statement given back is reset first, so that an idle one holds
// no read open (a checkpoint of the write-ahead log may run). Once closed, the cache keeps
// nothing: every statement given back is finalized, so that the connection can close.
class StatementCache {
public:
    // A statement's result columns as a recordset named them after its first step, kept with
    // the statement. They hold while SQLite has not prepared the statement again (for a changed
    // schema), which its count of such preparations tells.
    struct Columns {
        QStringList names;
        QHash<QString, int> byName;  // by the lowered name
        std::vector<char> kinds;     // per column: declared Boolean, date or plain
        int preparedAgain = 0;
    };
    struct Prepared {
        sqlite3_stmt* statement = nullptr;
        QString text;  // the SQL as SQLite runs it
        std::shared_ptr<const Columns> columns;  // none until a recordset named them
    };

    StatementCache() = default;
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // An idle statement of the text, reset, with its parameters still bound; none when there is none.
    Prepared Take(const QString& sql);
    // Keeps a statement that ran without error for the next user of the text. A statement that
    // failed is finalized by its user instead, so its error never reaches the next one.
    void GiveBack(const QString& sql, Prepared prepared);
    // Finalizes the idle statements; statements given back later are finalized at once.
    void Close();

    // Whether a statement of this kind may be kept: queries and row changes, whose plans SQLite
    // prepares again by itself when the schema changes. Others (pragmas, schema and transaction
    // statements) act or read when they are prepared or change what later statements see.
    static bool Keeps(sqlite3_stmt* statement);

private:
    struct Idle {
        Prepared prepared;
        uint64_t givenBack = 0;
    };
    void dropOldest();

    // Texts made of literal values are many; the least recently given back go first.
    static constexpr int capacity = 64;
    QMultiHash<QString, Idle> idle_;
    uint64_t clock_ = 0;
    bool closed_ = false;
};

}  // namespace db
