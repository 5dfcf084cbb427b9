#pragma once

#include "league/InflationClass.h"
#include "platform/database/Transaction.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class PlayerS;

// One recording step of the draft (a pick, an undo, a move, a swap, a keeper, a clear): its
// statements run in one transaction of the league database. Left without Commit, the transaction
// rolls back and the memory the step may have changed returns to the state of the database: the
// roster board's slots, the Drafted cells remembered, the league's counters and current pick (the
// league is read again), the roster cache, the team budgets and the inflation. A step inside
// another is only part of it: what it committed is undone with the outer step when that fails.
class RecordingScope {
public:
    RecordingScope();
    ~RecordingScope();
    RecordingScope(const RecordingScope&) = delete;
    RecordingScope& operator=(const RecordingScope&) = delete;

    // Keeps a cell of a player table to put back on failure.
    void RememberCell(PlayerS& table, int32_t record, int32_t column);
    void Commit();

private:
    struct Cell {
        PlayerS* table;
        int32_t record;
        int32_t column;
        QString text;
    };
    void restore() noexcept;

    std::optional<db::Transaction> transaction_;
    std::vector<QString> boardSlots_;  // rows from 3 by columns from 1, empty when there is no board
    std::vector<Cell> cells_;
    InflationClass inflation_;
    RecordingScope* outer_;
    bool committed_ = false;
};

// A step that follows a recorded change (a refresh, the board file, an event): the record stands,
// so a failure is logged with its reason and the steps after it still run.
void FollowRecording(const QString& what, const std::function<void()>& step);
