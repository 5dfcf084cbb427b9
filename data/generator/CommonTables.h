#pragma once

#include "data/generator/DemoWriter.h"

#include <QString>

// The tables that both editions ship with the same shape.
namespace CommonTables {

// The size of the default league: its teams, rounds and money.
struct LeagueShape {
    int teams = 12;
    int rounds = 16;
    double budget = 200;
};

// Delivered tables of the base file: version stamp, season day, history titles, stored reports,
// videos and the EAV multipliers.
void WriteDelivered(DemoWriter& writer, const QString& sport);
// The statistical samples of the valuation: for both systems, both anchors and every player type,
// rows down to a pool of 0 so that every league finds one.
void WriteWeightings(DemoWriter& writer, const QString& sport, int playerTypes);
// League tables: update stamps, stat period, formats, inflation, link state, the fantasy teams
// and a serpentine draft order without keepers.
void WriteLeague(DemoWriter& writer, const LeagueShape& shape);

}  // namespace CommonTables
