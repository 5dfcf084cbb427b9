#pragma once

#include <QString>

class QPainter;
class QRect;

namespace grid {

// Draws a cell's text as QPainter::drawText does with the same rectangle and flags, keeping the
// laid-out glyphs of each single-line text and font seen on the screen: a grid repaints the same
// figures and names over and over, and shaping them anew each time is most of its painting.
// Wrapped texts, texts with control characters and other devices than a widget take drawText;
// on a printer every letter is drawn as itself, without ligatures. Printed text is drawn here.
void DrawCellText(QPainter& painter, const QRect& rect, int flags, const QString& text);

}  // namespace grid
