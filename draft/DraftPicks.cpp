#include "draft/DraftPicks.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "draft/CurrentPick.h"
#include "draft/DraftLookups.h"
#include "draft/GuiHelper.h"
#include "draft/RecordingScope.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "draft/RosterList.h"
#include "draft/SlotFinder.h"
#include "draft/TeamBudgets.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/database/SqlError.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <QStringList>

namespace DraftModule {

namespace {

QString rostersTable()
{
    return Edition::SportCode() + QStringLiteral("Rosters");
}

bool isBlank(const rt::Variant& value)
{
    return value.isString() && value.stringValue().isEmpty();
}

QString numberText(double value)
{
    return rt::CStr(rt::Variant(value));
}

QString cell(const PlayerS& table, int32_t record, const char* column)
{
    const int32_t col = table.ColIndex(QString::fromLatin1(column));
    return col >= 0 ? table.TextMatrixRawRow(record, col) : QString();
}

void setCell(RecordingScope& scope, PlayerS& table, int32_t record, const char* column, const QString& text)
{
    const int32_t col = table.ColIndex(QString::fromLatin1(column));
    if (col < 0)
        return;
    scope.RememberCell(table, record, col);
    table.SetTextMatrixRawRow(record, col, text);
}

void emptyBlock(grid::GridModel& board, int32_t row, int32_t teamNumber)
{
    for (int32_t field = 0; field < kFieldsPerTeam; ++field)
        board.SetTextMatrix(row, GetRosterCol(teamNumber, field), QString());
}

struct BoardSlot {
    int32_t row = -1;
    int32_t team = -1;
};

// The first block of the board holding the player, skipping one slot.
BoardSlot findOnBoard(const grid::GridModel& board, int32_t playerId, BoardSlot skip = {})
{
    const QString id = QString::number(playerId);
    const int32_t teams = (board.Cols() - 1) / kFieldsPerTeam;
    for (int32_t row = kFirstSlotRow; row < board.Rows(); ++row)
        for (int32_t team = 1; team <= teams; ++team)
            if (!(row == skip.row && team == skip.team) && board.TextMatrix(row, GetRosterCol(team, fieldId)) == id)
                return {row, team};
    return {};
}

// The Drafted cell of the player and, in baseball, his effective values: zeroed on a draft,
// restored from the computed ones when he leaves.
void markDrafted(RecordingScope& scope, PlayerS& table, int32_t record, const QString& teamNumber, bool drafted)
{
    setCell(scope, table, record, "Drafted", teamNumber);
    if (!Edition::IsBaseball())
        return;
    const char* const effective[] = {"effFP", "effSimple", "eff$", "effVAM"};
    const char* const computed[] = {"FP", "Simple", "$", "VAM"};
    for (int i = 0; i < 4; ++i)
        setCell(scope, table, record, effective[i], drafted ? QStringLiteral("0") : cell(table, record, computed[i]));
}

QString playerName(int32_t playerId)
{
    int32_t type = -1;
    int32_t record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(playerId, type, position, record);
    const QString name = record >= 0 ? cell(PlayerModule::PlayerTable(int16_t(type)), record, "PLAYER") : QString();
    return name.isEmpty() ? QStringLiteral("player ") + QString::number(playerId) : name;
}

void refreshGrid(PlayerS& table)
{
    if (grid::GridModel* grid = table.getFG())
        grid->Refresh();
}

// The roster code of the slot the player stands in on the board; the label's code when the
// board does not show him.
QString storedSlot(int32_t playerId, const QString& label)
{
    if (const grid::GridModel* board = RosterBoard::Grid()) {
        const BoardSlot at = findOnBoard(*board, playerId);
        if (at.row >= 0)
            return SlotRosterCode(board->TextMatrix(at.row, 0));
    }
    return SlotRosterCode(label);
}

// The roster cache's entry of the player; none while the cache is to be read again.
RosterListEntry* cachedPick(int32_t playerId)
{
    if (gRosterListCount <= 1)
        return nullptr;
    for (int32_t i = 0; i < gRosterListCount && i < int32_t(gRosterList.size()); ++i)
        if (gRosterList[size_t(i)].playerId == playerId)
            return &gRosterList[size_t(i)];
    return nullptr;
}

void insertPick(int32_t playerId, int16_t teamId, int32_t pick, double cost, const QString& position, int32_t round)
{
    GenericDb::ExecuteSql(gLeagueDb,
                          QStringLiteral("insert into ") + rostersTable()
                              + QStringLiteral(" (playerId, teamId, draftOrder, cost, position, draftRound) "
                                               "values (?, ?, ?, ?, ?, ?)"),
                          {playerId, int32_t(teamId), pick, cost, position, round});
}

// The pick number a draft is recorded at, moving the current pick on when the drafting team holds
// the pick on the clock (or the number given is the current pick). A pick for a team that is not up,
// in an auction too, is recorded at the pick on the clock and leaves that team its turn: otherwise
// the team up would lose a pick and the buyer end the draft one player over.
int32_t recordedPickNumber(int16_t teamId, int32_t draftOrder)
{
    const int32_t current = rt::CLng(League().val(QStringLiteral("draftPosition")));
    if (draftOrder >= 0) {
        if (current == draftOrder)
            SetDraftPosition(-1, draftOrder + 1);
        return draftOrder;
    }
    const std::vector<DraftPickRef> picks = League().GetDraftOrder();
    const int32_t count = int32_t(picks.size());
    int32_t pick = current;
    while (pick >= 1 && pick <= count && picks[size_t(pick - 1)]->KeeperId > 0)
        ++pick;
    if (pick < 1 || pick > count)
        return current;
    if (picks[size_t(pick - 1)]->teamId == teamId)
        SetDraftPosition(-1, pick + 1);
    return pick;
}

// The round of the pick a draft is recorded at: the pick on the clock passes the keepers' picks,
// so the round of the draft position itself may be an earlier one. Outside the order, the round
// of the current pick.
int32_t roundOfPick(int32_t pick)
{
    const std::vector<DraftPickRef> picks = League().GetDraftOrder();
    if (pick >= 1 && pick <= int32_t(picks.size()))
        return picks[size_t(pick - 1)]->RoundNumber;
    return GetCurrentRound();
}

// Runs a recording step; a failure, the step already undone, is raised again told as a step that
// was not recorded.
template <typename Step>
void recordOrTell(const QString& step, Step&& record)
{
    try {
        record();
    } catch (const rt::Error& error) {
        throw rt::Error(error.number(), NotRecordedMessage(step, error), error.source(), error.lastSystemError());
    }
}

}  // namespace

PickPrice PriceOfPick(double cost, double playerEav)
{
    // The floor holds for the EAV$ that stands in for a missing cost too.
    const double minBid = rt::CDbl(League().val(QStringLiteral("minBidValue")));
    const double asked = cost == -1 ? playerEav : cost;
    if (asked < minBid)
        return {rt::Round(minBid, 2), minBid};
    return {rt::Round(asked, 2), -1};
}

void FillRosterRow(int16_t playerType, const QString& position, int32_t row, int32_t teamNumber, int32_t dataRow,
                   double cost, double eavValue)
{
    grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return;
    const PlayerS& table = PlayerModule::PlayerTable(playerType);
    const int32_t playerId = table.GetPlayerId(dataRow);
    auto set = [&](int32_t field, const QString& text) { board->SetTextMatrix(row, GetRosterCol(teamNumber, field), text); };
    set(fieldRK, cell(table, dataRow, "RK"));
    set(fieldCost, cost == 0 ? QString() : numberText(cost));
    const QString eav = eavValue == -1 ? cell(table, dataRow, "EAV$") : numberText(eavValue);
    set(fieldDollar, eav);
    set(fieldEAV, eav);
    const QString name = cell(table, dataRow, "PLAYER");
    set(fieldPlayer, League().isKeeper(playerId) ? QStringLiteral("K: ") + name : name);
    set(fieldCDM, Edition::IsBaseball() ? cell(table, dataRow, "CDM") : QString());
    set(fieldFP, cell(table, dataRow, "FP"));
    set(fieldVAM, cell(table, dataRow, "VAM"));
    set(fieldRow, QString::number(dataRow));
    set(fieldId, QString::number(playerId));
    set(fieldType, QString::number(playerType));
    set(fieldPos, position);
    set(fieldElig, GetEligibilityText(playerId, playerType, position));
    set(fieldBye, Edition::IsBaseball() ? QString() : cell(table, dataRow, "Bye"));
}

void SaveDraftPick(int16_t playerType, int32_t playerId, int16_t teamId, const QString& position,
                   int32_t replacementId, int16_t toTeamId, const QString& replacementPosition,
                   const QString& draftedAtPos, const QString& movedFromPos, bool isDraft, int32_t draftOrder,
                   bool suppress, double cost, const QString& previousSlot)
{
    LeagueInfo& league = League();
    const QString rosters = rostersTable();
    const bool replacement = replacementId != -1 && toTeamId != -1;
    const bool hasRow = !isBlank(GenericDb::QueryValueOrEmpty(
        gLeagueDb, QStringLiteral("select draftOrder from ") + rosters + QStringLiteral(" where playerId=?"), {playerId}));
    // A player dropped from a list onto an open slot, named as his own replacement, without a
    // rosters row: a new pick, counted and moving the pick on the clock as every other.
    if (!isDraft && movedFromPos.isEmpty() && replacement && replacementId == playerId && !hasRow) {
        SaveDraftPick(Converters::PlayerTypeFromPosition(replacementPosition), playerId, toTeamId, replacementPosition,
                      -1, -1, QString(), draftedAtPos, QString(), true, draftOrder, suppress, cost);
        return;
    }

    const int16_t teamNumber = league.TeamNumberFromTeamId(teamId);
    const int16_t toTeamNumber = league.TeamNumberFromTeamId(toTeamId);
    const int32_t round = GetCurrentRound();
    PlayerS& table = PlayerModule::PlayerTable(playerType);
    const int32_t record = table.PlayerIdToRow(playerId);
    const int32_t draftedCol = table.GetDraftedCol();
    const QString previousDrafted = record >= 0 && draftedCol >= 0 ? table.TextMatrixRawRow(record, draftedCol) : QString();

    const bool move = !isDraft && !movedFromPos.isEmpty();
    RecordingScope scope;
    if (record >= 0) {
        if (isDraft) {
            markDrafted(scope, table, record, QString::number(teamNumber), true);
        } else if (move) {
            // He stays drafted, by the team he moves to.
            markDrafted(scope, table, record, QString::number(toTeamNumber), true);
        } else {
            markDrafted(scope, table, record, QString(), false);
            if (toTeamId != -1) {
                const int16_t replacementType = Converters::PlayerTypeFromPosition(replacementPosition);
                PlayerS& replacementTable = PlayerModule::PlayerTable(replacementType);
                const int32_t replacementRecord = replacementTable.PlayerIdToRow(replacementId);
                if (replacementRecord >= 0)
                    setCell(scope, replacementTable, replacementRecord, "Drafted", QString::number(toTeamNumber));
            }
        }
    }

    QString atSlot = SlotRosterCode(draftedAtPos);
    QString fromSlot = SlotRosterCode(movedFromPos);
    bool listChanged = false;
    // A player drafted again leaves a team, whose money and slots change too.
    int16_t leftTeamNumber = -1;
    bool redrafted = false;
    QString slot;
    if (isDraft) {
        const int32_t pick = recordedPickNumber(teamId, draftOrder);
        const int32_t pickRound = roundOfPick(pick);
        slot = storedSlot(playerId, draftedAtPos.isEmpty() ? position : draftedAtPos);
        if (!previousDrafted.isEmpty()) {
            leftTeamNumber = int16_t(rt::CInt(rt::Variant(previousDrafted)));
            redrafted = true;
        }
        // A Drafted cell without a rosters row is stale: the pick is a new one, or the next load
        // of the board, which follows the rosters table, would drop him.
        if (previousDrafted.isEmpty() || !hasRow) {
            GetRosterList();
            listChanged = true;
            insertPick(playerId, teamId, pick, cost, slot, pickRound);
            league.AddDraftedCount(position, atSlot, 1, teamNumber);
        } else {
            // The new price is the pick's: the board is brought back to the rosters table's at
            // the next load.
            GenericDb::ExecuteSql(gLeagueDb,
                                  QStringLiteral("update ") + rosters
                                      + QStringLiteral(" set teamId = ?, position=?, cost=? where playerId=?"),
                                  {int32_t(teamId), slot, cost, playerId});
            // He leaves the slot he stood in: its drafted-at count goes with him.
            if (!previousSlot.isEmpty()) {
                QString oldSlot = SlotRosterCode(previousSlot);
                const int16_t oldTeamId = league.TeamIdFromTeamNumber(leftTeamNumber);
                league.MovePlayer(oldSlot, oldTeamId, atSlot, teamId);
            }
        }
        scope.Commit();
        const QString teamName = league.TeamFromTeamId(teamId) ? league.TeamFromTeamId(teamId)->name() : QString();
        if (listChanged) {
            RosterListEntry& entry = gRosterList.back();
            entry = {playerId, playerType, teamId, pick, slot, teamName, teamNumber, pickRound, cost};
            gRosterList.emplace_back();
            ++gRosterListCount;
        } else if (redrafted) {
            if (RosterListEntry* entry = cachedPick(playerId)) {
                entry->teamId = teamId;
                entry->teamName = teamName;
                entry->teamNumber = teamNumber;
                entry->position = slot;
                entry->cost = cost;
            }
        }
    } else if (move) {
        GenericDb::ExecuteSql(gLeagueDb,
                              QStringLiteral("update ") + rosters + QStringLiteral(" set teamId = ?, position = ? where playerId=?"),
                              {int32_t(toTeamId), storedSlot(playerId, draftedAtPos), playerId});
        league.MovePlayer(fromSlot, teamId, atSlot, toTeamId);
        scope.Commit();
        // The cache names each pick's team.
        gRosterListCount = -1;
    } else {
        int32_t lastPick = -1;
        QString name, proTeam;
        GuiHelper::GetLastPick(lastPick, name, proTeam);
        const QString rosterPosition = rt::CStr(GenericDb::QueryValueOrEmpty(
            gLeagueDb, QStringLiteral("select position from ") + rosters + QStringLiteral(" where playerId=?"), {playerId}));
        const rt::Variant storedPick = GenericDb::QueryValueOrEmpty(
            gLeagueDb, QStringLiteral("select draftOrder from ") + rosters + QStringLiteral(" where playerId=?"), {playerId});
        const int32_t current = rt::CLng(league.val(QStringLiteral("draftPosition")));
        const int32_t pick = isBlank(storedPick) ? current : rt::CLng(storedPick);
        GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("delete from ") + rosters + QStringLiteral(" where playerId = ?"),
                              {playerId});
        gRosterListCount = -1;
        if (!replacement) {
            // A slot the rosters table does not know (a stale board) was never counted.
            if (hasRow) {
                if (lastPick == playerId || current == pick + 1)
                    SetDraftPosition(-1, pick);
                league.AddDraftedCount(position, atSlot, -1, teamNumber);
            }
        } else {
            insertPick(replacementId, toTeamId, pick, cost, storedSlot(replacementId, rosterPosition), round);
            league.ReplacePlayer(position, replacementPosition);
        }
        scope.Commit();
        gRosterListCount = -1;
    }
    refreshGrid(table);

    UpdateTeamBudget(teamNumber);
    if (!replacementPosition.isEmpty())
        UpdateTeamBudget(toTeamNumber);
    if (leftTeamNumber > 0 && leftTeamNumber != teamNumber)
        UpdateTeamBudget(leftTeamNumber);
    if (!suppress)
        CalcDraftInflation();
}

bool DraftPlayer(const void* sender, int32_t row, int32_t teamNumber, QString& slotLabel, int32_t playerId,
                 int32_t pickNumber, double cost, bool suppress, const QString& forcedPosition)
{
    int32_t playerType = -1;
    int32_t record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(playerId, playerType, position, record);
    if (playerType < 0 || playerType >= gPlayerTypeCount || record < 0)
        return false;
    PlayerS& table = PlayerModule::PlayerTable(playerType);
    const double playerEav = rt::ParseNumber(cell(table, record, "EAV$")).value_or(0);
    const PickPrice price = PriceOfPick(cost, playerEav);
    cost = price.cost;
    const double eavValue = price.eavShown == -1 ? playerEav : price.eavShown;

    grid::GridModel* board = RosterBoard::Grid();
    const QString rosteredAs = forcedPosition.isEmpty() ? position : forcedPosition;
    if (!forcedPosition.isEmpty())
        slotLabel = forcedPosition;
    const BoardSlot previous = board ? findOnBoard(*board, playerId, {row, teamNumber}) : BoardSlot{};
    const QString previousSlot = previous.row >= 0 ? board->TextMatrix(previous.row, 0) : QString();
    const bool draftedBefore = !cell(table, record, "Drafted").isEmpty();
    const QString leftPosition =
        previous.row >= 0 ? board->TextMatrix(previous.row, GetRosterCol(previous.team, fieldPos)) : position;
    recordOrTell(QStringLiteral("The pick of ") + cell(table, record, "PLAYER"), [&] {
        // The board row and AAV$ go back with everything else when the recording fails.
        RecordingScope scope;
        FillRosterRow(int16_t(playerType), rosteredAs, row, teamNumber, record, cost, eavValue);
        if (previous.row >= 0)
            emptyBlock(*board, previous.row, previous.team);
        setCell(scope, table, record, "AAV$", numberText(cost));
        SaveDraftPick(int16_t(playerType), playerId, League().TeamIdFromTeamNumber(int16_t(teamNumber)), position, -1, -1,
                      QString(), slotLabel, QString(), true, pickNumber, suppress, cost, previousSlot);
        scope.Commit();
    });
    if (RosterBoardWindow* window = RosterBoard::Window())
        window->SaveTeams();

    AppEventClass record2;
    record2.playerId = playerId;
    record2.rosterCol = GetRosterCol(teamNumber, fieldPlayer);
    record2.rosterRow = row;
    record2.teamNo = QString::number(teamNumber - 1);
    record2.position = position;
    record2.draftCost = cost;
    if (suppress)
        return true;
    // Drafted again: the windows see him leave his team before he joins this one, as for a move,
    // so that what they count of the drafted players counts him once.
    if (draftedBefore) {
        AppEventClass left;
        left.playerId = playerId;
        left.position = leftPosition;
        AppEvents().BroadcastAppEvent(sender, QStringLiteral("PlayerUnDrafted"), left);
    }
    AppEvents().BroadcastAppEvent(sender, QStringLiteral("PlayerDrafted"), record2);
    return true;
}

void SetPickCost(int32_t playerId, double cost)
{
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update ") + rostersTable() + QStringLiteral(" set cost = ? where playerId = ?"),
                          {cost, playerId});
    if (RosterListEntry* entry = cachedPick(playerId))
        entry->cost = cost;
}

void UndraftPlayer(const void* sender, int32_t playerId)
{
    AppEventClass event;
    event.playerId = playerId;
    grid::GridModel* board = RosterBoard::Grid();
    const BoardSlot slot = board ? findOnBoard(*board, playerId) : BoardSlot{};
    if (slot.row < 0) {
        // On no block: the records only, under his own type and position and his rosters row's
        // team and slot; a player without a rosters row has nothing to undo.
        db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
            QStringLiteral("select teamId, position from ") + rostersTable() + QStringLiteral(" where playerId=?"), {playerId});
        if (rs.Eof())
            return;
        const int16_t teamId = int16_t(rt::CInt(rs[0]));
        const QString slotCode = rt::CStr(rs[1]);
        rs.Close();
        int32_t type = -1;
        int32_t record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(playerId, type, position, record);
        if (type < 0)
            type = Converters::PlayerTypeFromPosition(slotCode);
        recordOrTell(QStringLiteral("The undraft of ") + playerName(playerId), [&] {
            SaveDraftPick(int16_t(type), playerId, teamId, position.isEmpty() ? slotCode : position, -1, -1, QString(),
                          slotCode, QString(), false, -1, false, 0);
        });
        return;
    }
    const QString label = board->TextMatrix(slot.row, 0);
    // His own table holds his Drafted cell, whatever type the slot was left with.
    int32_t type = PlayerModule::GetPlayerTypeIndex(playerId);
    if (type < 0 || type >= gPlayerTypeCount) {
        // No table holds him, so no Drafted cell is his: any table serves the records.
        const std::optional<double> slotType =
            rt::ParseNumber(board->TextMatrix(slot.row, GetRosterCol(slot.team, fieldType)));
        type = slotType && *slotType >= 0 && *slotType < gPlayerTypeCount ? int32_t(*slotType) : 0;
    }
    const QString position = board->TextMatrix(slot.row, GetRosterCol(slot.team, fieldPos));
    const int16_t teamId = League().TeamIdFromTeamNumber(int16_t(slot.team));
    recordOrTell(QStringLiteral("The undraft of ") + board->TextMatrix(slot.row, GetRosterCol(slot.team, fieldPlayer)), [&] {
        RecordingScope scope;
        emptyBlock(*board, slot.row, slot.team);
        SaveDraftPick(int16_t(type), playerId, teamId, position, -1, -1, QString(), label, QString(), false, -1, false,
                      0);
        scope.Commit();
    });
    RosterBoard::Window()->SaveTeams();
    event.position = position;
    AppEvents().BroadcastAppEvent(sender, QStringLiteral("PlayerUnDrafted"), event);
}

bool MovePlayerToTeam(const void* sender, const QString& moveChoice)
{
    const QStringList parts = moveChoice.split(QChar('|'));
    if (parts.size() < 4)
        return false;
    const int32_t playerId = parts[0].toInt();
    const QString slotLabel = parts[2];
    const int32_t targetTeam = parts[3].toInt();
    const QString forced = parts.size() > 4 ? parts[4] : QString();
    grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return false;
    const BoardSlot from = findOnBoard(*board, playerId);
    int32_t type = -1;
    int32_t record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(playerId, type, position, record);
    // His pick stays what it was: its price, number and round are the rosters table's.
    const rt::Variant cost = GenericDb::QueryValueOrEmpty(
        gLeagueDb, QStringLiteral("select cost from ") + rostersTable() + QStringLiteral(" where playerId=?"), {playerId});
    if (from.row < 0 || type < 0 || type >= gPlayerTypeCount || record < 0 || isBlank(cost))
        return false;
    QString slotCode;
    int32_t lastOpenRow = 0;
    bool usedFlex = false;
    const int16_t row = FindOpenRosterRow(playerId, targetTeam, forced.isEmpty() ? slotLabel : forced, slotCode, false,
                                          lastOpenRow, usedFlex);
    if (row <= 0)
        return false;
    const QString fromLabel = board->TextMatrix(from.row, 0);
    const QString fromPosition = board->TextMatrix(from.row, GetRosterCol(from.team, fieldPos));
    const QString rosteredAs = forced.isEmpty() ? position : forced;
    recordOrTell(QStringLiteral("The move of ") + board->TextMatrix(from.row, GetRosterCol(from.team, fieldPlayer)), [&] {
        RecordingScope scope;
        // The block goes over whole, with the price and values he was bought at.
        for (int32_t field = 0; field < kFieldsPerTeam; ++field)
            board->SetTextMatrix(row, GetRosterCol(targetTeam, field),
                                 board->TextMatrix(from.row, GetRosterCol(from.team, field)));
        emptyBlock(*board, from.row, from.team);
        board->SetTextMatrix(row, GetRosterCol(targetTeam, fieldPos), rosteredAs);
        board->SetTextMatrix(row, GetRosterCol(targetTeam, fieldElig), GetEligibilityText(playerId, type, rosteredAs));
        LeagueInfo& league = League();
        SaveDraftPick(int16_t(type), playerId, league.TeamIdFromTeamNumber(int16_t(from.team)), position, playerId,
                      league.TeamIdFromTeamNumber(int16_t(targetTeam)), position, forced.isEmpty() ? slotCode : forced,
                      fromLabel, false, -1, false, rt::CDbl(cost));
        scope.Commit();
    });
    // The board file follows the record, never the other way round.
    if (RosterBoardWindow* window = RosterBoard::Window())
        window->SaveTeams();

    // The windows see him leave one team and join the other only now that both are recorded;
    // no cost popup: the price stays.
    AppEventClass left;
    left.playerId = playerId;
    left.position = fromPosition;
    AppEvents().BroadcastAppEvent(sender, QStringLiteral("PlayerUnDrafted"), left);
    AppEventClass joined;
    joined.playerId = playerId;
    joined.teamNo = QString::number(targetTeam - 1);
    joined.position = position;
    joined.draftCost = rt::CDbl(cost);
    AppEvents().BroadcastAppEvent(sender, QStringLiteral("PlayerDrafted"), joined);
    return true;
}

QString NotRecordedMessage(const QString& step, const rt::Error& error)
{
    const bool diskFull = db::IsDiskFull(error);
    QString cause = diskFull ? QStringLiteral("the disk is full") : error.description();
    while (cause.endsWith(u'.'))
        cause.chop(1);
    return step + QStringLiteral(" was not recorded: ") + cause + QStringLiteral(". Nothing of it was kept")
           + (diskFull ? QStringLiteral("; free some space on the disk and make it again.") : QStringLiteral("."));
}

void SwapRosterSlots(grid::GridModel& board, int32_t sourceRow, int32_t sourceCol, int32_t targetRow, int32_t targetCol)
{
    const int32_t sourceTeam = TeamIndexFromCol(sourceCol) + 1;
    const int32_t targetTeam = TeamIndexFromCol(targetCol) + 1;
    for (int32_t field = 0; field < kFieldsPerTeam; ++field) {
        const int32_t from = GetRosterCol(sourceTeam, field);
        const int32_t to = GetRosterCol(targetTeam, field);
        const QString text = board.TextMatrix(targetRow, to);
        board.SetTextMatrix(targetRow, to, board.TextMatrix(sourceRow, from));
        board.SetTextMatrix(sourceRow, from, text);
    }
}

}  // namespace DraftModule
