/*
 * Opens the one Strength of Schedule window, builds as many tabs as its presenter counts, and
 * exports the presenter's reports to Excel.
 */
#include "reports/frmSos.h"

#include "reports/QtReportLoad.h"

QPointer<frmSos> frmSos::instance_;

frmSos::frmSos(QWidget* parent) : QtTabbedReportWindow(QStringLiteral("Strength of Schedule"), presenter_, parent) {}

frmSos* frmSos::Open()
{
    return QtReportLoad::OpenOnce<frmSos>(instance_,
                                          [](frmSos* window) { window->BuildTabs(window->presenter_.TabCount()); });
}

bool frmSos::DisplayInExcel()
{
    return ExportReports(presenter_.ExportEntries(), QStringLiteral("QB"));
}
