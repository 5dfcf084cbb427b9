#pragma once

#include "summaries/FBDraftSummaryPresenter.h"
#include "summaries/QtDraftSummaryFrame.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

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
    void LeftSubtotals() override;

    FBDraftSummaryPresenter& presenter() { return presenter_; }

protected:
    void UnloadSettings() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showState();
    void layOut();

    FBDraftSummaryPresenter presenter_;
    QGroupBox* frameTop_;
    QCheckBox* chkMore_;
    grid::GridView* fgTop_;
    QGroupBox* frameBottom_;
    std::array<QPushButton*, FBDraftSummaryPresenter::kLists> btnList_{};
    QLabel* lblTeamName_;
    QStackedWidget* fgPlayers_;
    std::unique_ptr<grid::GridListener> topMouse_;
};
