#pragma once

#include "platform/grid/GridTypes.h"

#include <QString>

class QPrinter;
class QWidget;

namespace grid {

class GridModel;

// Prints a grid as it shows: visible rows and columns, fixed rows repeated on every page, the
// whole width fitted to the page. Orientation 0 keeps the printer's, 1 portrait, 2 landscape;
// margins in twips, never narrower than the printer's own (PrintableMargins). The document name
// is the print job's and the PDF file's title. Returns false when the user cancels the print
// dialog.
namespace GridPrinter {
bool PrintGrid(GridModel& grid, QPrinter& printer, const QString& docName, bool showDialog, int orientation,
               Twips marginLR, Twips marginTB, QWidget* parent = nullptr);
// The same on the default printer.
bool PrintGrid(GridModel& grid, const QString& docName, bool showDialog, int orientation, Twips marginLR,
               Twips marginTB, QWidget* parent = nullptr);
// A preview of the print, whose print button offers the printers and a PDF file.
void PrintPreview(GridModel& grid, const QString& docName, int orientation, Twips marginLR, Twips marginTB,
                  QWidget* parent = nullptr);
// On the printer given, else on the default printer; on a desktop with no printer at all, the
// preview (then true).
bool PrintOrPreview(GridModel& grid, QPrinter* printer, const QString& docName, int orientation, Twips marginLR,
                    Twips marginTB, QWidget* parent = nullptr);
}  // namespace GridPrinter

}  // namespace grid
