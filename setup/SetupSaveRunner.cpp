#include "setup/SetupSaveRunner.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "draft/CurrentPick.h"
#include "draft/DraftReset.h"
#include "draft/DraftWindows.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardWindow.h"
#include "draft/TeamBudgets.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "link/Comm.h"
#include "platform/database/SqlError.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "setup/SetupMessage.h"
#include "shell/ProjectionsWindow.h"
#include "valuation/DraftStatusBar.h"
#include "valuation/InflationModule.h"

namespace SetupSaveRunner {

namespace {

const QString crLf = QStringLiteral("\r\n");
// The save is undone whole and the window keeps the edits: the user only needs room to save again.
const QString fullDiskMessage = QStringLiteral("The league settings were not saved: the disk is full. Nothing of the save "
                                               "was kept; your changes stay on screen: free some space on the disk and "
                                               "save again.");

QString rostersTable()
{
    return Edition::SportCode() + QStringLiteral("Rosters");
}

// The tables kept in memory as a read would leave them: in the order read, without the sorts of
// the values before (equal values then rank as after a read), and after a reset, which sets every
// AAV$ to 0, with the AAV$ as stored.
void keepAsRead(bool reset)
{
    for (int16_t type = 0; type < gPlayerTypeCount; ++type) {
        PlayerS& table = PlayerModule::PlayerTable(type);
        table.RestoreReadOrder();
        const int32_t aav = table.ColIndex(QStringLiteral("AAV$"));
        if (!reset || aav < 0)
            continue;
        for (int32_t record = 0; record < table.rows(); ++record)
            table.StoreReadValue(record, aav, table.getOrigPlayerArray().Value(record, aav));
    }
}

bool diskFull(const std::exception& error)
{
    const auto* failure = dynamic_cast<const rt::Error*>(&error);
    return failure && db::IsDiskFull(*failure);
}

}  // namespace

bool HasNonKeeperPicksAndBoardFile()
{
    if (!DraftModule::RosterFileExists())
        return false;
    const QString sql = QStringLiteral("select count(*) from ") + rostersTable() +
                        QStringLiteral(" where playerId not in (select keeperId from DraftOrder where keeperId>0)");
    return rt::CLng(GenericDb::QueryValueOrEmpty(gLeagueDb, sql)) > 0;
}

bool HasRosteredPlayersAndBoardFile()
{
    return DraftModule::GetRosterCount() != 0 && DraftModule::RosterFileExists();
}

bool RefusedDuringLiveDraft()
{
    if (!Comm::IsDraftInProgress() || !Comm::IsLinkRunning())
        return false;
    SetupMessage::Show(QStringLiteral("Your draft is currently in progress.  Please exit the Yahoo Link before saving.") +
                           crLf + QStringLiteral("After saving changes, you can reestablish the link"),
                       SetupMessage::OkOnly, SetupMessage::Question);
    return true;
}

bool ConfirmReset(bool ask, bool keepersWarned)
{
    if (!ask)
        return true;
    const QString question = keepersWarned ? QStringLiteral("Applying these changes will cause your roster to be reset and ") +
                                                 crLf + QStringLiteral("KEEPERS WILL BE LOST and have to be re-entered") +
                                                 crLf + QStringLiteral("Are you sure?")
                                           : QStringLiteral("Applying these changes will cause your roster to be reset") +
                                                 crLf + QStringLiteral("Are you sure?");
    return SetupMessage::Show(question, SetupMessage::YesNo, SetupMessage::Question) == SetupMessage::Yes;
}

BoardClosedForReset::BoardClosedForReset(bool reset, const SetupServices& services)
{
    if (!reset || !RosterBoard::Exists())
        return;
    RosterBoardWindow& board = *RosterBoard::Window();
    wasVisible_ = board.Visible();
    board.SetVisible(false);
    setAside_ = RosterBoard::TakeOut();
    closed_ = true;
    if (services.pumpEvents)
        services.pumpEvents();
}

BoardClosedForReset::~BoardClosedForReset()
{
    if (!closed_ || RosterBoard::Exists())
        return;
    if (setAside_) {
        RosterBoardWindow& board = *setAside_;
        RosterBoard::PutBack(std::move(setAside_));
        board.SetVisible(wasVisible_);
        return;
    }
    try {
        RosterBoard::CreateHidden().Update();
    } catch (const std::exception& error) {
        Calculations::WriteErrorLog(QStringLiteral("The roster board could not be built again: ") +
                                    QString::fromLocal8Bit(error.what()));
    }
}

void BoardClosedForReset::LeagueWritten()
{
    setAside_.reset();
}

bool WriteLeague(const std::function<void(db::Database&)>& writes, bool clearRosters,
                 const std::function<void()>& restore)
{
    db::Database& db = GenericDb::Opened(gLeagueDb);
    try {
        db::Transaction transaction(db);
        // The cleared picks, the drafted counters and the current pick go in one commit with the
        // settings: no stop between them can leave counters of picks that are gone.
        if (clearRosters)
            League().ResetDraftOptions();
        writes(db);
        if (clearRosters)
            db.Execute(QStringLiteral("delete from ") + rostersTable());
        transaction.Commit();
    } catch (const std::exception& error) {
        const QString failed = QStringLiteral("The league settings could not be saved: ") + QString::fromUtf8(error.what());
        Calculations::WriteErrorLog(failed);
        restore();
        SetupMessage::Show(diskFull(error) ? fullDiskMessage : failed, SetupMessage::OkOnly, SetupMessage::Critical);
        return false;
    }
    return true;
}

void ResetAndRecalc(bool reset, bool readPlayers, const void* owner, const SetupServices& services,
                    const std::function<void()>& beforeRecalc)
{
    if (reset)
        DraftModule::ResetDraft();
    if (!readPlayers)
        keepAsRead(reset);
    else if (services.loadPlayers)
        services.loadPlayers();
    // The league's teams were read anew: their money is the board's again.
    DraftModule::UpdateAllTeamBudgets();
    if (beforeRecalc)
        beforeRecalc();
    if (gProjections)
        gProjections->FormInitialize(true);
    else if (services.recalculate)
        services.recalculate();
    if (!reset)
        return;
    // The keepers go back on a new board after the values: each takes his value in the league as
    // saved, as every pick takes the value of its moment, and the inflation follows them.
    RosterBoard::CreateHidden().Update();
    DraftModule::DraftKeepers(owner);
    if (DraftStatusBar* bar = DraftEngineWindows().StatusBar())
        InflationModule::DisplayInflation(*bar);
}

void AnnounceSettingsChanged(const void* sender)
{
    AppEventClass record;
    AppEvents().BroadcastAppEvent(sender, QStringLiteral("SettingsChanged"), record);
}

}  // namespace SetupSaveRunner
