#pragma once

#include "gridui/QtToolTipWindows.h"
#include "gridui/ToolTips.h"
#include "platform/grid/GridListener.h"
#include "platform/gridview/GridView.h"
#include "playermenu/QtPlayerMenuPopup.h"

#include <QPoint>

class PanePlayerGrid;

// A player grid of an advisor pane on screen: the player's notes as a balloon over his row, the
// player menu at the pointer and, once a left press on a data row travels past the platform's
// drag distance, the pane's drag.
class QtPaneGrid : public grid::GridView, private grid::GridListener {
    Q_OBJECT
public:
    QtPaneGrid(grid::GridModel& grid, PanePlayerGrid& player, QWidget* parent = nullptr);
    ~QtPaneGrid() override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void MouseMove(int button, int shift, double x, double y) override;

    PanePlayerGrid& player_;
    QtPlayerMenuPopup popup_;
    QtToolTipWindows tipWindows_;
    ToolTips tips_;
    QPoint pressedAt_;
    QPoint pressedCell_;
    bool pressed_ = false;
    int lastTipRow_ = -1;
};
