/*
 * Examines an opened league database step by step and answers with the first fault as a sentence,
 * or with empty text. Fault builds a Checker, whose run calls the steps in a fixed order and stops
 * at the first one that returns text. The order matters: the table and column check comes before
 * the steps that select those columns, parameters stores the fantasy system that the scoring and
 * grid steps bind, and teams stores the ids that draftOrder looks up. Findings that do not stop
 * the opening are added to the caller's oddities on the way. An rt::Error raised by a query or
 * conversion becomes a fault too.
 */
#include "league/LeagueFileCheck.h"

#include "common/Edition.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

#include <QSet>

#include <cmath>
#include <optional>

namespace LeagueFileCheck {

namespace {

// Bounds of what the setup windows let a user enter; a file beyond them was not written by them.
constexpr double kMaxTeams = 100;
// Also the upper bound of keeper costs and roster costs, not just of budgets and dollars allowed.
constexpr double kMaxBudget = 100000000;
constexpr double kMaxBid = 10000;
// Limits both the slots of a position and its slot cap.
constexpr double kMaxSlots = 1000;
constexpr double kMaxId = 32767;  // team ids, team numbers and picks are read as 16-bit numbers
constexpr double kMaxCount = 2147483647;  // the drafted counts are read as 32-bit numbers

// Says in which edition an entry of kTables applies, so that a league is not refused for lacking a
// table that only the other edition reads.
enum class Editions { Both, Football, Baseball };

// One table and the columns it must have. The same table may be entered more than once with
// different editions; its columns then add up, as LeagueParameters does with a common entry and
// one for each edition. With sportTable the sport code goes in front, so the two "Teams" entries
// name two different tables.
struct Table {
    const char* name;  // after the sport code when sportTable
    bool sportTable;
    // An initializer_list does not own its elements. The lists written out in kTables live as long
    // as that constant; an entry filled from a shorter-lived list would be left pointing at
    // nothing.
    std::initializer_list<const char*> columns;
    Editions editions = Editions::Both;
};

// Every table the opening of a league and the main window's menus read, with the columns they read
// by name.
const Table kTables[] = {
    {"Teams", false, {"teamId", "teamNumber", "name", "myTeam", "budget"}},
    {"DraftOrder", false, {"draftOrder", "roundNumber", "pickNumber", "fantasyTeamId", "keeperId", "keeperCost"}},
    {"LeagueParameters", true, {"rankDisplayOption", "serpentineOrder", "serpentineDirection", "draftType", "draftPosition",
                                "autoInflation", "adpType", "eavOption", "cheatsheetDisplayOption", "dollarsAllowed",
                                "minBidValue", "teamCount", "draftOption", "fantasySystem", "leagueType", "useFP",
                                "rotoAdvanced"}},
    {"LeagueParameters", true, {"manualDollarAllocation", "manualBudgetAllocation", "copyRushingSettings",
                                "copyReceivingSettings", "fbUsesDollars", "flexDefinition", "flexDefinition2",
                                "flexDefinition3", "usesSpecialTeams", "usesCombinations", "excludeWeek17"},
     Editions::Football},
    {"LeagueParameters", true, {"positionEligibility", "hittingSplit", "pitchingSplit", "pitcherFactor", "batterFactor"},
     Editions::Baseball},
    {"ExtraLeagueParameters", true, {"alNlBatterExtraWeight", "alNlPitcherExtraWeight"}, Editions::Baseball},
    {"PositionParameters", true, {"positionParameterId", "positionName", "maxAllowed", "maxAllowedCap", "vamGroup",
                                  "draftedCount", "draftedAtCount", "myDraftedAtCount", "myRealDraftedAtCount",
                                  "positionType"}},
    {"VamGroup", true, {"vamGroup", "factor"}},
    {"InSeason", false, {"dayNo"}},
    {"Formatting", false, {"fieldName", "formatDigits"}},
    {"EAVMultiplier", false, {"fromValue", "toValue", "aggressive", "typical", "conservative"}},
    {"ScoringParameters", true, {"scoringParameterId", "parameterName", "score", "positionCategoryId", "fantasySystem",
                                 "goal", "goalFormat", "parameterFormat", "longParameterName", "summaryFormat", "formula"}},
    {"AdvScoringParameters", true, {"advScoringParameterId", "fantasySystem", "position", "parameterName", "fromValue",
                                    "toValue", "basePoints", "additionalUnit", "pointThereAfter"},
     Editions::Football},
    {"AdvScoringParametersSortOrder", true, {"parameterName", "sortOrder"}, Editions::Football},
    {"AdvScoringWeights", true, {"playerId"}, Editions::Football},
    {"GridColumns", true, {"colId", "colKey", "colName", "databaseName", "viewName", "editable", "saveAfterCalc", "system",
                           "visible", "defaultColWidth", "toolTip", "colFormat", "colType", "positionCategoryId",
                           "fantasySystem", "sortOrder"}},
    {"Rosters", true, {"playerId", "teamId", "draftOrder", "cost"}},
    {"Players", true, {"playerId", "position", "teamName"}},
    {"Projections", true, {"playerId"}},
    {"Positions", true, {"position", "positionCategoryId"}},
    {"Teams", true, {"teamName"}},
    {"InSeasonCalcs", false, {"playerId"}},
    {"PdfFiles", false, {"reportName", "publishDate"}},
    {"Videos", false, {"id", "video", "title"}},
};

// The weeks of a player's weekly weights (columns Week1 to Week17).
constexpr int kWeeks = 17;

// The fields that the player tables' loader looks up in the rows it reads.
const char* const kIdFields[] = {"playerId", "league", "teamName"};

// For a single edition, "wants baseball" must equal "is baseball": a Football entry in the
// football edition compares false with false and so applies.
bool inEdition(Editions editions)
{
    return editions == Editions::Both || (editions == Editions::Baseball) == Edition::IsBaseball();
}

// Gives the value as a finite number, or nothing. Null, empty and non-numeric values are sorted
// out before rt::CDbl sees them, and text of blanks alone counts as no number. Text that
// rt::IsNumeric accepts passes like a stored number.
std::optional<double> numberOf(const rt::Variant& value)
{
    if (value.isNull() || value.isEmpty() || !rt::IsNumeric(value) || rt::CStr(value).trimmed().isEmpty())
        return std::nullopt;
    const double number = rt::CDbl(value);
    // Scores, goals, multipliers and weights are tested by this function alone, without a range,
    // so this is the test that keeps infinity and NaN out of them.
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

// Both bounds are included, and a value that is no number fails, so callers need no null test of
// their own. Fractions pass.
bool inRange(const rt::Variant& value, double low, double high)
{
    const std::optional<double> number = numberOf(value);
    return number && *number >= low && *number <= high;
}

// Adds the whole-number test: 3 equals its floor and passes, 3.5 has the floor 3 and fails. The
// range test must stand first, because only after it is numberOf known to hold a value. The steps
// rely on this before they convert with rt::CLng.
bool wholeInRange(const rt::Variant& value, double low, double high)
{
    return inRange(value, low, high) && *numberOf(value) == std::floor(*numberOf(value));
}

// "True", "False", "Yes", "No" and the like, which a yes-or-no field may hold as text.
bool isTruthWord(const rt::Variant& value)
{
    if (value.isBoolean())
        return true;
    // Numbers are not judged here; gridColumns tries numberOf first and asks this only about the
    // rest.
    if (!value.isString())
        return false;
    // The conversion itself is the test: its result is dropped, and a raised error means that the
    // text is no yes or no.
    try {
        rt::CBool(value);
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

// Puts a value into a message. Null stands without quotes and everything else inside them, so a
// missing value can be told from the text "Null".
QString shown(const rt::Variant& value)
{
    if (value.isNull())
        return QStringLiteral("Null");
    return u'"' + rt::CStr(value) + u'"';
}

// Carries one check from start to end. It keeps references to the database and to the caller's
// oddities, so it must not outlive either, and its remaining fields pass findings from earlier
// steps to later ones.
class Checker {
public:
    Checker(db::Database& league, QStringList& oddities) : league_(league), sport_(Edition::SportCode()), oddities_(oddities) {}

    QString run()
    {
        // Runs before the steps, so that their queries are not tried on a file that SQLite itself
        // finds damaged.
        QString fault = integrity();
        // The braced list needs pointers of one type, so a new step must take nothing and return a
        // QString, empty for a pass. It belongs after tables and after the steps whose findings it
        // uses.
        for (const auto& step : {&Checker::tables, &Checker::parameters, &Checker::teams, &Checker::positions,
                                 &Checker::draftOrder, &Checker::rosters, &Checker::inSeason, &Checker::multipliers,
                                 &Checker::scoring, &Checker::advancedScoring, &Checker::weights,
                                 &Checker::extraParameters, &Checker::gridColumns}) {
            // Tested ahead of the call, so a fault from integrity skips the whole list and a later
            // step cannot overwrite an earlier fault.
            if (!fault.isEmpty())
                break;
            fault = (this->*step)();
        }
        return fault;
    }

private:
    QString integrity()
    {
        // SQLite answers quick_check with the single row "ok" or with rows that describe problems;
        // the first of these is quoted in the message. It does less work than integrity_check, as
        // it does not compare index contents with their tables.
        db::Recordset rs = league_.OpenRecordset(QStringLiteral("PRAGMA quick_check"));
        // A result without rows leaves the text empty, which is not "ok", so it counts as a
        // failure.
        const QString first = rs.Eof() ? QString() : rt::CStr(rs[0]);
        if (first == u"ok")
            return {};
        return QStringLiteral("the file fails SQLite's integrity check (") + first + u')';
    }

    // Goes through kTables in order and names the first missing table, or the first missing column
    // of a table that is there. Once it passes, the later steps can name these columns in their
    // queries.
    QString tables()
    {
        for (const Table& table : kTables) {
            if (!inEdition(table.editions))
                continue;
            const QString name = (table.sportTable ? sport_ : QString()) + QLatin1String(table.name);
            if (league_.TableName(name).isEmpty())
                return QStringLiteral("it has no table ") + name;
            QStringList columns;
            for (const char* column : table.columns)
                columns << QLatin1String(column);
            if (const QString missing = missingColumn(name, columns); !missing.isEmpty())
                return missing;
        }
        return {};
    }

    // The first of the columns the table lacks, named; empty when it has them all.
    QString missingColumn(const QString& table, const QStringList& columns)
    {
        // Names are compared in lower case on both sides, because SQLite ignores case in column
        // names: a file with "DAYNO" serves a query for "dayNo".
        QSet<QString> present;
        for (const db::Database::FieldInfo& field : league_.Fields(table))
            present.insert(field.name.toLower());
        for (const QString& column : columns)
            if (!present.contains(column.toLower()))
                return QStringLiteral("the table ") + table + QStringLiteral(" has no column ") + column;
        return {};
    }

    // Checks the single parameter row and stores what later steps need: the number of picks and
    // the fantasy system.
    QString parameters()
    {
        const QString table = sport_ + QStringLiteral("LeagueParameters");
        db::Recordset rs = league_.OpenRecordset(
            QStringLiteral("select teamCount, draftPosition, dollarsAllowed, minBidValue, fantasySystem from ") + table);
        if (rs.Eof())
            return QStringLiteral("the table ") + table + QStringLiteral(" holds no row");
        // The values are copied out here because the test for a second row below moves the
        // recordset on, after which rs no longer stands on this row.
        const rt::Variant teamCount = rs[0];
        const rt::Variant draftPosition = rs[1];
        const rt::Variant dollarsAllowed = rs[2];
        const rt::Variant minBid = rs[3];
        // Bound as a query parameter by advancedScoring and gridColumns, so this step has to run
        // before them.
        fantasySystem_ = rs[4].isNull() ? QString() : rt::CStr(rs[4]);
        rs.MoveNext();
        // LeagueInfo::reload adds the keys of each row it reads to one collection, so the
        // parameters must come from exactly one row.
        if (!rs.Eof())
            return QStringLiteral("the table ") + table + QStringLiteral(" holds more than one row");
        if (!wholeInRange(teamCount, 1, kMaxTeams))
            return QStringLiteral("the number of teams %1 is not a whole number from 1 to %2").arg(shown(teamCount)).arg(kMaxTeams);
        // The bound is formatted with 'f' and no decimals, since the default format of arg would
        // write 100000000 as 1e+08. The smaller bounds in the other messages come out in full
        // without this.
        if (!inRange(dollarsAllowed, 0, kMaxBudget))
            return QStringLiteral("the dollars allowed %1 are not a number from 0 to %2")
                .arg(shown(dollarsAllowed))
                .arg(kMaxBudget, 0, 'f', 0);
        if (!inRange(minBid, 0, kMaxBid))
            return QStringLiteral("the minimum bid %1 is not a number from 0 to %2").arg(shown(minBid)).arg(kMaxBid);
        // The current pick may stand one past the last: with 180 picks, 1 to 181 pass. With an
        // empty draft order only 1 does.
        picks_ = count(QStringLiteral("select count(*) from DraftOrder"));
        if (!wholeInRange(draftPosition, 1, double(picks_) + 1))
            return QStringLiteral("the current pick %1 is not a whole number from 1 to %2").arg(shown(draftPosition)).arg(picks_ + 1);
        return {};
    }

    // Checks every team and collects the ids in teamIds_, which draftOrder needs to tell picks of
    // unknown teams. Two rows with one team number are a fault; equal ids are not tested.
    QString teams()
    {
        db::Recordset rs =
            league_.OpenRecordset(QStringLiteral("select teamId, teamNumber, name, myTeam, budget from Teams order by teamNumber"));
        QSet<int> numbers;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString team = QStringLiteral("the team ") + shown(rs[2]);
            if (!wholeInRange(rs[0], 1, kMaxId))
                return team + QStringLiteral(" has the team id ") + shown(rs[0]);
            if (!wholeInRange(rs[1], 1, kMaxId))
                return team + QStringLiteral(" has the team number ") + shown(rs[1]);
            // By now the id is known to be a whole number, so the message can name the team by it.
            if (rs[2].isNull())
                return QStringLiteral("the team %1 has no name").arg(rt::CLng(rs[0]));
            // ReloadFantasyTeams converts the mark to a yes or no, so -1 is accepted as well as 1.
            if (!inRange(rs[3], -1, 1))
                return team + QStringLiteral(" has the own-team mark ") + shown(rs[3]);
            if (!inRange(rs[4], 0, kMaxBudget))
                return team + QStringLiteral(" has the budget ") + shown(rs[4]) +
                       QStringLiteral(", not a number from 0 to %1").arg(kMaxBudget, 0, 'f', 0);
            // Both conversions below come after the range tests, so neither can overflow or round.
            const int number = rt::CLng(rs[1]);
            if (numbers.contains(number))
                return QStringLiteral("two teams have the team number %1").arg(number);
            numbers.insert(number);
            teamIds_.insert(rt::CLng(rs[0]));
        }
        if (numbers.isEmpty())
            return QStringLiteral("it has no team");
        return {};
    }

    // Checks each position's slots, cap, player type and drafted counters.
    QString positions()
    {
        const QString table = sport_ + QStringLiteral("PositionParameters");
        // Football has seven player types; a baseball slot is a batter's, a pitcher's or either.
        const double lastPlayerType = Edition::IsBaseball() ? 2 : 6;
        // The loop reads the columns by their place in this select, 0 to 7, so a change to the
        // list must be carried over to the indexes below.
        db::Recordset rs = league_.OpenRecordset(
            QStringLiteral("select positionName, maxAllowed, maxAllowedCap, positionType, draftedCount, draftedAtCount, "
                           "myDraftedAtCount, myRealDraftedAtCount from ") +
            table);
        // LeagueInfo::reload takes the highest positionType of this table, and SQL's max over no
        // rows is null.
        if (rs.Eof())
            return QStringLiteral("the table ") + table + QStringLiteral(" holds no position");
        for (; !rs.Eof(); rs.MoveNext()) {
            if (rs[0].isNull() || rt::CStr(rs[0]).isEmpty())
                return QStringLiteral("a row of the table ") + table + QStringLiteral(" has no position");
            const QString position = QStringLiteral("the position ") + rt::CStr(rs[0]);
            if (!wholeInRange(rs[1], 0, kMaxSlots))
                return position + QStringLiteral(" has %1 slots, not a whole number from 0 to %2").arg(shown(rs[1])).arg(kMaxSlots);
            if (!wholeInRange(rs[2], 0, kMaxSlots))
                return position + QStringLiteral(" has the slot cap %1, not a whole number from 0 to %2").arg(shown(rs[2])).arg(kMaxSlots);
            if (!wholeInRange(rs[3], 0, lastPlayerType))
                return position + QStringLiteral(" has the player type ") + shown(rs[3]);
            // Fields 4 to 7 are the four drafted counters. Negative counts pass as long as they
            // fit 32 bits.
            for (int k = 4; k < 8; ++k)
                if (!wholeInRange(rs[k], -kMaxCount, kMaxCount))
                    return position + QStringLiteral(" has the drafted count ") + shown(rs[k]);
        }
        return {};
    }

    // Separates damage from oddities: values that cannot be read as the numbers the loader needs
    // return a fault, while readable ones that merely fit no team or player are noted, and the
    // loop goes on.
    QString draftOrder()
    {
        db::Recordset rs = league_.OpenRecordset(
            QStringLiteral("select draftOrder, roundNumber, pickNumber, fantasyTeamId, keeperId, keeperCost from DraftOrder "
                           "order by draftOrder"));
        QSet<int> keepers;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!wholeInRange(rs[0], 1, kMaxId))
                return QStringLiteral("the draft order holds the pick ") + shown(rs[0]);
            // The label is built only after the pick number has passed, because the conversion
            // needs a whole number.
            const QString pick = QStringLiteral("the pick %1 of the draft order").arg(rt::CLng(rs[0]));
            if (!wholeInRange(rs[1], 0, kMaxId) || !wholeInRange(rs[2], 0, kMaxId))
                return pick + QStringLiteral(" has the round ") + shown(rs[1]) + QStringLiteral(" and pick ") + shown(rs[2]);
            // Zero and negative team ids get through here; if they are not in teamIds_, the note
            // below reports them.
            if (!wholeInRange(rs[3], -kMaxId, kMaxId))
                return pick + QStringLiteral(" belongs to the team ") + shown(rs[3]);
            if (!wholeInRange(rs[4], -2147483648.0, 2147483647))
                return pick + QStringLiteral(" has the keeper ") + shown(rs[4]);
            if (!inRange(rs[5], 0, kMaxBudget))
                return pick + QStringLiteral(" has the keeper cost ") + shown(rs[5]);
            // The board and the draft pass a pick of no team; the league keeps a keeper's later
            // pick and takes any id but 0 for a keeper. Such a league opens, with a note.
            if (!teamIds_.contains(rt::CLng(rs[3])))
                oddities_ << pick + QStringLiteral(" belongs to the team %1, which is no team of the league").arg(rt::CLng(rs[3]));
            // A keeper of 0 means none. With the keepers 7, 0 and 7 the third pick adds the note
            // that player 7 is kept at two picks; the 0 is never entered in the set.
            const int keeper = rt::CLng(rs[4]);
            if (keeper < 0)
                oddities_ << pick + QStringLiteral(" has the keeper %1, which is no player id").arg(keeper);
            if (keeper != 0 && keepers.contains(keeper))
                oddities_ << QStringLiteral("the player %1 is kept at two picks").arg(keeper);
            if (keeper != 0)
                keepers.insert(keeper);
        }
        return {};
    }

    // A pick of a player or team that is gone since (a player an update removed) is passed by
    // the board with a note in the error log; only a row whose ids are no ids is damage.
    QString rosters()
    {
        const QString table = sport_ + QStringLiteral("Rosters");
        db::Recordset rs = league_.OpenRecordset(QStringLiteral("select playerId, teamId, cost from ") + table);
        for (; !rs.Eof(); rs.MoveNext()) {
            // A roster row must name a real player id, so 0 and negative numbers fail here, unlike
            // the keeper ids of the draft order.
            if (!wholeInRange(rs[0], 1, 2147483647))
                return QStringLiteral("the rosters hold the player ") + shown(rs[0]);
            const QString player = QStringLiteral("the player %1 on the rosters").arg(rt::CLng(rs[0]));
            if (!wholeInRange(rs[1], -kMaxId, kMaxId))
                return player + QStringLiteral(" belongs to the team ") + shown(rs[1]);
            // The cost may be null; the player and the team may not.
            if (!rs[2].isNull() && !inRange(rs[2], 0, kMaxBudget))
                return player + QStringLiteral(" has the cost ") + shown(rs[2]);
        }
        return {};
    }

    // The in-season day is the first row's, read as a 16-bit number.
    QString inSeason()
    {
        db::Recordset rs = league_.OpenRecordset(QStringLiteral("select dayNo from InSeason"));
        if (rs.Eof())
            return QStringLiteral("the table InSeason holds no row");
        // Fractions pass, since reload brings the day to a 16-bit whole number with rt::CInt.
        if (!inRange(rs[0], -32768, 32767))
            return QStringLiteral("the in-season day ") + shown(rs[0]) + QStringLiteral(" is not a number from -32768 to 32767");
        return {};
    }

    // Each of the five values of a row must be a number, without any range. An empty table passes,
    // as EAVMultiplier::lookup then gives 0.
    QString multipliers()
    {
        db::Recordset rs =
            league_.OpenRecordset(QStringLiteral("select fromValue, toValue, aggressive, typical, conservative from EAVMultiplier"));
        for (; !rs.Eof(); rs.MoveNext())
            for (int k = 0; k < 5; ++k)
                if (!numberOf(rs[k]))
                    return QStringLiteral("the table EAVMultiplier holds the value ") + shown(rs[k]) +
                           QStringLiteral(", which is no number");
        return {};
    }

    // Scores and goals may be any finite number, negative ones included, but neither may be null.
    // The ids must fit 16 bits.
    QString scoring()
    {
        const QString table = sport_ + QStringLiteral("ScoringParameters");
        db::Recordset rs =
            league_.OpenRecordset(QStringLiteral("select scoringParameterId, parameterName, score, goal from ") + table);
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!wholeInRange(rs[0], -32768, 32767))
                return QStringLiteral("the table ") + table + QStringLiteral(" holds the scoring id ") + shown(rs[0]);
            const QString category = QStringLiteral("the scoring category %1").arg(rt::CLng(rs[0]));
            if (!numberOf(rs[2]))
                return category + QStringLiteral(" (") + rt::CStr(rs[1]) + QStringLiteral(") has the score ") + shown(rs[2]) +
                       QStringLiteral(", which is no number");
            if (!numberOf(rs[3]))
                return category + QStringLiteral(" (") + rt::CStr(rs[1]) + QStringLiteral(") has the goal ") + shown(rs[3]) +
                       QStringLiteral(", which is no number");
        }
        return {};
    }

    // The ranged scoring rules of the league's system, as the football edition loads them.
    QString advancedScoring()
    {
        if (Edition::IsBaseball())
            return {};
        // The join returns only ranges whose parameter name also stands in the sort-order table,
        // so ranges without an entry there are not examined.
        db::Recordset rs = league_.OpenRecordset(
            QStringLiteral("select p.parameterName, advScoringParameterId, fromValue, toValue, basePoints, additionalUnit, "
                           "pointThereAfter, position from FBAdvScoringParameters p, FBAdvScoringParametersSortOrder o "
                           "where fantasySystem = ? and p.parameterName=o.parameterName"),
            {fantasySystem_});
        for (; !rs.Eof(); rs.MoveNext()) {
            // The label is made before the null test below and therefore has to cope with a
            // missing name itself.
            const QString rule = QStringLiteral("the scoring range of ") + (rs[0].isNull() ? QString() : rt::CStr(rs[0]));
            if (rs[0].isNull() || rs[7].isNull())
                return QStringLiteral("a scoring range has no name or position");
            if (!wholeInRange(rs[1], -32768, 32767))
                return rule + QStringLiteral(" has the id ") + shown(rs[1]);
            // Fields 2 to 6 run from fromValue to pointThereAfter; the message takes the field's
            // name from the recordset, so it follows the select by itself.
            for (int k = 2; k < 7; ++k)
                if (!numberOf(rs[k]))
                    return rule + QStringLiteral(" has the ") + rs.Fields(k).Name() + u' ' + shown(rs[k]) +
                           QStringLiteral(", which is no number");
        }
        return {};
    }

    QString weights()
    {
        if (Edition::IsBaseball())
            return {};
        QStringList weeks;
        for (int week = 1; week <= kWeeks; ++week)
            weeks << QStringLiteral("Week%1").arg(week);
        // kTables asks only for playerId in this table, so the week columns are checked here,
        // before the select below names them.
        if (const QString missing = missingColumn(QStringLiteral("FBAdvScoringWeights"), weeks); !missing.isEmpty())
            return missing;
        // With playerId in place 0, the index of a field is also its week: rs[5] is Week5. The
        // loop and its message rely on this.
        const QStringList columns = QStringList{QStringLiteral("playerId")} + weeks;
        db::Recordset rs = league_.OpenRecordset(QStringLiteral("select ") + columns.join(QStringLiteral(", ")) +
                                                 QStringLiteral(" from FBAdvScoringWeights"));
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!wholeInRange(rs[0], -2147483648.0, 2147483647))
                return QStringLiteral("the weekly weights hold the player ") + shown(rs[0]);
            for (int k = 1; k <= kWeeks; ++k)
                if (!numberOf(rs[k]))
                    return QStringLiteral("the weekly weights of the player %1 hold ").arg(rt::CLng(rs[0])) + shown(rs[k]) +
                           QStringLiteral(" for week %1, which is no number").arg(k);
        }
        return {};
    }

    QString extraParameters()
    {
        if (!Edition::IsBaseball())
            return {};
        db::Recordset rs =
            league_.OpenRecordset(QStringLiteral("select alNlBatterExtraWeight, alNlPitcherExtraWeight from BBExtraLeagueParameters"));
        // Only the first row is looked at, the same one that LoadBBExtraParameters reads. A table
        // without rows passes; the loader then leaves both weights at 0.
        if (!rs.Eof())
            for (int k = 0; k < 2; ++k)
                if (!numberOf(rs[k]))
                    return QStringLiteral("the extra weight ") + shown(rs[k]) + QStringLiteral(" is no number");
        return {};
    }

    // The columns of the player tables, of the league's system: every value is read by its kind,
    // and each player type that has columns reads the fields that name its players.
    QString gridColumns()
    {
        const QString table = sport_ + QStringLiteral("GridColumns");
        db::Recordset rs = league_.OpenRecordset(
            QStringLiteral("select colKey, colId, editable, saveAfterCalc, system, visible, defaultColWidth, "
                           "positionCategoryId from ") +
                table + QStringLiteral(" where fantasySystem = ?"),
            {fantasySystem_});
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString column = QStringLiteral("the player column ") + rt::CStr(rs[0]);
            if (!wholeInRange(rs[1], -32768, 32767))
                return column + QStringLiteral(" has the id ") + shown(rs[1]);
            // Fields 2 to 5 are the switches of a column. Each may be stored as a number or as a
            // word such as "True"; null is neither and fails.
            for (int k = 2; k < 6; ++k)
                if (!numberOf(rs[k]) && !isTruthWord(rs[k]))
                    return column + QStringLiteral(" has the ") + rs.Fields(k).Name() + u' ' + shown(rs[k]) +
                           QStringLiteral(", which is no yes or no");
            // A column may leave its width null, but its player type is required.
            if (!rs[6].isNull() && !wholeInRange(rs[6], -2147483648.0, 2147483647))
                return column + QStringLiteral(" has the width ") + shown(rs[6]);
            if (!wholeInRange(rs[7], -2147483648.0, 2147483647))
                return column + QStringLiteral(" has the player type ") + shown(rs[7]);
        }
        // One query for each field. In SQLite a condition is worth 1 or 0, so the sum counts a
        // player type's "Ids" columns whose databaseName ends in " AS " and the field. A type with
        // one match has the sum 1 and drops out; one without has 0 and is returned. Only types
        // with at least one column for this system form a group.
        for (const char* field : kIdFields) {
            db::Recordset missing = league_.OpenRecordset(
                QStringLiteral("select positionCategoryId from ") + table +
                    QStringLiteral(" where fantasySystem = ? group by positionCategoryId having sum(viewName = 'Ids' and "
                                   "databaseName like ?) = 0"),
                {fantasySystem_, QStringLiteral("% AS ") + QLatin1String(field)});
            if (!missing.Eof())
                return QStringLiteral("the player columns of the player type %1 do not read the field ")
                           .arg(rt::CStr(missing[0])) +
                       QLatin1String(field);
        }
        return {};
    }

    // A query without a row, or with null in its first field, counts as 0.
    int count(const QString& sql)
    {
        db::Recordset rs = league_.OpenRecordset(sql);
        return rs.Eof() || rs[0].isNull() ? 0 : rt::CLng(rs[0]);
    }

    db::Database& league_;
    const QString sport_;
    QStringList& oddities_;
    // Filled by teams and read by draftOrder.
    QSet<int> teamIds_;
    int picks_ = 0;
    QString fantasySystem_;
};

}  // namespace

// The entry point. Errors of type rt::Error from any step are turned into a fault here, so a file
// whose queries fail is refused and not passed on as an exception.
QString Fault(db::Database& league, QStringList& oddities)
{
    // The list then holds the findings of this call only. When a fault is returned, the oddities
    // noted before it stay in the list.
    oddities.clear();
    try {
        return Checker(league, oddities).run();
    } catch (const rt::Error& error) {
        return QStringLiteral("the file cannot be read (") + error.description() + u')';
    }
}

// The fault is set between a colon and a full stop, so its text starts in lower case and carries
// no full stop: "... cannot be opened: it has no team. Nothing of it was opened."
QString RefusalText(const QString& path, const QString& fault)
{
    return QStringLiteral("The league file ") + path + QStringLiteral(" cannot be opened: ") + fault +
           QStringLiteral(". Nothing of it was opened.");
}

}  // namespace LeagueFileCheck
