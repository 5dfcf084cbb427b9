/*
 * Shows a report model's display rows in a tree, copied into standard items on each refresh rather
 * than read live. An item carries its record number, or -1 for a heading, under one data role, and
 * that number leads from a click back to the model. A click on a column heading changes the
 * model's sort order, has the model build its rows again and then refills the tree. Code that
 * changes the report elsewhere must likewise populate it first and refresh the view afterwards.
 */
#include "platform/gridview/ReportView.h"

#include "platform/grid/ReportModel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace grid {

namespace {

constexpr int recordRole = Qt::UserRole + 1;

const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                    Qt::AlignRight | Qt::AlignVCenter};

}  // namespace

ReportView::ReportView(ReportModel& report, QWidget* parent)
    : QTreeView(parent), report_(report), items_(new QStandardItemModel(this))
{
    setModel(items_);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setModel creates the selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ReportView::reportSelectionChanged);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &ReportView::sortByHeading);
    Refresh();
}

void ReportView::sortByHeading(int section)
{
    const auto& columns = report_.Columns();
    if (section < 0 || section >= int(columns.size()))
        return;
    ReportColumn* column = report_.Column(columns[size_t(section)].index);
    std::vector<int>& order = report_.SortOrder();
    if (order.size() == 1 && order.front() == column->index)
        column->sortAscending = !column->sortAscending;
    else
        order = {column->index};
    report_.Populate();
    Refresh();
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(section, column->sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Refilling the tree resets the selection, and Qt sends no selectionChanged for a model reset,
    // so listeners are told here.
    emit reportSelectionChanged();
}

void ReportView::Refresh()
{
    items_->clear();
    const auto& columns = report_.Columns();
    QStringList captions;
    for (const ReportColumn& c : columns)
        captions << c.caption;
    items_->setHorizontalHeaderLabels(captions);

    // The open headings from the root down. With root, level 0 and level 1 open, a new level 1
    // heading cuts the list to two entries, hangs itself under the level 0 one and is pushed.
    // Levels must not skip a step, or resize would add null parents.
    std::vector<QStandardItem*> parents{items_->invisibleRootItem()};
    for (const ReportRow& row : report_.Rows()) {
        if (row.IsGroup()) {
            parents.resize(row.groupLevel + 1);
            auto* heading = new QStandardItem(row.groupCaption);
            heading->setData(-1, recordRole);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            parents.back()->appendRow(heading);
            parents.push_back(heading);
            continue;
        }
        QList<QStandardItem*> cells;
        for (const ReportColumn& c : columns) {
            const ReportItem* item = report_.Item(row.record, c.index);
            auto* cell = new QStandardItem(item ? item->DisplayText() : QString());
            if (item && !item->tooltip.isEmpty())
                cell->setToolTip(item->tooltip);
            cell->setData(row.record, recordRole);
            // Codes outside 0 to 2 take the nearest entry, so 5 aligns right.
            cell->setTextAlignment(alignments[std::clamp(c.alignment, 0, 2)]);
            cells << cell;
        }
        parents.back()->appendRow(cells);
    }
    // clear() dropped the header sections with their settings, so these are applied again once the
    // captions have brought the sections back.
    for (int i = 0; i < int(columns.size()); ++i) {
        setColumnWidth(i, columns[i].width);
        setColumnHidden(i, !columns[i].visible);
        header()->setSectionResizeMode(i, columns[i].resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    }
    header()->setSectionsMovable(report_.AllowColumnRemove);
    expandAll();
    // Group headings span the whole row.
    for (int r = 0; r < items_->rowCount(); ++r) {
        if (items_->item(r)->data(recordRole).toInt() < 0)
            setFirstColumnSpanned(r, {}, true);
    }
}

int ReportView::RecordAt(const QModelIndex& index) const
{
    return index.isValid() ? index.data(recordRole).toInt() : -1;
}

void ReportView::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so a change of selection comes before rowRightClicked.
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::RightButton) {
        const int record = RecordAt(indexAt(event->position().toPoint()));
        if (record >= 0)
            emit rowRightClicked(record);
    }
}

}  // namespace grid
