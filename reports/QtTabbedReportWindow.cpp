/*
 * Shows a presenter's reports as tabs, one view per report. BuildTabs needs a loaded presenter and
 * fills views_ in tab order, so one index serves the tab, its view and its report. Tab changes go
 * to the presenter, which calls back through Changed after a refill.
 */
#include "reports/QtTabbedReportWindow.h"

#include "platform/gridview/ReportView.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

QtTabbedReportWindow::QtTabbedReportWindow(const QString& caption, TabbedReportPresenter& presenter, QWidget* parent)
    : QtReportWindow(caption, parent), presenter_(presenter), tabs_(new QTabWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    // Qt reports -1 when no tab is current; 0 keeps the selection usable as a report index.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { presenter_.SetSelectedTab(std::max(tab, 0)); });
}

void QtTabbedReportWindow::BuildTabs(int hiddenFrom)
{
    for (int tab = 0; tab < presenter_.TabCount(); ++tab) {
        auto* view = new grid::ReportView(presenter_.Report(tab), tabs_);
        views_.push_back(view);
        tabs_->addTab(view, presenter_.Captions()[tab]);
        // With 7 tabs and hiddenFrom 5, tabs 0 to 4 show; 5 and 6 still get views, so no index
        // shifts.
        tabs_->setTabVisible(tab, tab < hiddenFrom);
    }
    presenter_.Changed = [this] { RefreshViews(); };
}

void QtTabbedReportWindow::RefreshViews()
{
    for (grid::ReportView* view : views_)
        view->Refresh();
}

bool QtTabbedReportWindow::PrintIt(bool)
{
    return PrintReport(presenter_.Report(presenter_.SelectedTab()));
}
