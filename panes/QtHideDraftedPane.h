#pragma once

#include "shell/PaneWindow.h"

#include <QWidget>

class HideDraftedBox;
class PanePlayerGrid;
class QBoxLayout;
class QCheckBox;
class QVBoxLayout;

namespace grid {
class GridModel;
}

// A docked pane of players: a row of the pane's own controls ending in Hide Drafted above the
// player grid. The box follows the shared choice whenever the pane shows; F2 is the Quick Draft key;
// a right click on the pane around the grid opens the menu of the player last pointed at.
class QtHideDraftedPane : public QWidget, public PaneWindow {
    Q_OBJECT
protected:
    explicit QtHideDraftedPane(QWidget* parent);

    // The row above the grid: frame holds the pane's controls in frameLayout; the box goes last.
    void addControlRow(QWidget* frame, QBoxLayout* frameLayout);
    // The grid under the row, once the presenter has loaded; the box shows and sets its choice.
    void addPlayerGrid(grid::GridModel& grid, PanePlayerGrid& mouse, HideDraftedBox& hideDrafted);

    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QVBoxLayout* layout_;
    PanePlayerGrid* mouse_ = nullptr;
    QCheckBox* chkHideDrafted_ = nullptr;
    HideDraftedBox* hideDrafted_ = nullptr;
};
