#pragma once

#include "data/generator/CommonTables.h"
#include "data/generator/DemoWriter.h"

#include <QString>

// The baseball edition's scoring and league reference data and the default league's settings.
namespace BaseballLeague {

// The default league: 12 teams, a 260-dollar auction, 23 starters.
CommonTables::LeagueShape Shape();

// Delivered with the base file: VAM groups and the mixed-league extra weights.
void WriteReference(DemoWriter& writer);
// The roto lookup tables "batters.fg" and "pitchers.fg", in the saved-grid format, into the folder.
void WriteRotoGrids(const QString& folder);
// The default league's own tables: parameters, positions, scoring categories and templates.
void WriteLeague(DemoWriter& writer);

}  // namespace BaseballLeague
