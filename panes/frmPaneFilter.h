#pragma once

#include "panes/FilterPresenter.h"
#include "shell/PaneWindow.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

// The "Projections Filter" pane of the main window's third dock: the edition's minimum boxes with
// Clear and Save over the colour key.
class frmPaneFilter : public QWidget, public PaneWindow {
    Q_OBJECT
public:
    explicit frmPaneFilter(QWidget* parent = nullptr);

    FilterPresenter& presenter() { return presenter_; }
    void Update() override;

    static void Register();

private:
    void syncControls();

    FilterPresenter presenter_;
    std::array<QLineEdit*, FilterPresenter::boxCount> boxes_{};
    QPushButton* cmdSave_ = nullptr;
    bool syncing_ = false;
};
