#pragma once

#include "setup/TeamSelectorPresenter.h"

#include <QWidget>

class QLabel;
class QPushButton;
namespace grid {
class GridView;
}

// The fantasy team selector of the setup window's teams page: a thin view over the presenter its
// host keeps.
class teamSelectorCtl : public QWidget {
    Q_OBJECT
public:
    explicit teamSelectorCtl(TeamSelectorPresenter& presenter, QWidget* parent = nullptr);
    ~teamSelectorCtl() override;

    // Mirrors the presenter's buttons and count.
    void Refresh();

protected:
    // The grid's tip follows the cell under the pointer.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TeamSelectorPresenter& presenter_;
    grid::GridView* fgFantasyTeams_;
    QPushButton* cmdAddTeam_;
    QPushButton* cmdRemoveTeam_;
    QPushButton* cmdSave_;
    QPushButton* cmdCancel_;
    QLabel* lblTeamCount_;
};
