#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace grid {

class GridModel;

// Paints what a grid cell carries beyond text (flood bars, pictures in their alignment, left
// borders, the sort arrow) and runs the cell editors through the grid's edit cycle: the editor
// opens only when BeforeEdit allows it; Enter, Tab, leaving the editor or a choice from its list
// commits, and a text that ValidateEdit refuses is dropped, so the cell keeps its old text.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(GridModel& grid, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // The grid closed its edit (stored or cancelled): the widget goes too.
    void gridEditorClosed();
    // The grid is gone: an open editor stays until its view goes, and stores nothing.
    void gridDestroyed() { grid_ = nullptr; }
    // True while this delegate opens the grid's edit for an editor its view asked for: the grid's
    // notice of the opened edit must not make the view open a second editor.
    bool opening() const { return opening_; }

    // Paints one cell as the views do, for printing.
    static void paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    // The same without the background and without restoring the painter's pen, brush and font:
    // a printer that fills the backgrounds of a page at once draws the cells over them.
    static void paintCellContents(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void takeEditText(QWidget* editor) const;
    // Stores the editor's text, or closes the edit when the text is refused.
    void commit(QWidget* editor) const;

    GridModel* grid_;
    mutable QPointer<QWidget> editor_;
    mutable bool opening_ = false;
    // A commit runs ValidateEdit, which may show a message and take the focus from the editor.
    mutable bool committing_ = false;
};

}  // namespace grid
