/*
 * Keeps the program-wide balloon style and puts balloon texts on controls. Before InitTooltipStyle
 * has run, EffectiveStyle gives a balloon without its own style a default-constructed
 * ToolTipStyle.
 */
#include "gridui/BalloonTooltips.h"

#include "gridui/ToolTips.h"

#include <QObject>
#include <QVariant>

ToolTipStyleRef gTooltipStyle;

namespace GuiHelper {

void InitTooltipStyle()
{
    auto style = std::make_shared<ToolTipStyle>();
    BalloonStyle& balloon = style->BalloonStyle;
    balloon.CurveIndex = 9;
    balloon.Shadow.Visible = false;
    balloon.Shadow.OffsetX = 1;
    balloon.Shadow.OffsetY = 1;
    TextStyle& text = style->TextStyle;
    text.LeftMargin = 10;
    text.RightMargin = 10;
    text.TopMargin = 6;
    text.BottomMargin = 7;
    text.Shadow.Visible = false;
    // Assigned after the fields are filled, so EffectiveStyle never copies a half-set style.
    gTooltipStyle = std::move(style);
}

void SetBalloonTooltip(ToolTips& tooltips, QObject* control, const QString& text)
{
    // The plain tooltip is a property of widgets only; other controls have none to clear.
    if (control && control->property("toolTip").isValid())
        control->setProperty("toolTip", QString());
    // Asking first lets a repeated call for the same control change its text instead of adding a
    // second entry.
    if (tooltips.Exists(control))
        tooltips.Item(control).SetText(text);
    else
        tooltips.Add(control, text);
}

ToolTipStyle EffectiveStyle(const ToolTipStyleRef& style)
{
    if (style)
        return *style;
    if (gTooltipStyle)
        return *gTooltipStyle;
    return ToolTipStyle();
}

}  // namespace GuiHelper
