#pragma once

#include "draft/DemoDraftLeague.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "league/Converters.h"
#include "platform/grid/GridModel.h"
#include "players/PlayerModule.h"

// A demo league with its hidden roster board saved to the board file, and picks made through the
// draft engine as the roster board makes them.
class SummaryLeague : public DemoDraftLeague {
public:
    explicit SummaryLeague(const char* sport) : DemoDraftLeague(sport)
    {
        if (present())
            RosterBoard::CreateHidden().SaveTeams();
    }

    grid::GridModel& board() { return RosterBoard::Window()->fg(); }

    // The n-th player (from 0) whose position text is exactly the position.
    int32_t player(const char* position, int n = 0)
    {
        for (int16_t type = 0; type < gPlayerTypeCount; ++type) {
            const PlayerS& table = PlayerModule::PlayerTable(type);
            const int32_t posCol = table.ColIndex("POS");
            for (int32_t record = 0; record < table.rows(); ++record)
                if (table.TextMatrixRawRow(record, posCol) == QLatin1String(position) && n-- == 0)
                    return table.GetPlayerId(record);
        }
        return -1;
    }

    QString cell(int32_t playerId, const char* column)
    {
        int32_t type = -1, record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(playerId, type, position, record);
        const PlayerS& table = PlayerModule::PlayerTable(type);
        return table.TextMatrixRawRow(record, table.ColIndex(QString::fromLatin1(column)));
    }

    void setCell(int32_t playerId, const char* column, const QString& text)
    {
        int32_t type = -1, record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(playerId, type, position, record);
        PlayerS& table = PlayerModule::PlayerTable(type);
        table.SetTextMatrixRawRow(record, table.ColIndex(QString::fromLatin1(column)), text);
    }

    int openRow(int team, const char* label)
    {
        for (int row = DraftModule::kFirstSlotRow; row < board().Rows(); ++row)
            if (board().TextMatrix(row, 0) == QLatin1String(label)
                && board().TextMatrix(row, DraftModule::GetRosterCol(team, DraftModule::fieldPlayer)).isEmpty())
                return row;
        return -1;
    }

    bool draft(int32_t playerId, int team, const char* label)
    {
        QString slot = QString::fromLatin1(label);
        const int row = openRow(team, label);
        return row > 0 && DraftModule::DraftPlayer(nullptr, row, team, slot, playerId, -1, 1, false, QString());
    }
};

// The row of the grid whose column 0 holds the name; -1 when none.
inline int rowOf(const grid::GridModel& grid, const QString& name)
{
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0) == name)
            return row;
    return -1;
}

// The column whose row 0 holds the heading; -1 when none.
inline int colOf(const grid::GridModel& grid, const QString& heading)
{
    for (int col = 0; col < grid.Cols(); ++col)
        if (grid.TextMatrix(0, col) == heading)
            return col;
    return -1;
}
