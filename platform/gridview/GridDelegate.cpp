/*
 * Paints cells from the model's roles and puts an editor widget over the cell that the grid is
 * editing. The edit itself lives in the grid: createEditor starts it if need be, setEditorData
 * fills the widget from it, and commit hands the input back and cancels the edit if the grid
 * refuses it. editor_ names the current editor, and events or signals from any other are not acted
 * on. It is cleared before an editor is closed or its edit cancelled, so that the calls which
 * follow do not end the edit twice.
 */
#include "platform/gridview/GridDelegate.h"

#include "platform/grid/GridModel.h"
#include "platform/gridview/CellTextPainter.h"
#include "platform/gridview/GridQtModel.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>

namespace grid {

namespace {

constexpr int screenDpi = 96;

// Any alignment but the centred one puts the picture at the left edge, two pixels in and centred
// in height.
QRect pictureRect(const QRect& cell, const QSize& size, int alignment)
{
    QRect r(QPoint(0, 0), size);
    if (alignment == alignCenterCenter)
        r.moveCenter(cell.center());
    else
        r.moveTopLeft(QPoint(cell.left() + 2, cell.center().y() - size.height() / 2));
    return r;
}

// The focus went somewhere outside the editor: not to one of its parts, nor to its drop-down list
// (a window of its own whose parent is the editor).
bool focusLeft(const QWidget* editor, const QFocusEvent* event)
{
    // Opening a popup takes the focus only for a while, so it must not end the edit.
    if (event->reason() == Qt::PopupFocusReason)
        return false;
    // parentWidget also leads from a window to its owner, which is how the drop-down list is
    // traced back to the editor. When no widget of the application has the focus, the loop does
    // not run and the focus counts as gone.
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w == editor)
            return false;
    return true;
}

// A cell's drop-down list: a choice made in its opened list is the whole edit; a key that steps
// through the closed list only moves the choice.
class CellList : public QComboBox {
public:
    using QComboBox::QComboBox;
    bool listWasOpened() const { return listOpened_; }

protected:
    void showPopup() override
    {
        // The mark outlasts the list's closing, so it is still set when the choice is signalled.
        listOpened_ = true;
        QComboBox::showPopup();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Cleared before the base class acts, since the key may signal a choice at once, or open
        // the list and so set the mark again.
        listOpened_ = false;
        QComboBox::keyPressEvent(event);
    }

private:
    bool listOpened_ = false;
};

}  // namespace

GridDelegate::GridDelegate(GridModel& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(&grid) {}

void GridDelegate::paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The contents change the font, pen and brush; restoring keeps these from reaching the next
    // cell.
    painter->save();
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
    paintCellContents(painter, option, index);
    painter->restore();
}

// Later parts are drawn over earlier ones: flood bar, picture, check box, text, left border, sort
// arrow.
void GridDelegate::paintCellContents(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QRect cell = option.rect;
    const QVariant flood = index.data(GridQtModel::FloodPercentRole);
    if (flood.isValid()) {
        const double fraction = std::clamp(flood.toDouble() / 100.0, 0.0, 1.0);
        // The bar stays one pixel inside the cell: in a cell 102 pixels wide, 25 percent fills 25
        // of the 100 left.
        QRect bar = cell.adjusted(1, 1, -1, -1);
        bar.setWidth(int(bar.width() * fraction));
        painter->fillRect(bar, index.data(GridQtModel::FloodColorRole).value<QColor>());
    }

    // Two screen pixels each side, as many on paper: a printer's pixels are far smaller.
    const int dpi = painter->device() ? painter->device()->logicalDpiX() : screenDpi;
    // At 600 dpi this gives 2 * 600 / 96 = 12 pixels; at 96 dpi or less it stays at 2.
    const int padding = std::max(2, 2 * dpi / screenDpi);
    QRect textRect = cell.adjusted(padding, 0, -padding, 0);
    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!picture.isNull()) {
        const int alignment = index.data(GridQtModel::PictureAlignmentRole).toInt();
        // Width and height are limited separately, so a picture larger than the cell is squeezed
        // into it without keeping its proportions.
        const QRect r = pictureRect(cell, picture.size().boundedTo(cell.size()), alignment);
        painter->drawPixmap(r, picture);
        // right() is the picture's last pixel column, so this leaves two free pixels before the
        // text. A centred picture takes no room from the text, which is drawn over it.
        if (alignment != alignCenterCenter)
            textRect.setLeft(r.right() + 3);
    }

    const QVariant check = index.data(Qt::CheckStateRole);
    if (check.isValid()) {
        QStyleOptionButton box;
        box.rect = QRect(0, 0, 13, 13);
        box.rect.moveCenter(cell.center());
        box.state = QStyle::State_Enabled | (check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
    }

    painter->setFont(index.data(Qt::FontRole).value<QFont>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    const auto align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const int wrap = option.features & QStyleOptionViewItem::WrapText ? Qt::TextWordWrap : Qt::TextSingleLine;
    DrawCellText(*painter, textRect, int(align) | wrap, index.data(Qt::DisplayRole).toString());

    const QVariant border = index.data(GridQtModel::LeftBorderRole);
    if (border.isValid()) {
        painter->setPen(border.value<QColor>());
        painter->drawLine(cell.topLeft(), cell.bottomLeft());
    }
    if (const int arrow = index.data(GridQtModel::SortArrowRole).toInt()) {
        const int x = cell.right() - 8, y = cell.center().y();
        // 1 points the arrow up, any other non-zero value down.
        const QPolygon triangle = arrow == 1 ? QPolygon({QPoint(x - 4, y + 2), QPoint(x + 4, y + 2), QPoint(x, y - 3)})
                                             : QPolygon({QPoint(x - 4, y - 2), QPoint(x + 4, y - 2), QPoint(x, y + 3)});
        painter->setBrush(painter->pen().color());
        painter->drawPolygon(triangle);
    }
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    paintCell(painter, option, index);
    // The tint is translucent and goes over the finished cell, so the cell's own colours still
    // show through.
    if (grid_ && option.state & QStyle::State_Selected && grid_->Options().HighLight != 0)
        painter->fillRect(option.rect, QColor(0, 0, 128, 60));
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (!grid_)
        return nullptr;
    const int r = index.row(), c = index.column();
    // The edit may already be open in the grid, and then only the widget is missing. Otherwise it
    // is started here, and a refusal by the grid means no editor.
    const bool open = grid_->IsEditing() && grid_->EditRow() == r && grid_->EditCol() == c;
    if (!open) {
        const QScopedValueRollback<bool> opening(opening_, true);
        if (!grid_->EditCell(r, c))
            return nullptr;
    }
    QWidget* editor;
    const ComboList& list = grid_->EditComboList();
    if (!list.IsEmpty()) {
        auto* combo = new CellList(parent);
        for (const ComboList::Entry& entry : list.Entries())
            combo->addItem(entry.text);
        // Stepping through the closed list with the keys signals activated too; listWasOpened
        // keeps those steps from committing.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            if (combo == editor_ && combo->listWasOpened())
                commit(combo);
        });
        editor = combo;
    } else {
        editor = new QLineEdit(parent);
    }
    editor->installEventFilter(const_cast<GridDelegate*>(this));
    editor_ = editor;
    return editor;
}

// Setting the index from code does not signal activated, so filling the list cannot commit the
// edit.
void GridDelegate::setEditorData(QWidget* editor, const QModelIndex&) const
{
    if (!grid_)
        return;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(grid_->ComboIndex());
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(grid_->EditText());
}

// Overridden so that the base class does not write the editor's content into the model.
void GridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
    // The grid stores the text itself when its edit is committed.
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // If this is still the current editor, the view is dropping it while the edit is open, so the
    // edit is cancelled. After gridEditorClosed it no longer matches and only the widget goes.
    if (editor == editor_) {
        editor_ = nullptr;
        if (grid_)
            grid_->CancelEdit();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

// Needs grid_ to be set, which commit checks beforehand.
void GridDelegate::takeEditText(QWidget* editor) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        grid_->SetComboIndex(combo->currentIndex());
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        grid_->SetEditText(line->text());
}

void GridDelegate::commit(QWidget* editor) const
{
    if (!grid_)
        return;
    // Storing the edit can take the focus from the editor. While this flag is set, eventFilter
    // ignores that loss, which would otherwise commit a second time.
    const QScopedValueRollback<bool> committing(committing_, true);
    takeEditText(editor);
    if (!grid_->CommitEdit())
        grid_->CancelEdit();
}

void GridDelegate::gridEditorClosed()
{
    if (QWidget* editor = editor_) {
        // Cleared before the signal: the view answers closeEditor by way of destroyEditor, which
        // would cancel the edit if the editor still matched.
        editor_ = nullptr;
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (!grid_ || !editor || editor != editor_)
        return QStyledItemDelegate::eventFilter(object, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            grid_->CancelEdit();
            return true;
        }
        // These keys are consumed here, so the base class does not also commit, close or move on
        // to another cell.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            commit(editor);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Returning false lets the editor handle the event itself but skips the base class, which
        // has its own way of closing an editor on lost focus.
        if (committing_ || !focusLeft(editor, static_cast<QFocusEvent*>(event)))
            return false;
        commit(editor);
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace grid
