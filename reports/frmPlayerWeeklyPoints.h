#pragma once

#include "gridui/playermenu/PlayerMenuOwner.h"
#include "reports/PlayerWeeklyPointsPresenter.h"
#include "reports/QtTabbedReportWindow.h"

#include <QPointer>

// "Weekly Points all Players": one window; a right click on a player opens the player menu.
class frmPlayerWeeklyPoints : public QtTabbedReportWindow, public PlayerMenuOwner {
    Q_OBJECT
public:
    explicit frmPlayerWeeklyPoints(QWidget* parent = nullptr);

    PlayerWeeklyPointsPresenter& presenter() { return presenter_; }
    static frmPlayerWeeklyPoints* Open();
    static frmPlayerWeeklyPoints* Instance() { return instance_; }

    QString Caption() const override { return QtReportWindow::Caption(); }
    bool DisplayInExcel() override;

    // PlayerMenuOwner
    void Revert(int32_t) override {}
    void LocatePlayer(int32_t) override {}
    void RenameTeam(const QString&) override {}
    void SetBusyPointer(bool busy) override;

private:
    void showPlayerMenu(int tab, int record);

    PlayerWeeklyPointsPresenter presenter_;
    static QPointer<frmPlayerWeeklyPoints> instance_;
};
