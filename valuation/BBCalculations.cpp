/*
 * Recalculates one baseball row in place in the grid. CalcRow picks a routine by scoring system
 * and player type and then derives the ADP text and the effective columns from what the row holds.
 * The read functions turn a row into a plain struct with its derived rates, and the write
 * functions put those rates back. All of them find their cells through gColumnIndexes, which must
 * match the grid's table; a negative index marks a column that the table lacks.
 */
#include "valuation/BBCalculations.h"

#include "common/GridLookupTable.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "players/ColumnIndexes.h"
#include "valuation/Calculations.h"
#include "valuation/FBCalculations.h"
#include "valuation/HitterPoints.h"
#include "valuation/HitterRoto.h"
#include "valuation/PitcherPoints.h"
#include "valuation/PitcherRoto.h"
#include "valuation/RecalcScope.h"

namespace BBCalculations {

namespace {

struct RowRoutine {
    const char* fantasySystem;
    int32_t playerType;
    void (*routine)(grid::GridModel&, int);
};

// Tried in this order; the first match runs.
constexpr RowRoutine kRowRoutines[] = {
    {"roto", 0, CalcHitterRoto},
    {"fantasy", 0, CalcHitterPoints},
    {"roto", 1, CalcPitcherRoto},
    {"fantasy", 1, CalcPitcherPoints},
};

// Base and effective roles; the effective one is skipped when the table lacks it.
constexpr std::pair<int32_t ColumnIndexes::*, int32_t ColumnIndexes::*> kEffectivePairs[] = {
    {&ColumnIndexes::Dollar, &ColumnIndexes::effDollar}, {&ColumnIndexes::Simple, &ColumnIndexes::effSimple},
    {&ColumnIndexes::TPX, &ColumnIndexes::effTPX},       {&ColumnIndexes::FP, &ColumnIndexes::effFP},
    {&ColumnIndexes::VAM, &ColumnIndexes::effVAM},
};

// The comparison is case-sensitive. Without a match the fault is reported and the caller carries
// on, so the ADP text and the effective columns are still written, from the base values already in
// the row.
void runRowRoutine(grid::GridModel& grid, int32_t playerType, int row)
{
    const QString system = rt::CStr(RecalcScope::LeagueValue("fantasySystem"));
    for (const RowRoutine& r : kRowRoutines) {
        if (system == QLatin1String(r.fantasySystem) && playerType == r.playerType) {
            r.routine(grid, row);
            return;
        }
    }
    RecalcScope::Report(QStringLiteral("CalcRow: unknown playerType or fantasySystem"));
}

}  // namespace

// Prefers the number the grid supplies and reads the text only when there is none.
double CellNumber(const grid::GridModel& grid, int row, int col)
{
    if (const std::optional<double> number = grid.Number(row, col))
        return *number;
    // A statistic the database left Null (an ERA without innings) arrives as empty text.
    const QString text = grid.TextMatrix(row, col);
    return text.isEmpty() ? 0 : rt::CDbl(rt::Variant(text));
}

void SetCellNumber(grid::GridModel& grid, int row, int col, double value)
{
    grid.SetNumber(row, col, value);
}

// To be called before the first row. Hitters and pitchers have separate lookups, so both are
// reset.
void NewRecalculation()
{
    BatterRotoLookup().ResetReported();
    PitcherRotoLookup().ResetReported();
}

void CalcRow(grid::GridModel& grid, int32_t playerType, int16_t row)
{
    const ColumnIndexes& c = gColumnIndexes;
    const auto teams = int16_t(League().GetNumberFantasyTeams());
    // Frozen holds a truth value, whereas any text at all in Drafted counts as drafted.
    const bool frozen = rt::CBool(rt::Variant(grid.TextMatrix(row, c.Frozen)));
    const bool drafted = !grid.TextMatrix(row, c.Drafted).isEmpty();
    Calculations::WriteAge(grid, row, c.Birthday, c.Age);
    runRowRoutine(grid, playerType, row);
    // Input and result have separate column roles, so a repeated calculation starts from the
    // delivered text and not from its own result.
    grid.SetTextMatrix(row, c.ADP, FBCalculations::AdpText(grid.TextMatrix(row, c.ADPInput), teams));
    // Done after the row routine, so the effective columns take the base values as the routine
    // leaves them.
    for (const auto& [base, effective] : kEffectivePairs) {
        if (c.*effective >= 0)
            grid.CopyCell(row, c.*base, c.*effective);
    }
    // Overwrites the copies just made: a player who is not available counts as 0 in the effective
    // columns, while the base columns keep the full value.
    if (frozen || drafted) {
        for (const auto& pair : kEffectivePairs) {
            if (c.*pair.second >= 0)
                grid.SetNumber(row, c.*pair.second, 0);
        }
    }
}

HitterLine ReadHitterLine(const grid::GridModel& grid, int row)
{
    const ColumnIndexes& c = gColumnIndexes;
    auto at = [&](int32_t col) { return CellNumber(grid, row, col); };
    // Starts with every field at 0, so a rate whose divisor is not positive stays 0 and no
    // division by zero takes place.
    HitterLine l{};
    l.AB = at(c.AB);
    l.H = at(c.H);
    l.twoB = at(c.twoB);
    l.threeB = at(c.threeB);
    l.HR = at(c.HR);
    l.R = at(c.R);
    l.RBI = at(c.RBI);
    l.BB = at(c.BB);
    l.SO = at(c.SO);
    l.SB = at(c.SB);
    l.CS = at(c.CS);
    l.TB = at(c.TB);
    l.SAC = at(c.SAC);
    l.HBP = at(c.HBP);
    l.IBB = at(c.IBB);
    l.ERR = at(c.ERR);
    // With 150 hits, 30 doubles, 5 triples and 20 home runs, 95 singles remain.
    l.singles = l.H - l.twoB - l.threeB - l.HR;
    // A home run counts as a run and as a run batted in, so it is taken off once: 80 + 90 - 20 =
    // 150.
    l.RP = l.R + l.RBI - l.HR;
    l.DT = l.twoB + l.threeB;
    l.XB = l.twoB + l.threeB + l.HR;
    // For the same hitter 95 + 60 + 15 + 80 = 250 total bases, which over 500 at-bats gives a slug
    // of 0.5.
    l.tbPrime = l.singles + 2 * l.twoB + 3 * l.threeB + 4 * l.HR;
    l.tbMinusHR = l.TB - l.HR;
    if (l.AB > 0) {
        l.AVG = l.H / l.AB;
        l.KPerAB = l.SO / l.AB;
        l.slug = l.tbPrime / l.AB;
    }
    // The divisor is at-bats plus walks: 150 hits and 50 walks in 500 at-bats give 200 / 550,
    // about 0.364. A hitter with walks but no at-bats still gets a value.
    if (l.AB + l.BB > 0)
        l.OBP = (l.BB + l.H) / (l.AB + l.BB);
    // Without strikeouts the ratio stays 0, however many walks there are.
    if (l.SO > 0)
        l.EYE = l.BB / l.SO;
    return l;
}

double WriteHitterColumns(grid::GridModel& grid, int row, const HitterLine& l, double rMinusHR)
{
    const ColumnIndexes& c = gColumnIndexes;
    SetCellNumber(grid, row, c.AVG, l.AVG);
    SetCellNumber(grid, row, c.KPerAB, l.KPerAB);
    SetCellNumber(grid, row, c.Slug, l.slug);
    // These columns may be missing from the table, hence the test before each write. The columns
    // written without a test must exist.
    const std::pair<int32_t, double> optional[] = {{c.RMinusHR, rMinusHR}, {c.SBMinusCS, l.SB - l.CS},
                                                   {c.oneB, l.singles},    {c.XB, l.XB},
                                                   {c.DT, l.DT},           {c.RP, l.RP}};
    for (const auto& [col, value] : optional) {
        if (col >= 0)
            SetCellNumber(grid, row, col, value);
    }
    SetCellNumber(grid, row, c.OBP, l.OBP);
    // Read back from the grid, so that OPS and the return value use the number as the cell holds
    // it, including what storing it may have changed.
    const double obp = CellNumber(grid, row, c.OBP);
    SetCellNumber(grid, row, c.OPS, l.slug + obp);
    if (c.TBMinusHR >= 0)
        SetCellNumber(grid, row, c.TBMinusHR, l.tbMinusHR);
    SetCellNumber(grid, row, c.EYE, l.EYE);
    return obp;
}

PitcherLine ReadPitcherLine(const grid::GridModel& grid, int row)
{
    const ColumnIndexes& c = gColumnIndexes;
    auto at = [&](int32_t col) { return CellNumber(grid, row, col); };
    // Zeroed like the hitter line, so the rates of a pitcher without innings, losses or walks are
    // 0.
    PitcherLine l{};
    l.G = at(c.G);
    l.GS = at(c.GS);
    l.QS = at(c.QS);
    l.GF = at(c.GF);
    l.W = at(c.W);
    l.L = at(c.L);
    l.S = at(c.S);
    l.BS = at(c.BS);
    l.HD = at(c.HD);
    l.CG = at(c.CG);
    l.SH = at(c.SH);
    l.IP = at(c.IP);
    l.H = at(c.H);
    l.HR = at(c.HR);
    l.BB = at(c.BB);
    l.K = at(c.K);
    l.ERA = at(c.ERA);
    l.BFP = at(c.BFP);
    l.TB = at(c.TB);
    // With 200 innings, 50 walks, 170 hits and 200 strikeouts this gives 2.25 walks and 9
    // strikeouts per nine innings, a WHIP of 1.1 and 1 strikeout per inning.
    if (l.IP > 0) {
        l.bbPer9 = l.BB * 9 / l.IP;
        l.kPer9 = l.K * 9 / l.IP;
        l.WHIP = (l.BB + l.H) / l.IP;
        l.kPerIP = l.K / l.IP;
    }
    // An undefeated pitcher gets 0 here, not his number of wins.
    if (l.L != 0)
        l.wPerL = l.W / l.L;
    if (l.BB > 0)
        l.kPerBB = l.K / l.BB;
    return l;
}

void WritePitcherColumns(grid::GridModel& grid, int row, const PitcherLine& l)
{
    const ColumnIndexes& c = gColumnIndexes;
    SetCellNumber(grid, row, c.BBPer9, l.bbPer9);
    SetCellNumber(grid, row, c.KPer9, l.kPer9);
    SetCellNumber(grid, row, c.WPerL, l.wPerL);
    SetCellNumber(grid, row, c.WHIP, l.WHIP);
    SetCellNumber(grid, row, c.KPerI, l.kPerIP);
    // Written as a fraction: 20 quality starts in 32 starts give 0.625.
    SetCellNumber(grid, row, c.QSPct, l.GS > 0 ? l.QS / l.GS : 0);
    if (c.WMinusL >= 0)
        SetCellNumber(grid, row, c.WMinusL, l.W - l.L);
    if (c.KPerBB >= 0)
        SetCellNumber(grid, row, c.KPerBB, l.kPerBB);
    // Walks are taken out of the batters faced here but stay in for OOBP. With 820 batters, 50
    // walks and 170 hits the two are 170 / 770, about 0.221, and 220 / 820, about 0.268.
    SetCellNumber(grid, row, c.OAVG, l.BFP - l.BB > 0 ? l.H / (l.BFP - l.BB) : 0);
    SetCellNumber(grid, row, c.OOBP, l.BFP > 0 ? (l.BB + l.H) / l.BFP : 0);
}

}  // namespace BBCalculations
