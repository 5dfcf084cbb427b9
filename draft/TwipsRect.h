#pragma once

#include "platform/gridview/ViewColors.h"

#include <QRect>

// A place and size laid out in twips, on screen at the standard 96 dots per inch.
inline QRect TwipsRect(int left, int top, int width, int height)
{
    auto px = [](int twips) { return grid::TwipsToPixels(twips, 96); };
    return {px(left), px(top), px(width), px(height)};
}
