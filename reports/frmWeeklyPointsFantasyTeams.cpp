/*
 * Shows a summary grid above a detail grid, both drawn from one presenter. Open has showViews
 * build the grids and wire them: a row chosen in the summary goes to the presenter, which prepares
 * that row's detail, and a presenter change refreshes both grids and puts the focused row back.
 */
#include "reports/frmWeeklyPointsFantasyTeams.h"

#include "platform/gridview/ReportView.h"
#include "reports/QtReportLoad.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QVBoxLayout>

QPointer<frmWeeklyPointsFantasyTeams> frmWeeklyPointsFantasyTeams::instance_;

namespace {

// The box belongs to the parent and the view to the box, so Qt deletes both with the window; equal
// stretch shares the height.
grid::ReportView* boxedView(grid::ReportModel& report, QVBoxLayout* layout, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    auto* inner = new QVBoxLayout(box);
    auto* view = new grid::ReportView(report, box);
    QFont font = view->font();
    font.setPointSizeF(font.pointSizeF() - 1);
    view->setFont(font);
    inner->addWidget(view);
    layout->addWidget(box, 1);
    return view;
}

}  // namespace

frmWeeklyPointsFantasyTeams::frmWeeklyPointsFantasyTeams(QWidget* parent)
    : QtReportWindow(QStringLiteral("Weekly Points for Fantasy Teams"), parent)
{
}

frmWeeklyPointsFantasyTeams* frmWeeklyPointsFantasyTeams::Open()
{
    return QtReportLoad::OpenOnce<frmWeeklyPointsFantasyTeams>(
        instance_, [](frmWeeklyPointsFantasyTeams* window) { window->showViews(); });
}

void frmWeeklyPointsFantasyTeams::showViews()
{
    // Run once per window, since Qt refuses a second layout on the same widget.
    auto* layout = new QVBoxLayout(this);
    summary_ = boxedView(presenter_.Summary(), layout, this);
    detail_ = boxedView(presenter_.Detail(), layout, this);
    connect(summary_, &grid::ReportView::reportSelectionChanged, this, [this] {
        const QModelIndex current = summary_->selectionModel()->currentIndex();
        if (!current.isValid())
            return;
        presenter_.Summary().FocusedRow = current.row();
        presenter_.ShowTeamDetail(current.row());
        detail_->Refresh();
    });
    presenter_.Changed = [this] {
        summary_->Refresh();
        detail_->Refresh();
        // A negative focused row means none, so no selection is forced.
        const int focused = presenter_.Summary().FocusedRow;
        if (focused >= 0)
            summary_->setCurrentIndex(summary_->model()->index(focused, 1));
    };
}

bool frmWeeklyPointsFantasyTeams::PrintIt(bool)
{
    return PrintReport(presenter_.Summary());
}

bool frmWeeklyPointsFantasyTeams::DisplayInExcel()
{
    return ExportReports(presenter_.ExportEntries(), QStringLiteral("Summary"));
}
