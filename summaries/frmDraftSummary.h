#pragma once

#include "summaries/DraftSummaryPresenter.h"
#include "summaries/QtDraftSummaryFrame.h"

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace grid {
class GridView;
}

// The baseball "Draft Summary" window: goals and totals above, the tabs "Team Totals" (the
// selected team's hitters or pitchers) and "Roto Values" (the rank points) below.
class frmDraftSummary : public QtDraftSummaryFrame {
    Q_OBJECT
public:
    explicit frmDraftSummary(QWidget* parent = nullptr);
    ~frmDraftSummary() override;

    // A failing build shows its message and closes the window.
    void Setup() override;
    void LeftSubtotals() override;

    DraftSummaryPresenter& presenter() { return presenter_; }

protected:
    void UnloadSettings() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showState();
    void layOut();

    DraftSummaryPresenter presenter_;
    QGroupBox* frameTop_;
    QCheckBox* chkIncludeReserves_;
    QCheckBox* chkMore_;
    grid::GridView* fgGoals_;
    grid::GridView* fgTop_;
    QTabWidget* TabControl1_;
    QWidget* frameBottom_;
    std::array<QPushButton*, 2> btnList_{};
    QLabel* lblDraftTip_;
    QLabel* lblTeamName_;
    QStackedWidget* fgPlayers_;
    QGroupBox* frameBottomRoto_;
    grid::GridView* fgBottom_;
    std::unique_ptr<grid::GridListener> topMouse_;
};
