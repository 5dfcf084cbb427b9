/*
 * Reads the multiplier ranges of the league database into memory, replacing those held before.
 */
#include "valuation/EAVMultiplier.h"

#include "common/AppDefaultsClass.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

void EAVMultiplier::load()
{
    ranges_.clear();
    // The ranges are already cleared when a missing database raises, so a failed load leaves an
    // empty table, not the previous league's.
    if (!gLeagueDb)
        rt::Raise(91);
    db::Recordset rs = gLeagueDb->OpenRecordset(QStringLiteral("select * from EAVMultiplier  order by fromValue desc "));
    for (; !rs.Eof(); rs.MoveNext()) {
        Range range;
        range.fromValue = rt::CDbl(rs[QStringLiteral("fromValue")]);
        range.multipliers[0] = rt::CDbl(rs[QStringLiteral("aggressive")]);
        range.multipliers[1] = rt::CDbl(rs[QStringLiteral("typical")]);
        range.multipliers[2] = rt::CDbl(rs[QStringLiteral("conservative")]);
        ranges_.push_back(range);
    }
    rs.Close();
}
