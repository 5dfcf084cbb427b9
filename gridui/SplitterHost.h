#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// What the splitter needs of its window: the container's inner size and screen rectangle, the
// pointer, the two panels, the bar's cursor and the dotted bar drawn during a drag without full
// drag. Pixels throughout.
class SplitterHost {
public:
    virtual ~SplitterHost() = default;

    virtual QSize ContainerSize() const = 0;
    virtual QRect ContainerScreenRect() const = 0;
    virtual QPoint CursorPos() const = 0;
    // Panel 1 is the left or top one; a panel that cannot be moved keeps its place.
    virtual void MovePanel(int panel, const QRect& place) = 0;
    // 1: the bar runs between a top and a bottom panel (north-south cursor), 2: east-west.
    virtual void SetBarCursor(int32_t orientation) = 0;
    virtual void ShowDragBar(const QRect& screenRect) = 0;
    virtual void HideDragBar() = 0;
};
