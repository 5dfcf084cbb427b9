#pragma once

#include "data/generator/DemoWriter.h"

// The grid-columns tables: one row per column of every player type and fantasy system, each with
// the SQL expression that the player query selects for it.
namespace GridColumns {

void WriteFootball(DemoWriter& writer);
void WriteBaseball(DemoWriter& writer);

}  // namespace GridColumns
