/*
 * Shows a roster report in a window of its own and fits its columns to the room. Open has the
 * presenter build the chosen report before the window is shown. The presenter's ShowRows call
 * refreshes the view and fits the columns, and a resize fits them again. Printing and export read
 * the same report model as the view.
 */
#include "draftroom/frmDraftSelectorReport.h"

#include "draftroom/QtDraftRoomHost.h"
#include "platform/gridview/ReportPrinter.h"
#include "platform/gridview/ReportView.h"
#include "shell/QtWorkspace.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

// The report view is made over the presenter's model, so the presenter has to be the earlier
// member. It gets this window as its view while report_ is still unset, so ShowRows must not be
// called from its constructor.
frmDraftSelectorReport::frmDraftSelectorReport(QWidget* parent)
    : QWidget(parent), presenter_(this), report_(new grid::ReportView(presenter_.Report(), this))
{
    setWindowTitle(Caption());
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(report_);
}

frmDraftSelectorReport* frmDraftSelectorReport::Open(View view)
{
    auto* window = new frmDraftSelectorReport;
    if (view == View::ByTeam)
        window->presenter_.ReportByTeam();
    else if (view == View::DraftOrder)
        window->presenter_.ReportDraftOrder();
    QtWorkspace::OpenMaximized(window);
    return window;
}

void frmDraftSelectorReport::ShowRows()
{
    report_->Refresh();
    fitColumns();
}

void frmDraftSelectorReport::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

void frmDraftSelectorReport::fitColumns()
{
    grid::ReportModel& report = presenter_.Report();
    const auto& columns = report.Columns();
    const QFontMetrics cells = report_->fontMetrics();
    const QFontMetrics headings = report_->header()->fontMetrics();
    // The cell's margins and, in a heading, room for the sort arrow.
    const int cellMargin = 2 * report_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, report_) + 8;
    const int arrowRoom = report_->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, report_) + 8;
    std::vector<int> needed(columns.size(), 0);
    int neededTotal = 0;
    int designTotal = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i].visible)
            continue;
        // The heading sets the least width, so a report without rows still gets readable columns.
        int width = headings.horizontalAdvance(columns[i].caption) + cellMargin + arrowRoom;
        for (const grid::ReportRow& row : report.Rows())
            if (const grid::ReportItem* item = row.IsGroup() ? nullptr : report.Item(row.record, columns[i].index))
                width = std::max(width, cells.horizontalAdvance(item->DisplayText()) + cellMargin);
        // The first column's records stand indented under their group headings.
        if (i == 0)
            width += report_->indentation() * int(report.GroupOrder().size());
        needed[i] = width;
        neededTotal += width;
        designTotal += columns[i].width;
    }
    // The room beside the vertical scroll bar, whether it shows yet or not.
    const int room = report_->maximumViewportSize().width() - report_->verticalScrollBar()->sizeHint().width();
    const int extra = std::max(room - neededTotal, 0);
    // The spare room is split by design width. With 1000 pixels of room and needs of 300 and 500,
    // 200 are spare; design widths of 100 and 300 take 50 and 150 of them, giving 350 and 650. The
    // division drops fractions, so the shares may add up to a little less than the spare room but
    // not to more. The check on designTotal avoids a division by zero.
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].visible)
            report_->setColumnWidth(int(i), needed[i] + (designTotal > 0 ? extra * columns[i].width / designTotal : 0));
}

bool frmDraftSelectorReport::PrintIt(bool)
{
    if (printer_)
        grid::ReportPrinter::Print(presenter_.Report(), *printer_, Caption());
    else
        grid::ReportPrinter::PrintPreview(presenter_.Report(), false, Caption(), this);
    return true;
}

bool frmDraftSelectorReport::DisplayInExcel()
{
    return QtDraftRoomHost::ExportReport(presenter_.Report(), Caption(), presenter_.SortColumnLetter(),
                                         presenter_.ExportFileName());
}
