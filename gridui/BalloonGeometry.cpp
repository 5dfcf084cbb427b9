#include "gridui/BalloonGeometry.h"

#include <cstdlib>

namespace {

// Splits one axis between the balloon and its shadow: the shadow lies `offset` after the balloon
// (or before it, for a negative offset), both shortened by the offset's amount.
void splitAxis(int offset, int extent, int& balloonStart, int& shadowStart, int& length)
{
    length = extent - std::abs(offset);
    balloonStart = offset >= 1 ? 0 : -offset;
    shadowStart = offset >= 1 ? offset : 0;
}

// The text and its shadow: the shadow after the text for a positive offset, else the text after it.
void placeText(int offset, int start, int& text, int& shadow)
{
    text = offset >= 1 ? start : start - offset;
    shadow = offset >= 1 ? start + offset : start;
}

}  // namespace

BalloonGeometry DrawToolTipGeometry(QSize textSize, QPoint cursor, const ToolTipStyle& style)
{
    const TextStyle& text = style.TextStyle;
    const Shadow& balloonShadow = style.BalloonStyle.Shadow;
    int w = textSize.width() + text.LeftMargin + text.RightMargin;
    int h = textSize.height() + text.TopMargin + text.BottomMargin;
    if (balloonShadow.Visible) {
        w += std::abs(balloonShadow.OffsetX);
        h += std::abs(balloonShadow.OffsetY);
    }
    if (text.Shadow.Visible) {
        w += std::abs(text.Shadow.OffsetX);
        h += std::abs(text.Shadow.OffsetY);
    }

    BalloonGeometry geometry;
    geometry.window = QRect(cursor.x() + 12, cursor.y() + 20, w, h);
    geometry.balloon = QRect(0, 0, w, h);
    if (balloonShadow.Visible) {
        int bx = 0, sx = 0, width = 0, by = 0, sy = 0, height = 0;
        splitAxis(balloonShadow.OffsetX, w, bx, sx, width);
        splitAxis(balloonShadow.OffsetY, h, by, sy, height);
        geometry.balloon = QRect(bx, by, width, height);
        geometry.shadow = QRect(sx, sy, width, height);
    }

    const int x = geometry.balloon.left() + text.LeftMargin;
    const int y = geometry.balloon.top() + text.TopMargin;
    geometry.text = QPoint(x, y);
    geometry.textShadow = QPoint(x, y);
    if (text.Shadow.Visible) {
        int tx = 0, sx = 0, ty = 0, sy = 0;
        placeText(text.Shadow.OffsetX, x, tx, sx);
        placeText(text.Shadow.OffsetY, y, ty, sy);
        geometry.text = QPoint(tx, ty);
        geometry.textShadow = QPoint(sx, sy);
    }
    return geometry;
}
