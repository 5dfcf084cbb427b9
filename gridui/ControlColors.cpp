#include "gridui/ControlColors.h"

#include "gridui/BackColorControl.h"

#include <exception>

namespace GuiUtility {

void SetControlsBackColor(std::span<BackColorControl* const> controls, uint32_t color)
{
    for (BackColorControl* control : controls) {
        try {
            const std::optional<uint32_t> current = control->BackColor();
            if (current && (*current == buttonFaceColor || *current == inactiveCaptionTextColor))
                control->SetBackColor(color);
            const std::vector<BackColorControl*> inner = control->Controls();
            SetControlsBackColor(inner, color);
        } catch (const std::exception&) {
            // The colouring is cosmetic: one control that refuses must not stop the window's others.
        }
    }
}

}  // namespace GuiUtility
