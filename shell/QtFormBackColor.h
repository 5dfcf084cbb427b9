#pragma once

#include <QColor>

#include <cstdint>

class QWidget;

// The program's dialog background, the palette's window colour, and the colour of the alternate
// rows of the player grids, the palette's alternate base; read from the platform's palette.
extern QColor gFormBackColor;
extern QColor gStripeColor;

namespace MainModule {

void ReadSystemColours();
// gFormBackColor as the grids and the back-colour controls take it (0x00BBGGRR).
uint32_t FormBackOleColor();
// The window and every control of it still on a default colour take the program's background;
// controls given a colour of their own keep it.
void ApplyFormBackColor(QWidget* window);

}  // namespace MainModule
