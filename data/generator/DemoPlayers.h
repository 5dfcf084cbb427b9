#pragma once

#include "data/generator/DemoRandom.h"
#include "platform/database/Database.h"

#include <QString>
#include <QStringList>

// What the players of both editions are made of alike.
namespace DemoPlayers {

// The ADP columns of a projections table: the blended value first, then one per source.
const QStringList& AdpColumns();
// The values of those columns for a player drafted at the given rank (0: not drafted, all Null):
// each source drafts a little differently, the blended value is their mean.
db::Params AdpValues(DemoRandom& random, double rank, double spread);
// A birthday for a player of an age in the range, as of 2016, ISO-8601.
QString Birthday(DemoRandom& random, int youngest, int oldest);
// The name of a placeholder for added players: it begins with "Dummy".
QString DummyName(const char* position, int number);

}  // namespace DemoPlayers
