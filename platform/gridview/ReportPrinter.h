#pragma once

class QPrinter;
class QWidget;

namespace grid {

class ReportModel;

// Prints the report's display rows (group headings and records) under a line of column captions.
namespace ReportPrinter {
void Print(const ReportModel& report, QPrinter& printer);
// Shows the print preview, from which the user prints.
void PrintPreview(const ReportModel& report, bool landscape, QWidget* parent = nullptr);
}  // namespace ReportPrinter

}  // namespace grid
