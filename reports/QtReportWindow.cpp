/*
 * Gives report windows their placement, printing, export and closing. Derived windows hand a
 * report or a list of entries to the protected methods, which take the document title and the file
 * name from the one caption. A closed window deletes itself, and until then a flag tells holders
 * of its pointer not to reuse it.
 */
#include "reports/QtReportWindow.h"

#include "common/ProgressScope.h"
#include "common/ProgressService.h"
#include "gridui/ExcelExport.h"
#include "platform/gridview/ReportPrinter.h"
#include "platform/xlsx/Workbook.h"
#include "shell/QtWorkspace.h"

#include <QCloseEvent>
#include <QPrinter>

QtReportWindow::QtReportWindow(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption)
{
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void QtReportWindow::Place()
{
    QtWorkspace::Place(this);
    QtWorkspace::Maximize(this);
    QtWorkspace::Show(this);
    QtWorkspace::BringToFront(this);
}

bool QtReportWindow::PrintReport(const grid::ReportModel& report)
{
    if (printer_) {
        printer_->setPageOrientation(QPageLayout::Landscape);
        grid::ReportPrinter::Print(report, *printer_, caption_);
    } else {
        grid::ReportPrinter::PrintPreview(report, true, caption_, this);
    }
    return true;
}

bool QtReportWindow::ExportReports(const std::vector<ReportFrame::ExportEntry>& entries, const QString& activeSheet)
{
    xlsx::Workbook book;
    {
        // The block ends the progress scope before the finished workbook is shown.
        ProgressScope progress(Progress(), QStringLiteral("Please wait..."), false);
        ReportFrame::FillWorkbook(book, entries, activeSheet);
        Progress().Value(1.0);
    }
    GuiUtility::ShowWorkbook(book, caption_ + QStringLiteral(".xlsx"));
    return true;
}

void QtReportWindow::closeEvent(QCloseEvent* event)
{
    // WA_DeleteOnClose deletes through the event loop, so a QPointer to this window stays set for
    // a while after the close; the flag covers that gap.
    closing_ = true;
    QWidget::closeEvent(event);
}
