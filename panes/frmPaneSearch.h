#pragma once

#include "panes/SearchPresenter.h"
#include "shell/PaneWindow.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

// The "Search" pane of the main window's first dock: the search text and Hide Drafted over the
// grid of every player.
class frmPaneSearch : public QWidget, public PaneWindow {
    Q_OBJECT
public:
    explicit frmPaneSearch(QWidget* parent = nullptr);

    SearchPresenter& presenter() { return presenter_; }
    void Update() override { presenter_.Update(); }

    static void Register();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SearchPresenter presenter_;
    QLineEdit* txtSearch_ = nullptr;
    QCheckBox* chkHideDrafted_ = nullptr;
};
