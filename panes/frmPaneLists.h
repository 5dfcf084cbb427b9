#pragma once

#include "panes/ListsPresenter.h"
#include "shell/PaneWindow.h"

#include <QWidget>

class QCheckBox;
class QToolButton;

// The "Lists" pane of the main window's second dock: the list chooser and Hide Drafted over the
// grid of the chosen list's players.
class frmPaneLists : public QWidget, public PaneWindow {
    Q_OBJECT
public:
    explicit frmPaneLists(QWidget* parent = nullptr);

    ListsPresenter& presenter() { return presenter_; }
    void Update() override { presenter_.Update(); }

    static void Register();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ListsPresenter presenter_;
    QToolButton* cmdListType_ = nullptr;
    QCheckBox* chkHideDrafted_ = nullptr;
};
