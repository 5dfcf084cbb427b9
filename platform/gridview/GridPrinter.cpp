#include "platform/gridview/GridPrinter.h"

#include "platform/grid/GridModel.h"
#include "platform/grid/MergeMap.h"
#include "platform/gridview/GridDelegate.h"
#include "platform/gridview/GridQtModel.h"
#include "platform/runtime/Error.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyleOptionViewItem>

namespace grid::GridPrinter {

namespace {

void render(GridModel& grid, QPrinter& printer)
{
    GridQtModel model(grid);
    QPainter painter;
    if (!painter.begin(&printer))
        rt::Raise(rt::errInvalidCall, QStringLiteral("The printer cannot be opened"), QStringLiteral("PrintGrid"));
    const int dpiX = printer.resolution(), dpiY = printer.resolution();
    const auto px = [](Twips t, int dpi) { return int(int64_t(t) * dpi / 1440); };

    std::vector<int> x(grid.Cols() + 1, 0);
    for (int c = 0; c < grid.Cols(); ++c) {
        const Twips w = grid.ColHidden(c) || grid.ColWidth(c) == 0 ? 0 : std::max(grid.ColWidth(c), grid.ColWidthMin());
        x[c + 1] = x[c] + px(w, dpiX);
    }
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double fit = x.back() > page.width() ? double(page.width()) / x.back() : 1.0;
    painter.scale(fit, fit);
    const int pageHeight = int(page.height() / fit);

    const MergeMap merges(grid);
    const QPen gridLine(QColor(192, 192, 192));
    QStyleOptionViewItem option;  // one for all cells: only the rect changes from cell to cell
    const auto paintRow = [&](int r, int y, int h) {
        for (int c = 0; c < grid.Cols(); ++c) {
            if (x[c + 1] == x[c])
                continue;
            const CellRange m = merges.At(r, c);
            if (m.c1 < c && x[m.c1 + 1] > x[m.c1])
                continue;  // drawn with the merge's first column
            option.rect = QRect(x[c], y, x[m.c2 + 1] - x[c], h);
            const QModelIndex index = model.index(r, c);
            if (m.r1 < r) {
                painter.fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
            } else {
                GridDelegate::paintCell(&painter, option, index);
            }
            if (grid.Options().GridLines != 0) {
                painter.setPen(gridLine);
                painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
            }
        }
    };

    int fixedHeight = 0;
    for (int r = 0; r < grid.FixedRows(); ++r)
        fixedHeight += grid.RowHidden(r) ? 0 : px(grid.RowHeight(r), dpiY);
    const auto paintFixed = [&] {
        int y = 0;
        for (int r = 0; r < grid.FixedRows(); ++r) {
            if (grid.RowHidden(r))
                continue;
            const int h = px(grid.RowHeight(r), dpiY);
            paintRow(r, y, h);
            y += h;
        }
    };

    paintFixed();
    int y = fixedHeight;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (grid.RowHidden(r))
            continue;
        const int h = px(grid.RowHeight(r), dpiY);
        if (y + h > pageHeight && y > fixedHeight) {
            printer.newPage();
            paintFixed();
            y = fixedHeight;
        }
        paintRow(r, y, h);
        y += h;
    }
    painter.end();
}

}  // namespace

bool PrintGrid(GridModel& grid, QPrinter& printer, const QString& docName, bool showDialog, int orientation,
               Twips marginLR, Twips marginTB, QWidget* parent)
{
    printer.setDocName(docName);
    if (orientation == 1)
        printer.setPageOrientation(QPageLayout::Portrait);
    else if (orientation == 2)
        printer.setPageOrientation(QPageLayout::Landscape);
    const double lr = marginLR / 20.0, tb = marginTB / 20.0;  // twips to points
    printer.setPageMargins(QMarginsF(lr, tb, lr, tb), QPageLayout::Point);
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    render(grid, printer);
    return true;
}

bool PrintGrid(GridModel& grid, const QString& docName, bool showDialog, int orientation, Twips marginLR,
               Twips marginTB, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    return PrintGrid(grid, printer, docName, showDialog, orientation, marginLR, marginTB, parent);
}

}  // namespace grid::GridPrinter
