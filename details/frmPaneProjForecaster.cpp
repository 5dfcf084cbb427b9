/*
 * Shows the forecaster pane's grid in a widget and supplies the arrow pictures, registered by
 * name. The constructor registers the marks before it builds the view. Each resize then gives the
 * pane its size in twips and puts the view at the pane's GridRect.
 */
#include "details/frmPaneProjForecaster.h"

#include "details/PaneProjForecaster.h"
#include "details/QtPanePlacement.h"
#include "platform/gridview/GridPictures.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int markSize = 16;

// The trend marks, drawn by the program: a green arrow up, a red arrow down.
QPixmap trendMark(bool up)
{
    QPixmap picture(markSize, markSize);
    // A new QPixmap has undefined content, so it is cleared before the arrow is drawn.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Only the heights differ between the arrows: up has tip 1, shoulder 7 and base 15, down has
    // tip 15, shoulder 9 and base 1. The x values are shared, so one path serves both.
    const double tip = up ? 1 : markSize - 1, base = up ? markSize - 1 : 1, shoulder = up ? 7 : markSize - 7;
    path.moveTo(markSize / 2.0, tip);
    path.lineTo(markSize - 2, shoulder);
    path.lineTo(markSize / 2.0 + 2.5, shoulder);
    path.lineTo(markSize / 2.0 + 2.5, base);
    path.lineTo(markSize / 2.0 - 2.5, base);
    path.lineTo(markSize / 2.0 - 2.5, shoulder);
    path.lineTo(2, shoulder);
    path.closeSubpath();
    p.fillPath(path, up ? QColor(0, 150, 0) : QColor(200, 0, 0));
    return picture;
}

void registerMarks()
{
    grid::GridPictures::Register(QLatin1String(PaneProjForecaster::upPicture), trendMark(true));
    grid::GridPictures::Register(QLatin1String(PaneProjForecaster::downPicture), trendMark(false));
    // The blank is registered only if none is found under its name, whereas the arrows are
    // registered anew for each pane widget.
    if (grid::GridPictures::Find(QLatin1String(PaneProjForecaster::blankPicture)).isNull()) {
        QPixmap blank(markSize, markSize);
        blank.fill(Qt::transparent);
        grid::GridPictures::Register(QLatin1String(PaneProjForecaster::blankPicture), blank);
    }
}

}  // namespace

frmPaneProjForecaster::frmPaneProjForecaster(PaneProjForecaster& pane, QWidget* parent)
    : QWidget(parent), pane_(pane)
{
    setObjectName(QStringLiteral("frmPaneProjForecaster"));
    registerMarks();
    grid_ = new grid::GridView(pane.fg(), this);
    QtPanePlacement::ShowExplanations(pane_.hover(), *grid_);
}

void frmPaneProjForecaster::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int dpi = logicalDpiX();
    pane_.SetSize(grid::PixelsToTwips(width(), dpi), grid::PixelsToTwips(height(), dpi));
    grid_->setGeometry(QtPanePlacement::Pixels(pane_.GridRect(), *this));
}
