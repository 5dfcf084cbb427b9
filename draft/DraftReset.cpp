/*
 * Brings a draft back to its start. ResetDraft restores the tier counts, settings and league
 * options, unloads the board and the draft summary, has ClearRosters empty the stored records,
 * then resets each player table and raises "RosterCleared". The database is emptied first; the
 * roster cache, the board file and the board on screen follow it.
 */
#include "draft/DraftReset.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/FileSystemWrapper.h"
#include "common/GenericDb.h"
#include "draft/DraftWindows.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "gridui/QuickDraft.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/database/Transaction.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerRosters.h"
#include "valuation/Calculations.h"

namespace DraftModule {

void ClearRosters()
{
    DataCheck::DebugBox(QStringLiteral("dr 1"));
    const QString sport = Edition::SportCode();
    const QString boardFile = CurrentRosterFileName();
    {
        // The rosters table is the record: it is emptied before the board file that follows it.
        db::Transaction transaction(GenericDb::Opened(gLeagueDb));
        DataCheck::DebugBox(QStringLiteral("dr 1.4"));
        GenericDb::Opened(gLeagueDb).Execute(QStringLiteral("delete from ") + sport + QStringLiteral("Rosters "));
        DataCheck::DebugBox(QStringLiteral("dr 1.5"));
        GenericDb::Opened(gLeagueDb).Execute(QStringLiteral("update ") + sport
                           + QStringLiteral("PositionParameters set draftedCount=0, draftedAtCount=0 "));
        DataCheck::DebugBox(QStringLiteral("dr 1.6"));
        // Picks count from 1: recordedPickNumber reads picks[pick - 1], so position 1 is entry 0
        // of the draft order.
        GenericDb::Opened(gLeagueDb).Execute(QStringLiteral("update ") + sport + QStringLiteral("LeagueParameters set draftPosition=1"));
        // An error thrown before this point leaves the function, so the cache, the board file and
        // the grid below stay untouched.
        transaction.Commit();
    }
    // With a count of 1 or less cachedPick finds no entry, so no deleted pick is served from the
    // old list.
    gRosterListCount = -1;
    if (gFileSystem.FileExists(boardFile)) {
        DataCheck::DebugBox(QStringLiteral("dr 1.1"));
        gFileSystem.DeleteFile(boardFile);
        DataCheck::DebugBox(QStringLiteral("dr 1.2"));
    }
    if (RosterBoardWindow* board = RosterBoard::Window()) {
        DataCheck::DebugBox(QStringLiteral("dr 1.3"));
        ClearRosterCells(board->fg());
    }
}

void ResetDraft()
{
    Calculations::gTierAvailable = Calculations::gTierCount;
    GuiUtility::LoadQuickDraftSetting();
    League().ResetDraftOptions();
    RosterBoard::Unload();
    DraftEngineWindows().UnloadDraftSummary();
    ClearRosters();
    for (int16_t type = 0; type < gPlayerTypeCount; ++type) {
        PlayerS& table = PlayerModule::PlayerTable(type);
        // The cache of the period on show, which the lists go on reading.
        InSeasonModule::SetColumnIndexes(table, gStatPeriod);
        PlayerRosters::ResetDrafted(table);
    }
    // Raised last, so that listeners find the rosters emptied and every player table reset.
    AppEvents().RaiseEvent(QStringLiteral("RosterCleared"));
}

}  // namespace DraftModule
