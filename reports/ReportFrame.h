#pragma once

#include "platform/grid/ReportModel.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace xlsx {
class Workbook;
}

// What the in-season report windows share: their columns, the standard report settings, the
// tabbed windows' load and refill, and the workbook of their export.
namespace ReportFrame {

// Adds a resizable column; alignment 0 left, 1 centre, 2 right.
grid::ReportColumn& AddColumn(grid::ReportModel& report, int index, const QString& heading, int width, int alignment);
// Solid vertical lines, read-only, whole-row focus, no column removal, free row heights; populated.
void ApplyStandardSettings(grid::ReportModel& report);
// Sorts the report by one column, largest first, and populates it.
void SortDescending(grid::ReportModel& report, int column);

// One sheet of the export: the report's columns but those named in the skip list (":"-separated),
// sorted below the heading by the column letter when one is given.
struct ExportEntry {
    const grid::ReportModel* report = nullptr;
    QString sheetName;
    QString skipList;
    QString sortColumn;
    bool ascending = true;
};
// The entries' sheets in a new workbook, the workbook's own first sheet removed and activeSheet
// active. A sheet that fails is reported and the next one is written.
void FillWorkbook(xlsx::Workbook& book, const std::vector<ExportEntry>& entries, const QString& activeSheet);

}  // namespace ReportFrame

// A report window with one report per tab, each tab's caption naming what it shows. Load runs
// the tab loop (columns, records, the sort column descending); a league change fills every tab
// again, keeping columns, sort and the selected tab.
class TabbedReportPresenter {
public:
    explicit TabbedReportPresenter(QStringList captions);
    virtual ~TabbedReportPresenter() = default;

    const QStringList& Captions() const { return captions_; }
    int TabCount() const { return int(captions_.size()); }
    grid::ReportModel& Report(int tab) { return reports_.at(size_t(tab)); }
    const grid::ReportModel& Report(int tab) const { return reports_.at(size_t(tab)); }
    int SelectedTab() const { return selectedTab_; }
    void SetSelectedTab(int tab) { selectedTab_ = tab; }

    // Throws rt::Error when a tab cannot be filled.
    void Load();
    // A tab that cannot be filled stays empty; the first failure is shown once.
    void RepopulateAllTabs();

    // Called after the records changed, for the window to show them again.
    std::function<void()> Changed;

    virtual void Setup(int tab) = 0;
    virtual void PopulateGrid(int tab, const QString& caption) = 0;
    virtual int SortColumn(int tab) const = 0;

private:
    QStringList captions_;
    std::deque<grid::ReportModel> reports_;
    int selectedTab_ = 0;
};
