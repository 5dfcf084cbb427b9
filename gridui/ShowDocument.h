#pragma once

#include <QString>

namespace GuiUtility {

// Opens a file (a path or a "file://" address) or a web address with the desktop's program for it.
// When no program takes it, the user is told where the file is, or which address to open, since
// nothing else shows, also when the desktop's opener finds no program only later. True when a
// program took it. what names it in the message ("The workbook").
bool ShowDocument(const QString& pathOrAddress, const QString& what);

}  // namespace GuiUtility
