#include "projections/ProjectionsPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Calculations.h"
#include "common/DataCheck.h"
#include "common/DatabaseSettings.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProcessingModule.h"
#include "common/ProgramOptions.h"
#include "common/ProgramGlobals.h"
#include "common/SettingsStore.h"
#include "draft/DraftModule.h"
#include "draft/engine/GuiHelper.h"
#include "draft/engine/Keepers.h"
#include "draft/engine/RosterBoardWindow.h"
#include "draft/engine/RosterList.h"
#include "gridui/ExcelExport.h"
#include "gridui/KeyState.h"
#include "gridui/PercentileColors.h"
#include "gridui/playermenu/PlayerPopupMenu.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "platform/database/Recordset.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonCalcs.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerOverrides.h"
#include "players/PlayerS.h"
#include "platform/xlsx/Workbook.h"
#include "projections/DetailArea.h"
#include "projections/ListsWorkbook.h"
#include "projections/PlayerFlags.h"
#include "projections/ProjectionsView.h"
#include "shell/MainFormPresenter.h"
#include "shell/ShellStatusBar.h"
#include "valuation/engine/BBCalculations.h"
#include "valuation/engine/Calculations.h"
#include "valuation/engine/FBCalculations.h"
#include "valuation/engine/InflationModule.h"

#include <cmath>

namespace {

const QString appName = QStringLiteral("Quorvantel");
const QString settingsSection = QStringLiteral("Settings");
// The two check boxes keep their settings under the baseball edition's name in both editions.
const QString draftAppName = QStringLiteral("QuorvantelBB");
const QString draftSection = QStringLiteral("Setting");

ProjectionsView nullView;
DetailPanes emptyPanes;

QString leagueText(const char* key)
{
    return rt::CStr(League().val(QLatin1String(key)));
}

// F2 is Quick Draft's key: while it is held, edits of the lists do nothing.
bool quickDraftKeyDown()
{
    constexpr int32_t vkF2 = 0x71;
    return Keys().IsKeyDown(vkF2);
}

bool isNumericText(const QString& text)
{
    return rt::ParseNumber(text).has_value();
}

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

// The recalculation's event seam: while the window loads, "RecalcCompleted" goes nowhere.
class ProjectionsPresenter::LoadingEvents : public AppEventRaiser {
public:
    explicit LoadingEvents(const ProjectionsPresenter& owner) : owner_(owner) {}
    void BroadcastAppEvent(const void*, const QString& eventName, AppEventClass& record) override
    {
        if (!owner_.Loading())
            AppEvents().BroadcastAppEvent(&owner_, eventName, record);
    }

private:
    const ProjectionsPresenter& owner_;
};

// Freezes the window for the scope unless it is frozen already, and unfreezes only what it froze,
// also when the work fails.
class ProjectionsPresenter::FreezeScope {
public:
    explicit FreezeScope(ProjectionsPresenter& owner) : owner_(owner), froze_(!owner.frozenState_)
    {
        if (froze_)
            owner_.Freeze();
    }
    ~FreezeScope()
    {
        if (froze_)
            owner_.UnFreeze();
    }
    FreezeScope(const FreezeScope&) = delete;
    FreezeScope& operator=(const FreezeScope&) = delete;

private:
    ProjectionsPresenter& owner_;
    bool froze_;
};

class ProjectionsPresenter::BusyPointer {
public:
    explicit BusyPointer(ProjectionsView& view) : view_(view) { view_.SetBusyPointer(true); }
    ~BusyPointer() { view_.SetBusyPointer(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    ProjectionsView& view_;
};

ProjectionsPresenter::ProjectionsPresenter(ProjectionsView* view, const QString& lookupFolder)
    : view_(view),
      lookupFolder_(lookupFolder),
      detailArea_(std::make_unique<DetailArea>(*this)),
      recalcEvents_(std::make_unique<LoadingEvents>(*this))
{
    for (int16_t t = 0; t < int16_t(grids_.size()); ++t) {
        gridEvents_.push_back(std::make_unique<GridEvents>(*this, t));
        grids_[size_t(t)].AddListener(gridEvents_.back().get());
        grids_[size_t(t)].Options().Name = QStringLiteral("PlayerGrid");
    }
    gridVisible_[0] = true;
}

ProjectionsPresenter::~ProjectionsPresenter()
{
    for (size_t t = 0; t < grids_.size(); ++t) {
        grids_[t].RemoveListener(gridEvents_[t].get());
        grids_[t].SetFlexDataSource(nullptr);
    }
}

void ProjectionsPresenter::SetDetailPanes(DetailPanes* panes)
{
    panes_ = panes;
}

void ProjectionsPresenter::SetPlayerDetails(PlayerDetails* details)
{
    details_ = details;
}

PlayerS& ProjectionsPresenter::table(int16_t list) const
{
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
    if (currentList_ < 0 || currentList_ >= int(buttons_.size()))
        return QString();
    return buttons_[size_t(currentList_)].button.caption;
}

int16_t ProjectionsPresenter::ListOnShow() const
{
    if (currentList_ < 0 || currentList_ >= int(buttons_.size()))
        return 0;
    return ListButtons::ListIndex(buttons_[size_t(currentList_)].button);
}

// ---- start-up

void ProjectionsPresenter::Form_Load()
{
    DataCheck::DebugBox(QStringLiteral("Loading projections"));
    loading_ = true;
    advancedGridReady_ = false;
    frozenState_ = false;
    detailArea_->Reset(1, QStringLiteral("$"));
    currentList_ = 0;
    DataCheck::DebugMessage(QStringLiteral("7"));
    readStripeColor();
    const QString showHide = Settings().GetSetting(appName, settingsSection, QStringLiteral("showhide"), QStringLiteral("True"));
    if (showHide.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || showHide == QLatin1String("0"))
        ShowDetails(false);
    DataCheck::DebugMessage(QStringLiteral("8"));
    Freeze();
    gamesCaption_ = League().InSeason() >= 1 ? Edition::SeasonText() : QString::number(Edition::Season() - 1);
    DataCheck::DebugMessage(QStringLiteral("9"));
    chkHideDrafted_ = DraftModule::GetHideDrafted();
    DataCheck::DebugMessage(QStringLiteral("10"));
    DataCheck::DebugBox(Edition::IsBaseball() ? QStringLiteral("2.1.B") : QStringLiteral("2.1.F"));
    setupLists();
    DataCheck::DebugMessage(QStringLiteral("11"));
    for (int16_t t = 0; t < int16_t(grids_.size()); ++t) {
        DataCheck::DebugBox(QStringLiteral("4: ") + QString::number(t));
        grids_[size_t(t)].Options().ScrollTrack = true;
        gridVisible_[size_t(t)] = t == 0;
    }
    DataCheck::DebugMessage(QStringLiteral("12"));
    recalculation();
    const bool recalc = !Edition::IsBaseball() || League().InSeason() == 0;
    try {
        FormInitialize(recalc);
    } catch (const rt::Error& e) {
        // The load goes on without the values; the log says why.
        Calculations::WriteErrorLog(QStringLiteral("frmProjections.Form_Load"), e);
    }
    DataCheck::DebugMessage(QStringLiteral("13"));
    detailArea_->SetLastCol(PlayerGrid(0).ColIndex(
        leagueText("fantasySystem") == QLatin1String("fantasy") ? QStringLiteral("FP") : QStringLiteral("TPX")));
    for (int16_t t = 0; t < int16_t(grids_.size()); ++t) {
        DataCheck::DebugBox(QStringLiteral("5: ") + QString::number(t));
        grids_[size_t(t)].Options().ExplorerBar = 5;
    }
    DataCheck::DebugMessage(QStringLiteral("14"));
    UnFreeze();
    DataCheck::DebugMessage(QStringLiteral("50"));
    unsavedEdits_ = false;
    loading_ = false;
    loadComplete_ = true;
    DataCheck::DebugMessage(QStringLiteral("51"));
    view().ControlsChanged();
    DataCheck::DebugMessage(QStringLiteral("52"));
    DataCheck::DebugBox(QStringLiteral("Done Loading projections"));
}

void ProjectionsPresenter::readStripeColor()
{
    // The modern systems' choice: the colour of inactive window borders, written back as before.
    constexpr grid::OleColor inactiveBorder = 0x8000000B;
    stripeColor_ = inactiveBorder;
    Settings().SaveSetting(appName, settingsSection, QStringLiteral("StripeColor"),
                           QString::number(int32_t(inactiveBorder)));
}

void ProjectionsPresenter::setupLists()
{
    buttons_.clear();
    for (const ListButton& button : ListButtons::ForEdition())
        buttons_.push_back({button, true, false});
    chkMLBRosteredVisible_ = Edition::IsBaseball();
    if (Edition::IsBaseball())
        mlbRosteredOnly_ = Settings().GetSetting(draftAppName, draftSection, QStringLiteral("mlbRostered"),
                                                 QStringLiteral("0")) == QLatin1String("1");
    layout_.listButtons.clear();
    layout_.listButtonHidden.clear();
    for (int i = 0; i < ListButtons::buttonSlots; ++i) {
        const bool used = i < int(buttons_.size());
        layout_.listButtons.push_back(used ? ProjectionsLayout::Rect{buttons_[size_t(i)].button.left, 75,
                                                                     buttons_[size_t(i)].button.width, 300}
                                           : ProjectionsLayout::Rect{});
        layout_.listButtonHidden.push_back(!used);
    }
}

void ProjectionsPresenter::FormInitialize(bool Recalc)
{
    DataCheck::DebugBox(QStringLiteral("FI 1"));
    InitSortButtons(leagueText("fantasySystem"), leagueText("leagueType"));
    DataCheck::DebugBox(QStringLiteral("FI 2"));
    if (gDebugWord == QLatin1String("debug3"))
        Messages().ShowMessage(QStringLiteral("FormInitialze"), 0, QString(), 0);
    InflationModule::LoadInflation();
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        const QString trace = QStringLiteral("FI 3.") + QString::number(t);
        InSeasonModule::SetColumnIndexes(table(t), gStatPeriod);
        DataCheck::DebugBox(trace + QStringLiteral(".1"));
        sortState_[size_t(t)].listSorted = false;
        SetupPlayers(t);
        DataCheck::DebugBox(trace + QStringLiteral(".2"));
        userOverridesCol_[size_t(t)] = table(t).ColIndex(QStringLiteral("UserOverrides"));
        DataCheck::DebugBox(trace + QStringLiteral(".3"));
        posCol_[size_t(t)] = table(t).ColIndex(QStringLiteral("POS"));
        DataCheck::DebugBox(trace + QStringLiteral(".4"));
        markListSized(t);
    }
    ReadAAV();
    DataCheck::DebugBox(QStringLiteral("FI 4"));
    InSeasonModule::SetColumnIndexes(table(0), gStatPeriod);
    DataCheck::DebugBox(QStringLiteral("FI 5"));
    details().ShowPlayerNotes(0, 1);
    DataCheck::DebugBox(QStringLiteral("FI 6"));
    DataCheck::DebugBox(QStringLiteral("FI 7"));
    if (Recalc) {
        this->Recalc();
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            InSeasonCalcs::SaveCalcChanges(table(t));
    } else {
        CalcRowItems();
    }
    InflationModule::ShowInflation(StatusBar());
    SortAndResizeGrids();
    DataCheck::DebugBox(QStringLiteral("FI 8"));
    details().DisplayLastPlayer();
    DataCheck::DebugBox(QStringLiteral("FI 9"));
    NewCalcType();
    if (gMainForm)
        gMainForm->UpdateTop100();
    view().ControlsChanged();
}

void ProjectionsPresenter::ReadAAV()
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
        const int32_t column = PlayerGrid(int16_t(type)).ColIndex(QStringLiteral("AAV$"));
        if (column >= 0)
            table(int16_t(type)).SetTextMatrixRawRow(record, column, rt::CStr(rt::Variant(entry.cost)));
    }
}

void ProjectionsPresenter::SetupPlayers(int16_t list)
{
    grid::GridModel& grid = PlayerGrid(list);
    PlayerS& players = table(list);
    const grid::RedrawMode redraw = grid.Redraw();
    grid.SetRedraw(grid::RedrawMode::Off);
    players.FormatGrid(grid);
    grid.SetFlexDataSource(&players.FlexDataSource());
    grid.Options().SelectionMode = 3;
    players.ConfigGrid(grid);
    grid.SetFixedCols(0);
    grid.Options().Editable = 2;
    PlayerOverrides::ReadOverrides(players, gSharedDb, QStringLiteral("UserOverrides"));
    PlayerOverrides::ReadOverrides(players, gLeagueDb, QStringLiteral("TeamUserOverrides"));
    grid.SetRedraw(redraw);
    if (redraw != grid::RedrawMode::Off)
        grid.Refresh();
}

// ---- freezing and showing lists

void ProjectionsPresenter::Freeze()
{
    if (loading_)
        return;
    view().SetBusyPointer(true);
    frozenState_ = true;
    for (grid::GridModel& grid : grids_)
        grid.SetRedraw(grid::RedrawMode::Off);
}

void ProjectionsPresenter::UnFreeze()
{
    if (loading_) {
        view().SetBusyPointer(false);
        return;
    }
    for (grid::GridModel& grid : grids_)
        grid.SetRedraw(grid::RedrawMode::On);
    view().SetBusyPointer(false);
    frozenState_ = false;
}

void ProjectionsPresenter::markListSized(int16_t list)
{
    if (gridVisible_[size_t(list)] && !listSized_[size_t(list)])
        listSized_[size_t(list)] = true;
}

void ProjectionsPresenter::ListButtonClick(int buttonIndex)
{
    BusyPointer busy(view());
    FreezeScope freeze(*this);
    ShowList(buttonIndex);
}

void ProjectionsPresenter::ShowList(int buttonIndex)
{
    if (buttonIndex < 0 || buttonIndex >= int(buttons_.size()))
        return;
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i].pressed = int(i) == buttonIndex;
    view().ControlsChanged();
    if (buttonIndex == currentList_ || buttons_[size_t(buttonIndex)].button.caption == captionOnShow())
        return;
    const QString caption = buttons_[size_t(buttonIndex)].button.caption;
    const int16_t list = Converters::PlayerTypeFromPosition(caption);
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
    if ((previousList != list || loading_) && !sortState_[size_t(list)].listSorted) {
        ApplyListSort(list);
        ApplyRowFilter(list, caption, true);
    }
    ApplyRowFilter(list, caption, false);
    view().HideColumnChooser();
    panes().Setup(list);
    rowChangeOff_ = true;
    if (grid.Rows() > 1 && grid.Cols() > 0)
        grid.Select(1, 0, 1, grid.Cols() - 1);
    rowChangeOff_ = false;
    grid.SetRedraw(grid::RedrawMode::On);
    grid.Refresh();
    grid.SetTopRow(1);
    // The detail area shows the list's first player on show, not the last list's player.
    const int shown = DetailArea::FirstShownRow(grid);
    if (shown > 0 && !loading_)
        details().ShowPlayerDetails(list, shown, detailArea_->lastCol());
    ProjectionsLayout::ArrangeDetailArea(layout_, Edition::IsBaseball());
    view().ControlsChanged();
}

void ProjectionsPresenter::redraw(int16_t index)
{
    int16_t list = index;
    if (list == -1)
        list = int16_t(revertList_);
    if (list == -1)
        list = 0;
    try {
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
    const int cols = std::min(players.cols(), grid.Cols());
    for (int c = 0; c < cols; ++c) {
        const ColumnInfo& info = players.colInfo(c);
        grid.SetColHidden(c, !info.VisibleInView() || info.SystemCol());
    }
}

void ProjectionsPresenter::NewCalcType()
{
    FreezeScope freeze(*this);
    const QString periodName = InSeasonModule::GetPeriodName(gStatPeriod);
    if (League().InSeason() <= 0)
        return;
    caption_ = periodName;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        PlayerS& players = table(t);
        InSeasonModule::SetColumnIndexes(players, gStatPeriod);
        sortState_[size_t(t)].listSorted = false;
        players.RecomputeColumns();
        const int32_t vam = gColumnIndexes.VAM;
        if (vam == -1)
            Messages().ShowMessage(QStringLiteral("No vam column!"), 0, QString(), 0);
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
    if (advancedGridReady_)
        return;
    DataCheck::DebugMessage(QStringLiteral("71"));
    int first = 0;
    if (Edition::IsBaseball())
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (buttons_[i].button.caption == QLatin1String("All Batters"))
                first = int(i);
    ShowList(first);
    DataCheck::DebugMessage(QStringLiteral("72"));
    grid::GridModel& grid = PlayerGrid(0);
    int lastRow = detailArea_->lastRow();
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
    if (rowChangeOff_ || loading_)
        return;
    advancedGridReady_ = true;
    details().ShowPlayerDetails(list, newRow, newCol);
}

// ---- sorting

void ProjectionsPresenter::PlayerGridSort(int16_t list, int col, int order)
{
    FreezeScope freeze(*this);
    table(list).SortBy(col, order == 2);
    sortState_[size_t(list)].listSorted = true;
    showSortMark(list, col, order == 2);
}

// The list's codes run the other way round from the grid's (2 is ascending here): the title shows
// the order the table now has.
void ProjectionsPresenter::showSortMark(int16_t list, int col, bool ascending)
{
    PlayerGrid(list).SetSortMark(col, ascending ? 1 : 2);
}

void ProjectionsPresenter::PlayerGrid_BeforeSort(int16_t list, int col, int order)
{
    ListSortState& s = sortState_[size_t(list)];
    s.sortCol2 = s.sortCol1;
    s.sortOrder2 = s.sortOrder1;
    s.sortCol1 = col;
    s.sortOrder1 = int16_t(order);
    s.secondaryLast = false;
    frozenState_ = false;
    PlayerGridSort(list, col, order);
    ApplyRowFilter(list, captionOnShow(), true);
}

void ProjectionsPresenter::InitSortButtons(const QString& fantasySystem, const QString& leagueType)
{
    sortLabels_ = SortBar::InitSortButtons(fantasySystem, leagueType);
    view().ControlsChanged();
}

void ProjectionsPresenter::SortButtonClick(int index)
{
    if (index < 0 || index >= SortBar::buttonCount)
        return;
    FreezeScope freeze(*this);
    const int16_t list = ListOnShow();
    InSeasonModule::SetColumnIndexes(table(list), gStatPeriod);
    if (const auto request = SortBar::RequestFor(sortLabels_[size_t(index)].caption, gColumnIndexes,
                                                 leagueText("fantasySystem")))
        SortFormBy(request->key1, request->ascending1, request->key2, request->ascending2);
    ApplyRowFilter(list, captionOnShow(), true);
}

void ProjectionsPresenter::SortFormBy(int32_t key1, bool ascending1, int32_t key2, bool ascending2)
{
    BusyPointer busy(view());
    const int16_t list = ListOnShow();
    ListSortState& s = sortState_[size_t(list)];
    s.sortCol1 = key1;
    s.sortOrder1 = ascending1 ? 2 : 1;
    s.sortOrder2 = ascending2 ? 2 : 1;
    table(list).SortBy(key1, ascending1);
    s.secondaryLast = key2 >= 0;
    if (key2 >= 0) {
        s.sortCol2 = key2;
        table(list).SortBy(key2, ascending2);
    }
    // The list now runs in key2's order when there is one.
    if (key2 >= 0)
        showSortMark(list, key2, ascending2);
    else
        showSortMark(list, key1, ascending1);
}

void ProjectionsPresenter::ApplyListSort(int16_t list)
{
    ListSortState& s = sortState_[size_t(list)];
    if (s.sortOrder1 == 0 || s.sortCol1 == -1) {
        s.sortCol1 = gColumnIndexes.VAM;
        s.sortOrder1 = 1;
    }
    if (s.secondaryLast && s.sortCol2 > 0) {
        PlayerGridSort(list, s.sortCol1, s.sortOrder1);
        PlayerGridSort(list, s.sortCol2, s.sortOrder2);
    } else {
        if (s.sortCol2 > 0)
            PlayerGridSort(list, s.sortCol2, s.sortOrder2);
        PlayerGridSort(list, s.sortCol1, s.sortOrder1);
    }
    s.listSorted = true;
}

void ProjectionsPresenter::Sort()
{
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        InSeasonModule::SetColumnIndexes(table(t), gStatPeriod);
        ApplyListSort(t);
    }
}

void ProjectionsPresenter::ResetSortColPositions()
{
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        InSeasonModule::SetColumnIndexes(table(t), gStatPeriod);
        ListSortState& s = sortState_[size_t(t)];
        s.sortCol1 = gColumnIndexes.VAM;
        s.sortOrder1 = 1;
        s.sortCol2 = -1;
        s.sortOrder2 = 1;
        s.secondaryLast = false;
    }
}

// ---- filter and colours

bool ProjectionsPresenter::hideDrafted() const
{
    return DraftModule::GetHideDrafted();
}

void ProjectionsPresenter::ApplyRowFilter(int16_t list, const QString& caption, bool updateColors)
{
    BusyPointer busy(view());
    RowFilter::Options options;
    options.stripeColor = stripeColor_;
    options.minPassing = gMinPassing;
    options.minRushing = gMinRushing;
    options.minReceiving = gMinReceiving;
    options.minAB = gMinAB;
    options.minIPP = gMinIPP;
    options.minIPRP = gMinIPRP;
    options.colorProjections = gColorProjections;
    options.percentileColor = [](double percentile) { return GuiUtility::PercentileColor(rt::Variant(percentile)); };
    options.hideDrafted = hideDrafted();
    options.mlbRosteredOnly = mlbRosteredOnly_;
    if (Edition::IsBaseball())
        options.positionEligibility = int32_t(rt::Val(leagueText("positionEligibility")));
    const RowFilter::Problems problems =
        RowFilter::Apply(PlayerGrid(list), table(list), list, caption, updateColors, options,
                         [this, list](int32_t playerId, int row) { UpdatePlayerColor(playerId, list, row); });
    if (problems.rowsWithoutStatistic > 0) {
        const QString message = QStringLiteral("There was an error generated by missing players in the ") +
                                Edition::SportCode() + QStringLiteral("Players table");
        // The filter runs while the window is being shown too: the box opens once that is done.
        Messages().ShowMessageLater(message, QString());
        Calculations::WriteErrorLog(message + QStringLiteral(": ") + QString::number(problems.rowsWithoutStatistic) +
                                    QStringLiteral(" rows without a numeric at-bats or innings value hidden"));
    }
}

void ProjectionsPresenter::UpdatePlayerColor(int32_t playerId, int16_t list, int row)
{
    if (row == -1)
        row = FindPlayerRow(list, playerId);
    PlayerFlags::UpdatePlayerColor(PlayerGrid(list), table(list), playerId, row, keyColsBold_[size_t(list)]);
}

void ProjectionsPresenter::chkHideDraftedClick(bool ticked)
{
    FreezeScope freeze(*this);
    chkHideDrafted_ = ticked;
    DraftModule::SetHideDrafted(ticked);
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        sortState_[size_t(t)].listSorted = false;
    SortAndResizeGrids();
}

void ProjectionsPresenter::chkMLBRosteredClick(bool ticked)
{
    FreezeScope freeze(*this);
    mlbRosteredOnly_ = ticked;
    Settings().SaveSetting(draftAppName, draftSection, QStringLiteral("mlbRostered"),
                           ticked ? QStringLiteral("1") : QStringLiteral("0"));
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        sortState_[size_t(t)].listSorted = false;
    SortAndResizeGrids();
}

// ---- editing

bool ProjectionsPresenter::IsDummyPlayer(int16_t list, int row, int col) const
{
    const PlayerS& players = table(list);
    if (col != players.ColIndex(QStringLiteral("PLAYER")) && col != players.ColIndex(QStringLiteral("Player Name")))
        return false;
    const int32_t idCol = players.ColIndex(QStringLiteral("playerId"));
    const auto id = rt::ParseNumber(players.TextMatrix(row, idCol));
    return id && PlayerModule::IsDummyPlayerId(int32_t(*id));
}

void ProjectionsPresenter::BeforeEdit(int16_t list, int row, int col, bool& cancel)
{
    if (quickDraftKeyDown()) {
        cancel = true;
        return;
    }
    const PlayerS& players = table(list);
    // The edited column decides, so that a keyboard edit meets the same rules as a click.
    if (col == players.ColIndex(QStringLiteral("Frozen"))) {
        const int32_t draftedCol = players.ColIndex(QStringLiteral("Drafted"));
        const bool drafted = draftedCol >= 0 && !players.TextMatrix(row, draftedCol).isEmpty();
        if (drafted)
            Messages().ShowMessage(QStringLiteral("You cannot freeze a player who is already drafted"), 0, QString(), 0);
        cancel = drafted;
        return;
    }
    if (IsDummyPlayer(list, row, col))
        cancel = false;
    else if (!players.colInfo(col).Editable())
        cancel = true;
}

void ProjectionsPresenter::ValidateEdit(int16_t list, int row, int col, bool& cancel)
{
    (void)row;
    grid::GridModel& grid = PlayerGrid(list);
    const QString heading = grid.TextMatrix(0, col);
    const QString text = grid.EditText();
    cancel = false;
    QString problem;
    if (table(list).NumericCol(col) && !isNumericText(text))
        problem = QStringLiteral(" takes a number.");
    else if (!Converters::IsNotesColumn(heading) && rt::LTrim(text).isEmpty())
        problem = QStringLiteral(" cannot be left empty.");
    if (!problem.isEmpty()) {
        cancel = true;
        Messages().ShowMessage(QStringLiteral("\"") + heading + QStringLiteral("\"") + problem, 0, QString(), 0);
    }
}

void ProjectionsPresenter::calcRow(int16_t list, int row)
{
    if (Edition::IsBaseball())
        BBCalculations::CalcRow(PlayerGrid(list), list, int16_t(row));
    else
        FBCalculations::CalcRow(PlayerGrid(list), list, int16_t(row));
}

void ProjectionsPresenter::raise(const QString& name, int32_t playerId, const QString& position)
{
    AppEventClass record;
    record.playerId = playerId;
    record.position = position;
    AppEvents().BroadcastAppEvent(this, name, record);
}

void ProjectionsPresenter::AfterEdit(int16_t list, int row, int col)
{
    unsavedEdits_ = true;
    if (quickDraftKeyDown())
        return;
    grid::GridModel& grid = PlayerGrid(list);
    PlayerS& players = table(list);
    // The editable cells are preseason projections; the current period's cache comes back after.
    InSeasonModule::SetColumnIndexes(players, 0);
    calcRow(list, row);
    const int32_t markerCol = userOverridesCol_[size_t(list)];
    const QString heading = grid.TextMatrix(0, col);
    if (markerCol >= 0) {
        if (players.GetOrigData(row - 1, col) != grid.TextMatrix(row, col) && !Converters::IsNotesColumn(heading))
            grid.SetTextMatrix(row, markerCol, QStringLiteral("1"));
        if (IsDummyPlayer(list, row, col))
            grid.SetTextMatrix(row, markerCol, QStringLiteral("1"));
    }
    InSeasonModule::SetColumnIndexes(players, gStatPeriod);
    const int32_t playerId = int32_t(rt::Val(grid.TextMatrix(row, players.ColIndex(QStringLiteral("playerId")))));
    const QString position = grid.TextMatrix(row, posCol_[size_t(list)]);
    UpdatePlayerColor(playerId, list, -1);
    try {
        bool cancel = false;
        CheckSaveChanges(cancel);
    } catch (const rt::Error& e) {
        // The edit stays in memory and unsaved; the next save tries again.
        Calculations::WriteErrorLog(QStringLiteral("frmProjections.AfterEdit"), e);
        Messages().ShowMessage(QStringLiteral("Your change could not be saved: ") + e.description(), 0, QString(), 16);
    }
    QString name = QStringLiteral("ProjectionsEdited");
    if (col == players.ColIndex(QStringLiteral("Frozen")))
        name = grid.CellChecked(row, col) ? QStringLiteral("PlayerFrozen") : QStringLiteral("PlayerUnFrozen");
    raise(name, playerId, position);
    grid.AutoSize(col);
}

void ProjectionsPresenter::Revert()
{
    if (revertList_ < 0)
        return;
    revertRow(int16_t(revertList_), menuRow_);
}

void ProjectionsPresenter::RevertSelected()
{
    const int16_t list = ListOnShow();
    const int row = PlayerGrid(list).SelectedRow(0) > 0 ? PlayerGrid(list).SelectedRow(0) : PlayerGrid(list).Row();
    const int32_t markerCol = userOverridesCol_[size_t(list)];
    if (row < 1 || markerCol < 0 || PlayerGrid(list).TextMatrix(row, markerCol) != QLatin1String("1"))
        return;
    revertRow(list, row);
}

void ProjectionsPresenter::revertRow(int16_t list, int row)
{
    grid::GridModel& grid = PlayerGrid(list);
    PlayerS& players = table(list);
    if (row < 1 || row >= grid.Rows())
        return;
    InSeasonModule::SetColumnIndexes(players, 0);
    const int32_t playerId = int32_t(rt::Val(grid.TextMatrix(row, players.ColIndex(QStringLiteral("playerId")))));
    // The projections and the marker go; the notes and the league's Frozen flag stay, in the
    // tables as on the screen.
    db::Database& shared = GenericDb::Opened(gSharedDb);
    QStringList names;
    db::Recordset rs = shared.OpenRecordset(QStringLiteral("select overrideName from UserOverrides where playerId=?"),
                                            {playerId});
    for (; !rs.Eof(); rs.MoveNext())
        names << rt::CStr(rs[0]);
    rs.Close();
    for (const QString& name : names)
        if (name != QLatin1String("Frozen") && !Converters::IsNotesColumn(name))
            shared.Execute(QStringLiteral("delete from UserOverrides where playerId=? and overrideName=?"),
                           {playerId, name});

    const int32_t markerCol = userOverridesCol_[size_t(list)];
    if (markerCol >= 0)
        grid.SetTextMatrix(row, markerCol, QStringLiteral("0"));
    const int32_t frozenCol = players.ColIndex(QStringLiteral("Frozen"));
    const int cols = std::min(grid.Cols(), players.cols());
    for (int c = 0; c < cols; ++c) {
        const ColumnInfo& info = players.colInfo(c);
        if (c == frozenCol || !info.Editable() || Converters::IsNotesColumn(info.fieldName()))
            continue;
        const QString delivered = players.GetOrigData(row - 1, c);
        if (delivered != grid.TextMatrix(row, c))
            grid.SetTextMatrix(row, c, delivered);
    }
    UpdatePlayerColor(playerId, list, -1);
    calcRow(list, row);
    players.SetRowDirty(row - 1, false);
    InSeasonModule::SetColumnIndexes(players, gStatPeriod);
    if (grid.MouseRow() > 1 || grid.MouseCol() > -1)
        details().ShowPlayerDetails(list, grid.MouseRow(), grid.MouseCol());
    raise(QStringLiteral("ProjectionsEdited"), playerId, grid.TextMatrix(row, posCol_[size_t(list)]));
}

void ProjectionsPresenter::CheckSaveChanges(bool& cancel)
{
    (void)cancel;
    Save();
}

void ProjectionsPresenter::Save()
{
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        if (table(t).Dirty())
            PlayerOverrides::SaveOverrides(table(t));
    unsavedEdits_ = false;
}

void ProjectionsPresenter::QueryUnload(int unloadMode, bool& cancel)
{
    if (unloadMode <= 0) {
        cancel = true;
        return;
    }
    CheckSaveChanges(cancel);
}

void ProjectionsPresenter::AfterUserResize(int16_t list, int col)
{
    grid::GridModel& grid = PlayerGrid(list);
    const int16_t colId = table(list).GetColId(grid.TextMatrix(0, col));
    try {
        GenericDb::ExecuteSql(gLeagueDb,
                              QStringLiteral("update ") + Edition::SportCode() +
                                  QStringLiteral("GridColumns set defaultColWidth=? where colId=?"),
                              {grid.ColWidth(col), colId});
    } catch (const rt::Error& e) {
        Messages().ShowMessage(QStringLiteral("The column width could not be stored: ") + e.description(), 0, QString(), 0);
    }
}

// ---- the player menu

void ProjectionsPresenter::MouseDown(int16_t list, int button)
{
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
    PlayerMenuPopup* popup = view().MenuPopup();
    if (!view().IsShown() || row < 1 || !popup ||
        !players.TextMatrix(row, players.ColIndex(QStringLiteral("Drafted"))).isEmpty())
        return;
    GuiHelper::ShowPlayerPopupMenu(*this, *popup, int32_t(rt::Val(players.TextMatrix(row, players.ColIndex(QStringLiteral("playerId"))))),
                                   players.TextMatrix(row, posCol_[size_t(list)]), -1, QString());
}

void ProjectionsPresenter::Revert(int32_t playerId)
{
    // The menu names its player, so an earlier right-click elsewhere cannot redirect the revert.
    const int32_t type = PlayerModule::GetPlayerTypeIndex(playerId);
    if (type < 0 || type >= gPlayerTypeCount)
        return;
    const int row = FindPlayerRow(int16_t(type), playerId);
    if (row >= 1)
        revertRow(int16_t(type), row);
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
    int row = FindPlayerRow(list, id);
    if (row < 1)
        return;
    InSeasonModule::SetColumnIndexes(table(list), gStatPeriod);
    const QString position = grid.TextMatrix(row, posCol_[size_t(list)]);
    if (!Edition::IsBaseball()) {
        const QString label = Converters::PositionLabel(position);
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (buttons_[i].button.caption == label) {
                ShowList(int(i));
                break;
            }
    } else {
        const int16_t playerType = Converters::PlayerTypeFromPosition(position);
        const int wanted = playerType == 1 ? 15 : 14;
        if (currentList_ != wanted)
            ShowList(wanted);
    }
    row = FindPlayerRow(list, id);
    {
        grid::RedrawScope noDrawing(grid);
        rowChangeOff_ = true;
        grid.Select(row, 1, row, grid.Cols() - 1);
        rowChangeOff_ = false;
        grid.SetTopRow(row);
    }
    grid.SetRedraw(grid::RedrawMode::On);
    view().BringToFront();
}

void ProjectionsPresenter::LocatePlayerSelectImpact(const QString& playerId)
{
    LocatePlayer(playerId);
    if (!DetailsVisible())
        btnHideTopClick();
    panes().ChangeTab(QStringLiteral("Impact"));
}

void ProjectionsPresenter::LocatePlayerTypePosAndRowInGrid(int32_t playerId, int32_t& list, QString& position,
                                                           int32_t& row) const
{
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

// ---- recalculation

FullRecalculation& ProjectionsPresenter::recalculation()
{
    // The window's one recalculation; in baseball it loads the roto lookup tables.
    if (!recalculation_)
        recalculation_ = std::make_unique<FullRecalculation>(*recalcEvents_, lookupFolder_);
    return *recalculation_;
}

void ProjectionsPresenter::ResetResizeFlags()
{
    listSized_.fill(false);
}

void ProjectionsPresenter::withoutDrawing(const std::function<void()>& rowWork)
{
    // The visible grids paint again afterwards, and the list on show, even inside a caller's freeze.
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        if (gridVisible_[size_t(t)])
            grids_[size_t(t)].SetRedraw(grid::RedrawMode::Off);
    rowWork();
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        if (gridVisible_[size_t(t)])
            grids_[size_t(t)].SetRedraw(grid::RedrawMode::On);
    PlayerGrid(ListOnShow()).SetRedraw(grid::RedrawMode::On);
}

void ProjectionsPresenter::CalcRowItems()
{
    withoutDrawing([this] { recalculation().CalcAllRows(); });
}

void ProjectionsPresenter::Recalc()
{
    ResetResizeFlags();
    FreezeScope freeze(*this);
    withoutDrawing([this] { recalculation().Recalc(InflationModule::SumDraftedAmounts(RosterBoard::Grid())); });
}

void ProjectionsPresenter::RecalcAll()
{
    FreezeScope freeze(*this);
    DraftModule::RecalcRosters();
    SortAndResizeGrids();
}

void ProjectionsPresenter::SortAndResizeGrids()
{
    const QString caption = captionOnShow();
    const int16_t onShow = ListOnShow();
    std::array<int, listSlots> currentRows{};
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        InSeasonModule::SetColumnIndexes(table(t), gStatPeriod);
        currentRows[size_t(t)] = PlayerGrid(t).Row();
        if (t == onShow && !sortState_[size_t(t)].listSorted) {
            ApplyListSort(t);
            ApplyRowFilter(t, caption, true);
        }
    }
    if (Edition::IsBaseball() && loading_) {
        InSeasonModule::SetColumnIndexes(table(1), gStatPeriod);
        ApplyListSort(1);
        ApplyRowFilter(1, caption, true);
    }
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        markListSized(t);
        const int row = currentRows[size_t(t)];
        if (row >= 0 && !loading_ && row < PlayerGrid(t).Rows())
            PlayerGrid(t).SetRow(row);
    }
}

// ---- application events

void ProjectionsPresenter::SettingsChangedEvent()
{
    if (loading_)
        return;
    panes().Resize();
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        RedrawViews(t);
}

void ProjectionsPresenter::RosterClearedEvent()
{
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        grid::GridModel& grid = PlayerGrid(t);
        grid::RedrawScope noDrawing(grid);
        const int rows = grid.Rows();
        for (int r = 1; r < rows; ++r)
            grid.SetRowHidden(r, false);
        if (rows > 1 && grid.Cols() > 0)
            grid.SetCell(grid::CellSetting::FontStrikethru, 1, 0, rows - 1, grid.Cols() - 1, false);
    }
}

void ProjectionsPresenter::moveTier(AppEventClass& record, int delta)
{
    const int16_t list = Converters::PlayerTypeFromPosition(record.position);
    const int row = FindPlayerRow(list, record.playerId);
    const PlayerS& players = table(list);
    const int32_t percentileCol = players.ColIndex(QStringLiteral("Percentile"));
    if (row < 1 || percentileCol < 0)
        return;
    const auto percentile = rt::ParseNumber(players.TextMatrix(row, percentileCol));
    if (!percentile)
        return;
    const int16_t tier = Calculations::PercentileTier(*percentile);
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
    moveTier(record, -1);
}

void ProjectionsPresenter::BeforePlayerUnFrozenEvent(AppEventClass& record)
{
    moveTier(record, +1);
}

void ProjectionsPresenter::showDrafted(const AppEventClass& record, bool drafted)
{
    const int16_t list = Converters::PlayerTypeFromPosition(record.position);
    const int row = FindPlayerRow(list, record.playerId);
    if (row < 1)
        return;
    grid::GridModel& grid = PlayerGrid(list);
    if (hideDrafted())
        grid.SetRowHidden(row, drafted);
    else if (grid.Cols() > 0)
        grid.SetCell(grid::CellSetting::FontStrikethru, row, 0, row, grid.Cols() - 1, drafted);
}

void ProjectionsPresenter::PlayerDraftedEvent(AppEventClass& record)
{
    showDrafted(record, true);
    panes().PlayerDraftedEvent(record);
    PlayerGrid(Converters::PlayerTypeFromPosition(record.position)).SetRedraw(grid::RedrawMode::On);
}

void ProjectionsPresenter::PlayerUnDraftedEvent(AppEventClass& record)
{
    showDrafted(record, false);
    panes().PlayerUnDraftedEvent(record);
}

void ProjectionsPresenter::FilterChangedEvent()
{
    ApplyRowFilter(ListOnShow(), captionOnShow(), true);
}

void ProjectionsPresenter::PlayerListUpdatedEvent(AppEventClass& record)
{
    UpdatePlayerColor(record.playerId, Converters::PlayerTypeFromPosition(record.position), -1);
}

// ---- print

QString ProjectionsPresenter::PrintDocumentName(int16_t list) const
{
    // The player-type labels by list: the two defence lists by their group keys.
    static const char* const footballKeys[] = {"QB", "RB", "WR", "TE", "K", "TDEF", "IDEF"};
    const QString key = Edition::IsBaseball() || list < 0 || list > 6 ? Converters::PositionFromPlayerType(list)
                                                                        : QLatin1String(footballKeys[list]);
    return QStringLiteral("Quorvantel ") + gSiteName + QStringLiteral(" ") + Converters::PlayerTypeLabel(key) +
           QStringLiteral(" Projections loaded on ") + gDatabaseSettings.GetDatbaseDate();
}

namespace {

// A list's widths while it prints: every column fitted, PLAYER at 70 % and Frozen at 30 % of their
// widths on screen. The screen's widths come back however the print ends.
class PrintWidths {
public:
    PrintWidths(grid::GridModel& grid, int32_t playerCol, int32_t frozenCol)
        : grid_(grid), playerCol_(playerCol), frozenCol_(frozenCol),
          playerWidth_(playerCol >= 0 ? grid.ColWidth(playerCol) : 0),
          frozenWidth_(frozenCol >= 0 ? grid.ColWidth(frozenCol) : 0)
    {
        grid_.SetRedraw(grid::RedrawMode::Off);
        fitAll();
        if (playerCol_ >= 0)
            grid_.SetColWidth(playerCol_, grid::Twips(std::lround(playerWidth_ * 0.7)));
        if (frozenCol_ >= 0)
            grid_.SetColWidth(frozenCol_, grid::Twips(std::lround(frozenWidth_ * 0.3)));
        grid_.Refresh();
    }
    ~PrintWidths()
    {
        fitAll();
        if (playerCol_ >= 0)
            grid_.SetColWidth(playerCol_, playerWidth_);
        if (frozenCol_ >= 0)
            grid_.SetColWidth(frozenCol_, frozenWidth_);
        grid_.Refresh();
        grid_.SetRedraw(grid::RedrawMode::On);
    }
    PrintWidths(const PrintWidths&) = delete;
    PrintWidths& operator=(const PrintWidths&) = delete;

private:
    void fitAll()
    {
        if (grid_.Cols() > 0)
            grid_.AutoSize(0, grid_.Cols() - 1);
    }

    grid::GridModel& grid_;
    int32_t playerCol_, frozenCol_;
    grid::Twips playerWidth_, frozenWidth_;
};

}  // namespace

void ProjectionsPresenter::PrintIt(bool colour)
{
    (void)colour;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        if (!gridVisible_[size_t(t)])
            continue;
        grid::GridModel& grid = PlayerGrid(t);
        const PrintWidths widths(grid, table(t).ColIndex(QStringLiteral("PLAYER")), table(t).ColIndex(QStringLiteral("Frozen")));
        view().PrintGrid(grid, PrintDocumentName(t));
    }
}

// ---- detail area and layout

void ProjectionsPresenter::DisplayInExcel()
{
    xlsx::Workbook book;
    ListsWorkbook::Fill(*this, book);
    GuiUtility::ShowWorkbook(book, QStringLiteral("Projections"));
}

void ProjectionsPresenter::btnHideTopClick()
{
    view().FocusGrid(ListOnShow());
    ShowDetails(!DetailsVisible());
    view().ControlsChanged();
}

void ProjectionsPresenter::ShowDetails(bool visible)
{
    ProjectionsLayout::ShowDetails(layout_, visible);
    Settings().SaveSetting(appName, settingsSection, QStringLiteral("showhide"),
                           visible ? QStringLiteral("True") : QStringLiteral("False"));
}

void ProjectionsPresenter::Resize(grid::Twips scaleWidth, grid::Twips scaleHeight)
{
    for (size_t i = 0; i < layout_.listButtonHidden.size(); ++i)
        layout_.listButtonHidden[i] = i >= buttons_.size() || !buttons_[i].visible;
    ProjectionsLayout::Resize(layout_, scaleWidth, scaleHeight, Edition::IsBaseball());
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
