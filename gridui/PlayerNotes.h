#pragma once

#include <QString>

#include <cstdint>

class QObject;
class ToolTips;

namespace grid {
class GridModel;
}

namespace GuiHelper {

// The player's notes ("Notes", then "My Notes" or "Notes 1" and "Notes 2"), each wrapped at 70
// characters and separated by a line of dashes; with plainText false the shipped notes are HTML
// in the tooltip font and the separator has line breaks. An unknown player has no notes.
QString PlayerNotesText(int32_t playerId, bool plainText);
// Sets the grid's balloon to the notes of the player in the row (none for row 0 or with the
// tooltips switched off).
void ShowPlayerNotesTooltip(ToolTips& tooltips, grid::GridModel& grid, QObject* gridControl, int32_t row);

}  // namespace GuiHelper
