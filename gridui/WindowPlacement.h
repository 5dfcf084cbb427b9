#pragma once

#include <cstdint>

class WindowGeometry;

namespace GuiHelper {

// The window's state and place under its caption in the "Quorvantel" settings.
void SaveWindowPlacementByCaption(const WindowGeometry& window);
// Maximises the window and, when it was saved in the normal state, moves it to its saved place.
// A stored value that is not a number reads as the window's current value.
void RestoreWindowPlacementByCaption(WindowGeometry& window);
// Pulls a window that lies left of or above the main window's inner area back in, and fits a
// sizable window that reaches past its right or bottom edge.
void KeepFormInMainWindow(WindowGeometry& window, int32_t innerWidth, int32_t innerHeight);

}  // namespace GuiHelper
