#pragma once

#include <QString>

#include <cstdint>

class MdiChild;
class ShellDialogs;

// The File menu's exports: a player table as tab-separated text, and the active window's own
// spreadsheet export.
namespace Exports {

// "Tab Separated Text (*.txt)", starting at the default name; a name typed without an extension
// gets ".txt". Cancel writes nothing; a failed write is shown and logged by the table.
void ExportPlayerTypeText(ShellDialogs& dialogs, int16_t playerType, const QString& defaultName);
// The name with ".txt" added when it has no extension.
QString WithTextSuffix(const QString& fileName);
// The active window's DisplayInExcel, or "This screen can't be exported to Excel".
void ExportActiveFormToExcel(MdiChild* active);
// The active window's DisplayInExcel when its caption is "Cheatsheet"; otherwise nothing.
void ExportCheatsheetToExcel(MdiChild* active);

}  // namespace Exports
