/*
 * Keeps the columns and records of a report and derives its display rows from them. Populate sorts
 * the indexes of the visible records by the group keys followed by the sort keys, then walks them
 * and puts in a heading wherever a group key changes. The rows are a snapshot holding record
 * indexes: a changed value, visibility, direction or key list shows only after the next Populate.
 */
#include "platform/grid/ReportModel.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <numeric>

namespace grid {

namespace {

// A number against a text is compared as text; empty and null values count as the empty text.
int compareValues(const rt::Variant& a, const rt::Variant& b)
{
    if (a.isNumber() && b.isNumber()) {
        const double x = rt::CDbl(a), y = rt::CDbl(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const auto text = [](const rt::Variant& v) { return v.isEmpty() || v.isNull() ? QString() : rt::CStr(v); };
    return rt::StrComp(text(a), text(b), rt::Compare::Text);
}

}  // namespace

ReportColumn& ReportModel::AddColumn(int index, const QString& caption, int width, bool resizable)
{
    ReportColumn column;
    column.index = index;
    column.caption = caption;
    column.width = width;
    column.resizable = resizable;
    // Adding at the end of a deque leaves references to its elements valid, so a caller may keep
    // this one while adding more columns. Records are held the same way.
    columns_.push_back(column);
    return columns_.back();
}

ReportColumn* ReportModel::Column(int index)
{
    auto found = std::find_if(columns_.begin(), columns_.end(), [&](const ReportColumn& c) { return c.index == index; });
    return found == columns_.end() ? nullptr : &*found;
}

const ReportColumn* ReportModel::Column(int index) const
{
    return const_cast<ReportModel*>(this)->Column(index);
}

ReportRecord& ReportModel::AddRecord()
{
    records_.emplace_back();
    return records_.back();
}

void ReportModel::DeleteAllRecords()
{
    records_.clear();
    rows_.clear();
    FocusedRow = -1;
    SelectedRows.clear();
}

const ReportItem* ReportModel::Item(int record, int column) const
{
    // A bad record index throws from at(), while a column the record does not reach gives nullptr.
    const ReportRecord& r = records_.at(record);
    return column >= 0 && column < int(r.items.size()) ? &r.items[column] : nullptr;
}

// The first key that differs decides, and only that column's direction is applied. A missing item
// compares as a default one, and a key without a column sorts ascending.
int ReportModel::compareRecords(int a, int b, const std::vector<int>& keys) const
{
    static const ReportItem none;
    for (int column : keys) {
        const ReportItem* x = Item(a, column);
        const ReportItem* y = Item(b, column);
        const int result = compareValues((x ? *x : none).value, (y ? *y : none).value);
        if (result != 0) {
            const ReportColumn* c = Column(column);
            return c && !c->sortAscending ? -result : result;
        }
    }
    return 0;
}

void ReportModel::Populate()
{
    std::vector<int> order;
    for (int r = 0; r < RecordCount(); ++r) {
        if (records_[r].visible)
            order.push_back(r);
    }
    std::vector<int> keys = groupOrder_;
    keys.insert(keys.end(), sortOrder_.begin(), sortOrder_.end());
    // The order list starts out in the order added, which the stable sort keeps for equal records.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compareRecords(a, b, keys) < 0; });

    rows_.clear();
    int previous = -1;
    for (int r : order) {
        for (int level = 0; level < int(groupOrder_.size()); ++level) {
            const std::vector<int> upTo(groupOrder_.begin(), groupOrder_.begin() + level + 1);
            // The keys are compared from the outermost down to this level, so a change further out
            // opens the inner headings again. For the records (x,1), (x,2), (y,2) the headings are
            // x and 1, then 2, then y and 2. The first record opens every level.
            if (previous >= 0 && compareRecords(previous, r, upTo) == 0)
                continue;
            const ReportItem* item = Item(r, groupOrder_[level]);
            const ReportColumn* column = Column(groupOrder_[level]);
            ReportRow heading;
            heading.groupLevel = level;
            // The group's first record names it: texts differing only in case share one heading,
            // in that record's spelling.
            heading.groupCaption = (column ? column->caption + QStringLiteral(": ") : QString()) +
                                   (item ? item->DisplayText() : QString());
            rows_.push_back(heading);
        }
        rows_.push_back({r, int(groupOrder_.size()), {}});
        previous = r;
    }
    // With no rows left this gives -1, the value for no focus.
    if (FocusedRow >= int(rows_.size()))
        FocusedRow = int(rows_.size()) - 1;
}

std::vector<int> ReportModel::ExportedColumns(const QString& skipList, ExportScope scope) const
{
    std::vector<int> exported;
    // The result holds positions in columns_, not the index values that Column and Item take.
    for (int p = 0; p < int(columns_.size()); ++p)
        if ((columns_[p].visible || scope == ExportScope::Everything) && !skipList.contains(columns_[p].caption))
            exported.push_back(p);
    return exported;
}

std::vector<int> ReportModel::ExportedRecords(ExportScope scope) const
{
    std::vector<int> records;
    if (rows_.empty() || scope == ExportScope::Everything) {
        for (int r = 0; r < RecordCount(); ++r)
            records.push_back(r);
        return records;
    }
    for (const ReportRow& row : rows_)
        if (!row.IsGroup())
            records.push_back(row.record);
    return records;
}

}  // namespace grid
