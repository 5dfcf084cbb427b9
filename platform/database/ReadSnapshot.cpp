#include "platform/database/ReadSnapshot.h"

#include "platform/database/Database.h"

#include <sqlite3.h>

namespace db {

ReadSnapshot::ReadSnapshot(Database& database) : database_(database)
{
    if (sqlite3_get_autocommit(database_.handle())) {
        // Deferred: the read lock comes with the first read, no write lock is taken.
        database_.Execute(QStringLiteral("BEGIN"));
        began_ = true;
    }
}

ReadSnapshot::~ReadSnapshot()
{
    // A failed statement may have ended the transaction already.
    if (!began_ || !database_.IsOpen() || sqlite3_get_autocommit(database_.handle()))
        return;
    try {
        database_.Execute(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            database_.Execute(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // Nothing is left open to undo.
        }
    }
}

}  // namespace db
