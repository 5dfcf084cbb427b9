#pragma once

#include <QTreeView>

class QStandardItemModel;

namespace grid {

class ReportModel;

// The report on screen: a tree whose top rows are the group headings (when the report groups)
// with the records below them, columns as the report's columns say.
class ReportView : public QTreeView {
    Q_OBJECT
public:
    explicit ReportView(ReportModel& report, QWidget* parent = nullptr);

    ReportModel& report() { return report_; }
    // Shows the report's rows again (after Populate).
    void Refresh();
    // The record of a display row of the tree; -1 for a group heading or no row.
    int RecordAt(const QModelIndex& index) const;

signals:
    void rowRightClicked(int record);
    void reportSelectionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A click on a heading sorts by that column alone; a second click turns the order round.
    void sortByHeading(int section);

    ReportModel& report_;
    QStandardItemModel* items_;
};

}  // namespace grid
