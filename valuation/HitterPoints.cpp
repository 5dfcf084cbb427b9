/*
 * Scores one hitter row as a weighted sum: the row is read into a HitterLine, its derived columns
 * are written back, and each stat times its league weight is added up for the FP cell. The
 * column-index cache must already be set for the hitters' table.
 */
#include "valuation/HitterPoints.h"

#include "platform/grid/GridModel.h"
#include "players/ColumnIndexes.h"
#include "valuation/BBCalculations.h"
#include "valuation/RecalcScope.h"

namespace BBCalculations {

namespace {

const QString kHitters = QStringLiteral("0");

double w(const char* name)
{
    return RecalcScope::Score(name, kHitters);
}

}  // namespace

void CalcHitterPoints(grid::GridModel& grid, int row)
{
    const HitterLine l = ReadHitterLine(grid, row);
    WriteHitterColumns(grid, row, l, l.R - l.HR);

    const double pAB = w("AB"), pHR = w("HR"), pSB = w("SB"), pRBI = w("RBI"), p1B = w("1B"), p2B = w("2B"),
                 p3B = w("3B"), pBB = w("BB"), pH = w("H"), pR = w("R"), pSO = w("SO"), pTB = w("TB"),
                 pCS = w("CS"), pTBMinusHR = w("TB-HR");
    double fp = pAB * l.AB + p1B * l.singles + p2B * l.twoB + p3B * l.threeB + pHR * l.HR + pTB * l.tbPrime +
                pRBI * l.RBI + pBB * l.BB + pSO * l.SO + pSB * l.SB + pCS * l.CS + pR * l.R + pH * l.H;
    fp += w("SAC") * l.SAC;
    fp += w("HBP") * l.HBP;
    fp += w("IBB") * l.IBB;
    fp += w("ERR") * l.ERR;
    // The DP weight multiplies doubles plus triples, as the delivered leagues were scored.
    fp += w("DP") * l.DT;
    // Comes on top of the separate R and HR terms: at a weight of 0.5, 90 runs with 30 home runs
    // add another 30 points.
    fp += w("R-HR") * (l.R - l.HR);
    fp += pTBMinusHR * l.tbMinusHR;
    SetCellNumber(grid, row, gColumnIndexes.FP, fp);
}

}  // namespace BBCalculations
