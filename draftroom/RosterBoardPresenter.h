#pragma once

#include "draft/RosterBoardWindow.h"
#include "draftroom/BoardDisplayOptions.h"
#include "draftroom/DraftSelectorPanePresenter.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"
#include "playermenu/PlayerMenuOwner.h"
#include "shell/AppEventListener.h"

#include <QString>

class PlacedWindow;

#include <cstdint>

// The roster board window as its presenter drives it; the Qt frmDraftSelector implements it.
class RosterBoardView {
public:
    enum class Report { ByTeam, DraftOrder, ByRound, Default };

    virtual ~RosterBoardView() = default;
    virtual void ShowBoard(bool visible) = 0;
    virtual bool BoardVisible() const = 0;
    // The popup buttons' items, the details caption and the subtotal list from the presenter.
    virtual void ShowOptions() = 0;
    virtual void ShowSummaryPane(bool shown) = 0;
    virtual void PlaceSubtotalSelector() = 0;
    virtual void FocusGrid() = 0;
    // The drag grid's name as the label that follows the pointer; hidden when not shown.
    virtual void ShowDragLabel(bool shown, double x, double y) = 0;
    virtual void OpenReport(Report report) = 0;
    virtual void ExportToExcel() = 0;
    // The window's place and size, which the settings keep as "frmDraftSelector".
    virtual PlacedWindow& Placement() = 0;
    // The presenter goes before the view; the view lets go of it.
    virtual void PresenterGone() = 0;
};

// The roster board window "Rosters": one label column and a block of 14 fields per fantasy team,
// one row per roster slot below the team names, the headings and the subtotal row. It is the
// draft engine's board window: picks land on it, and it keeps the league's board file. The user
// drops players into slots, moves them, renames teams, fixes costs in the cost popup and reads
// each team's money in the summary pane under the board.
class RosterBoardPresenter : public RosterBoardWindow,
                             public AppEventListener,
                             public PlayerMenuOwner,
                             private grid::GridListener {
public:
    enum class CloseReason { User, Program, System };
    static constexpr grid::OleColor stripeColor = 0x8000000A;

    // Lays the board out for the open league and loads the board file.
    explicit RosterBoardPresenter(RosterBoardView* view = nullptr);
    ~RosterBoardPresenter() override;
    RosterBoardPresenter(const RosterBoardPresenter&) = delete;
    RosterBoardPresenter& operator=(const RosterBoardPresenter&) = delete;

    void SetView(RosterBoardView* view) { view_ = view; }
    RosterBoardView* View() const { return view_; }

    // The engine's board window.
    grid::GridModel& fg() override { return fg_; }
    void SaveTeams() override;
    void Update() override;
    void UpdateRosterCalcs() override;
    bool Visible() const override;
    void SetVisible(bool visible) override;

    bool Loading() const { return loading_; }
    grid::GridModel& DragGrid() { return *dragGrid_; }
    DraftSelectorPanePresenter& SummaryPane() { return summary_; }
    BoardDisplayOptions& Options() { return options_; }

    // The popup buttons and the details button.
    void ColumnItemClick(int index);
    void RowItemClick(int index);
    void ReportItemClick(int index);
    void ReportButtonClick();
    void ShowDetailsClick();
    const QString& DetailsCaption() const { return detailsCaption_; }

    // The subtotal list: 0 "None", 1 "Sum", 2 "Average".
    static QStringList SubtotalChoices();
    int SubtotalChoice() const { return subtotalChoice_; }
    void SetSubtotalChoice(int choice);
    void ComputeSubTotals();

    void SetTeamName(int32_t teamIndex, const QString& name);
    void PopupPlayerPopup(int32_t row, int32_t col);
    void SyncSummaryScroll();
    void ResetDragState();
    bool DragGridHasPlayer() const;
    void LoadDragGridFromSlot();
    // Whether the cell under the pointer takes the dragged player.
    bool AcceptsDrop() const;
    void DropPlayerOnRoster();
    // The player menu's owner: "&Rename Team" for the column given as text, locate through the
    // projections window; the board has no overrides to revert.
    QString Caption() const override { return QStringLiteral("Rosters"); }
    void Revert(int32_t) override {}
    void LocatePlayer(int32_t playerId) override;
    void RenameTeam(const QString& column) override;
    void SetBusyPointer(bool) override {}

    // False cancels the closing (the user's close only hides the board).
    bool QueryUnload(CloseReason reason);
    // Keeps the window's place and the display choices; the board's end does it when nothing did.
    void Unload();

    void PlayerDraftedEvent(AppEventClass& record) override;
    void PlayerUnDraftedEvent(AppEventClass& record) override;

    int32_t DragSourceRow() const { return dragSourceRow_; }
    int32_t DragSourceCol() const { return dragSourceCol_; }

private:
    // Grid events of the board.
    void BeforeEdit(int row, int col, bool& cancel) override;
    void AfterEdit(int row, int col) override;
    void AfterScroll(int, int, int, int) override;
    void AfterUserResize(int row, int col) override;
    void MouseDown(int button, int shift, double x, double y) override;
    void MouseUp(int button, int shift, double x, double y) override;
    void Click() override;
    void DblClick() override;
    void GotFocus() override { gridHasFocus_ = true; }
    void LostFocus() override { gridHasFocus_ = false; }
    void OLEStartDrag(int& allowedEffects) override;
    void OLEDragOver(int& effect, int button, int shift, double x, double y, int state) override;
    void OLEDragDrop(int& effect, int button, int shift, double x, double y) override;
    void OLECompleteDrag(int& effect) override;

    // The totals row and the status bar's inflation after a pick or an undone one.
    void refreshTotalsSoon();
    void setupBoardGrid();
    void setupRosterColumns();
    void colorRosterBoard();
    // Every figure and team name whole: a figure column at least as wide as its widest text, the
    // totals included; a team's shown columns together at least as wide as its name above them.
    void fitColumns();
    void applyColumnVisibility();
    void applyRowVisibility();
    void restoreTeams();
    void updateGridRosterCalcs(int16_t playerType, QStringList& badCells);
    void draftPendingKeepers();
    bool alreadyOnTeam(int32_t id, const QString& position, const QString& name);
    bool recordDrop(int32_t id, int16_t type, const QString& position, const QString& targetLabel,
                    const QString& sourceLabel);

    RosterBoardView* view_;
    grid::GridModel fg_;
    grid::GridModel* dragGrid_;
    BoardDisplayOptions options_;
    DraftSelectorPanePresenter summary_;
    QString detailsCaption_ = QStringLiteral("Hide Details");
    int subtotalChoice_ = 1;
    bool loading_ = false;
    bool visible_ = false;
    bool gridHasFocus_ = false;
    bool keepersPending_ = false;
    QString textBeforeEdit_;
    bool placementRestored_ = false;  // the shown window has its stored place
    bool unloaded_ = false;
    bool boardDragging_ = false;  // a drag that started on the board runs
    int32_t dragSourceRow_ = -1, dragSourceCol_ = -1;
    int32_t dropRow_ = -1, dropCol_ = -1;
};
