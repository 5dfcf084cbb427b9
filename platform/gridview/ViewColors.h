#pragma once

#include "platform/grid/GridTypes.h"

#include <QColor>

namespace grid {

// A model colour on screen: 0x00BBGGRR, or with the top bit set a system colour taken from the
// application palette.
QColor ToQColor(OleColor color);

// Twips to device pixels at the given resolution (dots per inch), and back.
int TwipsToPixels(Twips twips, int dpi);
Twips PixelsToTwips(int pixels, int dpi);

}  // namespace grid
