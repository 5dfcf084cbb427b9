#pragma once

#include "platform/grid/GridModel.h"
#include "platform/grid/GridObserver.h"

#include <QAbstractTableModel>

class QWidget;

namespace grid {

// The Qt item model over a grid: reads every cell from the grid on demand (a bound grid through its
// data source), so nothing is copied. Texts are written only through the grid's edit cycle. When
// the grid is destroyed first the model turns empty and says so; it touches the grid no more.
class GridQtModel : public QAbstractTableModel, private GridObserver {
    Q_OBJECT
public:
    enum Role {
        FloodPercentRole = Qt::UserRole + 1,
        FloodColorRole,
        LeftBorderRole,
        PictureAlignmentRole,
        SortArrowRole,  // 1 ascending, 2 descending on the title cell of the sorted column
    };

    explicit GridQtModel(GridModel& grid, QObject* parent = nullptr);
    ~GridQtModel() override;

    // Null once the grid is gone.
    GridModel* grid() const { return grid_; }

    // The widget that shows the model. While it is hidden a change of cells is only noted: it
    // paints every cell when it shows, and then hears of all of them at once (Shown).
    void SetView(const QWidget* view) { view_ = view; }
    void Shown();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // Shape or settings changed: the views lay out rows, columns and spans again.
    void layoutReset();
    // Only these columns' widths or hidden states, or one row's height or hidden state, changed.
    void columnsResized(int col1, int col2);
    void rowResized(int row);
    // The grid's current cell or selection changed: the views drop their own selection.
    void selectionReset();
    void scrollChanged();
    void showCellRequested(int row, int col);
    void editorOpened(int row, int col);
    void editorClosed();
    void dragRequested();
    void gridDestroyed();

private:
    void CellsChanged(const CellRange& cells) override;
    void GridReset() override;
    void ColumnsResized(int col1, int col2) override { emit columnsResized(col1, col2); }
    void RowResized(int row) override { emit rowResized(row); }
    void SelectionChanged() override { emit selectionReset(); }
    void ScrollChanged() override { emit scrollChanged(); }
    void ShowCellRequested(int row, int col) override { emit showCellRequested(row, col); }
    void EditorOpened(int row, int col) override { emit editorOpened(row, col); }
    void EditorClosed() override { emit editorClosed(); }
    void DragRequested() override { emit dragRequested(); }
    void GridDestroyed() override;

    GridModel* grid_;
    const QWidget* view_ = nullptr;
    bool changedWhileHidden_ = false;
    // The shape the views were last told of, the one the model reports: a reset that keeps it
    // re-reads the cells in place.
    int rows_ = 0, cols_ = 0;
};

}  // namespace grid
