/*
 * Moves data between the roster board, its saved file and the player tables.
 * LoadOrRebuildRosterGrid needs a board that is already laid out, since the file is checked
 * against that layout. SaveRosterBoard stores the board and tells the listeners last, after the
 * keepers of a first save are drafted. RefreshRosterValues changes the grid alone; saving the new
 * values is left to the caller.
 */
#include "draft/RosterBoardSync.h"

#include "common/AppEventRaiser.h"
#include "common/Shared.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

namespace DraftModule {

void LoadOrRebuildRosterGrid(grid::GridModel& board)
{
    if (RosterFileExists() && !LoadRosterFile(board))
        Shared::ShowMessage(QStringLiteral("The roster board file of this league could not be read or does not fit "
                                           "the league's rosters; the board was rebuilt from the drafted players."),
                            0, Shared::ProgramTitle, {}, 0, 48);
}

void SaveRosterBoard(RosterBoardWindow& window)
{
    // Asked before the save, because the save creates the file. Later saves find it there, so the
    // keepers are not drafted again as long as the file exists.
    const bool firstSave = !RosterFileExists();
    SaveRosterFile(window.fg());
    if (firstSave && League().GetCountKeepers() > 0)
        DraftKeepers(&window);
    AppEventClass record;
    AppEvents().BroadcastAppEvent(&window, QStringLiteral("RosterChange"), record);
}

void RefreshRosterValues(grid::GridModel& board)
{
    const int32_t teams = (board.Cols() - 1) / kFieldsPerTeam;
    for (int32_t row = kFirstSlotRow; row < board.Rows(); ++row)
        for (int32_t team = 1; team <= teams; ++team) {
            const QString id = board.TextMatrix(row, GetRosterCol(team, fieldId));
            if (id.isEmpty())
                continue;
            int32_t type = -1;
            int32_t record = -1;
            QString position;
            PlayerModule::GetPlayerLocation(id.toInt(), type, position, record);
            // A player without a record keeps the values already on the board, and so does a field
            // whose column the player table lacks.
            if (record < 0)
                continue;
            const PlayerS& table = PlayerModule::PlayerTable(type);
            auto copy = [&](int32_t field, const char* column) {
                const int32_t col = table.ColIndex(QString::fromLatin1(column));
                if (col >= 0)
                    board.SetTextMatrix(row, GetRosterCol(team, field), table.TextMatrixRawRow(record, col));
            };
            copy(fieldRK, "RK");
            copy(fieldFP, "FP");
            copy(fieldVAM, "VAM");
            copy(fieldDollar, "EAV$");
        }
}

}  // namespace DraftModule
