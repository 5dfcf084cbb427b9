#include "draftroom/RosterBoardPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramOptions.h"
#include "common/PumpPace.h"
#include "common/Shared.h"
#include "draft/DraftLookups.h"
#include "draft/DraftPicks.h"
#include "draft/Keepers.h"
#include "draft/RecordingScope.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardSync.h"
#include "draft/TeamBudgets.h"
#include "draftroom/DraftRoomHost.h"
#include "draftroom/PlayerPopupPresenter.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/InSeasonModule.h"
#include "players/NoBaselineVam.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "shell/FormPlacement.h"
#include "shell/ShellStatusBar.h"
#include "valuation/Calculations.h"
#include "valuation/InflationModule.h"

using namespace DraftModule;

namespace {

constexpr grid::SubtotalFn subtotalFunctions[] = {grid::SubtotalFn::None, grid::SubtotalFn::Sum,
                                                  grid::SubtotalFn::Average};
const QString tooltipText = QStringLiteral("Double click to edit Cost & Team name");

int32_t fieldCol(int32_t col, int32_t field)
{
    return kFieldsPerTeam * TeamIndexFromCol(col) + 1 + field;
}

int32_t wholeNumber(const QString& text)
{
    return rt::CLng(rt::Variant(text));
}

// The cost popup follows the picks of an auction only: in the other drafts a pick has no price
// to ask for, whatever the program-wide setting says.
bool popupFollowsPicks()
{
    return gPopupCost && IsAuctionDraft();
}

// A trace box of the board's set-up, shown when the command-line debug word is the word given.
void debugBox(const char* word, const QString& text)
{
    if (gDebugWord == QLatin1String(word))
        Shared::ShowMessage(text);
}

}  // namespace

RosterBoardPresenter::RosterBoardPresenter(RosterBoardView* view) : view_(view), dragGrid_(&RoomHost().DragGrid())
{
    loading_ = true;
    debugBox("debug2", QStringLiteral("ds1"));
    fg_.SetCols(std::max(fg_.Cols(), kFieldsPerTeam * League().GetNumberFantasyTeams() + 1));
    InitRosterGrid(&fg_);
    debugBox("debug2", QStringLiteral("ds2"));
    debugBox("debug2", QStringLiteral("ds3"));
    summary_.SetParentForm(&fg_);
    debugBox("debug2", QStringLiteral("ds4"));
    setupBoardGrid();
    debugBox("debug2", QStringLiteral("ds5"));
    loading_ = false;
    fg_.AddListener(this);
}

RosterBoardPresenter::~RosterBoardPresenter()
{
    PumpPace::Forget(this);
    // A league switch or a draft reset lets the board go without its window closing: what the
    // window keeps at its unload is kept then too.
    if (!unloaded_)
        Unload();
    fg_.RemoveListener(this);
    if (GetRosterGrid() == &fg_)
        InitRosterGrid(nullptr);
    if (view_)
        view_->PresenterGone();
}

// ---- set-up

void RosterBoardPresenter::setupBoardGrid()
{
    fg_.Subtotal(grid::SubtotalFn::Clear, -1, 0);
    debugBox("debug2", QStringLiteral("ds4.1"));
    dragGrid_->SetCols(kFieldsPerTeam);
    for (int c = 0; c < kFieldsPerTeam; ++c)
        dragGrid_->SetColHidden(c, c != fieldPlayer);
    debugBox("debug2", QStringLiteral("ds4.2"));
    grid::GridOptions& o = fg_.Options();
    o.Editable = 0;
    o.AllowUserResizing = 1;
    o.FocusRect = false;
    o.OLEDropMode = 1;
    o.ToolTipText = Edition::IsBaseball() && gShowTooltips ? tooltipText : QString();
    fg_.SetFixedCols(1);
    debugBox("debug2", QStringLiteral("ds4.3"));
    const bool football = !Edition::IsBaseball();
    if (football)
        debugBox("debug3", QStringLiteral("fb1"));
    // The engine lays out the slot rows, the team blocks, their names and headings; the row above
    // the slots is the subtotal row, made again by every subtotal computation.
    LayoutRosterBoard(fg_);
    if (football)
        debugBox("debug3", QStringLiteral("Setup_FB rows=%1 cols=%2").arg(fg_.Rows()).arg(fg_.Cols()));
    fg_.SetFixedRows(2);
    fg_.SetIsSubtotal(2, true);
    fg_.SetSubtotalPos(grid::SubtotalPosition::Above);
    fg_.SetColAlignment(0, grid::alignCenterCenter);
    fg_.SetMergeCells(grid::MergeMode::Free);
    fg_.SetMergeCol(0, true);
    fg_.SetMergeRow(0, true);
    fg_.SetMergeRow(1, true);
    if (football)
        debugBox("debug3", QStringLiteral("fb2"));
    setupRosterColumns();
    debugBox("debug2", QStringLiteral("ds4.4"));
    subtotalChoice_ = BoardDisplayOptions::RestoreSubtotalChoice();
    debugBox("debug2", QStringLiteral("ds4.5"));
    options_.RestoreColumnChoices();
    debugBox("debug2", QStringLiteral("ds4.6"));
    applyColumnVisibility();
    debugBox("debug2", QStringLiteral("ds4.7"));
    o.ScrollBars = 2;
    if (view_)
        view_->PlaceSubtotalSelector();
    ResetDragState();
    debugBox("debug2", QStringLiteral("ds4.8"));
    applyRowVisibility();
    debugBox("debug2", QStringLiteral("ds4.9"));
    // With the file and the choices in place, the totals and colours of the finished board.
    ComputeSubTotals();
    colorRosterBoard();
}

void RosterBoardPresenter::setupRosterColumns()
{
    fg_.SetColWidthMin(Edition::IsBaseball() ? 510 : 600);
    fg_.SetColWidth(0, 1575);
    debugBox("debug3", QStringLiteral("fb4"));
    const QString dollars = GetDollarFormat(QStringLiteral("#"), QStringLiteral("reportsDollarPlaces"));
    const int32_t teams = (fg_.Cols() - 1) / kFieldsPerTeam;
    for (int32_t t = 1; t <= teams; ++t) {
        debugBox("debug3", QStringLiteral("fb4.%1").arg(t));
        fg_.SetColHidden(GetRosterCol(t, Edition::IsBaseball() ? fieldBye : fieldElig), true);
        for (int32_t field = 0; field < kFieldsPerTeam; ++field) {
            const int col = GetRosterCol(t, field);
            const QString heading = fg_.TextMatrix(1, col);
            fg_.SetColWidth(col, field == fieldPlayer ? 1280 : 550);
            if (field != fieldPlayer)
                fg_.AutoSize(col);
            fg_.SetColFormat(col, heading == QLatin1String("VAM") ? QStringLiteral("#.##")
                                  : heading == QLatin1String("Cost") || heading == QLatin1String("$")
                                          || heading == QLatin1String("EAV$")
                                      ? dollars
                                      : QStringLiteral("#"));
            if (heading == QLatin1String("VAM"))
                fg_.SetColNoValue(col, NoBaselineVam);
        }
    }
    debugBox("debug3", QStringLiteral("fb5"));
    fg_.Options().HighLight = 0;
    fg_.Options().Enabled = true;
    const int last = fg_.Cols() - 1;
    fg_.SetCell(grid::CellSetting::FontBold, 0, 0, fg_.Rows() - 1, 0, false);
    fg_.SetCell(grid::CellSetting::Alignment, 0, 0, fg_.Rows() - 1, 0, grid::alignCenterCenter);
    fg_.SetCell(grid::CellSetting::FontBold, 0, 0, 0, last, false);
    fg_.SetCell(grid::CellSetting::Alignment, 0, 0, 0, last, grid::alignCenterCenter);
    debugBox("debug3", QStringLiteral("fb6"));
    restoreTeams();
    debugBox("debug3", QStringLiteral("fb7"));
    UpdateRosterCalcs();
    debugBox("debug3", QStringLiteral("fb8"));
    debugBox("debug3", QStringLiteral("fb9"));
}

void RosterBoardPresenter::restoreTeams()
{
    const bool existed = RosterFileExists();
    LoadOrRebuildRosterGrid(fg_);
    if (existed && gDebugWord == QLatin1String("debug3"))
        Shared::ShowMessage(QStringLiteral("RestoreTeams rows=%1 cols=%2 path = %3")
                                .arg(fg_.Rows())
                                .arg(fg_.Cols())
                                .arg(CurrentRosterFileName()));
    // The first save happens while loading, when keepers are not drafted: they follow the load.
    keepersPending_ = !existed && League().GetCountKeepers() > 0;
}

void RosterBoardPresenter::colorRosterBoard()
{
    try {
        const int lastRow = fg_.Rows() - 1, lastCol = fg_.Cols() - 1;
        if (lastCol < 1)
            return;
        if (lastRow >= kFirstSlotRow)
            fg_.SetCell(grid::CellSetting::BackColor, kFirstSlotRow, 1, lastRow, lastCol, rt::Variant(int32_t(grid::colorWhite)));
        fg_.SetCell(grid::CellSetting::BackColor, 0, 1, std::min(2, lastRow), lastCol, rt::Variant(int32_t(grid::colorButtonFace)));
        if (lastRow >= kFirstSlotRow)
            StripeTeamColumns(fg_, kFieldsPerTeam, kFirstSlotRow, 1, stripeColor);
    } catch (const rt::Error&) {
        // A board without slot rows keeps its colours.
    }
}

// ---- display options

void RosterBoardPresenter::applyColumnVisibility()
{
    const bool baseball = Edition::IsBaseball();
    const bool roto = rt::CStr(League().val(QStringLiteral("fantasySystem"))) == QLatin1String("roto");
    for (BoardMenuItem& item : options_.ColumnItems()) {
        if (item.key == QLatin1String("FP") && roto)
            item.enabled = false;
        for (int first = 1; first < fg_.Cols(); first += kFieldsPerTeam) {
            auto show = [&](int field, bool shown, bool fit) {
                fg_.SetColHidden(first + field, !shown);
                if (fit)
                    fg_.AutoSize(first + field);
            };
            const QString& key = item.key;
            if (key == QLatin1String("RK"))
                show(fieldRK, item.checked, true);
            else if (key == QLatin1String("VAM"))
                show(fieldVAM, item.checked, true);
            else if (key == QLatin1String("FP"))
                show(fieldFP, item.checked && !roto, true);
            else if (key == QLatin1String("EAV$"))
                show(fieldEAV, item.checked, false);
            else if (key == QLatin1String("Cost"))
                show(fieldCost, item.checked, false);
            else if (key == QLatin1String("Bye"))
                show(fieldBye, item.checked, false);
            else if (key == QLatin1String("CDM"))
                show(fieldCDM, item.checked, false);
            else if (key == QLatin1String("POS/Elig"))
                show(fieldElig, baseball && item.checked, false);
            else if (key == QLatin1String("POS"))
                show(fieldPos, item.checked, false);
            for (int field : {fieldRow, fieldId, fieldType, fieldDollar})
                fg_.SetColHidden(first + field, true);
        }
    }
    summary_.CopyGridSettingsToSummary();
}

void RosterBoardPresenter::applyRowVisibility()
{
    {
        grid::RedrawScope redraw(fg_);
        for (int row = kFirstSlotRow; row < fg_.Rows(); ++row) {
            const QString label = fg_.TextMatrix(row, 0);
            if (IsReserveSlot(label))
                fg_.SetRowHidden(row, !options_.RowChecked(3));
            else if (IsOffensePosition(label))
                fg_.SetRowHidden(row, !options_.RowChecked(1));
            else if (IsDefensePosition(label))
                fg_.SetRowHidden(row, !options_.RowChecked(2));
        }
        colorRosterBoard();
    }
    fg_.Refresh();
}

void RosterBoardPresenter::ColumnItemClick(int index)
{
    options_.ClickColumnItem(index);
    applyColumnVisibility();
    summary_.Update();
    if (view_)
        view_->ShowOptions();
}

void RosterBoardPresenter::RowItemClick(int index)
{
    options_.ClickRowItem(index);
    applyRowVisibility();
    if (view_)
        view_->ShowOptions();
}

void RosterBoardPresenter::ReportItemClick(int index)
{
    if (!view_)
        return;
    constexpr RosterBoardView::Report reports[] = {RosterBoardView::Report::ByTeam, RosterBoardView::Report::DraftOrder,
                                                   RosterBoardView::Report::ByRound};
    if (index >= 0 && index < 3)
        view_->OpenReport(reports[index]);
    else if (index == 3)
        view_->ExportToExcel();
}

void RosterBoardPresenter::ReportButtonClick()
{
    if (view_)
        view_->OpenReport(RosterBoardView::Report::Default);
}

void RosterBoardPresenter::ShowDetailsClick()
{
    const bool show = detailsCaption_ == QLatin1String("Show Details");
    detailsCaption_ = show ? QStringLiteral("Hide Details") : QStringLiteral("Show Details");
    fg_.Options().ScrollBars = show ? 2 : 3;
    if (view_)
        view_->ShowSummaryPane(show);
    if (show)
        SyncSummaryScroll();
    fg_.Refresh();
    if (view_)
        view_->ShowOptions();
}

void RosterBoardPresenter::SyncSummaryScroll()
{
    summary_.FollowBoardLeftColumn();
}

// ---- values, file and subtotals

void RosterBoardPresenter::UpdateRosterCalcs()
{
    QStringList badCells;
    debugBox("debug3", QStringLiteral("dsa1"));
    for (int16_t type = 0; type < gPlayerTypeCount; ++type)
        updateGridRosterCalcs(type, badCells);
    // One message for every unreadable Id cell of this refresh; the others are refreshed.
    if (!badCells.isEmpty())
        Shared::ShowMessage(QStringLiteral("Error in UpdateGridRosterCalcs r,c ") + badCells.join(QStringLiteral("; ")));
    debugBox("debug3", QStringLiteral("dsa2"));
    SaveTeams();
    debugBox("debug3", QStringLiteral("dsa3"));
    applyRowVisibility();
    debugBox("debug3", QStringLiteral("dsa4"));
}

void RosterBoardPresenter::updateGridRosterCalcs(int16_t playerType, QStringList& badCells)
{
    const QString trace = QStringLiteral("UpdateGridRosterCalcs %1").arg(playerType);
    debugBox("debug3", trace);
    const PlayerS& table = PlayerModule::PlayerTable(playerType);
    const int32_t rkCol = table.ColIndex(QStringLiteral("RK"));
    const int32_t fpCol = table.ColIndex(QStringLiteral("FP"));
    const int32_t vamCol = table.ColIndex(QStringLiteral("VAM"));
    debugBox("debug3", QStringLiteral("Rosters with %1 rows and %2 cols").arg(fg_.Rows()).arg(fg_.Cols()));
    const int32_t teams = (fg_.Cols() - 1) / kFieldsPerTeam;
    // The slot trace's text is made only when it shows: the loop runs over every slot after each pick.
    const bool slotTrace = gDebugWord == QLatin1String("debug3");
    for (int32_t t = 1; t <= teams; ++t)
        for (int32_t row = kFirstSlotRow; row < fg_.Rows(); ++row) {
            if (slotTrace)
                debugBox("debug3", QStringLiteral("ug r=%1  c=%2").arg(row).arg(t));
            const QString id = fg_.TextMatrix(row, GetRosterCol(t, fieldId));
            if (id.isEmpty())
                continue;
            const std::optional<double> number = rt::ParseNumber(id);
            if (!number) {
                if (playerType == 0)
                    badCells << QStringLiteral("%1 %2 id='%3'").arg(row).arg(t).arg(id);
                continue;
            }
            const int32_t record = table.PlayerIdToRow(int32_t(*number));
            if (record < 0 || table.GetPlayerId(record) != int32_t(*number))
                continue;
            fg_.SetTextMatrix(row, GetRosterCol(t, fieldRow), QString::number(record));
            if (rkCol >= 0)
                fg_.SetTextMatrix(row, GetRosterCol(t, fieldRK), table.GetRawData(record, rkCol));
            // A keeper goes on the board before the valuation that counts him drafted, with the
            // values of the one before: his FP and VAM are the tables' of the latest valuation.
            // His EAV$ stays, as the team's money and the inflation are summed from it.
            if (League().isKeeper(int32_t(*number))) {
                if (fpCol >= 0)
                    fg_.SetTextMatrix(row, GetRosterCol(t, fieldFP), table.GetRawData(record, fpCol));
                if (vamCol >= 0)
                    fg_.SetTextMatrix(row, GetRosterCol(t, fieldVAM), table.GetRawData(record, vamCol));
            }
        }
    debugBox("debug3", trace);
}

void RosterBoardPresenter::SaveTeams()
{
    if (gDebugWord == QLatin1String("debug3"))
        Shared::ShowMessage(QStringLiteral("SaveTeams rows=%1 cols=%2").arg(fg_.Rows()).arg(fg_.Cols()));
    const bool existed = RosterFileExists();
    SaveRosterFile(fg_);
    if (!existed && !loading_ && League().GetCountKeepers() > 0)
        keepersPending_ = true;
    draftPendingKeepers();
    AppEventClass record;
    AppEvents().BroadcastAppEvent(this, QStringLiteral("RosterChange"), record);
}

void RosterBoardPresenter::draftPendingKeepers()
{
    if (!keepersPending_ || loading_ || RosterBoard::Window() != this)
        return;
    keepersPending_ = false;
    DraftKeepers(this);
}

void RosterBoardPresenter::Update()
{
    draftPendingKeepers();
    summary_.Update();
}

QStringList RosterBoardPresenter::SubtotalChoices()
{
    return {QStringLiteral("None"), QStringLiteral("Sum"), QStringLiteral("Average")};
}

void RosterBoardPresenter::SetSubtotalChoice(int choice)
{
    if (choice < 0 || choice > 2)
        return;
    if (choice != subtotalChoice_)
        BoardDisplayOptions::SaveSubtotalChoice(choice);
    subtotalChoice_ = choice;
    ComputeSubTotals();
}

void RosterBoardPresenter::ComputeSubTotals()
{
    const grid::SubtotalFn fn = subtotalFunctions[subtotalChoice_];
    auto step = [](auto&& action) {
        try {
            action();
        } catch (const rt::Error&) {
            // Each step on its own: a failing one leaves the next to run.
        }
    };
    {
        // The totals row goes and comes back with a sum per column: the board is drawn once, after.
        grid::RedrawScope redraw(fg_);
        step([&] { fg_.Subtotal(grid::SubtotalFn::Clear, -1, 0); });
        step([&] {
            const int32_t teams = League().GetNumberFantasyTeams();
            for (int32_t t = 1; t <= teams; ++t)
                for (int32_t field : {fieldCost, fieldVAM, fieldFP, fieldEAV})
                    fg_.Subtotal(fn, -1, GetRosterCol(t, field), {}, grid::colorButtonFace, {}, false, {}, true);
        });
        step([&] { fg_.SetTextMatrix(2, 0, SubtotalChoices()[subtotalChoice_]); });
        step([&] { fg_.SetCell(grid::CellSetting::FontBold, 0, 0, 1, fg_.Cols() - 1, true); });
        fitColumns();
    }
    // The pane is laid out after the board again, then computed.
    if (!loading_)
        summary_.Update();
    if (view_)
        view_->PlaceSubtotalSelector();
}

void RosterBoardPresenter::fitColumns()
{
    // Room for the grid's cell margins beside a measured text.
    constexpr grid::Twips margin = 120;
    const int32_t teams = (fg_.Cols() - 1) / kFieldsPerTeam;
    for (int32_t t = 1; t <= teams; ++t) {
        for (int32_t field : {fieldCost, fieldVAM, fieldFP, fieldEAV}) {
            const int col = GetRosterCol(t, field);
            if (fg_.ColHidden(col))
                continue;
            const grid::Twips width = fg_.ColWidth(col);
            fg_.AutoSize(col);
            if (fg_.ColWidth(col) < width)
                fg_.SetColWidth(col, width);
        }
        grid::Twips shown = 0;
        for (int32_t field = 0; field < kFieldsPerTeam; ++field)
            if (!fg_.ColHidden(GetRosterCol(t, field)))
                shown += fg_.ColWidth(GetRosterCol(t, field));
        const int playerCol = GetRosterCol(t, fieldPlayer);
        const grid::Twips needed = fg_.TextWidth(fg_.TextMatrix(0, GetRosterCol(t, 0)), true) + margin;
        if (shown < needed)
            fg_.SetColWidth(playerCol, fg_.ColWidth(playerCol) + needed - shown);
    }
}

// ---- team names

void RosterBoardPresenter::SetTeamName(int32_t teamIndex, const QString& name)
{
    for (int32_t col = kFieldsPerTeam * teamIndex + 1; col <= kFieldsPerTeam * teamIndex + kFieldsPerTeam; ++col)
        if (col < fg_.Cols())
            fg_.SetTextMatrix(0, col, name);
    fitColumns();
}

void RosterBoardPresenter::BeforeEdit(int row, int col, bool& cancel)
{
    if (row != 0 || TeamIndexFromCol(col) < 0) {
        cancel = true;
        return;
    }
    textBeforeEdit_ = fg_.TextMatrix(row, col);
}

void RosterBoardPresenter::AfterEdit(int row, int col)
{
    const int32_t team = TeamIndexFromCol(col);
    if (row < 0 || col < 0 || team < 0)
        return;
    const auto follow = [](const char* step, const std::function<void()>& action) {
        FollowRecording(QStringLiteral("Rosters: team name: ") + QLatin1String(step), action);
    };
    if (fg_.TextMatrix(row, col).isEmpty()) {
        SetTeamName(team, textBeforeEdit_);
        follow("board file", [this] { SaveTeams(); });
        follow("RosterChange", [] { AppEvents().RaiseEvent(QStringLiteral("RosterChange")); });
        return;
    }
    for (int c = 0; c < fg_.Cols(); ++c)
        if (fg_.TextMatrix(0, col) == fg_.TextMatrix(0, c) && TeamIndexFromCol(c) != team) {
            Shared::ShowMessage(QStringLiteral("There is already a team named '") + fg_.TextMatrix(0, col)
                                    + QStringLiteral("'"),
                                0, {}, {}, 0, 48);
            fg_.SetTextMatrix(0, col, textBeforeEdit_);
            break;
        }
    const QString name = fg_.TextMatrix(row, col);
    try {
        GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update Teams set name = ? where teamId = ?"),
                              {name, int32_t(League().TeamIdFromTeamNumber(int16_t(team + 1)))});
    } catch (const rt::Error& error) {
        // A league file that refuses the write (locked, read-only, full): the old name stays on
        // the board, in its file and in the league.
        SetTeamName(team, textBeforeEdit_);
        Shared::ShowMessage(NotRecordedMessage(QStringLiteral("The team name ") + name, error), 0, {}, {}, 0, 48);
        return;
    }
    // The name is stored: what follows only shows it, each step on its own.
    SetTeamName(team, name);
    follow("board file", [this] { SaveTeams(); });
    follow("teams", [] {
        League().ReloadFantasyTeams();
        // The teams read anew keep the money the board gives them, and the list of picks carries
        // the team names.
        DraftModule::UpdateAllTeamBudgets();
    });
    gRosterListCount = -1;
    follow("TeamRenamed", [] { AppEvents().RaiseEvent(QStringLiteral("TeamRenamed")); });
    follow("RosterChange", [] { AppEvents().RaiseEvent(QStringLiteral("RosterChange")); });
}

void RosterBoardPresenter::RenameTeam(const QString& column)
{
    const int32_t col = wholeNumber(column);
    if (col < 1 || col >= fg_.Cols())
        return;
    // The block's PLAYER header: a visible cell of the merged name row.
    const int32_t nameCol = fieldCol(col, fieldPlayer);
    fg_.Select(0, nameCol);
    fg_.EditCell(0, nameCol);
}

void RosterBoardPresenter::LocatePlayer(int32_t playerId)
{
    RoomHost().LocatePlayer(playerId);
}

// ---- mouse and keys

void RosterBoardPresenter::MouseDown(int button, int, double, double)
{
    if (button == 1 && fg_.MouseRow() == 0 && fg_.MouseCol() >= 0) {
        fg_.Select(0, fg_.MouseCol());
        fg_.EditCell(0, fg_.MouseCol());
        return;
    }
    fg_.Options().ToolTipText = gShowTooltips ? tooltipText : QString();
}

void RosterBoardPresenter::MouseUp(int button, int, double, double)
{
    if (button != 2)
        return;
    const int row = fg_.MouseRow(), col = fg_.MouseCol();
    if (row <= 2 || col <= 0 || row >= fg_.Rows() || col >= fg_.Cols())
        return;
    const QString id = fg_.TextMatrix(row, fieldCol(col, fieldId));
    if (id.isEmpty())
        return;
    RoomHost().ShowPlayerMenu(*this, wholeNumber(id), fg_.TextMatrix(row, fieldCol(col, fieldPos)), QString::number(col));
}

void RosterBoardPresenter::Click()
{
    // A press that starts a drag from the selected slot never reaches the grid's own focus handling.
    if (view_)
        view_->FocusGrid();
    LoadDragGridFromSlot();
}

void RosterBoardPresenter::DblClick()
{
    const int row = fg_.MouseRow(), col = fg_.MouseCol();
    if (row > 1 && col > 0) {
        PopupPlayerPopup(row, col);
        ComputeSubTotals();
    }
}

void RosterBoardPresenter::AfterScroll(int, int, int, int)
{
    summary_.CopyGridSettingsToSummary();
}

void RosterBoardPresenter::AfterUserResize(int, int)
{
    if (!loading_)
        summary_.CopyGridSettingsToSummary();
    if (view_)
        view_->PlaceSubtotalSelector();
}

void RosterBoardPresenter::PopupPlayerPopup(int32_t row, int32_t col)
{
    PlayerPopupPresenter::Instance().Open(*this, row, col);
}

// ---- drag and drop

void RosterBoardPresenter::ResetDragState()
{
    dragGrid_ = &RoomHost().DragGrid();
    if (dragGrid_->Rows() < 1)
        dragGrid_->SetRows(1);
    dragGrid_->SetTextMatrix(0, fieldPlayer, QString());
    if (view_)
        view_->ShowDragLabel(false, 0, 0);
    dragSourceRow_ = dragSourceCol_ = dropRow_ = dropCol_ = -1;
}

bool RosterBoardPresenter::DragGridHasPlayer() const
{
    return !dragGrid_->TextMatrix(0, fieldPlayer).isEmpty();
}

void RosterBoardPresenter::LoadDragGridFromSlot()
{
    const int row = fg_.MouseRow(), col = fg_.MouseCol();
    if (row < kFirstSlotRow || col < 1 || row >= fg_.Rows() || col >= fg_.Cols())
        return;
    dragSourceRow_ = row;
    dragSourceCol_ = col;
    auto slot = [&](int field) { return fg_.TextMatrix(row, fieldCol(col, field)); };
    if (slot(fieldPlayer).isEmpty())
        return;
    const int32_t type = wholeNumber(slot(fieldType));
    const int32_t id = wholeNumber(slot(fieldId));
    const int32_t dataRow = std::max(0, PlayerDataRowFromId(int16_t(type), id));
    grid::RedrawScope redraw(*dragGrid_);
    for (int field : {fieldRK, fieldCost, fieldEAV, fieldDollar, fieldFP, fieldVAM, fieldId, fieldPlayer, fieldType,
                      fieldPos, fieldBye})
        dragGrid_->SetTextMatrix(0, field, slot(field));
    dragGrid_->SetTextMatrix(0, fieldRow, QString::number(dataRow));
    dragGrid_->AutoSize(0, kFieldsPerTeam - 1);
}

void RosterBoardPresenter::OLEStartDrag(int&)
{
    boardDragging_ = true;
    LoadDragGridFromSlot();
}

bool RosterBoardPresenter::AcceptsDrop() const
{
    const int row = fg_.MouseRow(), col = fg_.MouseCol();
    if (row < kFirstSlotRow || col <= 0 || row >= fg_.Rows() || col >= fg_.Cols())
        return false;
    if (!fg_.TextMatrix(row, fieldCol(col, fieldPlayer)).isEmpty())
        return false;
    return !dragGrid_->TextMatrix(0, fieldId).isEmpty();
}

void RosterBoardPresenter::OLEDragOver(int& effect, int, int, double x, double y, int state)
{
    // The label follows the pointer over the board only: a drag that leaves it takes it along.
    if (view_)
        view_->ShowDragLabel(state != grid::dragLeave, x, y);
    if (state == grid::dragLeave || !AcceptsDrop())
        effect = 0;
}

void RosterBoardPresenter::OLEDragDrop(int&, int, int, double, double)
{
    // The pick itself is reported by the drop; what its board save writes after it (the keepers
    // of a first board file) is reported here, at the grid event's boundary.
    try {
        DropPlayerOnRoster();
    } catch (const rt::Error& error) {
        Shared::ShowMessage(QStringLiteral("The drop could not be completed: ") + error.description(), 0, {}, {}, 0,
                            48);
    }
}

void RosterBoardPresenter::OLECompleteDrag(int&)
{
    // A drag from the board ends here, dropped or cancelled: its source is no one's any more.
    boardDragging_ = false;
    ResetDragState();
}

bool RosterBoardPresenter::alreadyOnTeam(int32_t id, const QString& position, const QString& name)
{
    int32_t team = -1;
    try {
        team = GetDraftedTeamNumber(QString::number(id), position);
        QString slot;
        if (team < 0)
            team = FindPlayerOnRoster(QString::number(id), slot);
    } catch (const rt::Error& error) {
        // A check that cannot be made lets no second pick of him through.
        Shared::ShowMessage(name + QStringLiteral(" could not be checked against the rosters: ") + error.description(),
                            0, {}, {}, 0, 48);
        return true;
    }
    if (team < 0)
        return false;
    const int teamCol = kFieldsPerTeam * team - 12;
    if (team == 0 || teamCol >= fg_.Cols()) {
        // A keeper or a Drafted cell whose team is not on this board: no header names it, and a
        // pick over it could not be told from his first.
        Shared::ShowMessage(name + QStringLiteral(" is held for a team that is not in this league, so he is not "
                                                  "placed. Check the keepers of the draft order."),
                            0, {}, {}, 0, 48);
        return true;
    }
    Shared::ShowMessage(name + QStringLiteral(" is already on team: ") + fg_.TextMatrix(0, teamCol), 0, {}, {}, 0, 64);
    return true;
}

void RosterBoardPresenter::DropPlayerOnRoster()
{
    dropRow_ = fg_.MouseRow();
    dropCol_ = fg_.MouseCol();
    if (view_)
        view_->ShowDragLabel(false, 0, 0);
    if (dropRow_ < kFirstSlotRow || dropCol_ <= 0 || dropRow_ >= fg_.Rows() || dropCol_ >= fg_.Cols())
        return;
    const int32_t playerCol = fieldCol(dropCol_, fieldPlayer);
    const int32_t id = wholeNumber(dragGrid_->TextMatrix(0, fieldId));
    const QString name = dragGrid_->TextMatrix(0, fieldPlayer);
    const QString targetLabel = fg_.TextMatrix(dropRow_, 0);
    // Only the board's own drag moves a slot; a drag from a list brings a player, whatever was
    // clicked on the board before.
    const bool fromBoard = boardDragging_ && dragSourceRow_ != -1;
    const QString sourceLabel = fromBoard ? fg_.TextMatrix(dragSourceRow_, 0) : QString();
    if (!fg_.TextMatrix(dropRow_, playerCol).isEmpty() || !DragGridHasPlayer())
        return;
    // A remembered source that no longer holds the dragged player moves nobody.
    if (fromBoard && fg_.TextMatrix(dragSourceRow_, fieldCol(dragSourceCol_, fieldId)) != QString::number(id))
        return;
    const int32_t type = wholeNumber(dragGrid_->TextMatrix(0, fieldType));
    if (type < 0 || type > 9)
        return;
    const QString position = dragGrid_->TextMatrix(0, fieldPos);
    if (!fromBoard && alreadyOnTeam(id, position, name))
        return;
    bool placed = false;
    try {
        placed = recordDrop(id, int16_t(type), position, targetLabel, sourceLabel);
    } catch (const rt::Error& error) {
        Shared::ShowMessage(
            NotRecordedMessage((sourceLabel.isEmpty() ? QStringLiteral("The pick of ") : QStringLiteral("The move of ")) + name,
                               error),
            0, {}, {}, 0, 48);
    }
    if (!placed) {
        ResetDragState();
        return;
    }

    const int32_t vamCol = fieldCol(dropCol_, fieldVAM), fpCol = fieldCol(dropCol_, fieldFP);
    if (dragGrid_->ColWidth(fieldPlayer) > fg_.ColWidth(playerCol))
        fg_.SetColWidth(playerCol, dragGrid_->ColWidth(fieldPlayer));
    fg_.AutoSize(vamCol);
    fg_.AutoSize(fpCol);
    if (popupFollowsPicks())
        PopupPlayerPopup(dropRow_, dropCol_);
    ResetDragState();
    ComputeSubTotals();
    Calculations::RecalcTableVam(int16_t(type));
    RoomHost().RedrawProjections(int16_t(type));
    summary_.CopyGridSettingsToSummary();
    SaveTeams();
    AppEventClass record;
    record.playerId = id;
    record.rosterCol = -1;
    record.rosterRow = -1;
    record.teamNo = QStringLiteral("-1");
    record.position = position;
    AppEvents().BroadcastAppEvent(this, QStringLiteral("PlayerDrafted"), record);
}

// The slot fields and the engine's record of the pick or move in one step: a failure leaves both
// slots and the records as they were. False when the player could not be placed: the drag grid's
// type is not his table's, or the slot stays empty.
bool RosterBoardPresenter::recordDrop(int32_t id, int16_t type, const QString& position, const QString& targetLabel,
                                      const QString& sourceLabel)
{
    RecordingScope scope;
    const std::optional<double> draggedCost = rt::ParseNumber(dragGrid_->TextMatrix(0, fieldCost));
    double cost = draggedCost.value_or(0);
    if (sourceLabel.isEmpty()) {
        // A player from a list gets the row and the price a pick through the player menu gets.
        const int32_t dataRow = PlayerDataRowFromId(type, id);
        if (dataRow < 0)
            return false;
        const PlayerS& table = PlayerModule::PlayerTable(type);
        const double eav = rt::ParseNumber(table.TextMatrixRawRow(dataRow, table.ColIndex(QStringLiteral("EAV$"))))
                               .value_or(0);
        const PickPrice price = PriceOfPick(draggedCost.value_or(-1), eav);
        cost = price.cost;
        FillRosterRow(type, position, dropRow_, TeamIndexFromCol(dropCol_) + 1, dataRow, cost, price.eavShown);
        if (fg_.TextMatrix(dropRow_, fieldCol(dropCol_, fieldPlayer)).isEmpty())
            return false;
    } else {
        SwapRosterSlots(fg_, dragSourceRow_, dragSourceCol_, dropRow_, dropCol_);
    }
    LeagueInfo& league = League();
    const int16_t toTeamId = league.TeamIdFromTeamNumber(int16_t(TeamIndexFromCol(dropCol_) + 1));
    const int16_t fromTeamId =
        sourceLabel.isEmpty() ? int16_t(0) : league.TeamIdFromTeamNumber(int16_t(TeamIndexFromCol(dragSourceCol_) + 1));
    InSeasonModule::SetColumnIndexes(PlayerModule::PlayerTable(type), 0);
    SaveDraftPick(type, id, fromTeamId, position, id, toTeamId, position, targetLabel, sourceLabel, false, -1, false,
                  cost);
    scope.Commit();
    return true;
}

// ---- events and closing

void RosterBoardPresenter::PlayerDraftedEvent(AppEventClass& record)
{
    if (popupFollowsPicks() && record.rosterRow != -1 && record.rosterCol != -1)
        PopupPlayerPopup(record.rosterRow, record.rosterCol);
    refreshTotalsSoon();
}

void RosterBoardPresenter::PlayerUnDraftedEvent(AppEventClass&)
{
    refreshTotalsSoon();
}

void RosterBoardPresenter::refreshTotalsSoon()
{
    // The totals and the status bar follow a pick once its refreshes are all made, and during a
    // mock run at the pace the windows paint: the picks read neither, and the values after each
    // pick take their inflation from the board's cells themselves.
    PumpPace::Refresh(this, [this] {
        ComputeSubTotals();
        InflationModule::CalcInflation(&fg_);
        InflationModule::DisplayInflation(StatusBar());
    });
}

bool RosterBoardPresenter::Visible() const
{
    return view_ ? view_->BoardVisible() : visible_;
}

void RosterBoardPresenter::SetVisible(bool visible)
{
    visible_ = visible;
    if (!view_)
        return;
    view_->ShowBoard(visible);
    // The first showing puts the window where the user left it.
    if (visible && !placementRestored_) {
        placementRestored_ = true;
        FormPlacement::RestoreFormPlacement(view_->Placement());
    }
}

bool RosterBoardPresenter::QueryUnload(CloseReason reason)
{
    if (reason == CloseReason::User) {
        SetVisible(false);
        return false;
    }
    if (reason == CloseReason::System) {
        SaveRosterFile(fg_);
        FlushRosterFile();
    }
    return true;
}

void RosterBoardPresenter::Unload()
{
    unloaded_ = true;
    // A window never shown has no place of its own to keep.
    if (view_ && placementRestored_)
        FormPlacement::SaveFormPlacement(view_->Placement());
    options_.SaveChoices();
}
