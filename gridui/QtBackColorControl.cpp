/*
 * Reads and writes a widget's background as a colour number and lists its direct children for the
 * form colouring. Both directions go through the palette, under the role the widget itself uses
 * for its background. The wrappers handed out for the children belong to this object.
 */
#include "gridui/QtBackColorControl.h"

#include "gridui/ControlColors.h"
#include "platform/gridview/ViewColors.h"

#include <QAbstractItemView>
#include <QPalette>
#include <QWidget>

QtBackColorControl::QtBackColorControl(QWidget* widget) : widget_(widget) {}

QtBackColorControl::~QtBackColorControl() = default;

std::optional<uint32_t> QtBackColorControl::BackColor() const
{
    const QPalette::ColorRole role = widget_->backgroundRole();
    if (!widget_->palette().isBrushSet(QPalette::Active, role))
        return GuiUtility::buttonFaceColor;
    const QColor color = widget_->palette().color(QPalette::Active, role);
    // The match is by the resulting colour, so a widget given a plain colour equal to a system
    // colour also reports the system colour.
    for (uint32_t systemColor : {GuiUtility::buttonFaceColor, GuiUtility::inactiveCaptionTextColor})
        if (color == grid::ToQColor(systemColor))
            return systemColor;
    // Red is the low byte: red 255, green 128 and blue 0 give 0x0080FF.
    return uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16;
}

void QtBackColorControl::SetBackColor(uint32_t color)
{
    QPalette palette = widget_->palette();
    palette.setColor(widget_->backgroundRole(), grid::ToQColor(color));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

std::vector<BackColorControl*> QtBackColorControl::Controls()
{
    // This destroys the wrappers from the previous call, so pointers from that call must no longer
    // be used.
    children_.clear();
    std::vector<BackColorControl*> controls;
    const auto* itemView = qobject_cast<const QAbstractItemView*>(widget_);
    for (QWidget* child : widget_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A grid's or a report's body is part of that control, not a control of its own: it
        // keeps the colour its control gives it.
        if (itemView && child == itemView->viewport())
            continue;
        children_.push_back(std::make_unique<QtBackColorControl>(child));
        controls.push_back(children_.back().get());
    }
    return controls;
}
