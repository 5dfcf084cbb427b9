/*
 * Turns a league parameter's text into a column index by walking a small table that pairs each
 * name with a member of ColumnIndexes. The index is read from gColumnIndexes at the time of the
 * call.
 */
#include "players/ValueColumnIndex.h"

#include "league/LeagueInfo.h"
#include "players/ColumnIndexes.h"

namespace Converters {

namespace {

struct ValueType {
    const char* value;
    int32_t ColumnIndexes::*index;
};
constexpr ValueType valueTypes[] = {
    {"Expected Auction Value", &ColumnIndexes::EAVDollar},
    {"Adjusted Inflation Value", &ColumnIndexes::Dollar},
    {"Fantasy Points", &ColumnIndexes::FP},
    {"Roto Scoring Value", &ColumnIndexes::Simple},
};

}  // namespace

int32_t ValueColumnIndex(const QString& parameterName, const PlayerS&)
{
    const rt::Variant value = League().val(parameterName);
    if (value.isString()) {
        for (const ValueType& type : valueTypes) {
            // The match is exact, case included; an unlisted name or a value that is not text ends
            // at ADP.
            if (value.stringValue() == QLatin1String(type.value))
                return gColumnIndexes.*type.index;
        }
    }
    return gColumnIndexes.ADP;
}

}  // namespace Converters
