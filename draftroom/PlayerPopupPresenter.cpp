#include "draftroom/PlayerPopupPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "draft/engine/RosterBoardGrid.h"
#include "draft/engine/RosterBoardWindow.h"
#include "draft/engine/TeamBudgets.h"
#include "draftroom/DraftRoomHost.h"
#include "draftroom/RosterBoardPresenter.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "shell/ShellStatusBar.h"
#include "valuation/engine/InflationModule.h"

namespace {

std::unique_ptr<PlayerPopupPresenter>& instance()
{
    static std::unique_ptr<PlayerPopupPresenter> popup;
    return popup;
}

PlayerPopupPresenter::ViewFactory& viewFactory()
{
    static PlayerPopupPresenter::ViewFactory factory;
    return factory;
}

const QString appName = QStringLiteral("Quorvantel");

}  // namespace

PlayerPopupPresenter& PlayerPopupPresenter::Instance()
{
    if (!instance()) {
        instance().reset(new PlayerPopupPresenter);
        if (viewFactory())
            instance()->view_ = viewFactory()(*instance());
    }
    return *instance();
}

bool PlayerPopupPresenter::Exists()
{
    return bool(instance());
}

void PlayerPopupPresenter::Unload()
{
    instance().reset();
}

void PlayerPopupPresenter::SetViewFactory(ViewFactory factory)
{
    viewFactory() = std::move(factory);
}

void PlayerPopupPresenter::Open(RosterBoardPresenter& board, int32_t row, int32_t col)
{
    if (RoomHost().ProgressVisible())
        return;
    RoomHost().UnFreezeProjections();
    grid::GridModel& fg = board.fg();
    const int32_t team = DraftModule::TeamIndexFromCol(col) + 1;
    const int32_t playerCol = DraftModule::GetRosterCol(team, DraftModule::fieldPlayer);
    if (row < DraftModule::kFirstSlotRow || row >= fg.Rows() || team < 1 || playerCol >= fg.Cols()
        || fg.TextMatrix(row, playerCol).isEmpty())
        return;
    board_ = &board;
    lblRow = QString::number(row);
    lblCol = QString::number(playerCol);
    lblPlayerId = QString::number(rt::CLng(rt::Variant(fg.TextMatrix(row, DraftModule::GetRosterCol(team, DraftModule::fieldId)))));
    txtCost = fg.TextMatrix(row, DraftModule::GetRosterCol(team, DraftModule::fieldCost));
    txtTeam = fg.TextMatrix(0, playerCol);
    lblPlayer = fg.TextMatrix(row, playerCol);
    Activate();
    if (view_)
        view_->ShowModal();
}

void PlayerPopupPresenter::Activate()
{
    chkPopup = rt::CLng(rt::Variant(Settings().GetSetting(appName, QStringLiteral("Settings"), QStringLiteral("PopupCost"),
                                                          QStringLiteral("1")))) != 0;
    costAtOpen_ = txtCost;
    teamAtOpen_ = txtTeam;
    const double minBid = rt::CDbl(League().val(QStringLiteral("MinBidValue")));
    if (txtCost.isEmpty() && minBid > 0)
        txtCost = rt::CStr(rt::Variant(minBid));
    if (view_) {
        view_->ShowFields();
        if (!txtCost.isEmpty())
            view_->SelectCostText();
        view_->FocusCost();
    }
}

void PlayerPopupPresenter::KeyPress(int key)
{
    if (key == 27) {
        costAtOpen_.clear();
        teamAtOpen_.clear();
        hide();
    } else if (key == 13) {
        okCmd_Click();
    }
}

void PlayerPopupPresenter::Deactivate()
{
    hide();
}

bool PlayerPopupPresenter::QueryUnload(bool userClose)
{
    if (userClose)
        hide();
    return !userClose;
}

void PlayerPopupPresenter::chkPopup_Click()
{
    if (savingBox_)
        return;
    savingBox_ = true;
    Settings().SaveSetting(appName, QStringLiteral("Settings"), QStringLiteral("PopupCost"),
                           chkPopup ? QStringLiteral("1") : QStringLiteral("0"));
    gPopupCost = chkPopup;
    savingBox_ = false;
}

void PlayerPopupPresenter::okCmd_Click()
{
    if (!board_)
        return;
    const std::optional<double> cost = rt::ParseNumber(txtCost.trimmed());
    if (!cost || *cost < 0) {
        const QString text = QStringLiteral("The cost must be a number of 0 or more.");
        if (view_)
            view_->ShowMessage(text);
        else
            Shared::ShowMessage(text, 0, {}, {}, 0, 48);
        return;
    }
    const int32_t col = lblCol.toInt();
    const int32_t team = DraftModule::TeamIndexFromCol(col);
    hide();
    const bool changed = txtCost != costAtOpen_;
    costAtOpen_ = txtCost;
    teamAtOpen_ = txtTeam;
    RosterBoardPresenter& board = *board_;
    board.SetTeamName(team, txtTeam);
    const int32_t row = lblRow.toInt();
    board.fg().SetTextMatrix(row, DraftModule::GetRosterCol(team + 1, DraftModule::fieldCost), txtCost);
    board.ComputeSubTotals();
    board.SaveTeams();
    DraftModule::UpdateTeamBudget(team + 1);
    AppEventClass record;
    AppEvents().BroadcastAppEvent(this, QStringLiteral("RosterChange"), record);
    if (changed) {
        GenericDb::ExecuteSql(gLeagueDb,
                              QStringLiteral("update ") + Edition::SportCode()
                                  + QStringLiteral("Rosters set cost = ? where playerId = ?"),
                              {*cost, lblPlayerId.toInt()});
        RoomHost().ReadAAV();
    }
    InflationModule::CalcInflation(&board.fg());
    InflationModule::DisplayInflation(StatusBar());
}

void PlayerPopupPresenter::hide()
{
    if (view_)
        view_->HidePopup();
}
