/*
 * Declares a report window that holds its presenter by value and two grid views drawing on the
 * presenter's reports; one static pointer tracks the open instance.
 */
#pragma once

#include "reports/FantasyTeamWeeklyPointsPresenter.h"
#include "reports/QtReportWindow.h"

#include <QPointer>

namespace grid {
class ReportView;
}

// "Weekly Points for Fantasy Teams": the teams above, the selected team's players below.
class frmWeeklyPointsFantasyTeams : public QtReportWindow {
    Q_OBJECT
public:
    explicit frmWeeklyPointsFantasyTeams(QWidget* parent = nullptr);

    FantasyTeamWeeklyPointsPresenter& presenter() { return presenter_; }
    grid::ReportView* summaryView() const { return summary_; }
    grid::ReportView* detailView() const { return detail_; }
    static frmWeeklyPointsFantasyTeams* Open();
    static frmWeeklyPointsFantasyTeams* Instance() { return instance_; }

    bool PrintIt(bool showDialog) override;
    bool DisplayInExcel() override;

private:
    void showViews();

    FantasyTeamWeeklyPointsPresenter presenter_;
    // Both views are null until showViews has built them; their group boxes own them, so nothing
    // here deletes them.
    grid::ReportView* summary_ = nullptr;
    grid::ReportView* detail_ = nullptr;
    static QPointer<frmWeeklyPointsFantasyTeams> instance_;
};
