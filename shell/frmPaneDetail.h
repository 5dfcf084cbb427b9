#pragma once

#include "shell/PaneWindow.h"

#include <QWidget>

// The detail pane window, for a docking pane titled "Detail": a panel with a chart above a games
// grid ("2003 Season") and a VAM chart, at their design places. Nothing fills them.
class frmPaneDetail : public QWidget, public PaneWindow {
    Q_OBJECT
public:
    explicit frmPaneDetail(QWidget* parent = nullptr);
};
