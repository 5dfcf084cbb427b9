/*
 * Undoes a draft step that fails: a scope opens a transaction on the league's database, copies the
 * board's cells and the inflation, and collects the old text of player cells through RememberCell.
 * Unless Commit succeeded, the destructor writes all this back and lets the transaction go. Scopes
 * nest, and an inner scope's committed cells pass to the outer one.
 */
#include "draft/RecordingScope.h"

#include "common/AppDefaultsClass.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "draft/TeamBudgets.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Error.h"
#include "players/PlayerS.h"

#include <algorithm>

namespace {
RecordingScope* innermost = nullptr;
}

RecordingScope::RecordingScope() : inflation_(Inflation()), outer_(innermost)
{
    transaction_.emplace(GenericDb::Opened(gLeagueDb));
    if (const grid::GridModel* board = RosterBoard::Grid()) {
        boardSlots_.reserve(size_t(std::max(0, board->Rows() - DraftModule::kFirstSlotRow) * board->Cols()));
        for (int row = DraftModule::kFirstSlotRow; row < board->Rows(); ++row)
            for (int col = 1; col < board->Cols(); ++col)
                boardSlots_.push_back(board->TextMatrix(row, col));
    }
    innermost = this;
}

RecordingScope::~RecordingScope()
{
    innermost = outer_;
    if (!committed_)
        restore();
}

// Call before the cell is changed, since the text it holds now is what a failure puts back.
void RecordingScope::RememberCell(PlayerS& table, int32_t record, int32_t column)
{
    cells_.push_back({&table, record, column, table.TextMatrixRawRow(record, column)});
}

void RecordingScope::Commit()
{
    transaction_->Commit();
    // Set only once the database commit has gone through; if that throws, the destructor still
    // restores.
    committed_ = true;
    // Its cells are on the outer step's record now: they go back if that one fails.
    if (outer_) {
        outer_->cells_.insert(outer_->cells_.end(), cells_.begin(), cells_.end());
        cells_.clear();
    }
}

void RecordingScope::restore() noexcept
{
    try {
        if (grid::GridModel* board = RosterBoard::Grid()) {
            // Same row and column order as the copy; a board made after the scope began has no
            // copy and keeps its cells.
            size_t i = 0;
            for (int row = DraftModule::kFirstSlotRow; row < board->Rows(); ++row)
                for (int col = 1; col < board->Cols() && i < boardSlots_.size(); ++col)
                    board->SetTextMatrix(row, col, boardSlots_[i++]);
        }
        // Newest first: a cell remembered as "5" and later as "6" gets "6", then "5", and so ends
        // with its oldest text.
        for (auto it = cells_.rbegin(); it != cells_.rend(); ++it)
            it->table->SetTextMatrixRawRow(it->record, it->column, it->text);
        // The lists show the players as they were.
        std::vector<PlayerS*> tables;
        for (const Cell& cell : cells_)
            if (std::find(tables.begin(), tables.end(), cell.table) == tables.end())
                tables.push_back(cell.table);
        for (PlayerS* table : tables)
            if (grid::GridModel* grid = table->getFG())
                grid->Refresh();
        gRosterListCount = -1;
        transaction_.reset();
        // Counters and current pick as the database holds them after the rollback.
        League().reload();
        DraftModule::UpdateAllTeamBudgets();
        Inflation() = inflation_;
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("Restoring the draft after a failed step"), error);
    }
}

// An rt::Error in the step is logged and goes no further, so the caller carries on.
void FollowRecording(const QString& what, const std::function<void()>& step)
{
    try {
        step();
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(what, error);
    }
}
