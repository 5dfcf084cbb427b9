/*
 * Caches two palette colours in globals and spreads the window colour over a window and its
 * controls, packed as one integer.
 */
#include "shell/QtFormBackColor.h"

#include "gridui/ControlColors.h"
#include "gridui/QtBackColorControl.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QColor gFormBackColor;
QColor gStripeColor;

namespace MainModule {

void ReadSystemColours()
{
    const QPalette palette = QApplication::palette();
    gFormBackColor = palette.color(QPalette::Window);
    gStripeColor = palette.color(QPalette::AlternateBase);
}

uint32_t FormBackOleColor()
{
    // An invalid colour means the palette has not been read yet, so the first caller triggers the
    // read.
    if (!gFormBackColor.isValid())
        ReadSystemColours();
    // Red takes the lowest byte: red 0x11, green 0x22, blue 0x33 give 0x00332211.
    return uint32_t(gFormBackColor.red()) | uint32_t(gFormBackColor.green()) << 8 |
           uint32_t(gFormBackColor.blue()) << 16;
}

void ApplyFormBackColor(QWidget* window)
{
    const uint32_t colour = FormBackOleColor();
    QtBackColorControl form(window);
    form.SetBackColor(colour);
    const std::vector<BackColorControl*> controls = form.Controls();
    GuiUtility::SetControlsBackColor(controls, colour);
}

}  // namespace MainModule
