#pragma once

#include "panes/ListsPresenter.h"
#include "panes/QtHideDraftedPane.h"

class QToolButton;

// The "Lists" pane of the main window's second dock: the list chooser and Hide Drafted over the
// grid of the chosen list's players.
class frmPaneLists : public QtHideDraftedPane {
    Q_OBJECT
public:
    explicit frmPaneLists(QWidget* parent = nullptr);

    ListsPresenter& presenter() { return presenter_; }
    void Update() override { presenter_.Update(); }

    static void Register();

private:
    ListsPresenter presenter_;
    QToolButton* cmdListType_ = nullptr;
};
