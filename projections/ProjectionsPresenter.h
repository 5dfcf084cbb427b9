#pragma once

#include "common/AppEventClass.h"
#include "common/AppEventRaiser.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Variant.h"
#include "projections/DetailPanes.h"
#include "projections/ListButtons.h"
#include "projections/ListSortState.h"
#include "projections/ProjectionsLayout.h"
#include "projections/RowFilter.h"
#include "projections/SortBar.h"
#include "gridui/ChooserProjections.h"
#include "gridui/playermenu/PlayerMenuOwner.h"
#include "shell/AppEventListener.h"
#include "valuation/engine/FullRecalculation.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class DetailArea;
class PlayerS;
class ProjectionsView;

// The "Projections" window without its widgets: one list grid per player type bound to the player
// tables, the position buttons, the sort bar, the check boxes, edits and reverts, the row filter
// and colours, the full recalculation, the application-event handlers, locating and printing.
// Members keep the names other windows call them by.
class ProjectionsPresenter : public AppEventListener, public PlayerMenuOwner, public ChooserProjections {
public:
    static constexpr int listSlots = 10;

    // The button of the list on show and the tables' state a window shows.
    struct ButtonState {
        ListButton button;
        bool visible = false;
        bool pressed = false;
    };

    // The baseball edition's roto lookup tables load from lookupFolder (the program folder when
    // empty).
    explicit ProjectionsPresenter(ProjectionsView* view = nullptr, const QString& lookupFolder = {});
    ~ProjectionsPresenter() override;
    ProjectionsPresenter(const ProjectionsPresenter&) = delete;
    ProjectionsPresenter& operator=(const ProjectionsPresenter&) = delete;

    // Seams of the detail area; not owned. Without panes the window holds the empty control;
    // without details its own detail area shows the player.
    void SetDetailPanes(DetailPanes* panes);
    void SetPlayerDetails(PlayerDetails* details);
    DetailArea& detailArea() { return *detailArea_; }
    const DetailArea& detailArea() const { return *detailArea_; }
    // The detail control (the empty one while the panes have set none).
    DetailPanes& topProjCtl1() const;
    // Places the detail control, the advanced grid, the notes and the games frames.
    void LayoutDetailArea();
    // The caption of the list button on show ("QB", "Team Def").
    QString GetCurrentTabSel() const;
    // Charts the field's seasons for the player in the grid's row beside his position's average,
    // with currval as this season's value; the history pane calls it for a clicked statistic.
    void PlotCharDataByField(grid::GridModel& grd, int row, const QString& pos, const QString& field,
                             const rt::Variant& currval);
    // Shows the player last shown again (row 1 of the first list after the start).
    void DisplayLastPlayer();
    // The detail area changed (name line, pictures, games, chart): the window shows it again.
    void DetailsChanged();
    void SetGridTooltip(int16_t list, const QString& text);
    // The mouse moved over a list grid: its tooltip follows the cell.
    void MouseMove(int16_t list);

    // Start-up and set-up.
    void Form_Load();
    bool Loading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }
    void FormInitialize(bool Recalc);
    void ReadAAV();
    void SetupPlayers(int16_t list);

    // Lists and freezing.
    grid::GridModel& PlayerGrid(int16_t list) { return grids_[size_t(list)]; }
    bool GridVisible(int16_t list) const { return gridVisible_[size_t(list)]; }
    void Freeze();
    void UnFreeze();
    bool frozen() const { return frozenState_; }
    void ShowList(int buttonIndex);
    void ListButtonClick(int buttonIndex);
    int currentList() const { return currentList_; }
    // The list index of the button on show.
    int16_t ListOnShow() const;
    const std::vector<ButtonState>& ListButtonStates() const { return buttons_; }
    void redraw(int16_t index = -1);
    void RedrawViews(int16_t list) override;
    void NewCalcType();
    void Activate();
    // The row-change handler of a list grid.
    void RowChanged(int16_t list, int newRow, int newCol);

    // Sorting.
    void PlayerGrid_BeforeSort(int16_t list, int col, int order);
    void PlayerGridSort(int16_t list, int col, int order);
    void InitSortButtons(const QString& fantasySystem, const QString& leagueType);
    const SortBar::Labels& SortLabels() const { return sortLabels_; }
    void SortButtonClick(int index);
    void SortFormBy(int32_t key1, bool ascending1, int32_t key2, bool ascending2);
    void ApplyListSort(int16_t list);
    void Sort();
    void ResetSortColPositions();
    const ListSortState& SortState(int16_t list) const { return sortState_[size_t(list)]; }

    // Filter and colours.
    void ApplyRowFilter(int16_t list, const QString& caption, bool updateColors);
    void UpdatePlayerColor(int32_t playerId, int16_t list, int row);
    bool hideDrafted() const;
    void chkHideDraftedClick(bool ticked);
    bool mlbRosteredOnly() const { return mlbRosteredOnly_; }
    bool chkMLBRosteredVisible() const { return chkMLBRosteredVisible_; }
    void chkMLBRosteredClick(bool ticked);

    // Editing, reverting and saving.
    void BeforeEdit(int16_t list, int row, int col, bool& cancel);
    void ValidateEdit(int16_t list, int row, int col, bool& cancel);
    void AfterEdit(int16_t list, int row, int col);
    bool IsDummyPlayer(int16_t list, int row, int col) const;
    // A cell changed outside the editor (a placeholder renamed): Save is offered.
    void SetUnsavedEdits() { unsavedEdits_ = true; }
    void Revert();
    // The main window's revert: the selected row of the list on show, when it has overrides.
    void RevertSelected();
    void CheckSaveChanges(bool& cancel);
    bool SupportsSave() const { return unsavedEdits_; }
    void Save();
    // The user closed the window with its close box (true: it only hides) or the program unloads
    // it; cancel stays as CheckSaveChanges leaves it.
    void QueryUnload(int unloadMode, bool& cancel);
    // A finished resize of a column by the user: the league stores the width.
    void AfterUserResize(int16_t list, int col);

    // The player menu on the lists.
    void MouseDown(int16_t list, int button);
    void MouseUp(int16_t list, int button);
    void DraftSelectedPlayer();
    // PlayerMenuOwner
    void Revert(int32_t playerId) override;
    void LocatePlayer(int32_t playerId) override { LocatePlayer(QString::number(playerId)); }
    void RenameTeam(const QString&) override {}
    void SetBusyPointer(bool busy) override;
    int menuRow() const { return menuRow_; }
    int revertList() const { return revertList_; }
    QString PlayerSelected() const;

    // Locating players.
    void LocatePlayer(const QString& playerId);
    void LocatePlayerSelectImpact(const QString& playerId);
    void LocatePlayerTypePosAndRowInGrid(int32_t playerId, int32_t& list, QString& position, int32_t& row) const;
    // The grid row of the player in the list; -1 when the list does not hold him.
    int FindPlayerRow(int16_t list, int32_t playerId) const;

    // Recalculation.
    void Recalc();
    // The main window's recalculation command: the rosters' recalculation (every value, the
    // board's values, the stored values), then the list on show sorted and filtered again, under
    // one freeze.
    void RecalcAll();
    void CalcRowItems();
    void ResetResizeFlags();
    void SortAndResizeGrids();

    // Application events.
    void SettingsChangedEvent() override;
    void RosterClearedEvent() override;
    void BeforePlayerDraftedEvent(AppEventClass& record) override;
    void BeforePlayerUnDraftedEvent(AppEventClass& record) override;
    void BeforePlayerFrozenEvent(AppEventClass& record) override;
    void BeforePlayerUnFrozenEvent(AppEventClass& record) override;
    void PlayerDraftedEvent(AppEventClass& record) override;
    void PlayerUnDraftedEvent(AppEventClass& record) override;
    void FilterChangedEvent() override;
    void PlayerListUpdatedEvent(AppEventClass& record) override;

    // Print and export.
    void PrintIt(bool colour);
    // The lists as a new workbook opened with the desktop's program; messages when it cannot be
    // written or opened.
    void DisplayInExcel();
    QString PrintDocumentName(int16_t list) const;

    // Detail area and layout.
    void btnHideTopClick();
    void ShowDetails(bool visible);
    bool DetailsVisible() const { return layout_.frameTop.height > 0; }
    void Resize(grid::Twips scaleWidth, grid::Twips scaleHeight);
    const ProjectionsLayout::Controls& Layout() const { return layout_; }
    void ChooseColumns();
    void HideChooseColumns();

    QString Caption() const override { return caption_; }
    QString GamesCaption() const { return gamesCaption_; }
    bool chkHideDraftedValue() const { return chkHideDrafted_; }
    grid::OleColor StripeColor() const { return stripeColor_; }
    int lastRow() const;
    int lastCol() const;
    bool unsavedEdits() const { return unsavedEdits_; }

private:
    class GridEvents;
    class LoadingEvents;
    class FreezeScope;
    class BusyPointer;

    PlayerS& table(int16_t list) const;
    ProjectionsView& view() const;
    DetailPanes& panes() const;
    PlayerDetails& details() const;
    QString captionOnShow() const;
    void moveTier(AppEventClass& record, int delta);
    void calcRow(int16_t list, int row);
    void raise(const QString& name, int32_t playerId, const QString& position);
    void revertRow(int16_t list, int row);
    void markListSized(int16_t list);
    void showSortMark(int16_t list, int col, bool ascending);
    void showDrafted(const AppEventClass& record, bool drafted);
    void withoutDrawing(const std::function<void()>& rowWork);
    void setupLists();
    void readStripeColor();
    FullRecalculation& recalculation();

    ProjectionsView* view_;
    QString lookupFolder_;
    DetailPanes* panes_ = nullptr;
    PlayerDetails* details_ = nullptr;
    std::unique_ptr<DetailArea> detailArea_;
    std::unique_ptr<LoadingEvents> recalcEvents_;
    std::unique_ptr<FullRecalculation> recalculation_;

    std::array<grid::GridModel, 7> grids_;
    std::array<bool, 7> gridVisible_{};
    std::vector<std::unique_ptr<GridEvents>> gridEvents_;
    std::vector<ButtonState> buttons_;
    SortBar::Labels sortLabels_;
    ProjectionsLayout::Controls layout_;
    grid::OleColor stripeColor_ = grid::colorWhite;

    std::array<ListSortState, listSlots> sortState_{};
    std::array<bool, listSlots> listSized_{};
    std::array<bool, listSlots> keyColsBold_{};
    std::array<int32_t, listSlots> userOverridesCol_{};
    std::array<int32_t, listSlots> posCol_{};
    int currentList_ = 0;
    int menuRow_ = 0;
    int revertList_ = -1;
    bool unsavedEdits_ = false;
    bool loading_ = false;
    bool loadComplete_ = false;
    bool frozenState_ = false;
    bool advancedGridReady_ = false;
    bool rowChangeOff_ = false;
    bool mlbRosteredOnly_ = false;
    bool chkMLBRosteredVisible_ = false;
    bool chkHideDrafted_ = true;
    QString caption_ = QStringLiteral("Projections");
    QString gamesCaption_;
};
