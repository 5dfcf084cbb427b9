/*
 * Lends prepared statements by moving them between the cache and one user at a time. Take removes
 * the entry it returns, GiveBack resets the statement and files it again, and Close ends the
 * keeping for good. A counter stamped on entries as they are filed orders them for eviction.
 */
#include "platform/database/StatementCache.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>

namespace db {

StatementCache::~StatementCache()
{
    Close();
}

StatementCache::Prepared StatementCache::Take(const QString& sql)
{
    auto found = idle_.find(sql);
    if (found == idle_.end())
        return {};
    Prepared prepared = std::move(found->prepared);
    idle_.erase(found);
    return prepared;
}

void StatementCache::GiveBack(const QString& sql, Prepared prepared)
{
    sqlite3_reset(prepared.statement);
    if (closed_) {
        sqlite3_finalize(prepared.statement);
        return;
    }
    // Makes room before inserting, so the idle count stays within capacity and dropOldest finds at
    // least one entry.
    if (idle_.size() >= capacity)
        dropOldest();
    idle_.insert(sql, Idle{std::move(prepared), ++clock_});
}

void StatementCache::dropOldest()
{
    auto oldest = idle_.begin();
    for (auto it = idle_.begin(); it != idle_.end(); ++it) {
        if (it->givenBack < oldest->givenBack)
            oldest = it;
    }
    sqlite3_finalize(oldest->prepared.statement);
    idle_.erase(oldest);
}

void StatementCache::Close()
{
    for (const Idle& idle : std::as_const(idle_))
        sqlite3_finalize(idle.prepared.statement);
    idle_.clear();
    closed_ = true;
}

bool StatementCache::Keeps(sqlite3_stmt* statement)
{
    const char* text = sqlite3_sql(statement);
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    for (const char* word : {"select", "insert", "update", "delete", "replace"}) {
        const size_t length = std::strlen(word);
        if (sqlite3_strnicmp(text, word, int(length)) != 0)
            continue;
        // The keyword must end here: "select*" passes, while "selection" has an i after the prefix
        // and is refused.
        const unsigned char next = static_cast<unsigned char>(text[length]);
        return !std::isalnum(next) && next != '_';
    }
    return false;
}

}  // namespace db
