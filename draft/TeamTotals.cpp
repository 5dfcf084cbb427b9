/*
 * Adds up the statistics of a team's drafted players. One path serves scoring categories:
 * GetTeamCategoryTotal walks the slots, GetPlayerCategoryValue works out each player's share from
 * a rule or a plain column, and the gathered weights turn ratio sums back into an average. The
 * other, SumTeamPlayerStats, adds raw columns and looks each player up by id instead of trusting
 * the row number on the board. Both read cells through StatReader, whose failures are gathered in
 * flags and logged after the loop.
 */
#include "draft/TeamTotals.h"

#include "common/ErrorLog.h"
#include "draft/DraftLookups.h"
#include "draft/RosterBoardGrid.h"
#include "league/Converters.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"

#include <algorithm>
#include <functional>

namespace DraftModule {

namespace {

// The cells of one player's record; a missing column or text that is no number reads 0 and is
// noted.
class StatReader {
public:
    // Keeps references to the table and to the caller's flag, so both must outlive the reader. The
    // flag is set but never cleared here, so one flag can gather the failures of many readers.
    StatReader(const PlayerS& table, int32_t record, bool& noted) : table_(table), record_(record), noted_(noted) {}

    double operator()(const char* column) const { return read(QString::fromLatin1(column)); }

    double read(const QString& column) const
    {
        const int32_t col = table_.ColIndex(column);
        // A record of -1 is how callers pass on a player whose row is unknown; it ends here as a
        // noted 0.
        if (col < 0 || record_ < 0 || record_ >= table_.rows()) {
            noted_ = true;
            return 0;
        }
        const QString text = table_.TextMatrixRawRow(record_, col);
        // An empty cell is a plain 0 and leaves the flag alone; only text that fails to parse sets
        // it.
        if (text.isEmpty())
            return 0;
        const auto value = rt::ParseNumber(text);
        if (!value)
            noted_ = true;
        return value.value_or(0);
    }

private:
    const PlayerS& table_;
    int32_t record_;
    bool& noted_;
};

double divided(double numerator, double denominator)
{
    // Keeps infinity and NaN out of the team sums: K/IP of a pitcher without innings is 0.
    return denominator == 0 ? 0 : numerator / denominator;
}

using Rule = std::function<double(const StatReader&)>;

struct CategoryRule {
    const char* name;
    Rule value;
};

const std::vector<CategoryRule>& categoryRules()
{
    // Built once, on first use. Names are matched exactly and tried before the table's columns, so
    // a rule hides a column of the same name. "ER" is worked back from the average: an ERA of 4.50
    // over 180 innings gives 4.5 / 9 * 180 = 90.
    static const std::vector<CategoryRule> rules = {
        {"1B", [](const StatReader& s) { return s("H") - s("2B") - s("3B") - s("HR"); }},
        {"NW", [](const StatReader& s) { return s("W") - s("L"); }},
        {"RP", [](const StatReader& s) { return s("R") + s("RBI") - s("HR"); }},
        {"XB", [](const StatReader& s) { return s("2B") + s("3B") + s("HR"); }},
        {"HA", [](const StatReader& s) { return s("H"); }},
        {"SB%", [](const StatReader& s) { return divided(s("SB") - s("CS"), s("SB")); }},
        {"DT", [](const StatReader& s) { return s("2B") + s("3B"); }},
        {"R-HR", [](const StatReader& s) { return s("R") - s("HR"); }},
        {"W-L", [](const StatReader& s) { return s("W") - s("L"); }},
        {"SB-CS", [](const StatReader& s) { return s("SB") - s("CS"); }},
        {"SB+BB", [](const StatReader& s) { return s("SB") + s("BB"); }},
        {"K-BB", [](const StatReader& s) { return s("K") - s("BB"); }},
        {"Hits/IP", [](const StatReader& s) { return divided(s("H"), s("IP")); }},
        {"EYE", [](const StatReader& s) { return divided(s("BB"), s("SO")); }},
        {"K/AB", [](const StatReader& s) { return divided(s("SO"), s("AB")); }},
        {"K/IP", [](const StatReader& s) { return divided(s("K"), s("IP")); }},
        {"W/L", [](const StatReader& s) { return divided(s("W"), s("L")); }},
        {"OSLG", [](const StatReader& s) { return divided(s("TB"), s("BFP") - s("BB")); }},
        {"HR/9", [](const StatReader& s) { return s("HR") / 9; }},
        {"Holds+Saves", [](const StatReader& s) { return s("HD") + s("S"); }},
        {"Wins+Saves", [](const StatReader& s) { return s("W") + s("S"); }},
        {"Wins+QS", [](const StatReader& s) { return s("W") + s("QS"); }},
        {"Saves-BS", [](const StatReader& s) { return s("S") - s("BS"); }},
        {"2xWins-Losses", [](const StatReader& s) { return 2 * s("W") - s("L"); }},
        {"Saves+Wins-BS", [](const StatReader& s) { return s("S") + s("W") - s("BS"); }},
        {"ER", [](const StatReader& s) { return s("ERA") / 9 * s("IP"); }},
        {"TotalBases", [](const StatReader& s) { return s("TB"); }},
    };
    return rules;
}

void logUnreadable(bool noted, const QString& what)
{
    if (noted)
        Calculations::WriteErrorLog(QStringLiteral("Team totals of ") + what
                                    + QStringLiteral(": a stat column is missing or a cell is no number; it added 0"));
}

}  // namespace

double GetPlayerCategoryValue(const grid::GridModel& board, int32_t boardRow, const QString& category,
                              bool includeReserves, int32_t playerRow, int32_t slotType, int16_t categoryType,
                              double& weightSum, bool& noted)
{
    // This return and the next come before any cell is read, so a slot left out adds no weight and
    // cannot set noted.
    if (IsReserveSlot(board.TextMatrix(boardRow, 0)) && !includeReserves)
        return 0;
    if (slotType != categoryType)
        return 0;
    const StatReader stats(PlayerModule::PlayerTable(categoryType), playerRow, noted);
    double value = 0;
    bool ruled = false;
    for (const CategoryRule& rule : categoryRules())
        if (category == QLatin1String(rule.name)) {
            value = rule.value(stats);
            ruled = true;
            break;
        }
    // A category without a rule is taken as the name of a column in the player table.
    if (!ruled)
        value = stats.read(category);
    // Ratios cannot be added across players, so each is multiplied by its weight and the caller
    // divides by the sum of weights. A ratio of 0.300 over 500 AB returns 150 and adds 500 to
    // weightSum.
    if (IsRatioCategory(category)) {
        const double weight = stats(categoryType == 0 ? "AB" : "IP");
        value *= weight;
        weightSum += weight;
    }
    return value;
}

double GetTeamCategoryTotal(const grid::GridModel& board, int32_t teamNumber, const QString& category,
                            int16_t playerType, double baseValue, int16_t baseWeight, bool includeReserves,
                            int16_t, int16_t)
{
    if (category == QLatin1String("FP") && rt::CStr(League().val(QStringLiteral("fantasySystem"))) != QLatin1String("fantasy"))
        return 0;
    double total = 0;
    double weightSum = 0;
    bool noted = false;
    const int32_t idCol = GetRosterCol(teamNumber, fieldId);
    for (int32_t row = kFirstSlotRow; row < board.Rows(); ++row) {
        if (!rt::ParseNumber(board.TextMatrix(row, idCol)))
            continue;
        // An unreadable cell becomes -1: as a row it makes the reader note a failure, as a type it
        // matches neither hitters (0) nor the pitchers' type, so the slot adds nothing.
        const int32_t playerRow = rt::ParseNumber(board.TextMatrix(row, GetRosterCol(teamNumber, fieldRow))).value_or(-1);
        const int32_t slotType = rt::ParseNumber(board.TextMatrix(row, GetRosterCol(teamNumber, fieldType))).value_or(-1);
        total += GetPlayerCategoryValue(board, row, category, includeReserves, playerRow, slotType, playerType, weightSum,
                                        noted);
    }
    // Logged after the loop, so a category gives at most one entry however many cells failed.
    logUnreadable(noted, category);
    // Without a base or weights the plain sum stands, as for a counting category. For a ratio,
    // 0.300 over 500 AB and 0.250 over 100 AB give (150 + 25) / 600, about 0.292. A base of 0.270
    // with weight 400 makes it (108 + 175) / 1000 = 0.283.
    if (baseWeight + weightSum > 0)
        total = (baseWeight * baseValue + total) / (baseWeight + weightSum);
    return total;
}

double SumTeamPlayerStat(const grid::GridModel& board, int32_t teamNumber, const QString& columnName,
                         int16_t playerType, bool includeReserves)
{
    // The result has one entry per requested column even for an empty team, so front() has a value
    // to return.
    return SumTeamPlayerStats(board, teamNumber, {columnName}, playerType, includeReserves).front();
}

std::vector<double> SumTeamPlayerStats(const grid::GridModel& board, int32_t teamNumber,
                                       const std::vector<QString>& columnNames, int16_t playerType, bool includeReserves)
{
    std::vector<double> sums(columnNames.size(), 0);
    std::vector<char> noted(columnNames.size(), false);
    for (int32_t row = kFirstSlotRow; row < board.Rows(); ++row) {
        const QString id = board.TextMatrix(row, GetRosterCol(teamNumber, fieldId));
        const auto number = rt::ParseNumber(id);
        // An id cell of exactly "0" is passed over like one that holds no number.
        if (!number || id == QLatin1String("0"))
            continue;
        if (IsReserveSlot(board.TextMatrix(row, 0)) && !includeReserves)
            continue;
        // The type by the slot's POS cell, which can differ from the type by the player's own
        // position found below.
        const int16_t typeOnBoard = Converters::PlayerTypeFromPosition(board.TextMatrix(row, GetRosterCol(teamNumber, fieldPos)));
        QString position;
        int32_t record = -1;
        PlayerModule::LocatePlayerRow(int32_t(*number), position, record);
        if (record < 0) {
            // The player cannot be found, so his part is missing from every column. This comes
            // before the type filter, because his own type is unknown too.
            std::fill(noted.begin(), noted.end(), true);
            continue;
        }
        const int16_t ownType = Converters::PlayerTypeFromPosition(position);
        if (playerType != -1 && playerType != ownType)
            continue;
        const PlayerS& boardTable = PlayerModule::PlayerTable(typeOnBoard);
        const PlayerS& ownTable = PlayerModule::PlayerTable(ownType);
        for (size_t i = 0; i < columnNames.size(); ++i) {
            // A column that the table of the board's type lacks is skipped without a note. This
            // lets a sum over all types ask for a column that only one type has; a column missing
            // from the player's own table alone is still noted.
            if (boardTable.ColIndex(columnNames[i]) == -1)
                continue;
            // A fresh flag for each read, so a failure is charged to its own column and not to the
            // others.
            bool unreadable = false;
            sums[i] += StatReader(ownTable, record, unreadable).read(columnNames[i]);
            noted[i] = noted[i] || unreadable;
        }
    }
    for (size_t i = 0; i < columnNames.size(); ++i)
        logUnreadable(noted[i], columnNames[i]);
    return sums;
}

double GetTeamGoalPercent(int32_t teamNumber, int16_t playerType, const QString& category)
{
    const grid::GridModel* board = GetRosterGrid();
    if (!board)
        return 0;
    // Starters only and no base value. The total is worked out before the goal is looked up, so
    // unreadable cells are logged even when the result is 0 for lack of a goal.
    const double total = GetTeamCategoryTotal(*board, teamNumber, category, playerType, 0, 0, false);
    const QString type = QString::number(playerType);
    if (!ScoringList().Exists(category, type))
        return 0;
    const double goal = ScoringList().goal(category, type);
    // A total of 120 against a goal of 160 gives 75; the result may exceed 100.
    return goal == 0 ? 0 : total / goal * 100;
}

}  // namespace DraftModule
