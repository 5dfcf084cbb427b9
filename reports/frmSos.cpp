#include "reports/frmSos.h"

#include "reports/QtReportLoad.h"

QPointer<frmSos> frmSos::instance_;

frmSos::frmSos(QWidget* parent) : QtTabbedReportWindow(QStringLiteral("Strength of Schedule"), presenter_, parent) {}

frmSos* frmSos::Open()
{
    if (!instance_ || instance_->IsClosing()) {
        auto* window = new frmSos;
        if (!QtReportLoad::Load([window] { window->presenter_.Load(); })) {
            delete window;
            return nullptr;
        }
        window->BuildTabs(window->presenter_.TabCount());
        instance_ = window;
    }
    instance_->Place();
    return instance_;
}

bool frmSos::DisplayInExcel()
{
    return ExportReports(presenter_.ExportEntries(), QStringLiteral("QB"));
}
