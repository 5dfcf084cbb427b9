#pragma once

#include <QWidget>

class DraftSelectorPanePresenter;

namespace grid {
class GridView;
}

// The "Summary" pane's window: the summary grid filling the pane, scrolled with the board.
class frmDraftSelectorPane : public QWidget {
    Q_OBJECT
public:
    frmDraftSelectorPane(DraftSelectorPanePresenter& presenter, QWidget* parent = nullptr);

    // The height that shows the visible rows, in pixels.
    int VisibleRowsHeight() const;

private:
    DraftSelectorPanePresenter& presenter_;
    grid::GridView* view_;
};
