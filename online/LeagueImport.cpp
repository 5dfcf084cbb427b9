#include "online/LeagueImport.h"

#include "common/AppDefaultsClass.h"
#include "common/Calculations.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/Shared.h"
#include "draft/DraftModule.h"
#include "draft/engine/DraftReset.h"
#include "draft/engine/RosterList.h"
#include "online/LinkPlayerMap.h"
#include "online/link/Comm.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "shell/MainModule.h"

#include <cmath>
#include <limits>

namespace Comm {

namespace {

constexpr int kFlexSlots = 3;

struct CommPosition {
    QString name;
    int32_t count = 0;
};

struct CommLeagueData {
    int32_t teamCount = 0;
    QString draftType;
    std::vector<CommPosition> positions;
    std::vector<CommTeam> teams;
};

// A whole number in range, or none: the comm values come from another program.
bool WholeNumber(const rt::Variant& value, double low, double high, double& number)
{
    if (value.isNull() || !rt::IsNumeric(value) || rt::CStr(value).trimmed().isEmpty())
        return false;
    number = rt::CDbl(value);
    return number == std::floor(number) && number >= low && number <= high;
}

// Reads what the import needs; reports the first fault and answers false.
bool ReadCommLeague(const db::DatabaseRef& commDb, CommLeagueData& league)
{
    auto refuse = [](const QString& message, const QString& detail) {
        Calculations::WriteErrorLog(QStringLiteral("Yahoo import: ") + detail);
        Shared::ShowMessage(message, 0);
        return false;
    };
    const QString positionsError = QStringLiteral("Error reading positions from YAHOO");
    const QString teamsError = QStringLiteral("Error reading teams from YAHOO");

    const QString isAuction = rt::CStr(GenericDb::QueryValueOrEmpty(commDb, QStringLiteral("select isAuction from CommLeague")));
    league.draftType = isAuction == QLatin1String("0") ? QStringLiteral("Serpentine") : QStringLiteral("Auction");
    double number = 0;
    if (!WholeNumber(GenericDb::QueryValue(commDb, QStringLiteral("select teamCount from CommLeague")), 1, 1000, number))
        return refuse(teamsError, QStringLiteral("the team count is not a whole number"));
    league.teamCount = int32_t(number);

    db::Recordset positions = GenericDb::Opened(commDb).OpenRecordset(
        QStringLiteral("select positionName, positionCount from CommPositions order by positionName"));
    for (; !positions.Eof(); positions.MoveNext()) {
        CommPosition position;
        position.name = rt::CStr(positions[0].isNull() ? rt::Variant(QString()) : positions[0]);
        if (position.name.isEmpty() || !WholeNumber(positions[1], 0, 1000, number))
            return refuse(positionsError, QStringLiteral("a position has no name or no whole slot count"));
        position.count = int32_t(number);
        league.positions.push_back(position);
    }
    if (league.positions.empty())
        return refuse(positionsError, QStringLiteral("no positions"));

    db::Recordset teams = GenericDb::Opened(commDb).OpenRecordset(
        QStringLiteral("select teamId, draftOrder, name, myTeam, budget from CommTeams order by draftOrder"));
    for (; !teams.Eof(); teams.MoveNext()) {
        CommTeam team;
        double id = 0, myTeam = 0;
        if (!WholeNumber(teams[0], 1, std::numeric_limits<int16_t>::max(), id) ||
            !WholeNumber(teams[3], std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), myTeam) ||
            teams[4].isNull() || !rt::IsNumeric(teams[4]) || rt::CStr(teams[4]).trimmed().isEmpty())
            return refuse(teamsError, QStringLiteral("a team has no whole team id, own-team flag or numeric budget"));
        team.setCommTeamId(int16_t(id));
        team.setCommMyTeam(int16_t(myTeam));
        team.setCommBudget(rt::CDbl(teams[4]));
        team.setCommTeamName(teams[2].isNull() ? QString() : rt::CStr(teams[2]));
        league.teams.push_back(team);
    }
    if (league.teams.empty())
        return refuse(teamsError, QStringLiteral("no teams"));
    return true;
}

// Slot counts and flex definitions; answers the total slot count, the number of rounds.
int32_t ImportPositions(const std::vector<CommPosition>& positions)
{
    const QString sport = Edition::SportCode();
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("UPDATE ") + sport +
                                         QStringLiteral("PositionParameters set maxAllowed=0, draftedCount=0, draftedAtCount=0, "
                                                        "myDraftedAtCount=0, maxAllowedCap=12, myRealDraftedAtCount=0"));
    int32_t total = 0;
    int flexCount = 0;
    for (const CommPosition& position : positions) {
        QString slotName = position.name;
        if (position.name.contains(u'/') && position.count > 0) {
            if (flexCount == kFlexSlots) {
                // The league has three flex slots; a fourth flex position has nowhere to go.
                Calculations::WriteErrorLog(QStringLiteral("Yahoo import: flex position ") + position.name +
                                            QStringLiteral(" left out, the league has three flex slots"));
                continue;
            }
            ++flexCount;
            const QString suffix = flexCount == 1 ? QString() : QString::number(flexCount);
            GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("UPDATE ") + sport + QStringLiteral("LeagueParameters set flexDefinition") +
                                                 suffix + QStringLiteral(" = ?"),
                                  {position.name});
            slotName = QStringLiteral("UF") + suffix;
        }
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
    for (int32_t p = 1; p <= slotCount * n; ++p) {
        const int32_t round = (p - 1) / n + 1;
        const int32_t k = (p - 1) % n + 1;
        const bool reversed = draftType == QLatin1String("Serpentine") && round % 2 == 0;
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
    if (!ImportLeagueData(commDb))
        return false;
    MainModule::PumpEvents();
    DraftModule::ResetDraft();
    MainModule::SwitchLeague(AppDefaults().CustomDbName(), AppDefaults().leagueName(), true);
    gRosterListCount = -1;
    DraftModule::GetRosterList();
    MainModule::SetMainCaption(AppDefaults().leagueName());
    return true;
}

}  // namespace Comm
