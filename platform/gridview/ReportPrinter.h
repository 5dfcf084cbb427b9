#pragma once

class QPrinter;
class QString;
class QWidget;

namespace grid {

class ReportModel;

// Prints the report's display rows (group headings and records) under a line of column captions,
// within the printer's margins (never narrower than PrintableMargins), under the title, which
// names the print job and the PDF file.
namespace ReportPrinter {
void Print(const ReportModel& report, QPrinter& printer, const QString& title);
// Shows the print preview, from which the user prints.
void PrintPreview(const ReportModel& report, bool landscape, const QString& title, QWidget* parent = nullptr);
}  // namespace ReportPrinter

}  // namespace grid
