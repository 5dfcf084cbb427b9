#pragma once

#include "summaries/FBDraftSummaryPresenter.h"
#include "summaries/QtDraftSummaryFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace grid {
class GridView;
}

// The football "Draft Summary" window: the totals grid, the "More Categories" box, the position
// buttons with the selected team's name and one player list per position.
class frmFBDraftSummary : public QtDraftSummaryFrame {
    Q_OBJECT
public:
    explicit frmFBDraftSummary(QWidget* parent = nullptr);
    ~frmFBDraftSummary() override;

    void Setup() override;

    FBDraftSummaryPresenter& presenter() { return presenter_; }

protected:
    DraftSummaryBase& summary() override { return presenter_; }
    void layOut() override;
    void showEvent(QShowEvent* event) override;

private:
    void showState();

    FBDraftSummaryPresenter presenter_;
    QGroupBox* frameTop_;
    QCheckBox* chkMore_;
    grid::GridView* fgTop_;
    QGroupBox* frameBottom_;
    QLabel* lblTeamName_;
};
