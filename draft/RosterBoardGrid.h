#pragma once

#include "collections/FastDicPtr.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace grid {
class GridModel;
}

// The roster board: row 0 the team names, row 1 the field headings, row 2 the subtotals, one row
// per roster slot from row 3; column 0 the slot labels, then a block of 14 fields per fantasy
// team (team numbers from 1).
namespace DraftModule {

constexpr int32_t kFieldsPerTeam = 14;
constexpr int32_t kFirstSlotRow = 3;

enum RosterField : int32_t {
    fieldRK = 0,
    fieldPlayer = 1,
    fieldPos = 2,
    fieldElig = 3,
    fieldEAV = 4,
    fieldFP = 5,
    fieldVAM = 6,
    fieldRow = 7,
    fieldId = 8,
    fieldType = 9,
    fieldBye = 10,
    fieldCDM = 11,
    fieldCost = 12,
    fieldDollar = 13,
};

// Sizes the board for the league's teams and slots and writes names, headings and labels; the
// subtotal row's label stays the window's. Every slot is left open.
void LayoutRosterBoard(grid::GridModel& board);
// The slot labels of the league in board order, each code repeated by its slot count.
QStringList RosterSlotLabels();

// Keeps the board (nullptr: none), starts a new category-totals dictionary ("AB" and "IP" at 0 in
// baseball) and reads the hide-drafted flag.
void InitRosterGrid(grid::GridModel* board);
grid::GridModel* GetRosterGrid();
// Nothing sets the drag grid: always nullptr.
grid::GridModel* GetDragGrid();
kv::FastDicPtr GetCategoryTotals();

int32_t GetRosterCol(int32_t teamNumber, int32_t field);
// The 0-based team index of the block holding the column; -1 for column 0.
int32_t TeamIndexFromCol(int32_t col);
// The column of one field of the block that holds col, as decimal text.
QString GetRosterFieldCol(int32_t col, int32_t field);
QString GetRosterRKCol(int32_t col);
QString GetRosterPlayerCol(int32_t col);
QString GetRosterPosCol(int32_t col);
QString GetRosterEligCol(int32_t col);
QString GetRosterEAVCol(int32_t col);
QString GetRosterFPCol(int32_t col);
QString GetRosterVAMCol(int32_t col);
QString GetRosterRowCol(int32_t col);
QString GetRosterIdCol(int32_t col);
QString GetRosterTypeCol(int32_t col);
QString GetRosterByeCol(int32_t col);
QString GetRosterCDMCol(int32_t col);
QString GetRosterCostCol(int32_t col);
QString GetRosterDollarCol(int32_t col);

// The fantasy teams' names in team-number order.
QStringList GetTeamNames();

bool IsBaseballReserve(const QString& slot);
bool IsBaseballRZ(const QString& slot);
bool IsOffensePosition(const QString& position);
bool IsDefensePosition(const QString& position);
// "flex" in any letter case.
bool IsFlexCode(const QString& text);
// The roster code of a slot label, as the rosters table keeps the slot of a pick: "D" for
// "Team D", "UF" to "UF3" for "Flex 1" to "Flex 3", "RF" for the football "Reserve"; any other
// label, a code already among them, is its own code.
QString SlotRosterCode(const QString& label);

// Empties every team field of every slot; labels, names, headings and subtotals stay.
void ClearRosterCells(grid::GridModel& board);

}  // namespace DraftModule
