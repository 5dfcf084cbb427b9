#pragma once

#include "platform/grid/ReportItem.h"

#include <QString>

#include <deque>
#include <set>
#include <vector>

namespace grid {

struct ReportColumn {
    int index = 0;
    QString caption;
    int width = 100;  // the report's own width unit
    bool resizable = true;
    int alignment = 0;  // 0 left, 1 centre, 2 right
    bool visible = true;
    bool editable = true;
    bool sortAscending = true;  // for the sort and group lists
};

struct ReportRecord {
    std::deque<ReportItem> items;  // item k belongs to the column with index k
    bool visible = true;
    ReportItem& AddItem(const rt::Variant& value)
    {
        items.push_back({value, std::nullopt, {}, {}, {}, std::nullopt, {}});
        return items.back();
    }
};

// A display row: a record, or the heading of a group (record -1) at the given grouping level.
struct ReportRow {
    int record = -1;
    int groupLevel = 0;
    QString groupCaption;
    bool IsGroup() const { return record < 0; }
};

// The headless report: columns, records of items, a sort list and a group list of column indexes,
// and the display rows that Populate builds from them.
class ReportModel {
public:
    ReportColumn& AddColumn(int index, const QString& caption, int width, bool resizable);
    const std::deque<ReportColumn>& Columns() const { return columns_; }
    // The column with that index; nullptr when none.
    ReportColumn* Column(int index);
    const ReportColumn* Column(int index) const;

    ReportRecord& AddRecord();
    void DeleteAllRecords();
    int RecordCount() const { return int(records_.size()); }
    ReportRecord& Record(int i) { return records_.at(i); }
    const ReportRecord& Record(int i) const { return records_.at(i); }
    // The item of a record under a column; nullptr when the record is short of it.
    const ReportItem* Item(int record, int column) const;

    std::vector<int>& SortOrder() { return sortOrder_; }
    std::vector<int>& GroupOrder() { return groupOrder_; }

    // Builds the rows: visible records only, grouped by the group list and within a group ordered
    // by the sort list, each by its column's direction; equal records keep their order. Numbers
    // compare as numbers, other values as text without case.
    void Populate();
    const std::vector<ReportRow>& Rows() const { return rows_; }

    int FocusedRow = -1;
    std::set<int> SelectedRows;
    bool AllowEdit = false;
    bool FocusSubItems = false;
    bool AllowColumnRemove = true;
    bool FixedRowHeight = true;
    int VerticalGridStyle = 0;
    int FreezeColumns = 0;

    // What a spreadsheet export of the report holds. Everything: every column whose caption does
    // not occur inside skipList, hidden ones too, and every record in the order added, hidden ones
    // too. AsShown: of those only the shown columns, and the shown records in the shown order
    // (group headings left out; before the first Populate every record in the order added).
    enum class ExportScope { Everything, AsShown };
    std::vector<int> ExportedColumns(const QString& skipList, ExportScope scope) const;
    std::vector<int> ExportedRecords(ExportScope scope) const;

private:
    int compareRecords(int a, int b, const std::vector<int>& keys) const;

    std::deque<ReportColumn> columns_;
    std::deque<ReportRecord> records_;
    std::vector<int> sortOrder_;
    std::vector<int> groupOrder_;
    std::vector<ReportRow> rows_;
};

}  // namespace grid
