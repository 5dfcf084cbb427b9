#pragma once

#include "common/AppEventClass.h"
#include "common/AppEventRaiser.h"
#include "gridui/ChooserProjections.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Variant.h"
#include "playermenu/PlayerMenuOwner.h"
#include "projections/DetailPanes.h"
#include "projections/ListButtons.h"
#include "projections/ListSortState.h"
#include "projections/ProjectionsEditing.h"
#include "projections/ProjectionsFilter.h"
#include "projections/ProjectionsLayout.h"
#include "projections/ProjectionsLoader.h"
#include "projections/ProjectionsPrinting.h"
#include "projections/ProjectionsSorting.h"
#include "projections/SortBar.h"
#include "shell/AppEventListener.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class DetailArea;
class PlayerS;
class ProjectionsView;

// The "Projections" window without its widgets: one list grid per player type, the position
// buttons, the detail area, the player menu, locating players and the application-event
// handlers. Filling the lists, their order, their filter, the user's edits and the printing are
// parts of their own (ProjectionsLoader, ProjectionsSorting, ProjectionsFilter, ProjectionsEditing,
// ProjectionsPrinting) that share the window's list state. Members keep the names other windows
// call them by.
class ProjectionsPresenter : public AppEventListener, public PlayerMenuOwner, public ChooserProjections {
public:

    // The button of the list on show and the tables' state a window shows.
    struct ButtonState {
        ListButton button;
        bool visible = false;
        bool pressed = false;
    };
    // A tab of the hidden tab strip beside the list buttons: one per button, same key and caption.
    struct ListTab {
        QString key;
        QString caption;
    };

    // The baseball edition's roto lookup tables load from lookupFolder (the program folder when
    // empty).
    explicit ProjectionsPresenter(ProjectionsView* view = nullptr, const QString& lookupFolder = {});
    ~ProjectionsPresenter() override;
    ProjectionsPresenter(const ProjectionsPresenter&) = delete;
    ProjectionsPresenter& operator=(const ProjectionsPresenter&) = delete;

    // Freezes the window for the scope unless it is frozen already, and unfreezes only what it
    // froze, also when the work fails.
    class FreezeScope {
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

    class BusyPointer {
    public:
        explicit BusyPointer(ProjectionsView& view);
        ~BusyPointer();
        BusyPointer(const BusyPointer&) = delete;
        BusyPointer& operator=(const BusyPointer&) = delete;

    private:
        ProjectionsView& view_;
    };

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
    void FormInitialize(bool Recalc) { loader_.FormInitialize(Recalc); }
    void ReadAAV() { loader_.ReadAAV(); }
    void SetupPlayers(int16_t list) { loader_.SetupPlayers(list); }

    // Lists and freezing.
    grid::GridModel& PlayerGrid(int16_t list) { return grids_[size_t(list)]; }
    bool GridVisible(int16_t list) const { return gridVisible_[size_t(list)]; }
    void Freeze();
    void UnFreeze();
    bool frozen() const { return frozenState_; }
    void ShowList(int buttonIndex);
    void ListButtonClick(int buttonIndex);
    // The tab strip's tabs, in button order; a click on a tab shows its button's list.
    const std::vector<ListTab>& TabStrip1() const { return tabStrip_; }
    void TabStripClick(int tabIndex) { ListButtonClick(tabIndex); }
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
    void PlayerGrid_BeforeSort(int16_t list, int col, int order) { sorting_.PlayerGrid_BeforeSort(list, col, order); }
    void PlayerGridSort(int16_t list, int col, int order) { sorting_.PlayerGridSort(list, col, order); }
    void InitSortButtons(const QString& fantasySystem, const QString& leagueType)
    {
        sorting_.InitSortButtons(fantasySystem, leagueType);
    }
    const SortBar::Labels& SortLabels() const { return sorting_.SortLabels(); }
    void SortButtonClick(int index) { sorting_.SortButtonClick(index); }
    void SortFormBy(int32_t key1, bool ascending1, int32_t key2, bool ascending2)
    {
        sorting_.SortFormBy(key1, ascending1, key2, ascending2);
    }
    void ApplyListSort(int16_t list) { sorting_.ApplyListSort(list); }
    void Sort() { sorting_.Sort(); }
    void ResetSortColPositions() { sorting_.ResetSortColPositions(); }
    const ListSortState& SortState(int16_t list) const { return sorting_.SortState(list); }

    // Filter and colours.
    void ApplyRowFilter(int16_t list, const QString& caption, bool updateColors)
    {
        filter_.ApplyRowFilter(list, caption, updateColors);
    }
    void FilterMiddleInfield() { filter_.FilterMiddleInfield(); }
    static void SetRowBold(grid::GridModel& grid, int row, bool flag) { ProjectionsFilter::SetRowBold(grid, row, flag); }
    void UpdatePlayerColor(int32_t playerId, int16_t list, int row) { filter_.UpdatePlayerColor(playerId, list, row); }
    bool hideDrafted() const { return filter_.hideDrafted(); }
    void chkHideDraftedClick(bool ticked) { filter_.chkHideDraftedClick(ticked); }
    bool mlbRosteredOnly() const { return filter_.mlbRosteredOnly(); }
    bool chkMLBRosteredVisible() const { return filter_.chkMLBRosteredVisible(); }
    void chkMLBRosteredClick(bool ticked) { filter_.chkMLBRosteredClick(ticked); }

    // Editing, reverting and saving.
    void BeforeEdit(int16_t list, int row, int col, bool& cancel) { editing_.BeforeEdit(list, row, col, cancel); }
    void ValidateEdit(int16_t list, int row, int col, bool& cancel) { editing_.ValidateEdit(list, row, col, cancel); }
    void AfterEdit(int16_t list, int row, int col) { editing_.AfterEdit(list, row, col); }
    bool IsDummyPlayer(int16_t list, int row, int col) const { return editing_.IsDummyPlayer(list, row, col); }
    // A cell changed outside the editor (a placeholder renamed): Save is offered.
    void SetUnsavedEdits() { editing_.SetUnsavedEdits(true); }
    void Revert() { editing_.Revert(); }
    // The main window's revert: the selected row of the list on show, when it has overrides.
    void RevertSelected() { editing_.RevertSelected(); }
    void CheckSaveChanges(bool& cancel) { editing_.CheckSaveChanges(cancel); }
    bool SupportsSave() const { return editing_.unsavedEdits(); }
    void Save() { editing_.Save(); }
    // The user closed the window with its close box (true: it only hides) or the program unloads
    // it; cancel stays as CheckSaveChanges leaves it.
    void QueryUnload(int unloadMode, bool& cancel) { editing_.QueryUnload(unloadMode, cancel); }
    // A finished resize of a column by the user: the league stores the width.
    void AfterUserResize(int16_t list, int col) { editing_.AfterUserResize(list, col); }

    // The player menu on the lists.
    void MouseDown(int16_t list, int button);
    void MouseUp(int16_t list, int button);
    void DraftSelectedPlayer();
    // PlayerMenuOwner
    void Revert(int32_t playerId) override { editing_.Revert(playerId); }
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
    void Recalc() { loader_.Recalc(); }
    // The table valuation of every list and the inflation, shown.
    void Calc() { loader_.Calc(); }
    void ResetResizeFlags() { listSized_.fill(false); }
    bool listSized(int16_t list) const { return listSized_[size_t(list)]; }
    // The main window's recalculation command: the rosters' recalculation (every value, the
    // board's values, the stored values), then the list on show sorted and filtered again, under
    // one freeze.
    void RecalcAll() { loader_.RecalcAll(); }
    void CalcRowItems() { loader_.CalcRowItems(); }
    void SortAndResizeGrids() { loader_.SortAndResizeGrids(); }
    // Every list sorted again by its sort columns at its next showing, the list on show now.
    void SortLists()
    {
        sorting_.MarkUnsorted();
        redraw();
    }

    // Application events.
    void SettingsChangedEvent() override;
    // The cleared players come back where their values were: every list is sorted again, the list
    // on show at the next redraw, after the clear's recalculation.
    void RosterClearedEvent() override
    {
        filter_.RosterClearedEvent();
        sorting_.MarkUnsorted();
    }
    void BeforePlayerDraftedEvent(AppEventClass& record) override;
    void BeforePlayerUnDraftedEvent(AppEventClass& record) override;
    void BeforePlayerFrozenEvent(AppEventClass& record) override;
    void BeforePlayerUnFrozenEvent(AppEventClass& record) override;
    void PlayerDraftedEvent(AppEventClass& record) override;
    void PlayerUnDraftedEvent(AppEventClass& record) override;
    void FilterChangedEvent() override;
    void PlayerListUpdatedEvent(AppEventClass& record) override;

    // Print and export.
    void PrintIt(bool colour) { printing_.PrintIt(colour); }
    void DisplayInExcel() { printing_.DisplayInExcel(); }
    QString PrintDocumentName(int16_t list) const { return printing_.PrintDocumentName(list); }

    // Detail area and layout.
    void btnHideTopClick();
    void ShowDetails(bool visible);
    bool DetailsVisible() const { return layout_.frameTop.height > 0; }
    void Resize(grid::Twips scaleWidth, grid::Twips scaleHeight);
    // What the detail control's tab row needs to show every caption whole; the next Resize keeps
    // the control at least that wide.
    void SetDetailTabRowWidth(grid::Twips width)
    {
        layout_.detailLeastWidth = std::max(width, ProjectionsLayout::minimumDetailWidth);
    }
    const ProjectionsLayout::Controls& Layout() const { return layout_; }
    void ChooseColumns();
    void HideChooseColumns();

    QString Caption() const override { return caption_; }
    QString GamesCaption() const { return gamesCaption_; }
    bool chkHideDraftedValue() const { return filter_.chkHideDraftedValue(); }
    grid::OleColor StripeColor() const { return filter_.StripeColor(); }
    int lastRow() const;
    int lastCol() const;
    bool unsavedEdits() const { return editing_.unsavedEdits(); }

private:
    // The window's parts share its list state.
    friend class ProjectionsLoader;
    friend class ProjectionsSorting;
    friend class ProjectionsFilter;
    friend class ProjectionsEditing;
    friend class ProjectionsPrinting;
    class GridEvents;

    // The window's own settings, under the program's name.
    static inline const QString appName = QStringLiteral("Quorvantel");
    static inline const QString settingsSection = QStringLiteral("Settings");
    static QString leagueText(const char* key);

    PlayerS& table(int16_t list) const;
    ProjectionsView& view() const;
    DetailPanes& panes() const;
    PlayerDetails& details() const;
    QString captionOnShow() const;
    void moveTier(AppEventClass& record, int delta);
    void setupLists();
    // Button index - 1 takes the key and the caption and shows; the tab strip gets a tab of them.
    void AddListTab(int16_t index, const QString& key, const QString& caption);
    // The list was sized since the last valuation: set for a visible list.
    void MarkListSized(int16_t list);

    ProjectionsView* view_;
    DetailPanes* panes_ = nullptr;
    PlayerDetails* details_ = nullptr;
    std::unique_ptr<DetailArea> detailArea_;

    std::array<grid::GridModel, 7> grids_;
    std::array<bool, 7> gridVisible_{};
    std::vector<std::unique_ptr<GridEvents>> gridEvents_;
    std::vector<ButtonState> buttons_;
    std::vector<ListTab> tabStrip_;
    ProjectionsLayout::Controls layout_;

    std::array<int32_t, ListButtons::listSlots> userOverridesCol_{};
    std::array<int32_t, ListButtons::listSlots> posCol_{};
    std::array<bool, ListButtons::listSlots> listSized_{};
    int currentList_ = 0;
    int menuRow_ = 0;
    int revertList_ = -1;
    bool loading_ = false;
    bool frozenState_ = false;
    bool rowChangeOff_ = false;
    QString caption_ = QStringLiteral("Projections");
    QString gamesCaption_;

    ProjectionsLoader loader_;
    ProjectionsSorting sorting_;
    ProjectionsFilter filter_;
    ProjectionsEditing editing_;
    ProjectionsPrinting printing_;
};
