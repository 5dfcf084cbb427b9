#pragma once

#include <QString>

namespace GuiUtility {

// Opens a file (a path or a "file://" address) or a web address with the desktop's program for it,
// and tells the user at once where the file is, or which address it is: the desktop's opener goes
// on by itself and may find no program only seconds later, or never say. True when the opener
// started. what names it in the message ("The workbook").
bool ShowDocument(const QString& pathOrAddress, const QString& what);

}  // namespace GuiUtility
