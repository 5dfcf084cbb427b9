#pragma once

#include "summaries/DraftSummaryPresenter.h"
#include "summaries/QtDraftSummaryFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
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

    DraftSummaryPresenter& presenter() { return presenter_; }

protected:
    DraftSummaryBase& summary() override { return presenter_; }
    void layOut() override;

private:
    void showState();

    DraftSummaryPresenter presenter_;
    QGroupBox* frameTop_;
    QCheckBox* chkIncludeReserves_;
    QCheckBox* chkMore_;
    grid::GridView* fgGoals_;
    grid::GridView* fgTop_;
    QTabWidget* TabControl1_;
    QWidget* frameBottom_;
    QLabel* lblDraftTip_;
    QLabel* lblTeamName_;
    QGroupBox* frameBottomRoto_;
    grid::GridView* fgBottom_;
};
