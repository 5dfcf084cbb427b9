#pragma once

#include <cstdint>

namespace GuiUtility {

// The league's EAV option when it is 1, 2 or 3; 0 for any other number.
constexpr int16_t ValidEavOption(int16_t option)
{
    return option >= 1 && option <= 3 ? option : 0;
}

}  // namespace GuiUtility
