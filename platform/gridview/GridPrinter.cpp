#include "platform/gridview/GridPrinter.h"

#include "platform/grid/GridModel.h"
#include "platform/grid/MergeMap.h"
#include "platform/gridview/GridDelegate.h"
#include "platform/gridview/GridQtModel.h"
#include "platform/gridview/PrintMargins.h"
#include "platform/runtime/Error.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <vector>

namespace grid::GridPrinter {

namespace {

// One page's cells, drawn in three passes: the backgrounds, colour by colour; the cells' contents;
// the grid lines, one stroke for all. Printed cells never overlap, so the page looks as if each cell
// were drawn whole in turn, while the print file sets pen and brush per colour instead of per cell.
// Each background stays a rectangle of its own, since viewers align a lone rectangle to their pixels.
class PageCells {
public:
    void AddBackground(const QRect& rect, const QModelIndex& index)
    {
        const QColor color = index.data(Qt::BackgroundRole).value<QBrush>().color();
        auto group = std::find_if(backgrounds_.begin(), backgrounds_.end(),
                                  [&color](const Background& b) { return b.color == color; });
        if (group == backgrounds_.end())
            group = backgrounds_.insert(backgrounds_.end(), Background{color, {}});
        // A run of cells of one colour across a row is one fill.
        QRect* last = group->rects.empty() ? nullptr : &group->rects.back();
        if (last && last->top() == rect.top() && last->height() == rect.height() && last->right() + 1 == rect.left())
            last->setRight(rect.right());
        else
            group->rects.push_back(rect);
    }
    void AddCell(const QRect& rect, const QModelIndex& index)
    {
        AddBackground(rect, index);
        cells_.push_back({rect, index});
    }
    void AddGridLine(const QRect& rect) { gridLines_.push_back(rect.adjusted(0, 0, -1, -1)); }

    void Paint(QPainter& painter)
    {
        painter.setPen(Qt::NoPen);
        for (const Background& b : backgrounds_) {
            painter.setBrush(b.color);
            for (const QRect& rect : b.rects)
                painter.drawRect(rect);
        }
        painter.setBrush(Qt::NoBrush);
        QStyleOptionViewItem option;  // one for all cells: only the rect changes from cell to cell
        for (const Cell& cell : cells_) {
            option.rect = cell.rect;
            GridDelegate::paintCellContents(&painter, option, cell.index);
        }
        if (!gridLines_.empty()) {
            painter.setPen(QColor(192, 192, 192));
            painter.setBrush(Qt::NoBrush);
            painter.drawRects(gridLines_.data(), int(gridLines_.size()));
        }
        backgrounds_.clear();
        cells_.clear();
        gridLines_.clear();
    }

private:
    struct Background {
        QColor color;
        std::vector<QRect> rects;
    };
    struct Cell {
        QRect rect;
        QModelIndex index;
    };
    std::vector<Background> backgrounds_;
    std::vector<Cell> cells_;
    std::vector<QRect> gridLines_;
};

// The column that draws a merged block: its first shown one.
int drawingColumn(const CellRange& merge, const std::vector<int>& x)
{
    int c = merge.c1;
    while (c < merge.c2 && x[c + 1] == x[c])
        ++c;
    return c;
}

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
    const bool gridLines = grid.Options().GridLines != 0;
    PageCells cells;
    // One printed row: where on its page it stands.
    struct Placed {
        int row, y, height;
    };
    // A fixed row draws a block that it continues as background only; a data row's block shows
    // once over all of its rows on the page, as the screen shows it, in the colour of its first cell.
    const auto paintRow = [&](int r, int y, int h, const std::vector<Placed>* page) {
        for (int c = 0; c < grid.Cols(); ++c) {
            if (x[c + 1] == x[c])
                continue;
            const CellRange m = merges.At(r, c);
            if (m.c1 < c && drawingColumn(m, x) < c)
                continue;  // drawn with the merge's first shown column
            int height = h;
            if (page && m.r2 > m.r1) {
                const auto inBlock = [&m](const Placed& p) { return p.row >= m.r1 && p.row <= m.r2; };
                if (std::find_if(page->begin(), page->end(), inBlock)->row != r)
                    continue;  // drawn with the block's first row on this page
                height = 0;
                for (const Placed& p : *page)
                    height += inBlock(p) ? p.height : 0;
            }
            const QRect rect(x[c], y, x[m.c2 + 1] - x[c], height);
            if (!page && m.r1 < r)
                cells.AddBackground(rect, model.index(r, c));
            else
                cells.AddCell(rect, model.index(page ? m.r1 : r, c));
            if (gridLines)
                cells.AddGridLine(rect);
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
            paintRow(r, y, h, nullptr);
            y += h;
        }
    };

    std::vector<std::vector<Placed>> pages(1);
    int y = fixedHeight;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (grid.RowHidden(r))
            continue;
        const int h = px(grid.RowHeight(r), dpiY);
        if (y + h > pageHeight && y > fixedHeight) {
            pages.emplace_back();
            y = fixedHeight;
        }
        pages.back().push_back({r, y, h});
        y += h;
    }
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) {
            cells.Paint(painter);
            printer.newPage();
        }
        paintFixed();
        for (const Placed& placed : pages[p])
            paintRow(placed.row, placed.y, placed.height, &pages[p]);
    }
    cells.Paint(painter);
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
    printer.setPageMargins(PrintableMargins(printer, QMarginsF(lr, tb, lr, tb)), QPageLayout::Point);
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

void PrintPreview(GridModel& grid, const QString& docName, int orientation, Twips marginLR, Twips marginTB,
                  QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    if (orientation == 1)
        printer.setPageOrientation(QPageLayout::Portrait);
    else if (orientation == 2)
        printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(docName);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        PrintGrid(grid, *target, docName, false, orientation, marginLR, marginTB, parent);
    });
    preview.exec();
}

bool PrintOrPreview(GridModel& grid, QPrinter* printer, const QString& docName, int orientation, Twips marginLR,
                    Twips marginTB, QWidget* parent)
{
    if (printer)
        return PrintGrid(grid, *printer, docName, false, orientation, marginLR, marginTB, parent);
    if (!QPrinterInfo::defaultPrinter().isNull())
        return PrintGrid(grid, docName, false, orientation, marginLR, marginTB, parent);
    PrintPreview(grid, docName, orientation, marginLR, marginTB, parent);
    return true;
}

}  // namespace grid::GridPrinter
