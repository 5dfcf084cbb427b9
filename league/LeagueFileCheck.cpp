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
constexpr double kMaxBudget = 100000000;
constexpr double kMaxBid = 10000;
constexpr double kMaxSlots = 1000;
constexpr double kMaxId = 32767;  // team ids, team numbers and picks are read as 16-bit numbers

struct Table {
    const char* name;  // after the sport code when sportTable
    bool sportTable;
    std::initializer_list<const char*> columns;
};

const Table kTables[] = {
    {"Teams", false, {"teamId", "teamNumber", "name", "myTeam", "budget"}},
    {"DraftOrder", false, {"draftOrder", "roundNumber", "pickNumber", "fantasyTeamId", "keeperId", "keeperCost"}},
    {"LeagueParameters", true, {"draftType", "draftPosition", "dollarsAllowed", "minBidValue", "teamCount", "fantasySystem"}},
    {"PositionParameters", true, {"positionName", "maxAllowed", "maxAllowedCap", "positionType"}},
    {"Rosters", true, {"playerId", "teamId", "draftOrder", "cost"}},
    {"Players", true, {"playerId"}},
};

std::optional<double> numberOf(const rt::Variant& value)
{
    if (value.isNull() || value.isEmpty() || !rt::IsNumeric(value) || rt::CStr(value).trimmed().isEmpty())
        return std::nullopt;
    const double number = rt::CDbl(value);
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

bool inRange(const rt::Variant& value, double low, double high)
{
    const std::optional<double> number = numberOf(value);
    return number && *number >= low && *number <= high;
}

bool wholeInRange(const rt::Variant& value, double low, double high)
{
    return inRange(value, low, high) && *numberOf(value) == std::floor(*numberOf(value));
}

QString shown(const rt::Variant& value)
{
    if (value.isNull())
        return QStringLiteral("Null");
    return u'"' + rt::CStr(value) + u'"';
}

class Checker {
public:
    explicit Checker(db::Database& league) : league_(league), sport_(Edition::SportCode()) {}

    QString run()
    {
        QString fault = integrity();
        for (const auto& step : {&Checker::tables, &Checker::parameters, &Checker::teams, &Checker::positions,
                                 &Checker::draftOrder, &Checker::rosters}) {
            if (!fault.isEmpty())
                break;
            fault = (this->*step)();
        }
        return fault;
    }

private:
    QString integrity()
    {
        db::Recordset rs = league_.OpenRecordset(QStringLiteral("PRAGMA quick_check"));
        const QString first = rs.Eof() ? QString() : rt::CStr(rs[0]);
        if (first == u"ok")
            return {};
        return QStringLiteral("the file fails SQLite's integrity check (") + first + u')';
    }

    QString tables()
    {
        for (const Table& table : kTables) {
            const QString name = (table.sportTable ? sport_ : QString()) + QLatin1String(table.name);
            if (league_.TableName(name).isEmpty())
                return QStringLiteral("it has no table ") + name;
            QSet<QString> present;
            for (const db::Database::FieldInfo& field : league_.Fields(name))
                present.insert(field.name.toLower());
            for (const char* column : table.columns)
                if (!present.contains(QString::fromLatin1(column).toLower()))
                    return QStringLiteral("the table ") + name + QStringLiteral(" has no column ") + QLatin1String(column);
        }
        return {};
    }

    QString parameters()
    {
        const QString table = sport_ + QStringLiteral("LeagueParameters");
        db::Recordset rs = league_.OpenRecordset(
            QStringLiteral("select teamCount, draftPosition, dollarsAllowed, minBidValue from ") + table);
        if (rs.Eof())
            return QStringLiteral("the table ") + table + QStringLiteral(" holds no row");
        const rt::Variant teamCount = rs[0];
        const rt::Variant draftPosition = rs[1];
        const rt::Variant dollarsAllowed = rs[2];
        const rt::Variant minBid = rs[3];
        rs.MoveNext();
        if (!rs.Eof())
            return QStringLiteral("the table ") + table + QStringLiteral(" holds more than one row");
        if (!wholeInRange(teamCount, 1, kMaxTeams))
            return QStringLiteral("the number of teams %1 is not a whole number from 1 to %2").arg(shown(teamCount)).arg(kMaxTeams);
        if (!inRange(dollarsAllowed, 0, kMaxBudget))
            return QStringLiteral("the dollars allowed %1 are not a number from 0 to %2")
                .arg(shown(dollarsAllowed))
                .arg(kMaxBudget, 0, 'f', 0);
        if (!inRange(minBid, 0, kMaxBid))
            return QStringLiteral("the minimum bid %1 is not a number from 0 to %2").arg(shown(minBid)).arg(kMaxBid);
        picks_ = count(QStringLiteral("select count(*) from DraftOrder"));
        if (!wholeInRange(draftPosition, 1, double(picks_) + 1))
            return QStringLiteral("the current pick %1 is not a whole number from 1 to %2").arg(shown(draftPosition)).arg(picks_ + 1);
        return {};
    }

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
            if (rs[2].isNull())
                return QStringLiteral("the team %1 has no name").arg(rt::CLng(rs[0]));
            if (!inRange(rs[3], -1, 1))
                return team + QStringLiteral(" has the own-team mark ") + shown(rs[3]);
            if (!inRange(rs[4], 0, kMaxBudget))
                return team + QStringLiteral(" has the budget ") + shown(rs[4]) +
                       QStringLiteral(", not a number from 0 to %1").arg(kMaxBudget, 0, 'f', 0);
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

    QString positions()
    {
        const QString table = sport_ + QStringLiteral("PositionParameters");
        // Football has seven player types; a baseball slot is a batter's, a pitcher's or either.
        const double lastPlayerType = Edition::IsBaseball() ? 2 : 6;
        db::Recordset rs = league_.OpenRecordset(QStringLiteral("select positionName, maxAllowed, maxAllowedCap, positionType from ") + table);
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
        }
        return {};
    }

    QString draftOrder()
    {
        db::Recordset rs = league_.OpenRecordset(
            QStringLiteral("select draftOrder, roundNumber, pickNumber, fantasyTeamId, keeperId, keeperCost from DraftOrder "
                           "order by draftOrder"));
        QSet<int> keepers;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!wholeInRange(rs[0], 1, kMaxId))
                return QStringLiteral("the draft order holds the pick ") + shown(rs[0]);
            const QString pick = QStringLiteral("the pick %1 of the draft order").arg(rt::CLng(rs[0]));
            if (!wholeInRange(rs[1], 0, kMaxId) || !wholeInRange(rs[2], 0, kMaxId))
                return pick + QStringLiteral(" has the round ") + shown(rs[1]) + QStringLiteral(" and pick ") + shown(rs[2]);
            if (!wholeInRange(rs[3], 1, kMaxId) || !teamIds_.contains(rt::CLng(rs[3])))
                return pick + QStringLiteral(" belongs to the team ") + shown(rs[3]) + QStringLiteral(", which is no team of the league");
            if (!wholeInRange(rs[4], 0, 2147483647))
                return pick + QStringLiteral(" has the keeper ") + shown(rs[4]);
            if (!inRange(rs[5], 0, kMaxBudget))
                return pick + QStringLiteral(" has the keeper cost ") + shown(rs[5]);
            const int keeper = rt::CLng(rs[4]);
            if (keeper != 0 && keepers.contains(keeper))
                return QStringLiteral("the player %1 is kept at two picks").arg(keeper);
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
            if (!wholeInRange(rs[0], 1, 2147483647))
                return QStringLiteral("the rosters hold the player ") + shown(rs[0]);
            const QString player = QStringLiteral("the player %1 on the rosters").arg(rt::CLng(rs[0]));
            if (!wholeInRange(rs[1], -kMaxId, kMaxId))
                return player + QStringLiteral(" belongs to the team ") + shown(rs[1]);
            if (!rs[2].isNull() && !inRange(rs[2], 0, kMaxBudget))
                return player + QStringLiteral(" has the cost ") + shown(rs[2]);
        }
        return {};
    }

    int count(const QString& sql)
    {
        db::Recordset rs = league_.OpenRecordset(sql);
        return rs.Eof() || rs[0].isNull() ? 0 : rt::CLng(rs[0]);
    }

    db::Database& league_;
    const QString sport_;
    QSet<int> teamIds_;
    int picks_ = 0;
};

}  // namespace

QString Fault(db::Database& league)
{
    try {
        return Checker(league).run();
    } catch (const rt::Error& error) {
        return QStringLiteral("the file cannot be read (") + error.description() + u')';
    }
}

QString RefusalText(const QString& path, const QString& fault)
{
    return QStringLiteral("The league file ") + path + QStringLiteral(" cannot be opened: ") + fault +
           QStringLiteral(". Nothing of it was opened.");
}

}  // namespace LeagueFileCheck
