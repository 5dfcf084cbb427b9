#include "details/frmPaneProjImpact.h"

#include "details/PaneProjImpact.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"

frmPaneProjImpact::frmPaneProjImpact(PaneProjImpact& pane, QWidget* parent)
    : QWidget(parent), pane_(pane), grid_(new grid::GridView(pane.fg(), this))
{
    setObjectName(QStringLiteral("frmPaneProjImpact"));
    pane_.hover().SetShow([this](const QString& text) {
        pane_.fg().Options().ToolTipText = text;
        grid_->setToolTip(text);
    });
}

void frmPaneProjImpact::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int dpi = logicalDpiX();
    pane_.SetSize(grid::PixelsToTwips(width(), dpi), grid::PixelsToTwips(height(), dpi));
    const PaneProjImpact::Rect& r = pane_.GridRect();
    grid_->setGeometry(grid::TwipsToPixels(r.left, dpi), grid::TwipsToPixels(r.top, dpi),
                       grid::TwipsToPixels(r.width, dpi), grid::TwipsToPixels(r.height, dpi));
}
