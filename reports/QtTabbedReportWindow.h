#pragma once

#include "reports/QtReportWindow.h"

#include <vector>

class QTabWidget;
class TabbedReportPresenter;

namespace grid {
class ReportView;
}

// A report window with one report per tab; Print prints the tab on show.
class QtTabbedReportWindow : public QtReportWindow {
    Q_OBJECT
public:
    QtTabbedReportWindow(const QString& caption, TabbedReportPresenter& presenter, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    grid::ReportView* view(int tab) const { return views_.at(size_t(tab)); }

    bool PrintIt(bool showDialog) override;
    // Shows every tab's report again.
    void RefreshViews();

protected:
    // Makes the tabs once the presenter has loaded; tabs from `hiddenFrom` on stay hidden.
    void BuildTabs(int hiddenFrom);

private:
    TabbedReportPresenter& presenter_;
    QTabWidget* tabs_;
    std::vector<grid::ReportView*> views_;
};
