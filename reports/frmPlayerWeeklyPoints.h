#pragma once

#include "reports/PlayerWeeklyPointsPresenter.h"
#include "reports/QtTabbedReportWindow.h"

#include <QPointer>

// "Weekly Points all Players": one window; a right click on a player opens the presenter's player
// menu.
class frmPlayerWeeklyPoints : public QtTabbedReportWindow {
    Q_OBJECT
public:
    explicit frmPlayerWeeklyPoints(QWidget* parent = nullptr);

    PlayerWeeklyPointsPresenter& presenter() { return presenter_; }
    static frmPlayerWeeklyPoints* Open();
    static frmPlayerWeeklyPoints* Instance() { return instance_; }

    bool DisplayInExcel() override;

private:
    void showPlayerMenu(int tab, int record);

    PlayerWeeklyPointsPresenter presenter_;
    static QPointer<frmPlayerWeeklyPoints> instance_;
};
