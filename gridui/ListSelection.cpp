/*
 * Compares each entry's number as decimal text, so the value "007" does not match an entry holding
 * 7.
 */
#include "gridui/ListSelection.h"

#include "common/ListControl.h"

namespace GuiHelper {

void SelectItemByData(ListControl& list, const QString& value)
{
    const int count = list.ListCount();
    for (int i = 0; i < count; ++i)
        if (QString::number(list.ItemData(i)) == value)
            list.SetListIndex(i);
}

}  // namespace GuiHelper
