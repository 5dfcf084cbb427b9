/*
 * Replaces the open league's setup with the one held in the comm database. ReadCommLeague first
 * copies everything into a CommLeagueData and checks it, so a refusal comes before the league
 * tables are written. ImportLeagueData then writes positions, teams and draft order in one
 * transaction; the slot total returned by ImportPositions becomes the number of draft rounds.
 * ImportLeague adds the steps for the running program: the draft reset, the league switch and a
 * fresh roster list. The order of the teams, sorted by draftOrder when read, carries through to
 * the team numbers and the draft rows.
 */
#include "online/LeagueImport.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/Shared.h"
#include "draft/DraftReset.h"
#include "draft/RosterList.h"
#include "league/DraftRoster.h"
#include "link/Comm.h"
#include "online/LinkPlayerMap.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "shell/MainModule.h"

#include <QSet>

#include <cmath>
#include <limits>

namespace Comm {

namespace {

// Must match the flexDefinition columns and the UF slots that ImportPositions addresses: no
// suffix, 2 and 3.
constexpr int kFlexSlots = 3;

struct CommPosition {
    QString name;
    int32_t count = 0;
};

// Filled completely by ReadCommLeague before any of it is written; the teams stay in first-round
// draft order.
struct CommLeagueData {
    int32_t teamCount = 0;
    QString draftType;
    std::vector<CommPosition> positions;
    std::vector<CommTeam> teams;
};

// A whole number in range, or none: the comm values come from another program.
bool WholeNumber(const rt::Variant& value, double low, double high, double& number)
{
    // Null, blank and non-numeric values are turned away before CDbl converts them.
    if (value.isNull() || !rt::IsNumeric(value) || rt::CStr(value).trimmed().isEmpty())
        return false;
    number = rt::CDbl(value);
    // "12" passes and 12.5 fails. The number is stored even when the range check fails, so callers
    // may use it only after a true answer.
    return number == std::floor(number) && number >= low && number <= high;
}

// Bounds of a league the program can hold; the draft order has teams x slots rows.
constexpr int kMaxTeams = 100;
// Compared with the sum of all slot counts, flex positions included. With both limits reached the
// draft order has 100 x 100 = 10000 rows.
constexpr int kMaxSlots = 100;
constexpr double kMaxBudget = 100000000;

// The position names of the open league for the current sport, in upper case so that the
// comparison ignores case.
QSet<QString> KnownPositions()
{
    QSet<QString> known;
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select positionName from ") +
                                                                 Edition::SportCode() + QStringLiteral("PositionParameters"));
    for (; !rs.Eof(); rs.MoveNext())
        if (!rs[0].isNull())
            known.insert(rt::CStr(rs[0]).toUpper());
    return known;
}

// Reads what the import needs; reports the first fault and answers false. A league the program
// cannot hold is refused here, before anything is written, with the reason in the message.
bool ReadCommLeague(const db::DatabaseRef& commDb, CommLeagueData& league)
{
    // The log gets the detail and the user the general message. The answer is false in each case,
    // so a caller can return the call itself.
    auto refuse = [](const QString& message, const QString& detail) {
        Calculations::WriteErrorLog(QStringLiteral("Yahoo import: ") + detail);
        Shared::ShowMessage(message, 0);
        return false;
    };
    const QString positionsError = QStringLiteral("Error reading positions from YAHOO");
    const QString teamsError = QStringLiteral("Error reading teams from YAHOO");
    // For faults the user can understand and act on: the reason goes into the message as well as
    // the log.
    auto refuseSaying = [&refuse](const QString& message, const QString& reason) {
        return refuse(message + QStringLiteral("\r\n") + reason, reason);
    };

    const QString isAuction = rt::CStr(GenericDb::QueryValueOrEmpty(commDb, QStringLiteral("select isAuction from CommLeague")));
    // Only "0" means a serpentine draft; any other value, an empty one included, makes the league
    // an auction.
    league.draftType = isAuction == QLatin1String("0") ? QStringLiteral("Serpentine") : QStringLiteral("Auction");
    double number = 0;
    // The wide limit of 1000 lets a count such as 150 through to the next check, whose message
    // names the number and the limit; 5000 gets only the general message.
    if (!WholeNumber(GenericDb::QueryValue(commDb, QStringLiteral("select teamCount from CommLeague")), 1, 1000, number))
        return refuse(teamsError, QStringLiteral("the team count is not a whole number"));
    league.teamCount = int32_t(number);
    if (league.teamCount > kMaxTeams)
        return refuseSaying(teamsError, QStringLiteral("The Yahoo league has %1 teams; the program holds at most %2.")
                                            .arg(league.teamCount)
                                            .arg(kMaxTeams));

    const QSet<QString> known = KnownPositions();
    int32_t slotTotal = 0;
    db::Recordset positions = GenericDb::Opened(commDb).OpenRecordset(
        QStringLiteral("select positionName, positionCount from CommPositions order by positionName"));
    for (; !positions.Eof(); positions.MoveNext()) {
        CommPosition position;
        // A null name becomes an empty string, which the next check refuses.
        position.name = rt::CStr(positions[0].isNull() ? rt::Variant(QString()) : positions[0]);
        if (position.name.isEmpty() || !WholeNumber(positions[1], 0, 1000, number))
            return refuse(positionsError, QStringLiteral("a position has no name or no whole slot count"));
        position.count = int32_t(number);
        // Names with a "/" are flex combinations and are not looked up. Positions without slots
        // may be unknown, since they take no place in the roster.
        if (position.count > 0 && !position.name.contains(u'/') && !known.contains(position.name.toUpper()))
            return refuseSaying(positionsError,
                                QStringLiteral("The position %1 is not a position of this league.").arg(position.name));
        slotTotal += position.count;
        league.positions.push_back(position);
    }
    if (league.positions.empty())
        return refuse(positionsError, QStringLiteral("no positions"));
    if (slotTotal > kMaxSlots)
        return refuseSaying(positionsError, QStringLiteral("The Yahoo roster has %1 slots; the program holds at most %2.")
                                                .arg(slotTotal)
                                                .arg(kMaxSlots));

    db::Recordset teams = GenericDb::Opened(commDb).OpenRecordset(
        QStringLiteral("select teamId, draftOrder, name, myTeam, budget from CommTeams order by draftOrder"));
    int ownTeams = 0;
    QSet<int16_t> ids;
    for (; !teams.Eof(); teams.MoveNext()) {
        CommTeam team;
        double id = 0, myTeam = 0;
        // The int16 limits make the casts below lossless. The budget only has to be numeric and
        // may have a fraction.
        if (!WholeNumber(teams[0], 1, std::numeric_limits<int16_t>::max(), id) ||
            !WholeNumber(teams[3], std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), myTeam) ||
            teams[4].isNull() || !rt::IsNumeric(teams[4]) || rt::CStr(teams[4]).trimmed().isEmpty())
            return refuse(teamsError, QStringLiteral("a team has no whole team id, own-team flag or numeric budget"));
        team.setCommTeamId(int16_t(id));
        team.setCommMyTeam(int16_t(myTeam));
        team.setCommBudget(rt::CDbl(teams[4]));
        team.setCommTeamName(teams[2].isNull() ? QString() : rt::CStr(teams[2]));
        // Written as a negated range test so that a NaN is refused too, since every comparison
        // with it is false.
        if (!(team.CommBudget() >= 0 && team.CommBudget() <= kMaxBudget))
            return refuseSaying(teamsError, QStringLiteral("The budget %1 of team %2 lies outside 0 to %3.")
                                                .arg(team.CommBudget())
                                                .arg(team.CommTeamId())
                                                .arg(kMaxBudget, 0, 'f', 0));
        // The id links the Teams rows with the DraftOrder rows, so a repeated one would make picks
        // ambiguous.
        if (ids.contains(team.CommTeamId()))
            return refuseSaying(teamsError, QStringLiteral("The team id %1 is listed twice.").arg(team.CommTeamId()));
        ids.insert(team.CommTeamId());
        // A league without an own team is accepted; the second marked team is refused.
        if (team.CommMyTeam() != 0 && ++ownTeams > 1)
            return refuseSaying(teamsError, QStringLiteral("More than one team is marked as your team."));
        league.teams.push_back(team);
    }
    if (league.teams.empty())
        return refuse(teamsError, QStringLiteral("no teams"));
    // Catches a comm database whose team rows do not agree with its own team count.
    if (int32_t(league.teams.size()) != league.teamCount)
        return refuseSaying(teamsError, QStringLiteral("The Yahoo league has %1 teams, but %2 team rows were read.")
                                            .arg(league.teamCount)
                                            .arg(league.teams.size()));
    return true;
}

// Slot counts and flex definitions; answers the total slot count, the number of rounds.
int32_t ImportPositions(const std::vector<CommPosition>& positions)
{
    const QString sport = Edition::SportCode();
    // Zeroes every position first, so that one missing from the import ends up with no slots
    // instead of keeping its old count.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("UPDATE ") + sport +
                                         QStringLiteral("PositionParameters set maxAllowed=0, draftedCount=0, draftedAtCount=0, "
                                                        "myDraftedAtCount=0, maxAllowedCap=12, myRealDraftedAtCount=0"));
    int32_t total = 0;
    int flexCount = 0;
    for (const CommPosition& position : positions) {
        QString slotName = position.name;
        // A flex position without slots does not use up one of the three flex places.
        if (position.name.contains(u'/') && position.count > 0) {
            if (flexCount == kFlexSlots) {
                // The league has three flex slots; a fourth flex position has nowhere to go.
                Calculations::WriteErrorLog(QStringLiteral("Yahoo import: flex position ") + position.name +
                                            QStringLiteral(" left out, the league has three flex slots"));
                continue;
            }
            ++flexCount;
            // The first flex position fills flexDefinition and UF, the second flexDefinition2 and
            // UF2, the third flexDefinition3 and UF3. The query's sorting by name decides which
            // comes first.
            const QString suffix = flexCount == 1 ? QString() : QString::number(flexCount);
            GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("UPDATE ") + sport + QStringLiteral("LeagueParameters set flexDefinition") +
                                                 suffix + QStringLiteral(" = ?"),
                                  {position.name});
            slotName = QStringLiteral("UF") + suffix;
        }
        // A flex position left out above never gets here, so its slots add no draft rounds.
        total += position.count;
        GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("UPDATE ") + sport + QStringLiteral("PositionParameters set maxAllowed=? where positionName=?"),
                              {position.count, slotName});
    }
    return total;
}

void ImportTeams(const std::vector<CommTeam>& teams)
{
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("DELETE from Teams"));
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("DELETE from ") + Edition::SportCode() + QStringLiteral("Rosters"));
    int32_t teamNumber = 0;
    // The id from the comm database is kept, while teamNumber counts 1, 2, 3 in draft order.
    // Braced initialisers are evaluated left to right, once per team.
    for (const CommTeam& team : teams)
        GenericDb::ExecuteSql(gLeagueDb,
                              QStringLiteral("insert into Teams (teamId, teamNumber, name, myTeam, budget) values (?, ?, ?, ?, ?)"),
                              {team.CommTeamId(), ++teamNumber, team.CommTeamName(), team.CommMyTeam(), team.CommBudget()});
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("UPDATE VendorConfig set commTeamsSeq=?"), {GetNowText()});
}

}  // namespace

void ImportDraftOrder(const std::vector<CommTeam>& teams, int32_t slotCount, const QString& draftType)
{
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("delete from DraftOrder"));
    const int32_t n = int32_t(teams.size());
    // With no teams the loop does not run, so the divisions by n never meet a zero.
    for (int32_t p = 1; p <= slotCount * n; ++p) {
        // With 10 teams, p = 13 gives round 12 / 10 + 1 = 2 and pick 12 % 10 + 1 = 3.
        const int32_t round = (p - 1) / n + 1;
        const int32_t k = (p - 1) % n + 1;
        const bool reversed = draftType == QLatin1String("Serpentine") && round % 2 == 0;
        // Continuing that example, a serpentine draft takes index 10 - 3 = 7, the eighth team;
        // other types take index 2, the third team.
        const CommTeam& team = teams[size_t(reversed ? n - k : k - 1)];
        GenericDb::ExecuteSql(gLeagueDb,
                              QStringLiteral("insert into DraftOrder (draftOrder, roundNumber, pickNumber, fantasyTeamId, "
                                             "keeperId, keeperCost ) values (?, ?, ?, ?, 0, 0)"),
                              {p, round, k, team.CommTeamId()});
    }
}

bool ImportLeagueData(const db::DatabaseRef& commDb)
{
    gLastSyncedPick = 0;
    if (!gLinkMapLoaded)
        LoadPlayerMap(commDb);
    CommLeagueData league;
    if (!ReadCommLeague(commDb, league))
        return false;

    // Opened only after the checks have passed. The steps up to Commit depend on each other, as
    // the draft rows name the ids of the new teams, so a further league write belongs before
    // Commit.
    db::Transaction transaction(GenericDb::Opened(gLeagueDb));
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update ") + Edition::SportCode() +
                                         QStringLiteral("LeagueParameters set teamCount=?, draftType=?"),
                          {league.teamCount, league.draftType});
    const int32_t rounds = ImportPositions(league.positions);
    ImportTeams(league.teams);
    ImportDraftOrder(league.teams, rounds, league.draftType);
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("UPDATE VendorConfig set commLeagueSeq=?"), {GetNowText()});
    transaction.Commit();
    return true;
}

bool ImportLeague(const db::DatabaseRef& commDb)
{
    // The draft reset and the league switch must not run on a refused import, which leaves the
    // current league in use.
    if (!ImportLeagueData(commDb))
        return false;
    MainModule::PumpEvents();
    DraftModule::ResetDraft();
    MainModule::SwitchLeague(AppDefaults().CustomDbName(), AppDefaults().leagueName(), true);
    // No real list has this count; it replaces the old league's count before GetRosterList runs.
    gRosterListCount = -1;
    DraftModule::GetRosterList();
    MainModule::SetMainCaption(AppDefaults().leagueName());
    return true;
}

}  // namespace Comm
