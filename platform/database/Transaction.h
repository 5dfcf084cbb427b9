#pragma once

#include <QString>

namespace db {

class Database;

// A transaction for the life of the scope: rolled back unless committed. Inside another
// transaction of the same connection it becomes a savepoint, so a nested scope can fail alone.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database_;
    QString savepoint_;  // empty for the outermost transaction
    bool done_ = false;
};

}  // namespace db
