#pragma once

#include "gridui/FGDrag.h"

#include <QObject>

namespace grid {
class GridView;
}

// Binds the drag start to a grid view: a press the watch takes holds the pointer (the grid does
// not see it), the moves and the release go to the watch, and the caller hears which it was.
class QtGridDrag : public QObject {
    Q_OBJECT
public:
    QtGridDrag(grid::GridView& view, int16_t threshold);

signals:
    // The pointer travelled past the threshold: start the drag-and-drop now.
    void dragStarted();
    // The button went up first: the pressed cell (or row) is selected.
    void released();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    grid::GridView& view_;
    FGDrag drag_;
};
