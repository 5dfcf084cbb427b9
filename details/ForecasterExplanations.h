#pragma once

#include "details/HoverTooltip.h"

#include <cstdint>

// The explanations of the forecaster's indicators, by player type (0 batters, other pitchers) and
// cell; every row of a block gives the same one, and the splits columns of the upper block none.
namespace ForecasterExplanations {

HoverTooltip::Explanation For(int16_t playerType, int row, int col);

}  // namespace ForecasterExplanations
