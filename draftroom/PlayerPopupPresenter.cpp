/*
 * Runs the popup that edits a drafted player's cost and the team's name from a roster board slot.
 * A single instance is made on first use, with a view if a factory is registered. Open copies the
 * slot's texts into the fields, Activate completes them and fills the view, and okCmd_Click has
 * apply check and store them. apply commits to the league database before it renames the team
 * object, saves the board file and tells the other windows. The texts held at opening decide what
 * counts as changed.
 */
#include "draftroom/PlayerPopupPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/ProgramOptions.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "draft/DraftLookups.h"
#include "draft/DraftPicks.h"
#include "draft/RecordingScope.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "draft/TeamBudgets.h"
#include "draftroom/DraftRoomHost.h"
#include "draftroom/RosterBoardPresenter.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "shell/ShellStatusBar.h"
#include "valuation/InflationModule.h"

namespace {

std::unique_ptr<PlayerPopupPresenter>& instance()
{
    // A static inside the function is built at the first call, so code running during program
    // start can use it whatever the order of initialisation.
    static std::unique_ptr<PlayerPopupPresenter> popup;
    return popup;
}

PlayerPopupPresenter::ViewFactory& viewFactory()
{
    static PlayerPopupPresenter::ViewFactory factory;
    return factory;
}

const QString appName = QStringLiteral("Quorvantel");
const QString dollarKey = QStringLiteral("reportsDollarPlaces");

}  // namespace

PlayerPopupPresenter& PlayerPopupPresenter::Instance()
{
    if (!instance()) {
        // The instance is in place before the factory runs, so a factory that calls Instance()
        // gets this object instead of starting a second one. A factory set after this point has no
        // effect until Unload and the next use.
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
    // References obtained from Instance() are dangling after this.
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
    // TeamIndexFromCol counts teams from 0, GetRosterCol from 1.
    const int32_t team = DraftModule::TeamIndexFromCol(col) + 1;
    const int32_t playerCol = DraftModule::GetRosterCol(team, DraftModule::fieldPlayer);
    // Heading rows, columns outside the team blocks and empty slots open nothing. No field has
    // been assigned yet, so the previous contents survive a rejected call.
    if (row < DraftModule::kFirstSlotRow || row >= fg.Rows() || team < 1 || playerCol >= fg.Cols()
        || fg.TextMatrix(row, playerCol).isEmpty())
        return;
    board_ = &board;
    lblRow = QString::number(row);
    // Whichever column of the block was chosen, the player column is kept; apply derives the team
    // from it again.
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
    // Each step on its own: a failing one is logged and the next runs, so the popup still opens.
    auto step = [](const char* what, auto&& action) {
        try {
            action();
        } catch (const rt::Error& error) {
            Calculations::WriteErrorLog(QStringLiteral("Enter Player Cost: ") + QLatin1String(what), error);
        }
    };
    step("popup setting", [&] { chkPopup = ProgramOptions::ReadFlag(ProgramOption::PopupCost); });
    // Taken before the minimum bid is filled in. An empty cost with a minimum of 1 thus opens as
    // "1" against a remembered empty text, so accepting the proposal counts as a change and is
    // stored.
    costAtOpen_ = txtCost;
    teamAtOpen_ = txtTeam;
    step("minimum bid", [&] {
        const double minBid = rt::CDbl(League().val(QStringLiteral("MinBidValue")));
        if (txtCost.isEmpty() && minBid > 0)
            txtCost = rt::CStr(rt::Variant(minBid));
    });
    if (!view_)
        return;
    // The view needs its texts before the cost can be selected.
    step("fields", [&] { view_->ShowFields(); });
    step("cost selection", [&] {
        if (!txtCost.isEmpty())
            view_->SelectCostText();
    });
    step("focus", [&] { view_->FocusCost(); });
}

void PlayerPopupPresenter::KeyPress(int key)
{
    // Key 27 closes without calling apply, so nothing is stored; key 13 acts as the OK button.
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
    // A close by the user only hides the popup and answers false; other closes answer true.
    return !userClose;
}

void PlayerPopupPresenter::chkPopup_Click()
{
    // Ignores a click that arrives while the setting is being saved.
    if (savingBox_)
        return;
    savingBox_ = true;
    Settings().SaveSetting(appName, QStringLiteral("Settings"), QStringLiteral("PopupCost"),
                           chkPopup ? QStringLiteral("1") : QStringLiteral("0"));
    // The global flag is updated along with the stored setting, so the running program follows the
    // new choice at once.
    gPopupCost = chkPopup;
    savingBox_ = false;
}

void PlayerPopupPresenter::okCmd_Click()
{
    if (!board_)
        return;
    try {
        // Errors from the checks arrive here; those from the storing step are caught inside apply,
        // which can name what was not recorded.
        apply();
    } catch (const rt::Error& error) {
        // A check that cannot be made (the league's figures unreadable) writes nothing.
        refuse(DraftModule::NotRecordedMessage(QStringLiteral("The cost of ") + lblPlayer, error));
    }
}

void PlayerPopupPresenter::refuse(const QString& text)
{
    if (view_)
        view_->ShowMessage(text);
    else
        Shared::ShowMessage(text, 0, {}, {}, 0, 48);
}

void PlayerPopupPresenter::apply()
{
    const std::optional<double> cost = rt::ParseNumber(txtCost.trimmed());
    if (!cost || *cost < 0) {
        refuse(QStringLiteral("The cost must be a number of 0 or more."));
        return;
    }
    const int32_t col = lblCol.toInt();
    const int32_t team = DraftModule::TeamIndexFromCol(col);
    const int32_t row = lblRow.toInt();
    RosterBoardPresenter& board = *board_;
    LeagueInfo& league = League();
    // Without a team record the name shown at opening serves for messages, and no rename takes
    // place.
    const TeamRef teamRecord = league.TeamFromTeamNumber(int16_t(team + 1));
    const QString teamName = teamRecord ? teamRecord->name() : txtTeam;
    const int32_t costCol = DraftModule::GetRosterCol(team + 1, DraftModule::fieldCost);
    // Outside an auction neither limit applies, and any cost of 0 or more is accepted.
    if (DraftModule::IsAuctionDraft()) {
        // A bid is at least the league's minimum, as a pick's price is.
        const double minBid = rt::CDbl(league.val(QStringLiteral("MinBidValue")));
        if (*cost < minBid) {
            refuse(QStringLiteral("The cost must be at least the league's minimum bid of %1.")
                       .arg(DraftModule::FormatDollars(minBid, dollarKey)));
            return;
        }
        const double most = DraftModule::MostTeamCanPay(team + 1, row);
        if (*cost > most) {
            refuse(QStringLiteral("The cost is more than %1 can pay: at most %2, which leaves the minimum bid for each "
                                  "of its open slots (budget %3).")
                       .arg(teamName, DraftModule::FormatDollars(most, dollarKey),
                            DraftModule::FormatDollars(teamRecord ? teamRecord->budget() : 0, dollarKey)));
            return;
        }
    }
    // An emptied team box keeps the name.
    const bool renamed = teamRecord && !txtTeam.isEmpty() && txtTeam != teamName;
    if (renamed) {
        for (const TeamRef& other : league.GetFantasyTeams())
            if (other != teamRecord && other->name() == txtTeam) {
                refuse(QStringLiteral("There is already a team named '") + txtTeam + QStringLiteral("'"));
                return;
            }
    }
    // Compared as text, so "5" changed to "5.0" counts as a change.
    const bool changed = txtCost != costAtOpen_;
    // Names the refused work for the message: "The cost of X and the team name Y" for both, "The
    // team name Y" for a rename alone, and the cost when neither changed.
    QString what = changed || !renamed ? QStringLiteral("The cost of ") + lblPlayer : QString();
    if (renamed)
        what += (what.isEmpty() ? QStringLiteral("The") : QStringLiteral(" and the")) + QStringLiteral(" team name ") + txtTeam;
    try {
        // The league database is the record: the cost, the name, and the board cell and the
        // inflation that follow from the cost are stored together or not at all.
        RecordingScope scope;
        // An unchanged cost is not written again, but the steps below still run.
        if (changed)
            DraftModule::SetPickCost(lblPlayerId.toInt(), *cost);
        if (renamed)
            GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update Teams set name = ? where teamId = ?"),
                                  {txtTeam, int32_t(teamRecord->id())});
        // The cell is set before CalcInflation, which works on this board and must see the new
        // cost.
        board.fg().SetTextMatrix(row, costCol, txtCost);
        DraftModule::UpdateTeamBudget(team + 1);
        InflationModule::CalcInflation(&board.fg());
        // Last on purpose: an error in any step above skips the commit.
        scope.Commit();
    } catch (const rt::Error& error) {
        // A league file that refuses the write (locked, read-only, full): the popup stays open
        // over the old cost and name, on the board and in its file.
        refuse(DraftModule::NotRecordedMessage(what, error));
        return;
    }
    hide();
    // The stored values become the new starting point, so a repeated OK with the same texts finds
    // no change.
    costAtOpen_ = txtCost;
    teamAtOpen_ = txtTeam;
    // The change is stored and on the board: what follows it only shows it.
    const auto follow = [](const char* step, const std::function<void()>& action) {
        FollowRecording(QStringLiteral("Enter Player Cost: ") + QLatin1String(step), action);
    };
    if (renamed) {
        // The team object and the board take the name only after the commit; a refused write
        // leaves the old one in place.
        teamRecord->setName(txtTeam);
        board.SetTeamName(team, txtTeam);
        // The list of picks carries the team names.
        gRosterListCount = -1;
    }
    board.ComputeSubTotals();
    follow("board file", [&] { board.SaveTeams(); });
    // Sent once budget, name and subtotals are current, because listeners such as the summary pane
    // recompute from them.
    follow("RosterChange", [&] {
        AppEventClass record;
        AppEvents().BroadcastAppEvent(this, QStringLiteral("RosterChange"), record);
    });
    if (changed)
        follow("average auction values", [] { RoomHost().ReadAAV(); });
    if (renamed)
        follow("TeamRenamed", [] { AppEvents().RaiseEvent(QStringLiteral("TeamRenamed")); });
    // Only displays the inflation; it was calculated within the recording above.
    follow("inflation", [] { InflationModule::DisplayInflation(StatusBar()); });
}

void PlayerPopupPresenter::hide()
{
    // The presenter and its fields stay alive; only the view disappears.
    if (view_)
        view_->HidePopup();
}
