/*
 * Rates one hitter row for a category league by summing points per category into the Simple
 * column. The row is read once, its derived columns are written, and then the total grows in three
 * stages: rates scaled by playing time, categories with special adjustments, and a table of plain
 * categories. The column-index cache must be set for the hitters' table beforehand.
 */
#include "valuation/HitterRoto.h"

#include "common/GridLookupTable.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "valuation/BBCalculations.h"
#include "valuation/RecalcScope.h"
#include "valuation/RotoCategoryPoints.h"

namespace BBCalculations {

namespace {

const QString kHitters = QStringLiteral("0");

double rcp(const char* category, double value, bool lowerIsBetter = false)
{
    return RotoCategoryPoints(kHitters, category, value, lowerIsBetter);
}

double w(const char* name)
{
    return RecalcScope::Score(name, kHitters);
}

// Reads the points straight from the batter lookup table, without a league weight; the caller
// applies one.
double p(const char* column, double value)
{
    return BatterRotoLookup().GetValue(column, "POINTS", value);
}

}  // namespace

void CalcHitterRoto(grid::GridModel& grid, int row)
{
    const ColumnIndexes& c = gColumnIndexes;
    const HitterLine l = ReadHitterLine(grid, row);
    // A negative index means the table has no DP column, and the value then counts as 0.
    const double dp = c.DP >= 0 ? CellNumber(grid, row, c.DP) : 0;
    const double pa = l.AB + l.BB;
    const double kPerPA = pa != 0 ? l.SO / pa : 0;
    const double bbPerPA = pa != 0 ? l.BB / pa : 0;
    // Each number is rounded before subtracting, so 80.6 runs and 20.4 home runs give 61; the R-HR
    // category below uses the unrounded 60.2.
    const double rMinusHRColumn = double(rt::CLng(l.R)) - double(rt::CLng(l.HR));

    const double obp = WriteHitterColumns(grid, row, l, rMinusHRColumn);
    // Read back from the grid, so this must follow WriteHitterColumns.
    const double avg = l.AB > 0 ? CellNumber(grid, row, c.AVG) : 0;
    SetCellNumber(grid, row, c.PA, pa);
    SetCellNumber(grid, row, c.KPerPA, kPerPA);
    SetCellNumber(grid, row, c.BBPerPA, bbPerPA);

    // Rates count by playing time: in full from 620 at-bats, from 680 plate appearances.
    const double abShare = l.AB < 620 ? l.AB / 620 : 1;
    double t = rcp("AVG", avg) * abShare;
    t = t + rcp("Slug", l.slug) * abShare;

    // The home-run bonus and the steals-and-average cut below mix lookup points with weights;
    // the delivered values were computed so.
    const double wSB = w("SB");
    const double wHR = w("HR");
    const double pHR = p("HR", l.HR);
    // The test is strict: with a weight of 1, 4 lookup points stay 4, while 4.5 become 5.5 before
    // the HR weight is applied.
    const double h = pHR + wSB > 5 ? pHR + 1 : pHR;
    t = t + h * wHR;

    t = t + rcp("RBI", l.RBI) + rcp("TB", l.tbPrime) + rcp("SB-CS", l.SB - l.CS) + rcp("BB", l.BB) + rcp("H", l.H) +
        rcp("SB", l.SB);
    const double paShare = pa < 680 ? pa / 680 : 1;
    t = t + rcp("OBP", obp) * paShare;
    t = t + rcp("OPS", l.slug + obp) * paShare;
    t = t + rcp("R", l.R);

    // Strikeout points grow past 600 at-bats: the factor is not capped.
    const double s = rcp("SO", l.SO, true);
    // Three points become 2.5 at 500 at-bats and 3.3 at 660; zero or negative points add nothing.
    if (s > 0)
        t = t + l.AB * s / 600;

    const double pSB = p("SB", l.SB);
    // Steals worth 8 and homers worth 6, both weights 1, make 14 and cost one point; exactly 13
    // costs none.
    if (w("SB") * pSB + pHR * w("AVG") > 13)
        t = t - 1;

    // The first flag marks categories where less is better. The last is false for a ratio whose
    // divisor is 0, which sets its placeholder 0 apart from a real one.
    const RotoCategory categories[] = {
        {"1B", l.singles, false, true},
        {"RP", l.RP, false, true},
        {"XB", l.XB, false, true},
        {"AB", l.AB, false, true},
        {"2B", l.twoB, false, true},
        {"3B", l.threeB, false, true},
        {"DT", l.DT, false, true},
        {"SAC", l.SAC, false, true},
        {"HBP", l.HBP, false, true},
        {"IBB", l.IBB, false, true},
        {"ERR", l.ERR, true, true},
        {"DP", dp, true, true},
        {"TB-HR", l.tbMinusHR, false, true},
        {"K/PA", kPerPA, true, true},
        {"BB/PA", bbPerPA, false, true},
        {"K/AB", l.AB != 0 ? l.SO / l.AB : 0, true, l.AB != 0},
        {"SB+BB", l.BB + l.SB, false, true},
        {"R-HR", l.R - l.HR, false, true},
        {"EYE", l.SO != 0 ? l.BB / l.SO : 0, false, l.SO != 0},
        {"SB%", l.SB != 0 ? (l.SB - l.CS) / l.SB : 0, false, l.SB != 0},
    };
    t += RotoCategoriesPoints(kHitters, categories);
    SetCellNumber(grid, row, c.Simple, t);
}

}  // namespace BBCalculations
