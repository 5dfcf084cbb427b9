#pragma once

#include "panes/Top100Presenter.h"
#include "shell/PaneWindow.h"

#include <QWidget>

class QTabBar;

// The Top 100 pane of the main window's fourth dock: a tab strip over the Top 100 grid.
class frmPaneTop100 : public QWidget, public PaneWindow {
    Q_OBJECT
public:
    explicit frmPaneTop100(QWidget* parent = nullptr);

    void Update() override;
    void UpdateBB(int16_t playerType, int32_t projectionsRow) override;
    Top100Presenter& presenter() { return presenter_; }

    // Registers the pane with the shell's pane factories.
    static void Register();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Top100Presenter presenter_;
    QTabBar* tabs_ = nullptr;
};
