#pragma once

#include "panes/QtHideDraftedPane.h"
#include "panes/SearchPresenter.h"

class QLineEdit;

// The "Search" pane of the main window's first dock: the search text and Hide Drafted over the
// grid of every player.
class frmPaneSearch : public QtHideDraftedPane {
    Q_OBJECT
public:
    explicit frmPaneSearch(QWidget* parent = nullptr);

    SearchPresenter& presenter() { return presenter_; }
    void Update() override { presenter_.Update(); }

    static void Register();

private:
    SearchPresenter presenter_;
    QLineEdit* txtSearch_ = nullptr;
};
