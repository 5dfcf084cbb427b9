#pragma once

// The VAM of a player whose VAM group has no baseline (a group without slots in the league): a
// marker, not an amount. Views show it as an empty cell; totals and averages leave it out.
constexpr double NoBaselineVam = -10000;
