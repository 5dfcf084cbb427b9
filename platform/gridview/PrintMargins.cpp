/*
 * Takes the largest of three margins for each side, reading the defaults from a second, temporary
 * printer because the one passed in may already carry changed margins.
 */
#include "platform/gridview/PrintMargins.h"

#include <QPrinter>

#include <algorithm>

namespace grid {

QMarginsF PrintableMargins(const QPrinter& printer, const QMarginsF& asked)
{
    QPrinter fresh(QPrinter::HighResolution);
    fresh.setOutputFormat(printer.outputFormat());
    if (printer.outputFormat() == QPrinter::NativeFormat)
        fresh.setPrinterName(printer.printerName());
    const QMarginsF byDefault = fresh.pageLayout().margins(QPageLayout::Point);
    // A copy is converted, so the caller's printer keeps its own units while all three margins
    // compare in points.
    QPageLayout inPoints = printer.pageLayout();
    inPoints.setUnits(QPageLayout::Point);
    const QMarginsF printable = inPoints.minimumMargins();
    const auto side = [](double a, double b, double c) { return std::max({a, b, c}); };
    // For example, 5 asked, 10 by default and 12 printable gives 12.
    return {side(asked.left(), byDefault.left(), printable.left()), side(asked.top(), byDefault.top(), printable.top()),
            side(asked.right(), byDefault.right(), printable.right()),
            side(asked.bottom(), byDefault.bottom(), printable.bottom())};
}

}  // namespace grid
