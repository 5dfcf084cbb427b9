#pragma once

#include "common/ProgramOptions.h"
#include "gridui/ToolTipStyle.h"

#include <QString>

class QObject;
class ToolTips;

// The look of the program's balloons, made once at start-up by InitTooltipStyle.
extern ToolTipStyleRef gTooltipStyle;

namespace GuiHelper {

// Curve 9, no shadows, text margins 10, 10, 6 and 7.
void InitTooltipStyle();
// Clears the control's plain tooltip and sets its balloon text, adding the balloon when the
// collection has none for it.
void SetBalloonTooltip(ToolTips& tooltips, QObject* control, const QString& text);
// The style a balloon is painted with: its own, else the program's, else the defaults.
ToolTipStyle EffectiveStyle(const ToolTipStyleRef& style);

}  // namespace GuiHelper
