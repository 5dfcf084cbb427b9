#pragma once

#include <cstdint>
#include <span>

class BackColorControl;

namespace GuiUtility {

// The system colours a control still has when the designer left its back colour alone.
constexpr uint32_t buttonFaceColor = 0x8000000Fu;
constexpr uint32_t inactiveCaptionTextColor = 0x80000013u;

// Gives every control still on one of the two default colours the colour, the controls inside
// containers included, to any depth. A control that fails is passed over.
void SetControlsBackColor(std::span<BackColorControl* const> controls, uint32_t color);

}  // namespace GuiUtility
