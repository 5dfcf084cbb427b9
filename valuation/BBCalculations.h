#pragma once

#include <cstdint>

namespace grid {
class GridModel;
}

// The baseball per-row calculation: age, the row routine of the league's scoring system, ADP text
// and the effective columns of one hitter or pitcher row. Cells are reached through the grid by
// the column-index cache, which the caller has set for the table and stat period.
namespace BBCalculations {

void CalcRow(grid::GridModel& grid, int32_t playerType, int16_t row);

// Starts a full recalculation: a roto lookup column that the tables lack is reported again, once
// per recalculation rather than once per row. (Other per-row faults go through RecalcScope.)
void NewRecalculation();

// A cell read as a number (empty text as 0; other text that is not a number raises error 13) and
// a number written as text.
double CellNumber(const grid::GridModel& grid, int row, int col);
void SetCellNumber(grid::GridModel& grid, int row, int col, double value);

// A hitter row's statistics and what follows from them alone. TB is the delivered value; the
// total bases recomputed from the hits are tbPrime, so that the delivered one is never replaced
// and a second recalculation gives the same values.
struct HitterLine {
    double AB, H, twoB, threeB, HR, R, RBI, BB, SO, SB, CS, TB, SAC, HBP, IBB, ERR;
    double singles, RP, DT, XB, tbPrime, tbMinusHR, AVG, KPerAB, slug, OBP, EYE;
};
HitterLine ReadHitterLine(const grid::GridModel& grid, int row);
// Writes the rate and composite columns both hitter routines share; rMinusHR is what the R-HR
// column receives. Returns the OBP as written.
double WriteHitterColumns(grid::GridModel& grid, int row, const HitterLine& line, double rMinusHR);

struct PitcherLine {
    double G, GS, QS, GF, W, L, S, BS, HD, CG, SH, IP, H, HR, BB, K, ERA, BFP, TB;
    double bbPer9, kPer9, WHIP, kPerIP, wPerL, kPerBB;
};
PitcherLine ReadPitcherLine(const grid::GridModel& grid, int row);
// Writes the rate columns both pitcher routines share.
void WritePitcherColumns(grid::GridModel& grid, int row, const PitcherLine& line);

}  // namespace BBCalculations
