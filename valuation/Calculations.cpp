/*
 * Turns points and percentiles into dollars, value above a baseline, expected auction values,
 * budget shares and ranks, writing the results into the cells of a player table. Data passes
 * between steps through those cells: dollars and percentiles feed the raw expected value, which
 * the budget allocation scales into EAV$ and INF$, and the bucket tables then add up the finished
 * cells. Columns are found through the shared gColumnIndexes cache, which describes one table at a
 * time, so a step that does not set it relies on its caller. The bucket tables and budget factors
 * are globals that outlive a call.
 */
#include "valuation/Calculations.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "league/EAVMultiplier.h"
#include "league/InflationClass.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/NoBaselineVam.h"
#include "players/PlayerModule.h"
#include "players/ValueColumnIndex.h"
#include "valuation/MedianClass.h"
#include "valuation/RecalcScope.h"

#include <QHash>

#include <algorithm>

namespace Calculations {

// The bucket tables are indexed by tier minus one, then player type. CountPercentileBuckets only
// adds to them, so ResetPercentileTables has to run before a fresh count. Tiers end at 6, so the
// seventh row stays at zero.
TierTable<int16_t> gTierCount{};
TierTable<int16_t> gTierAvailable{};
TierTable<double> gTierSumFP{};
TierTable<int16_t> gTierCountVAM{};
TierTable<double> gTierSumVAM{};
TierTable<double> gTierSumEAV{};
// Kept after the allocation so that CalcInflatedValues can price a table from its raw values
// without adding up the pool again.
std::array<double, playerTypeSlots> gBudgetFactor{};
QString gTopCountText;

namespace {

// The lowest percentile of tiers 1 to 5; below the last is tier 6.
constexpr std::array<double, 5> tierFloors = {0.9, 0.75, 0.6, 0.45, 0.25};

struct RankGroups {
    int16_t playerType;
    std::initializer_list<const char*> positions;
};
const RankGroups baseballRankGroups[] = {
    {0, {"C", "1B", "2B", "3B", "SS", "OF", "DH"}},
    {1, {"P", "RP"}},
};

bool frozenRecord(const PlayerS& table, int32_t record)
{
    return rt::CBool(table.getPlayerArray().Value(record, gColumnIndexes.Frozen));
}

void writeNumber(PlayerS& table, int32_t record, int32_t column, double value)
{
    table.SetNumberRawRow(record, column, value);
}

// Ranks start at 1 and follow the order of the records handed in. Equal values still get different
// ranks.
void numberRanks(PlayerS& table, const IndexVector& records, int32_t rankColumn)
{
    for (size_t i = 0; i < records.size(); ++i)
        table.SetNumberRawRow(records[i], rankColumn, double(i + 1));
}

struct TypeParameter {
    const char* parameter;
    const char* category;
};
// The football dollar ratio of each player type.
constexpr TypeParameter dollarRatios[] = {{"qbRatio", "QB"}, {"rbRatio", "RB"}, {"wrRatio", "WR"}, {"teRatio", "TE"},
                                          {"kRatio", "K"},   {"dRatio", "D"},   {"idpRatio", "IDP"}};

// The football budget share (a percentage) of each player type.
constexpr TypeParameter budgetShares[] = {{"qbAlloc", "QB"}, {"rbAlloc", "RB"}, {"wrAlloc", "WR"}, {"teAlloc", "TE"},
                                          {"kAlloc", "K"},   {"dAlloc", "D"},   {"idpAlloc", "IDP"}};

// A football type's scoring parameter from the table; a type beyond it is reported and gives 0.
double typeParameter(std::span<const TypeParameter> parameters, int16_t type)
{
    // The sign is tested before the cast, because a negative type turned into size_t would become
    // a huge index.
    if (type < 0 || size_t(type) >= parameters.size()) {
        RecalcScope::Report(QStringLiteral("Error in data, unable to map position type ") + QString::number(type));
        return 0;
    }
    return RecalcScope::Score(QLatin1String(parameters[size_t(type)].parameter),
                              QLatin1String(parameters[size_t(type)].category));
}

double leagueNumber(const char* key)
{
    return rt::CDbl(League().val(QLatin1String(key)));
}

// Drafted rows hold the drafting team's number; available ones nothing.
bool draftedOrFrozen(const PlayerS& table, int32_t record)
{
    // Any text in the Drafted cell counts as drafted here, whereas CountPercentileBuckets asks for
    // a number.
    return !table.TextMatrixRawRow(record, gColumnIndexes.Drafted).isEmpty() || frozenRecord(table, record);
}

}  // namespace

// In baseball every type but 1 takes the batter factor. A football type without a ratio is
// reported and keeps the factor 1, so the full DollarsAllowed is returned.
double CalcDollarsAllowedTimesFactor(const PlayerS& table)
{
    const int16_t type = table.GetPlayerTypeInt();
    double factor = 1;
    if (Edition::IsBaseball()) {
        factor = leagueNumber(type == 1 ? "pitcherFactor" : "batterFactor");
    } else if (type >= 0 && type < int16_t(std::size(dollarRatios))) {
        const TypeParameter& ratio = dollarRatios[type];
        factor = RecalcScope::Score(QLatin1String(ratio.parameter), QLatin1String(ratio.category));
    } else {
        RecalcScope::Report(QStringLiteral("Unable to assign player type in CalcDollarsAllowedTimesFactor type was ") +
                            QString::number(type));
    }
    return leagueNumber("DollarsAllowed") * factor;
}

// The value's place between Min and Min + Net sets its share of the allowed dollars. With Min 100,
// Net 200 and 40 dollars allowed, a value of 200 gives (200 - 100) / 200 * 40 = 20.
void CalcDollars(PlayerS& table, int32_t record, int32_t effDollarColumn, int32_t dollarColumn, int32_t valueColumn,
                 double& dollarsAllowed, const MedianClass& range)
{
    // Zero means not worked out yet. The result goes back through the reference, so a caller
    // looping over one table pays for the lookup once, but must start again from 0 for the next
    // table because the factor depends on the type.
    if (dollarsAllowed == 0)
        dollarsAllowed = CalcDollarsAllowedTimesFactor(table);
    const double value = table.NumberRawRow(record, valueColumn);
    // An empty or flat range has no positive Net; the test avoids dividing by zero and gives such
    // a table no scaled dollars.
    double scaled = range.Net > 0 ? (value - range.Min) / range.Net * dollarsAllowed : 0;
    // A value below Min comes out negative, and one under the minimum bid is not worth a bid; both
    // drop to 0 rather than being raised to the minimum.
    if (scaled < 0 || scaled < leagueNumber("MinBidValue"))
        scaled = 0;
    // The tiny share of the value keeps players of equal dollars in the order of their values.
    const double dollars = value / 10000000 + scaled;
    writeNumber(table, record, dollarColumn, dollars);
    writeNumber(table, record, effDollarColumn, dollars);
    const bool frozen = frozenRecord(table, record);
    // Both cells were filled above and are now cleared selectively: a drafted player who is not
    // frozen keeps his Dollar while his effective dollars go to 0.
    if (frozen || !table.TextMatrixRawRow(record, gColumnIndexes.Drafted).isEmpty())
        writeNumber(table, record, effDollarColumn, 0);
    if (frozen)
        writeNumber(table, record, dollarColumn, 0);
}

// Works in two passes: first one baseline per VAM group, then the difference for each record. The
// baseline column may leave out players who are gone while the value column still prices them.
void CalcVam(PlayerS& table, int32_t baselineColumn, int32_t valueColumn)
{
    const ColumnIndexes& cols = gColumnIndexes;
    if (valueColumn == -1 || cols.VAM == -1)
        return;
    LeagueInfo& league = League();
    const double teams = league.GetNumberFantasyTeams();
    QHash<QString, double> baselines;
    for (const rt::Collection::Entry& entry : league.vamGroupName()) {
        const QString group = rt::CStr(entry.item);
        // Starters of the whole league plus the extra slots won by the group: 2 per team in a
        // 12-team league with 3 extra slots gives 27.
        const double slotCount = rt::CDbl(league.vamGroup().Item(group)) * teams + league.AdditionalPosAllowed(group);
        double baseline = NoBaselineVam;
        if (slotCount > 0) {
            const IndexVector members = table.SortByFieldByGroup(baselineColumn, cols.POS, group, true);
            // A lone member is his own mean, as a group with fewer members than slots takes them all.
            if (!members.empty()) {
                int32_t top = rt::CLng(slotCount);
                // A group without a factor gets the baseline 0, not NoBaselineVam, so its players'
                // VAM equals their full value.
                const rt::Variant factor = league.vamGroupFactor().Item(group);
                baseline = (factor.isEmpty() ? 0 : rt::CDbl(factor)) *
                           MedianClass::CalcMean(table, members, baselineColumn, top);
            }
        }
        baselines.insert(group, baseline);
    }
    for (int32_t record = 0; record < table.rows(); ++record) {
        const QString group = rt::CStr(league.pos2VamGroup().Item(table.TextMatrixRawRow(record, cols.POS)));
        // A position that maps to no known group falls back to NoBaselineVam, just like a group
        // without slots or members.
        const double baseline = baselines.value(group, NoBaselineVam);
        // The marker is written unchanged and never used in the subtraction, because
        // CountPercentileBuckets recognises it by exact comparison. With a baseline of 12, a value
        // of 20 gives 8.
        const double vam = baseline == NoBaselineVam ? NoBaselineVam : table.NumberRawRow(record, valueColumn) - baseline;
        writeNumber(table, record, cols.VAM, vam);
        writeNumber(table, record, cols.effVAM, draftedOrFrozen(table, record) ? 0 : vam);
    }
}

// Reads the source in ascending order and numbers the players across the tables of all types with
// one counter. The condition above 0 also drops rows whose ADP is null.
void LoadAdpInput()
{
    // Only these columns reach the query; another adpType reads the blended one.
    static const std::pair<const char*, const char*> sources[] = {
        {"Yahoo", "adpInputYahoo"}, {"CBS", "adpInputCBS"}, {"ESPN", "adpInputESPN"}, {"NFFC", "adpInputNFFC"},
        {"MFL", "adpInputMFL"},     {"MFL PPR", "adpInputMFLPPR"}};
    const QString adpType = rt::CStr(League().val(QStringLiteral("adpType")));
    QString column = QStringLiteral("adpInput");
    for (const auto& [type, sourceColumn] : sources) {
        if (adpType == QLatin1String(type))
            column = QLatin1String(sourceColumn);
    }
    const QString sport = Edition::SportCode();
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select playerName, a.playerId, [position], %1 from %2Projections a, %2Players b "
                       "where a.playerId=b.playerId and %1>0 order by %1")
            .arg(column, sport));
    int32_t rank = 1;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int16_t type = Converters::PlayerTypeFromPosition(rt::CStr(rs[QStringLiteral("position")]));
        PlayerS& table = PlayerModule::PlayerTable(type);
        const int32_t record = table.PlayerIdToRow(rt::CLng(rs[QStringLiteral("playerId")]));
        // A player who is not in the table uses up no rank: if the second row of the source is
        // unknown, the third row gets rank 2.
        if (record < 0)
            continue;
        table.SetTextMatrixRawRow(record, table.ColIndex(QStringLiteral("adpInput")), QString::number(rank));
        ++rank;
    }
    rs.Close();
}

void CalcEavForTable(PlayerS& table, int16_t eavOption, int32_t period)
{
    InSeasonModule::SetColumnIndexes(table, period);
    const ColumnIndexes& cols = gColumnIndexes;
    EAVMultiplier& multipliers = *League().getEAVMultiplier();
    for (int32_t record = 0; record < table.rows(); ++record) {
        multipliers.resetLookup();
        const double base = table.NumberRawRow(record, cols.Dollar);
        const double multiplier = multipliers.lookup(table.NumberRawRow(record, cols.Percentile), eavOption);
        writeNumber(table, record, cols.Mult, multiplier);
        writeNumber(table, record, cols.rawEav, multiplier * base);
    }
}

// Each type's budget share is divided by the raw value of its pool to give a factor. With a budget
// of 3120, a share of 0.65 and a pool sum of 2535, the factor is 2028 / 2535 = 0.8, and a raw
// value of 30 becomes 24 dollars.
void AllocateBudgetByPosition(std::span<PlayerS* const> tables, int32_t period)
{
    LeagueInfo& league = League();
    const double budget = league.GetLeagueBudget();
    const bool baseball = Edition::IsBaseball();
    double cap = 0;
    for (size_t t = 0; t < tables.size(); ++t) {
        PlayerS& table = *tables[t];
        // The place in the span is taken as the player type. CalcInflatedValues reads the factor
        // by the table's own type, so a different order would price tables with each other's
        // factors.
        const int16_t type = int16_t(t);
        InSeasonModule::SetColumnIndexes(table, period);
        const QString position = Converters::PositionFromPlayerType(type);
        // The baseball splits are used as fractions, while the football shares are percentages and
        // are divided by 100.
        const double share = baseball ? leagueNumber(type == 0 ? "hittingSplit" : "pitchingSplit")
                                      : typeParameter(budgetShares, type) / 100;
        int32_t pool = rt::CLng(league.positionCountAllTeams(type) + league.AdditionalPosAllowed(position));
        const IndexVector order = table.SortByField(gColumnIndexes.rawEav, false);
        // The pool can ask for more players than the table holds; the cut keeps the summing loop
        // inside the order.
        pool = std::min(pool, int32_t(order.size()));
        double sum = 0;
        for (int32_t i = 0; i < pool; ++i)
            sum += table.NumberRawRow(order[size_t(i)], gColumnIndexes.rawEav);
        // A pool without raw value gets the factor 0, which makes the type's EAV$ 0 instead of
        // dividing by zero.
        gBudgetFactor[t] = sum != 0 ? budget * share / sum : 0;
        // The cap shrinks as the number of starters grows: with 260 dollars allowed, 18 starters
        // and a ratio of 1 it is 260 * 9 / 18 = 130. Elsewhere it stays 0, which means no cap.
        if (!baseball && DraftModule::IsAuctionDraft())
            cap = leagueNumber("DollarsAllowed") * ((9.0 / league.TotalFBStartersCount()) * typeParameter(dollarRatios, type));
        // The EAV$ cells must be written before the buckets are counted, since the buckets add
        // them up. The count takes the whole order, not just the pool.
        CalcInflatedValues(table, cap);
        CountPercentileBuckets(order, table, type);
    }
}

void CalcInflatedValues(PlayerS& table, double cap)
{
    const ColumnIndexes& cols = gColumnIndexes;
    const double factor = gBudgetFactor[size_t(table.GetPlayerTypeInt())];
    const bool capped = cap != 0 && !Edition::IsBaseball() && DraftModule::IsAuctionDraft();
    const double inflation = Inflation().overall / 100 + 1;
    for (int32_t record = 0; record < table.rows(); ++record) {
        double eav = table.NumberRawRow(record, cols.rawEav) * factor;
        // The cap holds for EAV$ only. Inflation is applied afterwards, so INF$ can rise above it:
        // 50 dollars at 12 percent inflation become 56.
        if (capped)
            eav = std::min(eav, cap);
        writeNumber(table, record, cols.EAVDollar, eav);
        writeNumber(table, record, cols.INFDollar, eav * inflation);
    }
}

// Starts from EAV$, which it leaves alone, so repeated calls replace INF$ and do not compound the
// inflation.
void InflateValues(PlayerS& table)
{
    const ColumnIndexes& cols = gColumnIndexes;
    const double inflation = Inflation().overall / 100 + 1;
    for (int32_t record = 0; record < table.rows(); ++record)
        writeNumber(table, record, cols.INFDollar, table.NumberRawRow(record, cols.EAVDollar) * inflation);
}

void RecalcTableVam(int16_t playerType)
{
    if (!Edition::IsBaseball())
        return;
    PlayerS& table = PlayerModule::PlayerTable(playerType);
    // The steps before may have set the cache for another table or period.
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    // The baseline comes from the effective dollars and the value from the plain ones, so a
    // drafted player lowers the baseline but keeps his own price.
    CalcVam(table, gColumnIndexes.effDollar, gColumnIndexes.Dollar);
}

void ClearTopCountText()
{
    gTopCountText.clear();
}

int16_t PercentileTier(double percentile)
{
    // The first floor reached wins, which works only while the floors run from high to low: 0.8
    // misses 0.9 and stops at 0.75, giving tier 2.
    for (size_t i = 0; i < tierFloors.size(); ++i) {
        if (percentile >= tierFloors[i])
            return int16_t(i + 1);
    }
    return int16_t(tierFloors.size() + 1);
}

void WriteAge(grid::GridModel& grid, int row, int birthdayColumn, int ageColumn)
{
    const std::optional<rt::Date> birthday = grid.CellDate(row, birthdayColumn);
    if (!birthday)
        return;
    const int32_t days = rt::DaysBetween(*birthday, RecalcScope::Today());
    // A year counts as 365 days, and the half taken off offsets the rounding of CInt: 9700 days
    // are 26.58 years, less 0.5 is 26.08, giving 26.
    grid.SetNumber(row, ageColumn, rt::CInt(days / 365.0 - 0.5));
}

void ResetPercentileTables()
{
    gTierCount = {};
    gTierAvailable = {};
    gTierSumFP = {};
    gTierCountVAM = {};
    gTierSumVAM = {};
    gTierSumEAV = {};
}

// With n = 4 the rows get 1, 0.75, 0.5 and 0.25, then 0. The rows must come in descending order,
// because a rising value makes the difference negative and would pass as a tie.
void CalcPercentiles(const IndexVector& sortedRows, PlayerS& table, int32_t valueColumn, int32_t n)
{
    const int32_t percentileCol = gColumnIndexes.Percentile;
    const int32_t posCol = gColumnIndexes.POS;
    // Only the number of rows visited is cut; the step still follows the n handed in. With n = 10
    // and 4 rows the percentiles are 1, 0.9, 0.8 and 0.7.
    const int32_t count = std::clamp(n, 0, int32_t(sortedRows.size()));
    const double step = n == 0 ? 1.0 : 1.0 / n;
    double previousValue = 10000.0;
    double previousPercentile = 1.0;
    QString previousPosition;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t record = sortedRows[size_t(i)];
        const double percentile = 1 - i * step;
        writeNumber(table, record, percentileCol, percentile);
        const QString position = table.TextMatrixRawRow(record, posCol);
        if (percentile > 0.75 && position == QLatin1String("RP"))
            table.SetNumberRawRow(record, percentileCol, 0.75);
        const double value = table.NumberRawRow(record, valueColumn);
        // The comparison is with the row directly above, so near ties chain: 50.000, 49.995 and
        // 49.990 at one position share the first percentile. The steps go on beneath a tie, so
        // with n = 4 the row after two tied leaders gets 0.5.
        if (previousValue - value < 0.01 && position == previousPosition)
            writeNumber(table, record, percentileCol, previousPercentile);
        else
            previousPercentile = table.NumberRawRow(record, percentileCol);
        previousValue = value;
        previousPosition = position;
    }
    for (size_t i = size_t(count); i < sortedRows.size(); ++i)
        table.SetNumberRawRow(sortedRows[i], percentileCol, 0);
}

// Needs the Percentile, VAM and EAV$ cells of the records to be final, because a record is added
// once and is not moved when its cells change later.
void CountPercentileBuckets(const IndexVector& sortedRows, const PlayerS& table, int16_t playerType)
{
    const ColumnIndexes& cols = gColumnIndexes;
    const bool pointsLeague = rt::CStr(League().val(QStringLiteral("fantasySystem"))) == QLatin1String("fantasy");
    const size_t type = size_t(playerType);
    for (int32_t record : sortedRows) {
        const size_t bucket = size_t(PercentileTier(table.NumberRawRow(record, cols.Percentile)) - 1);
        ++gTierCount[bucket][type];
        if (pointsLeague)
            gTierSumFP[bucket][type] += table.NumberRawRow(record, cols.FP);
        const double vam = table.NumberRawRow(record, cols.VAM);
        // The marker is no amount; adding it would distort the VAM sum, so these players are left
        // out of both the sum and its count.
        if (vam != NoBaselineVam) {
            ++gTierCountVAM[bucket][type];
            gTierSumVAM[bucket][type] += vam;
        }
        gTierSumEAV[bucket][type] += table.NumberRawRow(record, cols.EAVDollar);
        const bool drafted = rt::IsNumeric(rt::Variant(table.TextMatrixRawRow(record, cols.Drafted)));
        if (!frozenRecord(table, record) && !drafted)
            ++gTierAvailable[bucket][type];
    }
}

void CalcRanks(PlayerS& table, int32_t period)
{
    InSeasonModule::SetColumnIndexes(table, period);
    const int32_t valueColumn = Converters::ValueColumnIndex(QStringLiteral("rankDisplayOption"), table);
    // ADP is the one column where the lower number is better.
    const bool ascending = valueColumn == gColumnIndexes.ADP;
    const int32_t rankColumn = gColumnIndexes.RK;
    if (!Edition::IsBaseball()) {
        numberRanks(table, table.SortByField(valueColumn, ascending), rankColumn);
        return;
    }
    // Baseball ranks start again at 1 for each listed position. A row whose position belongs to
    // none of the groups keeps the RK it had.
    for (const RankGroups& groups : baseballRankGroups) {
        if (groups.playerType != table.GetPlayerTypeInt())
            continue;
        for (const char* position : groups.positions)
            numberRanks(table,
                        table.SortByFieldByGroup(valueColumn, gColumnIndexes.POS, QLatin1String(position), ascending),
                        rankColumn);
    }
}

}  // namespace Calculations
