#include "details/QtPanePlacement.h"

#include "details/HoverTooltip.h"
#include "platform/grid/GridModel.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"

namespace QtPanePlacement {

QRect Pixels(const PaneRect& rect, const QWidget& pane)
{
    const int dpi = pane.logicalDpiX();
    return {grid::TwipsToPixels(rect.left, dpi), grid::TwipsToPixels(rect.top, dpi),
            grid::TwipsToPixels(rect.width, dpi), grid::TwipsToPixels(rect.height, dpi)};
}

void ShowExplanations(HoverTooltip& hover, grid::GridView& view)
{
    hover.SetShow([&view](const QString& text) {
        // The grid keeps the text too, so that the view shows it again after a refill.
        view.grid().Options().ToolTipText = text;
        view.setToolTip(text);
    });
}

}  // namespace QtPanePlacement
