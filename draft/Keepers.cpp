/*
 * Puts keepers and recorded picks on the roster board and clears a draft. Keepers go through
 * DraftPlayer, which records them, while picks already in the rosters table are placed by
 * placeMissingPicks with FillRosterRow. Rebuilding adds what the board lacks; reconciling first
 * empties slots that disagree with the table, then adds. The clear command resets the draft, makes
 * a new hidden board, drafts the keepers again, then recalculates and stores. The board is reached
 * through RosterBoard, and several functions return quietly while it has none.
 */
#include "draft/Keepers.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/Shared.h"
#include "draft/CurrentPick.h"
#include "draft/DraftLookups.h"
#include "draft/DraftPicks.h"
#include "draft/DraftReset.h"
#include "draft/DraftWindows.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "draft/SlotFinder.h"
#include "draft/TeamBudgets.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "link/Comm.h"
#include "platform/database/Database.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/InSeasonCalcs.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "valuation/InflationModule.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace DraftModule {

bool gKeepersRepaired = false;

namespace {

// True while DraftKeepers runs; a call arriving meanwhile, from something the drafting sets off,
// returns at once instead of starting a second loop over the same keepers.
bool draftingKeepers = false;

// Holds the projections window frozen and the cost popup off for the clear command, also when
// it fails.
class ClearScope {
public:
    // The setting is remembered before the body turns it off, so the destructor gives back what
    // was set before rather than a fixed true.
    ClearScope() : popupCost_(gPopupCost)
    {
        DraftEngineWindows().FreezeProjections();
        gPopupCost = false;
    }
    ~ClearScope()
    {
        gPopupCost = popupCost_;
        DraftEngineWindows().UnFreezeProjections();
    }
    ClearScope(const ClearScope&) = delete;
    ClearScope& operator=(const ClearScope&) = delete;

private:
    bool popupCost_;
};

// The team's first open row of the slot the rosters table keeps for a pick; -1 when none is open.
int16_t openRowOfSlot(int32_t teamNumber, const QString& slot)
{
    const grid::GridModel* board = RosterBoard::Grid();
    if (!board || slot.isEmpty())
        return -1;
    const int32_t playerCol = GetRosterCol(teamNumber, fieldPlayer);
    if (playerCol >= board->Cols())
        return -1;
    // A row counts only when its player cell is empty and its label gives the same code: with two
    // rows of one code and the first taken, the second is returned.
    for (int32_t row = kFirstSlotRow; row < board->Rows(); ++row)
        if (board->TextMatrix(row, playerCol).isEmpty() && SlotRosterCode(board->TextMatrix(row, 0)) == slot)
            return int16_t(row);
    return -1;
}

// Places the rosters table's picks missing from the board, each in the slot the table keeps for
// it where that is open, else in the first open row that takes him; true when one was placed.
bool placeMissingPicks()
{
    bool placed = false;
    QStringList unplaced;
    int32_t lastOpenRow = 0;
    bool usedFlex = false;
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select playerId, position, teamId, cost from ")
                                                + Edition::SportCode() + QStringLiteral("Rosters order by draftorder"));
    // Draft order decides who gets a contested row: the earlier pick is placed first.
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t playerId = rt::CLng(rs[0]);
        const int16_t teamId = int16_t(rt::CInt(rs[2]));
        const double cost = rs[3].isNull() ? 0 : rt::CDbl(rs[3]);
        QString slot;
        // A pick without a team, or one already on the board, is passed over, so a second run does
        // not place him twice.
        if (teamId < 0 || FindPlayerOnRoster(QString::number(playerId), slot) >= 0)
            continue;
        const int16_t teamNumber = League().TeamNumberFromTeamId(teamId);
        int32_t type = -1;
        int32_t record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(playerId, type, position, record);
        if (record < 0 || teamNumber < 1) {
            unplaced << QString::number(playerId);
            continue;
        }
        QString slotCode;
        // The recorded slot is tried first so that a player returns to where the table has him;
        // only when it is not open does his position decide the row.
        int16_t row = openRowOfSlot(teamNumber, rt::CStr(rs[1]));
        if (row < 0)
            row = FindOpenRosterRow(playerId, teamNumber, position, slotCode, false, lastOpenRow, usedFlex);
        if (row < 0)
            continue;
        FillRosterRow(int16_t(type), position, row, teamNumber, record, cost, -1);
        placed = true;
    }
    rs.Close();
    if (!unplaced.isEmpty())
        Calculations::WriteErrorLog(QStringLiteral("Picks of players or teams that no longer exist were not put on the "
                                                   "roster board: ")
                                    + unplaced.join(QStringLiteral(", ")));
    return placed;
}

// Whether a board slot's Type text names one of the edition's player types and, for a player a
// table holds, his table's.
bool slotTypeFits(const QString& typeText, const QString& idText)
{
    // The text must be a whole number from 0 to gPlayerTypeCount - 1: "1.5" fails because its cast
    // gives 1, and text that is no number fails at once.
    const std::optional<double> type = rt::ParseNumber(typeText);
    if (!type || *type != int32_t(*type) || *type < 0 || *type >= gPlayerTypeCount)
        return false;
    int32_t ownType = -1;
    int32_t record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(idText.toInt(), ownType, position, record);
    // A player no table holds has no type to compare with, so a valid type alone passes.
    return record < 0 || ownType == int32_t(*type);
}

}  // namespace

void DraftKeepers(const void* owner)
{
    if (draftingKeepers)
        return;
    draftingKeepers = true;
    // Clears the flag on every way out; were it left set after an error in DraftPlayer, later
    // calls would return at once and draft nothing.
    struct Reset {
        ~Reset() { draftingKeepers = false; }
    } reset;
    QStringList unplaced;
    for (const DraftPickRef& pick : League().GetDraftOrder()) {
        if (pick->KeeperId == 0)
            continue;
        RosterBoard::CreateHidden();
        QString slot;
        if (FindPlayerOnRoster(QString::number(pick->KeeperId), slot) >= 0)
            continue;
        const int16_t teamNumber = League().TeamNumberFromTeamId(int16_t(pick->teamId));
        int32_t type = -1;
        int32_t record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(pick->KeeperId, type, position, record);
        if (record < 0 || teamNumber < 1) {
            unplaced << QString::number(pick->KeeperId);
            continue;
        }
        int32_t lastOpenRow = 0;
        bool usedFlex = false;
        QString slotCode;
        int32_t row = FindOpenRosterRow(pick->KeeperId, teamNumber, position, slotCode, false, lastOpenRow, usedFlex);
        // With row -1 and lastOpenRow 14, say, he goes to row 14; with lastOpenRow still 0 no open
        // row was met and he is left off.
        if (row <= 0 && lastOpenRow > 0) {
            // The fallback row has no slot code of its own: it is counted under its label.
            row = lastOpenRow;
            slotCode = RosterBoard::Grid()->TextMatrix(row, 0);
        }
        if (row <= 0)
            continue;
        // A keeper without a price is passed as -1, not 0: a KeeperCost of 12 goes on as 12, one
        // of 0 becomes -1.
        const double cost = pick->KeeperCost > 0 ? pick->KeeperCost : -1;
        DraftPlayer(owner, row, teamNumber, slotCode, pick->KeeperId, pick->draftOrder, cost, true, QString());
    }
    if (!unplaced.isEmpty())
        Calculations::WriteErrorLog(QStringLiteral("Keepers of players or teams that no longer exist were not put on "
                                                   "the roster board: ")
                                    + unplaced.join(QStringLiteral(", ")));
    CalcDraftInflation();
    if (RosterBoardWindow* window = RosterBoard::Window())
        window->Update();
}

void CompleteKeepers()
{
    // Compares the table's picks with the draft order: with keepers 11, 12 and 13, a table of 11
    // and 12 leads to drafting 13, while a table of 11 and non-keeper 40 changes nothing.
    QSet<int32_t> rostered;
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select playerId from ")
                                                + Edition::SportCode() + QStringLiteral("Rosters where teamId >= 0"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t playerId = rt::CLng(rs[0]);
        // A pick beyond the keepers: the draft has begun, and what it holds stands as the user left it.
        if (!League().isKeeper(playerId))
            return;
        rostered.insert(playerId);
    }
    rs.Close();
    const std::vector<DraftPickRef> order = League().GetDraftOrder();
    if (std::none_of(order.begin(), order.end(),
                     [&](const DraftPickRef& pick) { return pick->KeeperId > 0 && !rostered.contains(pick->KeeperId); }))
        return;
    try {
        DraftKeepers(nullptr);
    } catch (const rt::Error& error) {
        // The rosters table keeps the keepers drafted so far; the next open drafts the rest.
        Calculations::WriteErrorLog(QStringLiteral("The keepers could not be drafted again"), error);
    }
}

bool HasDuplicateKeepers()
{
    const grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return false;
    for (const DraftPickRef& pick : League().GetDraftOrder()) {
        if (pick->KeeperId == 0)
            continue;
        const int16_t teamNumber = League().TeamNumberFromTeamId(int16_t(pick->teamId));
        if (teamNumber < 1)
            continue;
        // Only the block of the keeper's own team is counted; a copy in another team's block is
        // not seen here.
        const int32_t col = GetRosterCol(teamNumber, fieldId);
        int32_t count = 0;
        for (int32_t row = kFirstSlotRow; row < board->Rows(); ++row)
            if (const auto id = rt::ParseNumber(board->TextMatrix(row, col)); id && *id == pick->KeeperId)
                ++count;
        if (count > 1)
            return true;
    }
    return false;
}

void RepairDuplicateKeepers()
{
    // Without a board file the flag stays false, so a later call can still check.
    if (!RosterFileExists() || gKeepersRepaired)
        return;
    // Set before the check, so a league found without duplicates is not searched again either.
    gKeepersRepaired = true;
    if (!HasDuplicateKeepers())
        return;
    // Emptied first, because placing skips any player still found on the board and would leave
    // both copies standing.
    if (grid::GridModel* board = RosterBoard::Grid())
        ClearRosterCells(*board);
    RebuildRosterGrid();
    DraftEngineWindows().EventLog(QStringLiteral("Duplicate keepers found (and repaired) league: ")
                                  + AppDefaults().leagueName());
}

void RebuildRosterGrid()
{
    RosterBoardWindow* window = RosterBoard::Window();
    if (!window)
        return;
    // The result is not needed: the board is saved even when nothing was placed, which after a
    // repair stores the emptied cells too.
    placeMissingPicks();
    window->SaveTeams();
}

void ReconcileRosterGrid()
{
    RosterBoardWindow* window = RosterBoard::Window();
    if (!window)
        return;
    grid::GridModel& board = window->fg();
    struct Pick {
        int32_t teamNumber;
        double cost;
    };
    QHash<QString, Pick> recorded;
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select playerId, teamId, cost from ")
                                                + Edition::SportCode() + QStringLiteral("Rosters where teamId >= 0"));
    for (; !rs.Eof(); rs.MoveNext())
        recorded.insert(QString::number(rt::CLng(rs[0])),
                        {League().TeamNumberFromTeamId(int16_t(rt::CInt(rs[1]))), rs[2].isNull() ? 0 : rt::CDbl(rs[2])});
    rs.Close();
    // The rosters table is the record: a slot of a player it does not hold, holds for another
    // team or holds in a slot met before is emptied (and placed again below); a price follows it.
    // So is a slot whose player type is not his player table's (a damaged board file): the
    // engine finds his table by that type.
    bool changed = false;
    QSet<QString> seen;
    QStringList badTypes;
    const int32_t teams = (board.Cols() - 1) / kFieldsPerTeam;
    // Rows are walked from the top, so of two valid slots for one player the upper one stays.
    for (int32_t row = kFirstSlotRow; row < board.Rows(); ++row)
        for (int32_t team = 1; team <= teams; ++team) {
            const QString id = board.TextMatrix(row, GetRosterCol(team, fieldId));
            if (id.isEmpty())
                continue;
            const auto pick = recorded.constFind(id);
            const bool typeFits = slotTypeFits(board.TextMatrix(row, GetRosterCol(team, fieldType)), id);
            if (!typeFits)
                badTypes << id;
            if (pick == recorded.constEnd() || pick->teamNumber != team || seen.contains(id) || !typeFits) {
                // All fields of the slot go, not just the player, so that no price or type is left
                // in a slot that counts as open.
                for (int32_t field = 0; field < kFieldsPerTeam; ++field)
                    board.SetTextMatrix(row, GetRosterCol(team, field), QString());
                changed = true;
                continue;
            }
            // Entered only for a slot that stays: a copy on the wrong team, emptied earlier, does
            // not cost the player his right slot.
            seen.insert(id);
            const int32_t costCol = GetRosterCol(team, fieldCost);
            // A blank price reads as 0, so a table price of 0 and a blank cell agree; a table
            // price of 12 against "10" rewrites the cell.
            if (rt::ParseNumber(board.TextMatrix(row, costCol)).value_or(0) != pick->cost) {
                board.SetTextMatrix(row, costCol, pick->cost == 0 ? QString() : rt::CStr(rt::Variant(pick->cost)));
                changed = true;
            }
        }
    if (!badTypes.isEmpty())
        Calculations::WriteErrorLog(QStringLiteral("Roster board slots whose player type is not their player's were "
                                                   "emptied: ")
                                    + badTypes.join(QStringLiteral(", ")));
    // Placement comes first in the condition: with changed tested first, a true value would skip
    // it and leave the emptied players off the board.
    if (placeMissingPicks() || changed)
        window->SaveTeams();
}

void ClearRostersCommand(bool ask)
{
    // With ask false both this check and the question below are skipped; only the test for
    // something to clear remains.
    if (ask && Comm::IsLinkRunning() && Comm::IsDraftInProgress()) {
        Shared::ShowMessage(QStringLiteral("Your draft is currently in progress.  Please exit the YAHOO link before "
                                           "clearing the rosters.\nAfter clearing, you will be able to reestablish the "
                                           "link with YAHOO"),
                            0, {}, {}, 0, 32);
        return;
    }
    // A board file lost after picks were stored still leaves picks to clear.
    if (!RosterFileExists() && GetRosterCount() == 0)
        return;
    if (ask && Shared::ShowMessage(QStringLiteral("Clear current rosters for this league?"), 4, {}, {}, 0, 32) != 6)
        return;
    if (RosterBoardWindow* window = RosterBoard::Window())
        window->SetVisible(false);
    DraftEngineWindows().PumpEvents();
    // Made after the early returns and held to the end, so the projections stay frozen through the
    // reset and the recalculation alike.
    ClearScope scope;
    ResetDraft();
    RosterBoard::Unload();
    GenericDb::Opened(gLeagueDb).Execute(QStringLiteral("update ") + Edition::SportCode()
                       + QStringLiteral("PositionParameters  set draftedCount=0, draftedAtCount=0, myDraftedAtCount=0"));
    // DraftKeepers makes a board only for a league with keepers; this makes one in either case.
    RosterBoard::CreateHidden().Update();
    DraftKeepers(nullptr);
    DraftEngineWindows().UpdateAdvisor();
    CalcDraftInflation();
    DraftEngineWindows().ClearMockDraft();
    RecalcRosters();
    // The status line would show the cleared draft's last pick until the next pick.
    if (DraftStatusBar* bar = DraftEngineWindows().StatusBar())
        InflationModule::DisplayInflation(*bar);
    DraftEngineWindows().UnloadDraftSummary();
    DraftEngineWindows().RedrawProjections();
    DraftEngineWindows().PumpEvents();
}

void RecalcRosters()
{
    // The order matters: projections are recalculated, the board then takes up the new values, and
    // the computed changes are stored last. A league in season skips the board step.
    DraftEngineWindows().RecalcProjections();
    if (RosterBoardWindow* window = RosterBoard::Window(); window && League().InSeason() == 0)
        window->UpdateRosterCalcs();
    for (int16_t type = 0; type < gPlayerTypeCount; ++type)
        InSeasonCalcs::SaveCalcChanges(PlayerModule::PlayerTable(type));
}

}  // namespace DraftModule
