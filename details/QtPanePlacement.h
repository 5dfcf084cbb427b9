#pragma once

#include "details/PaneRect.h"

#include <QRect>

class HoverTooltip;
class QWidget;

namespace grid {
class GridView;
}

// What the pane windows share: their places in pixels, and the hover explanation shown as the
// grid view's tooltip.
namespace QtPanePlacement {

QRect Pixels(const PaneRect& rect, const QWidget& pane);
void ShowExplanations(HoverTooltip& hover, grid::GridView& view);

}  // namespace QtPanePlacement
