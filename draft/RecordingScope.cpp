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

RecordingScope::RecordingScope()
{
    transaction_.emplace(GenericDb::Opened(gLeagueDb));
    if (const grid::GridModel* board = RosterBoard::Grid()) {
        boardSlots_.reserve(size_t(std::max(0, board->Rows() - DraftModule::kFirstSlotRow) * board->Cols()));
        for (int row = DraftModule::kFirstSlotRow; row < board->Rows(); ++row)
            for (int col = 1; col < board->Cols(); ++col)
                boardSlots_.push_back(board->TextMatrix(row, col));
    }
}

RecordingScope::~RecordingScope()
{
    if (!committed_)
        restore();
}

void RecordingScope::RememberCell(PlayerS& table, int32_t record, int32_t column)
{
    cells_.push_back({&table, record, column, table.TextMatrixRawRow(record, column)});
}

void RecordingScope::Commit()
{
    transaction_->Commit();
    committed_ = true;
}

void RecordingScope::restore() noexcept
{
    try {
        if (grid::GridModel* board = RosterBoard::Grid()) {
            size_t i = 0;
            for (int row = DraftModule::kFirstSlotRow; row < board->Rows(); ++row)
                for (int col = 1; col < board->Cols() && i < boardSlots_.size(); ++col)
                    board->SetTextMatrix(row, col, boardSlots_[i++]);
        }
        for (auto it = cells_.rbegin(); it != cells_.rend(); ++it)
            it->table->SetTextMatrixRawRow(it->record, it->column, it->text);
        gRosterListCount = -1;
        transaction_.reset();
        // Counters and current pick as the database holds them after the rollback.
        League().reload();
        DraftModule::UpdateAllTeamBudgets();
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("Restoring the draft after a failed step"), error);
    }
}
