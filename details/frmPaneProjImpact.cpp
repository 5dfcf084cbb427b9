/*
 * Shows the impact pane's grid in a widget, with the hover explanations as its tooltip. The pane
 * measures in twips, so each resize converts the size and hands it over before the grid's place is
 * read back.
 */
#include "details/frmPaneProjImpact.h"

#include "details/PaneProjImpact.h"
#include "details/QtPanePlacement.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"

frmPaneProjImpact::frmPaneProjImpact(PaneProjImpact& pane, QWidget* parent)
    : QWidget(parent), pane_(pane), grid_(new grid::GridView(pane.fg(), this))
{
    setObjectName(QStringLiteral("frmPaneProjImpact"));
    QtPanePlacement::ShowExplanations(pane_.hover(), *grid_);
}

void frmPaneProjImpact::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int dpi = logicalDpiX();
    pane_.SetSize(grid::PixelsToTwips(width(), dpi), grid::PixelsToTwips(height(), dpi));
    grid_->setGeometry(QtPanePlacement::Pixels(pane_.GridRect(), *this));
}
