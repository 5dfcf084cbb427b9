#pragma once

#include "projections/ProjectionsPresenter.h"
#include "projections/ProjectionsView.h"
#include "shell/FormPlacement.h"
#include "shell/ProjectionsWindow.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class DetailAreaView;
class QCheckBox;
class QtToolTipWindows;
class ToolTips;
class QFrame;
class QLabel;
class QPrinter;
class frmChooseColumns;
class QTabBar;
class QPushButton;

namespace grid {
class GridView;
}

// The detail control the detail panes put into the window's detail area: its widget, which the
// window takes as a child and places, and the calls the window makes of it (owned by the widget).
struct DetailControl {
    QWidget* widget = nullptr;
    DetailPanes* panes = nullptr;
};
using DetailControlFactory = std::function<DetailControl(ProjectionsPresenter& projections, QWidget* parent)>;

// The "Projections" window: the detail area with the sort bar, the position buttons and one player
// grid per player type, over ProjectionsPresenter. The close box only hides it.
class frmProjections : public QWidget, public ProjectionsWindow, private ProjectionsView, private PlacedWindow {
    Q_OBJECT
public:
    explicit frmProjections(QWidget* parent = nullptr, const QString& lookupFolder = {});
    ~frmProjections() override;

    ProjectionsPresenter& presenter() { return presenter_; }
    // The printer PrintIt prints on (not owned); the default printer while none is set.
    void SetPrinter(QPrinter* printer) { printer_ = printer; }

    // ShellWindow
    void Show() override;
    void Hide() override;
    bool IsVisible() const override;
    bool IsMaximized() const override;
    void Maximize() override;
    void BringToFront() override;
    // MdiChild
    QString Caption() const override { return presenter_.Caption(); }
    bool SupportsSave() const override { return presenter_.SupportsSave(); }
    void Save() override;
    bool PrintIt(bool showDialog) override;
    bool DisplayInExcel() override;
    // ProcessingProjections
    void Freeze() override { presenter_.Freeze(); }
    void UnFreeze() override { presenter_.UnFreeze(); }
    bool frozen() const override { return presenter_.frozen(); }
    // ProjectionsWindow
    void Recalc() override;
    void FormInitialize(bool recalc) override;
    void redraw() override;
    void Refresh() override;
    void SortAndResizeGrids() override;
    void SortLists() override;
    void ResetSortColPositions() override;
    void NewCalcType() override;
    void CheckSaveChanges(bool& cancel) override;
    void DisplayLastPlayer() override { presenter_.DisplayLastPlayer(); }
    void HideChooseColumns() override { presenter_.HideChooseColumns(); }
    void LocatePlayer(const QString& playerId) override;

    // Registers the window's factory with the shell and its commands with the command registry.
    static void Register();
    // The detail panes set their control's maker at program start; windows made later host it.
    static void SetDetailControlFactory(DetailControlFactory factory);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ProjectionsView
    void SetBusyPointer(bool busy) override;
    void ControlsChanged() override;
    void FocusGrid(int16_t list) override;
    void FocusSortFrame() override;
    void ShowRowSelected(int16_t list, int row) override;
    bool IsShown() const override;
    void PrintGrid(grid::GridModel& grid, const QString& documentName) override;
    PlayerMenuPopup* MenuPopup() override;
    void ShowColumnChooser(int16_t playerType, grid::GridModel& grid) override;
    void HideColumnChooser() override;
    void DetailsChanged() override;
    void SetGridTooltip(int16_t list, const QString& text) override;

    // PlacedWindow: the workspace's sub-window when the window has one.
    QString PlacementName() const override { return QStringLiteral("frmProjections"); }
    QRect NormalGeometry() const override;
    int WindowState() const override;
    void SetNormalGeometry(const QRect& geometry) override;
    void ShowMaximized() override { Maximize(); }
    double LogicalDpi() const override;
    bool IsOnScreen(const QRect& geometry) const override;
    const QWidget* frame() const;

    // The window loads on its first use, once the league and its player tables are open.
    void ensureLoaded();
    void build();
    void place();
    // Keeps the detail control as wide as its tab row with every caption whole, and the window
    // as wide as that and its sort bar's controls side by side need.
    void keepLeastWidth();
    int sortBarLeastWidth() const;
    void showPlayerName();
    QRect pixels(const ProjectionsLayout::Rect& r) const;

    ProjectionsPresenter presenter_;
    QFrame* frameTop_ = nullptr;
    DetailControl topProjCtl1_;
    QLabel* lblPlayerName_ = nullptr;
    // Holds the room of the pictures at the right end of the detail control's tab row.
    QWidget* picturesCorner_ = nullptr;
    std::unique_ptr<DetailAreaView> detailView_;
    std::unique_ptr<QtToolTipWindows> tooltipWindows_;
    // The balloon of each list grid (gWindowTooltips of the lists).
    std::vector<std::unique_ptr<ToolTips>> gridTooltips_;
    QFrame* frameSort_ = nullptr;
    QLabel* lblSortBy_ = nullptr;
    std::array<QPushButton*, SortBar::buttonCount> cmdSort_{};
    std::array<QLabel*, SortBar::buttonCount> lblSort_{};
    QCheckBox* chkHideDrafted_ = nullptr;
    QCheckBox* chkMLBRostered_ = nullptr;
    QPushButton* cmdChooseColumns_ = nullptr;
    QFrame* btnFrame_ = nullptr;
    std::vector<QPushButton*> btnList_;
    QPushButton* btnHideTop_ = nullptr;
    // One tab per list button, hidden: the list buttons are what the user clicks.
    QTabBar* TabStrip1_ = nullptr;
    QFrame* frameGrid_ = nullptr;
    std::array<grid::GridView*, 7> playerGrids_{};
    QPrinter* printer_ = nullptr;
    std::unique_ptr<PlayerMenuPopup> menuPopup_;
    // The one column chooser, made on first use. A tool window of the main window, which deletes it
    // when it goes first.
    QPointer<frmChooseColumns> chooser_;
    bool loaded_ = false;
    bool shownOnce_ = false;
    bool syncing_ = false;
};
