#pragma once

#include "draftroom/RosterBoardPresenter.h"
#include "shell/MdiChild.h"
#include "shell/QtWorkspacePlacement.h"

#include <QMainWindow>

class QComboBox;
class QDockWidget;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QToolButton;
class frmDraftSelectorPane;

namespace grid {
class GridView;
}

// The roster board window "Rosters": the popup buttons, the board grid with its subtotal list and
// the docked "Summary" pane, over RosterBoardPresenter, which owns the window. The close box only
// hides it.
class frmDraftSelector : public QMainWindow, public MdiChild, public RosterBoardView {
    Q_OBJECT
public:
    explicit frmDraftSelector(RosterBoardPresenter& presenter);
    ~frmDraftSelector() override;

    RosterBoardPresenter* presenter() { return presenter_; }
    grid::GridView& gridView() { return *gridView_; }
    // The printer PrintIt prints on (not owned); the default printer while none is set.
    void SetPrinter(QPrinter* printer) { printer_ = printer; }

    // MdiChild
    QString Caption() const override { return QStringLiteral("Rosters"); }
    bool PrintIt(bool showDialog) override;
    bool DisplayInExcel() override;

    // Registers the board's factory with the draft engine, the popup's window, the draft room's
    // host and the commands of the board and the reports.
    static void Register();

protected:
    void closeEvent(QCloseEvent* event) override;

    // RosterBoardView
    void ShowBoard(bool visible) override;
    bool BoardVisible() const override;
    void ShowOptions() override;
    void ShowSummaryPane(bool shown) override;
    void PlaceSubtotalSelector() override;
    void FocusGrid() override;
    void ShowDragLabel(bool shown, double x, double y) override;
    void OpenReport(Report report) override;
    void ExportToExcel() override;
    PlacedWindow& Placement() override { return placement_; }
    void PresenterGone() override;

private:
    QMenu* itemMenu(QToolButton* button, const std::vector<BoardMenuItem>& items, bool checkable,
                    void (RosterBoardPresenter::*click)(int));
    void fillMenu(QMenu* menu, const std::vector<BoardMenuItem>& items, bool checkable);
    void fitSummaryPane();

    RosterBoardPresenter* presenter_;
    grid::GridView* gridView_;
    QToolButton* tbColumns_;
    QToolButton* btnRosterRows_;
    QToolButton* cmdReport_;
    QPushButton* btnShowDetails_;
    QComboBox* cmbSubtotalSelector_;
    QDockWidget* summaryPane_;
    frmDraftSelectorPane* summaryPaneForm_;
    QLabel* dragLabel_;
    QPrinter* printer_ = nullptr;
    QtWorkspacePlacement placement_{this, QStringLiteral("frmDraftSelector")};
};
