#include "platform/database/Transaction.h"

#include "platform/database/Database.h"
#include "platform/runtime/StepHook.h"

#include <sqlite3.h>

namespace db {

namespace {
int savepointCounter = 0;
}

Transaction::Transaction(Database& database) : database_(database)
{
    if (sqlite3_get_autocommit(database_.handle())) {
        // Immediate, so that the write lock is taken (or waited for) now, not half-way.
        database_.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        savepoint_ = QStringLiteral("tx%1").arg(++savepointCounter);
        database_.Execute(QStringLiteral("SAVEPOINT ") + savepoint_);
    }
}

Transaction::~Transaction()
{
    if (done_ || !database_.IsOpen())
        return;
    try {
        if (savepoint_.isEmpty())
            database_.Execute(QStringLiteral("ROLLBACK"));
        else
            database_.Execute(QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(savepoint_));
    } catch (...) {
        // A failed statement may have ended the transaction already; nothing is left to undo.
    }
}

void Transaction::Commit()
{
    database_.Execute(savepoint_.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint_);
    done_ = true;
    if (savepoint_.isEmpty())
        rt::ReachedStep("transaction committed");
}

}  // namespace db
