#pragma once

#include <QString>

#include <cstdint>

class PlayerS;

// The rest of Converters belongs to the league model; this conversion reads the player tables'
// column cache, which the league model cannot see.
namespace Converters {

// The cached column (gColumnIndexes) of the value type that the league parameter names: "Expected
// Auction Value", "Adjusted Inflation Value", "Fantasy Points", "Roto Scoring Value", else ADP.
// The caller prepares the cache for its table first; the table itself is not read.
int32_t ValueColumnIndex(const QString& parameterName, const PlayerS& table);

}  // namespace Converters
