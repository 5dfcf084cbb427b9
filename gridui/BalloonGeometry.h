#pragma once

#include "gridui/ToolTipStyle.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a balloon and its parts go, from its measured text, the pointer and its style. Inside the
// window the balloon and its shadow each keep to their side of the shadow's offset, so both stay
// in the window.
struct BalloonGeometry {
    QRect window;     // screen coordinates: 12 px right of and 20 px below the pointer
    QRect shadow;     // window coordinates; empty when the balloon has no shadow
    QRect balloon;    // window coordinates
    QPoint text;      // top left of the text
    QPoint textShadow;  // top left of the text's shadow, when it has one
};

BalloonGeometry DrawToolTipGeometry(QSize textSize, QPoint cursor, const ToolTipStyle& style);
