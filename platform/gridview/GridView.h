#pragma once

#include "platform/grid/GridTypes.h"

#include <QHash>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QKeyEvent;
class QTableView;

namespace grid {

class GridDelegate;
class GridModel;
class GridQtModel;

// The on-screen grid: a table of the model's cells whose fixed rows and columns stay in place as
// frozen cells over the scrolling body. It shows merges as spans and passes the user's mouse,
// resizing, sorting, check-box, drag and drop actions to the grid model as its events. From the
// keyboard the arrow, page, Home and End keys move the current cell over the shown rows (and,
// where cells are selected one by one, columns), and the Menu key or Shift+F10 is a right click on
// the current cell while its row is shown. The view may outlive its grid (a window's presenter goes
// before its child widgets): it then shows nothing and passes nothing on.
class GridView : public QWidget {
    Q_OBJECT
public:
    explicit GridView(GridModel& grid, QWidget* parent = nullptr);
    ~GridView() override;

    // Only while the grid lives.
    GridModel& grid() { return *grid_; }
    bool hasGrid() const { return grid_ != nullptr; }
    QTableView* body() const { return body_; }
    // The cell shown at a point of this widget; (-1, -1) outside the cells.
    QPoint cellAt(const QPoint& pos) const;
    // While a key opens a cell's menu: the place on the screen under the cell, where a menu shows
    // instead of at the pointer.
    static std::optional<QPoint> KeyboardMenuAnchor();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTableView* makeView(QWidget* parent);
    void applyLayout();
    // The width of a text in the grid's font as AutoSize counts it.
    Twips textWidth(const QString& text, bool bold);
    // One column's or row's size and hidden state in every view, set only when it differs from
    // what the views were last given.
    void applyColumn(int col, int dpi);
    void applyRow(int row, int dpi);
    void fitShownSizes();
    void forgetShownLayout();
    void applyColumns(int col1, int col2);
    void applyRowLayout(int row);
    void resetSelection();
    std::vector<QTableView*> views() const;
    void makeOverlays();
    void placeOverlays();
    void scrollToModel();
    // The frozen rows' height and the frozen columns' width over the body, in pixels.
    QSize frozenSize() const;
    // Scrolls the body so that the cell shows clear of the frozen rows and columns.
    void showCell(int row, int col);
    void viewScrolled();
    void openEditor(int row, int col);
    void startDrag();
    void gridDestroyed();
    QPointF twipsOf(QObject* viewport, const QPoint& pos) const;
    bool mouseEvent(QObject* viewport, QEvent* event);
    bool dropEvent(QObject* viewport, QEvent* event);
    bool keyEvent(QKeyEvent* event);
    void moveCurrentCell(int row, int col);
    void openMenuOfCurrentCell();
    int resizeEdge(QObject* viewport, const QPoint& pos) const;

    GridModel* grid_;
    GridQtModel* model_;
    std::vector<GridDelegate*> delegates_;  // one per view: an editor belongs to its view
    QTableView* body_;
    QTableView* top_ = nullptr;
    QTableView* left_ = nullptr;
    QTableView* corner_ = nullptr;
    // What the views were last given: each column's and row's size in pixels (hiddenSection when
    // hidden, the lowest int when not yet given), and the merged blocks they show as spans.
    static constexpr int hiddenSection = -1;
    std::vector<int> colsShown_, rowsShown_;
    std::vector<CellRange> spans_;
    bool spansShown_ = false;
    // Texts measured in the grid's font, plain and bold, in pixels; dropped when the font changes.
    QString measuredFont_;
    double measuredSize_ = 0;
    QHash<QString, int> measured_[2];
    bool syncing_ = false;
    int resizingCol_ = -1;
    int pressedRow_ = -1, pressedCol_ = -1;
};

}  // namespace grid
