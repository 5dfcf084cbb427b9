#pragma once

#include "reports/ReportFrame.h"
#include "shell/MdiChild.h"

#include <QWidget>

class QPrinter;

namespace grid {
class ReportModel;
}

// What the in-season report windows share on screen: a maximised child of the workspace that
// prints one report through a landscape preview and exports its entries to a workbook.
class QtReportWindow : public QWidget, public MdiChild {
    Q_OBJECT
public:
    QtReportWindow(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const override { return caption_; }
    // Tests print to their own printer instead of the preview.
    void SetPrinter(QPrinter* printer) { printer_ = printer; }
    // Closed and waiting for deletion: the next command makes a new window.
    bool IsClosing() const { return closing_; }
    // Into the workspace, maximised and in front.
    void Place();

protected:
    bool PrintReport(const grid::ReportModel& report);
    bool ExportReports(const std::vector<ReportFrame::ExportEntry>& entries, const QString& activeSheet);
    void closeEvent(QCloseEvent* event) override;

private:
    QString caption_;
    QPrinter* printer_ = nullptr;
    bool closing_ = false;
};
