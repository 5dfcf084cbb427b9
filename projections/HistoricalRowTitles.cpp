/*
 * Reads the season titles of the running edition's sport from the league database in sortOrder and
 * returns at most five of them.
 */
#include "projections/HistoricalRowTitles.h"

#include "common/Edition.h"
#include "common/GenericDb.h"
#include "platform/runtime/Convert.h"
#include "common/AppDefaultsClass.h"

QStringList ReadHistoricalRowTitles()
{
    constexpr int titleRows = 5;
    const rt::Collection titles = GenericDb::QueryCollection(
        gLeagueDb, QStringLiteral("select rowTitle from HistoricalRowTitles where sport=? order by sortOrder"),
        {Edition::SportCode()});
    QStringList result;
    for (const rt::Collection::Entry& entry : titles) {
        // A sport with fewer rows gives a shorter list, so callers go by its size.
        if (result.size() == titleRows)
            break;
        result << rt::CStr(entry.item);
    }
    return result;
}
