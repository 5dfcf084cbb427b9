/*
 * Reads the multiplier table of the open league and finds the multiplier for a percentile; load
 * must run before lookup can give anything but 0.
 */
#include "league/EAVMultiplier.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

void EAVMultiplier::load()
{
    ranges_.clear();
    if (!gLeagueDb)
        rt::Raise(91);
    // The descending order matters: lookup takes the first row whose start is not above the
    // percentile.
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select * from EAVMultiplier  order by fromValue desc "));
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

double EAVMultiplier::lookup(double percentile, int16_t eavOption)
{
    if (eavOption < 1 || eavOption > 3)
        return 0;
    // Zero takes the lowest row whatever its start.
    if (percentile == 0)
        return ranges_.empty() ? 0 : ranges_.back().multipliers[eavOption - 1];
    cursor_ = 0;
    // With rows from 80, 50 and 20, a percentile of 60 stops at 50, and 10 reaches none and gives
    // 0.
    for (size_t i = 0; i < ranges_.size(); ++i) {
        if (ranges_[i].fromValue <= percentile) {
            cursor_ = int16_t(i);
            return ranges_[i].multipliers[eavOption - 1];
        }
    }
    return 0;
}
