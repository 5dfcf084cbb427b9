/*
 * Forwards each list operation to the widget given at construction. Only one of the two pointers
 * is set, so a null combo_ means that the list widget is in use.
 */
#include "gridui/QtListControl.h"

#include <QComboBox>
#include <QListWidget>

void QtListControl::Clear()
{
    combo_ ? combo_->clear() : list_->clear();
}

void QtListControl::AddItem(const QString& text)
{
    combo_ ? combo_->addItem(text) : list_->addItem(text);
}

void QtListControl::SetItemData(int index, int32_t data)
{
    // The item must already exist: a list widget returns a null item for an index outside its
    // range.
    if (combo_)
        combo_->setItemData(index, data);
    else
        list_->item(index)->setData(Qt::UserRole, data);
}

int32_t QtListControl::ItemData(int index) const
{
    // An item whose data was never set reads as 0.
    return combo_ ? combo_->itemData(index).toInt() : list_->item(index)->data(Qt::UserRole).toInt();
}

int QtListControl::ListCount() const
{
    return combo_ ? combo_->count() : list_->count();
}

QString QtListControl::List(int index) const
{
    return combo_ ? combo_->itemText(index) : list_->item(index)->text();
}

void QtListControl::SetListIndex(int index)
{
    combo_ ? combo_->setCurrentIndex(index) : list_->setCurrentRow(index);
}
