#include "draftroom/frmDraftSelectorReport.h"

#include "draftroom/QtDraftRoomHost.h"
#include "platform/gridview/ReportPrinter.h"
#include "platform/gridview/ReportView.h"
#include "shell/QtWorkspace.h"

#include <QVBoxLayout>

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
