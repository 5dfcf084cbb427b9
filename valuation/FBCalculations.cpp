/*
 * Scores football players from their stat cells and runs the football valuation over the seven
 * player tables. CalcRow picks the scoring routine for the player type and writes the fantasy
 * points. CalcAllTables starts from those points and goes through flex slots, dollars, VAM,
 * percentiles, expected auction values, budget, inflation and ranks, each step reading cells or
 * league counts that an earlier one wrote. The steps share the gColumnIndexes cache and
 * gMedianClass, both of which serve one table at a time, so the order of the calls matters.
 */
#include "valuation/FBCalculations.h"

#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "players/advScoringParameterList.h"
#include "players/AdvScoringWeights.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "valuation/Calculations.h"
#include "valuation/InflationModule.h"
#include "valuation/MedianClass.h"
#include "valuation/RecalcScope.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace FBCalculations {

namespace {

// A league value that switches an option on when it equals 1.
bool leagueOption(const char* key)
{
    // A value that is not numeric leaves the option off instead of raising, and so does any number
    // other than 1.
    const rt::Variant value = RecalcScope::LeagueValue(key);
    return rt::IsNumeric(value) && rt::CDbl(value) == 1;
}

double leagueNumber(const QString& key)
{
    return rt::CDbl(League().val(key));
}

// A stat cell of the row read as its text reads; a missing column or a cell that is no number
// raises.
double stat(const grid::GridModel& grid, int16_t row, const char* key)
{
    const int column = RecalcScope::Column(grid, key);
    if (const std::optional<double> number = grid.Number(row, column))
        return *number;
    return rt::CDbl(rt::Variant(grid.TextMatrix(row, column)));
}

double score(const char* parameterName, const QString& category)
{
    return RecalcScope::Score(parameterName, category);
}

int32_t playerIdOf(const grid::GridModel& grid, int16_t row)
{
    return rt::CLng(stat(grid, row, "playerId"));
}

// The rule of the group and statistic, looked up once per recalculation: the rules do not move
// while the values are computed.
const advScoringParameter& rangedRule(const QString& group, const char* statistic)
{
    // The cache lives as long as the recalculation span: a new span id empties it, and outside a
    // span (id 0) the rule is looked up afresh. It holds pointers into the rule list, so the list
    // must not be rebuilt within a span.
    static uint64_t cachedSpan = 0;
    // The statistic is compared by address, not by text. That suits the string literals passed
    // here; equal text at another address merely adds a second entry.
    static QHash<std::pair<QString, const char*>, const advScoringParameter*> rules;
    const uint64_t span = RecalcScope::SpanId();
    if (span == 0)
        return AdvScoringList().lookup(group, QString::fromUtf8(statistic));
    if (span != cachedSpan) {
        rules.clear();
        cachedSpan = span;
    }
    const std::pair<QString, const char*> key(group, statistic);
    auto found = rules.constFind(key);
    if (found == rules.constEnd())
        found = rules.insert(key, &AdvScoringList().lookup(group, QString::fromUtf8(statistic)));
    return **found;
}

double ranged(const QString& group, const char* statistic, int32_t playerId, double value)
{
    return advScoringParameterList::calculateWeightedPoints(rangedRule(group, statistic),
                                                            ScoringWeights().lookup(playerId), value);
}

struct RangedStat {
    const char* statistic;
    const char* column;
};

struct PlainStat {
    const char* parameter;
    const char* column;
};

// Adds up stat times parameter, without ranges or weekly weights: 30 touchdowns at 4 points each
// add 120.
double plainPoints(const grid::GridModel& grid, int16_t row, const QString& category,
                   std::initializer_list<PlainStat> stats)
{
    double points = 0;
    for (const PlainStat& s : stats)
        points += stat(grid, row, s.column) * score(s.parameter, category);
    return points;
}

// Unlike the plain sums, each stat goes through its rule together with the player's own scoring
// weights, found by his id.
double rangedPoints(const grid::GridModel& grid, int16_t row, const QString& group, int32_t playerId,
                    std::initializer_list<RangedStat> stats)
{
    double points = 0;
    for (const RangedStat& s : stats)
        points += ranged(group, s.statistic, playerId, stat(grid, row, s.column));
    return points;
}

constexpr size_t lengthBandCount = 6;
// The bands are column names and run parallel to lengthBonus: the first band belongs to the
// parameter ending in 10, the last to the one ending in 15.
constexpr std::array<const char*, lengthBandCount> lengthBands = {"1-10", "10-20", "20-30", "30-40", "40-50", "50+"};

// The parameters of one scoring letter: the touchdown-length bonuses (letter-10 to letter-15) and
// the two-point conversion (letter-23).
struct LetterParameters {
    const char* letter;
    std::array<const char*, lengthBandCount> lengthBonus;
    const char* twoPoints;
};
// CalcQuarterbackPoints takes the first entry by its index, so P has to stay in front; the other
// letters are found by search.
constexpr LetterParameters letterParameters[] = {
    {"P", {"P-10", "P-11", "P-12", "P-13", "P-14", "P-15"}, "P-23"},
    {"U", {"U-10", "U-11", "U-12", "U-13", "U-14", "U-15"}, "U-23"},
    {"R", {"R-10", "R-11", "R-12", "R-13", "R-14", "R-15"}, "R-23"},
};

// The letter's parameters; the routines know no other letters.
const LetterParameters& parametersOf(const QString& letter)
{
    for (const LetterParameters& p : letterParameters) {
        if (letter == QLatin1String(p.letter))
            return p;
    }
    rt::Raise(rt::errInvalidCall, QStringLiteral("Unknown scoring letter ") + letter, QStringLiteral("FBCalculations"));
}

// The touchdown-length bonus per touchdown: each band's share times its parameter.
double lengthBonusPerTouchdown(const grid::GridModel& grid, int16_t row, const LetterParameters& letter,
                               const QString& category)
{
    // If half the touchdowns fall in a band worth 1 and half in a band worth 2, the bonus is 1.5
    // per touchdown, and the caller turns 10 touchdowns into 15 points.
    double bonus = 0;
    for (size_t i = 0; i < lengthBands.size(); ++i)
        bonus += stat(grid, row, lengthBands[i]) * score(letter.lengthBonus[i], category);
    return bonus;
}

double specialTeamsPoints(const grid::GridModel& grid, int16_t row, int32_t playerId)
{
    // Return touchdowns are priced under one common category, whatever the player's position.
    const QString category = QStringLiteral("Individual");
    return rangedPoints(grid, row, QStringLiteral("SpecialTeams"), playerId,
                        {{"Punt Return Attempts", "PR ATT"},
                         {"Punt Return Yards", "PR Yards"},
                         {"Kickoff Return Attempts", "KR ATT"},
                         {"Kickoff Return Yards", "KR Yards"}}) +
           plainPoints(grid, row, category, {{"S-1", "PR TDs"}, {"S-2", "KR TDs"}});
}

double pointsOfType(grid::GridModel& grid, int32_t playerType, int16_t row, const QString& position)
{
    // Running backs are scored with the letter U, receivers and tight ends with R. A type outside
    // 0 to 6 scores 0 without raising.
    switch (playerType) {
    case 0: return CalcQuarterbackPoints(grid, row);
    case 1: return CalcRunnerReceiverPoints(grid, row, QStringLiteral("RB"), QStringLiteral("U"));
    case 2: return CalcRunnerReceiverPoints(grid, row, QStringLiteral("WR"), QStringLiteral("R"));
    case 3: return CalcRunnerReceiverPoints(grid, row, QStringLiteral("TE"), QStringLiteral("R"));
    case 4: return CalcKickerPoints(grid, row);
    case 5: return CalcTeamDefensePoints(grid, row);
    case 6: return CalcIdpPoints(grid, row, position);
    default: return 0;
    }
}

void writeNumber(grid::GridModel& grid, int16_t row, int32_t column, double value)
{
    grid.SetNumber(row, column, value);
}

constexpr int16_t footballTypes = 7;
// This type holds three positions in one table, which is why position lookups treat it separately
// below.
constexpr int16_t idpType = 6;

PlayerS& tableOf(int16_t playerType)
{
    return PlayerModule::PlayerTable(playerType);
}

int16_t numberOfTeams()
{
    return rt::CInt(League().GetNumberFantasyTeams());
}

// The flex candidates' sources, in order; team defences never take a flex slot.
struct FlexSource {
    int16_t playerType;
    const char* position;
};
// The order decides ties: AllocateFlexSlots sorts stably, so a quarterback comes before a running
// back of equal points.
constexpr FlexSource flexSources[] = {{0, "QB"}, {1, "RB"}, {2, "WR"}, {3, "TE"},
                                      {4, "K"},  {6, "DB"}, {6, "DL"}, {6, "LB"}};
// Pairs the league key for the number of flex slots with the key for the positions they admit. The
// slots are filled in this order, so UF chooses first.
constexpr std::pair<const char*, const char*> flexKinds[] = {
    {"UF", "flexDefinition"}, {"UF2", "flexDefinition2"}, {"UF3", "flexDefinition3"}};
constexpr const char* idpPositions[] = {"LB", "DB", "DL"};

// The league's ADP text of one record: none for team defences the league does not play, nor for
// defensive players when it plays none.
QString adpTextOf(const PlayerS& table, int32_t record, int16_t teams, bool usesIdp, bool playsDefence)
{
    // 99.99 is the text for a player without a usable draft position, the same one AdpText returns
    // for unusable input.
    const QString position = table.TextMatrixRawRow(record, gColumnIndexes.POS);
    if ((position == QLatin1String("D") && !playsDefence) ||
        (Converters::PlayerTypeFromPosition(position) == idpType && !usesIdp))
        return QStringLiteral("99.99");
    return AdpText(table.TextMatrixRawRow(record, gColumnIndexes.ADPInput), teams);
}

}  // namespace

// Expects the column-index cache to match the grid. Points are worked out for frozen players too,
// since the scoring may also fill stat cells, as the kickers' FG.
void CalcRow(grid::GridModel& grid, int32_t playerType, int16_t row)
{
    const QString position = grid.TextMatrix(row, RecalcScope::Column(grid, "POS"));
    const int32_t playerId = playerIdOf(grid, row);
    const ColumnIndexes& cols = gColumnIndexes;

    // The age is optional and is skipped in a grid that lacks either column.
    if (cols.Birthday >= 0 && cols.Age >= 0)
        Calculations::WriteAge(grid, row, cols.Birthday, cols.Age);

    const bool frozen = rt::CBool(rt::Variant(grid.TextMatrix(row, cols.Frozen)));
    double points = pointsOfType(grid, playerType, row, position);
    // Takes off the share of the season that the player's weight at index 16 stands for: 200
    // points with a weight of 0.06 become 188.
    if (leagueOption("excludeWeek17"))
        points *= 1 - ScoringWeights().lookup(playerId).getWeight(16);

    writeNumber(grid, row, cols.FP, points);
    if (cols.effFP >= 0)
        grid.CopyCell(row, cols.FP, cols.effFP);
    // Comes after the copy, so that both the points and the effective points of a frozen player
    // end at 0.
    if (frozen) {
        if (cols.effFP >= 0)
            writeNumber(grid, row, cols.effFP, 0);
        writeNumber(grid, row, cols.FP, 0);
    }
}

// Passing, rushing and fumbles go through ranged rules, while touchdowns, interceptions and
// bonuses are plain products. Fumbles are scored by the passing rules here, not the rushing ones.
double CalcQuarterbackPoints(const grid::GridModel& grid, int16_t row)
{
    const QString category = QStringLiteral("QB");
    const int32_t playerId = playerIdOf(grid, row);
    const QString passing = QStringLiteral("Passing_QB");
    const double attempts = stat(grid, row, "Att");
    const double completions = stat(grid, row, "Comp");
    const double passTd = stat(grid, row, "Pass TD");

    double points = rangedPoints(grid, row, passing, playerId,
                                 {{"Passing Yards", "Pass YD"}, {"Pass Completions", "Comp"}, {"Pass Attempts", "Att"}});
    // Incompletions have no column of their own: 550 attempts with 360 completions leave 190.
    points += ranged(passing, "Pass Incompletions", playerId, attempts - completions);
    points += rangedPoints(grid, row, QStringLiteral("Rushing_QB"), playerId, {{"Rushing Yards", "Rush"}});
    points += rangedPoints(grid, row, passing, playerId, {{"Fumbles", "Fumb"}});
    points += plainPoints(grid, row, category, {{"P-3", "QB Int"}, {"P-4", "Pass TD"}, {"P-7", "300 yrd"}});
    // Only passing touchdowns earn the length bonus here; rushing touchdowns earn just U-3.
    points += passTd * lengthBonusPerTouchdown(grid, row, letterParameters[0], category);
    points += plainPoints(grid, row, category, {{"U-3", "Rush TD"}, {"P-23", "2Pts"}});
    // The yards are added before the rule is applied, because a ranged rule need not give the same
    // for a sum as for its parts: 300 rushing and 4000 passing yards are scored as 4300.
    if (leagueOption("usesCombinations"))
        points += ranged(QStringLiteral("Combinations"), "Passing & Rushing Yards", playerId,
                         stat(grid, row, "Rush") + stat(grid, row, "Pass YD"));
    return points;
}

// The position does double duty: it completes the names of the rule groups, as in Rushing_WR, and
// is the category of the plain parameters. The letter selects the length bonuses and the two-point
// parameter.
double CalcRunnerReceiverPoints(const grid::GridModel& grid, int16_t row, const QString& position, const QString& letter)
{
    const int32_t playerId = playerIdOf(grid, row);
    const bool runningBack = position == QLatin1String("RB");

    double points = rangedPoints(grid, row, QStringLiteral("Rushing_") + position, playerId,
                                 {{"Rushing Yards", "Rush"}, {"Rush Attempts", "Rush Att"}, {"Fumbles", "Fumb"}});
    points += rangedPoints(grid, row, QStringLiteral("Receiving_") + position, playerId,
                           {{"Receiving Yards", "Rec"}, {"Receptions", "Rec Comp"}});
    if (leagueOption("usesSpecialTeams"))
        points += specialTeamsPoints(grid, row, playerId);
    // The statistic's name contains a no-break space, which is part of the key; typing an ordinary
    // space would ask for a different rule.
    if (leagueOption("usesCombinations"))
        points += ranged(QStringLiteral("Combinations"), "Rushing\u00A0& Receiving Yards", playerId,
                         stat(grid, row, "Rec") + stat(grid, row, "Rush"));
    points += plainPoints(grid, row, position,
                          {{"U-3", "Rush TD"}, {runningBack ? "U-5" : "R-5", "100 yrd"}, {"R-3", "Rec TD"}});
    // The length bonus multiplies rushing touchdowns for a running back and the TDs column for the
    // other positions. A back's receiving touchdowns still earn R-3 above.
    const double touchdowns = stat(grid, row, runningBack ? "Rush TD" : "TDs");
    const LetterParameters& parameters = parametersOf(letter);
    points += touchdowns * lengthBonusPerTouchdown(grid, row, parameters, position);
    points += stat(grid, row, "2Pts") * score(parameters.twoPoints, position);
    return points;
}

double CalcKickerPoints(grid::GridModel& grid, int16_t row)
{
    const QString category = QStringLiteral("K");
    // The total of made field goals comes from the four distance columns, is stored in FG and is
    // used again below for the misses.
    const double made = stat(grid, row, "FG30-39") + stat(grid, row, "FG17-29") +
                        stat(grid, row, "FG40-49") + stat(grid, row, "FG50+");
    writeNumber(grid, row, RecalcScope::Column(grid, "FG"), made);
    // Grids differ in their column for misses; without M FG the parameter K-3 is applied to M PAT.
    const bool missedFgColumn = RecalcScope::Column(grid, "M FG") >= 0;

    double points = plainPoints(grid, row, category,
                                {{"K-10", "FG17-29"}, {"K-13", "FG30-39"}, {"K-14", "FG40-49"}, {"K-15", "FG50+"}});
    // Misses are attempts less the total made: 30 attempts with 25 made leave 5 times K-1.
    points += (stat(grid, row, "FG-ATT") - made) * score("K-1", category);
    points += plainPoints(grid, row, category, {{"K-2", "PAT"}, {"K-3", missedFgColumn ? "M FG" : "M PAT"}});
    return points;
}

// Points and yards allowed go through ranged rules, while the counted plays are plain products
// under the category Team.
double CalcTeamDefensePoints(const grid::GridModel& grid, int16_t row)
{
    const int32_t playerId = playerIdOf(grid, row);
    return rangedPoints(grid, row, QStringLiteral("TeamDefense"), playerId,
                        {{"Points Allowed", "D Pts"}, {"Yards Allowed", "D Yrds"}}) +
           plainPoints(grid, row, QStringLiteral("Team"),
                       {{"T-1", "D TDs"},
                        {"T-2", "Int"},
                        {"T-3", "Sacks"},
                        {"T-4", "Fumb"},
                        {"T-5", "Safety"},
                        {"T-8", "S/T TDs"}});
}

// The position is the parameter category, so a linebacker and a lineman in the same table can earn
// different points for the same tackle.
double CalcIdpPoints(const grid::GridModel& grid, int16_t row, const QString& position)
{
    double points = 0;
    if (leagueOption("usesSpecialTeams"))
        points += specialTeamsPoints(grid, row, playerIdOf(grid, row));
    points += plainPoints(grid, row, position,
                          {{"I-1", "Tackle"},
                           {"I-2", "Assist"},
                           {"I-3", "Sacks"},
                           {"I-4", "Fum Rec"},
                           {"I-5", "Safety"},
                           {"I-6", "Pass Def"},
                           {"I-7", "All TD"},
                           {"I-8", "F Fumb"},
                           {"I-9", "Int"},
                           {"I-10", "TFL"}});
    return points;
}

// Pools the remaining players of the flex positions, sorts them by effective points and hands out
// the slots from the top, raising the extra count of the position that wins each one. Those counts
// later enlarge the VAM groups, the percentile pools and the budget pools.
void AllocateFlexSlots()
{
    struct Candidate {
        double value;
        QString position;
    };
    LeagueInfo& league = League();
    const int16_t teams = numberOfTeams();
    std::vector<Candidate> candidates;
    for (const FlexSource& source : flexSources) {
        PlayerS& table = tableOf(source.playerType);
        // The columns are looked up in each table directly, so the shared cache is left as it was.
        const int32_t effFP = table.ColIndex(QStringLiteral("effFP"));
        const int32_t pos = table.ColIndex(QStringLiteral("POS"));
        for (int32_t record : table.getRemainingPlayers(QLatin1String(source.position), teams, effFP, pos))
            candidates.push_back({table.NumberRawRow(record, effFP), table.TextMatrixRawRow(record, pos)});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
    // The loop below adds to the counts the league holds; without the reset, each recalculation
    // would pile its slots on top of the last.
    league.ResetAdditionalPosAllowed(-1);

    // One cursor serves all the flex kinds, so no player fills two slots, and each kind goes on
    // where the one before it stopped.
    size_t cursor = 0;
    for (const auto& [slotKey, definitionKey] : flexKinds) {
        const double flexSlots = teams * leagueNumber(QLatin1String(slotKey));
        const QString definition = rt::CStr(league.val(QLatin1String(definitionKey)));
        const bool anyPosition = definition.toLower().contains(QLatin1String("all"));
        // The cursor moves on for every candidate, but taken rises only for an admitted one.
        // Running out of candidates ends the loop with slots left unfilled.
        for (int32_t taken = 0; taken < flexSlots && cursor < candidates.size(); ++cursor) {
            const QString& position = candidates[cursor].position;
            // With the definition RB/WR/TE a receiver is taken and a quarterback passed over. The
            // word all is found in any case, while position names must match exactly.
            if (anyPosition || definition.contains(position)) {
                league.setAdditionalPosAllowed(position, league.AdditionalPosAllowed(position) + 1);
                ++taken;
            }
        }
    }
}

// The percentiles fall from 1 over the league's starters and extra slots: 12 teams with 2 starters
// and 5 extra slots make a pool of 29. AllocateFlexSlots must have run first.
void CalcPositionPercentiles(PlayerS& table, const QString& position)
{
    LeagueInfo& league = League();
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    const int32_t fp = gColumnIndexes.FP;
    const double teams = numberOfTeams();
    IndexVector rows;
    double pool = 0;
    if (table.GetPlayerTypeInt() != idpType) {
        rows = table.SortByFieldByGroup(fp, gColumnIndexes.POS, position, false);
        pool = teams * leagueNumber(position) + league.AdditionalPosAllowed(position);
    } else {
        // The defensive players are ranked together across their three positions, over the sum of
        // the three pools, and the position argument is not used.
        rows = table.SortByField(fp, false, QString());
        for (const char* p : idpPositions)
            pool += rt::CLng(teams * leagueNumber(QLatin1String(p)) + league.AdditionalPosAllowed(QLatin1String(p)));
    }
    // Cutting n here also changes the step: with 29 slots but 20 rows the percentiles fall by
    // 1/20, so they spread over the players there are.
    const int32_t n = std::min<int32_t>(rt::CInt(pool), table.rows());
    Calculations::CalcPercentiles(rows, table, fp, n);
}

// Needs the FP cells filled beforehand, since it copies them but does not score any row. It does
// not empty the bucket tables either, so ResetPercentileTables has to be called before it.
void CalcAllTables(const InflationModule::DraftedAmounts& drafted)
{
    LeagueInfo& league = League();
    gMedianClass = MedianClass();
    const int16_t teams = numberOfTeams();
    // Runs ahead of the rest because the VAM baselines, the percentiles and the budget read the
    // extra-slot counts. It uses the effFP cells as they stand before the loop below refreshes
    // them.
    AllocateFlexSlots();

    const bool usesIdp = LeagueUsesIdp();
    const bool playsDefence = leagueNumber(QStringLiteral("D")) != 0;
    const QString system = rt::CStr(league.val(QStringLiteral("fantasySystem")));
    std::vector<PlayerS*> tables;
    // The tables are stored in type order, which both the percentile loop and
    // AllocateBudgetByPosition rely on when they use the index as the type.
    for (int16_t t = 0; t < footballTypes; ++t)
        tables.push_back(&tableOf(t));

    for (PlayerS* table : tables) {
        InSeasonModule::SetColumnIndexes(*table, gStatPeriod);
        const ColumnIndexes& cols = gColumnIndexes;
        for (int32_t record = 0; record < table->rows(); ++record) {
            // Only frozen players lose their effective points here; a drafted one keeps his,
            // though CalcDollars gives him no effective dollars.
            const bool frozen = rt::CBool(table->getPlayerArray().Value(record, cols.Frozen));
            if (frozen)
                table->SetNumberRawRow(record, cols.effFP, 0);
            else
                table->CopyRawRow(record, cols.FP, cols.effFP);
            table->SetTextMatrixRawRow(record, cols.ADP, adpTextOf(*table, record, teams, usesIdp, playsDefence));
        }
        // The range is built from the effective points just written and is replaced by the next
        // table's, so this table's dollars have to be computed before the loop moves on.
        gMedianClass.CalcUsingSampleWeights(*table, cols.effFP, system);
        // Declared inside the loop so that no table inherits the dollars of the type before it.
        double allowed = Calculations::CalcDollarsAllowedTimesFactor(*table);
        for (int32_t record = 0; record < table->rows(); ++record)
            Calculations::CalcDollars(*table, record, cols.effDollar, cols.Dollar, cols.FP, allowed, gMedianClass);
    }
    for (PlayerS* table : tables) {
        // The cache still describes the last table of the loop above and must be set again for
        // each one.
        InSeasonModule::SetColumnIndexes(*table, gStatPeriod);
        // Football measures VAM in fantasy points, not dollars, with a baseline taken from the
        // effective points.
        Calculations::CalcVam(*table, gColumnIndexes.effFP, gColumnIndexes.FP);
    }
    for (int16_t t = 0; t < footballTypes; ++t)
        CalcPositionPercentiles(*tables[size_t(t)], t == idpType ? QString() : Converters::PositionFromPlayerType(t));
    // Follows the percentiles because the multiplier is chosen by them, and precedes the budget,
    // which divides the raw values found here.
    for (PlayerS* table : tables)
        Calculations::CalcEavForTable(*table, rt::CInt(league.val(QStringLiteral("eavOption"))), gStatPeriod);
    Calculations::AllocateBudgetByPosition(tables, gStatPeriod);
    // The allocation has already written INF$ with the overall inflation held at that moment; the
    // inflation is worked out from the drafted amounts only now.
    InflationModule::CalcInflation(drafted);
    // Ranks come last, since the league may order its players by a column that one of the steps
    // above has just filled.
    for (PlayerS* table : tables)
        Calculations::CalcRanks(*table, gStatPeriod);
}

// True when a flex kind with slots names DL in its definition, or when the league starts at least
// one DL, DB or LB.
bool LeagueUsesIdp()
{
    LeagueInfo& league = League();
    for (const auto& [slotKey, definition] : flexKinds) {
        if (leagueNumber(QLatin1String(slotKey)) > 0 &&
            rt::CStr(league.val(QLatin1String(definition))).contains(QLatin1String("DL")))
            return true;
    }
    const int32_t idpSlots = rt::CInt(league.val(QStringLiteral("DL"))) + rt::CInt(league.val(QStringLiteral("DB"))) +
                             rt::CInt(league.val(QStringLiteral("LB")));
    return idpSlots > 0;
}

// Turns an overall rank into round and pick: with 12 teams, rank 25 leaves n = 24, which is round
// 3, pick 1, written 3.01. Rank 12 leaves 11 and gives 1.12.
QString AdpText(const QString& adpInput, int16_t teams)
{
    const rt::Variant input(adpInput);
    // The team count is checked here because it is the divisor below.
    if (!rt::IsNumeric(input) || adpInput.isEmpty() || teams <= 0)
        return QStringLiteral("99.99");
    const double value = rt::CDbl(input);
    if (value <= 0)
        return QStringLiteral("99.99");
    // A positive rank below one still names the first pick.
    const int32_t n = std::max(0, rt::CLng(value - 1));
    const int32_t round = n / teams + 1;
    const int32_t pick = n % teams + 1;
    // The pick is padded to two digits, so that pick 1 (3.01) and pick 10 (3.10) stay distinct and
    // sort correctly as numbers.
    return QString::number(round) + u'.' + QStringLiteral("%1").arg(pick, 2, 10, QLatin1Char('0'));
}

}  // namespace FBCalculations
