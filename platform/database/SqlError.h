#pragma once

#include <QString>

struct sqlite3;

namespace rt {
class Error;
}

namespace db {

// Error numbers of the Jet engine that callers show or test for.
enum JetError : int {
    jetNoCurrentRecord = 3021,
    jetFileNotFound = 3024,
    jetItemNotFound = 3265,
    jetUnrecognizedFormat = 3343,
    jetObjectClosed = 3420,
    jetDiskFull = 3026,
    jetGeneral = 3000,
};

// Throws rt::Error for a failed SQLite call: the engine's message, the Jet number of the failure
// and, as source, the SQL text or file name involved.
[[noreturn]] void ThrowSqlite(sqlite3* handle, int rc, const QString& source);
[[noreturn]] void ThrowDb(int number, const QString& description, const QString& source);
// The failure is a full disk: the engine's, or the system's when a file could not be written.
bool IsDiskFull(const rt::Error& error);

}  // namespace db
