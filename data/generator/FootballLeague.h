#pragma once

#include "data/generator/CommonTables.h"
#include "data/generator/DemoWriter.h"

#include <QString>

// The football edition's scoring and league reference data and the default league's settings.
namespace FootballLeague {

// The default league: 12 teams, a 200-dollar auction, 10 starters and 6 reserves.
CommonTables::LeagueShape Shape();

// Delivered with the base file: VAM groups, ranged-rule sort order and summary mapping.
void WriteReference(DemoWriter& writer);
// The ranged-rule grids that the templates name, in the saved-grid format, into the folder.
void WriteTemplateGrids(const QString& folder);
// The default league's own tables: parameters, positions, scoring, ranged rules and templates.
void WriteLeague(DemoWriter& writer);

}  // namespace FootballLeague
