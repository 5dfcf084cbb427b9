/*
 * Values one pitcher row for a roto league. Each core stat is turned into points through a lookup
 * table, weighted by the league's scoring parameters and summed with rules of its own; the
 * remaining categories go through RotoCategoriesPoints in one list. The total lands in Simple, and
 * the derived columns are written before any scoring, so they are filled even for a row that
 * scores 0.
 */
#include "valuation/PitcherRoto.h"

#include "common/GridLookupTable.h"
#include "platform/grid/GridModel.h"
#include "players/ColumnIndexes.h"
#include "valuation/BBCalculations.h"
#include "valuation/RecalcScope.h"
#include "valuation/RotoCategoryPoints.h"

namespace BBCalculations {

namespace {

const QString kPitchers = QStringLiteral("1");

// The core categories, looked up whatever their weights and combined by the rules below.
enum Core { ERA, WHIP, Wins, Saves, K, IP, L, WMinusL, BB, ER, HA, KPer9, KPerIP, G, GS, GF, KPerBB, KMinusBB, WPerL,
            CoreCount };

// column names the lookup table's column and parameter the league weight; they differ for Wins,
// weighted by W, and Saves, weighted by S.
struct CoreCategory {
    const char* column;
    bool lowerIsBetter;
    const char* parameter;
};

// The rows must stand in the order of Core, as must the values array in CalcPitcherRoto. All are
// read by the same index, so a swapped entry would compile and score one stat under another's
// column.
constexpr CoreCategory kCore[CoreCount] = {
    {"ERA", true, "ERA"},     {"WHIP", true, "WHIP"}, {"Wins", false, "W"},   {"Saves", false, "S"},
    {"K", false, "K"},        {"IP", false, "IP"},    {"L", true, "L"},       {"W-L", false, "W-L"},
    {"BB", true, "BB"},       {"ER", true, "ER"},     {"HA", true, "HA"},     {"K/9", false, "K/9"},
    {"K/IP", false, "K/IP"},  {"G", false, "G"},      {"GS", false, "GS"},    {"GF", false, "GF"},
    {"K/BB", false, "K/BB"},  {"K-BB", false, "K-BB"}, {"W/L", false, "W/L"},
};

}  // namespace

void CalcPitcherRoto(grid::GridModel& grid, int row)
{
    const ColumnIndexes& c = gColumnIndexes;
    const PitcherLine l = ReadPitcherLine(grid, row);
    // Earned runs recovered from the average: 180 innings at 3.50 give 70.
    const double er = l.IP / 9 * l.ERA;
    // Workload factor for some of the terms below: 180 innings at position P give 0.8, 60 innings
    // at another position 0.5. It is not capped, so 270 innings at P give 1.2.
    const double f = grid.TextMatrix(row, c.POS) == QLatin1String("P") ? l.IP / 225 : l.IP / 120;
    const double hitsPer9 = l.IP > 0 ? l.H / (l.IP / 9) : 0;
    const double kPer9 = l.IP > 0 ? l.K / (l.IP / 9) : 0;
    const double wPerL = l.L > 0 ? l.W / l.L : 0;

    WritePitcherColumns(grid, row, l);
    SetCellNumber(grid, row, c.TwoXSPlusHoldsMinusBS, 2 * l.S + l.HD - l.BS);
    SetCellNumber(grid, row, c.SavesPlusHoldsMinusBS, l.S + l.HD - l.BS);

    // The HA entry holds hits per nine innings, not the hit total.
    const double values[CoreCount] = {l.ERA, l.WHIP, l.W,   l.S,  l.K,  l.IP,   l.L,     l.W - l.L, l.BB, er,
                                      hitsPer9, kPer9, l.kPerIP, l.G, l.GS, l.GF, l.kPerBB, l.K - l.BB, wPerL};
    const GridLookupTable& table = PitcherRotoLookup();
    double p[CoreCount];
    for (int i = 0; i < CoreCount; ++i) {
        // Categories where less is better use the reversed lookup, so the weighted sum below can
        // add the points of all categories alike.
        p[i] = kCore[i].lowerIsBetter ? table.GetReverseValue(kCore[i].column, "POINTS", values[i])
                                      : table.GetValue(kCore[i].column, "POINTS", values[i]);
    }
    double w[CoreCount];
    for (int i = 0; i < CoreCount; ++i)
        w[i] = RecalcScope::Score(kCore[i].parameter, kPitchers);

    const double production = 3 * l.W + l.GF - 3 * l.L + 2 * l.S + 4.5 * l.IP - 2.5 * l.H - 3 * l.HR - l.BB;
    // Low producers keep half their ERA and WHIP points.
    const double adj = production <= 200 ? -(p[ERA] + p[WHIP]) / 2 : 0;
    // Below 1 the row gets a plain 0, which skips the sum and also keeps negative production from
    // being scored.
    if (production < 1) {
        SetCellNumber(grid, row, c.Simple, 0);
        return;
    }

    // W/L counts twice, once scaled by the innings weight and once in full: the delivered values
    // were computed so.
    double t = w[WHIP] * p[WHIP] + w[ERA] * p[ERA] + w[Wins] * p[Wins];
    t = t + w[Saves] * p[Saves] + w[IP] * p[IP] + f * w[L] * p[L];
    t = t + f * w[BB] * p[BB] + f * w[ER] * p[ER];
    // With ERA points 6, WHIP points 4 and both weights 1, adj is -5 for a low producer, so the 10
    // points added above shrink to 5. The halving is exact only when the two weights are equal;
    // above 200 production adj is 0.
    t = t + (w[WMinusL] * p[WMinusL] + w[K] * p[K] + 0.5 * w[ERA] * adj + 0.5 * w[WHIP] * adj);
    t = t + f * (w[HA] * p[HA] + w[KPer9] * p[KPer9] + w[KPerIP] * p[KPerIP]);
    t = t + f * (w[G] * p[G] + w[WPerL] * p[WPerL]);
    t = t + w[GS] * p[GS] + w[GF] * p[GF];
    t = t + f * w[KPerBB] * p[KPerBB] + w[KMinusBB] * p[KMinusBB];
    t = t + w[WPerL] * p[WPerL];

    // OOBP here divides by BFP - BB, unlike its column (by BFP): kept as the delivered values have it.
    const double atBats = l.BFP - l.BB;
    const bool hasAtBats = atBats != 0;
    // The first flag marks categories where less is better. The last is false where the divisor is
    // zero, which tells the 0 put in as value apart from a real rate of 0.
    const RotoCategory categories[] = {
        {"BS", l.BS, true, true},
        {"HD", l.HD, false, true},
        {"CG", l.CG, false, true},
        {"SH", l.SH, false, true},
        {"TotalBases", l.TB, true, true},
        {"BB/9", l.bbPer9, true, true},
        {"OAVG", hasAtBats ? l.H / atBats : 0, true, hasAtBats},
        {"OOBP", hasAtBats ? (l.BB + l.H) / atBats : 0, true, hasAtBats},
        {"OSLG", hasAtBats ? l.TB / atBats : 0, true, hasAtBats},
        {"HR/9", l.IP != 0 ? l.HR * 9 / l.IP : 0, true, l.IP != 0},
        {"Holds+Saves", l.S + l.HD, false, true},
        {"Hits/IP", l.IP != 0 ? l.H / l.IP : 0, true, l.IP != 0},
        {"Saves+Wins-BS", l.S + l.W - l.BS, false, true},
        {"Saves-BS", l.S - l.BS, false, true},
        {"Wins+Saves", l.S + l.W, false, true},
        {"2xWins-Losses", 2 * l.W - l.L, false, true},
        {"Wins+QS", l.QS + l.W, false, true},
        {"QS", l.QS, false, true},
        {"(2xS)+Holds-BS", 2 * l.S + l.HD - l.BS, false, true},
        {"Saves+Holds-BS", l.S + l.HD - l.BS, false, true},
    };
    t += RotoCategoriesPoints(kPitchers, categories);
    SetCellNumber(grid, row, c.Simple, t);
}

}  // namespace BBCalculations
