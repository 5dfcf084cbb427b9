#pragma once

namespace db {

class Database;

// The reads of the scope see one state of the file, under a read lock taken once for all of them
// rather than for each statement. Inside a transaction of the connection it does nothing. It ends
// with a commit, so that a write made inside it is kept as it would be without the scope (rolled
// back only when that commit fails).
class ReadSnapshot {
public:
    explicit ReadSnapshot(Database& database);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    Database& database_;
    bool began_ = false;
};

}  // namespace db
