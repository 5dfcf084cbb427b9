/*
 * Answers the views' questions about a cell from the grid's state at that moment, and turns the
 * grid's notices into Qt signals. The row and column counts it reports are its own copies: once
 * constructed, it changes them between Qt's begin and end calls, so the views hear of a new shape
 * before they meet it. A reset from the grid compares these copies with the grid's real shape to
 * choose between a full model reset, rows added or removed at the end, and a plain re-read.
 */
#include "platform/gridview/GridQtModel.h"

#include "platform/gridview/GridPictures.h"
#include "platform/gridview/ViewColors.h"
#include "platform/runtime/Convert.h"

#include <QBrush>
#include <QFont>
#include <QWidget>

#include <utility>

namespace grid {

namespace {

// Qt alignment by the grid's alignment code (general is resolved per cell).
const Qt::Alignment alignments[] = {
    Qt::AlignLeft | Qt::AlignTop,     Qt::AlignLeft | Qt::AlignVCenter,  Qt::AlignLeft | Qt::AlignBottom,
    Qt::AlignHCenter | Qt::AlignTop,  Qt::AlignCenter,                   Qt::AlignHCenter | Qt::AlignBottom,
    Qt::AlignRight | Qt::AlignTop,    Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignBottom,
};

}  // namespace

GridQtModel::GridQtModel(GridModel& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(&grid), rows_(grid.Rows()), cols_(grid.Cols())
{
    grid_->AddObserver(this);
}

GridQtModel::~GridQtModel()
{
    // GridDestroyed clears the pointer, so a grid that went first is not called here.
    if (grid_)
        grid_->RemoveObserver(this);
}

int GridQtModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !grid_ ? 0 : rows_;
}

int GridQtModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !grid_ ? 0 : cols_;
}

QVariant GridQtModel::data(const QModelIndex& index, int role) const
{
    const int r = index.row(), c = index.column();
    // Checked against the grid's live shape, not rows_ and cols_: the grid may already have shrunk
    // while the views still ask by the old counts.
    if (!grid_ || r >= grid_->Rows() || c >= grid_->Cols())
        return {};
    GridModel& grid = *grid_;
    const bool fixed = r < grid.FixedRows() || c < grid.FixedCols();
    const bool checkBox = !fixed && grid.ColDataType(c) == DataType::Boolean;
    const CellStyle& style = grid.Style(r, c);
    const GridOptions& options = grid.Options();
    switch (role) {
    case Qt::DisplayRole:
        return checkBox ? QString() : grid.DisplayText(r, c);
    case Qt::CheckStateRole:
        if (!checkBox)
            return {};
        return grid.CellChecked(r, c) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        // A colour set on the cell wins; without one, fixed cells and data cells fall back to
        // different grid defaults.
        return QBrush(ToQColor(style.back.value_or(fixed ? options.BackColorFixed : options.BackColor)));
    case Qt::ForegroundRole:
        return QBrush(ToQColor(style.fore.value_or(fixed ? options.ForeColorFixed : options.ForeColor)));
    case Qt::FontRole: {
        QFont font(style.fontName.value_or(options.FontName));
        font.setPointSizeF(style.fontSize.value_or(options.FontSize));
        font.setBold(style.bold);
        font.setStrikeOut(style.strikethru);
        return font;
    }
    case Qt::TextAlignmentRole: {
        // The cell's own code comes before its column's. Codes 0 to 8 index the table, so 7 gives
        // right and vertically centred; any other code is settled by the content below.
        const int code = style.alignment.value_or(grid.ColAlignment(c));
        if (code >= 0 && code < int(std::size(alignments)))
            return QVariant::fromValue(alignments[code]);
        // A data cell holding 12.5 goes right and one holding a name goes left, while a fixed cell
        // stays left even when its text is a number.
        const bool number = rt::IsNumeric(rt::Variant(grid.TextMatrix(r, c)));
        return QVariant::fromValue(Qt::AlignVCenter | (number && !fixed ? Qt::AlignRight : Qt::AlignLeft));
    }
    case Qt::DecorationRole:
        if (style.picture.isEmpty())
            return {};
        return GridPictures::Find(style.picture);
    case PictureAlignmentRole:
        return style.pictureAlignment;
    case FloodPercentRole:
        // An unset percentage gives an invalid variant, which a reader can tell from a flood of 0.
        return style.floodPercent ? QVariant(*style.floodPercent) : QVariant();
    case FloodColorRole:
        return ToQColor(style.floodColor.value_or(options.ForeColor));
    case LeftBorderRole:
        return style.leftBorder ? QVariant(ToQColor(*style.leftBorder)) : QVariant();
    case SortArrowRole:
        return r == 0 && c == grid.SortArrowCol() && options.ExplorerBar != 0 ? grid.SortArrowOrder() : 0;
    default:
        return {};
    }
}

Qt::ItemFlags GridQtModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!grid_)
        return flags;
    GridModel& grid = *grid_;
    const int r = index.row(), c = index.column();
    // The cell the grid is editing must count as editable even when Editable is not 2, or the view
    // would refuse to open the editor that the grid asked for.
    const bool openHere = grid.IsEditing() && grid.EditRow() == r && grid.EditCol() == c;
    const bool userEditable = grid.Options().Editable == 2 && r >= grid.FixedRows() && c >= grid.FixedCols() &&
                              grid.ColDataType(c) != DataType::Boolean;
    if (openHere || userEditable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

void GridQtModel::CellsChanged(const CellRange& cells)
{
    // A recalculation writes thousands of cells into lists on pages not shown.
    if (view_ && !view_->isVisible()) {
        changedWhileHidden_ = true;
        return;
    }
    emit dataChanged(index(cells.r1, cells.c1), index(cells.r2, cells.c2));
}

void GridQtModel::Shown()
{
    // The flag is cleared before the signal goes out, and an empty grid sends none, as it has no
    // corner cells to name.
    if (std::exchange(changedWhileHidden_, false) && rows_ > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

void GridQtModel::GridReset()
{
    // A model reset makes the views forget every row's and column's size and hidden state and lay
    // out all of them again; rows added or taken at the end keep the others'. The views compare
    // their layout with the grid's afterwards, and the cells are read again where they are.
    // An editor open in the grid is closed by the reset, as the grid's rows may have moved under it.
    const int rows = grid_->Rows(), cols = grid_->Cols();
    // Row changes during an edit take this path too, even when the columns stay the same.
    if (cols != cols_ || (rows != rows_ && grid_->IsEditing())) {
        beginResetModel();
        rows_ = rows;
        cols_ = cols;
        endResetModel();
        emit layoutReset();
        return;
    }
    if (rows > rows_) {
        // Growing from 10 rows to 13 announces rows 10 to 12 as new; shrinking back announces the
        // same 10 to 12 as removed.
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    emit selectionReset();
    if (rows_ > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    // Sent last on both paths, so the listeners lay out against the new counts.
    emit layoutReset();
}

void GridQtModel::GridDestroyed()
{
    // The pointer and counts are cleared inside the reset, so views that ask again at its end find
    // an empty model; gridDestroyed follows after that.
    beginResetModel();
    grid_ = nullptr;
    rows_ = cols_ = 0;
    endResetModel();
    emit gridDestroyed();
}

}  // namespace grid
