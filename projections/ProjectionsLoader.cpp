/*
 * Binds the player tables to the window's grids, adds the stored overrides and auction costs, and
 * runs the valuation over them. FormInitialize is the whole start-up path: bind each list, write
 * the costs, calculate, then sort and filter, since the sort needs finished values. Later
 * recalculations enter through Recalc, Calc or RecalcAll. The column indexes are set for one table
 * at a time, so they are set again before work on another list. Sorting is put off through the
 * listSorted flags: a list not on show is normally sorted when it is next shown.
 */
#include "projections/ProjectionsLoader.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardWindow.h"
#include "draft/RosterList.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/InSeasonCalcs.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerOverrides.h"
#include "players/PlayerS.h"
#include "projections/DetailArea.h"
#include "projections/ListButtons.h"
#include "projections/ProjectionsPresenter.h"
#include "projections/ProjectionsView.h"
#include "shell/MainFormPresenter.h"
#include "shell/ShellStatusBar.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <array>

// The recalculation's event seam: while the window loads, "RecalcCompleted" goes nowhere.
class ProjectionsLoader::LoadingEvents : public AppEventRaiser {
public:
    explicit LoadingEvents(const ProjectionsPresenter& owner) : owner_(owner) {}
    void BroadcastAppEvent(const void*, const QString& eventName, AppEventClass& record) override
    {
        // Loading is asked at each broadcast, so the same object starts to pass events on once the
        // load ends. The test covers every event name, and the presenter is given as the sender.
        if (!owner_.Loading())
            AppEvents().BroadcastAppEvent(&owner_, eventName, record);
    }

private:
    const ProjectionsPresenter& owner_;
};

// The recalculation gets a reference to recalcEvents_, which is declared before recalculation_ and
// therefore destroyed after it. Keep that order of members.
ProjectionsLoader::ProjectionsLoader(ProjectionsPresenter& window, const QString& lookupFolder)
    : window_(window), lookupFolder_(lookupFolder), recalcEvents_(std::make_unique<LoadingEvents>(window))
{
}

// Defined here because the unique_ptr members need the complete LoadingEvents and
// FullRecalculation types to delete them.
ProjectionsLoader::~ProjectionsLoader() = default;

void ProjectionsLoader::FormInitialize(bool Recalc)
{
    window_.detailArea().ClearPlayerName();
    DataCheck::DebugBox(QStringLiteral("FI 1"));
    window_.InitSortButtons(ProjectionsPresenter::leagueText("fantasySystem"), ProjectionsPresenter::leagueText("leagueType"));
    DataCheck::DebugBox(QStringLiteral("FI 2"));
    if (gDebugWord == QLatin1String("debug3"))
        Messages().ShowMessage(QStringLiteral("FormInitialze"), 0, QString(), 0);
    InflationModule::LoadInflation();
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        const QString trace = QStringLiteral("FI 3.") + QString::number(t);
        InSeasonModule::SetColumnIndexes(window_.table(t), gStatPeriod);
        DataCheck::DebugBox(trace + QStringLiteral(".1"));
        // Marks the list for the sort in SortAndResizeGrids, or in ShowList when the list is not
        // on show.
        window_.sorting_.SortState(t).listSorted = false;
        SetupPlayers(t);
        DataCheck::DebugBox(trace + QStringLiteral(".2"));
        // These two column numbers are kept for the player menu and for locating players; they are
        // looked up after SetupPlayers has formatted and bound the grid.
        window_.userOverridesCol_[size_t(t)] = window_.table(t).ColIndex(QStringLiteral("UserOverrides"));
        DataCheck::DebugBox(trace + QStringLiteral(".3"));
        window_.posCol_[size_t(t)] = window_.table(t).ColIndex(QStringLiteral("POS"));
        DataCheck::DebugBox(trace + QStringLiteral(".4"));
        window_.MarkListSized(t);
    }
    // Runs after the loop because it finds its column in the grids that SetupPlayers has prepared.
    ReadAAV();
    DataCheck::DebugBox(QStringLiteral("FI 4"));
    // The loop left the indexes on the last table; list 0, whose notes are shown next, needs its
    // own.
    InSeasonModule::SetColumnIndexes(window_.table(0), gStatPeriod);
    DataCheck::DebugBox(QStringLiteral("FI 5"));
    window_.details().ShowPlayerNotes(0, 1);
    DataCheck::DebugBox(QStringLiteral("FI 6"));
    DataCheck::DebugBox(QStringLiteral("FI 7"));
    if (Recalc) {
        // The parameter hides the method of the same name, so this-> is needed.
        this->Recalc();
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            InSeasonCalcs::SaveCalcChanges(window_.table(t));
    } else {
        CalcRowItems();
    }
    InflationModule::ShowInflation(StatusBar());
    SortAndResizeGrids();
    DataCheck::DebugBox(QStringLiteral("FI 8"));
    window_.view().FocusSortFrame();
    window_.details().DisplayLastPlayer();
    DataCheck::DebugBox(QStringLiteral("FI 9"));
    window_.NewCalcType();
    if (gMainForm)
        gMainForm->UpdateTop100();
    window_.view().ControlsChanged();
}

void ProjectionsLoader::ReadAAV()
{
    DraftModule::GetRosterList();
    for (int32_t i = 0; i < gRosterListCount; ++i) {
        const RosterListEntry& entry = gRosterList[size_t(i)];
        int32_t type = -1, record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(entry.playerId, type, position, record);
        // A pick of a player no table holds has no row to write to.
        if (record < 0 || type < 0)
            continue;
        const int32_t column = window_.PlayerGrid(int16_t(type)).ColIndex(QStringLiteral("AAV$"));
        // The column found in the grid is used on the table, so both must keep the same column
        // order. The row is the record number from GetPlayerLocation, not a grid row.
        if (column >= 0)
            window_.table(int16_t(type)).SetTextMatrixRawRow(record, column, rt::CStr(rt::Variant(entry.cost)));
    }
}

void ProjectionsLoader::SetupPlayers(int16_t list)
{
    DataCheck::DebugBox(QStringLiteral("SP 0"));
    grid::GridModel& grid = window_.PlayerGrid(list);
    PlayerS& players = window_.table(list);
    DataCheck::DebugBox(QStringLiteral("SP 0.5"));
    DataCheck::DebugBox(QStringLiteral("SP 1"));
    // The caller's redraw mode is kept and put back at the end; a caller that had drawing off gets
    // no refresh here and paints later itself.
    const grid::RedrawMode redraw = grid.Redraw();
    grid.SetRedraw(grid::RedrawMode::Off);
    DataCheck::DebugBox(QStringLiteral("SP 2"));
    players.FormatGrid(grid);
    DataCheck::DebugBox(QStringLiteral("SP 3"));
    grid.SetFlexDataSource(&players.FlexDataSource());
    DataCheck::DebugBox(QStringLiteral("SP 4"));
    grid.Options().SelectionMode = 3;
    DataCheck::DebugBox(QStringLiteral("SP 5"));
    players.ConfigGrid(grid);
    DataCheck::DebugBox(QStringLiteral("SP 6"));
    // The grid option between them has no counterpart here; its trace keeps its place.
    DataCheck::DebugBox(QStringLiteral("SP 7"));
    grid.SetFixedCols(0);
    DataCheck::DebugBox(QStringLiteral("SP 8"));
    grid.Options().Editable = 2;
    DataCheck::DebugBox(QStringLiteral("SP 9"));
    // Both sets go into the same table, the shared database's first and the league's after it;
    // keep this order.
    PlayerOverrides::ReadOverrides(players, gSharedDb, QStringLiteral("UserOverrides"));
    PlayerOverrides::ReadOverrides(players, gLeagueDb, QStringLiteral("TeamUserOverrides"));
    DataCheck::DebugBox(QStringLiteral("SP 10"));
    grid.SetRedraw(redraw);
    if (redraw != grid::RedrawMode::Off)
        grid.Refresh();
}

FullRecalculation& ProjectionsLoader::recalculation()
{
    // If the construction throws, the pointer stays null and the next call tries again.
    if (!recalculation_)
        recalculation_ = std::make_unique<FullRecalculation>(*recalcEvents_, lookupFolder_);
    return *recalculation_;
}

void ProjectionsLoader::withoutDrawing(const std::function<void()>& rowWork)
{
    // The visible grids paint again afterwards, and the list on show, even inside a caller's freeze.
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        if (window_.gridVisible_[size_t(t)])
            window_.grids_[size_t(t)].SetRedraw(grid::RedrawMode::Off);
    rowWork();
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        if (window_.gridVisible_[size_t(t)])
            window_.grids_[size_t(t)].SetRedraw(grid::RedrawMode::On);
    window_.PlayerGrid(window_.ListOnShow()).SetRedraw(grid::RedrawMode::On);
}

void ProjectionsLoader::CalcRowItems()
{
    withoutDrawing([this] { recalculation().CalcAllRows(); });
}

void ProjectionsLoader::setAdvancedColumns()
{
    window_.detailArea().fgAdvanced().SetCols(Edition::IsBaseball() ? 8 : 12);
}

void ProjectionsLoader::Recalc()
{
    setAdvancedColumns();
    window_.ResetResizeFlags();
    // New values call for each list's sort again, the list on show's at the next redraw or resize.
    window_.sorting_.MarkUnsorted();
    const ProjectionsPresenter::FreezeScope freeze(window_);
    // Calc is handed over as a callback, so the drafted amounts are summed when the recalculation
    // reaches that step, not before it starts. Sorting is left to the caller.
    withoutDrawing([this] { recalculation().RecalcWith([this] { Calc(); }); });
}

void ProjectionsLoader::Calc()
{
    setAdvancedColumns();
    // The amounts are summed from the roster board at each call, so the valuation sees the picks
    // as they stand now.
    recalculation().Calc(InflationModule::SumDraftedAmounts(RosterBoard::Grid()));
    InflationModule::ShowInflation(StatusBar());
}

void ProjectionsLoader::RecalcAll()
{
    const ProjectionsPresenter::FreezeScope freeze(window_);
    DraftModule::RecalcRosters();
    SortAndResizeGrids();
}

void ProjectionsLoader::SortAndResizeGrids()
{
    const QString caption = window_.captionOnShow();
    const int16_t onShow = window_.ListOnShow();
    std::array<int, ListButtons::listSlots> currentRows{};
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        InSeasonModule::SetColumnIndexes(window_.table(t), gStatPeriod);
        // Read before the sort and filter below, which may move the current row.
        currentRows[size_t(t)] = window_.PlayerGrid(t).Row();
        // Just the list on show is sorted here, and only if its values changed since the last
        // sort; ShowList does the same for another list when the user turns to it.
        if (t == onShow && !window_.SortState(t).listSorted) {
            window_.ApplyListSort(t);
            window_.ApplyRowFilter(t, caption, true);
        }
    }
    // During a baseball load list 1 is prepared as well, whatever its listSorted flag says.
    if (Edition::IsBaseball() && window_.loading_) {
        InSeasonModule::SetColumnIndexes(window_.table(1), gStatPeriod);
        window_.ApplyListSort(1);
        window_.ApplyRowFilter(1, caption, true);
    }
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        window_.MarkListSized(t);
        const int row = currentRows[size_t(t)];
        // The row number is restored, not the player, so after a new sort another player may stand
        // there. A saved row 40 in a grid that now has 30 rows is dropped.
        if (row >= 0 && !window_.loading_ && row < window_.PlayerGrid(t).Rows())
            window_.PlayerGrid(t).SetRow(row);
    }
}
