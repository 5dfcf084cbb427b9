#pragma once

#include <QString>

class ListControl;

namespace GuiHelper {

// Selects the entry whose item data, as text, equals the value; with several such entries the last
// one stays selected. No match leaves the selection as it was.
void SelectItemByData(ListControl& list, const QString& value);

}  // namespace GuiHelper
