#pragma once

#include "platform/grid/GridModel.h"

#include <QString>

#include <initializer_list>

// A roster board of a few teams: the team names in row 0, the subtotal row 2, one row per slot
// label from row 3 on, every slot open until a test fills it.
class RosterBoardFixture {
public:
    RosterBoardFixture(int teams, std::initializer_list<const char*> labels)
    {
        board.SetRows(3 + int(labels.size()));
        board.SetCols(1 + 14 * teams);
        for (int team = 1; team <= teams; ++team)
            for (int field = 0; field < 14; ++field)
                board.SetTextMatrix(0, col(team, field), QStringLiteral("Team %1").arg(team));
        board.SetTextMatrix(2, 0, QStringLiteral("Sum"));
        int row = 3;
        for (const char* label : labels)
            board.SetTextMatrix(row++, 0, QString::fromLatin1(label));
    }

    // Fills the team's slot in the row: the player type and the EAV$ and Cost texts as given.
    void fill(int team, int row, const char* type, const char* eav, const char* cost)
    {
        board.SetTextMatrix(row, col(team, 1), QStringLiteral("Player %1").arg(row));
        board.SetTextMatrix(row, col(team, 4), QString::fromLatin1(eav));
        board.SetTextMatrix(row, col(team, 9), QString::fromLatin1(type));
        board.SetTextMatrix(row, col(team, 12), QString::fromLatin1(cost));
    }

    static int col(int team, int field) { return 14 * team - 13 + field; }

    grid::GridModel board;
};
