/*
 * Turns SQLite failures into rt::Error with the numbers of the Jet engine, so that callers can
 * test for those. The result code, and for general errors also a part of the message, selects the
 * number from a table.
 */
#include "platform/database/SqlError.h"

#include "platform/runtime/Error.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>

namespace db {

namespace {

struct Mapping {
    int code;              // primary SQLite result code, or -1 for any
    const char* fragment;  // part of the engine's message, or nullptr
    int number;
};

// The first match wins.
constexpr std::array<Mapping, 11> kMappings{{
    {SQLITE_ERROR, "no such table", 3078},
    {SQLITE_ERROR, "already exists", 3010},
    {SQLITE_ERROR, "no such column", 3061},
    {SQLITE_ERROR, "syntax error", 3075},
    {SQLITE_CONSTRAINT, nullptr, 3022},
    {SQLITE_NOTADB, nullptr, 3343},
    {SQLITE_CORRUPT, nullptr, 3343},
    {SQLITE_CANTOPEN, nullptr, jetFileNotFound},
    {SQLITE_READONLY, nullptr, 3051},
    {SQLITE_BUSY, nullptr, 3218},
    {SQLITE_FULL, nullptr, jetDiskFull},
}};

// Only the low byte is compared, which is the primary code: a unique violation, 2067, gives 19,
// SQLITE_CONSTRAINT, and so 3022. A locked table counts as busy; whatever else is left gets
// jetGeneral.
int jetNumber(int rc, const QString& message)
{
    for (const Mapping& m : kMappings) {
        if (m.code != (rc & 0xff))
            continue;
        if (!m.fragment || message.contains(QLatin1String(m.fragment), Qt::CaseInsensitive))
            return m.number;
    }
    return (rc & 0xff) == SQLITE_LOCKED ? 3218 : jetGeneral;
}

}  // namespace

// The connection only keeps the message of its latest call, so call this before using it again.
void ThrowSqlite(sqlite3* handle, int rc, const QString& source)
{
    QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
    throw rt::Error(jetNumber(rc, message), message, source);
}

void ThrowDb(int number, const QString& description, const QString& source)
{
    throw rt::Error(number, description, source);
}

bool IsDiskFull(const rt::Error& error)
{
    return error.number() == jetDiskFull || error.lastSystemError() == ENOSPC;
}

}  // namespace db
