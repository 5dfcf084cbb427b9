/*
 * Holds the projections window's state and passes its events to the helpers that load, sort,
 * filter, edit and print the lists. Grid events arrive through one GridEvents listener per grid,
 * carrying the list's index. Two kinds of index are in use: currentList_ counts buttons, while a
 * list index picks a grid and its player table, and several buttons can lead to one list.
 * Form_Load must run first; while loading_ is set, freezing, row changes and the player menu do
 * nothing. ShowList is the one way to another list, and rowChangeOff_ keeps its own row selections
 * from showing details.
 */
#include "projections/ProjectionsPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/DatabaseSettings.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProcessingModule.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramOptions.h"
#include "common/SettingsStore.h"
#include "draft/GuiHelper.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardWindow.h"
#include "draft/RosterList.h"
#include "gridui/ExcelExport.h"
#include "gridui/KeyState.h"
#include "gridui/PercentileColors.h"
#include "league/Converters.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/Recordset.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/xlsx/Workbook.h"
#include "playermenu/PlayerPopupMenu.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonCalcs.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerOverrides.h"
#include "players/PlayerS.h"
#include "projections/DetailArea.h"
#include "projections/ListsWorkbook.h"
#include "projections/PlayerFlags.h"
#include "projections/ProjectionsView.h"
#include "shell/MainFormPresenter.h"
#include "shell/ShellStatusBar.h"
#include "valuation/BBCalculations.h"
#include "valuation/Calculations.h"
#include "valuation/FBCalculations.h"
#include "valuation/InflationModule.h"

#include <cmath>
#include <functional>

namespace {

// Used by view() and panes() when nothing is attached, so callers need no null test.
ProjectionsView nullView;
DetailPanes emptyPanes;

}  // namespace

// The events of one list grid, handed to the presenter with the list's index.
class ProjectionsPresenter::GridEvents : public grid::GridListener {
public:
    GridEvents(ProjectionsPresenter& owner, int16_t list) : owner_(owner), list_(list) {}
    void BeforeEdit(int row, int col, bool& cancel) override { owner_.BeforeEdit(list_, row, col, cancel); }
    void ValidateEdit(int row, int col, bool& cancel) override { owner_.ValidateEdit(list_, row, col, cancel); }
    void AfterEdit(int row, int col) override { owner_.AfterEdit(list_, row, col); }
    void BeforeSort(int col, int& order) override { owner_.PlayerGrid_BeforeSort(list_, col, order); }
    void AfterRowColChange(int, int, int newRow, int newCol) override { owner_.RowChanged(list_, newRow, newCol); }
    void AfterUserResize(int, int col) override { owner_.AfterUserResize(list_, col); }
    void MouseDown(int button, int, double, double) override { owner_.MouseDown(list_, button); }
    void MouseUp(int button, int, double, double) override { owner_.MouseUp(list_, button); }
    void MouseMove(int, int, double, double) override { owner_.MouseMove(list_); }

private:
    ProjectionsPresenter& owner_;
    int16_t list_;
};

ProjectionsPresenter::BusyPointer::BusyPointer(ProjectionsView& view) : view_(view)
{
    // The destructor clears the pointer, so early returns such as those in LocatePlayer also end
    // the busy state.
    view_.SetBusyPointer(true);
}

ProjectionsPresenter::BusyPointer::~BusyPointer()
{
    view_.SetBusyPointer(false);
}

ProjectionsPresenter::ProjectionsPresenter(ProjectionsView* view, const QString& lookupFolder)
    : view_(view),
      detailArea_(std::make_unique<DetailArea>(*this)),
      loader_(*this, lookupFolder),
      sorting_(*this),
      filter_(*this),
      editing_(*this),
      printing_(*this)
{
    // gridEvents_ and grids_ share the index t, which the destructor relies on. The listeners are
    // held by pointer, so their addresses stay the same as the vector grows.
    for (int16_t t = 0; t < int16_t(grids_.size()); ++t) {
        gridEvents_.push_back(std::make_unique<GridEvents>(*this, t));
        grids_[size_t(t)].AddListener(gridEvents_.back().get());
        grids_[size_t(t)].Options().Name = QStringLiteral("PlayerGrid");
    }
    gridVisible_[0] = true;
}

ProjectionsPresenter::~ProjectionsPresenter()
{
    // The grids hold plain pointers to the listeners and to the tables' data sources, so both are
    // taken away before the members are destroyed.
    for (size_t t = 0; t < grids_.size(); ++t) {
        grids_[t].RemoveListener(gridEvents_[t].get());
        grids_[t].SetFlexDataSource(nullptr);
    }
}

void ProjectionsPresenter::SetDetailPanes(DetailPanes* panes)
{
    // The presenter does not own the panes; null brings back the empty ones.
    panes_ = panes;
}

void ProjectionsPresenter::SetPlayerDetails(PlayerDetails* details)
{
    details_ = details;
}

QString ProjectionsPresenter::leagueText(const char* key)
{
    return rt::CStr(League().val(QLatin1String(key)));
}

PlayerS& ProjectionsPresenter::table(int16_t list) const
{
    // The tables belong to PlayerModule, not to this window, so a change made through this
    // reference is seen by other users of the table too.
    return PlayerModule::PlayerTable(list);
}

ProjectionsView& ProjectionsPresenter::view() const
{
    return view_ ? *view_ : nullView;
}

DetailPanes& ProjectionsPresenter::panes() const
{
    return panes_ ? *panes_ : emptyPanes;
}

PlayerDetails& ProjectionsPresenter::details() const
{
    // Without a replacement set by SetPlayerDetails, the presenter's own detail area answers.
    return details_ ? *details_ : *detailArea_;
}

DetailPanes& ProjectionsPresenter::topProjCtl1() const
{
    return panes();
}

void ProjectionsPresenter::LayoutDetailArea()
{
    ProjectionsLayout::ArrangeDetailArea(layout_, Edition::IsBaseball());
    view().ControlsChanged();
}

QString ProjectionsPresenter::GetCurrentTabSel() const
{
    return captionOnShow();
}

void ProjectionsPresenter::PlotCharDataByField(grid::GridModel& grd, int row, const QString& pos, const QString& field,
                                               const rt::Variant& currval)
{
    detailArea_->Chart().PlotCharDataByField(grd, row, pos, field, currval, panes().HistoricalRowTitles());
    DetailsChanged();
}

void ProjectionsPresenter::DisplayLastPlayer()
{
    details().DisplayLastPlayer();
}

void ProjectionsPresenter::DetailsChanged()
{
    view().DetailsChanged();
}

void ProjectionsPresenter::SetGridTooltip(int16_t list, const QString& text)
{
    view().SetGridTooltip(list, text);
}

void ProjectionsPresenter::MouseMove(int16_t list)
{
    try {
        detailArea_->MouseMove(list);
    } catch (const rt::Error&) {
        // Tooltips never report.
    }
}

QString ProjectionsPresenter::captionOnShow() const
{
    // Before setupLists has run there are no buttons, so the caption is empty and ListOnShow
    // answers 0.
    if (currentList_ < 0 || currentList_ >= int(buttons_.size()))
        return QString();
    return buttons_[size_t(currentList_)].button.caption;
}

int16_t ProjectionsPresenter::ListOnShow() const
{
    if (currentList_ < 0 || currentList_ >= int(buttons_.size()))
        return 0;
    // Turns the button index into a list index. The two differ: in baseball LocatePlayer picks
    // button 15 for list 1.
    return ListButtons::ListIndex(buttons_[size_t(currentList_)].button);
}

// ---- start-up

void ProjectionsPresenter::Form_Load()
{
    // Each step of the load ignores its own failure: it is logged and the next step runs.
    const auto step = [](const std::function<void()>& run) {
        // Catches rt::Error alone; an exception of another type ends the load.
        try {
            run();
        } catch (const rt::Error& e) {
            Calculations::WriteErrorLog(QStringLiteral("frmProjections.Form_Load"), e);
        }
    };
    DataCheck::DebugBox(QStringLiteral("Loading projections"));
    // Set before the first step and cleared after the last, so that changes made by the load are
    // not taken for the user's.
    loading_ = true;
    frozenState_ = false;
    step([&] { detailArea_->Reset(1, QStringLiteral("$")); });
    currentList_ = 0;
    DataCheck::DebugMessage(QStringLiteral("7"));
    step([&] { filter_.ReadStripeColor(); });
    step([&] {
        const QString showHide =
            Settings().GetSetting(appName, settingsSection, QStringLiteral("showhide"), QStringLiteral("True"));
        // "False" in any letter case or "0" hides the detail area; other values, and a missing
        // setting, leave it shown. ShowDetails also writes the setting back, so a stored "0"
        // becomes "False".
        if (showHide.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || showHide == QLatin1String("0"))
            ShowDetails(false);
    });
    DataCheck::DebugMessage(QStringLiteral("8"));
    // With loading_ set this returns at once, and the UnFreeze further down just clears the busy
    // pointer.
    step([&] { Freeze(); });
    step([&] {
        // Out of season the games are last season's: season 2024 gives "2023".
        gamesCaption_ = League().InSeason() >= 1 ? Edition::SeasonText() : QString::number(Edition::Season() - 1);
    });
    DataCheck::DebugMessage(QStringLiteral("9"));
    step([&] { filter_.ReadCheckBoxes(); });
    DataCheck::DebugMessage(QStringLiteral("10"));
    DataCheck::DebugBox(Edition::IsBaseball() ? QStringLiteral("2.1.B") : QStringLiteral("2.1.F"));
    // Must come before FormInitialize, which filters by the caption of the button on show.
    step([&] { setupLists(); });
    DataCheck::DebugMessage(QStringLiteral("11"));
    for (int16_t t = 0; t < int16_t(grids_.size()); ++t) {
        DataCheck::DebugBox(QStringLiteral("4: ") + QString::number(t));
        grids_[size_t(t)].Options().ScrollTrack = true;
        // The visibility is settled before FormInitialize because MarkListSized and withoutDrawing
        // act on visible grids.
        gridVisible_[size_t(t)] = t == 0;
    }
    DataCheck::DebugMessage(QStringLiteral("12"));
    // Built in a step of its own, so a failure here is logged apart from the list set-up.
    step([&] { loader_.recalculation(); });
    // Football recalculates at each load, baseball only when InSeason is 0; otherwise the row
    // items alone are calculated.
    step([&] { FormInitialize(!Edition::IsBaseball() || League().InSeason() == 0); });
    DataCheck::DebugMessage(QStringLiteral("13"));
    step([&] {
        // The grids have their columns only after FormInitialize, so the lookup waits until here.
        // The league's fantasy system decides between FP and TPX.
        detailArea_->SetLastCol(PlayerGrid(0).ColIndex(
            leagueText("fantasySystem") == QLatin1String("fantasy") ? QStringLiteral("FP") : QStringLiteral("TPX")));
    });
    for (int16_t t = 0; t < int16_t(grids_.size()); ++t) {
        DataCheck::DebugBox(QStringLiteral("5: ") + QString::number(t));
        grids_[size_t(t)].Options().ExplorerBar = 5;
    }
    DataCheck::DebugMessage(QStringLiteral("14"));
    step([&] { UnFreeze(); });
    DataCheck::DebugMessage(QStringLiteral("50"));
    // Cleared while loading_ is still set, so the window opens with no edits to save.
    editing_.SetUnsavedEdits(false);
    loading_ = false;
    DataCheck::DebugMessage(QStringLiteral("51"));
    view().ControlsChanged();
    DataCheck::DebugMessage(QStringLiteral("52"));
    DataCheck::DebugBox(QStringLiteral("Done Loading projections"));
}

void ProjectionsPresenter::setupLists()
{
    const std::vector<ListButton>& designed = ListButtons::ForEdition();
    buttons_.clear();
    tabStrip_.clear();
    // All the buttons are made first, without caption and not visible, because AddListTab fills in
    // a button that must already exist.
    for (const ListButton& button : designed)
        buttons_.push_back({{QString(), QString(), button.left, button.width}, false, false});
    for (size_t i = 0; i < designed.size(); ++i)
        AddListTab(int16_t(i + 1), designed[i].key, designed[i].caption);
    layout_.listButtonPlaces.clear();
    layout_.listButtonHidden.clear();
    // The layout gets buttonSlots entries, however many buttons the edition has; a slot without a
    // button is an empty rectangle marked hidden. Places and hidden flags must keep the same
    // index.
    for (int i = 0; i < ListButtons::buttonSlots; ++i) {
        const bool used = i < int(buttons_.size());
        layout_.listButtonPlaces.push_back(used ? ProjectionsLayout::Rect{buttons_[size_t(i)].button.left, 75,
                                                                     buttons_[size_t(i)].button.width, 300}
                                           : ProjectionsLayout::Rect{});
        layout_.listButtonHidden.push_back(!used);
    }
    layout_.listButtons = layout_.listButtonPlaces;
}

void ProjectionsPresenter::AddListTab(int16_t index, const QString& key, const QString& caption)
{
    // The index counts from 1, so 1 means the first tab and button 0. A position beyond the
    // strip's end puts the tab last, while the button must exist or at() throws.
    const size_t at = std::min(size_t(index - 1), tabStrip_.size());
    tabStrip_.insert(tabStrip_.begin() + std::ptrdiff_t(at), {key, caption});
    ButtonState& button = buttons_.at(size_t(index - 1));
    button.button.key = key;
    button.button.caption = caption;
    button.visible = true;
}

void ProjectionsPresenter::MarkListSized(int16_t list)
{
    // A hidden list is left unmarked; ShowList marks it once its grid is visible.
    if (gridVisible_[size_t(list)] && !listSized_[size_t(list)])
        listSized_[size_t(list)] = true;
}

// ---- freezing and showing lists

void ProjectionsPresenter::Freeze()
{
    if (loading_)
        return;
    view().SetBusyPointer(true);
    // A flag, not a count: one UnFreeze ends the freeze however often Freeze was called.
    frozenState_ = true;
    // No pending events run here: a freeze begins a long operation, and a handler run in its
    // middle (a backup, a league switch) would find the lists half done.
    for (grid::GridModel& grid : grids_)
        grid.SetRedraw(grid::RedrawMode::Off);
}

void ProjectionsPresenter::UnFreeze()
{
    if (loading_) {
        view().SetBusyPointer(false);
        return;
    }
    // Drawing goes on for every grid, the hidden ones included, whatever mode it had before the
    // freeze.
    for (grid::GridModel& grid : grids_)
        grid.SetRedraw(grid::RedrawMode::On);
    view().SetBusyPointer(false);
    frozenState_ = false;
}

void ProjectionsPresenter::ListButtonClick(int buttonIndex)
{
    // Declared before the freeze, so it is destroyed after it: the lists draw again before the
    // pointer is finally reset.
    BusyPointer busy(view());
    FreezeScope freeze(*this);
    // No pending window events run before the switch, as in Freeze: a handler let in here (a
    // backup, a league switch) would find the lists frozen and half shown.
    ShowList(buttonIndex);
}

void ProjectionsPresenter::ShowList(int buttonIndex)
{
    if (buttonIndex < 0 || buttonIndex >= int(buttons_.size()))
        return;
    // The pressed marks are set before the early return below, so a click on the button already on
    // show leaves it pressed.
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i].pressed = int(i) == buttonIndex;
    view().ControlsChanged();
    // Activate's first call in football normally ends here, because button 0 is already the
    // current one.
    if (buttonIndex == currentList_ || buttons_[size_t(buttonIndex)].button.caption == captionOnShow())
        return;
    const QString caption = buttons_[size_t(buttonIndex)].button.caption;
    const int16_t list = Converters::PlayerTypeFromPosition(caption);
    // ListOnShow depends on currentList_, so the old list has to be read before the next line
    // changes it.
    const int16_t previousList = ListOnShow();
    currentList_ = buttonIndex;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        gridVisible_[size_t(t)] = t == list;
        grids_[size_t(t)].SetRedraw(grid::RedrawMode::Off);
    }
    grid::GridModel& grid = PlayerGrid(list);
    if (!loading_)
        view().FocusGrid(list);
    InSeasonModule::SetColumnIndexes(table(list), gStatPeriod);
    // The sort is needed only when another list comes up with values newer than its last sort. Two
    // buttons of the same list differ just in the rows shown, which the filter after this block
    // handles.
    if ((previousList != list || loading_) && !SortState(list).listSorted) {
        ApplyListSort(list);
        ApplyRowFilter(list, caption, true);
    }
    ApplyRowFilter(list, caption, false);
    MarkListSized(list);
    view().HideColumnChooser();
    panes().Setup(list);
    // Selecting row 1 would call RowChanged and show that player, although the filter may have
    // hidden him. The first row really shown is found further down.
    rowChangeOff_ = true;
    // Row 0 is the heading, so a list with one row has no player to select.
    if (grid.Rows() > 1 && grid.Cols() > 0)
        grid.Select(1, 0, 1, grid.Cols() - 1);
    // Nor after the row selection: the new list is not yet drawn nor its details shown.
    rowChangeOff_ = false;
    grid.SetRedraw(grid::RedrawMode::On);
    grid.Refresh();
    grid.SetTopRow(1);
    // The detail area shows the list's first player on show, not the last list's player.
    const int shown = DetailArea::FirstShownRow(grid);
    // No row shown, as when the filter hides every player, leaves the details as they are.
    if (shown > 0 && !loading_)
        details().ShowPlayerDetails(list, shown, detailArea_->lastCol());
    ProjectionsLayout::ArrangeDetailArea(layout_, Edition::IsBaseball());
    view().ControlsChanged();
}

void ProjectionsPresenter::redraw(int16_t index)
{
    int16_t list = index;
    // -1 stands for the list of the last right-click on a player with overrides, and for list 0 if
    // there is none. With revertList_ at 1, redraw(-1) redraws list 1.
    if (list == -1)
        list = int16_t(revertList_);
    if (list == -1)
        list = 0;
    try {
        // Another list stays marked unsorted and is sorted by ShowList.
        if (list == ListOnShow() && !SortState(list).listSorted) {
            InSeasonModule::SetColumnIndexes(table(list), gStatPeriod);
            ApplyListSort(list);
        }
        ApplyRowFilter(list, captionOnShow(), true);
        PlayerGrid(list).Refresh();
    } catch (const rt::Error& e) {
        Calculations::WriteErrorLog(QStringLiteral("frmProjections.redraw"), e);
    }
}

void ProjectionsPresenter::RedrawViews(int16_t list)
{
    grid::GridModel& grid = PlayerGrid(list);
    const PlayerS& players = table(list);
    // Grid and table columns are matched by number; the smaller count keeps the loop inside both.
    const int cols = std::min(players.cols(), grid.Cols());
    for (int c = 0; c < cols; ++c) {
        const ColumnInfo& info = players.colInfo(c);
        // A system column stays hidden even when the view would show it.
        grid.SetColHidden(c, !info.VisibleInView() || info.SystemCol());
    }
}

void ProjectionsPresenter::NewCalcType()
{
    FreezeScope freeze(*this);
    const QString periodName = InSeasonModule::GetPeriodName(gStatPeriod);
    // Out of season there is no period to switch, so caption, sort and columns stay as they are.
    if (League().InSeason() <= 0)
        return;
    caption_ = periodName;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        PlayerS& players = table(t);
        // The order matters: the indexes must be this table's when the columns are recomputed and
        // when VAM is read from the shared gColumnIndexes.
        InSeasonModule::SetColumnIndexes(players, gStatPeriod);
        sorting_.SortState(t).listSorted = false;
        players.RecomputeColumns();
        const int32_t vam = gColumnIndexes.VAM;
        if (vam == -1)
            Messages().ShowMessage(QStringLiteral("No vam column!"), 0, QString(), 0);
        // The list on show is sorted by VAM at once; the others were marked unsorted above and
        // wait for ShowList.
        if (t == ListOnShow()) {
            PlayerGridSort(t, vam, -1);
            ApplyRowFilter(t, captionOnShow(), true);
            if (PlayerGrid(t).Rows() > 1)
                PlayerGrid(t).SetRow(1);
        }
        RedrawViews(t);
    }
    view().ControlsChanged();
}

void ProjectionsPresenter::Activate()
{
    // Once the details were shown, the window is shown again with the list and row left.
    if (detailArea_->detailReady())
        return;
    DataCheck::DebugMessage(QStringLiteral("71"));
    // Button 0 unless baseball has a button captioned "All Batters".
    int first = 0;
    if (Edition::IsBaseball())
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (buttons_[i].button.caption == QLatin1String("All Batters"))
                first = int(i);
    ShowList(first);
    DataCheck::DebugMessage(QStringLiteral("72"));
    grid::GridModel& grid = PlayerGrid(0);
    int lastRow = detailArea_->lastRow();
    // When the filter has hidden the remembered row, the first row on show takes its place. The
    // range test comes first, so RowHidden is not asked about a row the list no longer has.
    if (lastRow < grid.Rows() && grid.RowHidden(lastRow))
        lastRow = DetailArea::FirstShownRow(grid);
    if (lastRow > 0 && lastRow < grid.Rows() && grid.Rows() > 1) {
        grid.SetRow(lastRow);
        details().ShowPlayerDetails(0, lastRow, detailArea_->lastCol());
    }
    DataCheck::DebugMessage(QStringLiteral("73"));
}

void ProjectionsPresenter::RowChanged(int16_t list, int newRow, int newCol)
{
    // Leaves out the selections that ShowList and LocatePlayer make themselves; they show the
    // details once, when they are done.
    if (rowChangeOff_ || loading_)
        return;
    details().ShowPlayerDetails(list, newRow, newCol);
}

// ---- the player menu

void ProjectionsPresenter::MouseDown(int16_t list, int button)
{
    // MouseDown prepares what MouseUp uses: it makes the row current and notes whether the player
    // has overrides.
    if (loading_ || ProcessingModule::IsProcessing() || button != 2)
        return;
    grid::GridModel& grid = PlayerGrid(list);
    const int row = grid.MouseRow();
    const int32_t markerCol = userOverridesCol_[size_t(list)];
    // A press on the heading row or outside the rows keeps the last choice.
    if (row <= 0 || row >= grid.Rows() || markerCol < 0)
        return;
    menuRow_ = row;
    grid.SetRow(row);
    // The marker column holds 1 for a player with overrides. Otherwise revertList_ becomes -1, and
    // MouseUp opens the menu without the revert entry.
    revertList_ = rt::Val(grid.TextMatrix(row, markerCol)) == 1 ? list : -1;
}

void ProjectionsPresenter::MouseUp(int16_t list, int button)
{
    grid::GridModel& grid = PlayerGrid(list);
    const int row = grid.MouseRow();
    PlayerMenuPopup* popup = view().MenuPopup();
    if (loading_ || button != 2 || row <= 0 || row >= grid.Rows() || !popup)
        return;
    const PlayerS& players = table(list);
    // The grid's row number is used on the table as well, which works because the table is the
    // grid's data source.
    GuiHelper::ShowPlayerPopupMenu(*this, *popup, int32_t(rt::Val(players.TextMatrix(row, players.ColIndex(QStringLiteral("playerId"))))),
                                   players.TextMatrix(row, posCol_[size_t(list)]),
                                   revertList_ >= 0 ? GuiHelper::extraRevert : int16_t(-1), QString());
}

void ProjectionsPresenter::DraftSelectedPlayer()
{
    const int16_t list = ListOnShow();
    const grid::GridModel& grid = grids_[size_t(list)];
    const PlayerS& players = table(list);
    const int row = grid.SelectedRow(0);
    // Opens the same menu as a right-click but without the revert entry, and only for a player
    // whose Drafted cell is empty.
    PlayerMenuPopup* popup = view().MenuPopup();
    if (!view().IsShown() || row < 1 || !popup ||
        !players.TextMatrix(row, players.ColIndex(QStringLiteral("Drafted"))).isEmpty())
        return;
    GuiHelper::ShowPlayerPopupMenu(*this, *popup, int32_t(rt::Val(players.TextMatrix(row, players.ColIndex(QStringLiteral("playerId"))))),
                                   players.TextMatrix(row, posCol_[size_t(list)]), -1, QString());
}

void ProjectionsPresenter::SetBusyPointer(bool busy)
{
    view().SetBusyPointer(busy);
}

QString ProjectionsPresenter::PlayerSelected() const
{
    const int16_t list = ListOnShow();
    const grid::GridModel& grid = grids_[size_t(list)];
    const PlayerS& players = table(list);
    const int row = grid.SelectedRow(0);
    // An empty result means that no player can be taken: the window or list is hidden, no row is
    // selected or, as tested next, the player is already drafted.
    if (!gridVisible_[size_t(list)] || !view().IsShown() || row <= 0)
        return QString();
    if (!players.TextMatrix(row, players.ColIndex(QStringLiteral("Drafted"))).isEmpty())
        return QString();
    return players.TextMatrix(row, players.ColIndex(QStringLiteral("PLAYER")));
}

// ---- locating

int ProjectionsPresenter::FindPlayerRow(int16_t list, int32_t playerId) const
{
    return GuiHelper::FindPlayerRow(grids_[size_t(list)], playerId);
}

void ProjectionsPresenter::LocatePlayer(const QString& playerId)
{
    if (ProcessingModule::IsProcessing())
        return;
    BusyPointer busy(view());
    const int32_t id = int32_t(rt::Val(playerId));
    const int32_t type = PlayerModule::GetPlayerTypeIndex(id);
    // A player no table holds leaves the window as it is.
    if (type < 0 || type >= gPlayerTypeCount)
        return;
    const int16_t list = int16_t(type);
    grid::GridModel& grid = PlayerGrid(list);
    // Tested before anything is switched, so a player without a row leaves the list on show
    // unchanged.
    int row = FindPlayerRow(list, id);
    if (row < 1)
        return;
    InSeasonModule::SetColumnIndexes(table(list), gStatPeriod);
    const QString position = grid.TextMatrix(row, posCol_[size_t(list)]);
    if (!Edition::IsBaseball()) {
        const QString label = Converters::PositionLabel(position);
        // A list button is chosen by the position's label. If no caption matches, the list on show
        // stays.
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (buttons_[i].button.caption == label) {
                ShowList(int(i));
                break;
            }
    } else {
        const int16_t playerType = Converters::PlayerTypeFromPosition(position);
        // These are button indexes, not list indexes: button 15 for player type 1 and button 14
        // for the others. They depend on the order of the edition's buttons.
        const int wanted = playerType == 1 ? 15 : 14;
        if (currentList_ != wanted)
            ShowList(wanted);
    }
    // ShowList may have sorted the list, so the row found earlier can now hold another player: row
    // 12 before the sort may be row 3 after it.
    row = FindPlayerRow(list, id);
    {
        grid::RedrawScope noDrawing(grid);
        // Held back so that the details are shown once, by the explicit call below, and not by the
        // selection too.
        rowChangeOff_ = true;
        grid.Select(row, 1, row, grid.Cols() - 1);
        rowChangeOff_ = false;
        grid.SetTopRow(row);
    }
    // Drawing is turned on outright, whatever mode the grid had when this began.
    grid.SetRedraw(grid::RedrawMode::On);
    // The detail area shows the player located, as a click on his row would, also when his row
    // was this grid's current row already.
    if (row >= 1 && !loading_) {
        details().ShowPlayerDetails(list, row, 1);
        view().ShowRowSelected(list, row);
    }
    view().BringToFront();
}

void ProjectionsPresenter::LocatePlayerSelectImpact(const QString& playerId)
{
    LocatePlayer(playerId);
    // btnHideTopClick toggles the detail area, so it is called only when the area is hidden;
    // otherwise it would close it.
    if (!DetailsVisible())
        btnHideTopClick();
    panes().ChangeTab(QStringLiteral("Impact"));
}

void ProjectionsPresenter::LocatePlayerTypePosAndRowInGrid(int32_t playerId, int32_t& list, QString& position,
                                                           int32_t& row) const
{
    // The output parameters are also the loop counters. When no list holds the player, list ends
    // at gPlayerTypeCount, row at the last list's row count, and position is unchanged; so callers
    // must check list before using row. With two lists, the second of 301 rows, that is list 2 and
    // row 301.
    row = 0;
    for (list = 0; list < gPlayerTypeCount; ++list) {
        const PlayerS& players = table(int16_t(list));
        const int32_t idCol = players.ColIndex(QStringLiteral("playerId"));
        const int32_t posCol = players.ColIndex(QStringLiteral("POS"));
        const int rows = grids_[size_t(list)].Rows();
        for (row = 1; row < rows; ++row)
            if (rt::Val(players.TextMatrix(row, idCol)) == playerId) {
                position = players.TextMatrix(row, posCol);
                return;
            }
    }
}

// ---- application events

void ProjectionsPresenter::SettingsChangedEvent()
{
    // During the load the columns may not be bound yet, and the load sets the lists up itself.
    if (loading_)
        return;
    panes().Resize();
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        RedrawViews(t);
}

void ProjectionsPresenter::moveTier(AppEventClass& record, int delta)
{
    // Keeps the count of players still available in each tier and list. Drafting or freezing takes
    // one away and the reverse puts one back, so each change needs its matching opposite to keep
    // the counts right.
    const int16_t list = Converters::PlayerTypeFromPosition(record.position);
    const int row = FindPlayerRow(list, record.playerId);
    const PlayerS& players = table(list);
    const int32_t percentileCol = players.ColIndex(QStringLiteral("Percentile"));
    if (row < 1 || percentileCol < 0)
        return;
    const auto percentile = rt::ParseNumber(players.TextMatrix(row, percentileCol));
    // A percentile that is not a number belongs to no tier, so no count moves.
    if (!percentile)
        return;
    const int16_t tier = Calculations::PercentileTier(*percentile);
    // Tiers count from 1 and the array from 0: a draft in tier 3 lowers the entry at index 2 by
    // one.
    Calculations::gTierAvailable[size_t(tier - 1)][size_t(list)] += int16_t(delta);
}

void ProjectionsPresenter::BeforePlayerDraftedEvent(AppEventClass& record)
{
    moveTier(record, -1);
}

void ProjectionsPresenter::BeforePlayerUnDraftedEvent(AppEventClass& record)
{
    moveTier(record, +1);
}

void ProjectionsPresenter::BeforePlayerFrozenEvent(AppEventClass& record)
{
    // A frozen player is no longer available, so he counts like a drafted one.
    moveTier(record, -1);
}

void ProjectionsPresenter::BeforePlayerUnFrozenEvent(AppEventClass& record)
{
    moveTier(record, +1);
}

void ProjectionsPresenter::PlayerDraftedEvent(AppEventClass& record)
{
    // The list's row is updated before the panes are told of the pick.
    filter_.ShowDrafted(record, true);
    panes().PlayerDraftedEvent(record);
    PlayerGrid(Converters::PlayerTypeFromPosition(record.position)).SetRedraw(grid::RedrawMode::On);
}

void ProjectionsPresenter::PlayerUnDraftedEvent(AppEventClass& record)
{
    filter_.ShowDrafted(record, false);
    panes().PlayerUnDraftedEvent(record);
}

void ProjectionsPresenter::FilterChangedEvent()
{
    // Just the list on show is filtered now; ShowList applies the filter to another list when it
    // comes up.
    ApplyRowFilter(ListOnShow(), captionOnShow(), true);
}

void ProjectionsPresenter::PlayerListUpdatedEvent(AppEventClass& record)
{
    // The event carries no row, so -1 is passed in its place.
    UpdatePlayerColor(record.playerId, Converters::PlayerTypeFromPosition(record.position), -1);
}

// ---- detail area and layout

void ProjectionsPresenter::btnHideTopClick()
{
    // The focus moves to the list first, so it does not stay in a detail area that is about to be
    // hidden.
    view().FocusGrid(ListOnShow());
    ShowDetails(!DetailsVisible());
    view().ControlsChanged();
}

void ProjectionsPresenter::ShowDetails(bool visible)
{
    ProjectionsLayout::ShowDetails(layout_, visible);
    // Form_Load reads this setting back, so the choice lasts to the next start.
    Settings().SaveSetting(appName, settingsSection, QStringLiteral("showhide"),
                           visible ? QStringLiteral("True") : QStringLiteral("False"));
}

void ProjectionsPresenter::Resize(grid::Twips scaleWidth, grid::Twips scaleHeight)
{
    // The layout reads these flags to place and wrap the buttons, so they are brought up to date
    // first. Slots beyond the last button count as hidden.
    for (size_t i = 0; i < layout_.listButtonHidden.size(); ++i)
        layout_.listButtonHidden[i] = i >= buttons_.size() || !buttons_[i].visible;
    ProjectionsLayout::Resize(layout_, scaleWidth, scaleHeight, Edition::IsBaseball());
    // The panes are moved after the layout, because their rectangle is worked out there.
    panes().Move({layout_.topProjCtl.left, layout_.topProjCtl.top, layout_.topProjCtl.width,
                          layout_.topProjCtl.height});
}

void ProjectionsPresenter::ChooseColumns()
{
    if (!view().IsShown())
        return;
    const int16_t list = ListOnShow();
    view().ShowColumnChooser(list, PlayerGrid(list));
}

void ProjectionsPresenter::HideChooseColumns()
{
    view().HideColumnChooser();
}

int ProjectionsPresenter::lastRow() const
{
    return detailArea_->lastRow();
}

int ProjectionsPresenter::lastCol() const
{
    return detailArea_->lastCol();
}
