/*
 * Draws a report's rows as lines of text on a printer's pages, either directly or through a
 * preview dialog that calls the same drawing code whenever it needs the pages. Widths go from
 * screen pixels to printer pixels, then the painter shrinks everything if the visible columns are
 * too wide. Rows run down the page, and each new page starts with the column captions.
 */
#include "platform/gridview/ReportPrinter.h"

#include "platform/grid/ReportModel.h"
#include "platform/gridview/CellTextPainter.h"
#include "platform/gridview/PrintMargins.h"
#include "platform/runtime/Error.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace grid::ReportPrinter {

void Print(const ReportModel& report, QPrinter& printer, const QString& title)
{
    printer.setDocName(title);
    // Set before the page rectangle is read below, which depends on it. A repeated run on the same
    // printer takes these margins as the ones asked for, so they don't add up.
    printer.setPageMargins(PrintableMargins(printer, printer.pageLayout().margins(QPageLayout::Point)), QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&printer))
        rt::Raise(rt::errInvalidCall, QStringLiteral("The printer cannot be opened"), QStringLiteral("PrintReport"));
    // Report widths are screen pixels at 96 dots per inch.
    const double scale = printer.resolution() / 96.0;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    std::vector<const ReportColumn*> shown;
    int total = 0;
    for (const ReportColumn& c : report.Columns()) {
        if (c.visible) {
            shown.push_back(&c);
            total += int(c.width * scale);
        }
    }
    // Only shrinks: columns totalling 2000 on a page 1000 wide give 0.5, while narrower reports
    // keep their size.
    const double fit = total > page.width() ? double(page.width()) / total : 1.0;
    painter.scale(fit, fit);
    // In the painter's shrunken units the page is taller: at 0.5, 1000 pixels hold 2000 units.
    const int pageHeight = int(page.height() / fit);
    const int lineHeight = QFontMetrics(painter.font(), &printer).height() * 5 / 4;
    const int flags[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    // The space each side of a cell's text, as on screen: a right-aligned column next to a
    // left-aligned one keeps its texts apart.
    const int padding = int(6 * scale);

    // The font stays set on the painter between calls, so each line sets bold on or off itself.
    const auto line = [&](int y, const std::function<QString(const ReportColumn&)>& text, bool bold) {
        QFont font = painter.font();
        font.setBold(bold);
        painter.setFont(font);
        int x = 0;
        for (const ReportColumn* c : shown) {
            const int w = int(c->width * scale);
            DrawCellText(painter, QRect(x + padding, y, w - 2 * padding, lineHeight),
                         flags[std::clamp(c->alignment, 0, 2)] | Qt::AlignVCenter, text(*c));
            x += w;
        }
    };
    const auto heading = [&](int y) { line(y, [](const ReportColumn& c) { return c.caption; }, true); };

    heading(0);
    int y = lineHeight;
    for (const ReportRow& row : report.Rows()) {
        // Tested before drawing, so a row that would cross the bottom edge moves whole to the next
        // page, below a repeated heading.
        if (y + lineHeight > pageHeight) {
            printer.newPage();
            heading(0);
            y = lineHeight;
        }
        if (row.IsGroup()) {
            QFont font = painter.font();
            font.setBold(true);
            painter.setFont(font);
            DrawCellText(painter, QRect(padding + int(16 * scale) * row.groupLevel, y, page.width(), lineHeight),
                         Qt::AlignVCenter, row.groupCaption);
        } else {
            line(y,
                 [&](const ReportColumn& c) {
                     const ReportItem* item = report.Item(row.record, c.index);
                     // A record without an item in this column leaves its cell blank.
                     return item ? item->DisplayText() : QString();
                 },
                 false);
        }
        y += lineHeight;
    }
    painter.end();
}

void PrintPreview(const ReportModel& report, bool landscape, const QString& title, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(title);
    // The captured references stay valid because exec() returns only once the dialog is closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report, &title](QPrinter* p) { Print(report, *p, title); });
    preview.exec();
}

}  // namespace grid::ReportPrinter
