/*
 * Scores one pitcher row for a points league by multiplying each stat by the league's points per
 * unit and adding up the products. The row is read once, the derived columns are written back, and
 * the weights come through RecalcScope, so within a span they are looked up once and not per row.
 * The total ends in FP.
 */
#include "valuation/PitcherPoints.h"

#include "platform/grid/GridModel.h"
#include "players/ColumnIndexes.h"
#include "players/ScoringParamterList.h"
#include "valuation/BBCalculations.h"
#include "valuation/RecalcScope.h"

namespace BBCalculations {

namespace {

const QString kPitchers = QStringLiteral("1");

double w(const char* name)
{
    return RecalcScope::Score(name, kPitchers);
}

// A parameter that the league may leave out, without a message.
double wIfDefined(const char* name)
{
    const QString key = QString::fromUtf8(name);
    return ScoringList().Exists(key, kPitchers) ? RecalcScope::Score(key, kPitchers) : 0;
}

}  // namespace

void CalcPitcherPoints(grid::GridModel& grid, int row)
{
    const ColumnIndexes& c = gColumnIndexes;
    const PitcherLine l = ReadPitcherLine(grid, row);
    // Hits plus walks: the delivered H+W column's own definition.
    const double hw = c.HPlusW >= 0 ? l.H + l.BB : 0;
    if (c.HPlusW >= 0)
        SetCellNumber(grid, row, c.HPlusW, hw);
    // The sum stays 0 when the grid lacks the column, so the S+H weight then adds nothing to FP;
    // H+W follows the same rule.
    const double sh = c.SPlusH >= 0 ? l.S + l.HD : 0;
    if (c.SPlusH >= 0)
        SetCellNumber(grid, row, c.SPlusH, sh);
    WritePitcherColumns(grid, row, l);

    const double pG = w("G"), pQS = w("QS"), pGF = w("GF"), pW = w("W"), pL = w("L"), pS = w("S"), pIP = w("IP"),
                 pHA = w("HA"), pHR = w("HR"), pBB = w("BB"), pK = w("K"), pER = w("ER"), pNW = w("NW"),
                 pBS = w("BS"), pHD = w("HD"), pCG = w("CG"), pSH = w("SH"), pTB = w("TotalBases");
    // Asked only when there are innings, so a row without them does not report a missing
    // parameter.
    const double pHitsPerIP = l.IP != 0 ? w("Hits/IP") : 0;
    const double pBBPer9 = w("BB/9");
    const double pSPlusH = wIfDefined("S+H");
    const double pHPlusW = wIfDefined("H+W");

    // Innings / 9 x ERA gives back the earned runs: 180 innings at 3.50 make 70, each worth pER.
    double fp = l.G * pG + pQS * l.QS + pGF * l.GF + pW * l.W + pL * l.L + l.S * pS + l.IP * pIP + pHA * l.H +
                pHR * l.HR + pBB * l.BB + pK * l.K + (l.IP / 9) * pER * l.ERA;
    // A 15-8 record earns 7 x pNW, while 8-15 earns nothing instead of losing points.
    if (l.W - l.L > 0)
        fp += (l.W - l.L) * pNW;
    fp += pBS * l.BS;
    fp += pHD * l.HD;
    fp += pCG * l.CG;
    fp += pSH * l.SH;
    fp += pTB * l.TB;
    if (l.IP != 0)
        fp += (l.H / l.IP) * pHitsPerIP;
    fp += pBBPer9 * l.bbPer9;
    fp += sh * pSPlusH;
    fp += hw * pHPlusW;
    SetCellNumber(grid, row, c.FP, fp);
}

}  // namespace BBCalculations
