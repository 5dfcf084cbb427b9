#pragma once

#include "panes/Top100Presenter.h"
#include "shell/PaneWindow.h"

#include <QWidget>

class QLabel;
class QStackedWidget;
class QTabBar;
class QToolButton;

// The Top 100 pane of the main window's fourth dock: a tab strip over the Top 100 grid, the
// baseball Scoring Needs view and the Best Remaining view.
class frmPaneTop100 : public QWidget, public PaneWindow {
    Q_OBJECT
public:
    explicit frmPaneTop100(QWidget* parent = nullptr);

    void Update() override;
    void UpdateBB(int16_t playerType, int32_t projectionsRow) override;
    Top100Presenter& presenter() { return presenter_; }
    // Selects a tab as a click on it does.
    void SelectTab(int tab);

    // Registers the pane with the shell's pane factories.
    static void Register();

protected:
    void showEvent(QShowEvent* event) override;
    // Releases the controls leave to their parent (the frames, the empty areas) reach the pane.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* buildNeedsView();
    QWidget* buildBestView();
    // The drop-down buttons' captions from the presenter.
    void syncButtons();

    Top100Presenter presenter_;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* views_ = nullptr;
    QToolButton* cmdPlayerType_ = nullptr;
    QToolButton* cmdPlayerCat_ = nullptr;
    QToolButton* btnBestRemaining_ = nullptr;
};
