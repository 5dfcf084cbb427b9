#pragma once

#include <cstdint>

class PlayerS;

// The baseball edition's valuation of one player table (hitters 0, pitchers 1), part of the
// Calculations module beside the steps both editions share.
namespace Calculations {

// Values the table for the stat period: dollars allowed, scarcity, sample range, dollars, VAM in
// dollars, percentiles and EAV, on FP in a points league and on Simple otherwise. The ranks follow
// the budget allocation, since the league may rank by EAV$.
void CalcPlayerTable(PlayerS& table, int32_t period);

// Hitters by CalcHitterScarcity, every other table by CalcPitcherScarcity. The column-index cache
// is set for the table.
void CalcScarcity(PlayerS& table, int32_t effColumn);
// Gives the league's corner ("CN": 1B, 3B), middle ("MI": 2B, SS) and utility ("U": any hitter)
// slots to the best players beyond their position's starters, raising the extra-slot counts of
// their positions. A corner or middle player left over still competes for the utility slots.
void CalcHitterScarcity(PlayerS& table, int32_t effColumn);
// The same for the utility-pitcher slots ("UP": P or RP).
void CalcPitcherScarcity(PlayerS& table, int32_t effColumn);

// The percentiles of the table over the league's starters of its positions, extra slots
// included, by FP in a points league and by $ otherwise. The column-index cache is set for the
// table.
void CalcTablePercentiles(PlayerS& table);

}  // namespace Calculations
